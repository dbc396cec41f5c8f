// The notice page of the help menu: title, version, terms, where to ask, a form for the
// user's address and the screen-print hint, then any key leads back to the help menu.
#include <string>

#include "core/notice_text.h"
#include "core/screens.h"
#include "help/text_rows.h"

namespace twl {

namespace {

// The page's lines stand two columns in, like those of the help screens.
void WriteIndented(Machine& m, int row, std::string_view text) {
  WriteRow(m, row, "  " + std::string(text));
}

}  // namespace

Next ShowNoticePage(Program& program) {
  Machine& m = program.machine;
  m.ClearScreen();
  m.EndLine();
  WriteIndented(m, 2, kNoticeTitle);
  WriteIndented(m, 3, kNoticeVersion);
  for (std::size_t i = 0; i < kNoticeTerms.size(); ++i) {
    WriteIndented(m, 5 + static_cast<int>(i), kNoticeTerms[i]);
  }
  for (std::size_t i = 0; i < kNoticeContact.size(); ++i) {
    WriteIndented(m, 13 + static_cast<int>(i), kNoticeContact[i]);
  }
  for (std::size_t i = 0; i < kAddressForm.size(); ++i) {
    WriteIndented(m, 17 + static_cast<int>(i), kAddressForm[i]);
  }
  WriteIndented(m, 21, kNoticePrintHint);
  WriteRow(m, 23, kPressAnyKey);
  if (const Status waited = m.WaitForKey(); !waited) return waited.stop();
  return {ShowHelpMenu};
}

}  // namespace twl
