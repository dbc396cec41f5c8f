// Running a program to its end on a machine: the exit status it ends with, whatever way it ends.
#pragma once

#include <functional>
#include <string>

#include "platform/machine/machine.h"

namespace twl {

// A program on the machine: done, or stopped with its end (exit status) or a failure it did not
// handle.
using MachineProgram = Status (*)(Machine&);

// Runs `program` on `machine` and returns its exit status: the program's own (EndProgram 0, a
// front end that ended the run its own), or 1 with a message on standard error for a failure
// the program did not handle.
int RunToEnd(Machine& machine, const std::string& name,
             const std::function<Status(Machine&)>& program);

}  // namespace twl
