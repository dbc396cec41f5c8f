// The spin: the palette writes of the colour rotation in TWL's order, their frames and delays,
// and the GIF read back with giflib: its frame count, its endless loop, and each frame's
// picture as the screen shows it after that write.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <numeric>

#include "design_in_process.h"
#include "export/design/design_source.h"
#include "export/design/walked_chords.h"
#include "export/screen/screen_picture.h"
#include "export/screen/spin_frames.h"
#include "export/screen/spin_gif.h"
#include "export_test_kit.h"
#include "platform/machine/ega_colors.h"

namespace twl {
namespace {

using exporter::ColorValues;
using exporter::PaletteWrite;
using testkit::TempDir;

WindingDesign Colors(std::initializer_list<std::int16_t> list) {
  WindingDesign design;
  design.ColorCount = static_cast<std::int16_t>(list.size());
  std::size_t position = 1;
  for (std::int16_t a : list) design.ColorList[position++] = a;
  return design;
}

TEST(ExportSpinTest, WritesFollowTheRotationShiftByShift) {
  const ColorValues palette = testkit::WrittenPaletteColors(1);
  const std::vector<PaletteWrite> cycle = *exporter::RotationCycle(Colors({6, 8, 12, 8}), palette);
  ASSERT_EQ(cycle.size(), 16u);
  // Shift 0 puts every colour in its place; shift 1: attribute 8 gets the colour of position 1,
  // 12 that of position 2, 8 that of position 3, 6 that of position 4.
  const std::vector<PaletteWrite> shift0 = {{6, 20}, {8, 56}, {12, 60}, {8, 56}};
  const std::vector<PaletteWrite> shift1 = {{8, 20}, {12, 56}, {8, 60}, {6, 56}};
  EXPECT_EQ(std::vector<PaletteWrite>(cycle.begin(), cycle.begin() + 4), shift0);
  EXPECT_EQ(std::vector<PaletteWrite>(cycle.begin() + 4, cycle.begin() + 8), shift1);
}

TEST(ExportSpinTest, ColorsOutsideThePaletteFailAsTheRotationDoes) {
  EXPECT_EQ(testkit::FailureCode([] {
              return exporter::RotationCycle(Colors({6, 20}), testkit::WrittenPaletteColors(1));
            }),
            9);
  EXPECT_EQ(testkit::FailureCode([] {
              return exporter::RotationCycle(Colors({-1}), testkit::WrittenPaletteColors(1));
            }),
            9);
  EXPECT_TRUE(exporter::RotationCycle(Colors({}), testkit::WrittenPaletteColors(1))->empty());
}

TEST(ExportSpinTest, FramesKeepTheRotationsSpeed) {
  const ColorValues palette = testkit::WrittenPaletteColors(1);
  const auto cycle = *exporter::RotationCycle(Colors({4, 6, 14, 2, 9, 5, 8}), palette);
  const struct {
    int delay_units;
    std::size_t frames;
    int writes_per_frame;
  } cases[] = {
      {50, 49, 1},              // 5/100 s a write: one frame each
      {55, 49, 1},              // 5.5/100 s: delays of 5 and 6 in turn
      {20, 49, 1}, {5, 49, 4},  // 4 writes a frame (2/100 s), four cycles: 196 writes
      {15, 49, 2},              // 2 writes a frame, two cycles
      {7, 49, 3},
  };
  for (const auto& c : cases) {
    const auto frames = exporter::SpinFramesOf(cycle, palette, c.delay_units);
    ASSERT_EQ(frames.size(), c.frames) << c.delay_units;
    int total_cs = 0;
    int writes = 0;
    for (const auto& frame : frames) {
      EXPECT_GE(frame.delay_cs, exporter::kShortestFrameCs) << c.delay_units;
      EXPECT_EQ(frame.writes, c.writes_per_frame) << c.delay_units;
      total_cs += frame.delay_cs;
      writes += frame.writes;
    }
    EXPECT_EQ(writes % 49, 0);
    // The loop lasts as long as TWL takes for the same writes, to the nearest 1/100 s.
    EXPECT_EQ(total_cs, (writes * c.delay_units + 5) / 10) << c.delay_units;
    // The last frame ends where the first one began, so the loop is seamless.
    ColorValues start = palette;
    for (const PaletteWrite& w : cycle)
      start[static_cast<std::size_t>(w.attribute)] = static_cast<std::uint8_t>(w.color);
    EXPECT_EQ(frames.back().palette, start) << c.delay_units;
  }
  const auto still = exporter::SpinFramesOf({}, palette, 50);
  ASSERT_EQ(still.size(), 1u);
  EXPECT_EQ(still.front().palette, palette);
}

// Composites the frames of a GIF as a player shows them (no disposal, transparent index 16).
std::vector<std::vector<std::uint32_t>> PlayGif(GifFileType* gif) {
  std::vector<std::uint32_t> canvas(static_cast<std::size_t>(gif->SWidth * gif->SHeight), 0);
  std::vector<std::vector<std::uint32_t>> shown;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, i, &control);
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    for (int y = 0; y < image.ImageDesc.Height; ++y) {
      for (int x = 0; x < image.ImageDesc.Width; ++x) {
        const int index = image.RasterBits[y * image.ImageDesc.Width + x];
        if (index == control.TransparentColor) continue;
        const GifColorType c = map->Colors[index];
        canvas[static_cast<std::size_t>((image.ImageDesc.Top + y) * gif->SWidth +
                                        image.ImageDesc.Left + x)] =
            (static_cast<std::uint32_t>(c.Red) << 16) | (c.Green << 8) | c.Blue;
      }
    }
    shown.push_back(canvas);
  }
  return shown;
}

