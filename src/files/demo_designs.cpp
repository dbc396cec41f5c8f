// The four demonstration designs, all triangles, and the menu that runs them.
#include "files/demo_designs.h"

#include <string>

#include "design/triangle_drawing.h"
#include "files/demo_table.h"
#include "frame/main_menu.h"
#include "platform/numbers.h"

namespace twl {

namespace {

constexpr struct {
  int row;
  const char* text;
} kMenuLines[] = {
    {7, "   * Demo TWL Designs Menu *"},     {9, " (1) = Classic Pattern No.1"},
    {10, " (2) = Basket of Colors"},         {11, " (3) = Moving Rope Trick"},
    {12, " (4) = Classic Pattern No.2"},     {13, " (Q) = Quit > Return to Main Menu"},
    {15, "   Select - Press Letter Code ?"},
};

}  // namespace

Next ShowDemoMenu(Program& program) {
  Machine& m = program.machine;
  for (;;) {
    m.ClearScreen();
    for (const auto& line : kMenuLines) {
      m.SetCursor(line.row, 25);
      m.PrintText(line.text);
    }
    m.EndLine();
    const std::string key = m.ReadKeys(1);
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
      return RunDemoDesign(program, key[0] - '0');
    }
    if (key == "Q") return {ShowMainMenu};
    m.Beep();
  }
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
