// The winding player's file: one page that holds everything it needs, with the design's data
// inside in a form no design name can break out of.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "export/winding_player.h"
#include "export_test_kit.h"
#include "json_value.h"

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
  // The chords: a one-line design of two colours, 628 chords, each step's numbers in columns.
  EXPECT_NE(page.find("\"code\":\"O-157-0-1-0-49\""), std::string::npos);
  EXPECT_NE(page.find("\"walk\":{\"from\":[1,158,315,"), std::string::npos);
  EXPECT_NE(page.find("\"to\":[158,315,"), std::string::npos);
  EXPECT_NE(page.find("\"colour\":[4,9,"), std::string::npos);
  EXPECT_NE(page.find("\"pass\":[1,1,"), std::string::npos);
  EXPECT_NE(page.find("\"position\":[1,2,"), std::string::npos);
}

// The design data of a player page, read as the page reads it.
testkit::JsonValue PageData(const std::string& page) {
  const std::string open = "<script id=\"design\" type=\"application/json\">";
  const std::size_t at = page.find(open);
  if (at == std::string::npos) return {};
  const std::size_t start = at + open.size();
  return testkit::ReadJson(page.substr(start, page.find("</script>", start) - start));
}

// A step's words with its pins put in, as the page puts them in.
std::string Filled(std::string words, int from, int to, int jump) {
  for (const auto& [name, pin] :
       {std::pair<std::string, int>{"{from}", from}, {"{to}", to}, {"{jump}", jump}}) {
    for (std::size_t at; (at = words.find(name)) != std::string::npos;) {
      words.replace(at, name.size(), std::to_string(pin));
    }
  }
  return words;
}

// The player's steps in each order are the winding list's, row for row: what `twl-export list`
// prints is what the page shows and says, for every demonstration, in another palette each.
TEST(ExportPlayerTest, ItsStepsAreTheWindingListsInBothOrders) {
  testkit::TempDir dir;
  for (const int demo : {1, 2, 3, 4}) {
    const std::string design = "--demo " + std::to_string(demo) + " --palette " +
                               std::to_string(demo % 3 + 1) + " --diameter 500mm";
    ASSERT_EQ(testkit::RunExportProgram(dir, "player " + design + " -o p.html").status, 0);
    const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
    const testkit::JsonValue& words = data["words"];
    for (const auto& [order, option] :
         {std::pair<std::string, std::string>{"walk", ""}, {"colour", " --by-colour"}}) {
      SCOPED_TRACE("demonstration " + std::to_string(demo) + ", order " + order);
      ASSERT_EQ(testkit::RunExportProgram(dir, "list " + design + option + " -o l.csv").status, 0);
      std::vector<std::vector<std::string>> list;
      for (auto& row : testkit::CsvRows(testkit::ReadFile(dir.File("l.csv")))) {
        if (row[0] == "chord") list.push_back(row);
      }
      const testkit::JsonValue& steps = data["orders"][order];
      ASSERT_EQ(steps["from"].items.size(), list.size());
      for (const char* column : {"to", "colour", "pass", "position", "jump", "words"}) {
        ASSERT_EQ(steps[column].items.size(), list.size()) << column;
      }
      for (std::size_t i = 0; i < list.size(); ++i) {
        const std::vector<std::string>& row = list[i];
        const int from = steps["from"][i].Int();
        const int to = steps["to"][i].Int();
        const int jump = steps["jump"][i].Int();
        const testkit::JsonValue& colour =
            data["colours"][static_cast<std::size_t>(steps["colour"][i].Int())];
        const testkit::JsonValue& told = words[static_cast<std::size_t>(steps["words"][i].Int())];
        // The list's cells: step, pass, position, attribute, colour, pins, change, jump, name.
        const std::vector<std::string> shown = {std::to_string(i + 1),
                                                std::to_string(steps["pass"][i].Int()),
                                                std::to_string(steps["position"][i].Int()),
                                                std::to_string(steps["colour"][i].Int()),
                                                colour["rgb"].text,
                                                std::to_string(from),
                                                std::to_string(to),
                                                told["change"].flag ? "1" : "0",
                                                jump ? std::to_string(jump) : "",
                                                colour["name"].text};
        const std::vector<std::string> listed = {row[1], row[2], row[3], row[4],  row[5],
                                                 row[6], row[7], row[9], row[10], row[13]};
        ASSERT_EQ(shown, listed) << "step " << i + 1;
        // The callout and the spoken words say the same jump and change.
        const std::string said = Filled(told["said"].text, from, to, jump);
        ASSERT_EQ(Filled(told["jump"].text, from, to, jump),
                  jump ? "jump from pin " + std::to_string(jump) : "")
            << "step " << i + 1;
        ASSERT_EQ(said.find("change thread to " + colour["name"].text + ". ") != std::string::npos,
                  told["change"].flag)
            << said;
        ASSERT_EQ(said.ends_with(std::to_string(from) + " to " + std::to_string(to)), true) << said;
      }
    }
  }
}

