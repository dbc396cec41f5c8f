// Parsing the command line.
#include "export/export_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "export/design_source.h"

namespace twl::exporter {

namespace {

std::string Lower(std::string text) {
  // The cast matters: std::tolower is undefined for a negative char, which a byte above 127 can
  // be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number, so "300x" fails on its tail and an empty text fails outright.
  // The finite check is needed because from_chars also reads "inf" and "nan".
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12.5" stops at the point and is refused, as is a value too large for int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Shown in the errors for a missing and for an unknown command; keep it in step with KindOf.
constexpr char kCommands[] = "screen, picture, spin, template, list, player, pins or code";

std::optional<ExportKind> KindOf(const std::string& word) {
  if (word == "screen") return ExportKind::kScreen;
  if (word == "picture") return ExportKind::kPicture;
  if (word == "spin") return ExportKind::kSpin;
  if (word == "template") return ExportKind::kTemplate;
  if (word == "list") return ExportKind::kList;
  if (word == "player") return ExportKind::kPlayer;
  if (word == "pins") return ExportKind::kPins;
  if (word == "code") return ExportKind::kCode;
  return std::nullopt;
}

// The format a file name asks for by its extension.
std::string FormatOfName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.rfind('/');
  // A dot before the last slash belongs to a directory: "out.d/plan" has no extension, while
  // "plan.SVG" gives "svg". An empty result later becomes the "cannot tell the format" error.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  const std::string extension = Lower(name.substr(dot + 1));
  if (extension == "txt") return "text";
  if (extension == "htm") return "html";
  return extension;
}

// Formats must already be in lower case and under their full names, "text" and "html", which
// FormatOfName and the --format branch both see to. A change here needs the same change in
// Formats, which words the choices for the error message.
bool Allowed(ExportKind kind, const std::string& format) {
  switch (kind) {
    case ExportKind::kScreen:
      return format == "png";
    case ExportKind::kPicture:
      return format == "png" || format == "svg" || format == "pdf";
    case ExportKind::kSpin:
      return format == "gif";
    case ExportKind::kTemplate:
      return format == "svg" || format == "pdf";
    case ExportKind::kList:
      return format == "csv" || format == "text";
    case ExportKind::kPlayer:
      return format == "html";
    case ExportKind::kPins:
      return format == "csv" || format == "dxf";
    case ExportKind::kCode:
      return true;
  }
  return false;
}

std::string KindName(ExportKind kind) {
  switch (kind) {
    case ExportKind::kScreen:
      return "screen";
    case ExportKind::kPicture:
      return "picture";
    case ExportKind::kSpin:
      return "spin";
    case ExportKind::kTemplate:
      return "template";
    case ExportKind::kList:
      return "list";
    case ExportKind::kPlayer:
      return "player";
    case ExportKind::kPins:
      return "pins";
    case ExportKind::kCode:
      return "code";
  }
  return "";
}

std::string Formats(ExportKind kind) {
  switch (kind) {
    case ExportKind::kScreen:
      return "png";
    case ExportKind::kPicture:
      return "png, svg or pdf";
    case ExportKind::kSpin:
      return "gif";
    case ExportKind::kTemplate:
      return "svg or pdf";
    case ExportKind::kList:
      return "csv or text (.txt)";
    case ExportKind::kPlayer:
      return "html";
    case ExportKind::kPins:
      return "csv or dxf";
    case ExportKind::kCode:
      return "";
  }
  return "";
}

// The commands each option means something to; any other command refuses it.
struct OptionUse {
  std::string_view option;
  // The list refers to an array that lives as long as kOptionUses because the struct is
  // initialised as an aggregate. A constructor taking the list would end that and leave it
  // dangling.
  std::initializer_list<ExportKind> kinds;
};
using K = ExportKind;
// Options stand here under their canonical names; the other spellings, -o and --by-color, are
// turned into these before the lookup.
const OptionUse kOptionUses[] = {
    {"--output", {K::kScreen, K::kPicture, K::kSpin, K::kTemplate, K::kList, K::kPlayer, K::kPins}},
    {"--format", {K::kScreen, K::kPicture, K::kSpin, K::kTemplate, K::kList, K::kPlayer, K::kPins}},
    {"--demo", {K::kScreen, K::kPicture, K::kSpin, K::kList, K::kPlayer, K::kCode}},
    {"--palette", {K::kScreen, K::kPicture, K::kSpin, K::kList, K::kPlayer}},
    {"--aspect", {K::kScreen, K::kSpin}},
    {"--diameter", {K::kPicture, K::kTemplate, K::kList, K::kPlayer, K::kPins}},
    {"--page", {K::kPicture}},
    {"--landscape", {K::kPicture}},
    {"--margin", {K::kPicture}},
    {"--dpi", {K::kPicture}},
    {"--thread", {K::kPicture}},
    {"--background", {K::kPicture}},
    {"--pins", {K::kPicture}},
    {"--delay", {K::kSpin}},
    {"--paper", {K::kTemplate}},
    {"--min-spacing", {K::kTemplate}},
    {"--all-pages", {K::kTemplate}},
    {"--by-colour", {K::kList, K::kPlayer}},
    {"--wrap", {K::kList, K::kPlayer}},
    {"--reserve", {K::kList, K::kPlayer}},
    {"--spool", {K::kList, K::kPlayer}},
    {"--jumps", {K::kList, K::kPlayer}},
};

bool Applies(std::string_view option, ExportKind kind) {
  for (const OptionUse& use : kOptionUses) {
    if (use.option != option) continue;
    for (ExportKind k : use.kinds) {
      if (k == kind) return true;
    }
    return false;
  }
  // Whatever the table does not list passes. This is needed because the command word and the
  // design file are looked up as well, but it also means that a new option left out of the table
  // is accepted by every command.
  return true;
}

}  // namespace

// Reads all arguments first and checks them against the command afterwards, since the command may
// follow its options. Each nullopt comes with a message in `error`. When an option that takes a
// value is repeated, the later value replaces the earlier.
std::optional<ExportOptions> ParseExportOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  ExportOptions options;
  std::optional<ExportKind> kind;
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> given;  // options as named here and as typed
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> attached;
    // Only the first equals sign splits, so "--output=a=b.png" gives the value "a=b.png". The
    // short -o has no such form.
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      attached = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    // Taking the next argument moves the loop's own i, so call this once per option. That argument
    // is taken even if it starts with a dash, which lets "--reserve -5" reach the range check and
    // get its message.
    const auto value = [&]() -> std::optional<std::string> {
      if (attached) return attached;
      if (i + 1 < args.size()) return args[++i];
      error = "option " + arg + " needs a value";
      return std::nullopt;
    };
    // Both ways of failing leave `error` set, a missing value through value() and a bad length
    // here, so callers just return.
    const auto length = [&](const char* what) -> std::optional<Length> {
      const std::optional<std::string> text = value();
      if (!text) return std::nullopt;
      const std::optional<Length> parsed = ParseLength(*text);
      if (!parsed)
        error = std::string(what) + " \"" + *text +
                "\" is not a length such as 500mm, 50cm, 1.2m or 20in";
      return parsed;
    };
    // The spelling used on the command line is kept beside the canonical one, so that a refusal
    // names the option as the user wrote it.
    const std::string typed = arg;
    const std::string canonical = arg == "-o"           ? "--output"
                                  : arg == "--by-color" ? "--by-colour"
                                                        : arg;
    given.emplace_back(canonical, typed);
    if (arg == "--help" || arg == "-h") {
      // Returns at once, with no command or design required and the rest unread, so a caller must
      // look at help and version before the other fields. A mistake earlier on the line is still
      // reported first.
      options.help = true;
      return options;
    }
    if (arg == "--version") {
      options.version = true;
      return options;
    }
    if (arg == "-o" || arg == "--output") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.output = *v;
    } else if (arg == "--format") {
      const auto v = value();
      if (!v) return std::nullopt;
      // The same two aliases as in FormatOfName, so "--format TXT" and a name ending in .txt both
      // arrive as "text".
      options.format = Lower(*v) == "txt" ? "text" : Lower(*v) == "htm" ? "html" : Lower(*v);
    } else if (arg == "--demo") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.demonstration = FindDemonstration(*v);
      if (!options.demonstration) {
        error =
            "there is no demonstration \"" + *v + "\" (1-4, CLASSIC1, ROTATE7, ROPE1, CLASSIC2)";
        return std::nullopt;
      }
    } else if (arg == "--palette") {
      const auto v = value();
      if (!v) return std::nullopt;
      const auto n = ParseWhole(*v);
      if (!n || *n < 1 || *n > 3) {
        error = "palette \"" + *v + "\" is not 1, 2 or 3";
        return std::nullopt;
      }
      options.palette = *n;
    } else if (arg == "--aspect") {
      const auto v = value();
      if (!v) return std::nullopt;
      if (*v != "4:3" && *v != "screen") {
        error = "aspect \"" + *v + "\" is not 4:3 (or screen)";
        return std::nullopt;
      }
      options.four_by_three = *v == "4:3";
    } else if (arg == "--diameter") {
      options.diameter = length("diameter");
      if (!options.diameter) return std::nullopt;
    } else if (arg == "--page" || arg == "--paper") {
      const auto v = value();
      if (!v) return std::nullopt;
      // Both options fill options.page, but the table gives --page to picture and --paper to
      // template, so no accepted command line has both. Only --paper knows "none"; "--page none"
      // is looked up as a paper name.
      options.paper_none = arg == "--paper" && Lower(*v) == "none";
      if (!options.paper_none) {
        options.page = FindPaper(*v);
        if (!options.page) {
          error = "paper \"" + *v + "\" is none of A4, A3, A2, A1, A0, Letter, Legal, Tabloid";
          return std::nullopt;
        }
      }
    } else if (arg == "--landscape") {
      options.landscape = true;
    } else if (arg == "--margin") {
      const auto l = length("margin");
      if (!l) return std::nullopt;
      options.margin_mm = l->mm;
    } else if (arg == "--thread") {
      const auto l = length("thread width");
      if (!l) return std::nullopt;
      options.thread_width_mm = l->mm;
    } else if (arg == "--min-spacing") {
      const auto l = length("spacing");
      if (!l) return std::nullopt;
      options.min_spacing_mm = l->mm;
    } else if (arg == "--dpi") {
      const auto v = value();
      if (!v) return std::nullopt;
      const auto n = ParseNumber(*v);
      if (!n) {
        error = "resolution \"" + *v + "\" is not a number";
        return std::nullopt;
      }
      options.dpi = *n;
    } else if (arg == "--background") {
      const auto v = value();
      if (!v) return std::nullopt;
      if (Lower(*v) != "black" && Lower(*v) != "white") {
        error = "background \"" + *v + "\" is not black or white";
        return std::nullopt;
      }
      options.white_background = Lower(*v) == "white";
    } else if (arg == "--pins") {
      options.show_pins = true;
    } else if (arg == "--delay") {
      const auto v = value();
      if (!v) return std::nullopt;
      const auto n = ParseWhole(*v);
      if (!n || *n < 5 || *n > 32767) {
        error = "delay \"" + *v + "\" is not a whole number of delay units from 5 to 32767";
        return std::nullopt;
      }
      options.delay_units = *n;
    } else if (arg == "--by-colour" || arg == "--by-color") {
      options.order = WindingOrder::kByColour;
    } else if (arg == "--all-pages") {
      options.all_pages = true;
    } else if (arg == "--wrap") {
      const auto l = length("wrap");
      if (!l) return std::nullopt;
      // Written as a negation so that a value that is not a number fails too. Zero is allowed
      // here, whereas a spool of zero length is refused below.
      if (!(l->mm >= 0)) {
        error = "the wrap round a pin must not be negative";
        return std::nullopt;
      }
      options.budget.wrap_mm = l->mm;
    } else if (arg == "--spool") {
      const auto l = length("spool");
      if (!l) return std::nullopt;
      if (!(l->mm > 0)) {
        error = "a spool must hold a positive length";
        return std::nullopt;
      }
      options.budget.spool = *l;
    } else if (arg == "--reserve") {
      const auto v = value();
      if (!v) return std::nullopt;
      std::string number = *v;
      // "10" and "10%" mean the same. Just one sign is removed, so "10%%" still fails in
      // ParseNumber, and so does "%" alone, which leaves an empty text.
      if (!number.empty() && number.back() == '%') number.pop_back();
      const auto n = ParseNumber(number);
      if (!n || *n < 0 || *n > 1000) {
        error = "reserve \"" + *v + "\" is not a percentage from 0 to 1000";
        return std::nullopt;
      }
      options.budget.reserve_percent = *n;
    } else if (arg == "--jumps") {
      const auto v = value();
      if (!v) return std::nullopt;
      if (Lower(*v) != "rim" && Lower(*v) != "cut") {
        error = "jumps \"" + *v + "\" is not rim or cut";
        return std::nullopt;
      }
      options.budget.jumps = Lower(*v) == "cut" ? JumpThread::kCut : JumpThread::kAlongRim;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return std::nullopt;
    } else if (!kind) {
      // The first plain word is the command, wherever it stands among the options; later ones are
      // kept as designs and counted after the loop.
      kind = KindOf(arg);
      if (!kind) {
        error = "unknown command \"" + arg + "\" (" + kCommands + ")";
        return std::nullopt;
      }
    } else {
      positional.push_back(arg);
    }
  }
  if (!kind) {
    error = std::string("no command given (") + kCommands + ")";
    return std::nullopt;
  }
  options.kind = *kind;
  for (const auto& [canonical, typed] : given) {
    // With "--dpi 300 spin" the option was read before the command was known; it is refused here
    // because the table gives --dpi to picture alone.
    if (!Applies(canonical, options.kind)) {
      error = "option " + typed + " does not apply to " + KindName(options.kind);
      return std::nullopt;
    }
  }
  // The two commands without a design are also the two that the table bars from --demo, so only a
  // stray file name is left to refuse for them.
  const bool needs_design =
      options.kind != ExportKind::kTemplate && options.kind != ExportKind::kPins;
  if (positional.size() > 1 || (!needs_design && !positional.empty())) {
    error = "one design only: \"" + positional.back() + "\" is one too many";
    return std::nullopt;
  }
  if (needs_design) {
    // The sides are equal in the two wrong cases: neither source given (true and true) or both
    // given (false and false). A file alone compares false with true and passes.
    if (positional.empty() == !options.demonstration) {
      error = options.demonstration ? "give a design file or --demo, not both"
                                    : "no design given (a design file, or --demo N)";
      return std::nullopt;
    }
    if (!positional.empty()) options.design_path = positional.front();
  }
  // Code needs no output file, format or diameter, and the table has already refused those
  // options, so it leaves before their checks.
  if (options.kind == ExportKind::kCode) return options;
  if (options.output.empty()) {
    error = "no output file given (-o FILE)";
    return std::nullopt;
  }
  // A given --format wins over the file's extension, and the name is consulted only without one.
  if (options.format.empty()) options.format = FormatOfName(options.output);
  if (!Allowed(options.kind, options.format)) {
    const std::string command = KindName(options.kind);
    error = options.format.empty()
                ? "cannot tell the format of \"" + options.output + "\": " + command + " writes " +
                      Formats(options.kind) + " (name the file so, or give --format)"
                : command + " writes " + Formats(options.kind) + ", not " + options.format;
    return std::nullopt;
  }
  // Picture and player accept a diameter as well but can do without it, so they are not held to it
  // here.
  if ((options.kind == ExportKind::kTemplate || options.kind == ExportKind::kList ||
       options.kind == ExportKind::kPins) &&
      !options.diameter) {
    error = "give the diameter of the pin circle (--diameter 500mm, 50cm or 20in)";
    return std::nullopt;
  }
  // Only a template falls back to A4. A picture without --page leaves options.page unset, and
  // "--paper none" is respected.
  if (options.kind == ExportKind::kTemplate && !options.page && !options.paper_none) {
    options.page = FindPaper("A4");
  }
  return options;
}

}  // namespace twl::exporter
