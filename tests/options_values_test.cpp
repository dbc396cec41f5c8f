// The values the options pages accept and refuse, typed as a user types them, and where each
// answer leads: the settings in the program state afterwards, the beeps and the screen.
#include <gtest/gtest.h>

#include <string>

#include "core/screens.h"
#include "help_test_kit.h"
#include "screen_files.h"

namespace twl::testkit {
namespace {

TEST(OptionsValuesTest, ViewDelayAcceptsOneSecondOrMoreRoundedHalfToEven) {
  const struct {
    std::string typed;
    bool accepted;
    int stored;  // an accepted value rounded; a refused one leaves the 10 from the start
  } cases[] = {
      {"1", true, 1},         {"10", true, 10},         {"1.5", true, 2},    {"2.5", true, 2},
      {"0.6", true, 1},       {"  7", true, 7},         {"&H10", true, 16},  {"1E3", true, 1000},
      {"32767", true, 32767}, {"32767.4", true, 32767}, {"12abc", true, 12}, {"0", false, 10},
      {"", false, 10},        {"abc", false, 10},       {"-3", false, 10},   {"0.4", false, 10},
      {"0.5", false, 10},     {"-0.5", false, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    DesignerInProcess kit("T" + c.typed + "\n");
    const auto outcome = kit.RunUntil({ShowOptionsMenu});
    EXPECT_TRUE(outcome.keys_ran_out);
    EXPECT_EQ(kit.program().VDTD, c.stored);
    if (c.accepted) {
      EXPECT_EQ(kit.beeps(), 0);
      EXPECT_EQ(kit.Row(15),
                FullRow("  VDTD is now set to  " + std::to_string(c.stored) + " seconds."));
      EXPECT_EQ(kit.Row(17), FullRow("  Press Any Key to Continue Time Delays Set Function"));
    } else {
      // One beep and the page again from its first row, waiting for a new value.
      EXPECT_EQ(kit.beeps(), 1);
      EXPECT_TRUE(ShowsScreen(kit.screen(), "options_view_delay"));
    }
  }
}

TEST(OptionsValuesTest, NumbersBeyondSixteenBitsEndInTheOverflowErrorWithTheSettingKept) {
  for (const std::string typed : {"40000", "-40000", "32767.5", "1E10", "&H12345"}) {
    SCOPED_TRACE(typed);
    DesignerInProcess view_delay("T" + typed + "\n");
    EXPECT_EQ(view_delay.RunUntil({ShowOptionsMenu}).failure, 6);
    EXPECT_EQ(view_delay.program().VDTD, 10);

    DesignerInProcess start_delay("T5\n " + typed + "\n");
    EXPECT_EQ(start_delay.RunUntil({ShowOptionsMenu}).failure, 6);
    EXPECT_EQ(start_delay.program().SCRD, 50);

    DesignerInProcess step("T5\n 20\n" + typed + "\n");
    EXPECT_EQ(step.RunUntil({ShowOptionsMenu}).failure, 6);
    EXPECT_EQ(step.program().SCRD, 20);
    EXPECT_EQ(step.program().PDSI, 5);
  }
}

TEST(OptionsValuesTest, ARefusedValueNeverStaysInForceWhenTheNextEntryOverflows) {
  // Refused, asked again, then a number beyond 16 bits: the main menu is reached with the
  // values the settings had before.
  const struct {
    std::string keys;
    int vdtd, scrd, pdsi;
  } cases[] = {
      {"T0\n1E30\n", 10, 50, 5},
      {"T-4\n1E30\n", 10, 50, 5},
      {"T3\n 0\n1E30\n", 3, 50, 5},
      {"T3\n 20\n-3\n1E30\n", 3, 20, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    DesignerInProcess kit(c.keys);
    EXPECT_EQ(kit.RunUntil({ShowOptionsMenu}).failure, 6);
    EXPECT_EQ(kit.program().VDTD, c.vdtd);
    EXPECT_EQ(kit.program().SCRD, c.scrd);
    EXPECT_EQ(kit.program().PDSI, c.pdsi);
  }
}

TEST(OptionsValuesTest, RotationDelayNeedsTenAndItsStepFiveAndARefusedStepAsksBothAgain) {
  const struct {
    std::string start;
    std::string step;  // empty: not asked, the start value was refused
    int scrd;
    int pdsi;
    bool accepted;
  } cases[] = {
      {"10", "5", 10, 5, true},
      {"70", "10", 70, 10, true},
      {"9.5", "5.5", 10, 6, true},
      {"32767", "32767", 32767, 32767, true},
      // A refused value is never stored: the setting keeps what it held.
      {"9", "", 50, 5, false},
      {"10.5", "", 10, 5, true},
      {"-50", "", 50, 5, false},
      {"10", "4", 10, 5, false},
      {"10", "4.5", 10, 5, false},
      {"10", "x", 10, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("start \"" + c.start + "\", step \"" + c.step + "\"");
    // The first page takes a view delay and a key, then the second page comes.
    std::string keys = "T1\n " + c.start + "\n";
    if (!c.step.empty()) keys += c.step + "\n";
    DesignerInProcess kit(keys);
    const auto outcome = kit.RunUntil({ShowOptionsMenu});
    EXPECT_TRUE(outcome.keys_ran_out);
    EXPECT_EQ(kit.program().SCRD, c.scrd);
    EXPECT_EQ(kit.program().PDSI, c.pdsi);
    const bool start_refused = c.step.empty() && !c.accepted;
    if (start_refused || !c.accepted) {
      EXPECT_EQ(kit.beeps(), 1);
      // The page again from its first row: the start value is asked for once more.
      EXPECT_TRUE(ShowsScreen(kit.screen(), "options_rotation_delay"));
    } else if (!c.step.empty()) {
      EXPECT_EQ(kit.beeps(), 0);
      EXPECT_EQ(kit.Row(14),
                FullRow("  SCRD is now set to  " + std::to_string(c.scrd) + " integer value."));
      EXPECT_EQ(kit.Row(18),
                FullRow("  PDSI is now set to  " + std::to_string(c.pdsi) + " integer value."));
      EXPECT_EQ(kit.Row(20), FullRow("  Press Any Key to Continue"));
    } else {
      // Accepted start value, now waiting for the step.
      EXPECT_EQ(kit.Row(16), FullRow("  New Value For Precision Delay Step Increment = ? "));
    }
  }
}

enum class FlagAnswer { kConfirmed, kRefused, kMainMenu };

TEST(OptionsValuesTest, TheFlagTakesOnOrOffInCapitalsAndQuitOrMenuLeaveIt) {
  using enum FlagAnswer;
  const struct {
    std::string typed;
    bool flag_before;
    bool flag_after;
    FlagAnswer result;
  } cases[] = {
      {"ON", false, true, kConfirmed},     {"OFF", true, false, kConfirmed},
      {"  ON", false, true, kConfirmed},   {"OFF,more", true, false, kConfirmed},
      {"\"ON\"", false, true, kConfirmed}, {"on", false, false, kRefused},
      {"Off", true, true, kRefused},       {"", false, false, kRefused},
      {"ONE", false, false, kRefused},     {"ON ", false, false, kRefused},
      {"QUIT", true, true, kMainMenu},     {"MENU", false, false, kMainMenu},
      {"quit", true, true, kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    DesignerInProcess kit("A " + c.typed + "\n");
    kit.program().ARCF = c.flag_before;
    const auto outcome = kit.RunUntil({ShowOptionsMenu});
    EXPECT_EQ(kit.program().ARCF, c.flag_after);
    EXPECT_EQ(outcome.reached_main_menu, c.result == kMainMenu);
    EXPECT_EQ(kit.beeps(), c.result == kRefused ? 1 : 0);
    if (c.result == kConfirmed) {
      EXPECT_EQ(kit.Row(10),
                FullRow(std::string("  ARCF is now set to  ") + (c.flag_after ? "ON" : "OFF")));
      EXPECT_EQ(kit.Row(17), FullRow("  Press Any Key to Continue"));
    }
    if (c.result == kRefused) {
      // The page again from its first row, waiting for a new answer.
      EXPECT_TRUE(ShowsScreen(kit.screen(), "options_rotate_flag"));
    }
  }
}

TEST(OptionsValuesTest, OnlyTheCapitalsTAAndQSelectAtTheMenu) {
  DesignerInProcess kit("taqxyM1{ENTER}{F1}Q");
  const auto outcome = kit.RunUntil({ShowOptionsMenu});
  EXPECT_TRUE(outcome.reached_main_menu);
  EXPECT_EQ(kit.beeps(), 9);

  DesignerInProcess after_pages("T3\n 10\n5\n A OFF\n Q");
  EXPECT_TRUE(after_pages.RunUntil({ShowOptionsMenu}).reached_main_menu);
  EXPECT_EQ(after_pages.beeps(), 0);
  EXPECT_EQ(after_pages.program().VDTD, 3);
  EXPECT_EQ(after_pages.program().SCRD, 10);
  EXPECT_EQ(after_pages.program().PDSI, 5);
  EXPECT_FALSE(after_pages.program().ARCF);
}

}  // namespace
}  // namespace twl::testkit