// What the page shows and says at some steps of demonstration 1, word for word.
TEST(ExportPlayerTest, TheWordsOfAStep) {
  testkit::TempDir dir;
  const struct {
    std::string palette, order;
    std::size_t step;
    std::string colour_line, jump, said;
    bool change;
  } cases[] = {
      {"1", "walk", 1, "brown (colour 6)", "", "1 to 121", false},
      {"1", "walk", 4, "dark grey (colour 8)", "", "change thread to dark grey. 5 to 125", true},
      {"1", "walk", 10, "dark grey (colour 8)", "jump from pin 9",
       "jump from pin 9. change thread to dark grey. 13 to 133", true},
      {"1", "colour", 4, "brown (colour 6)", "jump from pin 5", "jump from pin 5. 17 to 137",
       false},
      {"1", "colour", 589, "dark grey (colour 8)", "", "change thread to dark grey. 5 to 125",
       true},
      {"2", "colour", 1765, "amethyst (colour 12)", "", "change thread to amethyst. 9 to 129",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("palette " + c.palette + ", " + c.order + " step " + std::to_string(c.step));
    ASSERT_EQ(
        testkit::RunExportProgram(dir, "player --demo 1 --palette " + c.palette + " -o p.html")
            .status,
        0);
    const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
    const testkit::JsonValue& steps = data["orders"][c.order];
    const std::size_t i = c.step - 1;
    const testkit::JsonValue& told =
        data["words"][static_cast<std::size_t>(steps["words"][i].Int())];
    const int from = steps["from"][i].Int(), to = steps["to"][i].Int(),
              jump = steps["jump"][i].Int();
    EXPECT_EQ(data["colours"][static_cast<std::size_t>(steps["colour"][i].Int())]["line"].text,
              c.colour_line);
    EXPECT_EQ(Filled(told["jump"].text, from, to, jump), c.jump);
    EXPECT_EQ(Filled(told["said"].text, from, to, jump), c.said);
    EXPECT_EQ(told["change"].flag, c.change);
  }
}

// The thread table as the page lays it out: its columns follow what was asked for, and its
// numbers are those of the text list.
TEST(ExportPlayerTest, TheThreadTable) {
  testkit::TempDir dir;
  const struct {
    std::string options;
    std::vector<std::string> head, all;
  } cases[] = {
      {"", {"colour", "chords", "jumps"}, {"all", "2352", "781"}},
      {"--diameter 500mm",
       {"colour", "chords", "jumps", "chords mm", "rim mm", "wraps mm", "reserve mm", "total mm"},
       {"all", "2352", "781", "805411.5", "15617.9", "0.0", "0.0", "821029.4"}},
      {"--diameter 500mm --wrap 1cm --reserve 10 --spool 100m",
       {"colour", "chords", "jumps", "chords mm", "rim mm", "wraps mm", "reserve mm", "total mm",
        "spools"},
       {"all", "2352", "781", "805411.5", "15617.9", "31360.0", "85238.9", "937628.3", "11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_EQ(testkit::RunExportProgram(dir, "player --demo 1 " + c.options + " -o p.html").status,
              0);
    const testkit::JsonValue budget = PageData(testkit::ReadFile(dir.File("p.html")))["budget"];
    std::vector<std::string> head;
    for (const auto& cell : budget["head"].items) head.push_back(cell.text);
    EXPECT_EQ(head, c.head);
    const auto& rows = budget["rows"].items;
    ASSERT_EQ(rows.size(), 4u);  // brown, dark grey, light red, all
    EXPECT_EQ(rows[0]["rgb"].text, "#AA5500");
    EXPECT_EQ(rows[0]["cells"][0].text, "brown");
    EXPECT_EQ(rows[3]["rgb"].kind, testkit::JsonValue::Kind::kNull);  // no chip
    std::vector<std::string> all;
    for (const auto& cell : rows[3]["cells"].items) all.push_back(cell.text);
    EXPECT_EQ(all, c.all);
  }
}

}  // namespace
}  // namespace twl
