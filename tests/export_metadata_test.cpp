// Pictures that say what they are: a PNG carries its resolution (pHYs), so that a print dialogue
// prints it at its size, and PNG, SVG and PDF carry the design's numbers, code and diameter.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "export/text/file_metadata.h"
#include "export/text/pdf_print_scaling.h"
#include "export/text/xml_text.h"
#include "export_test_kit.h"
#include "machine_tools.h"
#include "svg_reading.h"

namespace twl {
namespace {

using testkit::RunExportProgram;
using testkit::TempDir;

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 2E 23 gives 0x2E23 = 11811.
// The caller must see to it that four bytes follow `at`, since operator[] does not check.
std::uint32_t Uint32At(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the cast a byte of 0x80 or more could be negative as a char, and the OR would then set
  // all the bits above it.
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The chunks of a PNG file in order, type and data, each with its CRC checked.
std::vector<std::pair<std::string, std::string>> PngChunks(const std::string& png) {
  std::vector<std::pair<std::string, std::string>> chunks;
  // The walk starts after the 8 bytes of the PNG signature. A chunk takes at least 12 bytes
  // (length, type and CRC, four each), so it ends when fewer are left.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Uint32At(png, at);
    // The CRC covers the type and the data but not the length before them, so the two are cut out
    // together.
    const std::string body = png.substr(at + 4, 4 + length);
    EXPECT_EQ(Uint32At(png, at + 8 + length),
              crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())))
        << body.substr(0, 4);
    chunks.emplace_back(body.substr(0, 4), body.substr(4));
    at += 12 + length;
  }
  return chunks;
}

// The PNG and SVG tests look for the whole text, the PDF test for its tail alone. The 100 mm comes
// from the --diameter 100mm of their command lines, so the two change together.
const char kWords[] =
    "triangles, chord lengths 120 and 120, 5 rotations, rotational index 4, colours 6 8 12 8; "
    "design code T-120-120-5-4-68C8; palette 1; 628 pins on a circle of 100 mm";

TEST(ExportMetadataTest, PngCarriesItsResolutionAndTheDesign) {
  TempDir dir;
  // pHYs counts pixels per metre, in whole numbers: 300 / 0.0254 = 11811.02 gives 11811, and 72 /
  // 0.0254 = 2834.65 gives 2835, which cutting off the fraction would miss.
  for (const auto& [dpi, per_metre] : std::map<int, std::uint32_t>{{300, 11811}, {72, 2835}}) {
    const auto run = RunExportProgram(
        dir, "picture --demo 1 --diameter 100mm --dpi " + std::to_string(dpi) + " -o p.png");
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    const auto chunks = PngChunks(testkit::ReadFile(dir.File("p.png")));
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].first, "IHDR");
    EXPECT_EQ(chunks[1].first, "pHYs");  // before the image data, as the format asks
    // Two numbers of four bytes, across and down, and one byte for the unit.
    ASSERT_EQ(chunks[1].second.size(), 9u);
    EXPECT_EQ(Uint32At(chunks[1].second, 0), per_metre);
    EXPECT_EQ(Uint32At(chunks[1].second, 4), per_metre);
    EXPECT_EQ(chunks[1].second[8], '\x01');  // per metre
    std::map<std::string, std::string> texts;
    // A tEXt chunk is a keyword, a zero byte and the text, so the first zero byte parts them.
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
  // The \xc3\xa9 is one accented letter in UTF-8, two bytes long: the SVG keeps it, the PNG gets
  // two "?" for it.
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
  // The lengths are given because a string made from a plain literal would end at the zero byte:
  // "Title" 5, the zero 1 and "<a & b>" 7 make 13. Comparing whole vectors also fixes the order
  // and allows no further text chunk.
  EXPECT_EQ(texts, (std::vector<std::string>{std::string("Title\0<a & b>", 13),
                                             std::string("Description\0caf?? \"x\"", 21),
                                             std::string("Software\0twl-export", 19)}));
}

// One XML escaping for every name: whatever is no character XML holds in UTF-8 becomes U+FFFD,
// control characters go, markup is escaped, and good UTF-8 stays as it is.
TEST(ExportMetadataTest, XmlTextIsWellFormedForAnyName) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string given, xml;
  } cases[] = {
      {"caf\xc3\xa9 <b> & \"q\"", "caf\xc3\xa9 &lt;b&gt; &amp; &quot;q&quot;"},
      {"\xff.T^W", r + ".T^W"},
      {"a\xef\xbf\xbe", "a" + r + r + r},                                  // U+FFFE
      {"\xed\xa0\x80z", r + r + r + "z"},                                  // a lone surrogate
      {"\xc0\xaf", r + r},                                                 // an overlong "/"
      {"\xf0\x9f\x8e\xa8 \xe4\xb8\xad", "\xf0\x9f\x8e\xa8 \xe4\xb8\xad"},  // kept
      {"tab\tline\x01\x1f", "tab\tline"},
      {"cut \xe4\xb8", "cut " + r + r},  // a sequence the text ends inside
  };
  for (const auto& c : cases) EXPECT_EQ(exporter::XmlText(c.given), c.xml) << c.given;
}

