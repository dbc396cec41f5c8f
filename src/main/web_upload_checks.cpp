// The page's checks of a file a visitor uploads, by the designer's own rules, before the page
// keeps it: the name G lists it under, and whether G takes its content as a design.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/design_file_text.h"
#include "numbers/outcome.h"
#include "page_string.h"
#include "platform/web/uploaded_name.h"

namespace {

// Why G does not take a file whose reading failed with `code`, in the page's words.
std::string DesignProblem(twl::ErrorCode code) {
  if (code == twl::ErrorCode::kPastEndOfFile)
    return "it holds fewer than the 22 numbers of a design";
  if (code == twl::ErrorCode::kOverflow) return "a number in it is too large for a design";
  if (code == twl::ErrorCode::kNotADesignFile) {
    return "its numbers are no design TWL draws (its first number names no design type)";
  }
  return "G cannot read it (error code " + std::to_string(twl::ErrorNumber(code)) + ")";
}

// Why the `length` bytes at `bytes` hold no design G takes, or nothing when they hold one.
std::optional<twl::Stop> UploadStop(const char* bytes, int length) {
  twl::DesignNumbers record{};
  const twl::Status read =
      twl::ReadDesignNumbers(std::string_view(bytes, static_cast<std::size_t>(length)), record);
  if (!read) return read.stop();
  const twl::Outcome<twl::DesignState> design = twl::DesignOfFile(record);
  if (!design) return design.stop();
  return std::nullopt;
}

}  // namespace

extern "C" {

// The name (UTF-8) the uploaded file `uploaded` is kept under, "" when G could not list it.
char* twl_upload_name(const char* uploaded) {
  return PageString(twl::UploadedDesignName(uploaded).value_or(""));
}

// "" when the `length` bytes at `bytes` hold a design G takes, else why not: its 22 numbers
// read as G reads a file, and checked whole as G checks them before drawing.
char* twl_upload_problem(const char* bytes, int length) {
  const std::optional<twl::Stop> stop = UploadStop(bytes, length);
  if (stop && !stop->is_end()) return PageString(DesignProblem(stop->code()));
  return PageString("");
}
}
