#include "pictures/pictures.h"

#include <string>

namespace pip {

namespace {

// Page one's last cell: the way into arrow drawing mode, the words and a four-headed arrow in
// yellow.
void draw_arrow_cell(Machine& machine) {
    machine.set_colours(14);
    machine.move_text_cursor(29, 53);
    machine.print_text("Arrow");
    machine.move_text_cursor(30, 53);
    machine.print_text("Draw");
    machine.plot_point(435, 255, 14); // the centre; the arrow's strokes take its colour
    machine.draw_path("u9f3h3g3e3d18h3f3e3g3u9l9f3h3e3g3r18h3f3g3");
}

} // namespace

void print_page_caption(Machine& machine, int page) {
    // Every caption is six characters, so each covers the one before on the page button.
    machine.set_colours(11);
    machine.move_text_cursor(41, 57);
    machine.print_text("Page " + std::to_string(page));
}

void draw_chooser_page(Machine& machine, std::int16_t current_page) {
    const bool page_two = current_page == 2;
    print_page_caption(machine, page_two ? 2 : 1);
    if (page_two) {
        draw_page_two_thumbnails(machine);
    } else {
        draw_page_one_thumbnails(machine); // cells 1 to 14
        draw_arrow_cell(machine);
    }
}

} // namespace pip
