// How the window shows its frames: on the processor where OpenGL would itself run in software,
// through the renderer where there is a GPU, and as SDL_RENDER_DRIVER asks when it is set.
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace twl {
namespace {

TEST(RendererChoiceTest, SoftwareOpenGlIsLeftAlone) {
  constexpr Presenting kSurface = Presenting::kWindowSurface;
  constexpr Presenting kRenderer = Presenting::kRenderer;
  const struct {
    const char* what;
    DisplayFacts facts;
    Presenting expected;
  } cases[] = {
      {"virtual X server", {"", false, "x11", false, false}, kSurface},
      {"virtual X server on a machine with a GPU", {"", false, "x11", false, true}, kSurface},
      {"X server with a GPU", {"", false, "x11", true, true}, kRenderer},
      {"OpenGL forced to software", {"", true, "x11", true, true}, kSurface},
      {"software renderer asked for", {"software", false, "x11", true, true}, kSurface},
      {"asked for in capitals", {"SOFTWARE", false, "x11", true, true}, kSurface},
      {"OpenGL asked for", {"opengl", false, "x11", false, false}, kRenderer},
      {"Wayland with a GPU", {"", false, "wayland", false, true}, kRenderer},
      {"Wayland without one", {"", false, "wayland", false, false}, kSurface},
      {"dummy driver", {"", false, "dummy", false, true}, kSurface},
      {"another driver", {"", false, "cocoa", false, false}, kRenderer},
  };
  for (const auto& c : cases) EXPECT_EQ(ChoosePresenting(c.facts), c.expected) << c.what;
}

}  // namespace
}  // namespace twl
