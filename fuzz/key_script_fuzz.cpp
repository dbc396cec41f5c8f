// Fuzz target: any bytes as a key script. Parsing ends in a script or in a one-line reason;
// a script holds keys of one character or code 0 and a scan code, waits that are finite and not
// negative, snapshot names of the allowed characters, and closes. Anything else stops the fuzzer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/key_script.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "key_script_fuzz: %s\n", what);
    std::abort();
  }
}

bool IsSnapshotCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const twl::Result<std::vector<twl::ScriptStep>> parsed = twl::ParseKeyScript(text);
  if (!parsed) {
    const std::string& error = parsed.message();
    Check(!error.empty() && error.find('\n') == std::string::npos, "a refusal without a reason");
    return 0;
  }
  const std::vector<twl::ScriptStep>& steps = *parsed;
  Check(steps.size() <= size, "more steps than characters");
  for (const twl::ScriptStep& step : steps) {
    Check(std::isfinite(step.delay_seconds) && step.delay_seconds >= 0, "a wait out of range");
    if (step.kind == twl::ScriptStep::Kind::kKey) {
      // A key is a character or an extended key by its type; an extended one has its scan code.
      const twl::Key key = step.key;
      Check(!key.extended() || key.code() != 0, "an extended key without its scan code");
    } else if (step.kind == twl::ScriptStep::Kind::kSnapshot) {
      const std::string& name = step.name;
      Check(!name.empty() && name.size() <= 64 && name[0] != '.', "a snapshot name refused");
      for (char c : name) Check(IsSnapshotCharacter(c), "a snapshot name with a bad character");
    }
  }
  return 0;
}
