// The speaker of the window host: a ToneSchedule played through the desktop's audio device. With
// no device (or when muted) nothing is heard, but the schedule still runs on the real clock, so a
// tune takes just as long and the program never sees a difference.
#pragma once

#include "host/sdl/tone_schedule.h"

#include <SDL_audio.h>
#include <cstdint>

namespace pip {

class SoundOutput {
  public:
    explicit SoundOutput(bool mute);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void queue_tone(double frequency_hz, double sound_s, double silence_s);
    double queued_seconds();
    bool has_device() const { return device_ != 0; }

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int length);
    // Without a device, time passing on the real clock is what plays the schedule.
    void follow_clock();

    static constexpr int sample_rate = 48000;

    ToneSchedule schedule_{sample_rate};
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    std::uint64_t clock_start_ = 0;
};

} // namespace pip
