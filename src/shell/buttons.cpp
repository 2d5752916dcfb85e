#include "shell/buttons.h"

#include "platform/time_of_day.h"

#include <array>
#include <cmath>
#include <string_view>

namespace pip {

namespace {

// Three pieces of one look: the lower-right bevel, the upper-left bevel (which starts at the
// first bevel's fill point) and the face (which starts at the second's).
struct Look {
    std::string_view lower_right;
    std::string_view upper_left;
    std::string_view face;
};

struct Label {
    std::string_view text; // empty: the chooser page prints it
    int column = 0;
    int colour = 0;
};

struct ButtonData {
    Point origin;
    std::string_view outline;
    Look raised;
    Look pressed;
    Look restored;
    Label label;
};

constexpr int label_row = 41;

constexpr std::array<ButtonData, 4> buttons = {{
    {{16, 333},
     "c7 bg5r57u28l57d28",
     {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16"},
     {"c7g4r55u26g4d18l46", "c8bl2bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16"},
     {"c8g4r55u26g4d18l46", "c7bl2bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16"},
     {"Quit", 4, 12}},
    {{147, 333},
     "c7 bg5r57u28l57d28",
     {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0c7r47u16c15l45d16"},
     {"c7g4r55u26g4d18l46", "c8bl3bu2u17r46e4l54d26e4", "bd0br2c15r45u16c7l45d16"},
     {"c8g4r55u26g4d18l46", "c7bl3bu2u17r46e4l54d26e4", "bd0br2c7r45u16c15l45d16"},
     {"Clear", 20, 11}},
    {{236, 333},
     "c7bg5r117u28l117d28",
     {"c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4", "bd0c7r107u16c15l105d16"},
     {"c7g4r115u26g4d18l106", "c8bl3bu2u17r106e4l114d26e4", "bd0br2c15r105u16c7l105d16"},
     {"c8g4r115u26g4d18l106", "c7bl3bu2u17r106e4l114d26e4", "bd0br2c7r105u16c15l105d16"},
     {"New Picture", 32, 10}},
    {{441, 333},
     "c7bg5r67u28l67d28",
     {"c8g4 r65u26g4d18 l56", "c7bl3bu2u17 r56e4 l64d26e4", "bd0c7 r57u16c15 l55d16"},
     {"c7g4 r65u26g4d18 l56", "c8bl3bu2u17 r56e4 l64d26e4", "bd0br2c15 r55u16c7 l55d16"},
     {"c8g4 r65u26g4d18 l56", "c7bl3bu2u17r56e4l64d26e4", "bd0c7 r57u16c15 l55d16"},
     {}},
}};

const ButtonData& data(Button button) {
    return buttons[static_cast<std::size_t>(button)];
}

void place_pen(Machine& machine, Point origin) {
    machine.plot_point(origin.x, origin.y); // the foreground colour; the strokes cover it
}

// A path that closes a bevel, then a fill of it from just beside the path's end.
void draw_bevel(Machine& machine, std::string_view path, Point fill_offset, int colour) {
    machine.draw_path(path);
    const Point start = machine.from_pen(fill_offset.x, fill_offset.y);
    machine.flood_fill(start.x, start.y, colour, colour);
}

// Lower-right bevel in one colour, upper-left in the other, then the face.
void draw_look(Machine& machine, const ButtonData& b, const Look& look, int lower_colour,
               int upper_colour) {
    place_pen(machine, b.origin);
    draw_bevel(machine, look.lower_right, {2, 1}, lower_colour);
    draw_bevel(machine, look.upper_left, {-1, -1}, upper_colour);
    machine.draw_path(look.face);
}

void print_label(Machine& machine, const Label& label) {
    if (label.text.empty()) {
        return;
    }
    machine.print_at(label_row, label.column, label.colour, label.text);
}

constexpr int dark = 8;
constexpr int light = 7;

} // namespace

void draw_raised_button(Program& program, Button button) {
    Machine& m = program.machine;
    const ButtonData& b = data(button);
    place_pen(m, b.origin);
    m.draw_path(b.outline);
    draw_look(m, b, b.raised, dark, light);
    print_label(m, b.label);
}

void press_button(Program& program, Button button) {
    Machine& m = program.machine;
    const ButtonData& b = data(button);
    program.input.mouse_hide();
    draw_look(m, b, b.pressed, light, dark);
    print_label(m, b.label);
    short_delay(m);
    m.play_music("T180 P24 o2 P8"); // rests only: a pause of one twenty-fourth note
    draw_look(m, b, b.restored, dark, light);
    print_label(m, b.label);
    program.input.mouse_show();
}

void short_delay(Machine& machine) {
    // The clock reads in hundredths; count in whole hundredths so that 0.3 is not missed by a
    // rounding error.
    const double start_s = machine.seconds_since_midnight();
    for (;;) {
        const double elapsed_s = seconds_elapsed(start_s, machine.seconds_since_midnight());
        if (std::lround(elapsed_s * 100.0) >= 30) {
            return;
        }
    }
}

} // namespace pip
