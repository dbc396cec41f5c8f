// Running one export from the command line: its options read, the export made by the one way
// from a design to a file, its file written and its notes and failures told on standard error.
#include "export/command/export_run.h"

#include <cstdlib>
#include <string>

#include "export/command/export_make.h"
#include "export/command/export_usage.h"
#include "export/command/export_version.h"
#include "export/command/option_parsing.h"
#include "export/output/output_file.h"

namespace twl::exporter {

namespace {

constexpr char kProgram[] = "twl-export";
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

// "twl-export: [warning: ][ABOUT: ]TEXT".
void Tell(std::ostream& err, const std::string& about, const std::string& text, bool warning) {
  err << kProgram << ": " << (warning ? "warning: " : "") << (about.empty() ? "" : about + ": ")
      << text << "\n";
}

// The bytes made, under the output's name.
Done WriteOutput(const ExportOptions& options, const std::string& bytes) {
  const std::string& path = options.output;
  OutputFile file(OutputTarget(path, options.output_timeout_ms));
  if (!file.is_open()) return FailedAbout(path, file.error());
  file.Write(bytes.data(), bytes.size());
  if (const Done committed = file.Commit(); !committed) {
    return FailedAbout(path, committed.message());
  }
  return {};
}

// Prints `text` on standard output: done only when all of it reached it (a full disk under it
// fails the run).
int Print(std::ostream& out, std::ostream& err, const std::string& text) {
  out << text;
  out.flush();
  if (out) return kDone;
  Tell(err, "standard output", "cannot write: it refused the data", false);
  return kFailed;
}

// Makes and writes the export `options` ask for.
int Run(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  Export made = MakeExport(options);
  for (const Note& note : made.notes) Tell(err, note.about, note.text, note.warning);
  Done done = made.made ? Done() : made.made.failure();
  if (done && made.made->bytes) done = WriteOutput(options, *made.made->bytes);
  if (!done) {
    Tell(err, done.failure().about(), done.message(), false);
    return kFailed;
  }
  return Print(out, err, made.made->printed);
}

}  // namespace

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandLine line = ParseExportOptions(args);
  const Result<ExportOptions>& options = line.options;
  if (!options && line.refusal == Refusal::kOutOfRange) {
    err << kProgram << ": " << options.message() << "\n";
    return kFailed;
  }
  if (!options) {
    err << kProgram << ": " << options.message() << "\nTry '" << kProgram << " --help'.\n";
    return kWrongUse;
  }
  if (options->help) return Print(out, err, ExportUsage());
  if (options->version) return Print(out, err, std::string(kProgram) + " " + kVersion + "\n");
  const Result<int> timeout = OutputTimeoutMs(std::getenv("TWL_EXPORT_TIMEOUT"));
  if (!timeout) {
    err << kProgram << ": " << timeout.message() << "\n";
    return kFailed;
  }
  ExportOptions timed = *options;
  timed.output_timeout_ms = *timeout;
  return Run(timed, out, err);
}

}  // namespace twl::exporter
