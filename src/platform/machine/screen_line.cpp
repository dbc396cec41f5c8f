// Lines on the emulated screen, drawn a run at a time.
//
// A line from (x1, y1) to (x2, y2) is the one of the classic error-stepping walk: start at
// (x1, y1) with error dx - dy (dx, dy the distances), and at each step move in x when twice the
// error is at least -dy, move in y when it is at most dx, until (x2, y2). After i steps in x and
// j in y the error is dx (j + 1) - dy (i + 1), so where the walk turns depends on i and j alone,
// and the pixels fall into runs that can be computed directly:
// - when dx >= dy the walk moves in x at every step, and leaves row j after x step
//   last(j) = floor((dx (2j + 1) - 1) / 2dy) (the last row ends at dx): one horizontal run a row;
// - when dy > dx the same holds with x and y exchanged: one vertical run a column.
// Each run is filled at once, so a line costs one division step per run instead of two branches
// per pixel. Runs are clipped to the screen, and rows or columns off the screen are skipped.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/machine/screen.h"

namespace twl {

namespace {

// The walk's runs along the long axis of a line: `length` steps (dx when dx >= dy) against
// `height` runs (dy), both >= 0 and length >= height. Run k (0..height) covers steps
// first(k)..last(k) with first(0) = 0, first(k) = last(k - 1) + 1 and last(height) = length.
class Runs {
 public:
  Runs(std::int64_t length, std::int64_t height, std::int64_t first_run)
      : length_(length), height_(height) {
    if (height_ == 0) {
      last_ = length_;
      return;
    }
    // last(k) = floor((length (2k + 1) - 1) / 2 height), kept as a quotient and a remainder.
    divisor_ = 2 * height_;
    const std::int64_t divisor = divisor_;
    const std::int64_t numerator = length_ * (2 * first_run + 1) - 1;
    last_ = numerator / divisor;
    remainder_ = numerator % divisor;
    step_ = length_ / height_;
    step_remainder_ = (2 * length_) % divisor;
    first_ = first_run == 0 ? 0 : (length_ * (2 * first_run - 1) - 1) / divisor + 1;
    run_ = first_run;
    if (run_ == height_) last_ = length_;
  }

  std::int64_t first() const { return first_; }
  std::int64_t last() const { return last_; }

  void Next() {
    first_ = last_ + 1;
    ++run_;
    if (run_ == height_) {
      last_ = length_;
      return;
    }
    // The carry is computed, not branched on: it follows the slope, not a pattern.
    remainder_ += step_remainder_;
    const std::int64_t carry = remainder_ >= divisor_ ? 1 : 0;
    remainder_ -= carry * divisor_;
    last_ += step_ + carry;
  }

