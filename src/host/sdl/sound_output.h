// The speaker of the window host: a ToneSchedule played through the desktop's audio device. With
// no device (or when muted) nothing is heard, but the schedule still runs on the real clock, so a
// tune takes just as long and the program never sees a difference. An open device keeps SDL's
// audio thread waking for every buffer, silent or not, so the device is closed once nothing has
// been queued for a moment and opened again for the next tone.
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
    // Closes the device once the queue has been empty for a second; called now and then.
    void rest_if_quiet();

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int length);
    // Without a device, time passing on the real clock is what plays the schedule.
    void follow_clock();
    double clock_s() const;
    bool open_device();
    void rest_if_quiet(std::int64_t queued);

    static constexpr int sample_rate = 48000;

    ToneSchedule schedule_{sample_rate};
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    bool playable_ = false;
    std::uint64_t clock_start_ = 0; // the clock reading at which the schedule was at sample 0
    double emptied_s_ = -1.0;       // when the queue was first seen empty with a device open
};

} // namespace pip
