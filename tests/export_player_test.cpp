// The winding player's file: one page that holds everything it needs, with the design's data
// inside in a form no design name can break out of.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <regex>
#include <utility>
#include <vector>

#include "export/winding/winding_player.h"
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

// The pins as `twl-export pins` gives them to a machine (x to the right, y upwards), and the
// way round the circle that going from a pin to the next number takes there: +1 when pin p + 1
// stands clockwise of pin p as the board is seen, -1 when anticlockwise.
struct DrilledPins {
  std::vector<std::pair<double, double>> at;  // at[p] for pins 1..628
  int clockwise_step = 0;
};
DrilledPins PinsOfTheBoard(const testkit::TempDir& dir) {
  DrilledPins pins;
  EXPECT_EQ(testkit::RunExportProgram(dir, "pins --diameter 500mm -o pins.csv").status, 0);
  pins.at.resize(629);
  for (const auto& row : testkit::CsvRows(testkit::ReadFile(dir.File("pins.csv")))) {
    if (row.size() == 3 && row[0] != "pin") {
      pins.at[static_cast<std::size_t>(std::stoi(row[0]))] = {std::stod(row[1]), std::stod(row[2])};
    }
  }
  // The turn from one pin to the next about the centre: negative (with y upwards) is clockwise,
  // and every neighbouring pair must turn the same way.
  for (std::size_t p = 1; p <= 628; ++p) {
    const auto [x0, y0] = pins.at[p];
    const auto [x1, y1] = pins.at[p % 628 + 1];
    const int step = x0 * y1 - y0 * x1 < 0 ? 1 : -1;
    if (pins.clockwise_step == 0) pins.clockwise_step = step;
    EXPECT_EQ(step, pins.clockwise_step) << "pins " << p << " and " << p % 628 + 1;
  }
  return pins;
}

// The page draws the circle from the pins the data gives it, and they are the pins a machine
// drills (the page's y grows downwards, the machine's upwards), in the board's order.
TEST(ExportPlayerTest, ItsPinsAreWhereTheBoardsPinsStand) {
  testkit::TempDir dir;
  const DrilledPins board = PinsOfTheBoard(dir);
  ASSERT_EQ(testkit::RunExportProgram(dir, "player --demo 1 -o p.html").status, 0);
  const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
  const testkit::JsonValue& pins = data["pins"];
  ASSERT_EQ(pins.items.size(), 628u);
  constexpr double kRadiusMm = 250;
  for (std::size_t p = 1; p <= 628; ++p) {
    const auto [x, y] = board.at[p];
    EXPECT_NEAR(pins[p - 1][0].number * kRadiusMm, x, 1e-3) << "pin " << p;
    EXPECT_NEAR(-pins[p - 1][1].number * kRadiusMm, y, 1e-3) << "pin " << p;
  }
}

// Column `name` of the list's header.
std::size_t Column(const std::vector<std::string>& header, const std::string& name) {
  const auto at = std::find(header.begin(), header.end(), name);
  EXPECT_NE(at, header.end()) << name;
  return static_cast<std::size_t>(at - header.begin());
}

