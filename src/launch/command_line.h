// The programs' command line: they take no arguments but --help and --version, which print and
// end; anything else is a wrong command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace twl {

// The exit status when the command line `args` (without the program's name) for program `name`
// ("twl", "doclst") ends the program at once: 0 after --help or --version (printed to `out`), 2
// with a message on `err` for any other argument. Nothing when there are no arguments.
std::optional<int> HandleCommandLine(const std::string& name, const std::vector<std::string>& args,
                                     std::ostream& out, std::ostream& err);

}  // namespace twl
