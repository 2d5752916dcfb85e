// flood_fill_tile (and flood_fill) with any tile, start point, border colour and clip rectangle,
// over outlines drawn from the input. Checked against a plain 4-connected walk of the page as it
// was: a fill changes only pixels it can reach from the start without crossing the border colour
// or the clip rectangle, gives each of them its colour from the tile (anchored to the screen),
// and leaves the start pixel showing the fill.
//
// Most inputs work in a small window of the page (walled in with the border colour, so that a
// run stays fast) placed anywhere, across the page's edges too; the rest use the whole page.
#include "fuzz_input.h"
#include "host/common/still_host.h"
#include "platform/machine.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace pip;

constexpr int window_size = 48;
constexpr std::size_t longest_tile = 255; // longer tiles are cut to this

// The colour the tile gives pixel (x, y): line y mod lines, bit 7 - x mod 8 of its four bytes.
int tile_colour(std::span<const std::uint8_t> tile, int x, int y) {
    const std::size_t lines = (tile.size() + 3) / 4;
    const std::size_t line = static_cast<std::size_t>(y) % lines;
    int colour = 0;
    for (std::size_t plane = 0; plane < 4; ++plane) {
        const std::size_t at = line * 4 + plane;
        const int byte = at < tile.size() ? tile[at] : 0;
        colour |= ((byte >> (7 - x % 8)) & 1) << plane;
    }
    return colour;
}

// Every pixel reachable from the start through non-border pixels inside the clip: a plain walk,
// one pixel at a time, as unlike the fill's own span walk as can be.
std::vector<std::uint8_t> reachable(const Page& page, Rect clip, int x, int y, int border) {
    std::vector<std::uint8_t> seen(page_pixels, 0);
    const auto open = [&](int px, int py) {
        const auto i = static_cast<std::size_t>(py * page_width + px);
        return clip.contains(px, py) && seen[i] == 0 && page[i] != border;
    };
    if (!open(x, y)) {
        return seen;
    }
    std::vector<Point> stack{{x, y}};
    seen[static_cast<std::size_t>(y * page_width + x)] = 1;
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        for (const Point n :
             {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
            if (open(n.x, n.y)) {
                seen[static_cast<std::size_t>(n.y * page_width + n.x)] = 1;
                stack.push_back(n);
            }
        }
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    StillHost host;
    auto m = std::make_unique<Machine>(host);
    m->set_screen_mode(ScreenMode::graphics);

    const int flags = in.byte();
    const bool solid = flags & 1;
    const bool whole_page = (flags & 6) == 6;
    const int border_argument = in.byte() - 8; // a few out of 0-15 too: the low four bits count
    const int border = border_argument & 15;
    const int colour_argument = in.byte();
    const int background = in.byte() & 15;

    // Where the outlines and the start lie: a window anywhere, or the whole page.
    const int wx = whole_page ? -20 : in.byte() * 3 - 40;
    const int wy = whole_page ? -20 : in.byte() * 2 - 40;
    const int span = whole_page ? page_width + 40 : window_size;
    const auto coordinate = [&](int origin) { return origin + in.int16() % span; };
    if (!whole_page) {
        m->draw_line({0, 0}, {page_width - 1, page_height - 1}, border, LineShape::filled_box);
    }
    m->draw_line({wx, wy}, {wx + window_size, wy + window_size}, background, LineShape::filled_box);

    const std::size_t tile_size = in.byte() + ((flags & 8) ? 256u : 0u);
    const auto tile_bytes = in.bytes(tile_size);
    const std::vector<std::uint8_t> tile(tile_bytes.begin(), tile_bytes.end());
    const int start_x = coordinate(wx);
    const int start_y = coordinate(wy);

    Rect clip{0, 0, page_width - 1, page_height - 1};
    if (flags & 16) {
        const int x1 = coordinate(wx), y1 = coordinate(wy), x2 = coordinate(wx),
                  y2 = coordinate(wy);
        m->set_clip_rectangle(x1, y1, x2, y2);
        clip = {std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0),
                std::min(std::max(x1, x2), page_width - 1),
                std::min(std::max(y1, y2), page_height - 1)};
    }

    // Outlines: lines, boxes, ellipses and points in any colour, the border colour most often.
    while (true) {
        const int op = in.byte();
        if (op == 0) {
            break;
        }
        const int c = (op & 8) ? border : op >> 4;
        const Point a{coordinate(wx), coordinate(wy)};
        const Point b{coordinate(wx), coordinate(wy)};
        switch (op % 4) {
        case 0:
            m->plot_point(a.x, a.y, c);
            break;
        case 1:
            m->draw_line(a, b, c);
            break;
        case 2:
            m->draw_line(a, b, c, LineShape::box);
            break;
        default: {
            EllipseOptions o;
            o.colour = c;
            o.aspect = 0.1 + (b.y & 31) / 10.0;
            m->draw_ellipse(a, std::abs(b.x - a.x) % 64, o);
            break;
        }
        }
    }

    const Page before = m->display().pages[0];
    const std::vector<std::uint8_t> area = reachable(before, clip, start_x, start_y, border);
    const std::vector<std::uint8_t> solid_colour = solid_tile(colour_argument & 15);
    const std::span<const std::uint8_t> fill =
        solid ? std::span<const std::uint8_t>(solid_colour)
              : std::span<const std::uint8_t>(tile).first(std::min(tile.size(), longest_tile));
    if (solid) {
        m->flood_fill(start_x, start_y, colour_argument, border_argument);
    } else {
        m->flood_fill_tile(start_x, start_y, tile, border_argument);
    }

    const Page& after = m->display().pages[0];
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            const auto i = static_cast<std::size_t>(y * page_width + x);
            if (after[i] != before[i] && (!area[i] || after[i] != tile_colour(fill, x, y))) {
                std::abort(); // a leak, or a pixel the tile does not give
            }
        }
    }
    const auto start = static_cast<std::size_t>(start_y * page_width + start_x);
    if (clip.contains(start_x, start_y) && area[start] && !fill.empty() &&
        after[start] != tile_colour(fill, start_x, start_y)) {
        std::abort(); // the start was not filled
    }
    return 0;
}
