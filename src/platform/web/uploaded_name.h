// The name a design file brought in from outside (a page's upload) is kept under: the name G
// lists, so that the designer finds it as the visitor named it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twl {

// The design file name (UTF-8, "NAME.T^W") for the file `uploaded` (UTF-8, perhaps with a
// folder before it): the part of its last component up to the first dot, without the " (1)"
// a browser adds to a second download of the same name, in upper case by the code page's rule,
// with the extension of design files. Nothing when G could not list that name: a character the
// code page lacks, a character DOS refuses, no name or one longer than 8.
std::optional<std::string> UploadedDesignName(std::string_view uploaded);

}  // namespace twl
