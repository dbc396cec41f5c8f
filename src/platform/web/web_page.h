// The page's side of the web front end: the functions of the page's JavaScript glue
// (web/twl_library.js) that the front end calls. Only the web front end includes this.
#pragma once

#include <cstdint>

extern "C" {

// Tells the page which front end its calls (rows, pixels) go to, null when it is gone, where the
// page keeps the number of keys waiting to be taken (so a poll costs no call), and the keys it
// types by its browser's key names (PageKeyTableJson; null with a front end that is gone).
void twl_page_attach(void* front_end, std::int32_t* keys_waiting, const char* key_table);
// A new frame is to be shown: the page asks for it (twl_frame) when it next draws, once a display
// frame at most.
void twl_page_present();
// Gives the browser its turn and resumes after at most `timeout_ms` (negative: no limit), or
// sooner, when `wake_on_key` is set, once a key is waiting. Never spins.
void twl_page_wait(int timeout_ms, int wake_on_key);
// Gives the browser one turn (drawing, events) and resumes at once after it.
void twl_page_yield();
// The oldest key typed and not yet taken: a Unicode character, kPageScanKey | scan code for a
// key without a character (platform/web/page_keys.h), or -1 when none is waiting.
int twl_page_take_key();
// Milliseconds on the page's clock.
double twl_page_now_ms();
// One short tone through the browser's audio.
void twl_page_beep();
// The program has written or removed a design file: the page keeps its files in the browser's
// storage again.
void twl_page_files_changed();
// A child program has ended: the page offers what it printed into the file `printer_path`.
void twl_page_printed(const char* printer_path);
// What the program is doing ("NONAME.T^W - menu"), shown in the page's title.
void twl_page_status(const char* status);
// What the program waits for and does now, as AwaitedJson gives it: the page's key bar and hints
// follow it.
void twl_page_awaiting(const char* state_json);
// Shows `text` on the page, beside the screen: a problem when `is_error` is set.
void twl_page_message(const char* text, int is_error);
// The program has ended with `status`; `rows` and `rgba` are its last screen, kept by the page.
void twl_page_finished(int status, const char* rows, const std::uint8_t* rgba);
}
