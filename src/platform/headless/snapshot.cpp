// Writing the snapshot files.
#include "platform/headless/snapshot.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/font.h"
#include "platform/png_writer.h"

namespace twl {

namespace {

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool WriteFile(const std::string& path, const std::string& data) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << data;
  return static_cast<bool>(file.flush());
}

}  // namespace

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const unsigned char code = screen.ReadChar(row, column);
      // Control codes read back as their code page 437 pictures; 0 (no glyph matched) as "?".
      AppendUtf8(text, code == 0 ? U'?' : code == 32 ? U' ' : Cp437ToUnicode(code));
    }
    text += '\n';
  }
  return text;
}

bool WriteSnapshot(const Screen& screen, const std::string& folder, const std::string& name,
                   int beeps, double time_seconds) {
  const std::string base = folder + "/" + name;
  bool ok = WriteFile(base + ".txt", ScreenText(screen));

  std::string pgm = "P5\n640 350\n15\n";
  pgm.append(reinterpret_cast<const char*>(screen.pixels().data()), screen.pixels().size());
  ok = WriteFile(base + ".pgm", pgm) && ok;
  ok = WriteRgbPng(base + ".png", kScreenWidth, kScreenHeight, ScreenToRgb(screen)) && ok;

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
