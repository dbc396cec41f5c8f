// The presenting choice and the facts it rests on: environment variables, SDL's video driver,
// the X server's extensions for direct rendering, and the GPU's device nodes.
#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace twl {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
}

// True when the X server of `window` offers direct rendering to a GPU: Mesa's drivers need DRI3
// or DRI2, NVIDIA's its own GLX. A virtual or remote X server offers none of them.
bool ServerRendersDirectly(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
}

}  // namespace

Presenting ChoosePresenting(const DisplayFacts& facts) {
  if (!facts.asked_renderer.empty()) {
    return Lower(facts.asked_renderer) == "software" ? Presenting::kWindowSurface
                                                     : Presenting::kRenderer;
  }
  if (facts.gl_forced_software) return Presenting::kWindowSurface;
  const std::string driver = Lower(facts.video_driver);
  if (driver == "x11") {
    return facts.server_renders_directly ? Presenting::kRenderer : Presenting::kWindowSurface;
  }
  if (driver == "wayland" || driver == "kmsdrm") {
    return facts.has_render_node ? Presenting::kRenderer : Presenting::kWindowSurface;
  }
  if (driver == "dummy" || driver == "offscreen") return Presenting::kWindowSurface;
  return Presenting::kRenderer;
}

DisplayFacts FindDisplayFacts(SDL_Window* window) {
  DisplayFacts facts;
  if (const char* asked = std::getenv("SDL_RENDER_DRIVER")) facts.asked_renderer = asked;
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
    facts.gl_forced_software = std::string_view(forced) != "0" && *forced != '\0';
  }
  if (const char* driver = SDL_GetCurrentVideoDriver()) facts.video_driver = driver;
  if (Lower(facts.video_driver) == "x11")
    facts.server_renders_directly = ServerRendersDirectly(window);
  facts.has_render_node = HasRenderNode();
  return facts;
}

}  // namespace twl
