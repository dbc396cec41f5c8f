// The palette menu through key scripts: its letters, the palette display in the new colours and
// the confirmation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen_files.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(PaletteMenuTest, TheMenu) {
  TempDir dir;
  const HeadlessRun run = RunHeadless("twl", "P", dir);
  EXPECT_TRUE(ShowsScreen(run.Text("end"), "palette_menu"));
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
  for (const auto& c : cases) {
    TempDir dir;
    const HeadlessRun run = RunHeadless("twl", c.keys, dir);
    EXPECT_TRUE(ShowsScreen(run.Text("end"), c.at_main_menu ? "main_menu" : "palette_menu"))
        << c.keys;
    EXPECT_EQ(run.Palette("end"), WrittenPalette(c.palette)) << c.keys;
    EXPECT_EQ(run.JsonNumber("end", "beeps"), c.beeps) << c.keys;
  }
}

TEST(PaletteMenuTest, ThePaletteDisplayInTheNewColors) {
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
    // The menu stays above, the digits, a block of each attribute under its number and the
    // question below.
    EXPECT_TRUE(ShowsScreen(run.Text("end"), "palette_display")) << c.key;
    EXPECT_GT(run.CellPixels("end", 18, 17, c.text_color), 10) << c.key;  // the digit 0
    for (int attribute = 1; attribute <= 15; ++attribute) {
      EXPECT_EQ(run.CellPixels("end", 19, 16 + 3 * attribute, attribute), 112)
          << c.key << attribute;
      EXPECT_EQ(run.CellPixels("end", 19, 17 + 3 * attribute, attribute), 112)
          << c.key << attribute;
    }
  }
}

TEST(PaletteMenuTest, TheConfirmation) {
  TempDir dir;
  // "y" and Enter alone ask again without a beep; "YES" beeps; five blanks at column 55 wipe an
  // answer of up to four characters, so the question stands as it was first asked.
  const HeadlessRun run =
      RunHeadless("twl", "PBy\n{SNAP lower}\n{SNAP empty}YES\n{SNAP long}ABCD\n{SNAP four}", dir);
  for (const char* snapshot : {"lower", "empty", "long", "four"}) {
    EXPECT_TRUE(ShowsScreen(run.Text(snapshot), "palette_display")) << snapshot;
  }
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
