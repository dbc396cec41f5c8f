// The thread a design really takes to wind: besides its chords, the thread carried along the
// rim when a colour jumps (or, when the maker cuts instead, a new start), an allowance for each
// wrap round a pin, a reserve on top, and the spools of a given length that holds.
//
// A thread is wrapped once round each pin it reaches: the end pin of every chord, the pin it
// starts from, and the pin it starts from again after each jump (carried there or cut and
// started anew). So a colour with c chords and j jumps takes c + j + 1 wraps either way.
//
// A tail (`tail_mm`) is the thread left to tie on with at each thread start: one for each piece
// of thread, so one a colour when its jumps are carried along the rim, and 1 + j when they are
// cut.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/design/lengths.h"
#include "export/winding/winding_list.h"

namespace twl::exporter {

enum class JumpThread {
  kAlongRim,  // the thread is carried along the rim, the shorter way, to where it goes on
  kCut,       // the thread is cut and started anew where it goes on
};

struct BudgetOptions {
  JumpThread jumps = JumpThread::kAlongRim;
  double wrap_mm = 0;           // thread one wrap round a pin takes
  double tail_mm = 0;           // thread to tie on with at each thread start
  double reserve_percent = 15;  // added on top of everything: the thread to buy
  std::optional<Length> spool;  // the length of thread a spool holds
};

struct ColorBudget {
  int attribute = 0;
  std::uint32_t rgb = 0;
  int chords = 0;
  int jumps = 0;
  int threads = 1;  // pieces of thread: 1, and one more a jump when they are cut
  int wraps = 0;
  double chords_mm = 0;
  double rim_mm = 0;  // carried along the rim for the jumps
  double wraps_mm = 0;
  double tails_mm = 0;  // a tail for each thread start (`threads` of them)
  double reserve_mm = 0;
  double total_mm = 0;  // chords + rim + wraps + tails + reserve
  int spools = 0;       // 0 without a spool length
};

struct ThreadBudget {
  BudgetOptions options;
  std::vector<ColorBudget> colors;  // in the order of the list's colours
  ColorBudget design;               // the sums; its attribute and colour mean nothing
};

// The thread carried along the rim from `from` to `to`, the shorter way round a circle of
// `radius`.
double RimLength(int from, int to, double radius);

ThreadBudget BudgetOf(const WindingList& list, const BudgetOptions& options);

// What winding takes, without the reserve.
inline double BareMm(const ColorBudget& budget) {
  return budget.total_mm - budget.reserve_mm;
}

// "To wind it takes 2057.18 m of thread; with the 15% reserve, buy 2365.76 m" (the bare figure
// alone without a reserve), then the spools when a spool's length is given.
std::string BudgetLine(const ThreadBudget& budget, LengthUnit unit);

// The part of its thread above which a colour's rim is worth a warning: a fifth.
constexpr double kRimWarningShare = 0.2;

// A warning when the rim carries more than a fifth of a colour's thread, naming those colours
// (attribute, name and share) and suggesting --jumps cut; "" when none does.
std::string RimWarning(const WindingList& list, const ThreadBudget& budget);

}  // namespace twl::exporter
