// Writing the snapshot files.
#include "platform/headless/snapshot.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/machine/png_writer.h"

namespace twl {

namespace {

// Saves one screen in four forms under a common base path, through two writers: plain bytes go
// through WriteFile, the PNG through WritePngFile. Each writer's result is folded into one flag,
// so a single failure makes the whole call false while the files already written stay.
bool WriteFile(const std::string& path, const std::string& data) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << data;
  // Closed here rather than by the destructor, so that a failure to close is seen too.
  file.close();
  return !file.fail();
}

}  // namespace

bool WriteSnapshot(const Screen& screen, const std::string& folder, const std::string& name,
                   int beeps, double time_seconds) {
  const std::string base = folder + "/" + name;
  bool ok = WriteFile(base + ".txt", ScreenText(screen));

  // The header announces 640 by 350 samples of 0 to 15, one byte each, so pixels() has to hold
  // exactly that, row by row.
  std::string pgm = "P5\n640 350\n15\n";
  pgm.append(reinterpret_cast<const char*>(screen.pixels().data()), screen.pixels().size());
  // The write stands before `&& ok`, so it is still tried after an earlier file failed.
  ok = WriteFile(base + ".pgm", pgm) && ok;
  ok = WritePngFile(base + ".png", PackedRows(ScreenPixels(screen), kScreenWidth)) && ok;

  std::ostringstream json;
  json << "{\"mode\": \"" << (screen.mode() == DisplayMode::kGraphics ? "graphics" : "text")
       << "\", \"palette\": [";
  for (std::size_t i = 0; i < 16; ++i) json << (i ? ", " : "") << int(screen.palette()[i]);
  char time_text[64];
  std::snprintf(time_text, sizeof time_text, "%.6f", time_seconds);
  json << "], \"text_color\": " << screen.text_color() << ", \"cursor\": [" << screen.cursor_row()
       << ", " << screen.cursor_column() << "], \"beeps\": " << beeps << ", \"time\": " << time_text
       << "}\n";
  return WriteFile(base + ".json", json.str()) && ok;
}

}  // namespace twl
