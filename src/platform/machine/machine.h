// The machine both programs run on: screen, keyboard, clock, files, printer and child program,
// emulated over a front end. An operation that can fail gives back a Status or an Outcome: its
// numbered failure, or the program's end (a closed window, a key script run out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/file_channel.h"
#include "platform/machine/front_end.h"
#include "platform/machine/key.h"
#include "platform/machine/printer.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/screen.h"
#include "platform/machine/wait_kind.h"

namespace twl {

class Machine {
 public:
  // The machine over `front_end`; its printer waits and times out on `printer_clock` (the
  // system's clock in the programs). Both outlive the machine.
  Machine(FrontEnd& front_end, PrinterClock& printer_clock);

  // Display.
  Status SetDisplayMode(DisplayMode mode);
  void ClearScreen();
  Status SetCursor(int row, int column);
  void PrintText(std::string_view text);
  // A real in its printed form (" 2.5 "); a new row first when the field would not fit.
  void PrintNumber(float value);
  // A whole number in its printed form (" 12 ", "-3 ").
  void PrintNumber(int value);
  // SetCursor(row, column), PrintText(label) and PrintNumber(number) with the same result, but
  // the screen writes the text only when it is next read or changed (a line that passes it by
  // does not count), so a count shown after every pass of a long drawing costs next to nothing.
  // `label` must stay valid until then (a literal).
  Status PrintLater(int row, int column, std::string_view label, int number);
  void EndLine();
  Status SetTextColor(int foreground, int background);
  void DrawLine(int x1, int y1, int x2, int y2, int attribute);
  Status SetPaletteEntry(int attribute, int color);
  unsigned char ReadScreenChar(int row, int column) const;

  // Keyboard.
  // The key that is waiting, or nothing when none has been typed. Never waits.
  Outcome<std::optional<Key>> PollKey();
  // Waits until a key is typed and returns it; nothing is echoed.
  Outcome<Key> ReadKey();
  // Waits until `count` keys have been typed and returns them in order; nothing is echoed.
  Outcome<std::vector<Key>> ReadKeys(int count);
  // Waits for any key and drops it (the "Press Any Key" waits).
  Status WaitForKey();
  // Prints `prompt` and "? ", reads an edited line with echo until Enter, then moves to the next
  // row. Returns the line as typed; ParseTypedNumber / ParseTypedText take it as the caller needs.
  // `kind` tells the front end whether a number or text is asked for.
  Outcome<std::string> InputLine(std::string_view prompt, WaitKind kind = WaitKind::kText);
  // The entry-box form: no prompt, no "? ", the cursor stays on the row after Enter.
  Outcome<std::string> InputField(WaitKind kind = WaitKind::kText);

  // Time and sound.
  // Waits `seconds`, in whole timer ticks of 1/18.2065 s, ignoring the keyboard.
  Status Wait(double seconds);
  // The colour rotation's pause: `delay_units` of 1 ms each. Pauses that follow one another
  // run against a running deadline, so the time spent between them (a key poll, a frame shown)
  // is made up: n pauses of 5 units take 5 n ms, never less.
  Status Pause(int delay_units);
  void Beep();

  // Files (one sequential channel; names follow DOS rules; see file_channel.h). A file
  // completed or removed is told to the front end (FrontEnd::FilesChanged).
  Status OpenForOutput(std::string_view name) { return files_.OpenForOutput(name); }
  Status OpenForInput(std::string_view name) { return files_.OpenForInput(name); }
  Status CloseFile() {
    const bool written = files_.is_writing();
    const Status closed = files_.Close();
    if (closed && written) front_end_.FilesChanged();
    return closed;
  }
  // Closes the channel after a failure: an output file not yet complete is dropped, so whatever
  // stood under its name before stays as it was.
  void AbandonFile() { files_.Abandon(); }
  bool FileIsOpen() const { return files_.is_open(); }
  Status WriteFileText(std::string_view text) { return files_.Write(text); }
  // The next character of the input file, or -1 at its end.
  Outcome<int> ReadFileChar() { return files_.ReadChar(); }
  Outcome<int> PeekFileChar() { return files_.PeekChar(); }
  // True when the next `scan_bytes` of the input file hold the byte `wanted`.
  Outcome<bool> FileHolds(char wanted, std::size_t scan_bytes) {
    return files_.InputHolds(wanted, scan_bytes);
  }
  Status DeleteFile(std::string_view name) {
    const Status deleted = files_.Delete(name);
    if (deleted) front_end_.FilesChanged();
    return deleted;
  }
  // Prints the matching entries and the free-bytes line; code 53 when nothing matches.
  Status ListDirectory(std::string_view pattern);

  // Printer. While it waits for a printer that is slow to answer, the front end attends to the
  // user: closing the window ends the program there, the print failed.
  Status PrinterText(std::string_view text) { return printer_.Text(text); }
  Status PrinterEndLine() { return printer_.EndLine(); }
  Status PrinterTab(int column) { return printer_.Tab(column); }
  // Sends what is pending and closes the printer; the next line opens it afresh.
  Status ClosePrinter() { return printer_.Close(); }
  // How long the printer may take to answer before it is a time-out (TWL_PRINTER_TIMEOUT).
  void set_printer_answer_seconds(double seconds) { printer_.set_answer_seconds(seconds); }

  // What the program is doing with which design, for the window's title: `activity` is "menu",
  // "drawing", "viewing" or "spinning", `design_name` the design's file name.
  void ShowActivity(std::string_view design_name, std::string_view activity);
  // The keys the next key wait acts on (a menu's table), or "" once it is read:
  // FrontEnd::OfferKeys.
  void OfferKeys(std::string_view keys) { front_end_.OfferKeys(keys); }

  // Processes.
  // Ends the program: the display returns to the mode in force at start (text); the stop to
  // hand back to the program's entry.
  Stop EndProgram();
  // Runs `command` through the command interpreter named by SHELL and waits for it. Code 5 when
  // none is named; 53 (76, 7) when it cannot be started, and 53 when it cannot run the command
  // (it ends with 127 or 126).
  Status RunChildProgram(std::string_view command);

  // An adapter without the 640 x 350 16-colour mode: entering graphics mode then fails (5).
  void set_graphics_available(bool available) { graphics_available_ = available; }

  const Screen& screen() const { return screen_; }
  FrontEnd& front_end() { return front_end_; }

 private:
  Outcome<std::string> ReadLine(WaitKind kind);
  // Tells the front end what the program is about to wait for, and the title what it does then.
  void Await(WaitKind kind);

  FrontEnd& front_end_;
  Screen screen_;
  FileChannel files_;
  Printer printer_;
  bool graphics_available_ = true;
  // The design named in the title, as ShowActivity was last given it.
  std::string design_name_;
  // When the last of a run of pauses ended on the front end's clock; below zero: none yet.
  double pause_deadline_ = -1;
};

}  // namespace twl
