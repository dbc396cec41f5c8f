// The machine tells its front end, at each wait for the keyboard, what it waits for (one key, a
// typed number or text, any key), once a key for single keys and once a line for typed lines;
// the title then says what the front end makes of the wait, with the design named last.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/typed_answers.h"
#include "fake_printer_clock.h"
#include "platform/machine/front_end.h"
#include "platform/machine/machine.h"

namespace twl {
namespace {

// Types its keys in turn and records what the machine tells it.
class RecordingFrontEnd : public FrontEnd {
 public:
  explicit RecordingFrontEnd(std::deque<Key> keys) : keys_(std::move(keys)) {}
  void Attach(const Screen&) override {}
  void Present(bool) override {}
  Outcome<std::optional<Key>> PollKey() override { return std::optional<Key>(); }
  Outcome<Key> WaitKey() override {
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  double NowSeconds() override { return 0; }
  Status Sleep(double) override { return {}; }
  void Beep() override {}
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}
  void SetStatus(const std::string& status) override { statuses.push_back(status); }
  void SetActivity(std::string_view activity) override { activities.emplace_back(activity); }
  std::string_view Awaiting(WaitKind kind) override {
    waits.push_back(kind);
    return kind == WaitKind::kKey ? "" : "waiting";
  }

  std::vector<WaitKind> waits;
  std::vector<std::string> statuses;
  std::vector<std::string> activities;

 private:
  std::deque<Key> keys_;
};

TEST(MachineAwaitingTest, EachWaitForTheKeyboardIsToldWithItsKind) {
  RecordingFrontEnd front_end({CharKey('A'), CharKey('B'), CharKey('x'), CharKey('1'), CharKey('2'),
                               CharKey(kEnter), CharKey('N'), CharKey(kEnter), CharKey(kEnter)});
  testkit::FakePrinterClock printer_clock;
  Machine m(front_end, printer_clock);
  m.ShowActivity("ROPE1.T^W", "menu");
  EXPECT_EQ(m.ReadKeys(2), (std::vector<Key>{CharKey('A'), CharKey('B')}));
  EXPECT_TRUE(m.WaitForKey());
  EXPECT_EQ(InputWholeNumber(m, "LENGTH"), 12);
  EXPECT_EQ(InputAnswer(m, "Save (Y/N - RET) "), "N");
  EXPECT_EQ(m.InputField(), "");
  EXPECT_EQ(front_end.waits,
            (std::vector<WaitKind>{WaitKind::kKey, WaitKind::kKey, WaitKind::kAnyKey,
                                   WaitKind::kNumber, WaitKind::kText, WaitKind::kText}));
  // The activity of ShowActivity goes to the front end; a wait it names changes the title only.
  EXPECT_EQ(front_end.activities, std::vector<std::string>{"menu"});
  ASSERT_FALSE(front_end.statuses.empty());
  EXPECT_EQ(front_end.statuses.front(), "ROPE1.T^W - menu");
  EXPECT_EQ(front_end.statuses.back(), "ROPE1.T^W - waiting");
}

}  // namespace
}  // namespace twl
