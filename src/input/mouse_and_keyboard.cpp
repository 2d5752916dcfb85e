/*
 * Passes the program's pointer and keyboard requests to the host behind the machine and charges
 * the machine the time each device call takes. mouse_reset has to run first, because until it
 * finds a mouse the other pointer calls return early. After that, showing and hiding work through
 * one shared counter, while limits, moves and reads go straight to the host.
 */
#include "input/mouse_and_keyboard.h"

#include "platform/pace.h"

namespace pip {

namespace {
constexpr int cell_width = 8;  // 80 columns
constexpr int cell_height = 8; // the 7-pixel case needs a DOS that never existed
} // namespace

// Stores the low byte of the answer, so -1 is kept as 255 and counts as present. The counter
// returns to -1, so a single mouse_show after a reset brings the pointer up, however many hides
// came before.
void MouseAndKeyboard::mouse_reset(std::int16_t& present) {
    Host& host = machine_.host();
    present = host.mouse_installed() ? -1 : 0; // FFFFh: a driver answered
    present_ = static_cast<std::uint8_t>(present & 0xFF);
    if (present_ != 0) {
        counter_ = -1;
        host.set_pointer_visible(false);
        host.set_pointer_limits(0, page_width - 1, 0, page_height - 1);
        host.warp_pointer(page_width / 2, page_height / 2);
    }
    machine_.charge(pace::device_read_s);
}

void MouseAndKeyboard::mouse_set_speed(int /*mickeys_per_8_pixels*/) {
    if (present_ == 0) {
        return;
    }
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::mouse_limit_cells(int top_row, int left_column, int bottom_row,
                                         int right_column) {
    if (present_ == 0) {
        return;
    }
    // 8-bit by 8-bit products, as the driver call took them.
    auto limit = [](int cell, int size) {
        // Cells count from 1 and give their top or left pixel: column 80 becomes 79 * 8 = 632, not
        // 639. Cell 0 wraps to 255 and gives 2040.
        return static_cast<std::uint16_t>(((cell - 1) & 0xFF) * size);
    };
    machine_.host().set_pointer_limits(limit(left_column, cell_width),
                                       limit(right_column, cell_width), limit(top_row, cell_height),
                                       limit(bottom_row, cell_height));
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::mouse_show() {
    if (present_ == 0) {
        return;
    }
    // The counter stops at 0, so surplus shows are not saved up, but hides do nest: two hides from
    // 0 need two shows.
    if (counter_ < 0) {
        ++counter_;
    }
    machine_.host().set_pointer_visible(counter_ == 0);
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::mouse_hide() {
    if (present_ == 0) {
        return;
    }
    --counter_;
    machine_.host().set_pointer_visible(false);
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::mouse_read(std::int16_t& x, std::int16_t& y, std::int16_t& buttons) {
    if (present_ == 0) {
        x = 0;
        y = 0;
        buttons = 0;
        machine_.charge(pace::device_read_s);
        return;
    }
    const PointerState state = machine_.host().pointer();
    x = static_cast<std::int16_t>(state.x);
    y = static_cast<std::int16_t>(state.y);
    // Keeps the three lowest button bits.
    buttons = static_cast<std::int16_t>(state.buttons & 7);
    machine_.charge(pace::device_read_s);
}

void MouseAndKeyboard::mouse_move(int x, int y) {
    if (present_ == 0) {
        return;
    }
    machine_.host().warp_pointer(x, y);
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::flush_keyboard() {
    machine_.drop_typed_keys();
    machine_.charge(pace::state_change_s);
}

void MouseAndKeyboard::break_hook(int restore) {
    break_suppressed_ = restore == 0;
}

} // namespace pip
