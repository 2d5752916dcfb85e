// The frames the window and browser hosts put on their surfaces: the display through
// render_frame, with the short message and the pointer drawn over it in page pixels. Only what a
// viewer could see change is done again: the page rows that differ from the last frame, the
// rows of the text screen's blinking cells when the blink turns, the rows the pointer or the
// message left and those they came to. The host then updates only those rows of its surface.
#pragma once

#include "host/common/on_screen_keys.h"
#include "host/common/shown_picture.h"
#include "host/common/view.h"
#include "platform/display.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

// What a host draws over the page, and the blink phase of the text screen.
struct Overlay {
    bool pointer_visible = false;
    PagePixel pointer{};
    std::string_view message;
    bool blink_on = true;
    KeyStrip keys = KeyStrip::none; // the on-screen keys over the page's bottom edge
};

// Page rows first to first + count - 1; within them only columns left to right - 1 changed.
struct RowRun {
    int first = 0;
    int count = 0;
    int left = 0;
    int right = page_width;
    friend bool operator==(RowRun, RowRun) = default;
};

// How the frame for a display and overlay differs from the last one composed.
enum class FrameChange {
    none,
    pointer, // the pointer alone moved, came or went
    page,    // the page itself, its blink, the message or the keys over it
};

class Presenter {
  public:
    Presenter();

    FrameChange change(const Display& display, const Overlay& overlay);
    bool changed(const Display& display, const Overlay& overlay) {
        return change(display, overlay) != FrameChange::none;
    }
    // Brings the frame up to date; the runs of rows that changed since the last call, each with
    // the columns that changed in it; every row and column after forget() and on the first call.
    // Empty when nothing changed.
    std::span<const RowRun> compose(const Display& display, const Overlay& overlay);
    // page_width x page_height pixels, 0xRRGGBB.
    std::span<const std::uint32_t> frame() const { return frame_; }
    // The surface lost what it showed (resized, reset): the next frame is composed whole.
    void forget();

  private:
    void mark_rows(int first, int count);
    // Narrows each run to the columns where the frame differs from the one composed before.
    void narrow_runs();

    std::vector<std::uint32_t> page_;       // the display rendered
    std::vector<std::uint32_t> frame_;      // the same with the message and the pointer over it
    std::vector<std::uint32_t> last_frame_; // the frame composed before, to narrow the runs
    ShownPicture shown_;
    bool blank_ = true;
    bool shown_blink_ = true;
    bool shown_pointer_visible_ = false;
    PagePixel shown_pointer_{};
    std::string shown_message_;
    KeyStrip shown_keys_ = KeyStrip::none;
    std::array<bool, page_height> dirty_{};
    std::vector<RowRun> runs_;
};

} // namespace pip
