#include "arrow_draw/arrow_draw.h"

#include "platform/version.h"
#include "program/keys_awaited.h"
#include "program/screen_layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pip {

namespace {

// The drawing area and one pixel beyond it on the left, right and top, so a step can touch the
// frame's innermost lines.
constexpr Rect clip_area = drawing_area_clip;
constexpr Rect pen_limits{drawing_area_frame.x1, drawing_area_frame.y1 + 1, drawing_area_frame.x2,
                          drawing_area_frame.y2};
constexpr int limit_colour = 6; // the foreground colour from the end of the set-up on

// Every cursor key arrives as this character followed by its scan code.
constexpr char key_prefix = '\0';

struct Step {
    int scan_code;
    std::string_view move;
};

// The cursor keys, which the keypad gives with Num Lock off.
constexpr std::array<Step, 8> steps = {{
    {72, " U1"}, // Up
    {80, " D1"}, // Down
    {75, " L1"}, // Left
    {77, " R1"}, // Right
    {71, " H1"}, // Home: up and left
    {73, " E1"}, // Page Up: up and right
    {79, " G1"}, // End: down and left
    {81, " F1"}, // Page Down: down and right
}};

std::optional<std::string_view> step_for(const std::string& key) {
    if (key.size() != 2 || key[0] != key_prefix) {
        return std::nullopt;
    }
    for (const Step& step : steps) {
        if (static_cast<unsigned char>(key[1]) == step.scan_code) {
            return step.move;
        }
    }
    return std::nullopt;
}

// Waits for any button and puts the first pixel, and the pen, where it was pressed.
void take_starting_point(Program& program) {
    Machine& m = program.machine;
    m.print_at(2, 6, 15, "       Select Starting Position      ");
    m.print_at(2, 43, 14, "     Arrow Draw  ");
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t buttons = 0;
    m.set_colours(7);
    program.input.mouse_show();
    while (buttons == 0) {
        program.report_pass(LoopPass::arrow_start);
        program.input.mouse_read(x, y, buttons);
        if (buttons == 0) {
            program.report_idle_pass();
        }
    }
    program.input.mouse_hide();
    m.plot_point(x, y); // outside the clip rectangle only the pen moves
    m.print_at(2, 6, 13, " Marblefox Dotworks Co ");
    m.print_at(2, 29, limit_colour, std::string(" Version ") + program_version + "  ");
}

// Each test reads the pen afresh, so a corner is corrected on both axes in turn.
void keep_pen_inside(Machine& m) {
    if (m.read_pen().x < pen_limits.x1) {
        m.plot_point(pen_limits.x1, m.read_pen().y);
    }
    if (m.read_pen().x > pen_limits.x2) {
        m.plot_point(pen_limits.x2, m.read_pen().y);
    }
    if (m.read_pen().y < pen_limits.y1) {
        m.plot_point(m.read_pen().x, pen_limits.y1);
    }
    if (m.read_pen().y > pen_limits.y2) {
        m.plot_point(m.read_pen().x, pen_limits.y2);
    }
}

void draw_until_quit(Program& program) {
    Machine& m = program.machine;
    // A blank in front of the path string while the pen colour is 8, none while it is 7.
    std::string toggle_prefix;
    char pen_colour = '7';
    std::string key; // the key read at the end of the previous pass
    const KeysAwaited keys(m.host(), AwaitedKeys::arrow_drawing);
    do {
        program.report_pass(LoopPass::arrow_drawing);
        if (const auto move = step_for(key)) {
            m.draw_path(toggle_prefix + "C" + pen_colour + std::string(*move));
        } else if (key == " ") {
            toggle_prefix = toggle_prefix.empty() ? " " : "";
            pen_colour = toggle_prefix == " " ? '8' : '7';
        }
        keep_pen_inside(m);
        key = m.read_key();
        if (key.empty()) {
            program.report_idle_pass(); // the pen inside and no key: the next pass draws nothing
        }
    } while (key != "Q" && key != "q");
}

} // namespace

void run_arrow_drawing(Program& program) {
    Machine& m = program.machine;
    m.flood_fill(2, 2, 1, 1); // the corner box goes: no palette show from here
    m.print_at(40, 70, 14, "      ");
    m.set_clip_rectangle(clip_area.x1, clip_area.y1, clip_area.x2, clip_area.y2);
    take_starting_point(program);
    draw_until_quit(program);

    m.clear_clip_rectangle();
    m.draw_line({2, 2}, {20, 20}, 7, LineShape::box);
    m.flood_fill(3, 3, 0, 7);
    m.print_at(2, 2, 3, "S");
    m.print_at(2, 43, 14, " PIPPALOO COLORS ");
}

} // namespace pip