// The player's steps in each order are the winding list's, row for row: what `twl-export list`
// prints is what the page shows and says, for every demonstration (and a design whose jumps go
// anticlockwise), in another palette each, their jumps along the rim or cut. The words are
// checked against the list itself: the tie on at a colour's first step and off at its last, the
// pin its thread waits at when the thread changes (where its chord before ended), and for a
// jump along the rim the way round and the pins, walked on the pins a machine drills and
// measured against the list's rim thread.
TEST(ExportPlayerTest, ItsStepsAreTheWindingListsInBothOrders) {
  testkit::TempDir dir;
  const DrilledPins pins = PinsOfTheBoard(dir);
  ASSERT_NE(pins.clockwise_step, 0);
  const std::regex rim_words(
      "carry the thread along the rim from pin (\\d+) to pin (\\d+), (clockwise|anticlockwise), "
      "(\\d+) pins?");
  const struct {
    std::string design, jumps;
  } designs[] = {{"--demo 1 --palette 2", "rim"},
                 {"--demo 2 --palette 3", "cut"},
                 {"--demo 3 --palette 1", "rim"},
                 {"--demo 4 --palette 2", "cut"},
                 {"O-400-0-1-0-49", "rim"}};
  for (const auto& d : designs) {
    const std::string design = d.design + " --jumps " + d.jumps + " --diameter 500mm";
    ASSERT_EQ(testkit::RunExportProgram(dir, "player " + design + " -o p.html").status, 0);
    const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
    const testkit::JsonValue& words = data["words"];
    for (const auto& [order, option] :
         {std::pair<std::string, std::string>{"walk", ""}, {"colour", " --by-colour"}}) {
      SCOPED_TRACE(design + ", order " + order);
      ASSERT_EQ(testkit::RunExportProgram(dir, "list " + design + option + " -o l.csv").status, 0);
      std::vector<std::vector<std::string>> list;
      std::vector<std::string> header;
      for (auto& row : testkit::CsvRows(testkit::ReadFile(dir.File("l.csv")))) {
        if (row[0] == "chord") list.push_back(row);
        if (row[0] == "record") header = row;
      }
      const std::size_t rim_column = Column(header, "rim_mm");
      const testkit::JsonValue& steps = data["orders"][order];
      ASSERT_EQ(steps["from"].items.size(), list.size());
      for (const char* column : {"to", "colour", "pass", "position", "jump", "words"}) {
        ASSERT_EQ(steps[column].items.size(), list.size()) << column;
      }
      // Each colour's first and last step in this order, and where its thread ended last.
      std::map<std::string, std::size_t> first, last;
      for (std::size_t i = 0; i < list.size(); ++i) {
        first.emplace(list[i][4], i);
        last[list[i][4]] = i;
      }
      std::map<std::string, std::string> thread_end;
      for (std::size_t i = 0; i < list.size(); ++i) {
        const std::vector<std::string>& row = list[i];
        const int from = steps["from"][i].Int();
        const int to = steps["to"][i].Int();
        const int jump = steps["jump"][i].Int();
        const testkit::JsonValue& color =
            data["colours"][static_cast<std::size_t>(steps["colour"][i].Int())];
        const testkit::JsonValue& told = words[static_cast<std::size_t>(steps["words"][i].Int())];
        // The list's cells: step, pass, position, attribute, colour, pins, change, jump, name.
        const std::vector<std::string> shown = {std::to_string(i + 1),
                                                std::to_string(steps["pass"][i].Int()),
                                                std::to_string(steps["position"][i].Int()),
                                                std::to_string(steps["colour"][i].Int()),
                                                color["rgb"].text,
                                                std::to_string(from),
                                                std::to_string(to),
                                                told["change"].flag ? "1" : "0",
                                                jump ? std::to_string(jump) : "",
                                                color["name"].text};
        const std::vector<std::string> listed = {row[1], row[2], row[3], row[4],  row[5],
                                                 row[6], row[7], row[9], row[10], row[13]};
        ASSERT_EQ(shown, listed) << "step " << i + 1;

        const auto filled = [&](const char* part) {
          return Filled(told[part].text, from, to, jump);
        };
        const bool first_step = first[row[4]] == i;
        const std::string name = color["name"].text;
        ASSERT_EQ(filled("tieOn"), first_step
                                       ? "tie on " + (told["change"].flag ? "" : name + " ") +
                                             "at pin " + std::to_string(from)
                                       : "")
            << "step " << i + 1;
        ASSERT_EQ(filled("tieOff"), last[row[4]] == i ? "tie off at pin " + std::to_string(to) : "")
            << "step " << i + 1;
        std::string thread;
        if (told["change"].flag) {
          thread = "change thread to " + name;
          if (!first_step) thread += ": its thread waits at pin " + thread_end[row[4]];
        }
        ASSERT_EQ(filled("thread"), thread) << "step " << i + 1;
        thread_end[row[4]] = std::to_string(to);

        const std::string jump_words = filled("jump");
        if (!jump) {
          ASSERT_EQ(jump_words, "") << "step " << i + 1;
        } else if (d.jumps == "cut") {
          ASSERT_EQ(jump_words, "cut and tie off at pin " + std::to_string(jump) +
                                    ", tie on at pin " + std::to_string(from))
              << "step " << i + 1;
        } else {
          std::smatch rim;
          ASSERT_TRUE(std::regex_match(jump_words, rim, rim_words)) << jump_words;
          ASSERT_EQ(std::stoi(rim[1]), jump);
          ASSERT_EQ(std::stoi(rim[2]), from);
          // So many pins the said way round, on the drilled pins, from where the thread waits
          // to where it goes on; the shorter way; its thread the list's rim thread.
          const int pins_apart = std::stoi(rim[4]);
          const int way = rim[3] == "clockwise" ? pins.clockwise_step : -pins.clockwise_step;
          ASSERT_EQ(((jump - 1 + way * pins_apart) % 628 + 628) % 628 + 1, from) << jump_words;
          ASSERT_LE(pins_apart, 314) << jump_words;
          const double rim_mm = std::stod(row[rim_column]);
          ASSERT_NEAR(rim_mm, 500 * std::numbers::pi * pins_apart / 628, 0.0006) << jump_words;
        }
        // The spoken words: the same parts in the order they are done, the chord between.
        std::string said;
        for (const char* part : {"thread", "tieOn", "jump"}) {
          if (!filled(part).empty()) said += filled(part) + ". ";
        }
        said += std::to_string(from) + " to " + std::to_string(to);
        if (!filled("tieOff").empty()) said += ". " + filled("tieOff");
        ASSERT_EQ(filled("said"), said) << "step " << i + 1;
      }
    }
  }
}

