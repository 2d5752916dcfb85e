// The desk host: what the window and browser hosts share between the machine and a person at a
// desk or a tablet. It owns the pacer (host/common/pacer.h) and with it the pointer, buttons,
// touches and keys as they arrive (host/common/desk_input.h); it answers the machine's Host calls
// for them, keeps the requests to end, and holds the save gate: a save asked for by a key or a
// button is taken at the next spend, and only while a main loop runs (never in the title, a
// dialog or a pick), which the loops' passes say through run().
//
// It also offers keys on the screen to someone without a keyboard (host/common/on_screen_keys.h):
// the keys the program waits for, or Undo in a picture, as long as no key has come from a
// keyboard since the last touch (or ever). They are drawn as a strip over the page's bottom edge,
// where a click or a touch types them, unless the host shows them its own way.
//
// A host built on it adds only its own side: the HostSurface calls (its clock, a sleep that takes
// in its input, putting pixels up), the time of day, its sound, what a save does, and how it
// ends. Its input source calls the input functions below with page pixels, on its own clock.
#pragma once

#include "host/common/on_screen_keys.h"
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
    // One yes for each undo asked for since the last.
    bool undo_requested() final;
    // Offers the keys the program waits for on the screen, where no keyboard is in use.
    void await_keys(AwaitedKeys keys) final;
    // After an end request the closing screen is drawn at once, unpaced and unheard.
    bool closing_screen_after_end() final;

    // Input from the host's source, in page pixels, not yet held to the pointer's limits.
    void move_pointer_to(PagePixel pixel);
    void press_buttons(int bits);
    void release_buttons(int bits);
    // The first finger down is the left button until it lifts.
    void touch(std::int64_t finger, PagePixel at, bool down, bool up);
    // A key from a keyboard: from now on, until a touch, no keys are offered on the screen.
    void push_key(KeyStroke stroke);
    // An on-screen key: types what its keyboard key types (Undo asks for an undo).
    void type_on_screen_key(const OnScreenKey& key);
    // Input that wakes the machine without being a button or key of its own.
    void note_input();
    // F2, Ctrl+S, a Save button: the screen is saved at the next spend, if the gate is open.
    void request_save();
    // The window's close, SIGTERM: the program ends through its closing screen.
    void request_end();
    // A grown-up's end of the kiosk, passed to the loops as Quit.
    void request_closing();
    // Ctrl+Z, an Undo button: the last fill is taken back at the loops' next pass.
    void request_undo();
    // The save gate; run() keeps it.
    void set_saving_allowed(bool allowed) { saving_allowed_ = allowed; }

    std::uint64_t frames_presented() const { return pacer_.frames_presented(); }
    KeyStrip keys_offered() const { return offered_; }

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
    // The keys to offer now changed; by default they are drawn as the strip over the page.
    virtual void offer_keys(KeyStrip keys) { pacer_.show_keys(keys); }

  private:
    // The keys to offer as things stand, and the host told when that changes.
    KeyStrip keys_wanted() const;
    void update_keys();
    // The drawn strip's key under the last place pressed or touched, if any.
    const OnScreenKey* strip_key_at(PagePixel at) const;

    Pacer pacer_;
    AwaitedKeys awaited_ = AwaitedKeys::none;
    bool in_picture_ = false;      // a picture loop runs, where Undo has something to do
    bool keyboard_in_use_ = false; // a key came from a keyboard, and no touch since
    KeyStrip offered_ = KeyStrip::none;
    PagePixel last_at_{}; // where the pointer was last put, before the limits
    OwnPictureFeed* own_ = nullptr; // not yet begun while set
    bool end_ = false;
    bool finishing_ = false; // drawing the closing screen after an end request
    bool closing_requested_ = false;
    int undos_requested_ = 0;
    bool save_requested_ = false;
    bool saving_allowed_ = false;
};

} // namespace pip
