// The key script file a headless run reads: only a regular file of plausible size, and only
// well-formed numbers in it; anything else stops the run before it starts, with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/key_script.h"
#include "platform/machine/code_page.h"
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

// True when `text` is well-formed UTF-8 with no control character but the line ends.
bool PrintableOnATerminal(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8Character> character = DecodeUtf8(std::string_view(text).substr(i));
    if (!character) return false;
    if ((character->code < 0x20 && character->code != '\n') ||
        (character->code >= 0x7F && character->code < 0xA0)) {
      return false;
    }
    i += character->length;
  }
  return true;
}

TEST(KeyScriptFileTest, ARefusedBinaryScriptIsQuotedInPrintableText) {
  // What the script holds is shown as it is where a terminal shows it so; every other byte as
  // \xNN, and a backslash doubled so that the two cannot be confused.
  const std::string fifty_nine(59, 'a');
  const struct {
    std::string script;
    std::string said;
  } cases[] = {
      {"Q{\xff\xfe}", "unknown key \"{\\xff\\xfe}\""},
      {"{\x01\x1b[2J\x7f}", "unknown key \"{\\x01\\x1b[2J\\x7f}\""},
      {"{SNAP a\nb}", "bad snapshot name \"{SNAP a\\x0ab}\""},
      {"{WAIT \xc2\x85}", "bad wait \"{WAIT \\xc2\\x85}\""},    // a C1 control
      {"{\xc0\xaf}", "unknown key \"{\\xc0\\xaf}\""},           // an overlong "/"
      {"{\xed\xa0\x80}", "unknown key \"{\\xed\\xa0\\x80}\""},  // a surrogate
      {"{\xe2\x80\xae}", "unknown key \"{\\xe2\\x80\\xae}\""},  // turns the text around
      {"{F\\1}", "unknown key \"{F\\\\1}\""},
      {"{CHR \xc3\xa9}", "bad character code \"{CHR \xc3\xa9}\""},  // é, as it is
      // Cut at 60 bytes, never inside a character; and a truncated character escaped.
      {"{" + fifty_nine + "\xc3\xa9\xc3\xa9}", "unknown key \"{" + fifty_nine + "...}\""},
      {"{" + fifty_nine + "a\xc3\xa9}", "unknown key \"{" + fifty_nine + "a...}\""},
      {"{\xc3}", "unknown key \"{\\xc3}\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    TempDir dir;
    WriteFile(dir.File("binary.keys"), c.script);
    const HeadlessRun run = RunHeadless("twl", "", dir, {{"TWL_KEYS", dir.File("binary.keys")}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderr_text.find(c.said), std::string::npos) << run.stderr_text;
    EXPECT_TRUE(PrintableOnATerminal(run.stderr_text)) << run.stderr_text;
    EXPECT_FALSE(run.Has("end"));
  }
  // The script's own name too, when it cannot be read.
  TempDir dir;
  const HeadlessRun run =
      RunHeadless("twl", "", dir, {{"TWL_KEYS", dir.File("no\x1b[31mne\xff.keys")}});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.stderr_text.find("no\\x1b[31mne\\xff.keys"), std::string::npos) << run.stderr_text;
  EXPECT_TRUE(PrintableOnATerminal(run.stderr_text)) << run.stderr_text;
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
