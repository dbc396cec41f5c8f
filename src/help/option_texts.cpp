// The explanation lines of the options pages: what the view delay, the rotation delay and
// the automatic rotation really do in this program. The printed manual states the same.
#include "help/option_texts.h"

namespace twl {

namespace {

// Fixed wording of the option pages, kept as arrays of rows and handed out as spans; the time
// delay pages pass theirs to WriteRows. That writer only moves down, so the row numbers in an
// array must ascend, and a skipped number becomes a blank line. The limits and start values quoted
// in the wording are plain text, not read from the settings, so a change to either has to be
// repeated here.
constexpr TextRow kTimeDelaysPage1Text[] = {
    {4, "  There are two time delays that customise the program. The first comes just"},
    {5, "  after a design has been drawn, so that the new pattern can be viewed (the"},
    {6, "  seconds are counted at the lower left) before the (R) Rotate Colors key is"},
    {7, "  pressed. Or press (Q) to display the values that were set, then (N) to go to"},
    {8, "  the main menu and enter new data. When the delay has run out the design is"},
    {9, "  drawn again, or it spins when the flag of (A) is ON. The View Design Time"},
    {10, "  Delay is 10 seconds when the program starts; it is given in whole seconds,"},
    {11, "  and the minimum is 1 second."},
};

// ShowTimeDelaysPage2 refuses a start below 10 and a step below 5, the two minimums named here. It
// asks its first question on row 12, so these lines may reach row 11 at most before they push the
// question down.
constexpr TextRow kTimeDelaysPage2Text[] = {
    {4, "  The other time delay is used by the precision colour rotate routines that"},
    {5, "  begin when the (R) Rotate Colors Function is pressed. The integer 50 (or the"},
    {6, "  value set here) is shown in the upper right corner when (R) is pressed and"},
    {7, "  the design begins to rotate: the pause after each colour change, in"},
    {8, "  thousandths of a second, 10 or more. The step increment by which the comma"},
    {9, "  key slows and the period key speeds up the rotation is 5 or more. A unit is"},
    {10, "  the same on every computer."},
};

// Rows 6, 15 and 19 are left out on purpose as paragraph breaks: after row 5 the cursor stands on
// row 6, and one more EndLine takes it to 7.
constexpr TextRow kAutoFlowPage1Text[] = {
    {4, "  See the Time Delays Set Function first: it explains the View Display Time"},
    {5, "  Delay and the colour rotation that this option can start."},
    {7, "  What (Q) does depends on the moment. While a new design is still being"},
    {8, "  drawn, (Q) or (M) stops the drawing after the pass in progress and shows"},
    {9, "  the data table. Once the View Display Time Delay has started, (Q) or (M)"},
    {10, "  shows the data table as well. (R) or (C) while the delay is counting"},
    {11, "  starts the Rotate Colors Function at once; then the comma key (marked \"<\")"},
    {12, "  slows the rotation down and the period key (marked \">\") speeds it up."},
    {13, "  Other keys are ignored. The letters must be capitals, so keep Caps Lock"},
    {14, "  on."},
    {16, "  (Q) while the design spins first corrects the palette and then shows the"},
    {17, "  data table. The question about saving the design data to disk is always"},
    {18, "  asked; (N) goes back to the main menu."},
    {20, "  Try the option both ways and keep the one you like: with the flag OFF each"},
    {21, "  design is drawn again and again; with it ON each design starts to spin by"},
    {22, "  itself."},
};

constexpr TextRow kAutoFlowPage2Text[] = {
    {4, "  To make the Rotate Colors Function start by itself after the View Display"},
    {5, "  Time Delay has ended, type ON at the question below; to turn the option off,"},
    {6, "  type OFF, and press Enter."},
};

// Kept apart from the rows before the question, because writing row 12 along with them would move
// the cursor past the rows in between, and it cannot come back up.
constexpr TextRow kAutoFlowPage2Closing[] = {
    {12, "  With ARCF ON the design keeps rotating its colours until (Q) is pressed."},
    {13, "  With ARCF OFF the design is drawn again after each View Design Time Delay,"},
    {14, "  over and over, until (Q), (M) or (R) is pressed. The flag is OFF when the"},
    {15, "  program starts."},
};

}  // namespace

// The span points into an array that lives as long as the program, so callers may keep it. Its
// length comes from the array, so an added row needs no count changed.
std::span<const TextRow> TimeDelaysPage1Text() {
  return kTimeDelaysPage1Text;
}
std::span<const TextRow> TimeDelaysPage2Text() {
  return kTimeDelaysPage2Text;
}
std::span<const TextRow> AutoFlowPage1Text() {
  return kAutoFlowPage1Text;
}
std::span<const TextRow> AutoFlowPage2Text() {
  return kAutoFlowPage2Text;
}
std::span<const TextRow> AutoFlowPage2Closing() {
  return kAutoFlowPage2Closing;
}

}  // namespace twl
