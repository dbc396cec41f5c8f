// The one file channel on real files in a temporary folder: what is written and read, the
// replace that never loses the old file, and the codes of its failures.
#include "platform/file_channel.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "disk_fixtures.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Limits the size of every file this process writes to `bytes` for the length of the scope,
// the way a full disk stops a write (the size signal is ignored, so the write fails instead).
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

TEST(FileChannelTest, WritesANewFileInUpperCaseAndReadsItBack) {
  TempDir dir;
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  channel.OpenForOutput("new.t^w");
  channel.Write(" 1 \r\n");
  channel.Write(" 2 \r\n");
  EXPECT_TRUE(channel.is_open());
  // Nothing stands under the name until the file is complete.
  EXPECT_FALSE(FileExists(dir.File("NEW.T^W")));
  channel.Close();
  EXPECT_FALSE(channel.is_open());
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"NEW.T^W"});
  EXPECT_EQ(ReadFile(dir.File("NEW.T^W")), " 1 \r\n 2 \r\n");

  channel.OpenForInput("New.T^w");
  EXPECT_EQ(channel.PeekChar(), ' ');
  EXPECT_EQ(channel.ReadChar(), ' ');
  EXPECT_EQ(channel.ReadChar(), '1');
  std::string rest;
  for (int c = channel.ReadChar(); c >= 0; c = channel.ReadChar()) rest += static_cast<char>(c);
  EXPECT_EQ(rest, " \r\n 2 \r\n");
  EXPECT_EQ(channel.PeekChar(), -1);
  EXPECT_EQ(channel.ReadChar(), -1);
  channel.Close();
}

TEST(FileChannelTest, ReplacesAFileUnderItsOwnNameAndKeepsItsPermissions) {
  TempDir dir;
  WriteFile(dir.File("old.t^w"), "old contents");
  ::chmod(dir.File("old.t^w").c_str(), 0640);
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  channel.OpenForOutput("OLD.T^W");
  channel.Write("new");
  channel.Close();
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"old.t^w"});
  EXPECT_EQ(ReadFile(dir.File("old.t^w")), "new");
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("old.t^w").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(FileChannelTest, ASymbolicLinkIsWrittenThroughAndStays) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("designs"));
  WriteFile(dir.File("designs/REAL.T^W"), "old contents");
  ::chmod(dir.File("designs/REAL.T^W").c_str(), 0640);
  // A link relative to its folder, a link to that link, and one whose file is not there yet.
  std::filesystem::create_symlink("designs/REAL.T^W", dir.File("LINK.T^W"));
  std::filesystem::create_symlink(dir.File("LINK.T^W"), dir.File("AGAIN.T^W"));
  std::filesystem::create_symlink("designs/NEW.T^W", dir.File("LATER.T^W"));
  const ScopedCurrentDirectory in_dir(dir.path());
  for (const auto& [name, contents] : {std::pair<std::string, std::string>{"link", "first"},
                                       {"AGAIN", "second"},
                                       {"later", "third"}}) {
    FileChannel channel;
    channel.OpenForOutput(name + ".T^W");
    channel.Write(contents);
    channel.Close();
  }
  for (const std::string link : {"LINK.T^W", "AGAIN.T^W", "LATER.T^W"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
  }
  EXPECT_EQ(ReadFile(dir.File("designs/REAL.T^W")), "second");
  EXPECT_EQ(ReadFile(dir.File("designs/NEW.T^W")), "third");
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("designs/REAL.T^W").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(NamesIn(dir.File("designs")), (std::set<std::string>{"NEW.T^W", "REAL.T^W"}));
}

TEST(FileChannelTest, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  const std::string old_contents(40, 'o');
  WriteFile(dir.File("KEEP.T^W"), old_contents);
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  channel.OpenForOutput("KEEP.T^W");
  channel.Write(std::string(100, 'n'));
  int code = 0;
  {
    const ScopedFileSizeLimit limit(50);
    code = FailureCode([&] { channel.Close(); });
  }
  EXPECT_EQ(code, 61);
  EXPECT_FALSE(channel.is_open());
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"KEEP.T^W"});
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), old_contents);
  // The channel can be used again at once.
  channel.OpenForOutput("KEEP.T^W");
  channel.Write("fits");
  channel.Close();
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), "fits");
}

TEST(FileChannelTest, AbandonDropsAnIncompleteOutputFile) {
  TempDir dir;
  WriteFile(dir.File("KEEP.T^W"), "old");
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  channel.OpenForOutput("KEEP.T^W");
  channel.Write("half");
  channel.Abandon();
  EXPECT_FALSE(channel.is_open());
  channel.OpenForOutput("OTHER.T^W");
  channel.Write("half");
  channel.Abandon();
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"KEEP.T^W"});
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), "old");
}

