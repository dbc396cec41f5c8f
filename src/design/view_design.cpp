// The view delay: a finished design stays on the screen for VDTD seconds with a seconds count,
// then spins (ARCF on) or is drawn again (ARCF off) until the user presses a key.
#include "core/screen_text.h"
#include "core/screens.h"

namespace twl {

Next ViewDesign(Program& program) {
  Machine& m = program.machine;
  m.ShowActivity(program.DataFileName, "viewing");
  // The count is an int, so the longest delay, 32767 seconds, ends like any other.
  for (int second = 1; second <= program.VDTD; ++second) {
    if (const Status shown = PrintAt(m, 22, 5, "TDELAY"); !shown) return shown.stop();
    m.PrintNumber(second);
    // A key typed during the wait is acted on here, right after the next count is shown.
    const Outcome<std::optional<Key>> key = m.PollKey();
    if (!key) return key.stop();
    if (IsKey(*key, 'M') || IsKey(*key, 'Q')) return {ShowDataTable};
    if (IsKey(*key, 'R') || IsKey(*key, 'C')) return {RotateColors};
    if (const Status waited = m.Wait(1); !waited) return waited.stop();
  }
  if (program.ARCF) return {RotateColors};
  m.ClearScreen();
  // Every way here passes through a drawing of one of the three design types, which the main
  // menu's redisplay chooses by DesignType.
  return RedisplayLastDesign(program);
}

}  // namespace twl
