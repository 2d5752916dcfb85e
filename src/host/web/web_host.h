// The web host: the colouring book in a browser page, compiled to WebAssembly with ASYNCIFY.
//
// Pace, frames, the input's forwarding and the save gate come from the desk host
// (host/common/desk_host.h). The program's loops never
// return to the browser, so spend() is where the page gets its turn: the pacer's sleep puts the
// wasm stack aside (ASYNCIFY), the browser runs its events, timers and painting, and the sleep
// ends on time or as soon as a button, touch or key arrives. A machine that falls behind still
// yields once a display frame, so the page never freezes. Only the rows that changed go to the
// canvas: the page's rows at a whole-number nearest-neighbour prescale, which the browser shrinks
// linearly to the 4:3 area, keeping the pixels sharp at any size.
//
// Input arrives through the page's event callbacks while the program sleeps: the pointer is mapped
// back to page pixels through the letterbox, the first finger of a touch is the left button, keys
// go through the window host's key table. Sound: square-wave tones through Web Audio, which the
// page starts on the first click or key (browsers refuse sound before one); until then the tones
// pass in silence on the real clock, so the program never sees a difference.
//
// F2, Ctrl+S and the page's Save picture button download the screen as the window's F2 saves it:
// the same 4:3 pixels (host/common/picture_scale.h), only the PNG encoding is the browser's.
//
// The page never asks the program to end (a closed tab simply stops it); after the closing screen
// the host keeps that text screen, blinking, in the canvas.
#pragma once

#include "host/common/desk_host.h"
#include "host/common/view.h"
#include "platform/host.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pip {

class WebHost final : public DeskHost {
  public:
    // Takes the page's canvas, its events and its sound. One host per page.
    WebHost();
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    double clock_seconds() override;
    double sound_queued_seconds() override;
    // "the browser's downloads" once a picture was saved there.
    std::string saved_pictures_place() override;
    // Shows the closing text screen in the canvas for as long as the page stays open.
    [[noreturn]] void program_ended(const Display& display) override;

    // The page's event callbacks call these, and the desk host's input functions.
    void layout_changed();
    // A point of the page, in its CSS pixels, as a page pixel through the letterbox.
    PagePixel page_pixel_at(double client_x, double client_y) const;

  private:
    // The pacer's surface.
    double elapsed_s() override;
    void sleep(double seconds) override;
    void take_input() override;
    void show(std::span<const std::uint32_t> frame, std::span<const RowRun> runs,
              bool whole) override;
    void play_tone(double frequency_hz, double sound_s, double silence_s) override;
    // The screen as the window's F2 saves it, 1280 x 960, handed to the page as a PNG download.
    void save_screen(const Display& display) override;
    void wake() override;
    void offer_keys(KeyStrip keys) override;

    void update_layout();

  public:
    // A mouse event came: once the page knows it for a mouse's, the pointer is drawn from then on.
    void mouse_seen();
    // One of the page's key buttons, as its click callback knows it.
    struct KeyButton {
        WebHost* host;
        const OnScreenKey* key;
    };

  private:
    std::vector<KeyButton> key_buttons_;
    std::vector<std::string> key_button_ids_;

    // Where the page sits on the browser's page, in its CSS pixels.
    Viewport view_{};
    bool layout_due_ = true;
    std::vector<std::uint32_t> canvas_; // what is shown, as the canvas's bytes R, G, B, A
    bool saved_ = false;                // a picture has gone to the browser's downloads

    double start_ms_ = 0.0;

    double clock_at_read_s_ = 0.0; // the time of day when it was last read

    double clock_read_at_s_ = -1.0; // when that was, on the elapsed clock
    double last_yield_s_ = 0.0;
    double sound_end_s_ = 0.0; // where the queued sound ends on the elapsed clock
};

} // namespace pip
