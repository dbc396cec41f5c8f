// Parsing the command line: each option is read as the option table says.
#include "export/command/option_parsing.h"

#include <cctype>
#include <utility>

#include "export/command/option_table.h"
#include "export/output/output_file.h"

namespace twl::exporter {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The format of the output, from --format or else from its extension; false, with `error`
// set, for one the command does not write or none at all.
bool TakeOutputFormat(ExportOptions& options, std::string& error) {
  const CommandEntry& command = CommandOf(options.kind);
  if (options.format_word.empty() && IsStandardOutput(options.output)) {
    // Standard output has no extension: a command of one format writes that one.
    if (command.writes.size() == 1) {
      options.format = command.writes.begin()->format;
      return true;
    }
    error = "give --format for standard output: " + std::string(command.name) + " writes " +
            FormatsInWords(command);
    return false;
  }
  const std::string word =
      options.format_word.empty() ? Lower(ExtensionOf(options.output)) : options.format_word;
  const std::optional<ExportFormat> format = FindFormat(word);
  if (format && Writes(command, *format)) {
    options.format = *format;
    return true;
  }
  const std::string formats = FormatsInWords(command);
  error = word.empty() ? "cannot tell the format of \"" + options.output +
                             "\": " + std::string(command.name) + " writes " + formats +
                             " (name the file so, or give --format)"
                       : std::string(command.name) + " writes " + formats + ", not " +
                             (format ? std::string(FormatOf(*format).name) : word);
  return false;
}

}  // namespace

std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& args,
                                                std::string& error, bool* out_of_range) {
  if (out_of_range != nullptr) *out_of_range = false;
  ExportOptions options;
  std::string range_error;
  const auto range_refused = [&] {
    if (range_error.empty()) return false;
    error = range_error;
    if (out_of_range != nullptr) *out_of_range = true;
    return true;
  };
  std::optional<ExportKind> kind;
  std::vector<std::string> positional;
  // The options given, and each as it was typed.
  std::vector<std::pair<const OptionEntry*, std::string>> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> attached;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      attached = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    const OptionEntry* option = FindOption(arg);
    if (!option) {
      if (arg.size() > 1 && arg[0] == '-') {
        error = "unknown option " + arg;
        return std::nullopt;
      }
      if (kind) {
        positional.push_back(arg);
        continue;
      }
      kind = FindCommand(arg);
      if (!kind) {
        error = "unknown command \"" + arg + "\" (" + CommandList() + ")";
        return std::nullopt;
      }
      continue;
    }
    // An option the command refuses is named before anything about its value (--demo is known
    // only once the whole line is read: --used-pins makes a command take a design).
    if (kind && !Takes(CommandsTaking(option->name), *kind) && !option->ends_run &&
        option->name != "--demo") {
      error = "option " + arg + " does not apply to " + std::string(CommandOf(*kind).name);
      return std::nullopt;
    }
    given.emplace_back(option, arg);
    std::string text;
    if (option->kind != ValueKind::kFlag) {
      if (attached) {
        text = *attached;
      } else if (i + 1 < args.size()) {
        text = args[++i];
      } else {
        error = "option " + arg + " needs a value";
        return std::nullopt;
      }
    }
    OptionValue value{text, {}};
    if (option->kind == ValueKind::kLength) {
      const std::optional<Length> length = ParseLength(text);
      if (!length) {
        error = std::string(option->noun) + " \"" + text +
                "\" is not a length such as 500mm, 50cm, 1.2m or 20in";
        return std::nullopt;
      }
      value.length = *length;
    }
    if (!option->take(value, options, error)) return std::nullopt;
    // A wrong command line is told first; a value out of range once the rest makes sense.
    if (range_error.empty()) InRange(*option, value, range_error);
    if (option->ends_run) return options;
  }
  if (!kind) {
    error = "no command given (" + CommandList() + ")";
    return std::nullopt;
  }
  options.kind = *kind;
  const CommandEntry& command = CommandOf(options.kind);
  // With --used-pins a command that otherwise draws no design reads one, and so takes --demo.
  const bool takes_design = command.design == DesignUse::kAlways || options.used_pins;
  for (const auto& [option, typed] : given) {
    const bool names_design = option->name == "--demo" && takes_design;
    if (!Takes(CommandsTaking(option->name), options.kind) && !names_design) {
      error = "option " + typed + " does not apply to " + std::string(command.name);
      return std::nullopt;
    }
  }
  if (positional.size() > 1 || (!takes_design && !positional.empty())) {
    error = "one design only: \"" + positional.back() + "\" is one too many";
    return std::nullopt;
  }
  if (takes_design) {
    if (positional.empty() == !options.demonstration) {
      error = options.demonstration ? "give a design file or --demo, not both"
                                    : "no design given (a design file, or --demo N)";
      return std::nullopt;
    }
    if (!positional.empty()) options.design_path = positional.front();
  }
  options.four_by_three = options.aspect_four_by_three.value_or(options.kind == ExportKind::kSpin);
  if (options.kind == ExportKind::kCode) {
    if (range_refused()) return std::nullopt;
    return options;
  }
  if (options.output.empty()) {
    error = "no output file given (-o FILE)";
    return std::nullopt;
  }
  if (!TakeOutputFormat(options, error)) return std::nullopt;
  // A table of pins has no drawing to add holes, numbers or an edge to.
  if (options.kind == ExportKind::kPins && options.format == ExportFormat::kCsv) {
    for (const auto& [option, typed] : given) {
      if (option->name == "--hole-diameter" || option->name == "--numbers" ||
          option->name == "--board-diameter") {
        error = "option " + typed + " draws on a DXF or SVG, not on the pins' CSV";
        return std::nullopt;
      }
    }
  }
  if (command.needs_diameter && !options.diameter) {
    error = "give the diameter of the pin circle (--diameter 500mm, 50cm or 20in)";
    return std::nullopt;
  }
  if (options.kind == ExportKind::kTemplate && !options.page && !options.paper_none) {
    options.page = FindPaper("A4");
  }
  if (range_refused()) return std::nullopt;
  return options;
}

}  // namespace twl::exporter
