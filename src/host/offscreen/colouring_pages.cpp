/*
 * Turns the outline pictures into print-size black and white images, each saved as a PNG and added
 * as a sheet to one PDF. write_colouring_pages walks the chooser's pages and pictures from 1;
 * colouring_page draws each on a fresh easel and scales it, and Booklet streams the sheets through
 * cairo into a WholeFile. The booklet is committed after the last picture, so an early failure
 * leaves the PNGs written so far but no new booklet.
 */
#include "host/offscreen/colouring_pages.h"

#include "host/common/png_file.h"
#include "host/headless/outputs.h"
#include "host/offscreen/cairo_output.h"
#include "host/offscreen/easel.h"
#include "pictures/own_pages.h"
#include "pictures/pictures.h"
#include "platform/version.h"
#include "program/screen_layout.h"
#include "shell/frames.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace pip {

namespace {

constexpr std::uint32_t ink_rgb = 0x000000;
constexpr std::uint32_t paper_rgb = 0xFFFFFF;
constexpr const char* booklet_name = "colouring-pages.pdf";

// A4 in landscape, in PDF points of 1/72 inch.
constexpr double sheet_width_pt = 841.89;
constexpr double sheet_height_pt = 595.28;
// 0.24 points a dot, which makes a page 2160 dots tall 518.4 points and leaves 38.44 points above
// and below it on the sheet.
constexpr double points_per_dot = 72.0 / print_dots_per_inch;

// Page 1, picture 3 gives p1-03.png. Even two numbers of 11 characters each fit the 32 bytes.
std::string page_file_name(int page, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "p%d-%02d.png", page, number);
    return name;
}

// Returns false in every case, so that a failing check can report and return in one expression.
bool report(const std::filesystem::path& path, const std::string& error) {
    std::fprintf(stderr, "pippaloo: cannot write %s: %s\n", path.string().c_str(), error.c_str());
    return false;
}

// The booklet, a sheet a picture, each centred at 300 dots an inch.
class Booklet {
  public:
    // cairo keeps the address of file_, so file_ must be declared before surface_ and the booklet
    // can't be copied.
    explicit Booklet(const std::filesystem::path& path)
        : path_(path), file_(path),
          surface_(cairo_pdf_surface_create_for_stream(write_to_whole_file, &file_, sheet_width_pt,
                                                       sheet_height_pt)),
          cr_(cairo_create(surface_)) {
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                       "Pippaloo Colors: colouring pages");
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR,
                                       program_name_and_version);
    }
    // cairo may still write while the surface is destroyed. This body runs before the members are
    // destroyed, so file_ is still there to take it.
    ~Booklet() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Booklet(const Booklet&) = delete;
    Booklet& operator=(const Booklet&) = delete;

    // False means the cause is already on standard error, so callers just stop.
    bool ok() const {
        return (file_.stream() != nullptr && cairo_status(cr_) == CAIRO_STATUS_SUCCESS) || report();
    }

    bool add(Image& image) {
        // Borrows the image's pixels without copying them, four bytes to a pixel with the top byte
        // unused.
        cairo_surface_t* picture = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_RGB24, image.width,
            image.height, image.width * 4);
        // Saved and restored around each sheet, or the shift and the scale would add up from one
        // sheet to the next.
        cairo_save(cr_);
        cairo_translate(cr_, (sheet_width_pt - image.width * points_per_dot) / 2,
                        (sheet_height_pt - image.height * points_per_dot) / 2);
        cairo_scale(cr_, points_per_dot, points_per_dot);
        cairo_set_source_surface(cr_, picture, 0, 0);
        // The dots are already at print size: no smoothing between them.
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_show_page(cr_);
        cairo_surface_destroy(picture);
        return ok();
    }

    // The booklet takes its name only once cairo has written all of it.
    bool finish() {
        // Finishing writes the PDF's closing part, so it has to come before commit(). Its errors
        // show in the surface's status, which report() turns to when the context has none.
        cairo_surface_finish(surface_);
        return (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && file_.commit()) ||
               report();
    }

  private:
    // The file's own cause first ("No space left on device"): cairo only knows it failed.
    bool report() const {
        const cairo_status_t status = cairo_status(cr_) != CAIRO_STATUS_SUCCESS
                                          ? cairo_status(cr_)
                                          : cairo_surface_status(surface_);
        // Qualified, since the member report() hides the function of that name.
        return pip::report(path_,
                           !file_.error().empty() ? file_.error() : cairo_status_to_string(status));
    }

    std::filesystem::path path_;
    WholeFile file_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace

Image colouring_page(int page, int number, const OwnPictures* own) {
    Easel easel;
    Machine& m = easel.machine();
    SharedState& state = easel.program().state;
    state.current_page = static_cast<std::int16_t>(page);
    state.picture_number = static_cast<std::int16_t>(number);
    clear_drawing_area(m);
    draw_any_picture(m, state.current_page, state.picture_number, own);
    std::vector<std::uint32_t> ink(static_cast<std::size_t>(page_pixels));
    const Page& attributes = m.display().pages[0];
    // The whole page is converted pixel for pixel; scaled_area then cuts out the drawing area and
    // enlarges it.
    for (std::size_t i = 0; i < ink.size(); ++i) {
        ink[i] = attributes[i] == outline_colour ? ink_rgb : paper_rgb;
    }
    return scaled_area(ink, drawing_area_cells,
                       width_at_4_3(drawing_area_cells, colouring_page_height),
                       colouring_page_height);
}

int write_colouring_pages(const std::string& dir, const OwnPictures* own) {
    if (!make_output_folder(dir)) {
        return 1;
    }
    const std::filesystem::path folder(dir);
    Booklet booklet(folder / booklet_name);
    if (!booklet.ok()) {
        return 1;
    }
    for (int page = 1; page <= chooser_page_count(own); ++page) {
        for (int number = 1; number <= pictures_on_chooser_page(own, page); ++number) {
            Image image = colouring_page(page, number, own);
            const std::filesystem::path path = folder / page_file_name(page, number);
            std::string why;
            if (!write_image_png(path.string(), image, why, print_dots_per_inch)) {
                report(path, why);
                return 1;
            }
            if (!booklet.add(image)) {
                return 1;
            }
        }
    }
    return booklet.finish() ? 0 : 1;
}

} // namespace pip
