// The one file channel on real files in a temporary folder: what is written and read, the
// replace that never loses the old file, and the codes of its failures.
#include "platform/machine/file_channel.h"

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
  EXPECT_TRUE(channel.OpenForOutput("new.t^w"));
  EXPECT_TRUE(channel.Write(" 1 \r\n"));
  EXPECT_TRUE(channel.Write(" 2 \r\n"));
  EXPECT_TRUE(channel.is_open());
  // Nothing stands under the name until the file is complete.
  EXPECT_FALSE(FileExists(dir.File("NEW.T^W")));
  EXPECT_TRUE(channel.Close());
  EXPECT_FALSE(channel.is_open());
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"NEW.T^W"});
  EXPECT_EQ(ReadFile(dir.File("NEW.T^W")), " 1 \r\n 2 \r\n");

  EXPECT_TRUE(channel.OpenForInput("New.T^w"));
  EXPECT_EQ(channel.PeekChar(), ' ');
  EXPECT_EQ(channel.ReadChar(), ' ');
  EXPECT_EQ(channel.ReadChar(), '1');
  std::string rest;
  for (int c = *channel.ReadChar(); c >= 0; c = *channel.ReadChar()) rest += static_cast<char>(c);
  EXPECT_EQ(rest, " \r\n 2 \r\n");
  EXPECT_EQ(channel.PeekChar(), -1);
  EXPECT_EQ(channel.ReadChar(), -1);
  EXPECT_TRUE(channel.Close());
}

TEST(FileChannelTest, ReplacesAFileUnderItsOwnNameAndKeepsItsPermissions) {
  TempDir dir;
  WriteFile(dir.File("old.t^w"), "old contents");
  ::chmod(dir.File("old.t^w").c_str(), 0640);
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  EXPECT_TRUE(channel.OpenForOutput("OLD.T^W"));
  EXPECT_TRUE(channel.Write("new"));
  EXPECT_TRUE(channel.Close());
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
    EXPECT_TRUE(channel.OpenForOutput(name + ".T^W"));
    EXPECT_TRUE(channel.Write(contents));
    EXPECT_TRUE(channel.Close());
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
  EXPECT_TRUE(channel.OpenForOutput("KEEP.T^W"));
  EXPECT_TRUE(channel.Write(std::string(100, 'n')));
  int code = 0;
  {
    const ScopedFileSizeLimit limit(50);
    code = FailureCode([&] { return channel.Close(); });
  }
  EXPECT_EQ(code, 61);
  EXPECT_FALSE(channel.is_open());
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"KEEP.T^W"});
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), old_contents);
  // The channel can be used again at once.
  EXPECT_TRUE(channel.OpenForOutput("KEEP.T^W"));
  EXPECT_TRUE(channel.Write("fits"));
  EXPECT_TRUE(channel.Close());
  EXPECT_EQ(ReadFile(dir.File("KEEP.T^W")), "fits");
}

TEST(FileChannelTest, AbandonDropsAnIncompleteOutputFile) {
  TempDir dir;
  WriteFile(dir.File("KEEP.T^W"), "old");
  const ScopedCurrentDirectory in_dir(dir.path());
  FileChannel channel;
  EXPECT_TRUE(channel.OpenForOutput("KEEP.T^W"));
  EXPECT_TRUE(channel.Write("half"));
  channel.Abandon();
  EXPECT_FALSE(channel.is_open());
  EXPECT_TRUE(channel.OpenForOutput("OTHER.T^W"));
  EXPECT_TRUE(channel.Write("half"));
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
    std::function<Status()> operation;
    int code;
  } cases[] = {
      {"input, missing", [&] { return channel.OpenForInput("NONE.T^W"); }, 53},
      {"input, a directory", [&] { return channel.OpenForInput("SUB.T^W"); }, 53},
      // A pipe under the name is not waited on.
      {"input, a pipe", [&] { return channel.OpenForInput("PIPE.T^W"); }, 53},
      {"input, missing folder", [&] { return channel.OpenForInput("NODIR\\X.T^W"); }, 76},
      {"input, bad name", [&] { return channel.OpenForInput("A+B.T^W"); }, 64},
      {"input, drive", [&] { return channel.OpenForInput("A:X.T^W"); }, 76},
      {"output, bad name", [&] { return channel.OpenForOutput("A B.T^W"); }, 64},
      {"output, missing folder", [&] { return channel.OpenForOutput("NODIR\\X.T^W"); }, 76},
      {"output over a directory", [&] { return channel.OpenForOutput("SUB.T^W"); }, 75},
      {"delete, missing", [&] { return channel.Delete("NONE.T^W"); }, 53},
      {"delete, a directory", [&] { return channel.Delete("SUB.T^W"); }, 53},
      {"delete, bad name", [&] { return channel.Delete("A*.T^W"); }, 64},
      {"delete, missing folder", [&] { return channel.Delete("NODIR/X.T^W"); }, 76},
      {"write while closed", [&] { return channel.Write("x"); }, 5},
      {"read while closed", [&] { return channel.ReadChar().status(); }, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureCode(c.operation), c.code) << c.what;
    EXPECT_FALSE(channel.is_open()) << c.what;
  }
  EXPECT_TRUE(channel.OpenForInput("THERE.T^W"));
  EXPECT_EQ(FailureCode([&] { return channel.OpenForInput("THERE.T^W"); }), 55);
  EXPECT_EQ(FailureCode([&] { return channel.OpenForOutput("THERE.T^W"); }), 55);
  EXPECT_TRUE(channel.Close());
  EXPECT_TRUE(FileExists(dir.File("SUB.T^W")));
  EXPECT_TRUE(channel.Delete("there.t^w"));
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
        if (const Status s = channel.OpenForOutput(name); !s) return s;
        if (const Status s = channel.Write("new"); !s) return s;
        return channel.Close();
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
      EXPECT_EQ(FailureCode([&] { return channel.Delete(name); }), c.kept ? 75 : 0);
      EXPECT_EQ(FileExists(dir.File(through_link ? "LINK.T^W" : "FILE.T^W")), c.kept);
      EXPECT_EQ(std::filesystem::is_symlink(dir.File("LINK.T^W")), !through_link || c.kept);
      EXPECT_EQ(NamesIn(dir.path()).size(), c.kept ? 2u : 1u);  // no temporary file left
    }
  }
}

}  // namespace
}  // namespace twl::testkit
