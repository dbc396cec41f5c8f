// The child program service of the web edition: a page has no command interpreter, so a child
// program runs only inside the page, as the front end's own program of that name.
#include "platform/machine/machine.h"

namespace twl {

Status Machine::RunChildProgram(std::string_view command) {
  // As on a machine with no command interpreter named: not possible (5).
  if (!front_end_.RunChildInProcess(command)) return Fail(ErrorCode::kNotPossible);
  return {};
}

}  // namespace twl
