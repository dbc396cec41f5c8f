// The web front end: the screen drawn into a canvas of a web page, keys from the page as the PC
// gave them, the page's clock, and waits that hand the browser its turn (the program is built
// with Asyncify, so a wait suspends it and the page resumes it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/front_end_kit/awaited_state.h"
#include "platform/machine/front_end.h"
#include "platform/machine/machine.h"
#include "platform/machine/run_to_end.h"
#include "platform/machine/screen.h"

namespace twl {

class WebFrontEnd : public FrontEnd {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;
  WebFrontEnd(const WebFrontEnd&) = delete;
  WebFrontEnd& operator=(const WebFrontEnd&) = delete;

  void Attach(const Screen& screen) override;
  void Present(bool waiting) override;
  Outcome<std::optional<Key>> PollKey() override;
  Outcome<Key> WaitKey() override;
  double NowSeconds() override;
  Status Sleep(double seconds) override;
  void Beep() override;
  void SetVisible(bool) override {}
  ChildEnvironment ChildEnv() override { return {}; }
  // Runs a program added with AddProgram when `command` names it (in any case).
  bool RunChildInProcess(std::string_view command) override;
  void Finish(int status) override;
  void SetStatus(const std::string& status) override;
  // The page's key bar and hints follow what the program does and what it waits for.
  void SetActivity(std::string_view activity) override;
  std::string_view Awaiting(WaitKind kind) override;
  void OfferKeys(std::string_view keys) override {
    if (!warming_) offered_ = keys;
  }
  // Tells the page, which keeps the current folder in the browser's storage.
  void FilesChanged() override;

  // A program that a child program command of that name starts in this page, on a machine of
  // its own; the page's printer file is offered when it ends.
  void AddProgram(const std::string& name, MachineProgram program);

  // The short code of the current design that the page's "share" puts in an address, or ""
  // when there is none; given by the program entry, which knows the program's state.
  void SetDesignCode(std::function<std::string()> design_code) {
    design_code_ = std::move(design_code);
  }
  const std::string& DesignCode();
  // The palette in force (1..3) that the page's "share" puts in the address beside the code;
  // given by the program entry as the design code is (1 while there is none).
  void SetPaletteNumber(std::function<int()> palette_number) {
    palette_number_ = std::move(palette_number);
  }
  int PaletteNumber() const { return palette_number_ ? palette_number_() : 1; }
  // The start colour rotation delay in force, in delay units: the pause the page's spin takes
  // unless told otherwise; given by the program entry (50, TWL's own start value, while there
  // is no program).
  void SetRotationDelay(std::function<int()> rotation_delay) {
    rotation_delay_ = std::move(rotation_delay);
  }
  int RotationDelay() const { return rotation_delay_ ? rotation_delay_() : 50; }
  // The letter a click at point (`x`, `y`) of the screen, in its 640 x 350 pixels, types: that
  // of the menu line "(X) = ..." there, or 0 when the point is on no menu line.
  int ClickKey(double x, double y) const;
  // Work done once, the first time the program waits for a key with none typed, after the
  // screen is shown: the program entry gives it a small drawing on a machine of its own, run on
  // this front end kept quiet (it shows nothing, tells the page nothing, takes no key, gives no
  // turn and sleeps no time; its clock stands still and a wait for a key ends the drawing), so
  // that the browser has compiled the drawing code and this front end's own for speed, as a
  // drawing calls them, before a visitor's first drawing.
  void SetWarmUp(std::function<void(FrontEnd&)> warm_up) { warm_up_ = std::move(warm_up); }
  // A message on the page beside the screen; a problem when `error` is set.
  void ShowMessage(const std::string& text, bool error);

  // What the page reads: the 25 rows as read back from the screen (UTF-8, "\n" after each) and
  // the screen through its palette, 640 x 350 RGBA.
  const std::string& Rows();
  const std::uint8_t* Pixels();
  // The frame as the page draws it: the screen through its palette, 640 x 350 RGBA, converted
  // only in the rows that differ from the frame the page drew last. With `hold_palette` the
  // frame keeps the palette of the frame drawn last (the page's calm spin). `facts` receives
  // the first row converted, how many (0: the same frame), whether the palette differs from
  // the last frame's, and whether the screen's palette is held back (1 or 0).
  const std::uint8_t* Frame(bool hold_palette, std::int32_t* facts);

 private:
  struct InProcessProgram {
    std::string name;
    MachineProgram run = nullptr;
  };

  std::optional<Key> TakeKey();
  bool FrameOutdated() const;
  void ConvertFrame();
  // Converts the rows that differ from the frame the page drew last (all of them when the
  // palette changed or none was drawn) and keeps its attributes; the rows converted, first..end,
  // whether the palette changed, and whether the screen's palette was held back.
  struct RowRange {
    int first = 0;
    int end = 0;
    bool palette_changed = false;
    bool palette_held = false;
  };
  RowRange ConvertChangedRows(bool hold_palette);
  void Show();
  // Hands the browser a turn when the program has computed without one for a frame's time.
  void YieldWhenDue();
  // Runs the warm-up on this front end, quiet, and shows the program's own screen again after.
  void WarmUp(const std::function<void(FrontEnd&)>& warm_up);
  // Hands `state` to the page when it differs from what the page was told last.
  void TellAwaited(const AwaitedState& state);

  const Screen* screen_ = nullptr;
  std::vector<InProcessProgram> programs_;
  std::vector<std::uint32_t> rgba_;
  // The attributes and palette of the frame handed to the page last (valid once shown_).
  std::vector<std::uint8_t> shown_attributes_;
  Screen::Palette shown_palette_{};
  bool converted_ = false;  // shown_attributes_ hold the frame the page drew last
  std::string rows_;
  std::function<std::string()> design_code_;
  std::function<int()> palette_number_;
  std::function<int()> rotation_delay_;
  std::function<void(FrontEnd&)> warm_up_;
  bool warming_ = false;  // the warm-up runs: nothing is shown, told, taken or waited for
  std::string code_;
  std::string status_;
  AwaitedState awaited_;
  bool awaited_told_ = false;
  std::string offered_;  // the keys the next key wait acts on, when the program says
  std::uint64_t shown_generation_ = 0;
  bool shown_ = false;
  double start_ms_ = 0;
  double last_yield_ms_ = 0;
  double last_show_ms_ = -1e9;  // when a frame was last handed to the page
  int polls_ = 0;               // polls since the clock was last read
  // Keys typed and not yet taken, kept up to date by the page (keys arrive only while the
  // program gives the browser a turn).
  std::int32_t keys_waiting_ = 0;
};

}  // namespace twl
