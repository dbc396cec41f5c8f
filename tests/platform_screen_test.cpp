// The emulated screen: text cells read back, lines with both end points and clipping, scrolling
// and the printed number field.
#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace twl {
namespace {

struct MachineFixture : ::testing::Test {
  HeadlessFrontEnd front_end{HeadlessOptions{}};
  Machine machine{front_end};
  void SetUp() override { machine.SetDisplayMode(DisplayMode::kGraphics); }
};

using ScreenTest = MachineFixture;

TEST_F(ScreenTest, TextCellsReadBackAsTheirCharacters) {
  machine.SetTextColor(14, 0);
  machine.SetCursor(5, 10);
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
    machine.SetTextColor(1 + code % 15, 0);
    machine.SetCursor(10, 1);
    machine.PrintText(std::string(1, static_cast<char>(code)));
    const unsigned char read = machine.ReadScreenChar(10, 1);
    if (code < 127) {
      EXPECT_EQ(read, code) << "code " << code;
    } else {
      EXPECT_NE(read, 0) << "code " << code;  // a look-alike at most
    }
  }
  machine.SetCursor(3, 3);
  machine.PrintText(std::string(1, static_cast<char>(219)));
  EXPECT_EQ(machine.ReadScreenChar(3, 3), 219);
}

TEST_F(ScreenTest, TextWrapsAtColumn80AndScrollsBelowRow25) {
  machine.SetCursor(1, 1);
  machine.PrintText("top");
  machine.SetCursor(24, 79);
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
  machine.SetCursor(1, 76);
  machine.PrintNumber(12345);  // " 12345 " needs 7 columns
  EXPECT_EQ(machine.screen().cursor_row(), 2);
  EXPECT_EQ(machine.ReadScreenChar(2, 2), '1');
  machine.SetCursor(3, 75);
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

TEST_F(ScreenTest, PaletteAndTextColourFollowTheMode) {
  machine.SetTextColor(14, 1);  // graphics: the background goes into palette entry 0
  EXPECT_EQ(machine.screen().palette()[0], 1);
  machine.SetPaletteEntry(8, 63);
  EXPECT_EQ(machine.screen().palette()[8], 63);
  for (const auto& call :
       {+[](Machine& m) { m.SetPaletteEntry(16, 0); },
        +[](Machine& m) { m.SetPaletteEntry(0, 64); }, +[](Machine& m) { m.SetTextColor(16, 0); },
        +[](Machine& m) { m.SetCursor(26, 1); }}) {
    EXPECT_THROW(call(machine), Failure);
  }
  machine.SetDisplayMode(DisplayMode::kText);
  EXPECT_EQ(machine.screen().palette()[0], 0);
  machine.SetTextColor(30, 4);  // text mode: blinking colours and a background of 0..15
  machine.ClearScreen();
  machine.PrintText("A");
  EXPECT_EQ(machine.ReadScreenChar(1, 1), 'A');
  EXPECT_EQ(machine.screen().pixel(600, 300), 4);
}

}  // namespace
}  // namespace twl
