// The name an uploaded design file is kept under.
#include "platform/web/uploaded_name.h"

#include "platform/machine/code_page.h"
#include "platform/machine/dos_names.h"

namespace twl {

namespace {

// `base` without a copy number " (n)" at its end (blanks before it may be any number, or none).
std::string_view WithoutCopyNumber(std::string_view base) {
  if (base.size() < 3 || base.back() != ')') return base;
  const std::size_t open = base.rfind('(');
  if (open == std::string_view::npos || open + 2 >= base.size()) return base;
  for (std::size_t i = open + 1; i + 1 < base.size(); ++i) {
    if (base[i] < '0' || base[i] > '9') return base;
  }
  std::string_view rest = base.substr(0, open);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  return rest.empty() ? base : rest;
}

}  // namespace

std::optional<std::string> UploadedDesignName(std::string_view uploaded) {
  const std::string_view name = LastDosComponent(uploaded);
  const std::string_view base = WithoutCopyNumber(name.substr(0, name.find('.')));
  const std::optional<std::string> machine_name = Utf8ToCodePage(base);
  if (!machine_name) return std::nullopt;
  const std::string stored = CodePageUpper(*machine_name) + ".T^W";
  if (!IsDosFileName(stored)) return std::nullopt;
  return CodePageToUtf8(stored);
}

}  // namespace twl
