// What the window and browser hosts keep alike between the desktop and the machine: the mouse
// driver's limits on the pointer, and the keys typed but not yet taken.
#pragma once

#include "host/common/view.h"
#include "platform/host.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>

namespace pip {

// The driver's limits: given in either order they are taken the right way round, and kept on
// the page.
struct PointerLimits {
    int min_x = 0;
    int max_x = page_width - 1;
    int min_y = 0;
    int max_y = page_height - 1;

    void set(int x1, int x2, int y1, int y2) {
        min_x = std::clamp(std::min(x1, x2), 0, page_width - 1);
        max_x = std::clamp(std::max(x1, x2), 0, page_width - 1);
        min_y = std::clamp(std::min(y1, y2), 0, page_height - 1);
        max_y = std::clamp(std::max(y1, y2), 0, page_height - 1);
    }
    PagePixel clamp(PagePixel pixel) const {
        return {std::clamp(pixel.x, min_x, max_x), std::clamp(pixel.y, min_y, max_y)};
    }
};

// Keys typed on the desktop, in order, until the machine takes them into its own type-ahead
// buffer. Bounded, so a key held down while the machine is busy cannot grow it without end.
class TypedKeys {
  public:
    // False when the queue is full and the key is dropped.
    bool push(KeyStroke stroke) {
        if (keys_.size() >= limit) {
            return false;
        }
        keys_.push_back(stroke);
        return true;
    }
    std::optional<KeyStroke> next() {
        if (keys_.empty()) {
            return std::nullopt;
        }
        const KeyStroke stroke = keys_.front();
        keys_.pop_front();
        return stroke;
    }

  private:
    static constexpr std::size_t limit = 64;
    std::deque<KeyStroke> keys_;
};

} // namespace pip
