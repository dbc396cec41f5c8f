// The notice about the programs' distribution terms, shown by the exit screen and the help
// menu's "I" page and printed on the last page of the manual. Every line is at most 65
// characters, so the same lines serve the screens and the printed page.
#pragma once

#include <array>
#include <string_view>

namespace twl {

inline constexpr std::string_view kNoticeTitle =
    "TWL - Threadwhirl, the designer of animated thread pictures";
inline constexpr std::string_view kNoticeVersion =
    "Version 1.3 for EGA 640 x 350 in 16 colours, with DOCLST";

// The terms: the programs' MIT licence and the screen font's SIL Open Font License.
inline constexpr std::array<std::string_view, 7> kNoticeTerms = {
    "TWL and DOCLST are free software under the MIT licence: anyone",
    "may use, copy, change, publish and pass them on, also for money,",
    "provided the copyright and licence notice goes with every copy.",
    "They come with no warranty of any kind. The screen font is",
    "Terminus Font by Dimitar Zhekov, under the SIL Open Font License",
    "1.1; the glyph table made from it stays under that licence.",
    "Both licence texts come with the program.",
};

// Where to turn with questions: the README that comes with the programs.
inline constexpr std::array<std::string_view, 3> kNoticeContact = {
    "Questions, ideas and reports of faults are welcome: see the",
    "Contact section of the README file that comes with the program;",
    "it tells how to reach the people who look after TWL.",
};

// The screen-print key saves what the screen shows as a picture (SCREEN01.PNG, ...).
inline constexpr std::string_view kNoticePrintHint =
    "Press Print Screen (PrtSc) to keep a picture of this page.";

// A form for the user's own name and address, to fill in on paper: a label and three lines.
inline constexpr std::array<std::string_view, 3> kAddressForm = {
    "Your name and address: ____________________________________",
    "                       ____________________________________",
    "                       ____________________________________",
};

}  // namespace twl
