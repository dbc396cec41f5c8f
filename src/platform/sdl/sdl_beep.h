// The speaker: a short tone through SDL audio, queued so that the program never waits for it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace twl {

class SdlBeeper {
 public:
  // Opens the default audio output; without one every beep is silently nothing.
  SdlBeeper();
  ~SdlBeeper();
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;

  // Queues one tone of about 0.1 s at about 800 Hz behind the ones still sounding.
  void Beep();
  bool has_audio() const { return device_ != 0; }

  static constexpr int kSampleRate = 44100;
  static constexpr int kToneHz = 800;
  static constexpr double kToneSeconds = 0.1;

 private:
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_started_ = false;
  // The tone and the short silence that keeps two beeps in a row apart.
  std::vector<std::int16_t> samples_;
};

}  // namespace twl
