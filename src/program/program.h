// One run of the colouring book: the machine, the mouse and keyboard glue and the shared state that
// the shell, the colouring tools, the countdown and the arrow drawing read and write. Every run and
// every test builds its own; nothing lives in globals.
#pragma once

#include "input/mouse_and_keyboard.h"
#include "platform/machine.h"
#include "program/fill_history.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pip {

struct OwnPictures;   // pictures/own_pictures.h
class OwnPictureFeed; // pictures/own_pictures.h

using Tile = std::vector<std::uint8_t>;

constexpr int swatch_rows = 6;
constexpr int swatch_columns = 7;

struct SharedState {
    std::int16_t current_page = 1;
    std::int16_t picture_number = 0;
    std::int16_t arrow_mode = 0;

    Tile current_fill;
    // Indexed [row - 1][column - 1].
    std::array<std::array<Tile, swatch_columns>, swatch_rows> swatch_tiles;
    std::string fill_set_label;

    bool timer_on = false;
    std::int16_t timer_minutes = 0;
    std::int16_t end_minute = 0;
    std::int16_t last_minute = 0;

    std::int16_t pointer_x = 0;
    std::int16_t pointer_y = 0;
    std::int16_t button_state = 0;
    std::int16_t mouse_present = 0;
};

// The polling loops of the program: the three main loops, then the modal ones. arrow_drawing
// stays last: the monkey run counts the passes up to it.
enum class LoopPass {
    chooser,
    picture,
    arrow_picture,
    chooser_pick,
    dialog,
    countdown_entry,
    palette_show,
    arrow_start,
    arrow_drawing,
};

// Whether a pass is one of the three main loops' (not a dialog, a pick or another modal action's).
constexpr bool is_main_loop_pass(LoopPass pass) {
    return pass == LoopPass::chooser || pass == LoopPass::picture ||
           pass == LoopPass::arrow_picture;
}

struct Program {
    explicit Program(Host& host) : machine(host), input(machine) {}

    // Every loop reports the start of each of its passes here: the desk hosts open their save
    // gate in the main loops by it, and a long test run checks the program from the inside
    // (tests/monkey). Nothing above the hosts sets it.
    void report_pass(LoopPass pass) {
        if (on_pass) {
            on_pass(pass);
        }
    }

    // A waiting loop's pass found nothing to act on and leaves everything as its next pass
    // will (Host::idle_pass).
    void report_idle_pass(Watching watching = Watching::input) {
        machine.host().idle_pass(watching);
    }

    Machine machine;
    MouseAndKeyboard input;
    SharedState state;
    // The fills of the picture shown, for undo (an addition to the period book).
    FillHistory fills;
    // The classroom kiosk, as the window's runner set it: Quit gives its press feedback and
    // nothing else, and only the host's closing request ends the run.
    bool kiosk = false;
    std::function<void(LoopPass)> on_pass;
    // The user's own pictures, chooser pages 3 and on; kept by the host for the whole run. None:
    // the book's two pages alone.
    const OwnPictures* own_pictures = nullptr;
    // Where they come from while the run goes on (own_pictures is then the feed's pictures):
    // the chooser loop takes in its changes between passes. None: they stay as they are.
    OwnPictureFeed* own_picture_feed = nullptr;
};

} // namespace pip
