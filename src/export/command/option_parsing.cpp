// Parsing the command line: each option is read as the option table says.
#include "export/command/option_parsing.h"

#include <cctype>
#include <utility>

#include "export/command/export_commands.h"
#include "export/options/option_table.h"
#include "export/output/output_file.h"

namespace twl::exporter {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The format of the output, from --format or else from its extension; a failure for one the
// command does not write or none at all.
Done TakeOutputFormat(ExportOptions& options) {
  const CommandEntry& command = CommandOf(options.kind);
  if (options.format_word.empty() && IsStandardOutput(options.output)) {
    // Standard output has no extension: a command of one format writes that one.
    if (command.writes.size() == 1) {
      options.format = command.writes.begin()->format;
      return {};
    }
    return Failed("give --format for standard output: " + std::string(command.name) + " writes " +
                  FormatsInWords(command));
  }
  const std::string word =
      options.format_word.empty() ? Lower(ExtensionOf(options.output)) : options.format_word;
  const std::optional<ExportFormat> format = FindFormat(word);
  if (format && Writes(command, *format)) {
    options.format = *format;
    return {};
  }
  const std::string formats = FormatsInWords(command);
  return Failed(word.empty() ? "cannot tell the format of \"" + options.output +
                                   "\": " + std::string(command.name) + " writes " + formats +
                                   " (name the file so, or give --format)"
                             : std::string(command.name) + " writes " + formats + ", not " +
                                   (format ? std::string(FormatOf(*format).name) : word));
}

// A command line that makes no sense.
CommandLine Wrong(std::string message) {
  return {Failed(std::move(message)), Refusal::kWrongUse};
}

}  // namespace

CommandLine ParseExportOptions(const std::vector<std::string>& args) {
  ExportOptions options;
  Done range;  // the first value outside its option's range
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
        return Wrong("unknown option " + arg);
      }
      if (kind) {
        positional.push_back(arg);
        continue;
      }
      kind = FindCommand(arg);
      if (!kind) {
        return Wrong("unknown command \"" + arg + "\" (" + CommandList() + ")");
      }
      continue;
    }
    // An option the command refuses is named before anything about its value (--demo is known
    // only once the whole line is read: --used-pins makes a command take a design).
    if (kind && !Takes(CommandsTaking(option->name), *kind) && !option->ends_run &&
        option->name != "--demo") {
      return Wrong("option " + arg + " does not apply to " + std::string(CommandOf(*kind).name));
    }
    given.emplace_back(option, arg);
    std::string text;
    if (option->kind != ValueKind::kFlag) {
      if (attached) {
        text = *attached;
      } else if (i + 1 < args.size()) {
        text = args[++i];
      } else {
        return Wrong("option " + arg + " needs a value");
      }
    }
    OptionValue value{text, {}};
    if (option->kind == ValueKind::kLength) {
      const std::optional<Length> length = ParseLength(text);
      if (!length) {
        return Wrong(std::string(option->noun) + " \"" + text +
                     "\" is not a length such as 500mm, 50cm, 1.2m or 20in");
      }
      value.length = *length;
    }
    if (Done taken = option->take(value, options); !taken) return Wrong(taken.message());
    // A wrong command line is told first; a value out of range once the rest makes sense.
    if (range) range = InRange(*option, value);
    if (option->ends_run) return {options};
  }
  if (!kind) {
    return Wrong("no command given (" + CommandList() + ")");
  }
  options.kind = *kind;
  const CommandEntry& command = CommandOf(options.kind);
  // With --used-pins a command that otherwise draws no design reads one, and so takes --demo.
  const bool takes_design = command.design == DesignUse::kAlways || options.used_pins;
  for (const auto& [option, typed] : given) {
    const bool names_design = option->name == "--demo" && takes_design;
    if (!Takes(CommandsTaking(option->name), options.kind) && !names_design) {
      return Wrong("option " + typed + " does not apply to " + std::string(command.name));
    }
  }
  if (positional.size() > 1 || (!takes_design && !positional.empty())) {
    return Wrong("one design only: \"" + positional.back() + "\" is one too many");
  }
  if (takes_design) {
    if (positional.empty() == !options.demonstration) {
      return Wrong(options.demonstration ? "give a design file or --demo, not both"
                                         : "no design given (a design file, or --demo N)");
    }
    if (!positional.empty()) options.design_path = positional.front();
  }
  options.four_by_three = options.aspect_four_by_three.value_or(options.kind == ExportKind::kSpin);
  // A command that prints writes no file.
  if (command.writes.size() == 0) {
    if (!range) return {range.failure(), Refusal::kOutOfRange};
    return {options};
  }
  if (options.output.empty()) {
    return Wrong("no output file given (-o FILE)");
  }
  if (Done format = TakeOutputFormat(options); !format) return Wrong(format.message());
  // A table of pins has no drawing to add holes, numbers or an edge to.
  if (options.kind == ExportKind::kPins && options.format == ExportFormat::kCsv) {
    for (const auto& [option, typed] : given) {
      if (option->name == "--hole-diameter" || option->name == "--numbers" ||
          option->name == "--board-diameter") {
        return Wrong("option " + typed + " draws on a DXF or SVG, not on the pins' CSV");
      }
    }
  }
  if (command.needs_diameter && !options.diameter) {
    return Wrong("give the diameter of the pin circle (--diameter 500mm, 50cm or 20in)");
  }
  if (options.kind == ExportKind::kTemplate && !options.page && !options.paper_none) {
    options.page = FindPaper("A4");
  }
  if (!range) return {range.failure(), Refusal::kOutOfRange};
  return {options};
}

}  // namespace twl::exporter