// What the page shows and says at some steps, word for word: the tie on at the start of a
// colour and off at its end, a change of thread to where it waits, a jump along the rim either
// way round and a cut one.
TEST(ExportPlayerTest, TheWordsOfAStep) {
  testkit::TempDir dir;
  const struct {
    std::string design, order;
    std::size_t step;
    std::string color_line, thread, tie_on, jump, tie_off, said;
    bool change;
  } cases[] = {
      {"--demo 1 --palette 1", "walk", 1, "brown (colour 6)", "", "tie on brown at pin 1", "", "",
       "tie on brown at pin 1. 1 to 121", false},
      {"--demo 1 --palette 1", "walk", 2, "brown (colour 6)", "", "", "", "", "121 to 241", false},
      {"--demo 1 --palette 1", "walk", 4, "dark grey (colour 8)", "change thread to dark grey",
       "tie on at pin 5", "", "", "change thread to dark grey. tie on at pin 5. 5 to 125", true},
      {"--demo 1 --palette 1", "walk", 10, "dark grey (colour 8)",
       "change thread to dark grey: its thread waits at pin 9", "",
       "carry the thread along the rim from pin 9 to pin 13, clockwise, 4 pins", "",
       "change thread to dark grey: its thread waits at pin 9. carry the thread along the rim "
       "from pin 9 to pin 13, clockwise, 4 pins. 13 to 133",
       true},
      {"--demo 1 --palette 1 --jumps cut", "walk", 10, "dark grey (colour 8)",
       "change thread to dark grey: its thread waits at pin 9", "",
       "cut and tie off at pin 9, tie on at pin 13", "",
       "change thread to dark grey: its thread waits at pin 9. cut and tie off at pin 9, tie on "
       "at pin 13. 13 to 133",
       true},
      {"--demo 1 --palette 1", "colour", 4, "brown (colour 6)", "", "",
       "carry the thread along the rim from pin 5 to pin 17, clockwise, 12 pins", "",
       "carry the thread along the rim from pin 5 to pin 17, clockwise, 12 pins. 17 to 137", false},
      {"--demo 1 --palette 1 --jumps cut", "colour", 4, "brown (colour 6)", "", "",
       "cut and tie off at pin 5, tie on at pin 17", "",
       "cut and tie off at pin 5, tie on at pin 17. 17 to 137", false},
      {"--demo 1 --palette 1", "colour", 588, "brown (colour 6)", "", "", "", "tie off at pin 613",
       "221 to 613. tie off at pin 613", false},
      {"--demo 1 --palette 1", "colour", 589, "dark grey (colour 8)", "change thread to dark grey",
       "tie on at pin 5", "", "", "change thread to dark grey. tie on at pin 5. 5 to 125", true},
      {"--demo 1 --palette 2", "colour", 1765, "amethyst (colour 12)", "change thread to amethyst",
       "tie on at pin 9", "", "", "change thread to amethyst. tie on at pin 9. 9 to 129", true},
      // A jump the shorter way back: from 401 to 173 is 228 pins anticlockwise (400 clockwise).
      {"O-400-0-1-0-49", "walk", 3, "red (colour 4)",
       "change thread to red: its thread waits at pin 401", "",
       "carry the thread along the rim from pin 401 to pin 173, anticlockwise, 228 pins", "",
       "change thread to red: its thread waits at pin 401. carry the thread along the rim from "
       "pin 401 to pin 173, anticlockwise, 228 pins. 173 to 573",
       true},
      // Half-way round is the same either way: it is said clockwise.
      {"O-314-0-1-0-49", "walk", 3, "red (colour 4)",
       "change thread to red: its thread waits at pin 315", "",
       "carry the thread along the rim from pin 315 to pin 1, clockwise, 314 pins", "",
       "change thread to red: its thread waits at pin 315. carry the thread along the rim from "
       "pin 315 to pin 1, clockwise, 314 pins. 1 to 315",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design + ", " + c.order + " step " + std::to_string(c.step));
    ASSERT_EQ(testkit::RunExportProgram(dir, "player " + c.design + " -o p.html").status, 0);
    const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
    const testkit::JsonValue& steps = data["orders"][c.order];
    const std::size_t i = c.step - 1;
    const testkit::JsonValue& told =
        data["words"][static_cast<std::size_t>(steps["words"][i].Int())];
    const int from = steps["from"][i].Int(), to = steps["to"][i].Int(),
              jump = steps["jump"][i].Int();
    EXPECT_EQ(data["colours"][static_cast<std::size_t>(steps["colour"][i].Int())]["line"].text,
              c.color_line);
    EXPECT_EQ(Filled(told["thread"].text, from, to, jump), c.thread);
    EXPECT_EQ(Filled(told["tieOn"].text, from, to, jump), c.tie_on);
    EXPECT_EQ(Filled(told["jump"].text, from, to, jump), c.jump);
    EXPECT_EQ(Filled(told["tieOff"].text, from, to, jump), c.tie_off);
    EXPECT_EQ(Filled(told["said"].text, from, to, jump), c.said);
    EXPECT_EQ(told["change"].flag, c.change);
  }
}

