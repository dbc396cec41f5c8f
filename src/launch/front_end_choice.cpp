// Picking and starting the front end, and running a program to its end on it.
#include "launch/front_end_choice.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "launch/command_line.h"
#include "launch/printer_timeout.h"
#include "platform/front_end_kit/message_text.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/snapshot_name.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/run_to_end.h"
#include "platform/sdl/sdl_front_end.h"

namespace twl {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::unique_ptr<FrontEnd> MakeHeadless(std::string& error) {
  HeadlessOptions options;
  const std::string keys_path = Environment("TWL_KEYS");
  if (!keys_path.empty()) {
    std::string text;
    if (!ReadKeyScriptFile(keys_path, text, error)) return nullptr;
    std::string parse_error;
    if (!ParseKeyScript(text, options.script, parse_error)) {
      error = "key script " + PrintableText(keys_path) + ": " + parse_error;
      return nullptr;
    }
  }
  options.snapshot_folder = Environment("TWL_SNAPSHOTS");
  options.snapshot_prefix = Environment("TWL_SNAPSHOT_PREFIX");
  // A prefix is part of a name, never a path: the snapshots stay in their folder.
  if (!IsSnapshotPrefix(options.snapshot_prefix)) {
    error = "bad TWL_SNAPSHOT_PREFIX \"" + PrintableText(options.snapshot_prefix) +
            "\" (letters, digits, - _ . only, not first a .)";
    return nullptr;
  }
  options.child_keys_path = Environment("TWL_CHILD_KEYS");
  return std::make_unique<HeadlessFrontEnd>(std::move(options));
}

// Whether the display adapter TWL_ADAPTER names shows the graphics mode: EGA (unset) and VGA
// do, CGA and MDA do not. Written as the adapters are named, in capitals, as every variable's
// values are taken only as written. Nothing, and why, for any other value.
std::optional<bool> AdapterShowsGraphics(std::string& error) {
  const std::string adapter = Environment("TWL_ADAPTER");
  if (adapter.empty() || adapter == "EGA" || adapter == "VGA") return true;
  if (adapter == "CGA" || adapter == "MDA") return false;
  error = "unknown TWL_ADAPTER \"" + PrintableText(adapter) + "\" (use EGA, VGA, CGA or MDA)";
  return std::nullopt;
}

}  // namespace

std::unique_ptr<FrontEnd> ChooseFrontEnd(const std::string& name, std::string& error) {
  const std::string display = Environment("TWL_DISPLAY");
  if (display == "headless") return MakeHeadless(error);
  if (!display.empty() && display != "window") {
    error = "unknown TWL_DISPLAY \"" + PrintableText(display) + "\" (use headless or window)";
    return nullptr;
  }
  return MakeSdlFrontEnd(name == "doclst" ? "DOCLST" : "TWL", error);
}

int RunOnMachine(const std::string& name, MachineProgram program) {
  // A printer pipe whose reader has gone, or a file past its size limit, is a failure the
  // program reports, never a signal that kills it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  // A setting the program cannot take stops it before any window opens; the adapter is known
  // before a window opens.
  const std::optional<double> printer_timeout = ReadPrinterTimeout(error);
  const std::optional<bool> graphics = printer_timeout ? AdapterShowsGraphics(error) : std::nullopt;
  std::unique_ptr<FrontEnd> front_end = graphics ? ChooseFrontEnd(name, error) : nullptr;
  if (!front_end) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    return 1;
  }
  int status = 0;
  {
    SystemPrinterClock printer_clock;
    Machine machine(*front_end, printer_clock);
    machine.set_graphics_available(*graphics);
    machine.set_printer_answer_seconds(*printer_timeout);
    status = RunToEnd(machine, name, program);
    front_end->Finish(status);
  }
  return status;
}

int RunProgram(const std::string& name, int argc, char** argv, MachineProgram program) {
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 0));
  if (const std::optional<int> status = HandleCommandLine(name, args, std::cout, std::cerr)) {
    return *status;
  }
  return RunOnMachine(name, program);
}

}  // namespace twl
