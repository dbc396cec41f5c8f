// The dispatcher loop: the one place where the designer's failures go to the error handler.
#include "frame/dispatcher.h"

#include "core/screens.h"

namespace twl {

Status RunDispatcher(Program& program, Next first) {
  Next next = first;
  for (;;) {
    if (next.stop) {
      if (next.stop->is_end()) return *next.stop;
      // A failure while a failure is being reported is reported in its turn.
      next = HandleError(program, next.stop->code());
      continue;
    }
    if (next.run == nullptr) return {};
    next = next.run(program);
  }
}

}  // namespace twl
