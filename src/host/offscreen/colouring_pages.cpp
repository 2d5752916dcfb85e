/*
 * Turns the outline pictures into print files: a PNG for each and one PDF holding them all.
 * write_colouring_pages opens the booklet first, then draws picture after picture with
 * colouring_page, reduces each to black and white and hands the same bitmap to both outputs. The
 * first failure ends the run with status 1.
 */
#include "host/offscreen/colouring_pages.h"

#include "host/common/png_file.h"
#include "host/common/report.h"
#include "host/headless/outputs.h"
#include "host/offscreen/booklet.h"
#include "host/offscreen/easel.h"
#include "pictures/own_pages.h"
#include "pictures/pictures.h"
#include "program/screen_layout.h"
#include "shell/frames.h"

#include <cstdio>
#include <filesystem>

namespace pip {

namespace {

constexpr std::uint32_t ink_rgb = 0x000000;
constexpr std::uint32_t paper_rgb = 0xFFFFFF;
constexpr const char* booklet_name = "colouring-pages.pdf";
constexpr const char* booklet_title = "Pippaloo Colors: colouring pages";

// Page 1, number 3 gives p1-03.png; the padding keeps up to 99 pictures of a page in order when
// sorted by name.
std::string page_file_name(int page, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "p%d-%02d.png", page, number);
    return name;
}

// Says on standard error what cannot be written; the exit status of a failed run.
int report(const std::filesystem::path& path, const std::string& error) {
    pip::report(Message("cannot write ", outside_path(path.string()), ": ", outside(error)));
    return 1;
}

} // namespace

Image colouring_page(int page, int number, const OwnPictures* own) {
    // A new easel for each call, so no marks of an earlier picture are on the screen.
    Easel easel;
    Machine& m = easel.machine();
    SharedState& state = easel.program().state;
    state.current_page = static_cast<std::int16_t>(page);
    state.picture_number = static_cast<std::int16_t>(number);
    clear_drawing_area(m);
    draw_any_picture(m, state.current_page, state.picture_number, own);
    std::vector<std::uint32_t> ink(static_cast<std::size_t>(page_pixels));
    const Page& attributes = m.display().pages[0];
    for (std::size_t i = 0; i < ink.size(); ++i) {
        ink[i] = attributes[i] == outline_colour ? ink_rgb : paper_rgb;
    }
    // The width is worked out from the height, so that the print keeps the shape the area has on a
    // 4:3 monitor.
    return scaled_area(ink, drawing_area_cells,
                       width_at_4_3(drawing_area_cells, colouring_page_height),
                       colouring_page_height);
}

int write_colouring_pages(const std::string& dir, const OwnPictures* own) {
    if (!make_output_folder(dir)) {
        return 1;
    }
    const std::filesystem::path folder(dir);
    const std::filesystem::path booklet_path = folder / booklet_name;
    Booklet booklet(booklet_path, booklet_title, print_dots_per_inch);
    // Checked before any drawing, so that a booklet that cannot be begun ends the run before the
    // first PNG is made.
    if (!booklet.ok()) {
        return report(booklet_path, booklet.error());
    }
    for (int page = 1; page <= chooser_page_count(own); ++page) {
        for (int number = 1; number <= pictures_on_chooser_page(own, page); ++number) {
            const BlackAndWhite picture = black_and_white(colouring_page(page, number, own));
            const std::filesystem::path path = folder / page_file_name(page, number);
            std::string why;
            if (!write_black_and_white_png(path.string(), picture, why, print_dots_per_inch)) {
                return report(path, why);
            }
            if (!booklet.add(picture)) {
                return report(booklet_path, booklet.error());
            }
        }
    }
    // Only finish() gives the booklet its name: a run that returned earlier leaves the PNGs
    // written so far, but no new booklet.
    return booklet.finish() ? 0 : report(booklet_path, booklet.error());
}

} // namespace pip
