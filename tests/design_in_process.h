// A designer inside the test process for the design tests: the headless display with a key
// script, a machine and a program state in graphics mode with its pin table and palette 1, as
// start-up leaves them, so single screens can be run and their state looked at afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "design/chord_walk.h"
#include "frame/program.h"
#include "frame/start_up.h"
#include "palette/palettes.h"
#include "platform/failure.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/machine.h"

namespace twl::testkit {

class DesignerInProcess {
 public:
  explicit DesignerInProcess(const std::string& keys = "") {
    HeadlessOptions options;
    std::string error;
    EXPECT_TRUE(ParseKeyScript(keys, options.script, error)) << error;
    front_end_ = std::make_unique<HeadlessFrontEnd>(std::move(options));
    machine_ = std::make_unique<Machine>(*front_end_);
    program_ = std::make_unique<Program>(*machine_);
    machine_->SetDisplayMode(DisplayMode::kGraphics);
    machine_->SetTextColor(14, 0);
    ComputePinTable(*program_);
    program_->PaletteTable = kPalettes[0];
  }

  Program& program() { return *program_; }
  Machine& machine() { return *machine_; }
  const Screen& screen() const { return machine_->screen(); }

  // The attribute at pin `pin`'s point.
  int AttributeAtPin(int pin) const {
    const auto p = static_cast<std::size_t>(pin);
    return screen().pixel(program_->PinTable[1][p], program_->PinTable[2][p]);
  }

 private:
  std::unique_ptr<HeadlessFrontEnd> front_end_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Program> program_;
};

// The code of the failure `operation` ends with, or 0 when it ends normally.
template <typename Operation>
int FailureCode(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

// The screen a drawing of `design` shows after `passes` passes (all when negative): its chords
// drawn from the walk between the pin points, and the progress count of the last pass.
inline Screen::Pixels ReplayDrawing(const WindingDesign& design, int passes) {
  DesignerInProcess replay;
  Machine& m = replay.machine();
  const auto& pins = replay.program().PinTable;
  ChordWalk walk(design);
  const int count = passes < 0 ? walk.PassCount() : passes;
  for (int pass = 1; pass <= count; ++pass) {
    walk.WalkPass([&](const Chord& c) {
      const auto a = static_cast<std::size_t>(c.start_pin);
      const auto b = static_cast<std::size_t>(c.end_pin);
      m.DrawLine(pins[1][a], pins[2][a], pins[1][b], pins[2][b], c.attribute);
    });
  }
  if (count > 0) {
    m.SetCursor(3, 5);
    m.PrintText("DRAWLP");
    m.PrintNumber(count);
  }
  return replay.screen().pixels();
}

}  // namespace twl::testkit
