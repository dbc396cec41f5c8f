// Finding a page's text among the files that hold the pages.
#include "manual/manual_text.h"

namespace twl {

std::span<const ManualLine> ManualPageText(int page) {
  if (page == 1) return ContentsPageText();
  if (page <= 6) return HelpScreenPageText(page);
  if (page <= 8) return OptionPageText(page);
  return ClosingPageText(page);
}

}  // namespace twl
