// The four demonstration designs, all triangles, and the menu that runs them.
#include <string>

#include "core/demo_table.h"
#include "core/menu_screen.h"
#include "core/screens.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr MenuLine kMenuLines[] = {
    {7, "   * Demo TWL Designs Menu *"},     {9, " (1) = Classic Pattern No.1"},
    {10, " (2) = Basket of Colors"},         {11, " (3) = Moving Rope Trick"},
    {12, " (4) = Classic Pattern No.2"},     {13, " (Q) = Quit > Return to Main Menu"},
    {15, "   Select - Press Letter Code ?"},
};

template <int kNumber>
Next RunDemo(Program& program) {
  return RunDemoDesign(program, kNumber);
}

constexpr MenuEntry kMenuKeys[] = {
    {'1', RunDemo<1>}, {'2', RunDemo<2>}, {'3', RunDemo<3>}, {'4', RunDemo<4>}, {'Q', ShowMainMenu},
};

}  // namespace

Next ShowDemoMenu(Program& program) {
  return RunMenu(program, 25, kMenuLines, kMenuKeys);
}

Next RunDemoDesign(Program& program, int number) {
  const DemoNumbers& demo = At(kDemoTable, number - 1);
  program.DataFileName = std::string(demo.file_name);
  program.DesignType = kTriangleDesign;
  program.LineLength1 = demo.line_length1;
  program.LineLength2 = demo.line_length2;
  program.Rotations = demo.rotations;
  program.RotationIndex = demo.rotation_index;
  // Colour positions beyond the demonstration's count keep what they held.
  for (int position = 1; position <= demo.color_count; ++position) {
    program.ColorList[static_cast<std::size_t>(position)] =
        demo.colors[static_cast<std::size_t>(position - 1)];
  }
  program.ColorCount = demo.color_count;
  return {DrawTriangleDesign};
}

}  // namespace twl
