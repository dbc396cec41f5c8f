// Text handed to the page: a copy in the module's heap, NUL-ended, that the page reads and frees.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

// A copy of `text` for the page, or null when there is no memory for it.
inline char* PageString(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}
