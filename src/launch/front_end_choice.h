// Chooses the front end a program runs on: TWL_DISPLAY=headless gives the headless display
// (keys from TWL_KEYS, snapshots into TWL_SNAPSHOTS), anything else the SDL window.
#pragma once

#include <memory>
#include <string>

#include "numbers/result.h"
#include "platform/machine/front_end.h"
#include "platform/machine/machine.h"
#include "platform/machine/run_to_end.h"

namespace twl {

// The front end for program `name` ("twl", "doclst"), or a failure that says in one line why
// none can be had.
Result<std::unique_ptr<FrontEnd>> ChooseFrontEnd(const std::string& name);

// Runs `program` on a new machine over a chosen front end and returns the exit status: the
// program's own, 3 when a headless key script ran out, 1 with a message when no front end
// can be had or TWL_PRINTER_TIMEOUT holds a value it does not take.
int RunOnMachine(const std::string& name, MachineProgram program);

// A program's main: --help and --version (see command_line.h), else RunOnMachine.
int RunProgram(const std::string& name, int argc, char** argv, MachineProgram program);

}  // namespace twl
