// The options of twl-export, one table: the parser walks it, and --help, the bash completion and
// the manual page's list of options are made from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "export/design/lengths.h"
#include "export/options/export_options.h"
#include "numbers/result.h"

namespace twl::exporter {

enum class ValueKind {
  kFlag,     // takes no value
  kLength,   // a length such as 500mm (read by the parser, which names `noun` when it is not)
  kNumber,   // a number, in a range the option checks
  kChoice,   // one of a fixed set of words (`choices`)
  kPalette,  // a palette's number, as the palette table has them
  kFormat,   // one of the formats the command writes
  kFile,     // a file name
};

// A value as the option receives it: as typed, and read as a length for a kLength option.
struct OptionValue {
  const std::string& text;
  Length length;
};

// Puts the value into the options, or says why the option refuses it.
using TakeValue = Done (*)(const OptionValue& value, ExportOptions& options);

struct OptionEntry {
  std::string_view name;        // "--palette"
  std::string_view short_name;  // "-o", or ""
  bool short_in_help;           // --help and the completion show the short name too
  std::string_view alias;       // another spelling taken as the same option ("--by-color"), or ""
  ValueKind kind;
  std::string_view value_name;     // what --help shows after the name: "N", "LENGTH", "4:3"
  std::string_view noun;           // a kLength option: what its error calls the value
  std::string_view choices;        // a kChoice option: the values the completion offers
  bool ends_run;                   // --help and --version: the run ends as soon as it is read
  std::string_view default_value;  // what it is when not given ("" when nothing is)
  std::string_view help;           // its text in --help, broken into lines as there
  std::string_view manual;         // its text in the manual page (roff)
  TakeValue take;
};

// The values an option of a length or a number takes: from `low` to `high`, both included,
// written as a user types them ("1mm", "100m", "10000").
struct ValueRange {
  std::string_view option;  // "--dpi"
  std::string_view low;
  std::string_view high;
};

// Every option, in the order the manual page lists them.
std::span<const OptionEntry> ExportOptionTable();

// The option named `word` ("--palette", "-o", "--by-color"); nothing for another word.
const OptionEntry* FindOption(std::string_view word);

// The range of every option of a length or a number, and the one of `option` (nothing for an
// option without one).
std::span<const ValueRange> ExportOptionRanges();
const ValueRange* RangeOf(const OptionEntry& option);
// "from 1mm to 100m"
std::string RangeInWords(const ValueRange& range);
// A failure saying the range, for a value the option read but that lies outside its range.
Done InRange(const OptionEntry& option, const OptionValue& value);

}  // namespace twl::exporter
