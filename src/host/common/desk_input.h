// The mouse, the touches and the keys as the window and browser hosts keep them between the
// desktop (or page) and the machine: the pointer in page pixels within the driver's limits, the
// buttons held and the press kept for the next read (click_latch.h), the first finger of a touch
// as the left button, and the keys typed but not yet taken. Times are on the host's own clock.
#pragma once

#include "host/common/click_latch.h"
#include "host/common/pointer_and_keys.h"
#include "host/common/view.h"
#include "platform/host.h"

#include <cstdint>
#include <optional>

namespace pip {

class DeskInput {
  public:
    PagePixel pointer() const { return pointer_; }
    bool pointer_visible() const { return pointer_visible_; }
    void set_pointer_visible(bool visible) { pointer_visible_ = visible; }
    // Moves the pointer, kept within the limits; whether it moved.
    bool move_to(PagePixel pixel);
    void set_limits(int min_x, int max_x, int min_y, int max_y);

    // Whether a button (or the first finger) is down.
    bool buttons_held() const { return buttons_ != 0; }
    void press(int bits, double now_s);
    void release(int bits, double now_s);
    // A touch: the first finger down is the left button until it lifts; other fingers are not
    // followed. at is where the finger is, already in page pixels.
    void touch(std::int64_t finger, PagePixel at, bool down, bool up, double now_s);
    // False when the queue is full and the key is dropped.
    bool push_key(KeyStroke stroke, double now_s);

    // What the machine's read of the mouse sees at now_s.
    PointerState read(double now_s);
    std::optional<KeyStroke> next_key() { return keys_.next(); }

    // Input that wakes the machine without being a button or key of its own (a key whose
    // character comes in a text event of its own, say).
    void note_input(double now_s);
    // Whether a button, touch or key came since the last settle().
    bool arrived() const { return arrived_; }
    void settle() { arrived_ = false; }
    // When the last button, touch or key came; -1 before any.
    double last_input_s() const { return last_input_s_; }

  private:
    PagePixel pointer_{page_width / 2, page_height / 2};
    bool pointer_visible_ = false;
    PointerLimits limits_;
    int buttons_ = 0;
    ClickLatch latch_;
    std::optional<std::int64_t> finger_;
    TypedKeys keys_;
    bool arrived_ = false;
    double last_input_s_ = -1.0;
};

} // namespace pip
