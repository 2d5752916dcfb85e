#include "colouring/palette_show.h"

#include "input/numeric_value.h"
#include "program/keys_awaited.h"
#include "program/screen_layout.h"

#include <algorithm>
#include <array>
#include <string>

namespace pip {

namespace {

constexpr int phase_s = 7;
constexpr int latest_phase_end = 50;
constexpr int passes_before_wipe = 6;
constexpr int wipe_lines = 43;
constexpr int wipe_line_characters = 80;
constexpr int show_colours = 13; // attributes and EGA colours 1-13: 0, 14 and 15 stay as they are

// A plus sign of arm length 2, in the order its points go down.
constexpr std::array<Point, 9> sparkle_shape = {{
    {0, 0},
    {1, 0},
    {0, 2},
    {2, 0},
    {-2, 0},
    {0, 1},
    {-1, 0},
    {0, -1},
    {0, -2},
}};

// The last two characters of the time of day, 0-59.
int clock_seconds(Machine& machine) {
    return numeric_value(machine.time_of_day().substr(6));
}

// floor(r * n) for a fresh r from the random sequence: 0 to n - 1.
int random_below(Machine& machine, int n) {
    return static_cast<int>(machine.random_unit() * n);
}

// How long a phase runs, in whole seconds of the clock. The limit is 7 past the start but never
// past 50, and `now` starts at 0, so every phase runs once; one that starts at 50 or later runs
// just once, unless the seconds wrap to 0 during that pass, and then it runs on until 50.
class PhaseClock {
  public:
    explicit PhaseClock(Machine& machine)
        : limit_(std::min(clock_seconds(machine) + phase_s, latest_phase_end)) {}
    bool running() const { return limit_ > now_; }
    void read(Machine& machine) { now_ = clock_seconds(machine); }

  private:
    int limit_;
    int now_ = 0;
};

enum class PhaseEnd { time, space, wipe };

bool space_read(Machine& machine) {
    return machine.read_key() == " "; // any other key is read and dropped
}

// Ends after the first sparkle when the wipe is due.
PhaseEnd sparkle_phase(Program& program, bool wipe_due) {
    Machine& m = program.machine;
    for (PhaseClock clock(m); clock.running();) {
        program.report_pass(LoopPass::palette_show);
        const int x = random_below(m, 638) + 1;
        const int y = random_below(m, 459) + 1; // points below the screen are not drawn
        const int colour = random_below(m, show_colours) + 1;
        for (const Point d : sparkle_shape) {
            m.plot_point(x + d.x, y + d.y, colour);
        }
        clock.read(m);
        if (space_read(m)) {
            return PhaseEnd::space;
        }
        if (wipe_due) {
            return PhaseEnd::wipe;
        }
    }
    return PhaseEnd::time;
}

PhaseEnd colour_phase(Program& program) {
    Machine& m = program.machine;
    for (PhaseClock clock(m); clock.running();) {
        program.report_pass(LoopPass::palette_show);
        const int attribute = random_below(m, show_colours) + 1;
        const int ega_colour = random_below(m, show_colours) + 1;
        clock.read(m);
        m.set_palette_entry(attribute, ega_colour);
        if (space_read(m)) {
            return PhaseEnd::space;
        }
    }
    return PhaseEnd::time;
}

// Lines of blank cells printed from the text cursor, scrolling at the bottom, blank the screen
// line by line; the clear makes sure of the rows below the text grid.
void wipe_screen(Machine& m) {
    const std::string blank_line(wipe_line_characters, '\0');
    for (int line = 0; line < wipe_lines; ++line) {
        m.print_text(blank_line);
    }
    m.clear_screen();
}

} // namespace

void run_palette_show(Program& program) {
    Machine& m = program.machine;
    program.input.mouse_hide();
    m.copy_page(0, 1);
    m.clear_screen();
    int pass = 0;
    program.input.flush_keyboard(); // keys typed before the show do not end it

    const KeysAwaited space(m.host(), AwaitedKeys::space);
    for (;;) {
        ++pass;
        m.reset_palette();
        const PhaseEnd sparkles = sparkle_phase(program, pass > passes_before_wipe);
        if (sparkles == PhaseEnd::space) {
            break;
        }
        if (sparkles == PhaseEnd::wipe) {
            wipe_screen(m);
            pass = 0;
            continue; // no colour phase on the wiping pass
        }
        if (colour_phase(program) == PhaseEnd::space) {
            break;
        }
    }

    m.reset_palette();
    m.copy_page(1, 0);
    program.input.mouse_move(pointer_park.x, pointer_park.y);
    program.input.mouse_show();
}

} // namespace pip
