// Fixtures of the design-file tests: the current folder moved to a temporary one for the length
// of a test, a screen of the designer run inside the test process on the headless display with
// a key script (its screen and state left to look at afterwards), design files made to order,
// and what a folder and a snapshot hold.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/program.h"
#include "designer_in_process.h"
#include "frame/dispatcher.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl::testkit {

// The text of a design file with these 22 numbers, as the designer writes them.
inline std::string DesignFileText(const std::vector<std::string>& numbers) {
  std::string text;
  for (const std::string& number : numbers) text += number + "\r\n";
  return text;
}

// A one-line design file (type 1020) and one saved before anything was drawn (all zeros).
inline std::string OneLineDesignText() {
  std::vector<std::string> numbers = {" 1020 ", " 157 ", " 0 ",  " 1 ",  " 0 ",
                                      " 3 ",    " 9 ",   " 10 ", " 12 ", " 16 "};
  numbers.resize(22, " 0 ");
  return DesignFileText(numbers);
}
inline std::string ZeroDesignText() {
  return DesignFileText(std::vector<std::string>(22, " 0 "));
}
// What a save before any drawing writes: the design the data table shows at start-up, a
// triangle with every other number 0.
inline std::string StartDesignText() {
  std::vector<std::string> numbers(22, " 0 ");
  numbers[0] = " 1010 ";
  return DesignFileText(numbers);
}

// The names in `folder` that a directory list could show (hidden ones left out).
inline std::set<std::string> VisibleNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name[0] != '.') names.insert(name);
  }
  return names;
}

// The name of made design file `number`: NAME0001.T^W...
inline std::string MadeFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "NAME%04d.T^W", number % 10000);
  return name;
}

// Makes `count` design files NAME0001.T^W... in `dir`.
inline void MakeDesignFiles(const TempDir& dir, int count) {
  for (int i = 1; i <= count; ++i) WriteFile(dir.File(MadeFileName(i)), ZeroDesignText());
}

}  // namespace twl::testkit
