// The four demonstration designs, all triangles, and the menu that runs them.
#include <string>

#include "core/menu_screen.h"
#include "core/screens.h"
#include "model/demo_table.h"
#include "numbers/numbers.h"

namespace twl {

namespace {

// Offers the built-in designs by key and loads the chosen one into the program's state. A digit
// leads through RunDemo to RunDemoDesign, which fills in the design and names the triangle drawing
// as the next screen.
constexpr MenuLine kMenuLines[] = {
    {7, "   * Demo TWL Designs Menu *"},     {9, " (1) = Classic Pattern No.1"},
    {10, " (2) = Basket of Colors"},         {11, " (3) = Moving Rope Trick"},
    {12, " (4) = Classic Pattern No.2"},     {13, " (Q) = Quit > Return to Main Menu"},
    {15, "   Select - Press Letter Code ?"},
};

// Fixes the number at compile time, giving each digit a function with the same signature as
// ShowMainMenu.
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
  // Numbers start at 1 and the table at 0, so demonstration 4 is entry 3. A failed lookup returns
  // before the program's state is touched.
  const Outcome<DemoDesign> demo = At(kDemoTable, number - 1);
  if (!demo) return demo.stop();
  program.DataFileName = std::string(demo->file_name);
  TakeDemonstration(*demo, program);
  return {DrawTriangleDesign};
}

}  // namespace twl