TEST(ExportSpinTest, GifOfDemonstration2LoopsThroughEveryWrite) {
  TempDir dir;
  const testkit::ExportRun run =
      testkit::RunExportProgram(dir, "spin --demo 2 --aspect screen -o s.gif");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(dir.File("s.gif").c_str(), &error);
  ASSERT_NE(gif, nullptr) << GifErrorString(error);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->SWidth, 640);
  EXPECT_EQ(gif->SHeight, 350);
  ASSERT_EQ(gif->ImageCount, 49);  // 7 colours: 7 shifts of 7 writes

  // The endless loop: NETSCAPE2.0 with a count of 0.
  bool loops = false;
  const SavedImage& first = gif->SavedImages[0];
  for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
    const ExtensionBlock& name = first.ExtensionBlocks[e];
    const ExtensionBlock& data = first.ExtensionBlocks[e + 1];
    if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
        std::string(reinterpret_cast<char*>(name.Bytes), 11) == "NETSCAPE2.0" &&
        data.ByteCount == 3) {
      loops = data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
  }
  EXPECT_TRUE(loops);

  // Every frame is the screen after its palette write: the design's attributes through the
  // palette the rotation has made so far, shown for SCRD's 50 delay units (5/100 s).
  const auto design = exporter::LoadDemonstration(2);
  Screen screen;
  exporter::DrawOnScreen(screen, *exporter::WalkAllChords(design.winding));
  const exporter::AttributeRaster raster = exporter::ScreenRaster(screen, false);
  ColorValues palette = testkit::WrittenPaletteColors(1);
  const auto cycle = *exporter::RotationCycle(design.winding, palette);
  // The loop is the cycle TWL repeats: it starts from the colours one cycle leaves.
  for (const PaletteWrite& w : cycle)
    palette[static_cast<std::size_t>(w.attribute)] = static_cast<std::uint8_t>(w.color);
  const auto shown = PlayGif(gif);
  for (int i = 0; i < gif->ImageCount; ++i) {
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, i, &control);
    EXPECT_EQ(control.DelayTime, 5) << "frame " << i;
    palette[static_cast<std::size_t>(cycle[static_cast<std::size_t>(i)].attribute)] =
        static_cast<std::uint8_t>(cycle[static_cast<std::size_t>(i)].color);
    int wrong = 0;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        wrong += shown[static_cast<std::size_t>(i)][static_cast<std::size_t>(y * 640 + x)] !=
                 EgaToRgb(palette[raster.at(x, y)]);
      }
    }
    ASSERT_EQ(wrong, 0) << "frame " << i;
  }
  DGifCloseFile(gif, &error);
}

