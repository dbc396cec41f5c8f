// The machine tells its front end when a design file was completed or removed (a web page then
// keeps its folder in the browser's storage), and only then: reading a file, a save abandoned
// and a failed delete change nothing on the disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "disk_fixtures.h"
#include "fake_printer_clock.h"
#include "platform/machine/front_end.h"
#include "platform/machine/machine.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Counts the changes the machine reports; the rest does nothing.
class CountingFrontEnd : public FrontEnd {
 public:
  void Attach(const Screen&) override {}
  void Present(bool) override {}
  Outcome<std::optional<Key>> PollKey() override { return std::optional<Key>(); }
  Outcome<Key> WaitKey() override { return CharKey(0); }
  double NowSeconds() override { return 0; }
  Status Sleep(double) override { return {}; }
  void Beep() override {}
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}
  void FilesChanged() override { ++changes; }

  int changes = 0;
};

Status Save(Machine& machine, const std::string& name) {
  if (const Status s = machine.OpenForOutput(name); !s) return s;
  if (const Status s = machine.WriteFileText(" 1 \r\n"); !s) return s;
  return machine.CloseFile();
}

TEST(MachineFilesChangedTest, OnlyACompletedOrRemovedFileIsReported) {
  struct Case {
    const char* what;
    std::function<void(Machine&)> run;
    int changes;
  };
  const Case cases[] = {
      {"a save", [](Machine& m) { EXPECT_TRUE(Save(m, "NEW.T^W")); }, 1},
      {"a save over a file", [](Machine& m) { EXPECT_TRUE(Save(m, "OLD.T^W")); }, 1},
      {"a read",
       [](Machine& m) {
         EXPECT_TRUE(m.OpenForInput("OLD.T^W"));
         while (*m.ReadFileChar() >= 0) {
         }
         EXPECT_TRUE(m.CloseFile());
       },
       0},
      {"a save abandoned",
       [](Machine& m) {
         EXPECT_TRUE(m.OpenForOutput("NEW.T^W"));
         EXPECT_TRUE(m.WriteFileText(" 1 \r\n"));
         m.AbandonFile();
       },
       0},
      {"a delete", [](Machine& m) { EXPECT_TRUE(m.DeleteFile("OLD.T^W")); }, 1},
      {"a delete of a missing file",
       [](Machine& m) { EXPECT_NE(FailureCode([&] { return m.DeleteFile("MISSING.T^W"); }), 0); },
       0},
      {"a save under a name DOS cannot hold",
       [](Machine& m) {
         EXPECT_NE(FailureCode([&] { return Save(m, "TOO-LONG-A-NAME.T^W"); }), 0);
       },
       0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const ScopedCurrentDirectory in_dir(dir.path());
    WriteFile(dir.File("OLD.T^W"), " 2 \r\n");
    CountingFrontEnd front_end;
    FakePrinterClock printer_clock;
    Machine machine(front_end, printer_clock);
    c.run(machine);
    EXPECT_EQ(front_end.changes, c.changes) << c.what;
  }
}

}  // namespace
}  // namespace twl::testkit
