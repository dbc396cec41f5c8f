// The palette menu through key scripts: its letters, the palette display in the new colours and
// the confirmation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

namespace twl::testkit {
namespace {

// Types key scripts into the palette menu and checks the screen, the active palette and the count
// of beeps. P opens the menu, a letter switches the palette at once and shows its colours, and an
// answer with Enter then leaves for the main menu or goes back to the choice. The snapshot "end"
// is the screen when the script has run out, so a script without {SNAP} is judged by where it
// stops. Every test uses a fresh TempDir for each run.
const std::string kMainMenuTitle = " *  Threadwhirl Main Menu  *";
const std::string kQuestion = "Is Palette Selection O.K (Y/N - RET) ? ";

TEST(PaletteMenuTest, TheMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "P", dir);
  const struct {
    int row;
    const char* text;
  } rows[] = {
      {7, "  * Palette Selection Menu *"},     {9, " (A) = Standard IBM Palette"},
      {10, " (B) = Rainbow Colors Palette"},   {11, " (C) = New Psychedelic Palette"},
      {12, " (D) = Tints and Shades No.1"},    {13, " (Q) = Quit - Return to Main Menu"},
      {15, "   Select - Press Letter Code ?"},
  };
  for (const auto& r : rows) {
    const std::string text = r.text;
    // The text starts at column 25, after 24 blanks, and 24 + 56 fills the 80 columns. The padding
    // is an unsigned subtraction, so a menu text must not be longer than 56 characters.
    EXPECT_EQ(run.Row("end", r.row),
              std::string(24, ' ') + text + std::string(56 - text.size(), ' '));
  }
  // Row 17 is where the colour display starts once a palette is chosen; before that it must be
  // empty.
  EXPECT_EQ(run.Row("end", 17), std::string(80, ' '));
}

TEST(PaletteMenuTest, TheLetters) {
  const struct {
    const char* keys;
    bool at_main_menu;
    int palette;
    int beeps;
  } cases[] = {
      {"PQ", true, 1, 0},    {"PM", true, 1, 0},         {"PD", false, 1, 1},
      {"Pa", false, 1, 1},   {"Pq", false, 1, 1},        {"PBY\n", true, 2, 0},
      {"PCY\n", true, 3, 0}, {"PCY\nPAY\n", true, 1, 0}, {"PBN\nQ", true, 2, 0},
  };
  // Q and M leave with palette 1 unchanged, while D, though listed, and small letters only beep.
  // "PBN\nQ" still ends with palette 2: answering N returns to the menu but does not undo the
  // switch.
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", c.keys, dir);
    // Comparing the match with the expected flag lets one check cover both the scripts that reach
    // the main menu and those that must not.
    EXPECT_EQ(run.At("end", 4, 22, static_cast<int>(kMainMenuTitle.size())) == kMainMenuTitle,
              c.at_main_menu)
        << c.keys;
    if (!c.at_main_menu) {
      EXPECT_EQ(run.At("end", 7, 25, 28), "  * Palette Selection Menu *") << c.keys;
    }
    EXPECT_EQ(run.Palette("end"), WrittenPalette(c.palette)) << c.keys;
    EXPECT_EQ(run.JsonNumber("end", "beeps"), c.beeps) << c.keys;
  }
}

TEST(PaletteMenuTest, ThePaletteDisplayInTheNewColours) {
  const struct {
    const char* key;
    int palette;
    int text_color;
  } cases[] = {{"A", 1, 14}, {"B", 2, 15}, {"C", 3, 15}};
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", std::string("P") + c.key, dir);
    EXPECT_EQ(run.Palette("end"), WrittenPalette(c.palette)) << c.key;
    EXPECT_EQ(run.JsonNumber("end", "text_color"), c.text_color) << c.key;
    // The numbers are written downwards, tens above units, with number n at column 17 + 3n. For 10
    // that is column 47, where the first 1 stands after 30 blanks.
    EXPECT_EQ(run.At("end", 17, 17, 46), "                              1  1  1  1  1  1");
    EXPECT_EQ(run.At("end", 18, 17, 46), "0  1  2  3  4  5  6  7  8  9  0  1  2  3  4  5");
    EXPECT_GT(run.CellPixels("end", 18, 17, c.text_color), 10) << c.key;  // the digit 0
    // Each colour fills two cells, the second one below its units digit: columns 19 and 20 for
    // colour 1, 61 and 62 for colour 15. Colour 0 is not checked.
    for (int attribute = 1; attribute <= 15; ++attribute) {
      EXPECT_EQ(run.CellPixels("end", 19, 16 + 3 * attribute, attribute), 112)
          << c.key << attribute;
      EXPECT_EQ(run.CellPixels("end", 19, 17 + 3 * attribute, attribute), 112)
          << c.key << attribute;
    }
    EXPECT_EQ(run.At("end", 21, 17, static_cast<int>(kQuestion.size())), kQuestion) << c.key;
    // The menu stays above, in the new colours.
    EXPECT_EQ(run.At("end", 7, 25, 28), "  * Palette Selection Menu *") << c.key;
  }
}

TEST(PaletteMenuTest, TheConfirmation) {
  TempDir dir;
  // "y" and Enter alone ask again without a beep; "YES" beeps; five blanks at column 55 wipe an
  // answer of up to four characters.
  const HeadlessRun run =
      RunHeadless("twl", "PBy\n{SNAP lower}\n{SNAP empty}YES\n{SNAP long}ABCD\n{SNAP four}", dir);
  for (const char* snapshot : {"lower", "empty", "long", "four"}) {
    // The question takes 39 columns, 17 to 55. Reading five more, to column 60, shows that nothing
    // of the answer is left behind it.
    EXPECT_EQ(run.At(snapshot, 21, 17, static_cast<int>(kQuestion.size()) + 5), kQuestion + "     ")
        << snapshot;
  }
  // The count adds up over the run, so 0 here covers both "y" and the empty answer, and the 2
  // below is one beep for "YES" and one for "ABCD".
  EXPECT_EQ(run.JsonNumber("empty", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("long", "beeps"), 1);
  EXPECT_EQ(run.JsonNumber("four", "beeps"), 2);
}

TEST(PaletteMenuTest, ALastDesignShowsInTheNewPalette) {
  TempDir dir;
  // L shows the last design straight after the palette was confirmed, so the chosen colours must
  // outlive the change of screen.
  const HeadlessRun run = RunHeadless("twl", "PBY\nL{SNAP drawing}M", dir);
  EXPECT_EQ(run.Palette("drawing"), WrittenPalette(2));
  EXPECT_EQ(run.At("drawing", 3, 5, 9), "DRAWLP 1 ");
}

}  // namespace
}  // namespace twl::testkit
