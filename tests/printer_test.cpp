// The printer stream: lines and tabs as bytes, files appended to, pipes into a command, the
// failure codes of printers that cannot be opened, are full or go away, and a printer opened
// afresh after a failure. The printer's waits go by a test clock: a printer that does not answer
// times out at its answer time on that clock, at once, and one that answers late is waited for.
#include "platform/machine/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fake_printer_clock.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

using namespace std::chrono_literals;

// The programs ignore these two signals, so that a printer that goes away or a file past its
// size limit is a failure they report; the tests run the printer the same way. Unless a test
// says otherwise, the printer's clock stands: it waits for its readers as long as they take.
class PrinterTest : public ::testing::Test {
 protected:
  FakePrinterClock clock_{FakePrinterClock::Standing};

  void SetUp() override {
    old_pipe_ = std::signal(SIGPIPE, SIG_IGN);
    old_size_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    std::signal(SIGPIPE, old_pipe_);
    std::signal(SIGXFSZ, old_size_);
  }

 private:
  void (*old_pipe_)(int) = SIG_DFL;
  void (*old_size_)(int) = SIG_DFL;
};

// `count` lines, up to the first that fails.
Status PrintLines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) {
    if (const Status s = printer.Tab(10); !s) return s;
    if (const Status s = printer.Text("A line of the manual, long enough to fill a pipe soon.");
        !s) {
      return s;
    }
    if (const Status s = printer.EndLine(); !s) return s;
  }
  return {};
}

TEST_F(PrinterTest, LinesEndInCarriageReturnAndLineFeedAndTabsFillWithBlanks) {
  TempDir dir;
  WriteFile(dir.File("paper"), "before ");
  ScopedEnv env("TWL_PRINTER", dir.File("paper"));
  {
    Printer printer(clock_);
    EXPECT_TRUE(printer.Tab(10));
    EXPECT_TRUE(printer.Text("PAGE 1 OF 10"));
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.Text("twelve chars"));
    EXPECT_TRUE(printer.Tab(5));  // past column 5 already: a new line first
    EXPECT_TRUE(printer.Text("x"));
    EXPECT_TRUE(printer.Tab(7));
    EXPECT_TRUE(printer.Text("y"));
    EXPECT_TRUE(printer.Tab(8));  // at column 8 already: nothing
    EXPECT_TRUE(printer.Text("z"));
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.Close());
  }
  EXPECT_EQ(ReadFile(dir.File("paper")),
            "before          PAGE 1 OF 10\r\n\r\ntwelve chars\r\n    x yz\r\n");
}

TEST_F(PrinterTest, NothingPrintedOpensNothing) {
  TempDir dir;
  ScopedEnv env("TWL_PRINTER", dir.File("paper"));
  {
    Printer printer(clock_);
    EXPECT_TRUE(printer.Close());
  }
  EXPECT_FALSE(FileExists(dir.File("paper")));
}

TEST_F(PrinterTest, FailureCodesOfFilesAndDevices) {
  TempDir dir;
  {
    // A printer that cannot be opened is a time-out, before anything is sent.
    ScopedEnv env("TWL_PRINTER", dir.File("no/such/folder/paper"));
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 24);
  }
  {
    ScopedEnv env("TWL_PRINTER", dir.path());  // a folder is no printer either
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 24);
  }
  if (FileExists("/dev/full")) {
    // A full medium is out of paper.
    ScopedEnv env("TWL_PRINTER", "/dev/full");
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 27);
  }
  {
    // So is a file that reaches the size limit, part way through a line.
    ScopedEnv env("TWL_PRINTER", dir.File("limited"));
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    Printer printer(clock_);
    const int code = FailureCode([&] { return PrintLines(printer, 100); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(code, 27);
    EXPECT_EQ(std::filesystem::file_size(dir.File("limited")), 1000u);
  }
}

TEST_F(PrinterTest, APipeFeedsItsCommandAndItsEndIsAwaited) {
  TempDir dir;
  ScopedEnv env("TWL_PRINTER", "|tr a-z A-Z > " + dir.File("paper"));
  {
    Printer printer(clock_);
    EXPECT_TRUE(printer.Text("to the spooler"));
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.Close());
    // Close waits for the command, so its work is done when Close returns.
    EXPECT_EQ(ReadFile(dir.File("paper")), "TO THE SPOOLER\r\n");
  }
}

