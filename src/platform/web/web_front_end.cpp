// The web front end's frames, keys, clock and waits over the page's glue.
#include "platform/web/web_front_end.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/front_end_kit/frame_pixels.h"
#include "platform/front_end_kit/menu_click.h"
#include "platform/front_end_kit/screen_rows.h"
#include "platform/machine/dos_names.h"
#include "platform/machine/font.h"
#include "platform/machine/printer.h"
#include "platform/machine/printer_clock.h"
#include "platform/machine/run_to_end.h"
#include "platform/web/page_keys.h"
#include "platform/web/web_page.h"

namespace twl {

namespace {

// A frame's time: frames are shown at most this often while the program computes, and the
// browser gets a turn as often (to draw them and to take keys).
constexpr double kFrameMs = 1000.0 / 60;
// A drawing polls once a pass, up to millions of times a second, and reading the page's clock
// costs more than a pass; it is read once in this many polls (a few microseconds apart).
constexpr int kPollsPerClockRead = 64;

}  // namespace

WebFrontEnd::WebFrontEnd()
    : rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight),
      shown_attributes_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight),
      start_ms_(twl_page_now_ms()),
      last_yield_ms_(start_ms_) {
  twl_page_attach(this, &keys_waiting_, PageKeyTableJson().c_str());
}

WebFrontEnd::~WebFrontEnd() {
  twl_page_attach(nullptr, nullptr, nullptr);
}

void WebFrontEnd::Attach(const Screen& screen) {
  screen_ = &screen;
  shown_ = false;
  converted_ = false;
}

bool WebFrontEnd::FrameOutdated() const {
  return screen_ != nullptr && (!shown_ || screen_->generation() != shown_generation_);
}

void WebFrontEnd::ConvertFrame() {
  // Canvas pixels are bytes R, G, B, A in memory.
  ScreenPixels(*screen_, PixelOrder::kRgba, rgba_.data(), kScreenWidth * 4);
}

WebFrontEnd::RowRange WebFrontEnd::ConvertChangedRows(bool hold_palette) {
  const std::uint8_t* now = screen_->pixels().data();
  const std::size_t row_bytes = kScreenWidth;
  RowRange rows{0, kScreenHeight};
  // A palette held keeps the colours of the frame drawn last, while the pixels follow.
  const Screen::Palette palette = hold_palette && converted_ ? shown_palette_ : screen_->palette();
  rows.palette_changed = !converted_ || palette != shown_palette_;
  if (!rows.palette_changed) {
    const auto same = [&](int y) {
      const std::size_t at = static_cast<std::size_t>(y) * row_bytes;
      return std::memcmp(now + at, shown_attributes_.data() + at, row_bytes) == 0;
    };
    while (rows.first < rows.end && same(rows.first)) ++rows.first;
    while (rows.end > rows.first && same(rows.end - 1)) --rows.end;
  }
  const std::size_t from = static_cast<std::size_t>(rows.first) * row_bytes;
  const std::size_t count = static_cast<std::size_t>(rows.end - rows.first) * row_bytes;
  if (count > 0) {
    AttributesToPixels(now + from, kScreenWidth, rows.end - rows.first, palette, PixelOrder::kRgba,
                       rgba_.data() + from, kScreenWidth * 4);
    std::memcpy(shown_attributes_.data() + from, now + from, count);
  }
  shown_palette_ = palette;
  converted_ = true;
  rows.palette_held = screen_->palette() != shown_palette_;
  return rows;
}

