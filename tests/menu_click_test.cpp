// The menu line under a click, read back from the screen: "(X) = ..." types X wherever on its
// line the click falls; other text and blank cells type nothing.
#include "platform/front_end_kit/menu_click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace twl {
namespace {

TEST(MenuClickTest, AClickOnAMenuLineTypesItsLetter) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  const struct {
    int row;
    int column;
    const char* text;
  } lines[] = {
      {4, 22, " *  Threadwhirl Main Menu  *"},
      {7, 22, " (T) = Triangle Rotate Function"},
      {8, 22, " (O) = One Line Segment Rotate"},
      {12, 3, "(1) = Classic   (2) = Rotate"},
      {14, 3, "  The (T) Triangle Rotate Function asks for the lengths"},
      {25, 60, "(Q) = Quit"},
  };
  for (const auto& line : lines) {
    EXPECT_TRUE(screen.SetCursor(line.row, line.column));
    screen.Print(line.text);
  }
  const struct {
    int row;
    int column;
    std::optional<unsigned char> key;
  } clicks[] = {
      {7, 23, 'T'},           // on the "("
      {7, 35, 'T'},           // on its text
      {7, 52, 'T'},           // its last letter
      {7, 53, std::nullopt},  // past its end
      {7, 22, std::nullopt},  // the blank before it
      {8, 40, 'O'},           {12, 5, '1'},
      {12, 19, '2'},           // the second choice on the row
      {12, 17, std::nullopt},  // the gap between them
      {4, 30, std::nullopt},   // a title
      {14, 10, std::nullopt},  // "(T)" in a sentence is no menu line
      {20, 30, std::nullopt},  // a blank row
      {25, 69, 'Q'},           // the last row, to the last column
      {0, 30, std::nullopt},  {26, 30, std::nullopt},
      {7, 81, std::nullopt},
  };
  for (const auto& click : clicks) {
    EXPECT_EQ(MenuKeyAt(screen, click.row, click.column), click.key)
        << "row " << click.row << ", column " << click.column;
  }
}

TEST(MenuClickTest, APointOfTheScreenTypesTheLetterOfTheCellUnderIt) {
  Screen screen;
  screen.SetMode(DisplayMode::kGraphics);
  EXPECT_TRUE(screen.SetCursor(1, 1));
  screen.Print("(A) = Alpha");  // columns 1..11 of the first row
  EXPECT_TRUE(screen.SetCursor(25, 71));
  screen.Print("(Z) = Zulu");  // columns 71..80 of the last row
  // A cell is 8 pixels wide and 14 high; its left and top edges are its own.
  const struct {
    double x;
    double y;
    std::optional<unsigned char> key;
  } points[] = {
      {0, 0, 'A'},
      {87.99, 13.99, 'A'},    // the last pixel of column 11, row 1
      {88, 0, std::nullopt},  // column 12
      {0, 14, std::nullopt},  // row 2
      {560, 336, 'Z'},        // column 71, row 25
      {639.99, 349.99, 'Z'},  // the screen's last pixel
      {559.99, 349, std::nullopt},
      {-0.01, 0, std::nullopt},  // just off the screen on every side
      {0, -0.01, std::nullopt},
      {640, 349, std::nullopt},
      {639, 350, std::nullopt},
      {std::nan(""), 0, std::nullopt},
  };
  for (const auto& point : points) {
    EXPECT_EQ(MenuKeyAtPoint(screen, point.x, point.y), point.key)
        << "x " << point.x << ", y " << point.y;
  }
}

}  // namespace
}  // namespace twl
