// The emulated screen: text cells read back, lines with both end points and clipping, scrolling
// and the printed number field.
#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.h"
#include "platform/machine/font.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl {
namespace {

struct MachineFixture : ::testing::Test, testkit::HeadlessMachine {
  void SetUp() override { ASSERT_TRUE(machine.SetDisplayMode(DisplayMode::kGraphics)); }
};

using ScreenTest = MachineFixture;

TEST_F(ScreenTest, TextCellsReadBackAsTheirCharacters) {
  EXPECT_TRUE(machine.SetTextColor(14, 0));
  EXPECT_TRUE(machine.SetCursor(5, 10));
  machine.PrintText("Bytes free 0Oo1lI|!.,:;");
  const std::string expected = "Bytes free 0Oo1lI|!.,:;";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(machine.ReadScreenChar(5, 10 + static_cast<int>(i)),
              static_cast<unsigned char>(expected[i]))
        << "column " << 10 + i;
  }
  EXPECT_EQ(machine.ReadScreenChar(1, 1), 32);
  // Every printable character reads back as itself, whatever attribute it was drawn in.
  for (int code = 33; code < 256; ++code) {
    EXPECT_TRUE(machine.SetTextColor(1 + code % 15, 0));
    EXPECT_TRUE(machine.SetCursor(10, 1));
    machine.PrintText(std::string(1, static_cast<char>(code)));
    const unsigned char read = machine.ReadScreenChar(10, 1);
    if (code < 127) {
      EXPECT_EQ(read, code) << "code " << code;
    } else {
      EXPECT_NE(read, 0) << "code " << code;  // a look-alike at most
    }
  }
  EXPECT_TRUE(machine.SetCursor(3, 3));
  machine.PrintText(std::string(1, static_cast<char>(219)));
  EXPECT_EQ(machine.ReadScreenChar(3, 3), 219);
}

TEST_F(ScreenTest, TextWrapsAtColumn80AndScrollsBelowRow25) {
  EXPECT_TRUE(machine.SetCursor(1, 1));
  machine.PrintText("top");
  EXPECT_TRUE(machine.SetCursor(24, 79));
  machine.PrintText("abcd");
  EXPECT_EQ(machine.ReadScreenChar(24, 80), 'b');
  EXPECT_EQ(machine.ReadScreenChar(25, 1), 'c');
  machine.EndLine();  // at row 25: the screen scrolls up one row
  EXPECT_EQ(machine.ReadScreenChar(24, 1), 'c');
  EXPECT_EQ(machine.ReadScreenChar(23, 80), 'b');
  EXPECT_EQ(machine.ReadScreenChar(25, 1), 32);
  EXPECT_EQ(machine.screen().cursor_row(), 25);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(machine.ReadScreenChar(1, c), 32);
}

TEST_F(ScreenTest, NumbersStartANewRowWhenTheirFieldWouldNotFit) {
  EXPECT_TRUE(machine.SetCursor(1, 76));
  machine.PrintNumber(12345);  // " 12345 " needs 7 columns
  EXPECT_EQ(machine.screen().cursor_row(), 2);
  EXPECT_EQ(machine.ReadScreenChar(2, 2), '1');
  EXPECT_TRUE(machine.SetCursor(3, 75));
  machine.PrintNumber(2.5f);  // " 2.5 " fits exactly
  EXPECT_EQ(machine.ReadScreenChar(3, 78), '5');
}

TEST_F(ScreenTest, LinesIncludeBothEndPointsAndAreClipped) {
  const auto& s = machine.screen();
  machine.DrawLine(10, 10, 20, 15, 6);
  EXPECT_EQ(s.pixel(10, 10), 6);
  EXPECT_EQ(s.pixel(20, 15), 6);
  machine.DrawLine(30, 30, 30, 30, 9);  // a single point
  EXPECT_EQ(s.pixel(30, 30), 9);
  machine.DrawLine(-100, 5, 700, 5, 3);  // through the whole screen
  EXPECT_EQ(s.pixel(0, 5), 3);
  EXPECT_EQ(s.pixel(639, 5), 3);
  machine.DrawLine(0, 0, 0, 0, 12);
  EXPECT_EQ(s.pixel(0, 0), 12);
  machine.DrawLine(-5, -5, -1, 400, 7);  // wholly off the screen: nothing, and no crash
  machine.DrawLine(30000, -30000, -30000, 30000, 2);
  int drawn = 0;
  for (int i = 0; i < 640 * 350; ++i) drawn += s.pixels()[static_cast<std::size_t>(i)] == 2;
  EXPECT_GT(drawn, 0);
}

