// play_music with any string, on a host whose spend does nothing: every tone it queues has a
// pitch of the speaker's range (or none, a rest) and a sane length, no more tones than the
// string has letters, and the wait it reports is never negative.
#include "fuzz_input.h"
#include "host/common/still_host.h"
#include "platform/machine.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

class MusicHost : public pip::StillHost {
  public:
    std::size_t tones = 0;
    double queued_s = 0.0;

    void spend(double seconds, const pip::Display&) override {
        if (!std::isfinite(seconds) || seconds < 0.0) {
            std::abort();
        }
    }
    void queue_tone(double frequency_hz, double sound_s, double silence_s) override {
        // The longest item: a whole note at tempo 32 with four dots, 7.5 s * 1.5^4.
        const bool rest = frequency_hz == 0.0;
        const bool pitched = frequency_hz >= 30.0 && frequency_hz <= 8400.0 &&
                             frequency_hz == std::floor(frequency_hz);
        if (!(rest || pitched) || !(sound_s >= 0.0 && sound_s <= 38.0) ||
            !(silence_s >= 0.0 && silence_s <= 38.0)) {
            std::abort();
        }
        ++tones;
        queued_s += sound_s + silence_s;
    }
    double sound_queued_seconds() override { return queued_s; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pip::FuzzInput in(data, size);
    MusicHost host;
    auto m = std::make_unique<pip::Machine>(host);
    const std::string_view music = in.rest();
    m->play_music(music);
    std::size_t letters = 0;
    for (const char c : music) {
        letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    if (host.tones > letters) {
        std::abort();
    }
    return 0;
}
