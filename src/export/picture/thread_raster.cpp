// Rasterising a round-capped thread row by row over the pixels its edge can reach.
#include "export/picture/thread_raster.h"

#include <algorithm>
#include <cmath>

namespace twl::exporter {

namespace {

// Lays `over` on the pixel with coverage `cover` (0..1 exclusive), each channel
// (over c + under (255 - c)) / 255 rounded, as cairo composes a partly covered pixel. Red and
// blue share one word, 16 bits apart, since each weighted sum stays below 2^16.
inline std::uint32_t Blend(std::uint32_t pixel, std::uint32_t over, double cover) {
  const auto c = static_cast<std::uint32_t>(cover * 255 + 0.5);
  const std::uint32_t keep = 255 - c;
  // x / 255 rounded, lane by lane, for sums x below 2^16: (t + (t >> 8)) >> 8 with t = x + 128.
  const auto divide = [](std::uint32_t x, std::uint32_t lanes) {
    const std::uint32_t t = x + (0x80 * (lanes & 0x10001));
    return ((t + ((t >> 8) & lanes)) >> 8) & lanes;
  };
  const std::uint32_t red_blue =
      divide((over & 0xFF00FF) * c + (pixel & 0xFF00FF) * keep, 0xFF00FF);
  const std::uint32_t green = divide(((over >> 8) & 0xFF) * c + ((pixel >> 8) & 0xFF) * keep, 0xFF);
  return red_blue | (green << 8);
}

// A thread with what every row of it needs worked out once.
struct Prepared {
  double x0, y0;  // start
  double ux, uy;  // unit direction
  double length;
  double across_x;     // 1 / uy: x per unit of distance across the thread's line (0 when level)
  double along_x;      // 1 / ux: x per unit along it (0 when upright)
  double top, bottom;  // the rows it can reach
  std::uint32_t rgb;
};

Prepared Prepare(const Thread& thread, double reach) {
  Prepared p{};
  p.x0 = thread.x0;
  p.y0 = thread.y0;
  p.length = std::hypot(thread.x1 - thread.x0, thread.y1 - thread.y0);
  p.ux = p.length > 0 ? (thread.x1 - thread.x0) / p.length : 1;
  p.uy = p.length > 0 ? (thread.y1 - thread.y0) / p.length : 0;
  p.across_x = p.uy != 0 ? 1 / p.uy : 0;
  p.along_x = p.ux != 0 ? 1 / p.ux : 0;
  p.top = std::min(thread.y0, thread.y1) - reach;
  p.bottom = std::max(thread.y0, thread.y1) + reach;
  p.rgb = thread.rgb & 0xFFFFFFu;
  return p;
}

// The rows `from`..`to` of one thread.
void DrawThreadRows(const RgbImage& image, const Prepared& thread, double reach, int from, int to) {
  const double x0 = thread.x0;
  const double y0 = thread.y0;
  const double ux = thread.ux;
  const double uy = thread.uy;
  const double length = thread.length;
  const std::uint32_t rgb = thread.rgb;
  const int top = std::max(from, static_cast<int>(std::floor(thread.top)));
  const int bottom = std::min(to, static_cast<int>(std::ceil(thread.bottom)));
  for (int j = top; j <= bottom; ++j) {
    const double py = j + 0.5 - y0;  // pixel centres relative to the thread's start
    // The pixels of the row within reach: the band along the thread (where the distance to its
    // line, |px uy - py ux|, is below reach) and the discs round its two ends. Together they
    // are convex, so this is one interval.
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    if (uy != 0) {
      double a = (py * ux - reach) * thread.across_x;
      double b = (py * ux + reach) * thread.across_x;
      if (a > b) std::swap(a, b);
      // ... and whose projection on the thread, px ux + py uy, lies within 0..length.
      if (ux != 0) {
        double c = -py * uy * thread.along_x;
        double d = (length - py * uy) * thread.along_x;
        if (c > d) std::swap(c, d);
        a = std::max(a, c);
        b = std::min(b, d);
      } else if (py * uy < 0 || py * uy > length) {
        b = -HUGE_VAL;
      }
      if (a <= b) {
        low = a;
        high = b;
      }
    } else if (std::abs(py) < reach) {
      low = 0;
      high = length;
    }
    for (const double end : {0.0, length}) {
      const double dy = py - end * uy;
      const double room = reach * reach - dy * dy;
      if (room <= 0) continue;
      const double half = std::sqrt(room);
      low = std::min(low, end * ux - half);
      high = std::max(high, end * ux + half);
    }
    if (low > high) continue;
    const int first = std::max(0, static_cast<int>(std::ceil(x0 + low - 0.5)));
    const int last = std::min(image.width - 1, static_cast<int>(std::floor(x0 + high - 0.5)));
    if (first > last) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(image.data +
                                                 static_cast<std::ptrdiff_t>(j) * image.stride);
    const double px_first = first + 0.5 - x0;
    const double px_last = last + 0.5 - x0;
    const double t_first = px_first * ux + py * uy;
    const double t_last = px_last * ux + py * uy;
    if (std::min(t_first, t_last) >= 0 && std::max(t_first, t_last) <= length) {
      // The whole run lies beside the thread, not beyond its ends: the distance to its line
      // changes by uy from one pixel to the next.
      double distance = px_first * uy - py * ux;
      for (int i = first; i <= last; ++i, distance += uy) {
        const double cover = reach - std::abs(distance);
        if (cover >= 1) {
          row[i] = rgb;
        } else if (cover > 0) {
          row[i] = Blend(row[i], rgb, cover);
        }
      }
      continue;
    }
    for (int i = first; i <= last; ++i) {
      const double px = i + 0.5 - x0;
      const double t = std::clamp(px * ux + py * uy, 0.0, length);
      const double dx = px - t * ux;
      const double dy = py - t * uy;
      const double cover = reach - std::sqrt(dx * dx + dy * dy);
      if (cover >= 1) {
        row[i] = rgb;
      } else if (cover > 0) {
        row[i] = Blend(row[i], rgb, cover);
      }
    }
  }
}

}  // namespace

void DrawThreads(const RgbImage& image, const std::vector<Thread>& threads, double width) {
  constexpr int kBandRows = 32;
  const double reach = width / 2 + 0.5;  // beyond this a pixel centre gets no coverage
  std::vector<Prepared> prepared;
  prepared.reserve(threads.size());
  for (const Thread& thread : threads) prepared.push_back(Prepare(thread, reach));
  for (int band = 0; band < image.height; band += kBandRows) {
    const int last = std::min(image.height, band + kBandRows) - 1;
    for (const Prepared& thread : prepared) {
      if (thread.bottom < band || thread.top > last + 1) continue;
      DrawThreadRows(image, thread, reach, band, last);
    }
  }
}

}  // namespace twl::exporter
