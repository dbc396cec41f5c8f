// The maker's tools in the page (window.twl.export): twl-export's outputs of the current design,
// made by twl-export's own way from a design to a file (MakeExport). The page's tools are the
// command table's formats that name one; the page hands over the tool's name and twl-export's
// options as `--name value` words, read by twl-export's option table, so the names, the checks
// and the messages are the command line's.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/command/export_commands.h"
#include "export/command/export_make.h"
#include "export/command/option_parsing.h"
#include "export/options/option_table.h"

namespace {

using namespace twl::exporter;

// A tool of the page: the command and format of the table that name it.
struct Tool {
  const CommandEntry* command = nullptr;
  const FormatMaker* writes = nullptr;
};

std::vector<Tool> PageTools() {
  std::vector<Tool> tools;
  for (const CommandEntry& command : ExportCommands()) {
    for (const FormatMaker& writes : command.writes) {
      if (!writes.page_tool.empty()) tools.push_back({&command, &writes});
    }
  }
  return tools;
}

// What a tool made: a file's bytes, or a PNG's RGBA pixels and the chunks it carries.
struct PageMade {
  std::string file_name;
  std::string note;  // what the maker should know about the file, or ""
  std::string bytes;
  PagePicture picture;
};

// The notes as sentences.
std::string Sentences(const std::vector<Note>& notes) {
  std::string text;
  for (const Note& note : notes) {
    std::string sentence = note.text;
    if (sentence.empty()) continue;
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    text += (text.empty() ? "" : " ") + sentence + ".";
  }
  return text;
}

// The number of words before the options: the tool, the design code, the palette shown, the
// start colour rotation delay in force.
constexpr std::size_t kLeadingWords = 4;

// The tool `words[0]` of the design code `words[1]`, shown in palette `words[2]` and spun with
// the start colour rotation delay `words[3]`, with the options `words[4...]`.
twl::Result<PageMade> MakeTool(const std::vector<std::string>& words) {
  const std::vector<Tool> tools = PageTools();
  const auto tool = std::find_if(tools.begin(), tools.end(), [&](const Tool& entry) {
    return !words.empty() && words[0] == entry.writes->page_tool;
  });
  if (tool == tools.end()) {
    std::string names;
    for (const Tool& entry : tools) {
      names += std::string(names.empty() ? "" : ", ") + std::string(entry.writes->page_tool);
    }
    return twl::Failed("unknown kind \"" + (words.empty() ? "" : words[0]) + "\" (" + names + ")");
  }
  const CommandEntry& command = *tool->command;
  if (words.size() < kLeadingWords) return twl::Failed("the page's call lacks the design's words");
  const std::vector<std::string> given(words.begin() + kLeadingWords, words.end());
  const auto names = [&](const std::string& option) {
    return std::any_of(given.begin(), given.end(), [&](const std::string& word) {
      return word == option || word.rfind(option + "=", 0) == 0;
    });
  };
  // The page's template is its print document, made from the table's SVG entry.
  const bool template_tool = command.kind == ExportKind::kTemplate;
  // The page's template is a document the browser prints, as itself or into a PDF.
  if (template_tool && names("--format")) {
    return twl::Failed(
        "the page makes the pin template as a document to print, not as a file of a format: "
        "leave out the format, open the template and print it, choosing the browser's "
        "\"Save as PDF\" printer for a PDF (at 100 %, \"Actual size\")");
  }
  const bool takes_design = command.design == DesignUse::kAlways || names("--used-pins");
  if (takes_design && words[1].empty()) {
    return twl::Failed("no design yet: draw or get one first");
  }
  // The print document is HTML; every other file is named for its format.
  const std::string extension =
      template_tool ? "html" : std::string(FormatOf(tool->writes->format).extension);
  const std::string file_name =
      template_tool
          ? (takes_design ? words[1] + "-template." : std::string("pin-template.")) + extension
          : words[1] + "." + extension;
  std::vector<std::string> args = {std::string(command.name)};
  if (takes_design) args.push_back(words[1]);
  args.insert(args.end(), given.begin(), given.end());
  // What TWL shows and spins with now, unless the options name it: the palette, the pause.
  for (const auto& [name, value] :
       {std::pair{"--palette", words[2]}, std::pair{"--delay", words[3]}}) {
    if (!names(name) && TakesOption(command, name)) {
      args.insert(args.end(), {name, value});
    }
  }
  for (const std::string& word :
       {std::string("--format"), std::string(FormatOf(tool->writes->format).name),
        std::string("-o"), file_name}) {
    args.push_back(word);
  }
  const CommandLine line = ParseExportOptions(args);
  const twl::Result<ExportOptions>& options = line.options;
  if (!options) return twl::Failed(options.message());
  Export exported = MakeExport(*options);
  if (!exported.made) return twl::Failed(exported.made.message());
  PageMade made;
  made.file_name = file_name;
  made.note = Sentences(exported.notes);
  if (exported.made->bytes) made.bytes = std::move(*exported.made->bytes);
  if (exported.made->picture) made.picture = std::move(*exported.made->picture);
  return made;
}

// The page's own words for an option named in a message or note: the page's fields by their
// labels ("Pin circle", "Picture dpi"), any other option as a script names it among the
// options it hands the page ("usedPins" for --used-pins).
std::string PageOptionWords(std::string_view option) {
  if (option == "diameter") return "the pin circle";
  if (option == "dpi") return "the picture dpi";
  std::string key;
  for (std::size_t i = 0; i < option.size(); ++i) {
    if (option[i] == '-' && i + 1 < option.size()) {
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(option[++i])));
    } else {
      key += option[i];
    }
  }
  return key;
}

