// Fuzz target: any bytes as a design file. Reading must end in 22 finite numbers or in code 62
// (too short) or 6 (a number too large), loading in a design or code 6; a read record written
// again reads back to the same values; a loaded design walks its chords on the pin table or
// ends in 6, 9 or 11. Anything else stops the fuzzer.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/design_file.h"
#include "model/chord_walk.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine/printer_clock.h"

namespace {

// A folder of its own as the current directory, and a machine on the headless display.
struct Bench {
  Bench() {
    // A memory file system where there is one: every input is written, read and saved again.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "twl-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
    folder = pattern;
  }
  ~Bench() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::string folder;
  twl::HeadlessFrontEnd front_end{twl::HeadlessOptions{}};
  twl::SystemPrinterClock printer_clock;
  twl::Machine machine{front_end, printer_clock};
};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "design_file_fuzz: %s\n", what);
    std::abort();
  }
}

// Runs `operation` (which gives back a Status); returns the failure code, 0 when none. Only
// `allowed` codes may arise.
template <typename Operation>
int Attempt(twl::Machine& machine, Operation&& operation, std::initializer_list<int> allowed) {
  const twl::Status status = operation();
  if (!status) {
    Check(!status.stop().is_end(), "a read that ends the program");
    const int failure = twl::ErrorNumber(status.stop().code());
    bool known = false;
    for (int code : allowed) known = known || code == failure;
    if (!known) std::fprintf(stderr, "design_file_fuzz: unexpected code %d\n", failure);
    Check(known, "a failure with another code");
    // What the error handler does before it goes on.
    if (machine.FileIsOpen()) machine.AbandonFile();
    return failure;
  }
  Check(!machine.FileIsOpen(), "a file left open after success");
  return 0;
}

// The chord walk of a loaded design, as the drawing of its type walks it: it ends after its
// pass count or in code 11 (no colours or index), 6 (too many passes, a pin sum beyond 16
// bits) or 9 (a colour position or pin beyond the tables); every chord stays on the pin table.
void WalkLoadedDesign(twl::Machine& machine, const twl::Program& program) {
  const std::optional<twl::DesignKind> mode = twl::DrawnKind(program.DesignType);
  if (!mode) return;
  Attempt(machine,
          [&]() -> twl::Status {
            twl::Outcome<twl::ChordWalk> walk = twl::ChordWalk::Of(twl::WindingOf(program, *mode));
            if (!walk) return walk.stop();
            for (int pass = 1; pass <= walk->PassCount(); ++pass) {
              const twl::Status walked = walk->WalkPass([](const twl::Chord& chord) {
                Check(chord.start_pin >= twl::kLowestPin && chord.start_pin <= twl::kHighestPin &&
                          chord.end_pin >= twl::kLowestPin && chord.end_pin <= twl::kHighestPin,
                      "a chord off the pin table");
              });
              if (!walked) return walked;
            }
            return {};
          },
          {6, 9, 11});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Bench bench;
  twl::Machine& machine = bench.machine;
  {
    std::FILE* file = std::fopen("FUZZ.T^W", "wb");
    Check(file != nullptr, "cannot write the input file");
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }

  twl::Program program(machine);
  const int code = Attempt(
      machine, [&] { return twl::ReadDesignFile(machine, "fuzz.t^w", program.DesignRecord); },
      {6, 62});
  // The same bytes read from memory give the same numbers or the same failure.
  twl::DesignNumbers from_memory{};
  const int memory_code =
      Attempt(machine,
              [&] {
                return twl::ReadDesignNumbers(
                    std::string_view(reinterpret_cast<const char*>(data), size), from_memory);
              },
              {6, 62});
  Check(code == memory_code, "the file and its bytes in memory read differently");
  if (code != 0) return 0;
  for (std::size_t entry = 1; entry <= 22; ++entry) {
    Check(from_memory[entry] == program.DesignRecord[entry],
          "the file and its bytes in memory read differently");
  }
  bool all_writable = true;
  for (int entry = 1; entry <= 22; ++entry) {
    const float value = program.DesignRecord[static_cast<std::size_t>(entry)];
    Check(std::isfinite(value), "a number read that is not finite");
    // Written with 7 digits, the very largest reals round past the largest real.
    all_writable = all_writable && std::fabs(value) <= 3.4e38f;
  }
  const int load_code = Attempt(machine, [&] { return twl::LoadDesign(program); }, {6});
  if (load_code == 0) WalkLoadedDesign(machine, program);

  if (all_writable) {
    twl::DesignNumbers again{};
    // The record as read, written as a design file (the save dialogue's own form writes the
    // design's numbers instead while the record names no design type).
    Attempt(machine,
            [&] { return twl::WriteDesignFile(machine, "ROUND.T^W", program.DesignRecord); }, {});
    Attempt(machine, [&] { return twl::ReadDesignFile(machine, "ROUND.T^W", again); }, {});
    for (std::size_t entry = 1; entry <= 22; ++entry) {
      const float before = program.DesignRecord[entry];
      const float after = again[entry];
      // Seven significant digits: the value comes back to within a few parts in ten million
      // (and to within the spacing of the smallest reals near zero).
      Check(std::fabs(after - before) <= 1e-6f * std::fabs(before) + 1e-38f,
            "a written number read back as another value");
    }
  }
  return 0;
}
