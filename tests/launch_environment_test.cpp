// The variables read before a run starts, TWL_ADAPTER and (headless) TWL_SNAPSHOT_PREFIX: a value
// each takes sets the run up; any other stops it before it starts, with a message naming the
// variable and what it takes, and status 1, as every TWL_* variable answers a wrong value.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "test_support.h"

namespace twl::testkit {
namespace {

enum class Adapter { kGraphics, kAdapterPage, kRefused };

TEST(LaunchEnvironmentTest, TheAdapterIsOneOfFourWrittenInCapitals) {
  using enum Adapter;
  const struct {
    std::string program;
    std::string adapter;
    Adapter outcome;
  } cases[] = {
      {"twl", "", kGraphics},       {"twl", "EGA", kGraphics},     {"twl", "VGA", kGraphics},
      {"twl", "CGA", kAdapterPage}, {"twl", "MDA", kAdapterPage},  {"twl", "ega", kRefused},
      {"twl", "Vga", kRefused},     {"twl", "cga", kRefused},      {"twl", "garbage", kRefused},
      {"twl", "EGA ", kRefused},    {"twl", "HERCULES", kRefused}, {"twl", "\x1b[2J", kRefused},
      {"doclst", "VGA", kGraphics}, {"doclst", "mda", kRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " with TWL_ADAPTER \"" + c.adapter + "\"");
    TempDir dir;
    const HeadlessRun run =
        RunHeadless(c.program, "{SNAP first}", dir, {{"TWL_ADAPTER", c.adapter}});
    if (c.outcome == kRefused) {
      EXPECT_EQ(run.status, 1);
      EXPECT_FALSE(run.Has("first"));
      EXPECT_FALSE(run.Has("end"));
      EXPECT_NE(run.stderr_text.find("TWL_ADAPTER"), std::string::npos) << run.stderr_text;
      EXPECT_NE(run.stderr_text.find("(use EGA, VGA, CGA or MDA)"), std::string::npos)
          << run.stderr_text;
      // The value quoted as it stands, a control character escaped.
      EXPECT_EQ(run.stderr_text.find('\x1b'), std::string::npos) << run.stderr_text;
      continue;
    }
    EXPECT_EQ(run.stderr_text, "");
    EXPECT_TRUE(run.Has("end"));
    if (c.program == "doclst") {
      EXPECT_NE(run.status, 1);  // it ran: DOCLST needs no graphics
      continue;
    }
    EXPECT_EQ(run.status, 3) << run.stderr_text;
    const bool page = c.outcome == kAdapterPage;
    EXPECT_NE(run.Json("first").find(page ? "\"mode\": \"text\"" : "\"mode\": \"graphics\""),
              std::string::npos)
        << run.Json("first");
    EXPECT_EQ(run.Text("first").find("Wrong Graphics Adapter Installed") != std::string::npos,
              page);
  }
}

TEST(LaunchEnvironmentTest, ASnapshotPrefixIsANameNeverAPath) {
  const struct {
    std::string prefix;
    bool taken;
  } cases[] = {
      {"", true},
      {"child-", true},
      {"run2.a_B-", true},
      {"../../escaped-", false},
      {"../escaped-", false},
      {"..", false},
      {".", false},
      {".hidden-", false},
      {"sub/x-", false},
      {"/tmp/x-", false},
      {"..\\x-", false},
      {"a b-", false},
      {"\xc3\xa9-", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("TWL_SNAPSHOT_PREFIX \"" + c.prefix + "\"");
    const TempDir dir;
    std::filesystem::create_directories(dir.File(".snapshots/sub"));
    const HeadlessRun run =
        RunHeadless("twl", "{SNAP first}", dir, {{"TWL_SNAPSHOT_PREFIX", c.prefix}});
    EXPECT_EQ(run.Has(c.prefix + "first"), c.taken);
    EXPECT_EQ(run.Has(c.prefix + "end"), c.taken);
    if (c.taken) {
      EXPECT_EQ(run.status, 3) << run.stderr_text;
      continue;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderr_text.find("TWL_SNAPSHOT_PREFIX"), std::string::npos) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("letters, digits, - _ . only"), std::string::npos)
        << run.stderr_text;
    // Nothing written, in the snapshot folder or anywhere the prefix points.
    EXPECT_EQ(NamesIn(run.folder), std::set<std::string>{"sub"});
    EXPECT_EQ(NamesIn(run.folder + "/sub"), std::set<std::string>{});
    EXPECT_FALSE(FileExists(dir.File("escaped-end.txt")));
    EXPECT_FALSE(
        FileExists((std::filesystem::path(dir.path()).parent_path() / "escaped-end.txt").string()));
  }
}

}  // namespace
}  // namespace twl::testkit
