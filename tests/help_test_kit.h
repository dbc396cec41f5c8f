// Fixtures of the options and help tests, over the designer run inside the test process.
#pragma once

#include <string>

#include "designer_in_process.h"

namespace twl::testkit {

// `text` from column 1, padded with blanks to a whole row of 80.
inline std::string FullRow(const std::string& text, int column = 1) {
  std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  row.resize(80, ' ');
  return row;
}

}  // namespace twl::testkit