TEST(FileChannelTest, FailuresHaveTheirCodes) {
  TempDir dir;
  WriteFile(dir.File("THERE.T^W"), "x");
  std::filesystem::create_directory(dir.File("SUB.T^W"));
  ASSERT_EQ(::mkfifo(dir.File("PIPE.T^W").c_str(), 0644), 0);
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  const struct {
    const char* what;
    std::function<void()> operation;
    int code;
  } cases[] = {
      {"input, missing", [&] { channel.OpenForInput("NONE.T^W"); }, 53},
      {"input, a directory", [&] { channel.OpenForInput("SUB.T^W"); }, 53},
      // A pipe under the name is not waited on.
      {"input, a pipe", [&] { channel.OpenForInput("PIPE.T^W"); }, 53},
      {"input, missing folder", [&] { channel.OpenForInput("NODIR\\X.T^W"); }, 76},
      {"input, bad name", [&] { channel.OpenForInput("A+B.T^W"); }, 64},
      {"input, drive", [&] { channel.OpenForInput("A:X.T^W"); }, 76},
      {"output, bad name", [&] { channel.OpenForOutput("A B.T^W"); }, 64},
      {"output, missing folder", [&] { channel.OpenForOutput("NODIR\\X.T^W"); }, 76},
      {"output over a directory", [&] { channel.OpenForOutput("SUB.T^W"); }, 75},
      {"delete, missing", [&] { channel.Delete("NONE.T^W"); }, 53},
      {"delete, a directory", [&] { channel.Delete("SUB.T^W"); }, 53},
      {"delete, bad name", [&] { channel.Delete("A*.T^W"); }, 64},
      {"delete, missing folder", [&] { channel.Delete("NODIR/X.T^W"); }, 76},
      {"write while closed", [&] { channel.Write("x"); }, 5},
      {"read while closed", [&] { channel.ReadChar(); }, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureCode(c.operation), c.code) << c.what;
    EXPECT_FALSE(channel.is_open()) << c.what;
  }
  channel.OpenForInput("THERE.T^W");
  EXPECT_EQ(FailureCode([&] { channel.OpenForInput("THERE.T^W"); }), 55);
  EXPECT_EQ(FailureCode([&] { channel.OpenForOutput("THERE.T^W"); }), 55);
  channel.Close();
  EXPECT_TRUE(FileExists(dir.File("SUB.T^W")));
  channel.Delete("there.t^w");
  EXPECT_FALSE(FileExists(dir.File("THERE.T^W")));
}

TEST(FileChannelTest, NoPermissionIsCode75AndKeepsTheOldFile) {
  // A file none of whose write bits is set is read-only for every user, root included: neither
  // a save over it nor a delete of it, nor either through a link to it, touches it. A file with
  // its owner's write bit is the owner's to replace and delete. (A folder that refuses changes
  // is the system's to judge, and root passes it: see the delete dialogue's tests.)
  const struct {
    mode_t mode;
    bool kept;
  } cases[] = {
      {0444, true}, {0400, true}, {0555, true}, {0000, true}, {0200, false}, {0644, false},
  };
  for (const auto& c : cases) {
    for (const bool through_link : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::oct << c.mode << (through_link ? " via a link" : ""));
      TempDir dir;
      WriteFile(dir.File("FILE.T^W"), "old");
      ::chmod(dir.File("FILE.T^W").c_str(), c.mode);
      std::filesystem::create_symlink("FILE.T^W", dir.File("LINK.T^W"));
      const std::string name = through_link ? "link.t^w" : "file.t^w";
      const ScopedCurrentDirectory in_dir(dir.path());
      FileChannel channel;
      const int saved = FailureCode([&] {
        channel.OpenForOutput(name);
        channel.Write("new");
        channel.Close();
      });
      EXPECT_FALSE(channel.is_open());
      struct stat info {};
      ASSERT_EQ(::stat(dir.File("FILE.T^W").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.mode);
      EXPECT_EQ(saved, c.kept ? 75 : 0);
      // Read with the owner's permission to read, which some of the modes leave out.
      ::chmod(dir.File("FILE.T^W").c_str(), 0600);
      EXPECT_EQ(ReadFile(dir.File("FILE.T^W")), c.kept ? "old" : "new");
      ::chmod(dir.File("FILE.T^W").c_str(), c.mode);
      EXPECT_EQ(FailureCode([&] { channel.Delete(name); }), c.kept ? 75 : 0);
      EXPECT_EQ(FileExists(dir.File(through_link ? "LINK.T^W" : "FILE.T^W")), c.kept);
      EXPECT_EQ(std::filesystem::is_symlink(dir.File("LINK.T^W")), !through_link || c.kept);
      EXPECT_EQ(NamesIn(dir.path()).size(), c.kept ? 2u : 1u);  // no temporary file left
    }
  }
}

}  // namespace
}  // namespace twl::testkit