TEST_F(PrinterTest, APipeWhoseCommandFailsOrStopsReadingIsADeviceError) {
  TempDir dir;
  {
    // The command ends badly without reading: a broken pipe or its exit status tells.
    ScopedEnv env("TWL_PRINTER", "|exit 3");
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 10); !s) return s;
                return printer.Close();
              }),
              57);
  }
  {
    // The command stops reading after 100 bytes while much more comes: a broken pipe, which
    // does not kill the program.
    ScopedEnv env("TWL_PRINTER", "|head -c 100 > " + dir.File("paper"));
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 20000); }), 57);
    EXPECT_EQ(ReadFile(dir.File("paper")).size(), 100u);
  }
  {
    // A command that cannot be found is reported by the shell, whose end status fails.
    ScopedEnv env("TWL_PRINTER", "|no-such-spooler-command");
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 3); !s) return s;
                return printer.Close();
              }),
              57);
  }
}

TEST_F(PrinterTest, APrintIsFinishedOnlyWhenThePrinterTookEveryByte) {
  // A few lines fit in the pipe's buffer, so no write fails: commands that end well, or shut
  // their input and carry on, without taking every byte are printer failures all the same.
  for (const std::string& command :
       {std::string("|exec true"), std::string("|head -c 100 >/dev/null"),
        std::string("|exec 0<&-; exec sleep 60")}) {
    SCOPED_TRACE(command);
    ScopedEnv env("TWL_PRINTER", command);
    Printer printer(clock_);
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 40); !s) return s;
                return printer.Close();
              }),
              57);
  }
  {
    // A reader that takes everything, however slowly it starts, is a finished print: this one
    // starts reading just within the answer time, when the test lets it go.
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("go").c_str(), 0600), 0);
    ScopedEnv env("TWL_PRINTER", "|read go < " + dir.File("go") + "; cat > " + dir.File("paper"));
    bool gone = false;
    FakePrinterClock clock([&](PrinterClock::Duration now) {
      if (gone || now < 9900ms) return !gone;
      std::ofstream(dir.File("go")) << "\n";  // opened once the command waits for it
      gone = true;
      return false;
    });
    Printer printer(clock);
    EXPECT_TRUE(PrintLines(printer, 40));
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
    EXPECT_EQ(ReadFile(dir.File("paper")).size(), 40u * 65u);
    EXPECT_EQ(clock.Now(), 9900ms);
  }
}

// A printer that keeps the print waiting, one for each of the printer's waits. A command notes
// its process number in the file "pid", so that a test can see it was stopped. The printer is
// stuck for good once the file `stuck` exists in the test's folder (none: from the start).
struct StuckPrinter {
  const char* what;
  std::string destination;  // "FIFO": a FIFO in the test's folder that nobody opens
  int lines;
  std::string stuck;
};

std::vector<StuckPrinter> StuckPrinters(const TempDir& dir) {
  const std::string note_pid = "echo $$ > " + dir.File("pid.new") + " && mv " +
                               dir.File("pid.new") + " " + dir.File("pid") + "; ";
  return {
      {"a FIFO that nobody opens", "FIFO", 1, ""},
      {"a command that never reads, its pipe full", "|" + note_pid + "exec sleep 60", 20000, "pid"},
      {"a command that never reads what fits in its pipe", "|" + note_pid + "exec sleep 60", 40,
       "pid"},
      {"a command that takes every byte and never ends",
       "|" + note_pid + "cat > /dev/null; : > " + dir.File("read") + "; exec sleep 60", 40, "read"},
  };
}

