#include "host/sdl/window_main.h"

#include "host/common/own_picture_files.h"
#include "host/common/report.h"
#include "host/sdl/window_host.h"

#include <cstdio>
#include <memory>

namespace pip {

int run_window(const WindowOptions& options) {
    // A named folder that cannot be read is said on standard error, and the book runs on.
    const OwnPictures own =
        read_named_or_usual_pictures(options.pictures_dir, stderr).value_or(OwnPictures{});
    Message why;
    const std::unique_ptr<WindowHost> host = WindowHost::open(options, why);
    if (!host) {
        report(Message("cannot open a window: ", why));
        return 1;
    }
    // Closing the window, SIGTERM and SIGHUP end the run through the closing notice, as Quit does.
    host->run(&own, options.kiosk);
    return host->notice_written() ? 0 : 1;
}

} // namespace pip
