#include "colouring/palette.h"

#include "colouring/fill_sets.h"
#include "program/screen_layout.h"

#include <array>
#include <string_view>
#include <vector>

namespace pip {

namespace {

// From a crayon's origin: the body's top edge with its opening for the tip, the right side, the
// foot strip, the tip, and back down the left side to (x0, y0 + 25).
constexpr std::string_view crayon_path = "r4br4r4d24l12d4r12u31h5l2g5d28";
// The crayon path as the outline drawing stores it.
constexpr std::string_view first_crayon = "          r4br4r4d24l12d4r12u31h5l2g5d28";
// From the end of one crayon to the origin of the next, 15 pixels right: two crayons a string.
constexpr std::string_view next_two_crayons =
    "br15bu25c7r4br4r4d24l12d4r12u31h5l2g5d28 br15bu25c7r4br4r4d24l12d4r12u31h5l2g5d28";

constexpr std::array<int, swatch_columns> origin_x = {516, 531, 546, 561, 576, 591, 606};
constexpr std::array<int, swatch_columns> paint_x = {522, 537, 550, 566, 581, 596, 610};
constexpr std::array<Range, swatch_columns> hit_x = {
    {{517, 528}, {531, 543}, {545, 558}, {561, 573}, {576, 588}, {591, 603}, {606, 618}}};

constexpr std::array<int, swatch_rows> origin_y = {62, 102, 142, 182, 222, 262};
constexpr std::array<int, swatch_rows> paint_y = {75, 114, 156, 192, 234, 276};
constexpr std::array<Range, swatch_rows> hit_y = {
    {{55, 90}, {95, 131}, {135, 170}, {175, 211}, {215, 251}, {255, 290}}};

std::size_t at(int one_based) {
    return static_cast<std::size_t>(one_based - 1);
}

} // namespace

std::optional<Swatch> swatch_at(int x, int y) {
    for (int row = 1; row <= swatch_rows; ++row) {
        if (!hit_y[at(row)].holds(y)) {
            continue;
        }
        for (int column = 1; column <= swatch_columns; ++column) {
            if (hit_x[at(column)].holds(x)) {
                return Swatch{row, column};
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

Point swatch_origin(Swatch swatch) {
    return {origin_x[at(swatch.column)], origin_y[at(swatch.row)]};
}

Point swatch_paint_point(Swatch swatch) {
    return {paint_x[at(swatch.column)], paint_y[at(swatch.row)]};
}

void draw_swatch_outlines(Machine& machine) {
    for (int y0 = origin_y.front(); y0 < 290; y0 += 40) {
        machine.plot_point(origin_x.front(), y0, 0); // places the pen; the outline covers it
        machine.draw_path("c7");
        machine.draw_path(first_crayon);
        for (int pair = 0; pair < 3; ++pair) {
            machine.draw_path(next_two_crayons);
        }
    }
}

void paint_swatches(Program& program) {
    Machine& m = program.machine;
    // Moves the pen, plotting in whatever the foreground colour is: at start-up that leaves
    // pixel (0, 0) light grey, a border pixel the background fill then goes round.
    m.plot_point(0, 0);
    program.input.mouse_hide();
    for (int row = 1; row <= swatch_rows; ++row) {
        for (int column = 1; column <= swatch_columns; ++column) {
            const Point p = swatch_paint_point({row, column});
            m.flood_fill_tile(p.x, p.y, program.state.swatch_tiles[at(row)][at(column)],
                              outline_colour);
        }
    }
    program.input.mouse_show();
}

void mark_swatch(Machine& machine, Swatch swatch) {
    const Point origin = swatch_origin(swatch);
    machine.plot_point(origin.x, origin.y, 0);
    machine.draw_path("c15"); // white: the crayon of the current fill
    machine.draw_path(crayon_path);
}

void select_swatch(Program& program) {
    SharedState& s = program.state;
    program.input.mouse_read(s.pointer_x, s.pointer_y, s.button_state);
    if (s.button_state != 1) {
        return;
    }
    const std::optional<Swatch> swatch = swatch_at(s.pointer_x, s.pointer_y);
    if (!swatch) {
        return;
    }
    s.current_fill = s.swatch_tiles[at(swatch->row)][at(swatch->column)];
    program.input.mouse_hide();
    draw_swatch_outlines(program.machine);
    mark_swatch(program.machine, *swatch);
    program.input.mouse_show();
}

void toggle_fill_set(Program& program) {
    draw_swatch_outlines(program.machine);
    if (program.state.fill_set_label == "Palet1") {
        load_fill_set_two(program.state);
    } else if (program.state.fill_set_label == "Palet2") {
        load_fill_set_one(program.state);
    }
    paint_swatches(program);
}

void fill_at_pointer(Program& program, int x, int y) {
    program.input.mouse_hide();
    program.fills.before_fill(program.machine.display().pages[0]);
    program.machine.flood_fill_tile(x, y, program.state.current_fill, outline_colour);
    program.fills.after_fill(program.machine.display().pages[0]);
    program.input.mouse_show();
}

void undo_fill(Program& program) {
    const std::vector<FillHistory::Run> runs = program.fills.take_newest();
    if (runs.empty()) {
        return;
    }
    program.input.mouse_hide();
    for (const FillHistory::Run& run : runs) {
        program.machine.put_pixels(run.x, run.y, run.colours);
    }
    program.input.mouse_show();
}

} // namespace pip
