#include "shell/loops.h"

#include "arrow_draw/arrow_draw.h"
#include "colouring/palette.h"
#include "colouring/palette_show.h"
#include "countdown/countdown.h"
#include "pictures/chooser_cells.h"
#include "pictures/own_pages.h"
#include "pictures/pictures.h"
#include "program/hit_bands.h"
#include "program/screen_layout.h"
#include "shell/buttons.h"
#include "shell/closing.h"
#include "shell/dialog.h"
#include "shell/frames.h"

#include <optional>

namespace pip {

namespace {

constexpr int arrow_cell = 15;

enum class PictureKind { outline, arrow };

// One pointer sample with the button state cleared first, as every pass takes it.
void read_pointer(Program& program, LoopPass pass) {
    program.report_pass(pass);
    SharedState& s = program.state;
    s.button_state = 0;
    program.input.mouse_read(s.pointer_x, s.pointer_y, s.button_state);
}

bool on_page_two(const SharedState& s) {
    return s.current_page == 2;
}

const OwnPicture* own_picture(const Program& program, int cell) {
    return own_picture_in_cell(program.own_pictures, program.state.current_page, cell);
}

// Draws picture_number afresh (a new pick or Clear), with a fresh history of fills.
void draw_current_picture(Program& program) {
    program.fills.clear();
    draw_any_picture(program.machine, program.state.current_page, program.state.picture_number,
                     program.own_pictures);
}

// The blank framed chooser cells and the thumbnails of current_page.
void draw_chooser_screen(Program& program) {
    program.fills.clear();
    clear_drawing_area(program.machine);
    draw_chooser_frames(program.machine);
    draw_any_chooser_page(program.machine, program.state.current_page, program.own_pictures);
}

// Own pictures that came in the background since the last pass: their cells on the page shown
// are drawn.
void take_arriving_pictures(Program& program) {
    OwnPictureFeed* feed = program.own_picture_feed;
    if (feed == nullptr) {
        return;
    }
    const std::optional<std::size_t> first_changed = feed->take_changes();
    if (!first_changed || !is_own_page(program.own_pictures, program.state.current_page)) {
        return;
    }
    program.input.mouse_hide();
    redraw_own_cells_from(program.machine, program.state.current_page, *program.own_pictures,
                          *first_changed);
    program.input.mouse_show();
}

// The drawing area becomes the single-framed blank sheet of arrow drawing mode.
Loop arrow_entry(Program& program) {
    program.input.mouse_hide();
    // The frame's bottom row stays.
    blank_cells(program.machine, drawing_area_top_row, drawing_area_bottom_row - 1,
                drawing_area_left_column, drawing_area_columns);
    program.state.arrow_mode = 1;
    program.fills.clear();
    draw_drawing_area_frame(program.machine, single_line);
    run_arrow_drawing(program);
    program.input.mouse_show();
    return Loop::arrow_picture;
}

// Follows the pointer, buttons or not, until it lies in a cell, and takes that cell.
Loop chooser_pick(Program& program) {
    SharedState& s = program.state;
    std::optional<int> cell;
    while (!cell) {
        program.report_pass(LoopPass::chooser_pick);
        program.input.mouse_read(s.pointer_x, s.pointer_y, s.button_state);
        cell = chooser_cell_at(s.pointer_x, s.pointer_y);
        if (!cell) {
            program.report_idle_pass();
        }
    }
    if (is_own_page(program.own_pictures, s.current_page)) {
        if (own_picture(program, *cell) == nullptr) {
            return Loop::chooser; // an empty cell: nothing happens
        }
    } else if (!on_page_two(s) && *cell == arrow_cell) {
        return arrow_entry(program);
    }
    s.picture_number = static_cast<std::int16_t>(*cell);
    program.input.mouse_hide();
    clear_drawing_area(program.machine);
    draw_current_picture(program);
    program.input.mouse_show();
    return Loop::picture;
}

void switch_page(Program& program) {
    press_button(program, Button::page);
    // 1, 2, 1 ... with the book alone; 1, 2, 3 ... and back to 1 with own pictures.
    const int page = program.state.current_page;
    const bool last = page < 1 || page >= chooser_page_count(program.own_pictures);
    program.state.current_page = static_cast<std::int16_t>(last ? 1 : page + 1);
    program.input.mouse_hide();
    draw_chooser_screen(program);
    program.input.mouse_show();
}

void set_countdown_minutes(Program& program) {
    Machine& m = program.machine;
    set_countdown(program);
    program.input.mouse_hide();
    m.set_colours(13);
    m.move_text_cursor(40, 71);
    m.print_number(program.state.timer_minutes);
    program.input.mouse_show();
}

// Quit's press feedback, then the closing screen; in the kiosk the feedback is all. Whether the
// run has ended.
bool quit(Program& program) {
    press_button(program, Button::quit);
    if (program.kiosk) {
        return false;
    }
    show_closing_screen(program);
    return true;
}

// An undo request (Ctrl+Z, an Undo button, a script's undo) takes the last fill back; asked on
// every main loop's pass, so that a request made on a chooser page, where there is nothing to
// take back, is not kept for a picture.
void answer_undo(Program& program) {
    if (program.machine.host().undo_requested()) {
        undo_fill(program);
    }
}

// The end of a main loop's pass: with no left button down nothing was acted on, and with the
// countdown box steady too the pass changed nothing (a held left button may act again).
void report_pass_end(Program& program, bool countdown_steady) {
    if (program.state.button_state != 1 && countdown_steady) {
        program.report_idle_pass(program.state.timer_on ? Watching::input_and_minute
                                                        : Watching::input);
    }
}

// A grown-up's closing request (the kiosk's way out) ends the run from any main loop's pass.
bool closed_by_a_grown_up(Program& program) {
    if (!program.machine.host().closing_requested()) {
        return false;
    }
    show_closing_screen(program);
    return true;
}

Loop picture_passes(Program& program, PictureKind kind) {
    SharedState& s = program.state;
    const bool outline = kind == PictureKind::outline;
    for (;;) {
        read_pointer(program, outline ? LoopPass::picture : LoopPass::arrow_picture);
        if (closed_by_a_grown_up(program)) {
            return Loop::ended;
        }
        answer_undo(program);
        if (s.button_state == 1) {
            const int x = s.pointer_x;
            const int y = s.pointer_y;
            if (top_bar_y.holds(y)) {
                if (corner_box_x.holds(x)) {
                    run_palette_show(program);
                } else if (outline && palette_header_x.holds(x)) {
                    toggle_fill_set(program);
                }
            } else if (drawing_area_y.holds(y)) {
                if (drawing_area_x.holds(x)) {
                    fill_at_pointer(program, x, y);
                } else if (palette_column_x.holds(x)) {
                    select_swatch(program);
                }
            } else if (picture_buttons_y.holds(y)) {
                if (outline && clear_x.holds(x)) {
                    if (confirm(program, "Clear  Picture", 11) == Answer::no) {
                        continue;
                    }
                    program.input.mouse_hide();
                    press_button(program, Button::clear);
                    clear_drawing_area(program.machine);
                    draw_current_picture(program);
                    program.input.mouse_show();
                } else if (quit_x.holds(x)) {
                    // The kiosk's Quit only shows the press, so there is nothing to ask.
                    if (!program.kiosk && confirm(program, " EXIT PROGRAM ", 12) == Answer::no) {
                        continue;
                    }
                    if (quit(program)) {
                        return Loop::ended;
                    }
                } else if (new_picture_x.holds(x)) {
                    if (confirm(program, " New  Picture ", 10) == Answer::no) {
                        continue;
                    }
                    program.input.mouse_hide();
                    press_button(program, Button::new_picture);
                    draw_chooser_screen(program);
                    program.input.mouse_show();
                    s.arrow_mode = 0; // only the arrow picture loop had it set
                    return Loop::chooser;
                }
            }
        }
        report_pass_end(program, check_countdown(program));
    }
}

} // namespace

Loop chooser_loop(Program& program) {
    SharedState& s = program.state;
    for (;;) {
        take_arriving_pictures(program);
        read_pointer(program, LoopPass::chooser);
        if (closed_by_a_grown_up(program)) {
            return Loop::ended;
        }
        answer_undo(program);
        if (s.button_state == 1) {
            const int x = s.pointer_x;
            const int y = s.pointer_y;
            if (drawing_area_y.holds(y)) {
                if (drawing_area_x.holds(x)) {
                    return chooser_pick(program);
                }
            } else if (chooser_buttons_y.holds(y)) {
                if (quit_x.holds(x)) {
                    if (quit(program)) { // no question asked on a chooser page
                        return Loop::ended;
                    }
                } else if (page_button_x.holds(x)) {
                    switch_page(program);
                    continue; // straight on, without the countdown check
                } else if (countdown_box_x.holds(x)) {
                    set_countdown_minutes(program);
                }
            }
        }
        report_pass_end(program, check_countdown(program));
    }
}

Loop picture_loop(Program& program) {
    return picture_passes(program, PictureKind::outline);
}

Loop arrow_picture_loop(Program& program) {
    return picture_passes(program, PictureKind::arrow);
}

} // namespace pip
