// Catching the ends of a program run in one place for every program entry.
#include "platform/run_to_end.h"

#include <cstdio>

#include "platform/failure.h"

namespace twl {

int RunToEnd(Machine& machine, const std::string& name,
             const std::function<void(Machine&)>& program) {
  try {
    program(machine);
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const Failure& failure) {
    // The programs handle their own failures; one that escapes still ends the run politely.
    std::fprintf(stderr, "%s: unhandled failure, code %d\n", name.c_str(), failure.code);
    return 1;
  }
  return 0;
}

}  // namespace twl
