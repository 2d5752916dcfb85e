#include "host/sdl/window_main.h"

#include "host/common/own_picture_worker.h"
#include "host/common/report.h"
#include "host/sdl/window_host.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace pip {

int run_window(const WindowOptions& options) {
    Message why;
    const std::unique_ptr<WindowHost> host = WindowHost::open(options, why);
    if (!host) {
        report(Message("cannot open a window: ", why));
        return 1;
    }
    // Own pictures come in the background once the first frame is up, through the cache; a
    // named folder that cannot be read is said on standard error, and the book runs on.
    std::optional<ConversionCache> cache;
    if (const std::string cache_folder = default_cache_folder(); !cache_folder.empty()) {
        cache.emplace(cache_folder);
    }
    OwnPictureWorker own({options.pictures_dir.value_or(default_pictures_folder()),
                          options.pictures_dir.has_value(), cache ? &*cache : nullptr, nullptr,
                          stderr});
    // Closing the window, SIGTERM and SIGHUP end the run through the closing notice, as Quit does.
    host->run(&own, options.kiosk);
    return host->notice_written() ? 0 : 1;
}

} // namespace pip
