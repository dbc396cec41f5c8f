// The ends of a program run, told apart in one place for every program entry.
#include "platform/machine/run_to_end.h"

#include <cstdio>

namespace twl {

int RunToEnd(Machine& machine, const std::string& name,
             const std::function<Status(Machine&)>& program) {
  const Status ended = program(machine);
  if (ended) return 0;
  const Stop stop = ended.stop();
  if (stop.is_end()) return stop.status();
  // The programs handle their own failures; one that comes back still ends the run politely.
  std::fprintf(stderr, "%s: unhandled failure, code %d\n", name.c_str(), ErrorNumber(stop.code()));
  return 1;
}

}  // namespace twl
