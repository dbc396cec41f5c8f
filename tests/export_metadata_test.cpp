// Pictures that say what they are: a PNG carries its resolution (pHYs), so that a print dialogue
// prints it at its size, and PNG, SVG and PDF carry the design's numbers, code and diameter.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "export/text/file_metadata.h"
#include "export_test_kit.h"
#include "machine_tools.h"
#include "svg_reading.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

std::uint32_t Uint32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The chunks of a PNG file in order, type and data, each with its CRC checked.
std::vector<std::pair<std::string, std::string>> PngChunks(const std::string& png) {
  std::vector<std::pair<std::string, std::string>> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Uint32At(png, at);
    const std::string body = png.substr(at + 4, 4 + length);
    EXPECT_EQ(Uint32At(png, at + 8 + length),
              crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())))
        << body.substr(0, 4);
    chunks.emplace_back(body.substr(0, 4), body.substr(4));
    at += 12 + length;
  }
  return chunks;
}

const char kWords[] =
    "triangles, chord lengths 120 and 120, 5 rotations, rotational index 4, colours 6 8 12 8; "
    "design code T-120-120-5-4-68C8; palette 1; 628 pins on a circle of 100 mm";

TEST(ExportMetadataTest, PngCarriesItsResolutionAndTheDesign) {
  TempDir dir;
  for (const auto& [dpi, per_metre] : std::map<int, std::uint32_t>{{300, 11811}, {72, 2835}}) {
    const auto run = RunExportProgram(
        dir, "picture --demo 1 --diameter 100mm --dpi " + std::to_string(dpi) + " -o p.png");
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    const auto chunks = PngChunks(testkit::ReadFile(dir.File("p.png")));
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].first, "IHDR");
    EXPECT_EQ(chunks[1].first, "pHYs");  // before the image data, as the format asks
    ASSERT_EQ(chunks[1].second.size(), 9u);
    EXPECT_EQ(Uint32At(chunks[1].second, 0), per_metre);
    EXPECT_EQ(Uint32At(chunks[1].second, 4), per_metre);
    EXPECT_EQ(chunks[1].second[8], '\x01');  // per metre
    std::map<std::string, std::string> texts;
    for (const auto& [type, data] : chunks) {
      if (type == "tEXt") texts[data.substr(0, data.find('\0'))] = data.substr(data.find('\0') + 1);
    }
    EXPECT_EQ(texts["Title"], "TWL design CLASSIC1.T^W (T-120-120-5-4-68C8)");
    EXPECT_EQ(texts["Description"], kWords);
    EXPECT_EQ(chunks.back().first, "IEND");
  }
}

TEST(ExportMetadataTest, SvgAndPdfCarryTitleAndDescription) {
  TempDir dir;
  ASSERT_EQ(RunExportProgram(dir, "picture --demo 1 --diameter 100mm -o p.svg").status, 0);
  const std::string svg = testkit::ReadFile(dir.File("p.svg"));
  EXPECT_EQ(testkit::ElementTexts(svg, "title"),
            std::vector<std::string>{"TWL design CLASSIC1.T^W (T-120-120-5-4-68C8)"});
  EXPECT_EQ(testkit::ElementTexts(svg, "desc"), std::vector<std::string>{kWords});

  ASSERT_EQ(RunExportProgram(dir, "picture T-120-120-5-4-68C8 --diameter 100mm -o p.pdf").status,
            0);
  if (const std::optional<std::string> why = testkit::MissingTool("pdfinfo", "poppler-utils")) {
    if (testkit::MustRunAnyway(*why)) FAIL() << *why;
    GTEST_SKIP() << *why;
  }
  ASSERT_EQ(
      std::system(("pdfinfo '" + dir.File("p.pdf") + "' > '" + dir.File("info") + "'").c_str()), 0);
  const std::string info = testkit::ReadFile(dir.File("info"));
  EXPECT_NE(info.find("Title:           TWL design T-120-120-5-4-68C8 (T-120-120-5-4-68C8)\n"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("628 pins on a circle of 100 mm"), std::string::npos) << info;
}

TEST(ExportMetadataTest, WordsAreEscapedForTheFormat) {
  const exporter::FileMetadata metadata{"<a & b>", "caf\xc3\xa9 \"x\""};
  const std::string svg = exporter::AddSvgMetadata("<?xml?>\n<svg a=\"1\">\n</svg>\n", metadata);
  EXPECT_EQ(svg,
            "<?xml?>\n<svg a=\"1\">\n<title>&lt;a &amp; b&gt;</title>\n<desc>caf\xc3\xa9 "
            "&quot;x&quot;</desc>\n</svg>\n");
  // A PNG's text is Latin-1 and no markup: the words as they are, bytes beyond ASCII as "?".
  const std::uint32_t pixel = 0x123456;
  std::string png;
  ASSERT_TRUE(EncodePng({&pixel, 1, 1, 4}, exporter::PngMetadataOf(300, metadata),
                        [&png](const std::uint8_t* data, std::size_t length) {
                          png.append(reinterpret_cast<const char*>(data), length);
                          return true;
                        }));
  std::vector<std::string> texts;
  for (const auto& [type, data] : PngChunks(png)) {
    if (type == "tEXt") texts.push_back(data);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{std::string("Title\0<a & b>", 13),
                                             std::string("Description\0caf?? \"x\"", 21),
                                             std::string("Software\0twl-export", 19)}));
}

}  // namespace
}  // namespace twl