// A stuck printer in the test's folder, its files of an earlier case removed, and a clock whose
// time passes once it is stuck for good: until then the printer waits for its command to get
// there as long as that takes.
FakePrinterClock::TimeRule SetUpStuck(const TempDir& dir, const StuckPrinter& stuck) {
  std::filesystem::remove(dir.File("pid"));
  std::filesystem::remove(dir.File("read"));
  const std::string path = stuck.stuck.empty() ? "" : dir.File(stuck.stuck);
  return [path](PrinterClock::Duration) { return path.empty() || FileExists(path); };
}

std::string Destination(const TempDir& dir, const StuckPrinter& stuck) {
  return stuck.destination == "FIFO" ? dir.File("FIFO") : stuck.destination;
}

// Sends `lines` lines to the printer and closes it, as a print does.
Status Print(Printer& printer, int lines) {
  if (const Status s = PrintLines(printer, lines); !s) return s;
  return printer.Close();
}

TEST_F(PrinterTest, APrinterThatTakesNothingForItsAnswerTimeIsATimeOut) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("FIFO").c_str(), 0600), 0);
  for (const double answer_seconds : {Printer::kDefaultAnswerSeconds, 2.5}) {
    for (const StuckPrinter& stuck : StuckPrinters(dir)) {
      SCOPED_TRACE(std::string(stuck.what) + ", " + std::to_string(answer_seconds) + " s");
      FakePrinterClock clock(SetUpStuck(dir, stuck));
      ScopedEnv env("TWL_PRINTER", Destination(dir, stuck));
      Printer printer(clock);
      EXPECT_EQ(printer.answer_seconds(), Printer::kDefaultAnswerSeconds);
      printer.set_answer_seconds(answer_seconds);
      EXPECT_EQ(FailureCode([&] { return Print(printer, stuck.lines); }), 24);
      // At the first look once the answer time has passed.
      const auto answer = std::chrono::duration_cast<PrinterClock::Duration>(
          std::chrono::duration<double>(answer_seconds));
      EXPECT_GE(clock.Now(), answer);
      EXPECT_LT(clock.Now(), answer + 100ms);
    }
  }
}

TEST_F(PrinterTest, AnEndOfTheRunWhileThePrinterIsStuckDropsThePrintAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("FIFO").c_str(), 0600), 0);
  for (const StuckPrinter& stuck : StuckPrinters(dir)) {
    SCOPED_TRACE(stuck.what);
    FakePrinterClock clock(SetUpStuck(dir, stuck));
    ScopedEnv env("TWL_PRINTER", Destination(dir, stuck));
    // The window is closed while the printer waits (and its command runs): a look at the
    // user from the third on ends the run.
    const bool has_command = stuck.destination != "FIFO";
    int looks = 0;
    Printer printer(clock, [&]() -> Status {
      if (++looks >= 3 && (!has_command || FileExists(dir.File("pid")))) return Stop::End(0);
      return {};
    });
    std::optional<int> ended_with;
    if (const Status printed = Print(printer, stuck.lines); EndsProgram(printed)) {
      ended_with = printed.stop().status();
    }
    EXPECT_EQ(ended_with, 0);
    EXPECT_GE(looks, 3);
    EXPECT_LT(clock.Now(), 1s);  // the time-out is ten seconds
    // The print is dropped: its command was stopped, and nothing is left to wait for.
    if (has_command) {
      const pid_t pid = std::stoi(ReadFile(dir.File("pid")));
      EXPECT_NE(::kill(pid, 0), 0);
    }
    const long looks_before_closing = clock.looks();
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
    EXPECT_EQ(clock.looks(), looks_before_closing);
  }
}

