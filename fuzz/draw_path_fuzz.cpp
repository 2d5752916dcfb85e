// draw_path with any string, from any pen position, inside any clip rectangle: nothing is drawn
// outside the clip rectangle or on page 1.
#include "fuzz_input.h"
#include "host/common/still_host.h"
#include "platform/machine.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pip;
    FuzzInput in(data, size);
    StillHost host;
    auto m = std::make_unique<Machine>(host);
    m->set_screen_mode(ScreenMode::graphics);

    const int flags = in.byte();
    const int pen_x = in.int16();
    const int pen_y = in.int16();
    Rect visible{0, 0, page_width - 1, page_height - 1};
    if (flags & 1) {
        const int x1 = in.int16(), y1 = in.int16(), x2 = in.int16(), y2 = in.int16();
        m->set_clip_rectangle(x1, y1, x2, y2);
        visible = {std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0),
                   std::min(std::max(x1, x2), page_width - 1),
                   std::min(std::max(y1, y2), page_height - 1)};
    }
    m->plot_point(pen_x, pen_y, in.byte()); // places the pen, as the pictures do
    const Page before = m->display().pages[0];
    m->draw_path(in.rest());

    // Row by row, the parts outside the clip rectangle as they were, and page 1 still blank.
    const Display& d = m->display();
    static const Page blank{};
    const auto same = [&](const Page& page, const Page& was, int y, int x1, int x2) {
        const auto at = static_cast<std::size_t>(y * page_width + x1);
        return x1 > x2 || std::memcmp(page.data() + at, was.data() + at,
                                      static_cast<std::size_t>(x2 - x1 + 1)) == 0;
    };
    const bool nothing_visible = visible.x1 > visible.x2 || visible.y1 > visible.y2;
    for (int y = 0; y < page_height; ++y) {
        const bool outside = nothing_visible || y < visible.y1 || y > visible.y2;
        const bool kept = outside ? same(d.pages[0], before, y, 0, page_width - 1)
                                  : same(d.pages[0], before, y, 0, visible.x1 - 1) &&
                                        same(d.pages[0], before, y, visible.x2 + 1, page_width - 1);
        if (!kept || !same(d.pages[1], blank, y, 0, page_width - 1)) {
            std::abort();
        }
    }
    return 0;
}