// The spin is stretched to 4:3 unless asked otherwise, as the monitor showed the screen: its
// circle of pins is then round (as wide as tall to within a row or two), where TWL's own
// 640 x 350 pixels (--aspect screen) make it an ellipse.
TEST(ExportSpinTest, SpinIsFourByThreeUnlessTheScreenIsAskedFor) {
  TempDir dir;
  const struct {
    const char* aspect;
    int height;
  } cases[] = {{"", 480}, {"--aspect 4:3", 480}, {"--aspect screen", 350}};
  std::vector<std::string> bytes;
  for (const auto& c : cases) {
    const auto run =
        testkit::RunExportProgram(dir, std::string("spin --demo 1 ") + c.aspect + " -o s.gif");
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    bytes.push_back(testkit::ReadFile(dir.File("s.gif")));
    int error = 0;
    GifFileType* gif = DGifOpenFileName(dir.File("s.gif").c_str(), &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 640) << c.aspect;
    EXPECT_EQ(gif->SHeight, c.height) << c.aspect;
    // The lit extent of the first frame: the design's circle.
    const std::vector<std::uint32_t> frame = PlayGif(gif).front();
    int left = 640, right = -1, top = c.height, bottom = -1;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (frame[static_cast<std::size_t>(y * 640 + x)] == 0) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    const double ratio = static_cast<double>(right - left + 1) / (bottom - top + 1);
    if (c.height == 480) {
      EXPECT_NEAR(ratio, 1.0, 0.03) << c.aspect;
    } else {
      EXPECT_GT(ratio, 1.2) << c.aspect;
    }
    DGifCloseFile(gif, &error);
  }
  EXPECT_EQ(bytes[0], bytes[1]);  // the default is --aspect 4:3
}

// The real designer spinning demonstration 2: the palette it shows after its palette writes
// 50 to 98 (its second cycle, the one it then repeats) is the palette of GIF frames 1 to 49,
// and after write 99 the loop is back at frame 1.
TEST(ExportSpinTest, FramesArePalettesTheDesignerShowsWhileSpinning) {
  const ColorValues palette = testkit::WrittenPaletteColors(1);
  const auto design = exporter::LoadDemonstration(2);
  const auto cycle = *exporter::RotationCycle(design.winding, palette);
  const auto frames = exporter::SpinFramesOf(cycle, palette, 50);
  ASSERT_EQ(frames.size(), 49u);
  // "R" in the view delay starts the rotation; write k is polled (k - 1) x 50 ms later, so a
  // snapshot due a little before that shows the palette right after write k.
  const int writes[] = {50, 51, 56, 57, 70, 98, 99};
  std::string keys = "R2{WAIT 0.5}R";
  double script_seconds = 0;
  for (int k : writes) {
    const double due = (k - 1) * 0.05 - 0.02;
    keys += "{WAIT " + std::to_string(due - script_seconds) + "}{SNAP w" + std::to_string(k) + "}";
    script_seconds = due;
  }
  TempDir dir;
  const testkit::HeadlessRun run = testkit::RunHeadless("twl", keys, dir);
  for (int k : writes) {
    const std::string name = "w" + std::to_string(k);
    ASSERT_TRUE(run.Has(name)) << name << " " << run.stderr_text;
    const ColorValues& expected = frames[static_cast<std::size_t>((k - 50) % 49)].palette;
    const std::vector<int> shown = run.Palette(name);
    ASSERT_EQ(shown.size(), 16u);
    for (std::size_t a = 0; a < 16; ++a)
      EXPECT_EQ(shown[a], expected[a]) << name << " attribute " << a;
  }
}

}  // namespace
}  // namespace twl
