/*
 * Turns host events into the state a read returns. Touches go through the same move, press and
 * release steps as the mouse, and those note the input, while a move alone does not.
 */
#include "host/common/desk_input.h"

namespace pip {

bool DeskInput::move_to(PagePixel pixel) {
    const PagePixel moved = limits_.clamp(pixel);
    const bool changed = moved != pointer_;
    pointer_ = moved;
    return changed;
}

void DeskInput::set_limits(int min_x, int max_x, int min_y, int max_y) {
    limits_.set(min_x, max_x, min_y, max_y);
    pointer_ = limits_.clamp(pointer_);
}

void DeskInput::note_input(double now_s) {
    arrived_ = true;
    last_input_s_ = now_s;
}

void DeskInput::press(int bits, double now_s) {
    buttons_ |= bits;
    latch_.press(bits, now_s);
    note_input(now_s);
}

void DeskInput::release(int bits, double now_s) {
    buttons_ &= ~bits;
    note_input(now_s);
}

void DeskInput::touch(std::int64_t finger, PagePixel at, bool down, bool up, double now_s) {
    if (down && !finger_) {
        finger_ = finger;
        // Moved before the press, so the click lands where the finger is.
        move_to(at);
        press(1, now_s);
        return;
    }
    // Also true when no finger is followed, since an empty optional equals no number.
    if (finger_ != finger) {
        return;
    }
    move_to(at);
    if (up) {
        finger_.reset();
        release(1, now_s);
    }
}

bool DeskInput::push_key(KeyStroke stroke, double now_s) {
    // Noted first, so even a dropped key counts as input.
    note_input(now_s);
    return keys_.push(stroke);
}

PointerState DeskInput::read(double now_s) {
    return {pointer_.x, pointer_.y, latch_.read(buttons_, now_s)};
}

} // namespace pip
