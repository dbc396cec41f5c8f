// Choosing how the window shows its frames. Where OpenGL would itself run in software (no GPU:
// Mesa's llvmpipe under a virtual X server, a remote display), SDL's default OpenGL renderer
// only adds a software rasteriser whose compiler alone takes 55 MB and most of the start-up;
// there the window draws into its own surface on the processor. Where there is a GPU, the
// renderer keeps it.
#pragma once

#include <string>

struct SDL_Window;

namespace twl {

enum class Presenting {
  kWindowSurface,  // frames scaled on the processor into the window's surface
  kRenderer,       // SDL's renderer (the GPU's, or the one SDL_RENDER_DRIVER names)
};

// What the choice depends on.
struct DisplayFacts {
  std::string asked_renderer;            // SDL_RENDER_DRIVER, "" when unset
  bool gl_forced_software = false;       // LIBGL_ALWAYS_SOFTWARE set to anything but 0
  std::string video_driver;              // SDL's: "x11", "wayland", "dummy", ...
  bool server_renders_directly = false;  // the X server offers DRI3, DRI2 or NVIDIA's GLX
  bool has_render_node = false;          // a GPU's /dev/dri/renderD* node exists
};

Presenting ChoosePresenting(const DisplayFacts& facts);

// The facts of the display `window` is on, found without loading any OpenGL driver.
DisplayFacts FindDisplayFacts(SDL_Window* window);

}  // namespace twl