// Every pixel of the cells from (row, column) on shows `text`'s glyphs in `ink` on `paper`.
::testing::AssertionResult ShowsGlyphs(const Screen& screen, int row, int column,
                                       const std::string& text, int ink, int paper) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = FontGlyph(static_cast<unsigned char>(text[i]));
    const int left = (column - 1 + static_cast<int>(i)) * kGlyphWidth;
    const int top = (row - 1) * kGlyphHeight;
    for (int y = 0; y < kGlyphHeight; ++y) {
      for (int x = 0; x < kGlyphWidth; ++x) {
        const int want = (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) ? ink : paper;
        if (screen.pixel(left + x, top + y) != want) {
          return ::testing::AssertionFailure()
                 << "character " << i << " pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Printing a character again where it already stands is skipped; whatever touched its cell in
// between, or a new colour, still gives exactly its glyph.
TEST_F(ScreenTest, TextPrintedAgainShowsItsGlyphsWhateverTouchedItsCells) {
  struct Case {
    const char* what;
    void (*disturb)(Machine&);
    int ink;
    int paper;
  };
  const Case cases[] = {
      {"nothing", [](Machine&) {}, 14, 0},
      {"a line across the cells", [](Machine& m) { m.DrawLine(0, 33, 639, 33, 3); }, 14, 0},
      {"one pixel in a corner of the last cell", [](Machine& m) { m.DrawLine(71, 41, 71, 41, 9); },
       14, 0},
      {"a line ending in the first cell", [](Machine& m) { m.DrawLine(300, 200, 32, 28, 5); }, 14,
       0},
      {"a line from off the screen", [](Machine& m) { m.DrawLine(-50, 30, 40, 35, 6); }, 14, 0},
      {"a new text colour", [](Machine& m) { EXPECT_TRUE(m.SetTextColor(2, 0)); }, 2, 0},
      {"a cleared screen", [](Machine& m) { m.ClearScreen(); }, 14, 0},
      {"the graphics mode entered again",
       [](Machine& m) { EXPECT_TRUE(m.SetDisplayMode(DisplayMode::kGraphics)); }, 7, 0},
      {"a scroll that brings other text up",
       [](Machine& m) {
         EXPECT_TRUE(m.SetCursor(4, 5));
         m.PrintText("XXXXX");
         EXPECT_TRUE(m.SetCursor(25, 1));
         m.EndLine();
       },
       14, 0},
      {"text mode and a paper colour",
       [](Machine& m) {
         EXPECT_TRUE(m.SetDisplayMode(DisplayMode::kText));
         EXPECT_TRUE(m.SetTextColor(14, 4));
       },
       14, 4},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(machine.SetDisplayMode(DisplayMode::kGraphics));
    EXPECT_TRUE(machine.SetTextColor(14, 0));
    EXPECT_TRUE(machine.SetCursor(3, 5));
    machine.PrintText("DRAWLP");
    c.disturb(machine);
    EXPECT_TRUE(machine.SetCursor(3, 5));
    machine.PrintText("DRAWLP");
    EXPECT_TRUE(ShowsGlyphs(machine.screen(), 3, 5, "DRAWLP", c.ink, c.paper)) << c.what;
  }
}

// A line only makes the cells it can reach be drawn again: after any line through, beside or
// past a line of text, printing the text again shows exactly its glyphs.
TEST_F(ScreenTest, TextPrintedAgainAfterAnyLineShowsItsGlyphs) {
  const std::string text = "DRAWLP 12345";  // columns 5..16 of row 3: x 32..127, y 28..41
  const int xs[] = {-20, 0, 31, 32, 70, 127, 128, 150, 400, 700};
  const int ys[] = {-10, 27, 28, 34, 41, 42, 200, 360};
  EXPECT_TRUE(machine.SetTextColor(14, 0));
  for (int x1 : xs) {
    for (int y1 : ys) {
      for (int x2 : xs) {
        for (int y2 : ys) {
          EXPECT_TRUE(machine.SetCursor(3, 5));
          machine.PrintText(text);
          machine.DrawLine(x1, y1, x2, y2, 9);
          EXPECT_TRUE(machine.SetCursor(3, 5));
          machine.PrintText(text);
          ASSERT_TRUE(ShowsGlyphs(machine.screen(), 3, 5, text, 14, 0))
              << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
        }
      }
    }
  }
}

TEST_F(ScreenTest, PaletteAndTextColorFollowTheMode) {
  EXPECT_TRUE(machine.SetTextColor(14, 1));  // graphics: the background goes into palette entry 0
  EXPECT_EQ(machine.screen().palette()[0], 1);
  EXPECT_TRUE(machine.SetPaletteEntry(8, 63));
  EXPECT_EQ(machine.screen().palette()[8], 63);
  for (const auto& call : {+[](Machine& m) { return m.SetPaletteEntry(16, 0); },
                           +[](Machine& m) { return m.SetPaletteEntry(0, 64); },
                           +[](Machine& m) { return m.SetTextColor(16, 0); },
                           +[](Machine& m) { return m.SetCursor(26, 1); }}) {
    EXPECT_EQ(testkit::FailureCode([&] { return call(machine); }), 5);
  }
  EXPECT_TRUE(machine.SetDisplayMode(DisplayMode::kText));
  EXPECT_EQ(machine.screen().palette()[0], 0);
  EXPECT_TRUE(
      machine.SetTextColor(30, 4));  // text mode: blinking colours and a background of 0..15
  machine.ClearScreen();
  machine.PrintText("A");
  EXPECT_EQ(machine.ReadScreenChar(1, 1), 'A');
  EXPECT_EQ(machine.screen().pixel(600, 300), 4);
}

}  // namespace
}  // namespace twl
