// Where twl-export's output goes, as a user meets it: nothing left behind when the export is
// ended by a signal, a read-only file refused as the designer refuses it, a FIFO nobody reads
// given up on instead of waited on, standard output (`-o -`, `-o /dev/stdout`) holding the same
// bytes as a file, and the thread budget's warning about the rim and its tails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "export_test_kit.h"

extern char** environ;

namespace twl {
namespace {

using testkit::ExportRun;
using testkit::RunExportProgram;
using testkit::TempDir;

// Sets an environment variable for the programs a test runs, and takes it away again.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
  ~ScopedVariable() { ::unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
};

bool HasHiddenFile(const TempDir& dir) {
  for (const std::string& name : testkit::FilesIn(dir)) {
    if (name.starts_with(".")) return true;
  }
  return false;
}

// A 100 m template runs long enough to be interrupted while its temporary file is open; each of
// the three signals removes it and ends the program as that signal does.
TEST(ExportOutputTest, NoTemporaryFileIsLeftWhenASignalEndsTheExport) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    TempDir dir;
    const std::string program = testkit::ProgramPath("twl-export");
    const std::string output = dir.File("big.pdf");
    // Every page of a 100 m template (a quarter of a million pages): an export that runs far
    // longer than the test takes to see its temporary file and signal it, however loaded the
    // machine is.
    std::vector<std::string> words{program,       "template", "--diameter", "100m",
                                   "--all-pages", "-o",       output};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The child starts with the three signals at their defaults, as a shell's foreground job.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, &attributes, argv.data(), environ),
              0);
    posix_spawnattr_destroy(&attributes);
    // The temporary file appears as soon as the template starts writing (a few milliseconds).
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
      seen = HasHiddenFile(dir);
      if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(seen) << "no temporary file appeared";
    ::kill(child, signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << signal_number;
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal_number);
    }
    EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{}) << signal_number;
  }
}

// A file without any write permission bit is refused (status 1), root included, and stays as
// it was; so is one reached through a symbolic link. A writable one is replaced.
TEST(ExportOutputTest, AReadOnlyOutputIsRefusedAndKept) {
  TempDir dir;
  testkit::WriteFile(dir.File("out.png"), "old picture");
  ::chmod(dir.File("out.png").c_str(), 0444);
  ASSERT_EQ(::symlink("out.png", dir.File("link.png").c_str()), 0);
  const std::string message =
      ": cannot write: the file is read-only (no write permission); it is replaced only when "
      "made writable (chmod u+w)\n";
  for (const char* name : {"out.png", "link.png"}) {
    const ExportRun run = RunExportProgram(dir, std::string("screen --demo 1 -o ") + name);
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.stderr_text, "twl-export: " + std::string(name) + message);
    EXPECT_EQ(testkit::ReadFile(dir.File("out.png")), "old picture");
  }
  ::chmod(dir.File("out.png").c_str(), 0644);
  EXPECT_EQ(RunExportProgram(dir, "screen --demo 1 -o link.png").status, 0);
  EXPECT_EQ(testkit::ReadFile(dir.File("out.png")).substr(1, 3), "PNG");
  EXPECT_EQ(testkit::FilesIn(dir), (std::vector<std::string>{"link.png", "out.png"}));
}

