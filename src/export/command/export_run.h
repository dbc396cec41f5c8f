// twl-export from its arguments to its exit status: reads the design, walks its chords once,
// and writes the output asked for. Messages go to `err` as "twl-export: NAME: problem".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace twl::exporter {

// Exit status: 0 done, 1 the design or a file failed, 2 a command line that makes no sense.
int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace twl::exporter
