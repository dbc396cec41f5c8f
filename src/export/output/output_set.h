// A set of files put in place together, all or nothing: the files of a tiled template, each
// finished beside its target, are renamed over their targets while the ending signals wait,
// and the files of an earlier set that the new one has no place for are removed with them. When
// a step fails, what was done is undone: the old set stands exactly as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/output/output_file.h"
#include "numbers/result.h"

namespace twl::exporter {

// Puts every one of `files` (each finished: OutputFile::Finish) in place and removes `stale`,
// or none of it. The old files are set aside under temporary names of this run until the last
// rename, then removed.
Done PutInPlaceTogether(std::vector<std::unique_ptr<OutputFile>>& files,
                        const std::vector<std::string>& stale);

}  // namespace twl::exporter