 private:
  std::int64_t length_;
  std::int64_t height_;
  std::int64_t first_ = 0;
  std::int64_t last_ = 0;
  std::int64_t remainder_ = 0;
  std::int64_t step_ = 0;
  std::int64_t step_remainder_ = 0;
  std::int64_t divisor_ = 1;
  std::int64_t run_ = 0;
};

// The range of runs 0..height whose position start + direction * run lies in 0..limit - 1.
struct RunRange {
  std::int64_t from;
  std::int64_t to;
};
RunRange VisibleRuns(std::int64_t start, int direction, std::int64_t height, int limit) {
  if (direction > 0)
    return {std::max<std::int64_t>(0, -start), std::min(height, limit - 1 - start)};
  return {std::max<std::int64_t>(0, start - (limit - 1)), std::min(height, start)};
}

// A clipped line: each run is cut to the screen, and the runs off it are not visited at all.
void DrawClippedRuns(std::uint8_t* pixels, int x1, int y1, int x2, int y2, std::uint8_t ink) {
  const std::int64_t dx = std::abs(std::int64_t{x2} - x1);
  const std::int64_t dy = std::abs(std::int64_t{y2} - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  const bool rows = dx >= dy;  // one horizontal run a row, else one vertical run a column
  const RunRange range =
      rows ? VisibleRuns(y1, step_y, dy, kScreenHeight) : VisibleRuns(x1, step_x, dx, kScreenWidth);
  if (range.from > range.to) return;
  Runs runs(rows ? dx : dy, rows ? dy : dx, range.from);
  for (std::int64_t k = range.from;; ++k) {
    // The run's own axis and the one it is placed on.
    const std::int64_t origin = rows ? x1 : y1;
    const int direction = rows ? step_x : step_y;
    const int limit = rows ? kScreenWidth : kScreenHeight;
    std::int64_t low = direction > 0 ? origin + runs.first() : origin - runs.last();
    std::int64_t high = direction > 0 ? origin + runs.last() : origin - runs.first();
    low = std::max<std::int64_t>(low, 0);
    high = std::min<std::int64_t>(high, limit - 1);
    if (low <= high) {
      if (rows) {
        const std::int64_t y = y1 + step_y * k;
        std::memset(pixels + y * kScreenWidth + low, ink, static_cast<std::size_t>(high - low + 1));
      } else {
        const std::int64_t x = x1 + step_x * k;
        for (std::int64_t y = low; y <= high; ++y) pixels[y * kScreenWidth + x] = ink;
      }
    }
    if (k == range.to) break;
    runs.Next();
  }
}

// Stores `kWidth` copies of `ink` at `at`, unaligned.
template <int kWidth>
void Store(std::uint8_t* at, std::uint64_t ink8) {
  std::memcpy(at, &ink8, kWidth);
}

constexpr std::ptrdiff_t kPixelCount = std::ptrdiff_t{kScreenWidth} * kScreenHeight;

// Any run along a row. Runs of up to 8 pixels, the first and last runs of most lines, are
// merged into the 8 pixels from `at` under a mask, with no branch on their length, where those 8
// pixels lie before `end` (on a little-endian machine); longer ones take two stores that may
// overlap, or one fill.
[[gnu::always_inline]] inline void FillRow(std::uint8_t* at, std::ptrdiff_t count, std::uint8_t ink,
                                           const std::uint8_t* end) {
  const std::uint64_t ink8 = ink * std::uint64_t{0x0101010101010101};
  if (std::endian::native == std::endian::little && count <= 8 && end - at >= 8) {
    // The first `count` pixels are the word's low bytes.
    const std::uint64_t mask = ~std::uint64_t{0} >> (64 - 8 * count);
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    word = (word & ~mask) | (ink8 & mask);
    std::memcpy(at, &word, 8);
  } else if (count > 16) {
    std::memset(at, ink, static_cast<std::size_t>(count));
  } else if (count >= 8) {
    Store<8>(at, ink8);
    Store<8>(at + count - 8, ink8);
  } else if (count >= 4) {
    Store<4>(at, ink8);
    Store<4>(at + count - 4, ink8);
  } else if (count >= 2) {
    Store<2>(at, ink8);
    Store<2>(at + count - 2, ink8);
  } else {
    *at = ink;
  }
}

// The run of a line between its first and its last: a step of `kWidth` or more pixels (and at
// most twice that) is covered by two stores of `kWidth` pixels, one from each end, which may
// overlap; longer runs store `kWidth` at a time. The width is chosen once for the whole line, so
// no branch depends on the length of a single run.
template <int kWidth>
void FillInnerRow(std::uint8_t* at, std::ptrdiff_t count, std::uint64_t ink8) {
  if constexpr (kWidth == 8) {
    for (std::ptrdiff_t k = 8; k < count; k += 8) Store<8>(at + k - 8, ink8);
  }
  Store<kWidth>(at, ink8);
  Store<kWidth>(at + count - kWidth, ink8);
}

// 2^32 / 2h + 1 for every height h a line on the screen can have against its length (1..639):
// multiplying by it and keeping the high half divides by 2h exactly for numerators below 2^21,
// since the error stays under 1 / 2h there.
constexpr std::array<std::uint64_t, kScreenWidth> kHalfReciprocals = [] {
  std::array<std::uint64_t, kScreenWidth> reciprocals{};
  for (std::size_t h = 1; h < reciprocals.size(); ++h) {
    reciprocals[h] = (std::uint64_t{1} << 32) / (2 * h) + 1;
  }
  return reciprocals;
}();

// floor(numerator / 2 height) for 0 <= numerator < 2^21 and 1 <= height < 640.
int DivideByTwice(std::uint64_t numerator, int height) {
  return static_cast<int>((numerator * kHalfReciprocals[static_cast<std::size_t>(height)]) >> 32);
}

// The runs of a line on the screen, `length` steps against `height` runs, one after another:
// run k ends at step floor((length (2k + 1) - 1) / 2 height), worked out by DivideByTwice, so
// that the only value one run hands to the next is a sum, and no branch depends on a run's
// length.
class ScreenRuns {
 public:
  ScreenRuns(int length, int height)
      : reciprocal_(kHalfReciprocals[static_cast<std::size_t>(height)]),
        step_(DivideByTwice(2 * static_cast<std::uint64_t>(length), height)),
        scaled_((static_cast<std::uint64_t>(length) - 1) * reciprocal_),
        scaled_step_(2 * static_cast<std::uint64_t>(length) * reciprocal_),
        last_(static_cast<std::ptrdiff_t>(scaled_ >> 32)) {}
  // The shortest inner run: an inner run is `step` or `step` + 1 steps long.
  std::ptrdiff_t step() const { return step_; }
  std::ptrdiff_t first_length() const { return last_ + 1; }
  // The length of the next run. The numerator grows by 2 length a run, so its product with the
  // reciprocal grows by a constant too.
  std::ptrdiff_t NextLength() {
    scaled_ += scaled_step_;
    const auto last = static_cast<std::ptrdiff_t>(scaled_ >> 32);
    const std::ptrdiff_t length = last - last_;
    last_ = last;
    return length;
  }
  // Steps covered so far, the first run's included.
  std::ptrdiff_t covered() const { return last_ + 1; }

 private:
  std::uint64_t reciprocal_;
  std::ptrdiff_t step_;
  std::uint64_t scaled_;
  std::uint64_t scaled_step_;
  std::ptrdiff_t last_;
};

// A shallow line on the screen: one horizontal run a row, dx >= dy >= 1, going in x by
// `kStepX`. `low` is the leftmost pixel of the current run.
template <int kWidth, int kStepX>
void DrawInsideRows(std::uint8_t* pixels, int x1, int y1, int dx, int dy, int step_y,
                    std::uint8_t ink) {
  const std::uint64_t ink8 = ink * std::uint64_t{0x0101010101010101};
  const std::ptrdiff_t row_step = std::ptrdiff_t{step_y} * kScreenWidth;
  ScreenRuns runs(dx, dy);
  std::ptrdiff_t count = runs.first_length();
  std::uint8_t* low = pixels + std::ptrdiff_t{y1} * kScreenWidth + x1;
  if constexpr (kStepX < 0) low -= count - 1;
  FillRow(low, count, ink, pixels + kPixelCount);
  for (int j = 1; j < dy; ++j) {
    const std::ptrdiff_t next = runs.NextLength();
    low += kStepX > 0 ? count + row_step : row_step - next;
    FillInnerRow<kWidth>(low, next, ink8);
    count = next;
  }
  const std::ptrdiff_t last = dx + 1 - runs.covered();
  low += kStepX > 0 ? count + row_step : row_step - last;
  FillRow(low, last, ink, pixels + kPixelCount);
}

template <int kWidth>
void DrawInsideRows(std::uint8_t* pixels, int x1, int y1, int dx, int dy, int step_x, int step_y,
                    std::uint8_t ink) {
  if (step_x > 0) {
    DrawInsideRows<kWidth, 1>(pixels, x1, y1, dx, dy, step_y, ink);
  } else {
    DrawInsideRows<kWidth, -1>(pixels, x1, y1, dx, dy, step_y, ink);
  }
}

// A steep line on the screen: one vertical run a column, dy > dx >= 1. Each inner run stores
// its first `step` pixels (`kStep` when it is known, else `step`), the same count for the whole
// line, and its last pixel once more, so that no branch depends on the run's own length.
template <int kStep>
void DrawInsideColumns(std::uint8_t* pixels, int x1, int y1, int dx, int dy, int step_x, int step_y,
                       std::uint8_t ink) {
  const std::ptrdiff_t down = std::ptrdiff_t{step_y} * kScreenWidth;
  ScreenRuns runs(dy, dx);
  const std::ptrdiff_t step = kStep > 0 ? kStep : runs.step();
  std::uint8_t* pixel = pixels + std::ptrdiff_t{y1} * kScreenWidth + x1;
  for (std::ptrdiff_t k = 0; k < runs.first_length(); ++k, pixel += down) *pixel = ink;
  pixel += step_x;
  for (int i = 1; i < dx; ++i) {
    const std::ptrdiff_t carry_down = down & -(runs.NextLength() - step);
    pixel[(step - 1) * down + carry_down] = ink;
    for (std::ptrdiff_t k = 0; k < step; ++k, pixel += down) *pixel = ink;
    pixel += carry_down + step_x;
  }
  for (std::ptrdiff_t y = runs.covered(); y <= dy; ++y, pixel += down) *pixel = ink;
}

// A line wholly on the screen, the case of every chord between pins.
void DrawInsideRuns(std::uint8_t* pixels, int x1, int y1, int x2, int y2, std::uint8_t ink) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  if (dy == 0) {
    FillRow(pixels + y1 * kScreenWidth + std::min(x1, x2), dx + 1, ink, pixels + kPixelCount);
  } else if (dx == 0) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) pixels[y * kScreenWidth + x1] = ink;
  } else if (dy > dx) {
    switch (DivideByTwice(2 * static_cast<std::uint64_t>(dy), dx)) {
      case 1:
        DrawInsideColumns<1>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
        break;
      case 2:
        DrawInsideColumns<2>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
        break;
      case 3:
        DrawInsideColumns<3>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
        break;
      default:
        DrawInsideColumns<0>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
    }
  } else {
    // The inner runs are dx / dy or one more pixels long.
    const int step = DivideByTwice(2 * static_cast<std::uint64_t>(dx), dy);
    if (step < 2) {
      DrawInsideRows<1>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
    } else if (step < 4) {
      DrawInsideRows<2>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
    } else if (step < 8) {
      DrawInsideRows<4>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
    } else {
      DrawInsideRows<8>(pixels, x1, y1, dx, dy, step_x, step_y, ink);
    }
  }
}

}  // namespace

// Every run loop is inlined here. The function starts on a cache line of its own, so that its
// loops lie at the same place within their cache lines and fetch blocks in every program that
// links it, and their speed does not change with what happens to be linked before them.
[[gnu::aligned(64)]] void Screen::DrawLine(int x1, int y1, int x2, int y2, int attribute) {
  // A line over a text printed late goes over it, as it would have.
  if (late_.pending && LineMayCross(late_, x1, y1, x2, y2)) PrintLateText();
  const auto ink = static_cast<std::uint8_t>(attribute & 15);
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= kScreenWidth || std::max(y1, y2) < 0 ||
      std::min(y1, y2) >= kScreenHeight) {
    return;  // wholly off the screen on one side
  }
  const bool inside = std::min(x1, x2) >= 0 && std::max(x1, x2) < kScreenWidth &&
                      std::min(y1, y2) >= 0 && std::max(y1, y2) < kScreenHeight;
  if (inside) {
    DrawInsideRuns(pixels_.data(), x1, y1, x2, y2, ink);
  } else {
    DrawClippedRuns(pixels_.data(), x1, y1, x2, y2, ink);
  }
  intact_cells_.LineDrawn(x1, y1, x2, y2);
  ++generation_;
}

}  // namespace twl
