// What a maker works from and what it gives: the options, the design and its chords walked once,
// where its notes go; the file's bytes, the files it wrote, or the page's picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/design/design_source.h"
#include "export/design/walked_chords.h"
#include "export/options/export_options.h"

namespace twl::exporter {

// Something the maker should know of an export, printed as "twl-export: [warning: ][ABOUT: ]TEXT"
// and shown by the page beside the file.
struct Note {
  std::string about;  // the design's name, the output's, or "" for the export as a whole
  std::string text;
  bool warning = false;
};

// A picture for the page to encode as PNG: its pixels (the bytes R, G, B, A each) and the
// chunks it carries about itself (pHYs, tEXt).
struct PagePicture {
  std::vector<std::uint32_t> pixels;
  std::string chunks;
  int width = 0;
  int height = 0;
};

// What a maker made.
struct Made {
  // The file's bytes, put under the output's name by whoever asked (twl-export writes them, the
  // page hands them to the browser); none when the maker wrote its files itself.
  std::optional<std::string> bytes;
  std::optional<PagePicture> picture;  // the page's PNG, encoded by the browser
  std::vector<std::string> written;    // the files a maker wrote itself, when several
  std::string printed;                 // what a command that writes no file prints
};

// What a maker works from: the options, the design and its chords walked once, and where its
// notes go.
struct ExportJob {
  const ExportOptions& options;
  std::string_view command;                // the command's name
  const LoadedDesign& design;              // empty for a command that reads none
  const std::vector<WalkedChord>& chords;  // the design's chords, in drawing order
  const std::vector<int>& used_pins;       // --used-pins: the pins the design winds round
  std::vector<Note>& notes;
};

}  // namespace twl::exporter
