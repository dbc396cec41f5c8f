// Shared fixtures of the tests: a temporary folder, and runs of the real programs on the
// headless display with a key script, with their snapshots read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fake_printer_clock.h"
#include "numbers/result.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/machine.h"

namespace twl::testkit {

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& data);
bool FileExists(const std::string& path);
// The names in a folder, hidden ones included.
std::set<std::string> NamesIn(const std::string& folder);

// What a headless run left behind: its exit status and its snapshots.
struct HeadlessRun {
  int status = -1;
  std::string folder;  // where the snapshots are
  std::string stderr_text;

  // name.txt: 25 rows of 80 characters (UTF-8).
  std::string Text(const std::string& name = "end") const;
  // Row `row` (1..25) of a snapshot's text, without its line end.
  std::string Row(const std::string& name, int row) const;
  // The text of `row` from `column` (1-based), `length` characters (ASCII screens).
  std::string At(const std::string& name, int row, int column, int length) const;
  // name.json as text, and one of its whole-number fields.
  std::string Json(const std::string& name = "end") const;
  long JsonNumber(const std::string& name, const std::string& field) const;
  std::vector<int> Palette(const std::string& name = "end") const;
  // name.pgm: the 640 x 350 attributes.
  std::vector<std::uint8_t> Attributes(const std::string& name = "end") const;
  // How many of the 112 pixels of text cell (row, column) carry `attribute` in a snapshot.
  int CellPixels(const std::string& name, int row, int column, int attribute) const;
  bool Has(const std::string& name) const;
};

// Runs program `name` ("twl" or "doclst") headless in `cwd` with the key script `keys`.
// `env` adds or overrides environment variables; snapshots go to a folder of their own.
HeadlessRun RunHeadless(const std::string& name, const std::string& keys, const TempDir& cwd,
                        const std::map<std::string, std::string>& env = {});

// The same run as an ordinary user, for what the system lets root do anyway (a read-only folder):
// run as root, the program runs as "nobody" through setpriv, with `cwd` opened to everyone;
// otherwise as the user the tests run as. The failure says why when that cannot be done.
Result<HeadlessRun> RunHeadlessUnprivileged(const std::string& name, const std::string& keys,
                                            const TempDir& cwd);

// Makes `path` the current folder until the end of the scope.
class ScopedCurrentDirectory {
 public:
  explicit ScopedCurrentDirectory(const std::string& path);
  ~ScopedCurrentDirectory();
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

 private:
  std::string previous_;
};

// A machine on the headless display inside the test process, its keys from the key script
// `keys`; `options` names where snapshots go and the script a child program reads. Its printer
// waits on a test's clock, whose time moves at each look: a printer that does not answer times
// out at once.
struct HeadlessMachine {
  explicit HeadlessMachine(const std::string& keys = "", HeadlessOptions options = {});
  FakePrinterClock printer_clock;
  HeadlessFrontEnd front_end;
  Machine machine;
};

// Sets (or, with no value, removes) an environment variable of the test process for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Whether `result` is a stop, and which; anything but a Status or an Outcome is done.
inline Status StatusOf(const Status& result) {
  return result;
}
template <typename T>
Status StatusOf(const Outcome<T>& result) {
  return result.status();
}
template <typename T>
Status StatusOf(const T& /*result*/) {
  return {};
}

// Whether `result` (a Status or an Outcome) is the program's end.
template <typename Result>
bool EndsProgram(const Result& result) {
  const Status status = StatusOf(result);
  return !status && status.stop().is_end();
}

// The code of the failure `operation` gives back, or 0 when it ends normally (or ends the
// program).
template <typename Operation>
int FailureCode(Operation&& operation) {
  const Status status = StatusOf(operation());
  if (!status && !status.stop().is_end()) return ErrorNumber(status.stop().code());
  return 0;
}

// The colour values of attributes 0..15 in palette `number` (1 Standard IBM, 2 Rainbow Colors,
// 3 New Psychedelic) as the palettes are documented, written out here so that tests check the
// program's own table against them.
std::vector<int> WrittenPalette(int number);

// The path of a built program ("twl", "doclst", "twl-export").
std::string ProgramPath(const std::string& name);

}  // namespace twl::testkit