// Design files whose names are no good UTF-8 give well-formed SVG and an HTML page of good
// UTF-8 and characters XML holds, and a PDF all the same.
TEST(ExportMetadataTest, AnyDesignNameGivesWellFormedFiles) {
  if (const std::optional<std::string> why = testkit::MissingTool("python3", "python3")) {
    GTEST_SKIP() << *why;
  }
  testkit::TempDir dir;
  const std::string design =
      "1010\r\n120\r\n120\r\n5\r\n4\r\n4\r\n6\r\n8\r\n12\r\n8\r\n"
      "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  const std::string check = dir.File("check.py");
  testkit::WriteFile(check,
                     "import sys, xml.etree.ElementTree as tree\n"
                     "for name in sys.argv[1:]:\n"
                     "    if name.endswith('.svg'):\n"
                     "        tree.parse(name)\n"
                     "    else:\n"
                     "        text = open(name, 'rb').read().decode('utf-8')\n"
                     "        bad = [c for c in text if (ord(c) < 32 and c not in '\\t\\n\\r')\n"
                     "               or 0xD800 <= ord(c) <= 0xDFFF or ord(c) in (0xFFFE, 0xFFFF)]\n"
                     "        assert not bad, bad\n");
  for (const std::string name : {"\xff", "\xef\xbf\xbe", "\xed\xa0\x80", "<&>"}) {
    testkit::WriteFile(dir.File(name + ".T^W"), design);
    const std::string file = "'" + name + ".T^W'";
    for (const std::string& command : {"picture " + file + " --diameter 10cm -o p.svg",
                                       "picture " + file + " --diameter 10cm -o p.pdf",
                                       "sheet " + file + " --vary index=1..2 -o s.svg",
                                       "sheet " + file + " --vary index=1..2 -o s.html"}) {
      const testkit::ExportRun run = testkit::RunExportProgram(dir, command);
      EXPECT_EQ(run.status, 0) << command << ": " << run.stderr_text;
    }
    EXPECT_EQ(
        std::system(("cd '" + dir.path() + "' && python3 check.py p.svg s.svg s.html").c_str()), 0)
        << name;
  }
}

// The update that asks for actual size: a new catalog with the preferences, its cross-reference
// entry at the byte where it starts, a trailer that keeps the document's information and points
// back to the old table; and a file that is no PDF of that shape is refused, not spoilt.
TEST(ExportMetadataTest, PrintScalingUpdateAppendsANewCatalog) {
  const std::string pdf =
      "%PDF-1.5\n1 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n2 0 obj\n<< /Title (t) "
      ">>\nendobj\n3 0 obj\n<< /Type /Catalog\n   /Pages 1 0 R\n>>\nendobj\nxref\n0 4\n"
      "0000000000 65535 f \n0000000009 00000 n \n0000000062 00000 n \n0000000095 00000 n \n"
      "trailer\n<< /Size 4\n   /Root 3 0 R\n   /Info 2 0 R\n>>\nstartxref\n150\n%%EOF\n";
  const Result<std::string> update = exporter::PrintScalingUpdate(pdf, pdf.size());
  ASSERT_TRUE(update) << update.message();
  const std::string whole = pdf + *update;
  EXPECT_EQ(whole.substr(pdf.size(), 9), "3 0 obj\n<");
  EXPECT_NE(update->find("/Pages 1 0 R\n   /ViewerPreferences << /PrintScaling /None >>\n>>"),
            std::string::npos)
      << *update;
  char entry[32];
  std::snprintf(entry, sizeof entry, "xref\n3 1\n%010zu 00000 n \n", pdf.size());
  EXPECT_NE(update->find(entry), std::string::npos) << *update;
  EXPECT_NE(update->find("/Size 4\n   /Root 3 0 R\n   /Info 2 0 R\n   /Prev 150\n>>"),
            std::string::npos)
      << *update;
  const std::size_t start = whole.rfind("startxref\n") + 10;
  EXPECT_EQ(whole.substr(std::stoul(whole.substr(start)), 4), "xref");
  EXPECT_TRUE(update->ends_with("%%EOF\n"));

  const struct {
    std::string pdf;
    const char* says;
  } refused[] = {
      {"%PDF-1.5\nnothing here\n", "the PDF has no trailer to update"},
      {"trailer\n<< /Size 4 >>\nstartxref\n9\n%%EOF\n", "the PDF's trailer is not one to update"},
      {"trailer\n<< /Size 4 /Root 7 0 R >>\nstartxref\n9\n%%EOF\n",
       "the PDF's catalog is not in its last part"},
      {"x\n3 0 obj\n<< /Type /Catalog /ViewerPreferences << /HideToolbar true >> >>\nendobj\n"
       "trailer\n<< /Size 4 /Root 3 0 R >>\nstartxref\n9\n%%EOF\n",
       "the PDF has viewer preferences of its own"},
  };
  for (const auto& c : refused) {
    const Result<std::string> made = exporter::PrintScalingUpdate(c.pdf, c.pdf.size());
    ASSERT_FALSE(made) << c.pdf;
    EXPECT_EQ(made.message(), c.says);
  }
}

}  // namespace
}  // namespace twl
