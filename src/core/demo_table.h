// The numbers of the four built-in demonstration designs, all triangles, as one constant table
// that the demonstration menu and the exporter can both read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace twl {

struct DemoNumbers {
  std::string_view title;      // the menu's name for it
  std::string_view file_name;  // the name it shows on the data table
  std::int16_t line_length1 = 0;
  std::int16_t line_length2 = 0;
  float rotations = 0;
  std::int16_t rotation_index = 0;
  std::int16_t color_count = 0;
  std::array<std::int16_t, 7> colors{};  // the first color_count are used
};

// Demonstration n (1..4) is kDemoTable[n - 1].
inline constexpr std::array<DemoNumbers, 4> kDemoTable = {{
    {"Classic Pattern No.1", "CLASSIC1.T^W", 120, 120, 5, 4, 4, {6, 8, 12, 8}},
    {"Basket of Colors", "ROTATE7.T^W", 2, 313, 1, 3, 7, {4, 6, 14, 2, 9, 5, 8}},
    {"Moving Rope Trick", "ROPE1.T^W", 10, 50, 100, 12, 4, {13, 5, 8, 8}},
    {"Classic Pattern No.2", "CLASSIC2.T^W", 240, 240, 10, 2, 4, {4, 8, 14, 8}},
}};

}  // namespace twl
