// The dispatcher loop: the one place where the designer's failures are caught.
#include "frame/dispatcher.h"

#include <optional>

#include "core/screens.h"
#include "platform/failure.h"

namespace twl {

void RunDispatcher(Program& program, Next first) {
  Next next = first;
  std::optional<int> failure;
  for (;;) {
    try {
      // A failure while a failure is being reported is reported in its turn.
      if (failure) {
        const int code = *failure;
        failure.reset();
        next = HandleError(program, code);
      }
      if (next.run == nullptr) return;
      next = next.run(program);
    } catch (const Failure& caught) {
      failure = caught.code;
    }
  }
}

}  // namespace twl
