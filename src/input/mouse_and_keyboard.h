// The mouse and keyboard glue: the routines the system uses for every pointer and keyboard
// access, over the Host. Like the period mouse driver it keeps a show/hide counter (the pointer
// is visible only while it is 0; it starts at -1, hidden), the pointer limits and the position.
// Every routine but mouse_reset does nothing without a mouse; mouse_read then reports zeros.
#pragma once

#include "platform/machine.h"

#include <cstdint>

namespace pip {

class MouseAndKeyboard {
  public:
    explicit MouseAndKeyboard(Machine& machine) : machine_(machine) {}

    // Outputs go through the references, as the system's callers expect.
    void mouse_reset(std::int16_t& present);
    // The host moves its pointer at the host's own speed, so the call only takes its time.
    void mouse_set_speed(int mickeys_per_8_pixels);
    void mouse_limit_cells(int top_row, int left_column, int bottom_row, int right_column);
    void mouse_show();
    void mouse_hide();
    void mouse_read(std::int16_t& x, std::int16_t& y, std::int16_t& buttons);
    void mouse_move(int x, int y);
    void flush_keyboard();
    // Ctrl-Break and Ctrl-C never reach this program; the flag is kept for the call's shape.
    void break_hook(int restore);

    bool present() const { return present_ != 0; }
    int visibility_counter() const { return counter_; }
    bool break_suppressed() const { return break_suppressed_; }

  private:
    Machine& machine_;
    std::uint8_t present_ = 0;
    int counter_ = -1;
    bool break_suppressed_ = false;
};

} // namespace pip
