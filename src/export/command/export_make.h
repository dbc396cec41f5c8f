// The one way from a design to a file: a command's options in, the file (its bytes, or the files
// written) and what the maker should know of it out. twl-export and the page's maker's tools
// both make every output through MakeExport; the command table (export_commands.h) names the
// maker of each command and format.
#pragma once

#include <vector>

#include "export/makers/export_job.h"
#include "numbers/result.h"

namespace twl::exporter {

// One export: what was made, or why not (the failure's about() names the design or the output
// it is about, or is ""), and the notes made on the way, also when it failed.
struct [[nodiscard]] Export {
  Result<Made> made;
  std::vector<Note> notes;
};

// Makes what `options` ask: reads the design (unless the command reads none), walks its chords
// once, and hands them to the command's maker for the format asked.
Export MakeExport(const ExportOptions& options);

}  // namespace twl::exporter