// `text` in the page's words: no command-line option ("--dpi") is left in it.
std::string InPageWords(const std::string& text) {
  const auto lower = [&](std::size_t i) {
    return i < text.size() && (std::islower(static_cast<unsigned char>(text[i])) != 0);
  };
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const bool option = text.compare(i, 2, "--") == 0 && lower(i + 2) &&
                        (i == 0 || std::isalnum(static_cast<unsigned char>(text[i - 1])) == 0);
    if (!option) {
      out += text[i++];
      continue;
    }
    std::size_t end = i + 2;
    while (lower(end) || (end < text.size() && text[end] == '-')) ++end;
    const std::string words = PageOptionWords(std::string_view(text).substr(i + 2, end - i - 2));
    // "option --dpi does not apply" reads "the picture dpi does not apply".
    constexpr std::string_view kOption = "option ";
    if (words.rfind("the ", 0) == 0 && out.size() >= kOption.size() &&
        out.compare(out.size() - kOption.size(), kOption.size(), kOption) == 0) {
      out.resize(out.size() - kOption.size());
    }
    out += words;
    i = end;
  }
  return out;
}

void PutWord(char* at, std::size_t word) {
  const auto value = static_cast<std::uint32_t>(word);
  std::memcpy(at, &value, 4);
}

}  // namespace

extern "C" {

// Makes the tool named by the first of the `count` NUL-ended words at `words` (then the design
// code, the palette shown, the start colour rotation delay and twl-export's options). A block the
// page frees: six 32-bit words (1 made or 0 refused, the lengths of the text, the bytes and the
// chunks, the picture's width and height), then the text (the file's name and, after a line feed, a
// note about it if any; or why it was refused), the bytes and the chunks.
char* twl_tool_export(const char* words, int count) {
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) {
    list.emplace_back(words);
    words += list.back().size() + 1;
  }
  const twl::Result<PageMade> tool = MakeTool(list);
  const PageMade refused;
  const PageMade& made = tool ? *tool : refused;
  const std::string text = !tool               ? InPageWords(tool.message())
                           : made.note.empty() ? made.file_name
                                               : made.file_name + "\n" + InPageWords(made.note);
  const std::size_t pixel_bytes = made.picture.pixels.size() * 4;
  const std::size_t data_size = made.bytes.size() + pixel_bytes;
  const std::size_t size = 24 + text.size() + data_size + made.picture.chunks.size();
  char* block = static_cast<char*>(std::malloc(size));
  if (block == nullptr) return nullptr;
  PutWord(block, tool ? 1 : 0);
  PutWord(block + 4, text.size());
  PutWord(block + 8, data_size);
  PutWord(block + 12, made.picture.chunks.size());
  PutWord(block + 16, static_cast<std::size_t>(made.picture.width));
  PutWord(block + 20, static_cast<std::size_t>(made.picture.height));
  char* at = block + 24;
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  std::memcpy(at, made.bytes.data(), made.bytes.size());
  at += made.bytes.size();
  if (pixel_bytes > 0) std::memcpy(at, made.picture.pixels.data(), pixel_bytes);
  at += pixel_bytes;
  std::memcpy(at, made.picture.chunks.data(), made.picture.chunks.size());
  return block;
}
}
