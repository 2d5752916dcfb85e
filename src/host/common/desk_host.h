// The desk host: what the window and browser hosts share between the machine and a person at a
// desk or a tablet. It owns the pacer (host/common/pacer.h) and with it the pointer, buttons,
// touches and keys as they arrive (host/common/desk_input.h); it answers the machine's Host calls
// for them, keeps the requests to end, and holds the save gate: a save asked for by a key or a
// button is taken at the next spend, and only while a main loop runs (never in the title, a
// dialog or a pick), which the loops' passes say through run().
//
// A host built on it adds only its own side: the HostSurface calls (its clock, a sleep that takes
// in its input, putting pixels up), the time of day, its sound, what a save does, and how it
// ends. Its input source calls the input functions below with page pixels, on its own clock.
#pragma once

#include "host/common/pacer.h"
#include "platform/host.h"

#include <cstdint>
#include <optional>

namespace pip {

class OwnPictureFeed;

class DeskHost : public Host, protected HostSurface {
  public:
    // Runs the colouring book until it ends, with own pictures as they come from own (none: the
    // book alone), begun once the first frame is up, and as the kiosk or not; the loops' passes
    // open and close the save gate.
    void run(OwnPictureFeed* own, bool kiosk);

    // The Host calls the pacer and the input answer.
    void spend(double seconds, const Display& display) final;
    bool mouse_installed() final { return true; }
    PointerState pointer() final;
    // Moves the drawn pointer; a host that can moves the desktop's too.
    void warp_pointer(int x, int y) override;
    void set_pointer_limits(int min_x, int max_x, int min_y, int max_y) final;
    void set_pointer_visible(bool visible) final;
    std::optional<KeyStroke> next_key() final;
    void queue_tone(double frequency_hz, double sound_s, double silence_s) final;
    bool end_requested() final { return end_ && !finishing_; }
    bool closing_requested() final { return closing_requested_; }
    // After an end request the closing screen is drawn at once, unpaced and unheard.
    bool closing_screen_after_end() final;

    // Input from the host's source, in page pixels.
    void move_pointer_to(PagePixel pixel);
    void press_buttons(int bits);
    void release_buttons(int bits);
    // The first finger down is the left button until it lifts.
    void touch(std::int64_t finger, PagePixel at, bool down, bool up);
    void push_key(KeyStroke stroke);
    // Input that wakes the machine without being a button or key of its own.
    void note_input();
    // F2, Ctrl+S, a Save button: the screen is saved at the next spend, if the gate is open.
    void request_save();
    // The window's close, SIGTERM: the program ends through its closing screen.
    void request_end();
    // A grown-up's end of the kiosk, passed to the loops as Quit.
    void request_closing();
    // The save gate; run() keeps it.
    void set_saving_allowed(bool allowed) { saving_allowed_ = allowed; }

    std::uint64_t frames_presented() const { return pacer_.frames_presented(); }

  protected:
    explicit DeskHost(PaceSettings settings);
    ~DeskHost() override = default;

    Pacer& pacer() { return pacer_; }
    // Whether the outside world asked the program to end; the surface's sleeps end on it.
    bool ending() final { return end_; }
    // Presents frames until until_s or until a button, touch or key arrives; whether one did.
    bool wait_for_input(const Display& display, double until_s);

    // The host's own side of a tone (after the pacer has noted it).
    virtual void play_tone(double frequency_hz, double sound_s, double silence_s) = 0;
    // What a save the gate lets through does, on a graphics screen.
    virtual void save_screen(const Display& display) = 0;
    // Input arrived: a host whose sleep does not notice it by itself is woken.
    virtual void wake() {}

  private:
    Pacer pacer_;
    OwnPictureFeed* own_ = nullptr; // not yet begun while set
    bool end_ = false;
    bool finishing_ = false; // drawing the closing screen after an end request
    bool closing_requested_ = false;
    bool save_requested_ = false;
    bool saving_allowed_ = false;
};

} // namespace pip
