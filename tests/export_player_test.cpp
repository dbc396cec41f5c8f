// The winding player's file: one page that holds everything it needs, with the design's data
// inside in a form no design name can break out of.
#include <gtest/gtest.h>

#include "export/winding_player.h"
#include "export_test_kit.h"

namespace twl {
namespace {

int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ExportPlayerTest, JsonStringsCannotCloseTheirElement) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"ROPE1.T^W", "\"ROPE1.T^W\""},
      {"a \"b\" \\ c", "\"a \\\"b\\\" \\\\ c\""},
      {"</script><b>&", "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\""},
      {"line\nend\t", "\"line\\nend\\u0009\""},
      {"\xc3\xa9", "\"\xc3\xa9\""},  // UTF-8 stays as it is
  };
  for (const auto& c : cases) EXPECT_EQ(exporter::JsonString(c.text), c.json);
}

TEST(ExportPlayerTest, ThePageNeedsNothingElseAndKeepsTheNameInside) {
  testkit::TempDir dir;
  // A file name cannot hold "/", so no "</script>", but "<script>", quotes and "&" it can.
  const std::string name = "<script>alert(1)<!--&\"x\".T^W";
  testkit::WriteFile(dir.File(name),
                     " 1020 \r\n 157 \r\n 0 \r\n 1 \r\n 0 \r\n 2 \r\n 4 \r\n 9 \r\n 0 \r\n 0 \r\n"
                     " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
                     " 0 \r\n");
  const auto run = testkit::RunExportProgram(dir, "player '" + name + "' --diameter 1m -o p.html");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string page = testkit::ReadFile(dir.File("p.html"));
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  // The page's own two script elements, the data and the program, and no more.
  EXPECT_EQ(Count(page, "</script>"), 2);
  EXPECT_EQ(Count(page, "<script"), 2);
  EXPECT_NE(page.find("\"name\":\"\\u003cscript\\u003ealert(1)\\u003c!--\\u0026\\\"x\\\".T^W\""),
            std::string::npos);
  // Style and script are inside; nothing is fetched from anywhere.
  EXPECT_NE(page.find("<style>"), std::string::npos);
  EXPECT_EQ(page.find(" src="), std::string::npos);
  EXPECT_EQ(page.find(" href="), std::string::npos);
  EXPECT_EQ(page.find("http://"), std::string::npos);
  EXPECT_EQ(page.find("https://"), std::string::npos);
  // The chords: a one-line design of two colours, 628 chords of five numbers each.
  EXPECT_NE(page.find("\"code\":\"O-157-0-1-0-49\""), std::string::npos);
  EXPECT_NE(page.find("\"chords\":[1,158,4,1,1,158,315,9,1,2,"), std::string::npos);
}

}  // namespace
}  // namespace twl
