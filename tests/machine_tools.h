// Tests that need a tool of the machine: what is missing, and whether the test may be skipped
// for it. On a user's machine it is skipped, and noted in the file TWL_SKIP_LOG names (./test.sh
// sums the notes up); under CI=true, where every test must run, it fails instead:
//
//   if (const std::optional<std::string> why = MissingTool("pdfinfo", "poppler-utils")) {
//     if (MustRunAnyway(*why)) FAIL() << *why;
//     GTEST_SKIP() << *why;
//   }
#pragma once

#include <optional>
#include <string>

namespace twl::testkit {

// "pdfinfo is not installed (Debian package poppler-utils)" when `tool` is not on PATH; none
// when it is.
std::optional<std::string> MissingTool(const std::string& tool, const std::string& package);

// True under CI=true; otherwise notes "test: why" in TWL_SKIP_LOG and gives false.
bool MustRunAnyway(const std::string& why);

}  // namespace twl::testkit
