#pragma once

#include <SDL.h>

#include <atomic>

namespace vld {

// The PC speaker as a square wave on SDL audio. The device opens at the first tone; where no
// audio device can be had the speaker is silent.
class SdlSpeaker {
  public:
    SdlSpeaker() = default;
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void toneOn(int tone_hz);
    void toneOff() { tone_hz_.store(0); }

  private:
    static void fill(void* self, Uint8* stream, int length);

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sample_hz_ = 44100;
    std::atomic<int> tone_hz_{0};
    double phase_ = 0.0;  // touched only by the audio callback
};

}  // namespace vld
