// A Host for unit tests: a virtual clock that only spend() advances, a pointer and keys the test
// sets, and a log of queued tones.
#pragma once

#include "host/common/pointer_and_keys.h"
#include "platform/host.h"

#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace pip {

struct QueuedTone {
    double start_s;
    double frequency_hz;
    double sound_s;
};

class TestHost : public Host {
  public:
    double clock = 12 * 3600.0;
    PointerState state;
    bool mouse = true;
    bool pointer_visible = false;
    PointerLimits limits;
    std::deque<KeyStroke> keys;
    std::vector<QueuedTone> tones;
    double sound_end = 0.0; // clock value at which queued sound ends
    bool end = false;
    bool closing = false;    // a grown-up's closing request, as the kiosk's key gives it
    std::string saved_place; // where the host says pictures were saved
    double spent = 0.0;
    bool closes_after_end = false; // an end request goes through the closing screen
    bool finishing = false;        // drawing it, after saying so
    int programs_ended = 0;
    std::vector<AwaitedKeys> awaited; // every await_keys, in order

    double clock_seconds() override { return clock; }
    void spend(double seconds, const Display&) override {
        spent += seconds;
        clock = std::fmod(clock + seconds, seconds_per_day);
    }
    bool mouse_installed() override { return mouse; }
    PointerState pointer() override { return state; }
    void warp_pointer(int x, int y) override {
        const PagePixel at = limits.clamp({x, y});
        state.x = at.x;
        state.y = at.y;
    }
    void set_pointer_limits(int x1, int x2, int y1, int y2) override { limits.set(x1, x2, y1, y2); }
    void set_pointer_visible(bool visible) override { pointer_visible = visible; }
    std::optional<KeyStroke> next_key() override {
        if (keys.empty()) {
            return std::nullopt;
        }
        KeyStroke k = keys.front();
        keys.pop_front();
        return k;
    }
    void queue_tone(double frequency_hz, double sound_s, double silence_s) override {
        const double start = sound_end > clock ? sound_end : clock;
        tones.push_back({start, frequency_hz, sound_s});
        sound_end = start + sound_s + silence_s;
    }
    double sound_queued_seconds() override { return sound_end > clock ? sound_end - clock : 0.0; }
    bool end_requested() override { return end && !finishing; }
    bool closing_screen_after_end() override {
        finishing = closes_after_end;
        return closes_after_end;
    }
    bool closing_requested() override { return closing; }
    void await_keys(AwaitedKeys keys) override { awaited.push_back(keys); }
    std::string saved_pictures_place() override { return saved_place; }
    void program_ended(const Display&) override { ++programs_ended; }

    void type(char c) { keys.push_back({static_cast<std::uint8_t>(c), 0}); }
    void type_scan(int scan) { keys.push_back({0, static_cast<std::uint8_t>(scan)}); }
};

} // namespace pip
