#include "host/sdl/sound_output.h"

#include <SDL.h>
#include <span>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pip {

namespace {

// Some sound libraries report a missing device on standard error themselves. No device is an
// ordinary state here (silence), so their words are kept off the user's terminal while the
// device is looked for.
class QuietStderr {
  public:
#ifndef _WIN32
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
#endif
};

} // namespace

SoundOutput::SoundOutput(bool mute) : clock_start_(SDL_GetPerformanceCounter()) {
    if (mute) {
        return;
    }
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    subsystem_ = true;
    playable_ = open_device();
}

bool SoundOutput::open_device() {
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024; // about 21 ms: few wake-ups, and a tone still starts promptly
    wanted.callback = &SoundOutput::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device plays, so the schedule's sample
    // rate is always ours.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        return false;
    }
    emptied_s_ = -1.0;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundOutput::rest_if_quiet() {
    if (device_ != 0) {
        queued_seconds();
    }
}

void SoundOutput::rest_if_quiet(std::int64_t queued) {
    constexpr double rest_after_s = 1.0;
    if (queued > 0) {
        emptied_s_ = -1.0;
        return;
    }
    const double now = clock_s();
    if (emptied_s_ < 0.0) {
        emptied_s_ = now;
        return;
    }
    if (now - emptied_s_ < rest_after_s) {
        return;
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // The real clock moves the schedule on from where the device left it.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    clock_start_ = SDL_GetPerformanceCounter() -
                   static_cast<std::uint64_t>(static_cast<double>(schedule_.position()) /
                                              sample_rate * frequency);
}

SoundOutput::~SoundOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SDLCALL SoundOutput::fill(void* self, Uint8* stream, int length) {
    // SDL holds the device lock around the callback, which guards the schedule.
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<SoundOutput*>(self)->schedule_.render(
        std::span(samples, static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

double SoundOutput::clock_s() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - clock_start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SoundOutput::follow_clock() {
    schedule_.advance_to(static_cast<std::int64_t>(clock_s() * sample_rate));
}

void SoundOutput::queue_tone(double frequency_hz, double sound_s, double silence_s) {
    if (device_ == 0 && playable_) {
        follow_clock();
        playable_ = open_device();
    }
    if (device_ == 0) {
        follow_clock();
        schedule_.queue(frequency_hz, sound_s, silence_s);
        return;
    }
    SDL_LockAudioDevice(device_);
    schedule_.queue(frequency_hz, sound_s, silence_s);
    SDL_UnlockAudioDevice(device_);
}

double SoundOutput::queued_seconds() {
    std::int64_t samples = 0;
    if (device_ == 0) {
        follow_clock();
        samples = schedule_.queued_samples();
    } else {
        SDL_LockAudioDevice(device_);
        samples = schedule_.queued_samples();
        SDL_UnlockAudioDevice(device_);
        rest_if_quiet(samples);
    }
    return static_cast<double>(samples) / sample_rate;
}

} // namespace pip
