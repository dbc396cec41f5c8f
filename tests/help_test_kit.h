// The designer inside the test process for the options and help tests: the headless display
// with a key script, a machine in graphics mode with yellow text, and the program state, so
// that screens can be run one after the other and the settings looked at afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "frame/main_menu.h"
#include "frame/program.h"
#include "platform/failure.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/machine.h"

namespace twl::testkit {

class HelpInProcess {
 public:
  explicit HelpInProcess(const std::string& keys) {
    HeadlessOptions options;
    std::string error;
    EXPECT_TRUE(ParseKeyScript(keys, options.script, error)) << error;
    front_end_ = std::make_unique<HeadlessFrontEnd>(std::move(options));
    machine_ = std::make_unique<Machine>(*front_end_);
    program_ = std::make_unique<Program>(*machine_);
    machine_->SetDisplayMode(DisplayMode::kGraphics);
    machine_->SetTextColor(14, 0);
  }

  // How a chain of screens ended.
  struct Outcome {
    bool reached_main_menu = false;  // or the screen Run was told to stop at
    bool keys_ran_out = false;
    int failure = 0;  // the code of a failure that would go to the error handler
  };

  // Runs screens from `first` on, as the dispatcher does, until one names `stop` (the main
  // menu unless told), a failure escapes to the error handler, or the key script runs out.
  Outcome Run(Next first, Next (*stop)(Program&) = ShowMainMenu) {
    Outcome outcome;
    Next next = first;
    try {
      while (next.run != nullptr && next.run != stop) next = next.run(*program_);
      outcome.reached_main_menu = next.run == stop;
    } catch (const Failure& failure) {
      outcome.failure = failure.code;
    } catch (const ProgramEnd&) {
      outcome.keys_ran_out = true;
    }
    return outcome;
  }

  Program& program() { return *program_; }
  const Screen& screen() const { return machine_->screen(); }
  int beeps() const { return front_end_->beeps(); }
  double now_seconds() { return front_end_->NowSeconds(); }

  // Row `row` of the screen as read back, 80 characters (ASCII screens).
  std::string Row(int row) const {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) {
      text += static_cast<char>(screen().ReadChar(row, column));
    }
    return text;
  }

 private:
  std::unique_ptr<HeadlessFrontEnd> front_end_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Program> program_;
};

// `text` from column 1, padded with blanks to a whole row of 80.
inline std::string FullRow(const std::string& text, int column = 1) {
  std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  row.resize(80, ' ');
  return row;
}

}  // namespace twl::testkit
