// DOS file names: which names are held or refused, how they are found whatever their case,
// how the system's reasons become the machine's codes, and wildcard matching.
#include "platform/machine/dos_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "disk_fixtures.h"
#include "platform/machine/code_page.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// A name holds 1 to 8 characters and its extension up to 3, so 12345678 passes and 123456789 is
// refused. Both slashes part folders, but a leading or doubled one gives 64. A colon after a
// single first letter gives 76 instead, while the one in AB:C gives 64.
TEST(DosNamesTest, CheckDosPathRefusesWhatDosRefused) {
  const struct {
    std::string name;
    int code;  // 0: accepted
  } cases[] = {
      {"ABC.T^W", 0},
      {"abc.t^w", 0},
      {"12345678.T^W", 0},
      {"!#$%&'().T^W", 0},
      {"-@^_`{}~.T^W", 0},
      {"\x80\xE1\xFF.T^W", 0},
      {"NOEXT", 0},
      {"..\\X.T^W", 0},
      {"../../X.T^W", 0},
      {"SUB\\X.T^W", 0},
      {".\\SUB/X.T^W", 0},
      {"A B.T^W", 64},
      {"A*.T^W", 64},
      {"A?.T^W", 64},
      {"A\".T^W", 64},
      {"A[.T^W", 64},
      {"A].T^W", 64},
      {"AB:C.T^W", 64},
      {"A|B.T^W", 64},
      {"A<B.T^W", 64},
      {"A>B.T^W", 64},
      {"A+B.T^W", 64},
      {"A=B.T^W", 64},
      {"A;B.T^W", 64},
      {"A,B.T^W", 64},
      {"A\x7F.T^W", 64},
      {"A\x01.T^W", 64},
      {"123456789.T^W", 64},
      {"AB.C.T^W", 64},
      {".T^W", 64},
      {"A.TOOL", 64},
      {"\\X.T^W", 64},
      {"/etc/passwd", 64},
      {"SUB\\\\X.T^W", 64},
      {"", 64},
      {"A:X.T^W", 76},
      {"C:\\X.T^W", 76},
  };
  for (const auto& c : cases) {
    // The quotes keep the row with the empty name readable when it fails.
    EXPECT_EQ(FailureCode([&] { return CheckDosPath(c.name); }), c.code) << '"' << c.name << '"';
  }
}

TEST(DosNamesTest, ResolveFindsNamesWhateverTheirCaseAndCreatesUpperCase) {
  TempDir dir;
  WriteFile(dir.File("abc.t^w"), "1");
  std::filesystem::create_directory(dir.File("Sub"));
  WriteFile(dir.File("Sub/Inner.T^w"), "2");
  // The resolved paths are relative and begin with "./", so the folder must be the current one
  // before the first lookup.
  const ScopedCurrentDirectory in_dir(dir.path());

  EXPECT_EQ(ResolveDosPath("ABC.T^W"), "./abc.t^w");
  EXPECT_EQ(ResolveDosPath("abc.t^w"), "./abc.t^w");
  // Nothing matches in any case, so the whole name is put in upper case for a file yet to be
  // created.
  EXPECT_EQ(ResolveDosPath("new.t^w"), "./NEW.T^W");
  EXPECT_EQ(ResolveDosPath("SUB\\INNER.T^W"), "./Sub/Inner.T^w");
  // The folder exists and keeps its spelling on disk; only the new last part is raised to upper
  // case.
  EXPECT_EQ(ResolveDosPath("sub/other.t^w"), "./Sub/OTHER.T^W");
  EXPECT_EQ(ResolveDosPath("sub\\..\\abc.T^W"), "./Sub/../abc.t^w");
  // A missing last part is accepted, but a missing folder before it is an error.
  EXPECT_EQ(FailureCode([] { return ResolveDosPath("NODIR\\X.T^W"); }), 76);
  // A plain file standing where a folder is needed gives the same code as a missing folder.
  EXPECT_EQ(FailureCode([] { return ResolveDosPath("abc.t^w\\X.T^W"); }), 76);
  EXPECT_EQ(FailureCode([] { return ResolveDosPath("A+B.T^W"); }), 64);

  // Two names that differ only in case: the exact one wins.
  WriteFile(dir.File("ABC.T^W"), "3");
  // The same call gave ./abc.t^w above, while that was the only match. This needs a file system
  // that tells case apart, or the second write would have replaced the first file.
  EXPECT_EQ(ResolveDosPath("ABC.T^W"), "./ABC.T^W");
  EXPECT_EQ(ResolveDosPath("abc.t^w"), "./abc.t^w");
}

TEST(DosNamesTest, SystemReasonsBecomeTheMachinesCodes) {
  // EFBIG shares 61 with a full disk, which is what a write past RLIMIT_FSIZE reports once its
  // signal is ignored.
  const struct {
    int error_number;
    int code;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 75}, {EPERM, 75}, {EROFS, 75},
      {EISDIR, 75}, {ENOSPC, 61},  {EDQUOT, 61}, {EFBIG, 61}, {ENAMETOOLONG, 64},
      {EILSEQ, 64}, {EINVAL, 64},  {EIO, 57},    {ELOOP, 57}, {EMFILE, 57},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorNumber(FileErrorCode(c.error_number)), c.code) << c.error_number;
}

TEST(DosNamesTest, WildcardsMatchNameAndExtensionApartWhateverTheCase) {
  // A question mark may also stand for no character, so A?.* takes A.TXT but not ABC.TXT. An
  // extension is compared whole: T^WX does not pass as T^W, yet *.* takes a name without one.
  const struct {
    std::string name;
    std::string pattern;
    bool matches;
  } cases[] = {
      {"ABC.T^W", "*.T^W", true}, {"abc.t^w", "*.T^W", true}, {"ABC.T^X", "*.T^W", false},
      {"ABC", "*.T^W", false},    {"ABC.T", "*.T^W", false},  {"ABC.T^WX", "*.T^W", false},
      {"AB.TXT", "A?.*", true},   {"A.TXT", "A?.*", true},    {"ABC.TXT", "A?.*", false},
      {"ABC", "*.*", true},       {"ABC", "*", true},         {"X.T^W", "X*.T^W", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(CodePageNamesTest, NamesMapBothWaysBetweenTheCodePageAndUtf8) {
  // Decoded loosely, the overlong C1 A9 would be 0x69, a plain "i", and two host names would
  // become one.
  const struct {
    std::string host;                    // UTF-8
    std::optional<std::string> machine;  // code page 437
  } cases[] = {
      {"ABC.T^W", "ABC.T^W"},         {"\xC3\xA9", "\x82"},  // é
      {"\xC3\x9C", "\x9A"},                                  // Ü
      {"\xE2\x96\x88", "\xDB"},                              // the full block
      {"\xC5\x82", std::nullopt},                            // ł: not in the code page
      {"\x9A", std::nullopt},                                // a raw code page byte is no UTF-8
      {"\xC3", std::nullopt},                                // cut short
      {"\xC1\xA9", std::nullopt},                            // an overlong form
      {"\xE2\x98\xBA", std::nullopt},  // a smiley, which the code page shows only as code 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCodePage(c.host), c.machine) << c.host;
    // Only a name that has a code page form can be taken back, and it must return the very same
    // bytes.
    if (c.machine) {
      EXPECT_EQ(CodePageToUtf8(*c.machine), c.host) << c.host;
    }
  }
}

}  // namespace
}  // namespace twl::testkit
