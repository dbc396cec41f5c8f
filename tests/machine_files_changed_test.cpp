// The machine tells its front end when a design file was completed or removed (a web page then
// keeps its folder in the browser's storage), and only then: reading a file, a save abandoned
// and a failed delete change nothing on the disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "disk_fixtures.h"
#include "platform/failure.h"
#include "platform/front_end.h"
#include "platform/machine.h"
#include "test_support.h"

namespace twl::testkit {
namespace {

// Counts the changes the machine reports; the rest does nothing.
class CountingFrontEnd : public FrontEnd {
 public:
  void Attach(const Screen&) override {}
  void Present(bool) override {}
  std::optional<Key> PollKey() override { return std::nullopt; }
  Key WaitKey() override { return Key(); }
  double NowSeconds() override { return 0; }
  void Sleep(double) override {}
  void Beep() override {}
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  void Finish(int) override {}
  void FilesChanged() override { ++changes; }

  int changes = 0;
};

void Save(Machine& machine, const std::string& name) {
  machine.OpenForOutput(name);
  machine.WriteFileText(" 1 \r\n");
  machine.CloseFile();
}

TEST(MachineFilesChangedTest, OnlyACompletedOrRemovedFileIsReported) {
  struct Case {
    const char* what;
    std::function<void(Machine&)> run;
    int changes;
  };
  const Case cases[] = {
      {"a save", [](Machine& m) { Save(m, "NEW.T^W"); }, 1},
      {"a save over a file", [](Machine& m) { Save(m, "OLD.T^W"); }, 1},
      {"a read",
       [](Machine& m) {
         m.OpenForInput("OLD.T^W");
         while (m.ReadFileChar() >= 0) {
         }
         m.CloseFile();
       },
       0},
      {"a save abandoned",
       [](Machine& m) {
         m.OpenForOutput("NEW.T^W");
         m.WriteFileText(" 1 \r\n");
         m.AbandonFile();
       },
       0},
      {"a delete", [](Machine& m) { m.DeleteFile("OLD.T^W"); }, 1},
      {"a delete of a missing file",
       [](Machine& m) { EXPECT_THROW(m.DeleteFile("MISSING.T^W"), Failure); }, 0},
      {"a save under a name DOS cannot hold",
       [](Machine& m) { EXPECT_THROW(Save(m, "TOO-LONG-A-NAME.T^W"), Failure); }, 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const ScopedCurrentDirectory in_dir(dir.path());
    WriteFile(dir.File("OLD.T^W"), " 2 \r\n");
    CountingFrontEnd front_end;
    Machine machine(front_end);
    c.run(machine);
    EXPECT_EQ(front_end.changes, c.changes) << c.what;
  }
}

}  // namespace
}  // namespace twl::testkit
