// Page 10 of the manual, the closing page with the notice about the distribution terms, a form
// for the reader's address and room for comments; page 9 (the demonstration designs and the
// manual print) is manual_print_page_desktop.cpp's or manual_print_page_web.cpp's.
#include "core/notice_text.h"
#include "manual/manual_print_page.h"
#include "manual/manual_text.h"

namespace twl {

namespace {

constexpr std::string_view kCommentLine =
    "_____________________________________________________________";

constexpr ManualLine kPage10[] = {
    {5, "Share TWL with your friends! Its licence lets you give copies of"},
    {6, "the programs and of this manual to anyone, as long as the notice"},
    {7, "below goes with them."},
    {11, kNoticeTitle},
    {12, kNoticeVersion},
    {14, kNoticeTerms[0]},
    {15, kNoticeTerms[1]},
    {16, kNoticeTerms[2]},
    {17, kNoticeTerms[3]},
    {18, kNoticeTerms[4]},
    {19, kNoticeTerms[5]},
    {20, kNoticeTerms[6]},
    {22, kNoticeContact[0]},
    {23, kNoticeContact[1]},
    {24, kNoticeContact[2]},
    {27, kAddressForm[0]},
    {29, kAddressForm[1]},
    {31, kAddressForm[2]},
    {33, "Your comments and ideas for TWL:"},
    {35, kCommentLine},
    {36, kCommentLine},
    {37, kCommentLine},
    {38, kCommentLine},
    {39, kCommentLine},
    {40, kCommentLine},
    {41, kCommentLine},
    {42, kCommentLine},
    {43, kCommentLine},
    {44, kCommentLine},
    {46, "                   * *  THE BEGINNING  * *"},
};

}  // namespace

std::span<const ManualLine> ClosingPageText(int page) {
  if (page == 9) return ManualPrintPageText();
  return kPage10;
}

}  // namespace twl
