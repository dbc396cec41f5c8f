// The designer inside the test process: the headless display with a key script, a machine in
// graphics mode with yellow text, and the program state with its pin table and palette 1, as
// start-up leaves them, so single screens can be run and their screen and state looked at
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/palettes.h"
#include "core/program.h"
#include "core/screens.h"
#include "frame/dispatcher.h"
#include "model/pin_table.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl {
// A screen's next step as a status: the stop it hands on, or done.
inline Status StatusOf(const Next& next) {
  if (next.stop) return *next.stop;
  return {};
}
}  // namespace twl

namespace twl::testkit {

class DesignerInProcess {
 public:
  explicit DesignerInProcess(const std::string& keys = "") {
    headless_ = std::make_unique<HeadlessMachine>(keys);
    program_ = std::make_unique<Program>(headless_->machine);
    EXPECT_TRUE(SetUpDesigner(*program_));
  }

  Program& program() { return *program_; }
  Machine& machine() { return headless_->machine; }
  const Screen& screen() const { return headless_->machine.screen(); }
  int beeps() const { return headless_->front_end.beeps(); }
  double now_seconds() { return headless_->front_end.NowSeconds(); }

  // Runs screens from `first` as the designer does, failures through the error handler, until
  // the script runs out (or the program ends); returns the exit status.
  int RunScreens(Next first) {
    const Status ended = RunDispatcher(*program_, first);
    return ended ? 0 : ended.stop().status();
  }

  // How a chain of screens ended.
  struct Outcome {
    bool reached_main_menu = false;  // or the screen RunUntil was told to stop at
    bool keys_ran_out = false;
    int failure = 0;  // the code of a failure that would go to the error handler
  };

  // Runs screens from `first` on, as the dispatcher does, until one names `stop` (the main
  // menu unless told), a failure escapes to the error handler, or the key script runs out.
  Outcome RunUntil(Next first, Next (*stop)(Program&) = ShowMainMenu) {
    Outcome outcome;
    Next next = first;
    while (!next.stop && next.run != nullptr && next.run != stop) next = next.run(*program_);
    if (next.stop && next.stop->is_end()) {
      outcome.keys_ran_out = true;
    } else if (next.stop) {
      outcome.failure = ErrorNumber(next.stop->code());
    } else {
      outcome.reached_main_menu = next.run == stop;
    }
    return outcome;
  }

  // Row `row` (1..25) as read back from the screen, codes above 127 as '#'.
  std::string Row(int row) const {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) {
      const unsigned char c = headless_->machine.ReadScreenChar(row, column);
      text += c < 128 ? static_cast<char>(c) : '#';
    }
    return text;
  }
  // `length` characters of row `row` from `column`.
  std::string At(int row, int column, int length) const {
    return Row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
  }

  // The attribute at pin `pin`'s point.
  int AttributeAtPin(int pin) const {
    const auto p = static_cast<std::size_t>(pin);
    return screen().pixel(program_->PinTable[1][p], program_->PinTable[2][p]);
  }

 private:
  std::unique_ptr<HeadlessMachine> headless_;
  std::unique_ptr<Program> program_;
};

}  // namespace twl::testkit
