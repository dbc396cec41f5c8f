// A PDF that asks its viewers to print at actual size: an incremental update appended to a
// finished file, a new version of its catalog with /ViewerPreferences << /PrintScaling /None >>,
// its cross-reference and trailer. The file's bytes before it stay as they were.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/result.h"

namespace twl::exporter {

// How much of a PDF's end the update is made from: the catalog, the cross-reference table and
// the trailer stand there.
constexpr std::size_t kPdfTailBytes = 512 * 1024;

// The bytes to append to a PDF of `file_size` bytes whose last bytes are `tail` (the whole file,
// or at least its catalog, cross-reference table and trailer), so that it asks for actual size.
Result<std::string> PrintScalingUpdate(std::string_view tail, std::size_t file_size);

}  // namespace twl::exporter
