// What the title tests share: a host that lets a test act while the sequence runs, the screen as
// start-up leaves it, and ways to read text cells off the page.
#pragma once

#include "platform/machine.h"
#include "test_host.h"

#include <functional>
#include <set>

namespace pip::title_test {

// A TestHost that calls on_spend after every spend, so a test can type keys or keep a copy of the
// screen at the moment something shows up, and that ends the run once deadline_s of virtual time
// has been spent, so a wait that never ends fails instead of hanging.
class WatchingHost : public TestHost {
  public:
    std::function<void(WatchingHost&, const Display&)> on_spend;
    double deadline_s = 120.0;

    void spend(double seconds, const Display& display) override {
        TestHost::spend(seconds, display);
        if (on_spend) {
            on_spend(*this, display);
        }
        if (spent > deadline_s) {
            end = true;
        }
    }
};

// The screen as start-up hands it to the title: graphics, the 80x43 grid, cleared.
inline void start_screen(Machine& machine) {
    machine.set_screen_mode(ScreenMode::graphics);
    machine.set_text_grid(80, 43);
    machine.clear_screen();
}

inline int page_pixel(const Display& display, int x, int y) {
    return display.pages[0][static_cast<std::size_t>(y * page_width + x)];
}

// The colours of the lit pixels of text cell (row, column), both counted from 1.
inline std::set<int> cell_ink(const Display& display, int row, int column) {
    std::set<int> colours;
    for (int y = 8 * (row - 1); y < 8 * row; ++y) {
        for (int x = 8 * (column - 1); x < 8 * column; ++x) {
            if (const int c = page_pixel(display, x, y); c != 0) {
                colours.insert(c);
            }
        }
    }
    return colours;
}

// Whether any pixel of the rectangle (both corners included) is not black.
inline bool any_lit(const Display& display, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (page_pixel(display, x, y) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace pip::title_test
