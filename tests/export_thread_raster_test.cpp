// The PNG picture's own thread rasteriser against cairo stroking the same threads with round
// ends: the same picture to the eye, whatever the threads' slopes, lengths and ends, and where
// they leave the image or cross the bands it is worked through in.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "export/picture/thread_raster.h"

namespace twl {
namespace {

using exporter::DrawThreads;
using exporter::RgbImage;
using exporter::Thread;

// Gives back the one reference that cairo_image_surface_create hands out, so a surface lives as
// long as its Surface does; the cairo_t contexts have no such owner and are destroyed by hand.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// An image surface filled with one 0xRRGGBB colour. The flush before the return completes cairo's
// pending drawing, because the callers reach for the pixel memory directly.
Surface Sheet(int width, int height, std::uint32_t background) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                       (background & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

// Per-channel differences of two surfaces of one size: the largest and the mean.
struct Difference {
  int largest = 0;
  double mean = 0;
};
// Walks both surfaces by the size of a, so b must be at least as large, and drawing on both must
// have been flushed. Rows are found in bytes by each surface's own stride, before the cast to
// 32-bit pixels, since a stride may hold padding.
Difference Compare(cairo_surface_t* a, cairo_surface_t* b) {
  const int width = cairo_image_surface_get_width(a);
  const int height = cairo_image_surface_get_height(a);
  Difference d;
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) +
                                                            y * cairo_image_surface_get_stride(a));
    const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) +
                                                            y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < width; ++x) {
      // Shifts 0, 8 and 16 pick blue, green and red; the top byte of an RGB24 pixel is unused and
      // is not compared.
      for (int shift = 0; shift < 24; shift += 8) {
        const int diff = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) -
                                  static_cast<int>((rb[x] >> shift) & 0xFF));
        d.largest = std::max(d.largest, diff);
        sum += diff;
      }
    }
  }
  // The mean is taken over channels, not pixels: 200 by 150 pixels give 90000 samples.
  d.mean = sum / (3.0 * width * height);
  return d;
}

TEST(ExportThreadRasterTest, ThreadsLookAsCairoStrokesThem) {
  struct Case {
    const char* what;
    double width;
    std::vector<Thread> threads;
  };
  const std::uint32_t red = 0xAA0000, yellow = 0xFFFF55, grey = 0x555555, white = 0xFFFFFF;
  const Case cases[] = {
      {"steep, shallow, level and upright threads",
       3.5,
       {{10.2, 10.7, 190.4, 140.1, red},
        {5, 120.5, 195, 100, yellow},
        {20, 75.5, 180, 75.5, grey},
        {100.5, 5, 100.5, 145, white},
        {150, 20, 60, 130, red}}},
      {"a thread of no length is a dot", 6, {{80.3, 60.6, 80.3, 60.6, yellow}}},
      {"threads leaving the image on every side",
       4,
       {{-30, 40, 230, 60, grey}, {50, -20, 70, 180, red}, {-10, -10, 210, 160, yellow}}},
      {"thin and thick threads crossing, later over earlier",
       1,
       {{0, 0, 200, 150, white}, {200, 0, 0, 150, red}, {0, 70, 200, 80, yellow}}},
      {"a thick thread", 12, {{30, 30, 170, 120, grey}, {30, 120, 170, 30, white}}},
  };
  for (const Case& c : cases) {
    const Surface ours = Sheet(200, 150, 0);
    const Surface cairo = Sheet(200, 150, 0);
    // The image points into the memory of the surface, so DrawThreads changes that surface without
    // cairo knowing; hence the mark_dirty after it.
    const RgbImage image{cairo_image_surface_get_data(ours.get()), 200, 150,
                         cairo_image_surface_get_stride(ours.get())};
    DrawThreads(image, c.threads, c.width);
    cairo_surface_mark_dirty(ours.get());
    cairo_t* cr = cairo_create(cairo.get());
    cairo_set_line_width(cr, c.width);
    // Round caps also make cairo draw a dot for a thread whose two ends coincide; with its default
    // butt caps it would draw nothing there.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One stroke for each thread, in list order: each has its own colour, and a later one must
    // cover the earlier ones where they cross.
    for (const Thread& t : c.threads) {
      cairo_set_source_rgb(cr, ((t.rgb >> 16) & 0xFF) / 255.0, ((t.rgb >> 8) & 0xFF) / 255.0,
                           (t.rgb & 0xFF) / 255.0);
      cairo_move_to(cr, t.x0, t.y0);
      cairo_line_to(cr, t.x1, t.y1);
      cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(cairo.get());
    const Difference d = Compare(ours.get(), cairo.get());
    // Only the edges differ, by a small part of one pixel's coverage (at most 19 levels here).
    EXPECT_LE(d.mean, 0.5) << c.what;
    // The two limits catch different faults: a few badly wrong pixels barely move the mean over
    // 90000 samples, while a slight error spread over the whole picture stays under the limit for
    // a single channel.
    EXPECT_LE(d.largest, 40) << c.what;
  }
}

}  // namespace
}  // namespace twl
