// The key script file a headless run reads: only a regular file of plausible size, and only
// well-formed numbers in it; anything else stops the run before it starts, with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/headless/key_script.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

TEST(KeyScriptFileTest, WhatIsNoPlausibleScriptStopsTheRunWithAMessage) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // Larger than any script by one byte, without taking room on the disk.
  WriteFile(dir.File("huge"), "");
  ASSERT_EQ(::truncate(dir.File("huge").c_str(), kMostKeyScriptBytes + 1), 0);
  WriteFile(dir.File("code"), "T{CHR abc}");
  WriteFile(dir.File("wrapped"), "{CHR 4294967377}");
  WriteFile(dir.File("hex"), "{WAIT 0x10}Q");
  const struct {
    std::string path;
    std::string said;
  } cases[] = {
      {dir.File("folder"), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {dir.File("fifo"), "is not a regular file"},
      {dir.File("huge"), "is too large"},
      {dir.File("missing"), "cannot read the key script"},
      {dir.File("code"), "bad character code \"{CHR abc}\""},
      {dir.File("wrapped"), "bad character code \"{CHR 4294967377}\""},
      {dir.File("hex"), "bad wait \"{WAIT 0x10}\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (!FileExists(c.path) && c.path == "/dev/zero") continue;
    const HeadlessRun run = RunHeadless("twl", "", dir, {{"TWL_KEYS", c.path}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderr_text.find(c.said), std::string::npos) << run.stderr_text;
    EXPECT_FALSE(run.Has("end"));
  }
}

TEST(KeyScriptFileTest, AScriptAtTheLimitIsRead) {
  // Waits of no time up to the limit, then the keys that end the program.
  TempDir dir;
  std::string script;
  while (script.size() + 8 <= kMostKeyScriptBytes - 3) script += "{WAIT 0}";
  script += std::string(kMostKeyScriptBytes - 3 - script.size(), '}');
  script += "Q\r\n";
  WriteFile(dir.File("big.keys"), script);
  const HeadlessRun run = RunHeadless("twl", "", dir, {{"TWL_KEYS", dir.File("big.keys")}});
  EXPECT_EQ(run.status, 0) << run.stderr_text;
}

}  // namespace
}  // namespace twl::testkit