// A FIFO nobody opens to read, and one whose reader takes nothing, fail the export after the
// time-out (here none: TWL_EXPORT_TIMEOUT=0) with a message, instead of blocking for ever.
TEST(ExportOutputTest, AFifoNobodyReadsIsGivenUpOn) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  const ScopedVariable timeout("TWL_EXPORT_TIMEOUT", "0");
  const ExportRun unread =
      RunExportProgram(dir, "list --demo 3 --diameter 1m --jumps cut --format csv -o fifo");
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.stderr_text,
            "twl-export: fifo: cannot write: nobody reads the FIFO (gave up at once; "
            "TWL_EXPORT_TIMEOUT sets how long to wait)\n");
  // The time-out read once reaches every kind of output: those the command line writes and
  // those each product writes as it draws.
  for (const char* command : {"screen --demo 1 --format png -o fifo",
                              "picture --demo 1 --diameter 5cm --dpi 50 --format pdf -o fifo",
                              "template --diameter 10cm --format svg -o fifo",
                              "sheet --demo 1 --vary index=1..2 --format html -o fifo"}) {
    const ExportRun run = RunExportProgram(dir, command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.stderr_text.find("nobody reads the FIFO (gave up at once;"), std::string::npos)
        << command << ": " << run.stderr_text;
  }
  // A reader that opens the FIFO and reads nothing until the export has ended: the list of
  // demonstration 3 (about 1 MB) does not fit the pipe.
  const int reader = ::open(dir.File("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const ExportRun stalled =
      RunExportProgram(dir, "list --demo 3 --diameter 1m --jumps cut --format csv -o fifo");
  ::close(reader);
  EXPECT_EQ(stalled.status, 1);
  EXPECT_EQ(stalled.stderr_text,
            "twl-export: fifo: cannot write: the reader takes nothing (gave up at once; "
            "TWL_EXPORT_TIMEOUT sets how long to wait)\n");
  // A PNG onto such a reader says the same, not the encoder's own words.
  const int png_reader = ::open(dir.File("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(png_reader, 0);
  const ExportRun png =
      RunExportProgram(dir, "picture --demo 1 --diameter 30cm --dpi 300 --format png -o fifo");
  ::close(png_reader);
  EXPECT_EQ(png.status, 1);
  EXPECT_EQ(png.stderr_text,
            "twl-export: fifo: cannot write: the reader takes nothing (gave up at once; "
            "TWL_EXPORT_TIMEOUT sets how long to wait)\n");
  struct stat info {};
  ASSERT_EQ(::lstat(dir.File("fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{"fifo"});
}

// Standard output on a full disk fails the run, whatever is printed there: a design's code,
// --help, --version, a file written to `-`.
TEST(ExportOutputTest, AFullStandardOutputFailsTheRun) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  TempDir dir;
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"code --demo 1", "twl-export: standard output: cannot write: it refused the data\n"},
      {"--help", "twl-export: standard output: cannot write: it refused the data\n"},
      {"--version", "twl-export: standard output: cannot write: it refused the data\n"},
      {"list --demo 1 --diameter 1m --format csv -o -",
       "twl-export: -: cannot write: No space left on device\n"},
      {"picture --demo 1 --diameter 10cm --format png -o -",
       "twl-export: -: cannot write: No space left on device\n"},
  };
  for (const auto& c : cases) {
    const std::string err = dir.File("err");
    const int raw =
        std::system(("cd '" + dir.path() + "' && '" + testkit::ProgramPath("twl-export") + "' " +
                     c.args + " > /dev/full 2> '" + err + "'")
                        .c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << c.args;
    EXPECT_EQ(testkit::ReadFile(err), c.says) << c.args;
  }
}

TEST(ExportOutputTest, AWrongTimeOutIsRefused) {
  TempDir dir;
  for (const char* value : {"", "-1", "ten", "86401", "1e3"}) {
    const ScopedVariable timeout("TWL_EXPORT_TIMEOUT", value);
    const ExportRun run = RunExportProgram(dir, "screen --demo 1 -o a.png");
    EXPECT_EQ(run.status, 1) << value;
    EXPECT_EQ(run.stderr_text, "twl-export: TWL_EXPORT_TIMEOUT \"" + std::string(value) +
                                   "\" is not a number of seconds from 0 to 86400 (the time a "
                                   "device or FIFO may take nothing)\n");
  }
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// `-o -` and `-o /dev/stdout` write the same bytes as the file (a PDF differs only in its
// creation time, so its pages are counted instead); a command of one format needs no --format.
TEST(ExportOutputTest, StandardOutputHoldsTheFilesBytes) {
  const struct {
    const char* command;
    const char* extension;
  } cases[] = {
      {"screen --demo 4", "png"},
      {"picture --demo 1 --diameter 10cm --dpi 100", "png"},
      {"picture --demo 1 --diameter 10cm", "svg"},
      {"picture --demo 1 --diameter 10cm", "pdf"},
      {"spin --demo 1", "gif"},
      {"list --demo 2 --diameter 50cm", "csv"},
      {"list --demo 2 --diameter 50cm", "txt"},
      {"player --demo 1 --diameter 50cm", "html"},
      {"template --diameter 15cm --paper none", "svg"},
      {"pins --diameter 50cm", "dxf"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string format = std::string(c.extension) == "txt" ? "text" : c.extension;
    const ExportRun file = RunExportProgram(dir, std::string(c.command) + " -o out." + c.extension);
    ASSERT_EQ(file.status, 0) << c.command << " " << file.stderr_text;
    const std::string bytes = testkit::ReadFile(dir.File(std::string("out.") + c.extension));
    for (const char* name : {"-", "/dev/stdout"}) {
      const ExportRun piped =
          RunExportProgram(dir, std::string(c.command) + " --format " + format + " -o " + name);
      EXPECT_EQ(piped.status, 0) << c.command << " " << name << " " << piped.stderr_text;
      if (format == "pdf") {
        EXPECT_EQ(piped.stdout_text.substr(0, 5), "%PDF-");
        EXPECT_EQ(testkit::PdfPageCount(piped.stdout_text), testkit::PdfPageCount(bytes));
        EXPECT_NEAR(static_cast<double>(piped.stdout_text.size()),
                    static_cast<double>(bytes.size()), 64);
      } else {
        EXPECT_TRUE(piped.stdout_text == bytes) << c.command << " " << c.extension << " " << name;
      }
    }
    std::remove(dir.File(std::string("out.") + c.extension).c_str());
  }
  // One format: no --format needed.
  const ExportRun spin = RunExportProgram(dir, "spin --demo 1 -o -");
  EXPECT_EQ(spin.status, 0) << spin.stderr_text;
  EXPECT_EQ(spin.stdout_text.substr(0, 6), "GIF89a");
  // A template of several SVG pages is several files: refused before anything is written.
  const ExportRun tiled = RunExportProgram(dir, "template --diameter 1m --format svg -o -");
  EXPECT_EQ(tiled.status, 1);
  EXPECT_EQ(tiled.stdout_text, "");
  EXPECT_EQ(tiled.stderr_text,
            "twl-export: -: a tiled SVG template is a file a page, which standard output cannot "
            "hold: give a file name, or write it as one PDF (--format pdf)\n");
  EXPECT_EQ(testkit::FilesIn(dir), std::vector<std::string>{});
}

// The CSV's row that starts at `at`, by its header's column names.
std::map<std::string, std::string> RowAt(const std::string& csv, std::size_t at) {
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
      if (c == ',') {
        out.emplace_back();
      } else {
        out.back() += c;
      }
    }
    return out;
  };
  const std::vector<std::string> names = cells(csv.substr(0, csv.find('\n')));
  const std::vector<std::string> values = cells(csv.substr(at, csv.find('\n', at) - at));
  std::map<std::string, std::string> row;
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
  return row;
}

std::map<std::string, std::string> DesignRow(const std::string& csv) {
  return RowAt(csv, csv.find("\ndesign,") + 1);
}

// Demonstration 3 carries a quarter of two colours' thread along the rim: the list and the
// player warn and name --jumps cut. Demonstration 1's rim carries little: no warning; cut, it
// counts a tail at each of its 784 thread starts.
TEST(ExportOutputTest, TheBudgetWarnsOfTheRimAndCountsATailAtEachStart) {
  TempDir dir;
  const ExportRun rim = RunExportProgram(dir, "list --demo 3 --diameter 50cm -o rim.csv");
  ASSERT_EQ(rim.status, 0);
  EXPECT_NE(
      rim.stderr_text.find("twl-export: warning: ROPE1.T^W: the rim carries more than a fifth "
                           "of the thread of colour "),
      std::string::npos)
      << rim.stderr_text;
  EXPECT_NE(rim.stderr_text.find("; --jumps cut cuts the thread at each jump and ties it on anew "
                                 "instead\n"),
            std::string::npos);
  // It names exactly the colours whose rim is more than a fifth of their total.
  const std::string csv = testkit::ReadFile(dir.File("rim.csv"));
  int named = 0;
  for (std::size_t at = csv.find("\ncolour,"); at != std::string::npos;
       at = csv.find("\ncolour,", at + 1)) {
    const auto row = RowAt(csv, at + 1);
    const bool heavy = std::stod(row.at("rim_cm")) > 0.2 * std::stod(row.at("total_cm"));
    const std::string mention = " " + row.at("attribute") + " (" + row.at("colour_name") + ", ";
    EXPECT_EQ(rim.stderr_text.find(mention) != std::string::npos, heavy) << mention;
    named += heavy;
  }
  EXPECT_GT(named, 0);

  const ExportRun player = RunExportProgram(dir, "player --demo 3 --diameter 50cm -o p.html");
  EXPECT_EQ(player.stderr_text, rim.stderr_text);
  const ExportRun no_size = RunExportProgram(dir, "player --demo 3 -o q.html");
  EXPECT_EQ(no_size.stderr_text, "");  // without a diameter there is no thread to weigh
  const ExportRun light = RunExportProgram(dir, "list --demo 1 --diameter 50cm -o light.csv");
  EXPECT_EQ(light.stderr_text, "");

  const ExportRun cut = RunExportProgram(
      dir, "list --demo 1 --diameter 50cm --jumps cut --tail 10cm --reserve 0 -o cut.csv");
  ASSERT_EQ(cut.status, 0);
  EXPECT_EQ(cut.stderr_text, "");
  const auto with_tails = DesignRow(testkit::ReadFile(dir.File("cut.csv")));
  const ExportRun bare =
      RunExportProgram(dir, "list --demo 1 --diameter 50cm --jumps cut --reserve 0 -o b.csv");
  const auto without = DesignRow(testkit::ReadFile(dir.File("b.csv")));
  EXPECT_EQ(with_tails.at("threads"), "784");
  EXPECT_EQ(with_tails.at("tails_cm"), "7840.000");  // 784 starts x 10 cm
  EXPECT_EQ(without.at("tails_cm"), "0.000");
  EXPECT_NEAR(std::stod(with_tails.at("total_cm")) - std::stod(without.at("total_cm")), 7840, 0.01);
  // Along the rim a colour is one thread: one tail each.
  const ExportRun rim_tails =
      RunExportProgram(dir, "list --demo 1 --diameter 50cm --tail 10cm -o rt.csv");
  const auto rim_row = DesignRow(testkit::ReadFile(dir.File("rt.csv")));
  EXPECT_EQ(rim_row.at("tails_cm"), std::to_string(std::stoi(rim_row.at("threads")) * 10) + ".000");
  // The text list says what the totals hold.
  const ExportRun text =
      RunExportProgram(dir, "list --demo 1 --diameter 50cm --jumps cut --tail 10cm -o c.txt");
  EXPECT_NE(
      testkit::ReadFile(dir.File("c.txt"))
          .find("The totals hold a tail of 10 cm at each of the 784 thread starts: 7840.00 cm"),
      std::string::npos);
}

}  // namespace
}  // namespace twl
