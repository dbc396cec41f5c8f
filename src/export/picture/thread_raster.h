// Threads drawn straight into a cairo RGB24 image: round-capped strokes, each pixel covered by
// how far its centre lies inside the thread's edge (a ramp one pixel wide), blended over what
// is there. For a picture of thousands of long threads this takes a fraction of the time cairo's
// exact area coverage takes, and looks the same: the two differ only along the threads' edges,
// by a few levels out of 255.
#pragma once

#include <cstdint>
#include <vector>

namespace twl::exporter {

// An image of 32-bit pixels 0x00RRGGBB, `stride` bytes a row.
struct RgbImage {
  std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// One thread of `width` pixels from (x0, y0) to (x1, y1), in pixel units (pixel (i, j) covers
// i..i+1 and j..j+1), with round ends, in colour `rgb`, over what the image shows.
struct Thread {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  std::uint32_t rgb = 0;
};

// Draws `threads` in order, each over the ones before, `width` pixels wide. The image is worked
// through in bands of rows that stay in the processor's cache, each band taking every thread
// that crosses it: a large picture is far bigger than the cache, and a steep thread would
// otherwise fetch a new row of it from memory at every pixel.
void DrawThreads(const RgbImage& image, const std::vector<Thread>& threads, double width);

}  // namespace twl::exporter
