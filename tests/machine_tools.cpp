// Whether the machine has a test's tools, and what a test that cannot run does.
#include "machine_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace twl::testkit {

// Tries the folders of PATH in order and stops at the first one holding a regular file of that
// name. An unset PATH reads as an empty list, so the tool is then reported missing.
std::optional<std::string> MissingTool(const std::string& tool, const std::string& package) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path == nullptr ? "" : path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    std::error_code error;
    const std::filesystem::path candidate = std::filesystem::path(folder) / tool;
    // An empty PATH entry would make the candidate relative to the current folder, so it is passed
    // over. With the error code, a folder that cannot be read counts as not holding the tool
    // instead of throwing.
    if (!folder.empty() && std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
  }
  return tool + " is not installed (Debian package " + package + ")";
}

bool MustRunAnyway(const std::string& why) {
  const char* ci = std::getenv("CI");
  if (ci != nullptr && std::string(ci) == "true") return true;
  if (const char* log = std::getenv("TWL_SKIP_LOG"); log != nullptr && *log != '\0') {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Appending keeps the notes of the tests before.
    std::ofstream(log, std::ios::app)
        << (test == nullptr ? "" : std::string(test->test_suite_name()) + "." + test->name())
        << ": " << why << "\n";
  }
  return false;
}

}  // namespace twl::testkit
