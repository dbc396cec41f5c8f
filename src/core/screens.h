// The map of the designer's screens: every screen, dialogue and drawing that another one can
// name as the one that follows, by the folder that holds it. A screen runs to its end and
// returns the screen that follows (see Next), so the whole chain can be read from here; each
// screen includes this header to name its successors, and none includes another screen's files.
#pragma once

#include "core/program.h"

namespace twl {

// frame/: the hub and the ends.
// The main menu: twelve letters, each the door to one function.
Next ShowMainMenu(Program& program);
// "L": draws the current design again from the globals, by DesignType.
Next RedisplayLastDesign(Program& program);
// The closing notice page, then back to the operating system.
Next ShowExitScreen(Program& program);
// The one error handler: a message for the failure's code, a key, and the place to go on (the
// main menu or the start of the disk dialogue that was running).
Next HandleError(Program& program, ErrorCode code);
// The message of every code without one of its own: "Data Entry Error - Try Again" with the
// code, a key, then the main menu.
Next ShowGeneralError(Program& program, ErrorCode code);

// design/: a new design's numbers, its colours, the drawings, the view delay, the colour
// rotation and the data table.
// The chord lengths, rotations and (triangle) rotational index.
Next EnterTriangleParameters(Program& program);
Next EnterOneLineParameters(Program& program);
Next EnterTwoLineParameters(Program& program);
// The choice of a design's colours, one selection per drawing mode.
Next SelectTriangleColors(Program& program);
Next SelectOneLineColors(Program& program);
Next SelectTwoLineColors(Program& program);
// The drawings: triangles, and chords chained end to start, single or in pairs.
Next DrawTriangleDesign(Program& program);
Next DrawOneLineDesign(Program& program);
Next DrawTwoLineDesign(Program& program);
// The view delay after a drawing, and the colour rotation that spins a finished design.
Next ViewDesign(Program& program);
Next RotateColors(Program& program);
// The numbers of the current design and the offer to save them.
Next ShowDataTable(Program& program);

// palette/: the palette menu.
Next ShowPaletteMenu(Program& program);

// files/: the disk dialogues and the demonstration designs.
Next SaveDialogue(Program& program);
Next GetDialogue(Program& program);
Next DeleteDialogue(Program& program);
Next ShowDemoMenu(Program& program);
// Sets the numbers of demonstration `number` (1..4) and starts its triangle drawing.
Next RunDemoDesign(Program& program, int number);

// help/: the help menu and its pages, the options menu and its pages.
Next ShowHelpMenu(Program& program);
// Shows each page of the help screen of menu letter `key` until a key is pressed, then names
// the help menu.
Next ShowHelpPages(Program& program, char key);
// The same as a screen of its own, so that the help menu can name it.
template <char kKey>
Next ShowHelpScreen(Program& program) {
  return ShowHelpPages(program, kKey);
}
// "M": how to print the user manual, and the question that starts the manual printer DOCLST.
Next ShowManualPrintPage(Program& program);
// "I": the notice about the programs' distribution terms.
Next ShowNoticePage(Program& program);
// The time delays and options menu.
Next ShowOptionsMenu(Program& program);
// The view delay VDTD (1 second or more).
Next ShowTimeDelaysPage1(Program& program);
// The rotation delay's start SCRD (10 or more) and step PDSI (5 or more).
Next ShowTimeDelaysPage2(Program& program);
// What the keys do while a design is drawn, viewed and spun.
Next ShowAutoFlowPage1(Program& program);
// The automatic rotation flag ARCF: "ON", "OFF", or "QUIT"/"MENU" for the main menu.
Next ShowAutoFlowPage2(Program& program);

}  // namespace twl
