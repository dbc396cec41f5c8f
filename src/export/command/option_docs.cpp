// The option table as --help text, manual page and bash completion.
#include "export/command/option_docs.h"

#include <cctype>
#include <vector>

#include "model/palette_table.h"

namespace twl::exporter {

namespace {

// Minus signs as the manual page writes them.
std::string Roff(std::string_view text) {
  // Only '-' is escaped: "--used-pins" becomes "\-\-used\-pins". Quotes, backslashes and leading
  // dots pass through unchanged, so roff already in the text keeps its meaning.
  std::string roff;
  for (char c : text) {
    if (c == '-') roff += '\\';
    roff += c;
  }
  return roff;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for a negative char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A value name in capitals ("FILE", "N") stands for what the user puts there; any other
// ("4:3", "rim|cut") is written as it is.
bool IsPlaceholder(std::string_view value_name) {
  for (char c : value_name) {
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  }
  // An empty name passes the loop without a mismatch, so it is ruled out here.
  return !value_name.empty();
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const FormatEntry& format : ExportFormats()) names.emplace_back(format.name);
  return names;
}

// The option's tag in the manual: its names in bold, a value to put there in italics.
std::string ManualTag(const OptionEntry& option) {
  const std::string name = Roff(option.name);
  const std::string short_name = Roff(option.short_name);
  // .BR sets its arguments in bold and roman by turns and joins them without blanks, so the comma
  // and its blank travel together as one quoted argument.
  if (option.value_name.empty()) {
    return short_name.empty() ? ".B " + name : ".BR " + short_name + " \", \" " + name;
  }
  if (IsPlaceholder(option.value_name)) {
    // The blank sits inside the quotes because .BI would otherwise join the name and the value.
    const std::string value = " \" " + Lower(option.value_name) + "\"";
    return short_name.empty() ? ".BI " + name + value
                              : ".BI " + short_name + value + " \"\\fR, \\fP\" " + name + value;
  }
  const std::string_view literal = option.value_name;
  if (literal.find('|') == std::string_view::npos) return ".B " + name + " " + Roff(literal);
  // "rim|cut" gives .BR NAME " " rim | cut: the choices fall on the bold turns, the blank and the
  // bars on the roman ones. Adding or dropping one argument would swap the fonts of all that
  // follow.
  std::string tag = ".BR " + name + " \" \"";
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = literal.find('|', start);
    // For the last choice `bar` is npos; the huge count is cut to the end of the text by substr,
    // so it needs no case of its own.
    tag += " " + Roff(literal.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    tag += " |";
    start = bar + 1;
  }
  return tag;
}

// ".B 1\nStandard IBM (the default),\n.B 2\n...": each palette's number and name.
std::string PaletteManual() {
  std::string text;
  for (int number = 1; number <= kPaletteCount; ++number) {
    // The newline goes before each entry but the first, so the text ends without one;
    // ManualOptionList adds it.
    text += (number > 1 ? "\n" : "") + std::string(".B ") + std::to_string(number) + "\n" +
            std::string(kPaletteNames[static_cast<std::size_t>(number - 1)]) +
            (number == 1 ? " (the default)" : "") + (number == kPaletteCount ? "." : ",");
  }
  return text;
}

// "1 Standard IBM (default), 2 Rainbow Colors,\n3 New Psychedelic": broken into lines of the
// width --help gives an option's text.
std::string PaletteHelp() {
  // The 24 is the column ExportUsage starts option text at (kOptionColumn in export_usage.cpp);
  // the two must change together, here and in OptionHelp.
  constexpr std::size_t kTextWidth = 80 - 24;
  std::string help;
  std::size_t line_start = 0;
  for (int number = 1; number <= kPaletteCount; ++number) {
    // The comma is part of the entry before it is measured, so it can't run over the width.
    std::string entry = std::to_string(number) + " " +
                        std::string(kPaletteNames[static_cast<std::size_t>(number - 1)]) +
                        (number == 1 ? " (default)" : "") + (number < kPaletteCount ? "," : "");
    if (number > 1) {
      // The 1 is the joining blank. With the names above, 25 + 1 + 17 = 43 fits in 56, but the
      // third entry would need 43 + 1 + 17 = 61 and starts a new line. An entry wider than the
      // limit still gets a line of its own.
      const bool fits = help.size() - line_start + 1 + entry.size() <= kTextWidth;
      help += fits ? " " : "\n";
      if (!fits) line_start = help.size();
    }
    help += entry;
  }
  return help;
}

std::string ManualText(const OptionEntry& option) {
  // Palettes and formats are listed from their own tables, so a new one shows up here without an
  // edit to the option's manual text.
  if (option.kind == ValueKind::kPalette) return PaletteManual();
  if (option.kind != ValueKind::kFormat) {
    const ValueRange* range = RangeOf(option);
    if (range == nullptr) return std::string(option.manual);
    std::string words = RangeInWords(*range);
    // The range becomes a sentence of its own. Overwriting the first letter relies on RangeInWords
    // giving text that is not empty and begins with "f".
    words.front() = 'F';
    return std::string(option.manual) + "\n" + Roff(words) + ".";
  }
  // .BR png ", " svg ... " or " dxf .
  const std::vector<std::string> names = FormatNames();
  std::string text = ".BR";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " \" or \"" : " \", \"";
    text += " " + names[i];
  }
  // The full stop is a separate argument, so it lands on a roman turn after the last bold name.
  return text + " .";
}

std::string Words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The words a completion case matches the option by: "-o | --output".
std::string Patterns(const OptionEntry& option) {
  std::string patterns = option.short_name.empty() ? "" : std::string(option.short_name) + " | ";
  patterns += option.name;
  // An alias is matched so that its value completes too, but CompletionCommandOptions never offers
  // it.
  if (!option.alias.empty()) patterns += " | " + std::string(option.alias);
  return patterns;
}

std::string CompletionCommands() {
  std::vector<std::string> names;
  for (const CommandEntry& command : ExportCommands()) names.emplace_back(command.name);
  return Words(names);
}

std::string CompletionProgramOptions() {
  std::vector<std::string> names;
  for (const OptionEntry& option : ExportOptionTable()) {
    if (option.ends_run) names.emplace_back(option.name);
  }
  return Words(names);
}

// The case arms that offer an option's values.
std::string CompletionValues() {
  std::string arms;
  // These are gathered during the loop and share one arm after it.
  std::vector<std::string> free_values;  // lengths and numbers
  for (const OptionEntry& option : ExportOptionTable()) {
    const std::string patterns = Patterns(option);
    // Each kind of value decides what its arm offers; a kind without a case here would get no arm.
    switch (option.kind) {
      case ValueKind::kFlag:
        break;
      case ValueKind::kFile:
        arms += "    " + patterns + ") _twl_export_files; return ;;\n";
        break;
      case ValueKind::kChoice:
        arms += "    " + patterns + ") _twl_export_words \"" + std::string(option.choices) +
                "\"; return ;;\n";
        break;
      case ValueKind::kPalette: {
        std::vector<std::string> numbers;
        for (int number = 1; number <= kPaletteCount; ++number) {
          numbers.push_back(std::to_string(number));
        }
        arms += "    " + patterns + ") _twl_export_words \"" + Words(numbers) + "\"; return ;;\n";
        break;
      }
      case ValueKind::kFormat: {
        arms += "    " + patterns + ")\n      case $command in\n";
        // --format offers just what the command already typed can write, through an inner case on
        // $command.
        for (const CommandEntry& command : ExportCommands()) {
          std::vector<std::string> formats;
          for (const FormatMaker& writes : command.writes) {
            const ExportFormat format = writes.format;
            formats.emplace_back(FormatOf(format).name);
          }
          // A command that writes no file gets no inner arm and falls to the *) below, as does a
          // line with no known command yet; that one offers every format.
          if (formats.empty()) continue;
          arms += "        " + std::string(command.name) + ") _twl_export_words \"" +
                  Words(formats) + "\" ;;\n";
        }
        arms += "        *) _twl_export_words \"" + Words(FormatNames()) + "\" ;;\n";
        arms += "      esac\n      return\n      ;;\n";
        break;
      }
      case ValueKind::kLength:
      case ValueKind::kNumber:
        free_values.push_back(patterns);
        break;
    }
  }
  // With nothing gathered the arm is left out: a bash case arm without a pattern is a syntax
  // error. The '#' line goes into the script itself.
  if (!free_values.empty()) {
    arms += "    # A length or a number: nothing to offer.\n    ";
    for (std::size_t i = 0; i < free_values.size(); ++i) {
      arms += (i > 0 ? " | " : "") + free_values[i];
    }
    arms += ") COMPREPLY=(); return ;;\n";
  }
  return arms;
}

// The case arms that set the options each command takes.
std::string CompletionCommandOptions() {
  std::string arms;
  for (const CommandEntry& command : ExportCommands()) {
    std::vector<std::string> names;
    for (const OptionEntry& option : ExportOptionTable()) {
      // Going through the option table, not the command's own list, gives the words in table
      // order. A short name is offered under the same condition as in --help.
      if (!Takes(CommandsTaking(option.name), command.kind)) continue;
      if (option.short_in_help) names.emplace_back(option.short_name);
      names.emplace_back(option.name);
    }
    arms += "      " + std::string(command.name) + ") options=\"" + Words(names) + "\" ;;\n";
  }
  return arms;
}

// The test for a command that takes no design.
std::string CompletionNoDesign() {
  // --used-pins gives a command without a design one: the design whose pins are used.
  const OptionEntry* used_pins = FindOption("--used-pins");
  std::string test;
  for (const CommandEntry& command : ExportCommands()) {
    if (command.design == DesignUse::kAlways) continue;
    std::string name = "$command == " + std::string(command.name);
    if (used_pins != nullptr && Takes(CommandsTaking(used_pins->name), command.kind)) {
      // The test holds while --used-pins is not on the line. The blanks put round the joined words
      // let it match as a whole word even in first or last place.
      name = "($command == " + std::string(command.name) + " && \" ${COMP_WORDS[*]} \" != *\" " +
             std::string(used_pins->name) + " \"*)";
    }
    test += (test.empty() ? "" : " || ") + name;
  }
  // An empty [[ ]] is a bash syntax error, so with no such command the test is whether no command
  // has been typed.
  return test.empty() ? "[[ -z $command ]]" : "[[ " + test + " ]]";
}

// `text` with each @WORD@ replaced by its words; a failure for a word left unfilled or one that
// is missing.
Result<std::string> Fill(std::string text,
                         const std::vector<std::pair<std::string, std::string>>& words) {
  for (const auto& [word, filling] : words) {
    const std::string marker = "@" + word + "@";
    const std::size_t at = text.find(marker);
    // Only the first occurrence is filled, so each marker must stand in the template once; a
    // second one is caught by the scan below.
    if (at == std::string::npos) return Failed("the template lacks " + marker);
    text.replace(at, marker.size(), filling);
  }
  // A marker is @ and capitals; the script's own @ ("${COMP_WORDS[@]}") is none.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
    std::size_t end = at + 1;
    while (end < text.size() &&
           (std::isupper(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
      ++end;
    }
    // A marker needs at least one letter and a closing @. In "[@]" the scan stops at once on ']',
    // leaving end == at + 1, so it is passed over.
    if (end > at + 1 && end < text.size() && text[end] == '@') {
      return Failed("the template holds an unknown " + text.substr(at, end + 1 - at));
    }
  }
  return text;
}

}  // namespace

std::string OptionHelp(const OptionEntry& option) {
  if (option.kind == ValueKind::kFormat) return JoinedWithOr(FormatNames());
  if (option.kind == ValueKind::kPalette) return PaletteHelp();
  std::string help(option.help);
  const ValueRange* range = RangeOf(option);
  // Empty help must stay empty even when there is a range, because ExportUsage leaves out options
  // without text.
  if (range == nullptr || help.empty()) return help;
  // The range after the text's last line when it fits the 80 columns of --help, else below.
  constexpr std::size_t kTextWidth = 80 - 24;
  const std::string words = RangeInWords(*range);
  const std::size_t line_start = help.rfind('\n') == std::string::npos ? 0 : help.rfind('\n') + 1;
  // The 2 is for "; ". A last line of 40 characters takes a range of up to 14 (40 + 2 + 14 = 56);
  // a longer range goes on a new line.
  const bool fits = help.size() - line_start + 2 + words.size() <= kTextWidth;
  return help + (fits ? "; " : "\n") + words;
}

std::string ManualCommandList() {
  std::string list;
  for (const CommandEntry& command : ExportCommands()) {
    list += ".TP\n.B " + std::string(command.name) + "\n" + std::string(command.manual) + "\n";
    if (command.options.size() == 0) continue;
    // ".BR \\-\\-diameter " (needed), " \\-\\-paper .": the names bold, what the manual adds
    // and the commas between them upright.
    list += "Options:\n.BR";
    std::size_t i = 0;
    for (std::string_view entry : command.options) {
      // An entry may carry a remark after its name: "--diameter (needed)" splits at 10 into the
      // name and " (needed)", which keeps its leading blank.
      const std::size_t blank = entry.find(' ');
      list += " " + Roff(entry.substr(0, blank));
      const std::string added =
          blank == std::string_view::npos ? "" : std::string(entry.substr(blank));
      if (++i < command.options.size()) {
        // Remark and comma form a single roman argument, so the next name is bold again.
        list += " \"" + added + ", \"";
      } else if (!added.empty()) {
        list += " \"" + added + "\"";
      }
    }
    list += " .\n";
  }
  return list;
}

std::string ManualOptionList() {
  std::string list;
  for (const OptionEntry& option : ExportOptionTable()) {
    // Unlike --help, the manual lists every option of the table, also one whose help text is
    // empty.
    list += ".TP\n" + ManualTag(option) + "\n" + ManualText(option) + "\n";
  }
  return list;
}

Result<std::string> FillCompletion(std::string_view script) {
  // Each arm ends its own line; the markers stand alone on theirs.
  std::string values = CompletionValues();
  std::string command_options = CompletionCommandOptions();
  // pop_back is undefined on an empty string, so the tables must yield at least one arm for each
  // of the two.
  values.pop_back();
  command_options.pop_back();
  return Fill(std::string(script), {{"COMMANDS", CompletionCommands()},
                                    {"PROGRAM_OPTIONS", CompletionProgramOptions()},
                                    {"VALUES", values},
                                    {"COMMAND_OPTIONS", command_options},
                                    {"NO_DESIGN", CompletionNoDesign()}});
}

Result<std::string> FillManual(std::string_view page) {
  std::string text(page);
  // The newline is replaced along with the marker, since the generated list ends its own last
  // line.
  const std::string line = std::string(kManualOptionsLine) + "\n";
  const std::size_t at = text.find(line);
  if (at == std::string::npos) {
    return Failed("the manual page lacks the line " + std::string(kManualOptionsLine));
  }
  text.replace(at, line.size(), ManualOptionList());
  const std::string commands_line = std::string(kManualCommandsLine) + "\n";
  // This search runs over the page with the option list already in it, so no option's manual text
  // may contain the commands line.
  const std::size_t commands_at = text.find(commands_line);
  if (commands_at == std::string::npos) {
    return Failed("the manual page lacks the line " + std::string(kManualCommandsLine));
  }
  text.replace(commands_at, commands_line.size(), ManualCommandList());
  return text;
}

}  // namespace twl::exporter
