// The calls the page makes into the module (window.twl reads the screen through them). None of
// them waits, so the page may make them while the program is suspended in a wait.
#include <cstdint>

#include "platform/web/page_keys.h"
#include "platform/web/web_front_end.h"

extern "C" {

const char* twl_rows(void* front_end) {
  return static_cast<twl::WebFrontEnd*>(front_end)->Rows().c_str();
}

const std::uint8_t* twl_pixels(void* front_end) {
  return static_cast<twl::WebFrontEnd*>(front_end)->Pixels();
}

// The frame to draw, its palette held when `hold_palette` is not 0: `facts` (four int32) holds
// the first changed row, how many, whether the palette changed and whether it is held back.
const std::uint8_t* twl_frame(void* front_end, int hold_palette, std::int32_t* facts) {
  return static_cast<twl::WebFrontEnd*>(front_end)->Frame(hold_palette != 0, facts);
}

// The short code of the current design, or "" when there is none.
const char* twl_design_code(void* front_end) {
  return static_cast<twl::WebFrontEnd*>(front_end)->DesignCode().c_str();
}

// The palette in force (1..3), which a shared address carries beside the design code.
int twl_palette_number(void* front_end) {
  return static_cast<twl::WebFrontEnd*>(front_end)->PaletteNumber();
}

// The start colour rotation delay in force, in delay units: the page's spin's pause.
int twl_rotation_delay(void* front_end) {
  return static_cast<twl::WebFrontEnd*>(front_end)->RotationDelay();
}

// The letter a click at point (`x`, `y`) of the screen, in its 640 x 350 pixels, types, or 0
// (see WebFrontEnd::ClickKey).
int twl_click_key(void* front_end, double x, double y) {
  return static_cast<twl::WebFrontEnd*>(front_end)->ClickKey(x, y);
}

// The character `code` as the page's Caps Lock types it while on (CapsLockCode).
int twl_caps_lock_code(int code) {
  return twl::CapsLockCode(code);
}
}
