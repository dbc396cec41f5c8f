// One picture of one screen: the window's screen print (and its 4:3 copy) and twl-export's
// screen picture (and its --aspect 4:3) of the same drawing through the same palette hold the
// same pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "export/design/design_source.h"
#include "export/design/walked_chords.h"
#include "export/screen/screen_picture.h"
#include "export_test_kit.h"
#include "platform/sdl/screen_print.h"

namespace twl {
namespace {

// A PNG file as 8-bit RGB, with its size.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

RgbPicture ReadRgbPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbPicture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

TEST(ScreenPictureAspectTest, ScreenPrintAndExportShowTheSamePixels) {
  const struct {
    const char* aspect;
    int palette;
    const char* print;  // the screen print's file that holds the same picture
    int height;
  } cases[] = {{"screen", 1, "SCREEN01.PNG", 350}, {"4:3", 2, "SCREEN01-4x3.PNG", 480}};
  for (const auto& c : cases) {
    testkit::TempDir dir;
    const testkit::ExportRun run = testkit::RunExportProgram(
        dir, std::string("screen --demo 1 --palette ") + std::to_string(c.palette) + " --aspect " +
                 c.aspect + " -o e.png");
    ASSERT_EQ(run.status, 0) << run.stderr_text;

    Screen screen;
    const auto walked = exporter::WalkAllChords(exporter::LoadDemonstration(1).winding);
    ASSERT_TRUE(walked);
    exporter::DrawOnScreen(screen, *walked);
    const exporter::ColorValues colors = testkit::WrittenPaletteColors(c.palette);
    for (int a = 0; a < 16; ++a) {
      EXPECT_TRUE(screen.SetPaletteEntry(a, colors[static_cast<std::size_t>(a)]));
    }
    {
      testkit::ScopedCurrentDirectory cwd(dir.path());
      ASSERT_EQ(SaveScreenPrint(screen, {true, ScaleMode::kSmooth}), "SCREEN01.PNG");
    }

    const RgbPicture exported = ReadRgbPng(dir.File("e.png"));
    const RgbPicture printed = ReadRgbPng(dir.File(c.print));
    EXPECT_EQ(exported.width, 640) << c.aspect;
    EXPECT_EQ(exported.height, c.height) << c.aspect;
    EXPECT_EQ(printed.width, exported.width) << c.aspect;
    EXPECT_EQ(printed.height, exported.height) << c.aspect;
    ASSERT_EQ(printed.rgb.size(), exported.rgb.size()) << c.aspect;
    std::size_t differences = 0;
    for (std::size_t i = 0; i < exported.rgb.size(); ++i) {
      differences += exported.rgb[i] != printed.rgb[i];
    }
    EXPECT_EQ(differences, 0u) << c.aspect;
    // The drawing is there to compare: many pixels are not the background.
    std::size_t lit = 0;
    for (const std::uint8_t channel : exported.rgb) lit += channel != exported.rgb[0];
    EXPECT_GT(lit, 5000u) << c.aspect;
  }
}

}  // namespace
}  // namespace twl
