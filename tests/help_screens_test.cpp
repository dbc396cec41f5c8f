// The help menu and every help screen in the real designer: titles, text rows, pointer lines
// and key prompts on their rows, and after the last page the help menu again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help_test_kit.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Runs the designer headless on a key script that takes named snapshots, then compares the rows of
// those snapshots with what each screen should show. Layouts() serves the first test twice: it
// builds the key script from the table, then walks the same table to check the result, with Snap
// giving the same names both times. The other two tests script the help menu and the notice page
// by hand. Each run must end with status 3 before its snapshots are looked at, since a run that
// stopped early may lack some of them.
bool Blank(const HeadlessRun& run, const std::string& snap, int row) {
  return run.Row(snap, row) == std::string(80, ' ');
}

// Both ends count, so {10, 10} is a single row; rows are numbered from 1 to 25.
struct Rows {
  int first;
  int last;
};

// The gaps between the ranges in `text` matter as much as the ranges: the test demands that they
// be blank. 0 can mean "no pointer line" because no screen row has that number.
struct PageLayout {
  std::vector<Rows> text;  // rows of explanation
  int pointer_row;         // 0: no pointer line
  int prompt_row;
};

// `key` is both the letter typed in the help menu and the start of the snapshot names, so two
// screens must not share one. `pointer` is compared only on pages with a pointer row, which is why
// the X and R screens can leave it empty.
struct ScreenLayout {
  char key;
  std::string title;
  std::vector<PageLayout> pages;
  std::string pointer;
};

const std::string kOther = "  See other Help Screens for info about what happens next...";

// Reading the T entry: page 1 has text on rows 4 to 15, no pointer line and its prompt on row 17;
// page 2 has text on rows 3 to 8, the pointer on row 10 and the prompt on row 12.
const std::vector<ScreenLayout>& Layouts() {
  static const std::vector<ScreenLayout> layouts = {
      {'T',
       "  Triangle Rotate Function Help Screen:",
       {{{{4, 15}}, 0, 17}, {{{3, 8}}, 10, 12}},
       kOther},
      {'O',
       "  One Line Segment Rotate Function Help Screen:",
       {{{{4, 13}, {15, 20}}, 22, 24}},
       kOther},
      {'W',
       "  Two Line Segment Rotate Function Help Screen:",
       {{{{4, 14}}, 0, 16}, {{{3, 8}}, 10, 12}},
       kOther},
      {'L',
       "  Last Design Re-Display Function Help Screen:",
       {{{{4, 5}, {7, 10}, {12, 13}}, 15, 17}},
       "  See Save Data Help Screen for more info..."},
      {'C',
       "  Rotate Colors Function Help Screen:",
       {{{{4, 10}}, 0, 12}, {{{3, 8}, {10, 10}}, 12, 14}},
       "  See Set Time Delays and Options Help Screen for more info..."},
      {'P',
       "  Palette Select Function Help Screen:",
       {{{{4, 4}, {6, 6}, {8, 8}, {10, 10}, {12, 15}}, 0, 17}, {{{3, 6}, {8, 10}}, 12, 14}},
       "  See Get Data Files Help Screen for more info..."},
      {'G',
       "  Get Data Files From Disk Function Help Screen:",
       {{{{4, 8}, {10, 13}}, 15, 17}},
       "  See Delete Data Files Help Screen for more info..."},
      {'S',
       "  Save Data Files To Disk Function Help Screen:",
       {{{{4, 9}, {11, 13}, {15, 19}}, 0, 21}, {{{3, 8}}, 10, 12}},
       "  See Get Data Files Help Screen for more info..."},
      {'D',
       "  Delete Data Files From Disk Function Help Screen:",
       {{{{4, 8}, {10, 13}}, 0, 15}, {{{3, 6}, {8, 12}}, 14, 16}},
       "  See Save Data Files Help Screen for more info..."},
      {'X', "  Time Delays and Options Menu Help Screen:", {{{{4, 6}, {8, 10}}, 0, 12}}, ""},
      {'R', "  Demo TWL Designs Menu Help Screen:", {{{{4, 8}}, 0, 10}}, ""},
  };
  return layouts;
}

// Pages count from 1, so ('T', 2) gives "T2".
std::string Snap(char key, std::size_t page) {
  return std::string(1, key) + std::to_string(page);
}

