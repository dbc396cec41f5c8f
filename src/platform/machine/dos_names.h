// File names as DOS took them, found on a modern file system: components of 1-8 characters with
// an optional extension of 1-3, a fixed set of characters, case-insensitive lookup, new files in
// upper case. A name is used only as the path it names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/outcome.h"

namespace twl {

// True when `component` is a name DOS could hold (not "." or "..").
bool IsDosFileName(std::string_view component);

// The last component of `name`: what follows its last `\` or `/` (all of it when it has none).
std::string_view LastDosComponent(std::string_view name);

// Checks `name` against the DOS rules: code 76 for a drive prefix, 64 for anything DOS refuses.
Status CheckDosPath(std::string_view name);

// The path on this system for `name`: every component found whatever its case; a component
// that does not exist is written in upper case. Code 76 when a directory on the way is missing.
Outcome<std::string> ResolveDosPath(std::string_view name);

// The system's reason for a failed file operation as the machine's code: a missing file 53, a
// missing directory 76, no permission 75, disk full 61, anything else 57.
ErrorCode FileErrorCode(int error_number);

// Upper case of the ASCII letters of `text`.
std::string DosUpper(std::string_view text);

// True when `name` (a DOS file name) matches the wildcard `pattern` ("*.T^W", "A?.*").
bool MatchesDosPattern(std::string_view name, std::string_view pattern);

}  // namespace twl
