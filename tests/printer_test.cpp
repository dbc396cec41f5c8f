// The printer stream: lines and tabs as bytes, files appended to, pipes into a command, the
// failure codes of printers that cannot be opened, are full or go away, and a printer opened
// afresh after a failure.
#include "platform/machine/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace twl::testkit {
namespace {

// The programs ignore these two signals, so that a printer that goes away or a file past its
// size limit is a failure they report; the tests run the printer the same way.
class PrinterTest : public ::testing::Test {
 protected:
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
    Printer printer;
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
    Printer printer;
    EXPECT_TRUE(printer.Close());
  }
  EXPECT_FALSE(FileExists(dir.File("paper")));
}

TEST_F(PrinterTest, FailureCodesOfFilesAndDevices) {
  TempDir dir;
  {
    // A printer that cannot be opened is a time-out, before anything is sent.
    ScopedEnv env("TWL_PRINTER", dir.File("no/such/folder/paper"));
    Printer printer;
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 24);
  }
  {
    ScopedEnv env("TWL_PRINTER", dir.path());  // a folder is no printer either
    Printer printer;
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 1); }), 24);
  }
  if (FileExists("/dev/full")) {
    // A full medium is out of paper.
    ScopedEnv env("TWL_PRINTER", "/dev/full");
    Printer printer;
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
    Printer printer;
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
    Printer printer;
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
    Printer printer;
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
    Printer printer;
    EXPECT_EQ(FailureCode([&] { return PrintLines(printer, 20000); }), 57);
    EXPECT_EQ(ReadFile(dir.File("paper")).size(), 100u);
  }
  {
    // A command that cannot be found is reported by the shell, whose end status fails.
    ScopedEnv env("TWL_PRINTER", "|no-such-spooler-command");
    Printer printer;
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 3); !s) return s;
                return printer.Close();
              }),
              57);
  }
}

TEST_F(PrinterTest, APrintIsFinishedOnlyWhenThePrinterTookEveryByte) {
  // A few lines fit in the pipe's buffer, so no write fails: commands that end well without
  // taking every byte are printer failures all the same.
  for (const std::string& command :
       {std::string("|exec true"), std::string("|head -c 100 >/dev/null"),
        std::string("|exec 0<&-; sleep 0.2")}) {
    SCOPED_TRACE(command);
    ScopedEnv env("TWL_PRINTER", command);
    Printer printer;
    EXPECT_EQ(FailureCode([&] {
                if (const Status s = PrintLines(printer, 40); !s) return s;
                return printer.Close();
              }),
              57);
  }
  {
    // A reader that takes everything, however slowly it starts, is a finished print.
    TempDir dir;
    ScopedEnv env("TWL_PRINTER", "|sleep 0.3; cat > " + dir.File("paper"));
    Printer printer;
    EXPECT_TRUE(PrintLines(printer, 40));
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
    EXPECT_EQ(ReadFile(dir.File("paper")).size(), 40u * 65u);
  }
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A printer that keeps the print waiting, one for each of the printer's waits. A command notes
// its process number in the file "pid", so that a test can see it was stopped.
struct StuckPrinter {
  const char* what;
  std::string destination;  // "FIFO": a FIFO in the test's folder that nobody opens
  int lines;
};

std::vector<StuckPrinter> StuckPrinters(const TempDir& dir) {
  const std::string note_pid = "echo $$ > " + dir.File("pid.new") + " && mv " +
                               dir.File("pid.new") + " " + dir.File("pid") + "; ";
  return {
      {"a FIFO that nobody opens", "FIFO", 1},
      {"a command that never reads, its pipe full", "|" + note_pid + "exec sleep 60", 20000},
      {"a command that never reads what fits in its pipe", "|" + note_pid + "exec sleep 60", 40},
      {"a command that takes every byte and never ends",
       "|" + note_pid + "cat > /dev/null; exec sleep 60", 40},
  };
}

// Sends `lines` lines to the printer and closes it, as a print does.
Status Print(Printer& printer, int lines) {
  if (const Status s = PrintLines(printer, lines); !s) return s;
  return printer.Close();
}

TEST_F(PrinterTest, APrinterThatTakesNothingForItsAnswerTimeIsATimeOut) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("FIFO").c_str(), 0600), 0);
  for (const StuckPrinter& stuck : StuckPrinters(dir)) {
    SCOPED_TRACE(stuck.what);
    ScopedEnv env("TWL_PRINTER",
                  stuck.destination == "FIFO" ? dir.File("FIFO") : stuck.destination);
    Printer printer;
    EXPECT_EQ(printer.answer_seconds(), Printer::kDefaultAnswerSeconds);
    printer.set_answer_seconds(0.15);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(FailureCode([&] { return Print(printer, stuck.lines); }), 24);
    EXPECT_GE(SecondsSince(start), 0.15);
    EXPECT_LT(SecondsSince(start), 0.15 + 5);
  }
}

TEST_F(PrinterTest, AnEndOfTheRunWhileThePrinterIsStuckDropsThePrintAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("FIFO").c_str(), 0600), 0);
  for (const StuckPrinter& stuck : StuckPrinters(dir)) {
    SCOPED_TRACE(stuck.what);
    std::filesystem::remove(dir.File("pid"));
    ScopedEnv env("TWL_PRINTER",
                  stuck.destination == "FIFO" ? dir.File("FIFO") : stuck.destination);
    // The window is closed while the printer waits (and its command runs): a look at the
    // user from the third on ends the run.
    const bool has_command = stuck.destination != "FIFO";
    int looks = 0;
    Printer printer([&]() -> Status {
      if (++looks >= 3 && (!has_command || FileExists(dir.File("pid")))) return Stop::End(0);
      return {};
    });
    const Clock::time_point start = Clock::now();
    std::optional<int> ended_with;
    if (const Status printed = Print(printer, stuck.lines); EndsProgram(printed)) {
      ended_with = printed.stop().status();
    }
    EXPECT_EQ(ended_with, 0);
    EXPECT_GE(looks, 3);
    EXPECT_LT(SecondsSince(start), 2);  // the time-out is ten seconds
    // The print is dropped: its command was stopped, and nothing is left to wait for.
    if (has_command) {
      const pid_t pid = std::stoi(ReadFile(dir.File("pid")));
      EXPECT_NE(::kill(pid, 0), 0);
    }
    const Clock::time_point closing = Clock::now();
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
    EXPECT_LT(SecondsSince(closing), 1);
  }
}

TEST_F(PrinterTest, AFifoWithAReaderPrints) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // The reader comes a little after the printer was first asked for.
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ifstream in(dir.File("fifo"), std::ios::binary);
    std::ofstream(dir.File("paper"), std::ios::binary) << in.rdbuf();
  });
  {
    ScopedEnv env("TWL_PRINTER", dir.File("fifo"));
    Printer printer;
    EXPECT_TRUE(PrintLines(printer, 40));
    EXPECT_EQ(FailureCode([&] { return printer.Close(); }), 0);
  }
  reader.join();
  EXPECT_EQ(ReadFile(dir.File("paper")).size(), 40u * 65u);
}

TEST_F(PrinterTest, AfterAFailureTheNextLineOpensThePrinterAfresh) {
  TempDir dir;
  Printer printer;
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
