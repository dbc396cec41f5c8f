// What the export tests share: the design file of demonstration 1, running the real twl-export,
// reading the rows of a CSV, the size a PNG file says it has and the pages of a PDF (an SVG is
// read back with svg_reading.h).
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/screen/screen_picture.h"
#include "test_support.h"

namespace twl::testkit {

// The colour values of palette `number` as the export takes them.
inline exporter::ColorValues WrittenPaletteColors(int number) {
  exporter::ColorValues colors{};
  const std::vector<int> written = WrittenPalette(number);
  for (std::size_t a = 0; a < 16; ++a) colors[a] = static_cast<std::uint8_t>(written[a]);
  return colors;
}

// The design file of demonstration 1 as the designer saves it.
inline constexpr char kClassic1[] =
    " 1010 \r\n 120 \r\n 120 \r\n 5 \r\n 4 \r\n 4 \r\n 6 \r\n 8 \r\n 12 \r\n 8 \r\n"
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

struct ExportRun {
  int status = -1;
  std::string stdout_text;
  std::string stderr_text;
};

// Runs twl-export with `args` (a shell word list) in `dir`; through `runner` (words that start
// a program, such as setpriv's) when one is given.
inline ExportRun RunExportProgram(const TempDir& dir, const std::string& args,
                                  const std::string& runner = "") {
  const std::string out = dir.File(".export-out");
  const std::string err = dir.File(".export-err");
  const std::string command = "cd '" + dir.path() + "' && " + runner + " '" +
                              ProgramPath("twl-export") + "' " + args + " > '" + out + "' 2> '" +
                              err + "'";
  const int raw = std::system(command.c_str());
  ExportRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.stdout_text = ReadFile(out);
  run.stderr_text = ReadFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

// The cells of each line of a CSV without quoted cells, such as the winding list's.
inline std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
         start = comma + 1) {
      cells.push_back(line.substr(start, comma - start));
    }
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

// Width and height from a PNG's header (0, 0 when it is not a PNG).
inline std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// The pages of a PDF as cairo writes them: one "/Type /Page" object each.
inline int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page "); at != std::string::npos;
       at = pdf.find("/Type /Page ", at + 1)) {
    ++pages;
  }
  return pages;
}

// The names of the files in `dir`, sorted, so a test can see nothing was left behind.
inline std::vector<std::string> FilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace twl::testkit
