// The key script, virtual time and the line editor of the headless machine.
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl {
namespace {

std::vector<ScriptStep> Parse(const std::string& text) {
  const Result<std::vector<ScriptStep>> steps = ParseKeyScript(text);
  EXPECT_TRUE(steps) << steps.message();
  return steps.value_or({});
}

TEST(KeyScriptTest, KeysWaitsAndSnapshots) {
  const auto steps = Parse("a\r\n{{{F1}{WAIT 2.5}{SNAP x}{UP}\n{CHR 219}█");
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(steps[0].key, CharKey('a'));
  EXPECT_EQ(steps[1].key, CharKey(kEnter));
  EXPECT_EQ(steps[2].key, CharKey('{'));
  EXPECT_EQ(steps[3].key, ScanKey(scan::kF1));
  EXPECT_EQ(steps[4].kind, ScriptStep::Kind::kSnapshot);
  EXPECT_EQ(steps[4].name, "x");
  EXPECT_EQ(steps[4].delay_seconds, 2.5);
  EXPECT_EQ(steps[5].key, ScanKey(scan::kUp));
  EXPECT_EQ(steps[5].delay_seconds, 2.5);
  EXPECT_EQ(steps[6].key, CharKey(kEnter));
  // The UTF-8 block character is the same key as code 219.
  EXPECT_EQ(steps[7].key, CharKey(219));
  EXPECT_EQ(steps[8].key, CharKey(219));
}

TEST(KeyScriptTest, ACloseIsAStepOfItsOwn) {
  const auto steps = Parse("a{WAIT 2}{CLOSE}b");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::kClose);
  EXPECT_EQ(steps[1].delay_seconds, 2);
  EXPECT_EQ(steps[2].delay_seconds, 0);
}

TEST(KeyScriptTest, MalformedScriptsAreRefusedWithAReason) {
  for (const char* text :
       {"{NOPE}", "{WAIT}", "{WAIT x}", "{SNAP ../x}", "{SNAP}", "abc{", "{CHR 300}",
        // Numbers are plain decimals: no text read as 0, no wrapping round, no other bases.
        "{CHR abc}", "{CHR}", "{CHR 4294967377}", "{CHR -1}", "{CHR 65x}", "{CHR 0x41}",
        "{CHR  65}", "{WAIT 0x10}", "{WAIT 1e3}", "{WAIT -1}", "{WAIT inf}", "{WAIT nan}",
        "{WAIT 1.2.3}", "{WAIT .}", "{WAIT 2000000000}", "{CLOSE 1}", "{close}"}) {
    const Result<std::vector<ScriptStep>> steps = ParseKeyScript(text);
    ASSERT_FALSE(steps) << text;
    EXPECT_FALSE(steps.message().empty());
  }
}

TEST(KeyScriptTest, PlainNumbersAreTaken) {
  const auto steps = Parse("{CHR 0}{CHR 065}{CHR 255}{WAIT 1.5}a{WAIT .25}b{WAIT 3.}c");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].key, CharKey(0));
  EXPECT_EQ(steps[1].key, CharKey('A'));
  EXPECT_EQ(steps[2].key, CharKey(255));
  EXPECT_EQ(steps[3].delay_seconds, 1.5);
  EXPECT_EQ(steps[4].delay_seconds, 0.25);
  EXPECT_EQ(steps[5].delay_seconds, 3.0);
}

TEST(KeyScriptTest, AStepIsSmall) {
  // A script may hold a million keys.
  EXPECT_LE(sizeof(ScriptStep), 32u);
}

// A machine in graphics mode with keys from `script`.
struct Headless : testkit::HeadlessMachine {
  explicit Headless(const std::string& script) : HeadlessMachine(script) {
    EXPECT_TRUE(machine.SetDisplayMode(DisplayMode::kGraphics));
  }
};

TEST(VirtualTimeTest, PollsSeeOnlyKeysThatHaveArrivedAndWaitsMoveTheClock) {
  Headless h("a{WAIT 2}b");
  EXPECT_EQ(h.machine.PollKey(), CharKey('a'));  // the first key arrives at time 0
  EXPECT_EQ(h.machine.PollKey(), std::nullopt);  // "b" is due two seconds after "a" was taken
  // Wait sleeps whole ticks: one second is 18 ticks, 1.1 seconds 20, so two waits of one
  // second still fall short of two seconds.
  EXPECT_TRUE(h.machine.Wait(1));
  EXPECT_TRUE(h.machine.Wait(1));
  EXPECT_EQ(h.machine.PollKey(), std::nullopt);
  EXPECT_NEAR(h.front_end.NowSeconds(), 36 / 18.20648193359375, 1e-9);
  EXPECT_TRUE(h.machine.Wait(0.02));  // under half a tick: no wait at all
  EXPECT_NEAR(h.front_end.NowSeconds(), 36 / 18.20648193359375, 1e-9);
  EXPECT_TRUE(h.machine.Wait(0.05));
  EXPECT_EQ(h.machine.PollKey(), CharKey('b'));
  EXPECT_TRUE(testkit::EndsProgram(h.machine.ReadKeys(1)));  // the script has run out
}

