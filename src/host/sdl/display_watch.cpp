/*
 * Turns the loss of an X window or its display connection into a call to the host's callback. The
 * constructor gets the display from SDL, files a State under it in Xlib's context table and
 * installs two handlers, which find that State again through the display they are given. Errors
 * about anything but the watched window pass to the displaced handler. The destructor reverses the
 * setup and needs the display still open.
 */
#include "host/sdl/display_watch.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#endif

namespace pip {

#if defined(SDL_VIDEO_DRIVER_X11)

struct DisplayWatch::State {
    Display* display = nullptr;
    Window window = 0;
    Lost lost;
    XErrorHandler previous_errors = nullptr;
    XIOErrorHandler previous_io_errors = nullptr;
};

namespace {

// Xlib's handlers take no data of ours: the watch is found through the display, in Xlib's own
// table of what a program keeps with a window (no request goes to the server for it).
XContext watch_context() {
    return XStringToContext("pippaloo display watch");
}

DisplayWatch::State* watch_of(Display* display) {
    XPointer found = nullptr;
    // XFindContext returns 0 on success. The key is the root window because a handler is given
    // only the display and must be able to work the key out from it.
    return XFindContext(display, DefaultRootWindow(display), watch_context(), &found) == 0
               ? reinterpret_cast<DisplayWatch::State*>(found)
               : nullptr;
}

int on_x_error(Display* display, XErrorEvent* error) {
    DisplayWatch::State* watch = watch_of(display);
    if (watch == nullptr) {
        return 0;
    }
    // A request may name the window as a window or as a drawable, so its loss can show as either
    // code.
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
        error->resourceid == watch->window) {
        watch->lost(Message("the window was closed by another program"));
    }
    return watch->previous_errors != nullptr ? watch->previous_errors(display, error) : 0;
}

int on_connection_lost(Display* display) {
    if (DisplayWatch::State* watch = watch_of(display)) {
        watch->lost(
            Message("lost the connection to the display ", outside(DisplayString(display))));
    }
    return 0; // Xlib ends the run
}

} // namespace

DisplayWatch::DisplayWatch(SDL_Window* window, Lost lost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    state_ = std::make_unique<State>();
    state_->display = info.info.x11.display;
    state_->window = info.info.x11.window;
    state_->lost = std::move(lost);
    // Filed before the handlers go in, so that neither can run without finding its State.
    XSaveContext(state_->display, DefaultRootWindow(state_->display), watch_context(),
                 reinterpret_cast<XPointer>(state_.get()));
    state_->previous_errors = XSetErrorHandler(on_x_error);
    state_->previous_io_errors = XSetIOErrorHandler(on_connection_lost);
}

DisplayWatch::~DisplayWatch() {
    if (!state_) {
        return;
    }
    // The handlers come out before the entry they look up is deleted; state_ itself is freed only
    // after this body.
    XSetErrorHandler(state_->previous_errors);
    XSetIOErrorHandler(state_->previous_io_errors);
    XDeleteContext(state_->display, DefaultRootWindow(state_->display), watch_context());
}

#else

// An empty State completes the type, which unique_ptr needs in order to destroy it.
struct DisplayWatch::State {};

DisplayWatch::DisplayWatch(SDL_Window*, Lost) {}

DisplayWatch::~DisplayWatch() = default;

#endif

} // namespace pip
