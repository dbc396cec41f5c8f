// The view delay: a finished design stays on the screen for VDTD seconds with a seconds count,
// then spins (ARCF on) or is drawn again (ARCF off) until the user presses a key.
#include "core/screens.h"

namespace twl {

Next ViewDesign(Program& program) {
  Machine& m = program.machine;
  m.ShowActivity(program.DataFileName, "viewing");
  // The count is an int, so the longest delay, 32767 seconds, ends like any other.
  for (int second = 1; second <= program.VDTD; ++second) {
    m.SetCursor(22, 5);
    m.PrintText("TDELAY");
    m.PrintNumber(second);
    // A key typed during the wait is acted on here, right after the next count is shown.
    const Key key = m.PollKey();
    if (key == "M" || key == "Q") return {ShowDataTable};
    if (key == "R" || key == "C") return {RotateColors};
    m.Wait(1);
  }
  if (program.ARCF) return {RotateColors};
  m.ClearScreen();
  // Every way here passes through a drawing of one of the three design types, which the main
  // menu's redisplay chooses by DesignType.
  return RedisplayLastDesign(program);
}

}  // namespace twl