// What is handed to the person winding says what the budget's warning says, not only the
// command: the rim's warning above the player's steps (in its caption) and in the text list,
// and both figures of the thread, what winding takes and what to buy.
TEST(ExportPlayerTest, TheRimWarningAndBothFiguresReachTheWinder) {
  testkit::TempDir dir;
  const std::string warning =
      "Warning: the rim carries more than a fifth of the thread of colour 13 (light magenta, "
      "25%), 5 (magenta, 25%); --jumps cut cuts the thread at each jump and ties it on anew "
      "instead";
  const std::string figures =
      "To wind it takes 2057184.5 mm (2057.18 m) of thread; with the 15% reserve, buy "
      "2365762.18 mm (2365.76 m)";
  ASSERT_EQ(testkit::RunExportProgram(dir, "player --demo 3 --diameter 600mm -o p.html").status, 0);
  const testkit::JsonValue data = PageData(testkit::ReadFile(dir.File("p.html")));
  EXPECT_NE(data["caption"].text.find("; circle 600 mm. " + warning), std::string::npos)
      << data["caption"].text;
  EXPECT_EQ(data["budget"]["note"].text.find(figures + ";"), 0U) << data["budget"]["note"].text;
  ASSERT_EQ(testkit::RunExportProgram(dir, "list --demo 3 --diameter 600mm -o l.txt").status, 0);
  const std::string list = testkit::ReadFile(dir.File("l.txt"));
  EXPECT_NE(list.find(figures + "\n" + warning + "\n"), std::string::npos) << list.substr(0, 900);
  // Cut at each jump, the rim carries nothing: no warning; --reserve 0 gives the bare figure.
  ASSERT_EQ(testkit::RunExportProgram(
                dir, "list --demo 3 --diameter 600mm --jumps cut --reserve 0 -o c.txt")
                .status,
            0);
  const std::string cut = testkit::ReadFile(dir.File("c.txt"));
  EXPECT_EQ(cut.find("Warning:"), std::string::npos);
  EXPECT_NE(cut.find(" of thread\n"), std::string::npos);
  EXPECT_EQ(cut.find("reserve, buy"), std::string::npos);
  ASSERT_EQ(testkit::RunExportProgram(dir, "player --demo 1 --diameter 600mm -o q.html").status, 0);
  EXPECT_EQ(PageData(testkit::ReadFile(dir.File("q.html")))["caption"].text.find("Warning"),
            std::string::npos);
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
      {"--diameter 500mm",  // the 15% reserve by default
       {"colour", "chords", "jumps", "chords mm", "rim mm", "wraps mm", "reserve mm", "total mm"},
       {"all", "2352", "781", "805411.5", "15617.9", "0.0", "123154.4", "944183.8"}},
      {"--diameter 500mm --reserve 0",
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
