// The speaker tone: a square wave like the PC speaker's, queued on an SDL audio device.
#include "platform/sdl/sdl_beep.h"

#include "platform/sdl/quiet_stderr.h"

namespace twl {

namespace {

// Beeps are dropped rather than piled up once this much sound is still waiting to play, so a
// burst of wrong keys never leaves the speaker sounding long after.
constexpr double kMostQueuedSeconds = 1.0;
constexpr double kGapSeconds = 0.03;
constexpr std::int16_t kAmplitude = 6000;

}  // namespace

SdlBeeper::SdlBeeper() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  subsystem_started_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // With no changes allowed SDL converts to whatever the device takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return;
  const int tone_samples = static_cast<int>(kSampleRate * kToneSeconds);
  const int gap_samples = static_cast<int>(kSampleRate * kGapSeconds);
  const int half_period = kSampleRate / kToneHz / 2;
  samples_.assign(static_cast<std::size_t>(tone_samples + gap_samples), 0);
  for (int i = 0; i < tone_samples; ++i) {
    samples_[static_cast<std::size_t>(i)] = (i / half_period) % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlBeeper::~SdlBeeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBeeper::Beep() {
  if (device_ == 0) return;
  const double queued_seconds =
      SDL_GetQueuedAudioSize(device_) / (sizeof(std::int16_t) * static_cast<double>(kSampleRate));
  if (queued_seconds > kMostQueuedSeconds) return;
  // A beep the device does not take is not heard; the program goes on, as on a PC whose
  // speaker is broken.
  SDL_QueueAudio(device_, samples_.data(),
                 static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
}

}  // namespace twl
