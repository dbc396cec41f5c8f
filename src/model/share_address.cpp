// The share address.
#include "model/share_address.h"

namespace twl {

std::string ShareAddress(std::string_view page, std::string_view code, int palette) {
  // Without a '#', find gives npos and substr keeps the whole page, so that case needs no test.
  return std::string(page.substr(0, page.find('#'))) + "#d=" + std::string(code) +
         "&p=" + std::to_string(palette);
}

}  // namespace twl