TEST_F(PrinterTest, AFifoWithAReaderPrints) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // The reader comes just within the answer time after the printer was first asked for.
  std::thread reader;
  FakePrinterClock clock([&](PrinterClock::Duration now) {
    if (reader.joinable() || now < 9900ms) return !reader.joinable();
    reader = std::thread([&] {
      std::ifstream in(dir.File("fifo"), std::ios::binary);
      std::ofstream(dir.File("paper"), std::ios::binary) << in.rdbuf();
    });
    return false;
  });
  {
    ScopedEnv env("TWL_PRINTER", dir.File("fifo"));
    Printer printer(clock);
    EXPECT_TRUE(PrintLines(printer, 40));
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
  }
  ASSERT_TRUE(reader.joinable());
  // Should the printer never have opened the FIFO, its reader is let go all the same.
  ::close(::open(dir.File("fifo").c_str(), O_WRONLY | O_NONBLOCK));
  reader.join();
  EXPECT_EQ(ReadFile(dir.File("paper")).size(), 40u * 65u);
  EXPECT_EQ(clock.Now(), 9900ms);
}

TEST_F(PrinterTest, AfterAFailureTheNextLineOpensThePrinterAfresh) {
  TempDir dir;
  Printer printer(clock_);
  {
    ScopedEnv env("TWL_PRINTER", dir.File("no/such/folder/paper"));
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 24);
  }
  {
    // The user has fixed the printer: the next line finds it, the failed line is gone.
    ScopedEnv env("TWL_PRINTER", dir.File("paper"));
    EXPECT_TRUE(printer.Text("again"));
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.Close());
    EXPECT_EQ(ReadFile(dir.File("paper")), "again\r\n");
  }
  {
    // A pipe that broke is dropped too, and the next line starts a new command.
    const std::string script = "if [ -e " + dir.File("fixed") + " ]; then exec cat > " +
                               dir.File("piped") + "; fi\n: > " + dir.File("fixed") + "\nexit 1\n";
    WriteFile(dir.File("printer.sh"), script);
    ScopedEnv env("TWL_PRINTER", "|sh " + dir.File("printer.sh"));
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 3); !s) return s;
                return printer.Close();
              }),
              57);
    EXPECT_TRUE(printer.Text("works now"));
    EXPECT_TRUE(printer.EndLine());
    EXPECT_TRUE(printer.Close());
    EXPECT_EQ(ReadFile(dir.File("piped")), "works now\r\n");
  }
}

TEST_F(PrinterTest, TheDestinationIsNamedOrTheSpoolerOrAFile) {
  TempDir dir;
  {
    ScopedEnv env("TWL_PRINTER", "~/manual.txt");
    ScopedEnv home("HOME", dir.path());
    EXPECT_EQ(Printer::Destination(), dir.path() + "/manual.txt");
  }
  {
    ScopedEnv env("TWL_PRINTER", "|lp -d PDF");
    EXPECT_EQ(Printer::Destination(), "|lp -d PDF");
  }
  // Unset or empty: the print spooler when an lp command is on the path, else LPT1.PRN.
  std::filesystem::create_directories(dir.File("with"));
  std::filesystem::create_directories(dir.File("without"));
  WriteFile(dir.File("with/lp"), "#!/bin/sh\ncat > /dev/null\n");
  std::filesystem::permissions(dir.File("with/lp"), std::filesystem::perms::owner_all);
  for (const std::optional<std::string>& unset :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    ScopedEnv env("TWL_PRINTER", unset);
    {
      ScopedEnv path("PATH", dir.File("without"));
      EXPECT_EQ(Printer::Destination(), "LPT1.PRN");
    }
    {
      ScopedEnv path("PATH", dir.File("without") + ":" + dir.File("with"));
      EXPECT_EQ(Printer::Destination(), "|lp");
    }
    {
      // An lp in the current directory does not count, even where PATH has an empty entry.
      const std::filesystem::path here = std::filesystem::current_path();
      std::filesystem::current_path(dir.File("with"));
      ScopedEnv path("PATH", ":" + dir.File("without") + "::");
      const std::string destination = Printer::Destination();
      std::filesystem::current_path(here);
      EXPECT_EQ(destination, "LPT1.PRN");
    }
  }
}

}  // namespace
}  // namespace twl::testkit
