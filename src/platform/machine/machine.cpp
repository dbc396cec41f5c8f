// The machine's display, keyboard and time operations over the screen and the front end.
#include "platform/machine/machine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numbers/numbers.h"

namespace twl {

namespace {
constexpr double kTicksPerSecond = 18.20648193359375;
constexpr std::size_t kMaxLineLength = 255;
// How far a run of the rotation's pauses may fall behind its deadline and still catch up.
constexpr double kLongestPauseLag = 0.05;
}  // namespace

Machine::Machine(FrontEnd& front_end, PrinterClock& printer_clock)
    : front_end_(front_end),
      printer_(printer_clock, [this] { return front_end_.AttendWhileBusy(); }) {
  front_end_.Attach(screen_);
}

Status Machine::SetDisplayMode(DisplayMode mode) {
  if (mode == DisplayMode::kGraphics && !graphics_available_) return Fail(ErrorCode::kNotPossible);
  screen_.SetMode(mode);
  return {};
}
void Machine::ClearScreen() {
  screen_.Clear();
}
Status Machine::SetCursor(int row, int column) {
  return screen_.SetCursor(row, column);
}
void Machine::PrintText(std::string_view text) {
  screen_.Print(text);
}
void Machine::EndLine() {
  screen_.NewLine();
}
Status Machine::SetTextColor(int foreground, int background) {
  return screen_.SetTextColor(foreground, background);
}
void Machine::DrawLine(int x1, int y1, int x2, int y2, int attribute) {
  screen_.DrawLine(x1, y1, x2, y2, attribute);
}
Status Machine::SetPaletteEntry(int attribute, int color) {
  return screen_.SetPaletteEntry(attribute, color);
}
unsigned char Machine::ReadScreenChar(int row, int column) const {
  return screen_.ReadChar(row, column);
}

void Machine::PrintNumber(float value) {
  screen_.PrintField(FormatNumber(value));
}
void Machine::PrintNumber(int value) {
  screen_.PrintField(FormatInteger(value));
}
Status Machine::PrintLater(int row, int column, std::string_view label, int number) {
  return screen_.PrintLater(row, column, label, number);
}

Outcome<std::optional<Key>> Machine::PollKey() {
  front_end_.Present(false);
  Outcome<std::optional<Key>> key = front_end_.PollKey();
  // The program answers a key it takes: the screen it answers from is the one written out.
  if (key && key->has_value()) screen_.WriteLateText();
  return key;
}

Outcome<Key> Machine::ReadKey() {
  Await(WaitKind::kKey);
  front_end_.Present(true);
  return front_end_.WaitKey();
}

Outcome<std::vector<Key>> Machine::ReadKeys(int count) {
  std::vector<Key> keys;
  for (int i = 0; i < count; ++i) {
    const Outcome<Key> key = ReadKey();
    if (!key) return key.stop();
    keys.push_back(*key);
  }
  return keys;
}

Status Machine::WaitForKey() {
  Await(WaitKind::kAnyKey);
  front_end_.Present(true);
  return front_end_.WaitKey().status();
}

Outcome<std::string> Machine::InputLine(std::string_view prompt, WaitKind kind) {
  screen_.Print(prompt);
  screen_.Print("? ");
  Outcome<std::string> line = ReadLine(kind);
  if (line) screen_.NewLine();
  return line;
}

Outcome<std::string> Machine::InputField(WaitKind kind) {
  return ReadLine(kind);
}

Outcome<std::string> Machine::ReadLine(WaitKind kind) {
  // Each echoed character's cell, so that Backspace and Escape can blank it again; rows move
  // up with the screen when the echo scrolls it.
  struct Cell {
    int row;
    int column;
    std::uint64_t scrolls;
  };
  std::string line;
  std::vector<Cell> cells;
  const auto erase_last = [&] {
    const Cell cell = cells.back();
    cells.pop_back();
    line.pop_back();
    const int row = cell.row - static_cast<int>(screen_.scroll_count() - cell.scrolls);
    if (row >= 1) {
      // A cell the echo put on the screen: the cursor can always go back to it.
      static_cast<void>(screen_.SetCursor(row, cell.column));
      screen_.Print(" ");
      static_cast<void>(screen_.SetCursor(row, cell.column));
    }
  };
  Await(kind);
  for (;;) {
    front_end_.Present(true);
    const Outcome<Key> typed = front_end_.WaitKey();
    if (!typed) return typed.stop();
    const Key key = *typed;
    if (key.extended()) {
      if (key.code() == scan::kLeft && !line.empty()) erase_last();
      continue;  // other keys without a character do nothing in a typed line
    }
    if (key == keys::kEnter) return line;
    if (key == keys::kBackspace) {
      if (!line.empty()) erase_last();
      continue;
    }
    if (key == keys::kEscape) {
      while (!line.empty()) erase_last();
      continue;
    }
    const unsigned char c = key.code();
    if (c < 32 || line.size() >= kMaxLineLength) continue;
    if (screen_.cursor_column() > kTextColumns) screen_.NewLine();
    cells.push_back({screen_.cursor_row(), screen_.cursor_column(), screen_.scroll_count()});
    line += static_cast<char>(c);
    screen_.Print(std::string_view(&line.back(), 1));
  }
}

Status Machine::Wait(double seconds) {
  const double ticks = std::nearbyint(seconds * kTicksPerSecond);
  if (ticks <= 0) return {};
  front_end_.Present(true);
  return front_end_.Sleep(ticks / kTicksPerSecond);
}

Status Machine::Pause(int delay_units) {
  front_end_.Present(false);
  const double now = front_end_.NowSeconds();
  const double length = std::max(0, delay_units) / 1000.0;
  // A pause that follows the last one closely (within a pause of it, or the longest a run of
  // pauses may fall behind) ends `length` after the last one ended; otherwise the run starts
  // afresh, so a long stop (a window dragged, a new rotation) is not hurried up afterwards.
  const double behind = now - pause_deadline_;
  const bool running = pause_deadline_ >= 0 && behind <= std::max(length, kLongestPauseLag);
  const double deadline = (running ? pause_deadline_ : now) + length;
  pause_deadline_ = deadline;
  if (deadline > now) return front_end_.Sleep(deadline - now);
  return {};
}

namespace {

std::string StatusText(std::string_view design_name, std::string_view activity) {
  std::string status(design_name);
  if (!status.empty() && !activity.empty()) status += " - ";
  status += activity;
  return status;
}

}  // namespace

void Machine::ShowActivity(std::string_view design_name, std::string_view activity) {
  design_name_ = design_name;
  front_end_.SetStatus(StatusText(design_name, activity));
  front_end_.SetActivity(activity);
}

void Machine::Await(WaitKind kind) {
  const std::string_view activity = front_end_.Awaiting(kind);
  if (!activity.empty()) front_end_.SetStatus(StatusText(design_name_, activity));
}

void Machine::Beep() {
  front_end_.Beep();
}

Stop Machine::EndProgram() {
  if (screen_.mode() != DisplayMode::kText) screen_.SetMode(DisplayMode::kText);
  return Stop::End(0);
}

}  // namespace twl