TEST(HelpScreensTest, EveryScreenShowsItsPagesOnTheirRowsAndReturnsToTheHelpMenu) {
  std::string keys = "H{SNAP menu}";
  for (const auto& screen : Layouts()) {
    keys += screen.key;
    for (std::size_t page = 1; page <= screen.pages.size(); ++page) {
      // The blank after each snapshot is the key that answers the prompt. T thus adds "T{SNAP T1}
      // {SNAP T2} {SNAP backT}": the second blank leaves the last page, so the next screen's
      // letter is typed in the help menu. A page too many or too few in the table would put all
      // later keys out of step.
      keys += "{SNAP " + Snap(screen.key, page) + "} ";
    }
    keys += std::string("{SNAP back") + screen.key + "}";
  }
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", keys, dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;

  for (const auto& screen : Layouts()) {
    for (std::size_t page = 1; page <= screen.pages.size(); ++page) {
      const std::string snap = Snap(screen.key, page);
      const PageLayout& layout = screen.pages[page - 1];
      SCOPED_TRACE(snap);
      if (page == 1) {
        // Later pages carry no title; on them row 2 goes through the loop below and has to be
        // blank.
        EXPECT_EQ(run.Row(snap, 2), FullRow(screen.title));
      }
      EXPECT_EQ(run.Row(snap, layout.prompt_row), FullRow("  Press Any Key to Continue"));
      if (layout.pointer_row != 0) {
        EXPECT_EQ(run.Row(snap, layout.pointer_row), FullRow(screen.pointer));
      }
      // Every other row is text exactly where the layout has text, and blank elsewhere.
      for (int row = 1; row <= 25; ++row) {
        // These rows were compared in full above. A pointer_row of 0 matches no row here, so
        // nothing is skipped for it.
        if (row == layout.prompt_row || row == layout.pointer_row || (page == 1 && row == 2)) {
          continue;
        }
        bool text = false;
        // A row counts as text if it lies in at least one range. For O, row 14 falls between {4,
        // 13} and {15, 20} and so must be blank.
        for (const Rows& rows : layout.text) text = text || (row >= rows.first && row <= rows.last);
        // Comparing the two flags catches both a missing line of text and a stray one.
        EXPECT_EQ(!Blank(run, snap, row), text) << "row " << row;
        // Text lines start two columns in, like the titles.
        if (text) {
          EXPECT_EQ(run.At(snap, row, 1, 2), "  ") << "row " << row;
        }
      }
    }
    const std::string back = std::string("back") + screen.key;
    EXPECT_EQ(run.At(back, 4, 22, 31), "    *  TWL  Help Screen Menu  *") << back;
  }
  // Nothing beeped, and the screens kept the designer's yellow text in graphics mode.
  EXPECT_EQ(run.JsonNumber("backR", "beeps"), 0);
  EXPECT_EQ(run.JsonNumber("T1", "text_color"), 14);
  EXPECT_NE(run.Json("T1").find("\"mode\": \"graphics\""), std::string::npos);
}

// The six keys h, t, 1, F1, Enter and i select nothing and beep once each, which gives the count
// of 6 below; Q then leads to the main menu.
TEST(HelpScreensTest, HelpMenuShowsItsRowsAndOnlyItsCapitalsSelect) {
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "H{SNAP menu}ht1{F1}{ENTER}i{SNAP beeped}Q{SNAP main}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {4, "    *  TWL  Help Screen Menu  *"},        {6, " (T) = Triangle Rotate Function"},
      {7, " (O) = One Line Segment Rotate"},         {8, " (W) = Two Line Segment Rotate"},
      {9, " (L) = Last Design Re-Display"},          {10, " (C) = Colors Rotate (R) Function"},
      {11, " (P) = Palette Select Function"},        {12, " (G) = Get Data Files From Disk"},
      {13, " (S) = Save Data - of Last Pattern"},    {14, " (D) = Delete Data Files From Disk"},
      {15, " (X) = Time Delays and Options Menu"},   {16, " (R) = Run Demo TWL Designs Menu"},
      {17, " (M) = Print Out of Users Manual"},      {18, " (I) = Info - Licence and Credits"},
      {19, " (Q) = Quit - Return to TWL Main Menu"}, {21, "   Press  Print Screen to Print Info"},
      {22, "   Select - Press Letter Code ?"},
  };
  // The menu starts in column 22, and whole rows are compared, so anything to its left or right
  // fails too.
  for (const auto& r : rows) EXPECT_EQ(run.Row("menu", r.row), FullRow(r.text, 22)) << r.row;
  // These eight rows and the 17 in the table make up all 25, so no row goes unchecked.
  for (int row : {1, 2, 3, 5, 20, 23, 24, 25}) EXPECT_TRUE(Blank(run, "menu", row)) << row;
  EXPECT_EQ(run.JsonNumber("beeped", "beeps"), 6);
  // The menu heading is still in place after the refused keys.
  EXPECT_EQ(run.Row("beeped", 4), run.Row("menu", 4));
  EXPECT_EQ(run.At("main", 4, 22, 28), " *  Threadwhirl Main Menu  *");
}

TEST(HelpScreensTest, NoticePageStatesTheTermsAndReturnsToTheHelpMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "HI{SNAP notice}x{SNAP back}", dir);
  ASSERT_EQ(run.status, 3) << run.stderr_text;
  for (int row = 1; row <= 25; ++row) {
    const bool text = (row >= 2 && row <= 3) || (row >= 5 && row <= 11) ||
                      (row >= 13 && row <= 15) || (row >= 17 && row <= 19) || row == 21 ||
                      row == 23;
    EXPECT_EQ(!Blank(run, "notice", row), text) << row;
  }
  const std::string page = run.Text("notice");
  // Each phrase may stand anywhere on the page; only the prompt and the address form are tied to
  // their rows.
  for (const std::string fact : {"MIT licence", "Terminus Font by Dimitar Zhekov",
                                 "SIL Open Font License", "README", "Print Screen"}) {
    EXPECT_NE(page.find(fact), std::string::npos) << fact;
  }
  EXPECT_EQ(run.Row("notice", 23), FullRow("  Press Any Key to Continue"));
  // The user's address is a form to fill in: a label and three lines to write on.
  EXPECT_EQ(run.At("notice", 17, 3, 23), "Your name and address: ");
  for (int row = 17; row <= 19; ++row)
    EXPECT_EQ(run.At("notice", row, 26, 36), std::string(36, '_'));
  EXPECT_EQ(run.At("back", 4, 22, 31), "    *  TWL  Help Screen Menu  *");
  EXPECT_EQ(run.JsonNumber("back", "beeps"), 0);
}

}  // namespace
}  // namespace twl::testkit