TEST(VirtualTimeTest, WaitingForAKeyMovesTheClockToItsArrival) {
  Headless h("{WAIT 5}x");
  EXPECT_EQ(h.machine.ReadKey(), CharKey('x'));
  EXPECT_DOUBLE_EQ(h.front_end.NowSeconds(), 5);
}

TEST(VirtualTimeTest, ARunWithoutKeysEndsTenMinutesAfterTheLastKey) {
  Headless h("q");
  EXPECT_EQ(h.machine.PollKey(), CharKey('q'));
  Status paused;
  for (int i = 0; i < 1000000 && paused; ++i) paused = h.machine.Pause(50);
  ASSERT_FALSE(paused) << "the run did not end";
  ASSERT_TRUE(paused.stop().is_end());
  EXPECT_EQ(paused.stop().status(), 3);
  EXPECT_NEAR(h.front_end.NowSeconds(), 600, 0.1);
}

TEST(VirtualTimeTest, AClosedDisplayEndsTheRunOnceItsTimeHasCome) {
  // The status a wait of the machine ends the run with, or none.
  const auto ends_with = [](auto&& wait) -> std::optional<int> {
    const Status waited = testkit::StatusOf(wait());
    if (!waited && waited.stop().is_end()) return waited.stop().status();
    return std::nullopt;
  };
  // Pauses until one stops the run.
  const auto pause_on = [](Machine& m) {
    Status paused;
    for (int i = 0; i < 1000000 && paused; ++i) paused = m.Pause(50);
    return paused;
  };
  {
    // Waiting for a key: the clock moves to the close.
    Headless h("a{WAIT 2}{CLOSE}b");
    EXPECT_EQ(h.machine.ReadKey(), CharKey('a'));
    EXPECT_EQ(ends_with([&] { return h.machine.ReadKeys(1); }), 0);
    EXPECT_DOUBLE_EQ(h.front_end.NowSeconds(), 2);
  }
  {
    // Polls and pauses: the close comes once the clock has reached it, as a key would.
    Headless h("a{WAIT 2}{CLOSE}");
    EXPECT_EQ(h.machine.PollKey(), CharKey('a'));
    EXPECT_EQ(ends_with([&] { return h.machine.Wait(1); }), std::nullopt);
    EXPECT_EQ(ends_with([&] { return h.machine.PollKey(); }), std::nullopt);
    EXPECT_EQ(ends_with([&] { return h.machine.Wait(1.1); }), 0);
  }
  {
    // A wait on a device moves no virtual clock: only a close already due ends it.
    Headless h("{WAIT 1}{CLOSE}");
    EXPECT_EQ(ends_with([&] { return h.front_end.AttendWhileBusy(); }), std::nullopt);
    Headless closed("{SNAP before}{CLOSE}");
    EXPECT_EQ(ends_with([&] { return closed.front_end.AttendWhileBusy(); }), 0);
  }
  {
    // A close still to come is no script that ran out: a spinning design runs until it.
    Headless h("q{WAIT 700}{CLOSE}");
    EXPECT_EQ(h.machine.PollKey(), CharKey('q'));
    EXPECT_EQ(ends_with([&] { return pause_on(h.machine); }), 0);
    EXPECT_NEAR(h.front_end.NowSeconds(), 700, 0.1);
  }
}

TEST(LineEditorTest, EditsAndEchoesTheTypedLine) {
  const struct {
    const char* keys;
    const char* line;
  } cases[] = {
      {"157\n", "157"},
      {"12{BS}3\n", "13"},
      {"12{LEFT}{LEFT}{LEFT}9\n", "9"},
      {"abc{ESC}xy\n", "xy"},
      {"a{F1}{UP}{DEL}b{TAB}\n", "ab"},  // keys without a character and controls do nothing
      {"\n", ""},
  };
  for (const auto& c : cases) {
    Headless h(c.keys);
    EXPECT_TRUE(h.machine.SetCursor(9, 10));
    EXPECT_EQ(h.machine.InputLine("  LENGTH = "), c.line) << c.keys;
    EXPECT_EQ(h.machine.screen().cursor_row(), 10);
    // The echo stands after the prompt and "? ".
    const std::string shown = std::string("  LENGTH = ? ") + c.line;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(h.machine.ReadScreenChar(9, 10 + static_cast<int>(i)),
                static_cast<unsigned char>(shown[i]));
    }
    EXPECT_EQ(h.machine.ReadScreenChar(9, 10 + static_cast<int>(shown.size())), ' ') << c.keys;
  }
}

TEST(LineEditorTest, TakesAtMost255CharactersAndWrapsTheEcho) {
  Headless h(std::string(3000, '7') + "\n");
  EXPECT_TRUE(h.machine.SetCursor(1, 1));
  const std::string line = *h.machine.InputField();
  EXPECT_EQ(line, std::string(255, '7'));
  EXPECT_EQ(h.machine.ReadScreenChar(4, 15), '7');  // 255 characters reach row 4, column 15
  EXPECT_EQ(h.machine.ReadScreenChar(4, 16), ' ');
  EXPECT_EQ(h.machine.screen().cursor_row(), 4);  // the box form stays on its row
}

}  // namespace
}  // namespace twl
