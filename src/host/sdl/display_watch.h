// The window's X display, watched for its loss. When the X server ends or another program kills
// the connection, or destroys the window, Xlib's own handlers print their dump (a line, or six
// for a BadWindow) and end the run with no notice. The watch calls the host instead, which says
// so in one line of its own and prints the closing notice. Other X errors go on to the handler
// that was there before (SDL's, then Xlib's).
#pragma once

#include "host/common/report.h"

#include <functional>
#include <memory>

struct SDL_Window;

namespace pip {

class DisplayWatch {
  public:
    // Called once the display is lost, from inside Xlib: it must end the run and not return.
    using Lost = std::function<void(const Message& why)>;

    // Watches window's display when it is an X display; for any other it does nothing.
    DisplayWatch(SDL_Window* window, Lost lost);
    // Puts the handlers that were there back; before the display is closed.
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

} // namespace pip
