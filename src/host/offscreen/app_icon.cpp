/*
 * Renders a logo into a page-sized pixel buffer, cuts it out by its bounding box and composes it
 * with cairo over a rounded backdrop, ending in a PNG. The folder-level call runs the single-icon
 * call once per listed size and stops at the first failure, leaving the icons already written in
 * place. Each icon draws the logo afresh, so sizes share no state.
 */
#include "host/offscreen/app_icon.h"

#include "host/common/frame.h"
#include "host/common/picture_scale.h"
#include "host/common/report.h"
#include "host/headless/outputs.h"
#include "host/offscreen/cairo_output.h"
#include "host/offscreen/easel.h"
#include "title/title.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <system_error>

namespace pip {

namespace {

constexpr int smallest_icon = 16;
constexpr int largest_icon = 1024;
// Shares of the icon's side: the square's corner radius, and the room kept around the logo.
constexpr double corner_share = 0.18;
constexpr double padding_share = 0.1;
constexpr double backdrop_grey = 0.0;            // the title screen's black
constexpr double page_pixel_shape = 35.0 / 48.0; // a page pixel's width over its height

struct SurfaceDestroyer {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;
struct ContextDestroyer {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextDestroyer>;

struct Logo {
    // Starts inside out, so the first drawn pixel sets all four edges through min and max. Both
    // corners are inclusive, hence the + 1 when columns and rows are counted.
    Rect box{page_width, page_height, -1, -1}; // every pixel the logo drew
    std::vector<std::uint32_t> argb;           // the page: opaque where drawn, clear elsewhere
};

Logo drawn_logo() {
    Easel easel(EaselStart::blank);
    draw_logo(easel.machine());
    const Display& display = easel.machine().display();
    Logo logo;
    logo.argb = shot_pixels(display);
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * page_width + x);
            // The test is on the page's colour index, not the colour: a pixel drawn black with
            // another index stays opaque.
            if (display.pages[0][i] == 0) {
                // Cairo's ARGB32 holds premultiplied colour, so a clear pixel needs zero colour as
                // well as zero alpha.
                logo.argb[i] = 0;
                continue;
            }
            logo.argb[i] |= 0xFF000000u;
            logo.box = {std::min(logo.box.x1, x), std::min(logo.box.y1, y),
                        std::max(logo.box.x2, x), std::max(logo.box.y2, y)};
        }
    }
    return logo;
}

void rounded_square(cairo_t* cr, double side) {
    const double r = side * corner_share;
    constexpr double quarter = std::numbers::pi / 2;
    // Cairo's angles turn clockwise on screen, as y grows downwards. Each arc is joined to the one
    // before by a straight edge, and closing the path adds the last edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - r, r, r, -quarter, 0);
    cairo_arc(cr, side - r, side - r, r, 0, quarter);
    cairo_arc(cr, r, side - r, r, quarter, 2 * quarter);
    cairo_arc(cr, r, r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

} // namespace

std::string icon_file_name(int size) {
    return "pippaloo-" + std::to_string(size) + ".png";
}

bool write_icon(const std::string& path, int size, std::string& error) {
    if (size < smallest_icon || size > largest_icon) {
        error = "no icon of " + std::to_string(size) + " pixels";
        return false;
    }
    const Logo logo = drawn_logo();
    const int columns = logo.box.x2 - logo.box.x1 + 1;
    const int rows = logo.box.y2 - logo.box.y1 + 1;
    const double room = size * (1.0 - 2.0 * padding_share);
    // The height of one page pixel in icon pixels, from whichever direction is tighter. At size 48
    // the room is 38.4; a logo of 40 by 32 page pixels would get min(1.317, 1.2) = 1.2.
    const double scale = std::min(room / (columns * page_pixel_shape), room / rows);
    // Sharp and smooth together: whole-number blocks at least as big as the final pixels, then
    // one smooth pass down to the size, as the window scales the screen.
    const int factor_x = static_cast<int>(std::ceil(scale * page_pixel_shape));
    // Rounding up keeps the later cairo scale at or below 1. With scale 1.2 the factors are 1
    // across and 2 down.
    const int factor_y = static_cast<int>(std::ceil(scale));
    Image blocks = scaled_area(logo.argb, logo.box, columns * factor_x, rows * factor_y);
    // Cairo borrows these pixels without copying, so blocks must outlive art; being declared
    // first, it is destroyed later.
    const Surface art(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(blocks.pixels.data()), CAIRO_FORMAT_ARGB32, blocks.width,
        blocks.height, blocks.width * 4));
    const Surface icon(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    const Context cr(cairo_create(icon.get()));

    rounded_square(cr.get(), size);
    cairo_set_source_rgb(cr.get(), backdrop_grey, backdrop_grey, backdrop_grey);
    cairo_fill(cr.get());

    const double width = columns * page_pixel_shape * scale;
    const double height = rows * scale;
    // Moved before scaling, so that the centring offset counts in icon pixels.
    cairo_translate(cr.get(), (size - width) / 2, (size - height) / 2);
    cairo_scale(cr.get(), width / blocks.width, height / blocks.height);
    cairo_set_source_surface(cr.get(), art.get(), 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());

    cairo_surface_flush(icon.get());
    WholeFile file(path);
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(icon.get(), write_to_whole_file, &file);
    if (status != CAIRO_STATUS_SUCCESS) {
        file.fail(cairo_status_to_string(status));
    }
    if (!file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}

int write_icons(const std::string& dir) {
    if (!make_output_folder(dir)) {
        return 1;
    }
    for (const int size : icon_sizes) {
        const std::string path = (std::filesystem::path(dir) / icon_file_name(size)).string();
        std::string error;
        if (!write_icon(path, size, error)) {
            report(Message("cannot write ", outside_path(path), ": ", outside(error)));
            return 1;
        }
    }
    return 0;
}

} // namespace pip