const std::uint8_t* WebFrontEnd::Frame(bool hold_palette, std::int32_t* facts) {
  RowRange range;
  if (screen_ != nullptr) range = ConvertChangedRows(hold_palette);
  facts[0] = range.first;
  facts[1] = range.end - range.first;
  facts[2] = range.palette_changed ? 1 : 0;
  facts[3] = range.palette_held ? 1 : 0;
  return reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

void WebFrontEnd::Show() {
  if (screen_ == nullptr) return;
  // The page converts the frame when it draws it (Frame), once a display frame, while the
  // program goes on.
  twl_page_present();
  shown_generation_ = screen_->generation();
  shown_ = true;
  last_show_ms_ = twl_page_now_ms();
}

void WebFrontEnd::Present(bool waiting) {
  if (warming_ || !FrameOutdated()) return;
  // Between waits, a frame is shown when the browser gets its turn (YieldWhenDue).
  if (!waiting) return;
  Show();
}

void WebFrontEnd::YieldWhenDue() {
  if (++polls_ < kPollsPerClockRead) return;
  polls_ = 0;
  const double now = twl_page_now_ms();
  if (warming_ || now - last_yield_ms_ < kFrameMs) return;
  if (FrameOutdated()) Show();
  twl_page_yield();
  last_yield_ms_ = twl_page_now_ms();
}

std::optional<Key> WebFrontEnd::TakeKey() {
  while (keys_waiting_ != 0) {
    const int key = twl_page_take_key();
    if (key < 0) return std::nullopt;
    if ((key & kPageScanKey) != 0) return ScanKey(static_cast<unsigned char>(key & 0xFF));
    // Characters the code page lacks are not typed at all: the next key is taken instead.
    const unsigned char code =
        key < 32 ? static_cast<unsigned char>(key) : UnicodeToCp437(static_cast<char32_t>(key));
    if (code != 0) return CharKey(code);
  }
  return std::nullopt;
}

Outcome<std::optional<Key>> WebFrontEnd::PollKey() {
  YieldWhenDue();
  if (warming_) return std::optional<Key>();
  return TakeKey();
}

Outcome<Key> WebFrontEnd::WaitKey() {
  if (warming_) return Stop::End(0);
  for (;;) {
    if (std::optional<Key> key = TakeKey()) return *key;
    if (FrameOutdated()) Show();
    if (warm_up_) {
      const std::function<void(FrontEnd&)> warm_up = std::move(warm_up_);
      warm_up_ = nullptr;
      WarmUp(warm_up);
      continue;  // a key typed meanwhile is taken first
    }
    twl_page_wait(-1, 1);
    last_yield_ms_ = twl_page_now_ms();
  }
}

void WebFrontEnd::WarmUp(const std::function<void(FrontEnd&)>& warm_up) {
  // The warm-up's machine attaches its own screen; the program's is put back as it was shown.
  const Screen* screen = screen_;
  const bool shown = shown_;
  const bool converted = converted_;
  const std::uint64_t shown_generation = shown_generation_;
  warming_ = true;
  warm_up(*this);
  warming_ = false;
  screen_ = screen;
  shown_ = shown;
  converted_ = converted;
  shown_generation_ = shown_generation;
}

double WebFrontEnd::NowSeconds() {
  if (warming_) return 0;
  return (twl_page_now_ms() - start_ms_) / 1000.0;
}

Status WebFrontEnd::Sleep(double seconds) {
  if (warming_) return {};
  // A short sleep (the spin's pause between two colour changes) shows its frame only once a
  // display frame has passed since the last one, so a fast spin converts no frame the display
  // would not show; a longer sleep shows it at once.
  if (FrameOutdated() &&
      (seconds * 1000.0 >= kFrameMs || twl_page_now_ms() - last_show_ms_ >= kFrameMs)) {
    Show();
  }
  const double deadline = twl_page_now_ms() + std::max(0.0, seconds) * 1000.0;
  // Keys typed meanwhile stay queued in the page; the timer may wake a little early.
  for (;;) {
    const double left = deadline - twl_page_now_ms();
    if (left <= 0) break;
    twl_page_wait(static_cast<int>(std::ceil(left)), 0);
  }
  last_yield_ms_ = twl_page_now_ms();
  return {};
}

void WebFrontEnd::Beep() {
  if (warming_) return;
  twl_page_beep();
}

void WebFrontEnd::AddProgram(const std::string& name, MachineProgram program) {
  programs_.push_back({DosUpper(name), program});
}

bool WebFrontEnd::RunChildInProcess(std::string_view command) {
  const std::string name = DosUpper(command);
  const auto found = std::find_if(programs_.begin(), programs_.end(),
                                  [&](const InProcessProgram& p) { return p.name == name; });
  if (found == programs_.end()) return false;
  const Screen* parent = screen_;
  {
    // The child's own state: a machine of its own (screen, files, printer), on this page.
    SystemPrinterClock printer_clock;
    Machine child(*this, printer_clock);
    RunToEnd(child, name, found->run);
  }
  Attach(*parent);
  const std::string printer = Printer::Destination();
  if (!printer.empty() && printer[0] != '|') twl_page_printed(printer.c_str());
  return true;
}

void WebFrontEnd::SetStatus(const std::string& status) {
  if (warming_) return;
  if (status == status_) return;
  status_ = status;
  twl_page_status(status_.c_str());
}

void WebFrontEnd::SetActivity(std::string_view activity) {
  if (warming_) return;
  AwaitedState state;
  state.activity = activity;
  TellAwaited(state);
}

std::string_view WebFrontEnd::Awaiting(WaitKind kind) {
  if (warming_ || screen_ == nullptr) return {};
  TellAwaited(AwaitedOnScreen(*screen_, kind, offered_));
  return awaited_.activity;
}

void WebFrontEnd::TellAwaited(const AwaitedState& state) {
  if (awaited_told_ && state == awaited_) return;
  awaited_ = state;
  awaited_told_ = true;
  twl_page_awaiting(AwaitedJson(awaited_).c_str());
}

void WebFrontEnd::FilesChanged() {
  if (warming_) return;
  twl_page_files_changed();
}

void WebFrontEnd::Finish(int status) {
  if (screen_ != nullptr) Show();
  twl_page_finished(status, Rows().c_str(), Pixels());
  screen_ = nullptr;
}

const std::string& WebFrontEnd::DesignCode() {
  code_ = design_code_ ? design_code_() : std::string();
  return code_;
}

int WebFrontEnd::ClickKey(double x, double y) const {
  if (screen_ == nullptr) return 0;
  return MenuKeyAtPoint(*screen_, x, y).value_or(0);
}

void WebFrontEnd::ShowMessage(const std::string& text, bool error) {
  twl_page_message(text.c_str(), error ? 1 : 0);
}

const std::string& WebFrontEnd::Rows() {
  rows_ = screen_ != nullptr ? ScreenText(*screen_) : std::string();
  return rows_;
}

const std::uint8_t* WebFrontEnd::Pixels() {
  if (screen_ != nullptr) ConvertFrame();
  return reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

}  // namespace twl
