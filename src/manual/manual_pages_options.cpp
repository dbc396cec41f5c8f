// Pages 7 and 8 of the manual: the Time Delays Set Function and the Automatic Program Flow
// pages of the options menu, with the screens' questions and answers as examples.
#include "manual/manual_text.h"

namespace twl {

namespace {

// The entries must stay in ascending line order: PrintPage sends empty lines up to an entry's
// number and cannot go back. The step from 23 to 26 becomes two empty lines, while a number
// already passed would put its text on whatever line comes next. No entry names a column, so each
// is tabbed to kTextColumn, and its text must keep to 65 characters to end by column 74.
constexpr ManualLine kPage7[] = {
    {5, "Time Delays Set Function:"},
    {7, "There are two time delays that customise the program. The first"},
    {8, "comes just after a design has been drawn, so that the new pattern"},
    {9, "can be viewed (the seconds are counted at the lower left) before"},
    {10, "the (R) Rotate Colors key is pressed. Or press (Q) to display the"},
    {11, "values that were set, then (N) to go to the main menu and enter"},
    {12, "new data. When the delay has run out the design is drawn again,"},
    {13, "or it spins when the flag of (A) is ON. The View Design Time"},
    {14, "Delay is 10 seconds when the program starts; it is given in whole"},
    {15, "seconds, and the minimum is 1 second."},
    {17, "New Value For View Design Time Delay = 10  (10  ENTER)"},
    {19, "VDTD is now set to  10 seconds."},
    {21, "Press Any Key to Continue Time Delays Set Function"},
    {23, "In the Program you press any key to go to next screen..."},
    {26, "Screen 2  Time Delays Set Function:"},
    {28, "The other time delay is used by the precision colour rotate"},
    {29, "routines that begin when the (R) Rotate Colors Function is"},
    {30, "pressed. The integer 50 (or the value set here) is shown in the"},
    {31, "upper right corner when (R) is pressed and the design begins to"},
    {32, "rotate: the pause after each colour change, in thousandths of a"},
    {33, "second, 10 or more. The step increment by which the comma key"},
    {34, "slows and the period key speeds up the rotation is 5 or more. A"},
    {35, "unit is the same on every computer."},
    {37, "New Value For Start Color Rotation Delay = 70  (70  ENTER)"},
    {39, "SCRD is now set to  70 integer value."},
    {41, "New Value For Precision Delay Step Increment = 10  (10  ENTER)"},
    {43, "PDSI is now set to  10 integer value."},
    {45, "In the Program you press any key to return to the Set Menu."},
};

// The settings quoted in these texts, such as the flag being OFF at the start, are plain literals
// that nothing here ties to the program's own values, so a change there has to be repeated here by
// hand. An escaped quote counts as one printed character against the 65-character limit, although
// it takes two in the source.
constexpr ManualLine kPage8[] = {
    {5, "Automatic Program Flow Select Function:"},
    {7, "See the Time Delays Set Function first: it explains the View"},
    {8, "Display Time Delay and the colour rotation that this option can"},
    {9, "start."},
    {11, "What (Q) does depends on the moment. While a new design is still"},
    {12, "being drawn, (Q) or (M) stops the drawing after the pass in"},
    {13, "progress and shows the data table. Once the View Display Time"},
    {14, "Delay has started, (Q) or (M) shows the data table as well. (R)"},
    {15, "or (C) while the delay is counting starts the Rotate Colors"},
    {16, "Function at once; then the comma key (marked \"<\") slows the"},
    {17, "rotation down and the period key (marked \">\") speeds it up. Other"},
    {18, "keys are ignored. The letters must be capitals, so keep Caps Lock"},
    {19, "on."},
    {21, "(Q) while the design spins first corrects the palette and then"},
    {22, "shows the data table. The question about saving the design data"},
    {23, "to disk is always asked; (N) goes back to the main menu."},
    {25, "Try the option both ways and keep the one you like: with the flag"},
    {26, "OFF each design is drawn again and again; with it ON each design"},
    {27, "starts to spin by itself."},
    {30, "Screen 2  Automatic Program Flow Select Function:"},
    {32, "To make the Rotate Colors Function start by itself after the View"},
    {33, "Display Time Delay has ended, type ON at the question below; to"},
    {34, "turn the option off, type OFF, and press Enter."},
    {36, "Set Automatic Rotate Colors Flag = ON  (ON  ENTER)"},
    {38, "ARCF is now set to  ON"},
    {40, "With ARCF ON the design keeps rotating its colours until (Q) is"},
    {41, "pressed. With ARCF OFF the design is drawn again after each View"},
    {42, "Design Time Delay, over and over, until (Q), (M) or (R) is"},
    {43, "pressed. The flag is OFF when the program starts."},
    {45, "In the Program you press any key to return to the Set Menu."},
};

}  // namespace

// The span views one of the two constant tables, which last as long as the program, so a caller
// may keep it. Its length comes from the table itself, so adding or removing an entry needs no
// count changed elsewhere.
std::span<const ManualLine> OptionPageText(int page) {
  // The page is not checked: any number but 7 gets page 8. ManualPageText keeps this right by
  // passing on just 7 and 8; a further page here would need its own test and a wider limit there.
  if (page == 7) return kPage7;
  return kPage8;
}

}  // namespace twl
