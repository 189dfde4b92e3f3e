/*
 * SDL's audio thread pulls samples through fill, while toneOn and toneOff only store the wanted
 * frequency in an atomic that fill loads once per buffer; the first toneOn also opens the device.
 */
#include "platform/sdl_speaker.h"

#include <cstdint>

#include "platform/sdl_checks.h"

namespace vld {

SdlSpeaker::~SdlSpeaker() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::toneOn(int tone_hz) {
    if (!tried_) {
        // Set before the attempt, so a failed start is not tried again at every later tone.
        tried_ = true;
        if (sdlSucceeded(SDL_InitSubSystem(SDL_INIT_AUDIO), "SDL_InitSubSystem")) {
            SDL_AudioSpec wanted{};
            wanted.freq = sample_hz_;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = 1;
            wanted.samples = 512;
            wanted.callback = &SdlSpeaker::fill;
            wanted.userdata = this;
            SDL_AudioSpec got{};
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
            if (device_ == 0) reportSdlFailure("SDL_OpenAudioDevice");
            if (device_) {
                sample_hz_ = got.freq;
                SDL_PauseAudioDevice(device_, 0);
            }
        }
    }
    tone_hz_.store(tone_hz);
}

void SdlSpeaker::fill(void* self, Uint8* stream, int length) {
    auto* speaker = static_cast<SdlSpeaker*>(self);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    int count = length / static_cast<int>(sizeof(int16_t));
    int tone_hz = speaker->tone_hz_.load();
    for (int i = 0; i < count; ++i) {
        if (tone_hz <= 0) {
            samples[i] = 0;
            continue;
        }
        // Phase is the position within one period: 441 Hz at 44100 samples a second adds 0.01 a
        // sample, about 50 high and 50 low. It carries over between buffers, so the wave continues
        // without a jump.
        speaker->phase_ += static_cast<double>(tone_hz) / speaker->sample_hz_;
        if (speaker->phase_ >= 1.0) speaker->phase_ -= 1.0;
        samples[i] = speaker->phase_ < 0.5 ? 6000 : -6000;
    }
}

}  // namespace vld
