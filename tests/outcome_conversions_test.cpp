// What an outcome may be made from: a value or a stop, never a status. An ok status holds no
// stop, and an outcome made from one would stop the program as if it had ended (`return
// status;` in a function that gives an outcome), so a status is handed on as its stop.
#include <type_traits>

#include "numbers/outcome.h"

namespace twl {
namespace {

static_assert(std::is_convertible_v<int, Outcome<int>>);
static_assert(std::is_convertible_v<Stop, Outcome<int>>);
static_assert(!std::is_convertible_v<Status, Outcome<int>>);
static_assert(!std::is_constructible_v<Outcome<int>, Status>);
static_assert(!std::is_constructible_v<Outcome<bool>, Status>);

}  // namespace
}  // namespace twl
