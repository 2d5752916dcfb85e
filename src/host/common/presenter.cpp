/*
 * Works out which page rows a host must update and composes just those. compose() compares the
 * display and overlay with the state kept from its last call, gathers neighbouring dirty rows into
 * runs, renders them into page_, copies them to frame_ and draws the overlays there. narrow_runs()
 * then finds the changed columns against last_frame_. change() only asks what kind of difference
 * there is, and its answer is measured from the last compose(), since nothing else updates the
 * kept state but forget().
 */
#include "host/common/presenter.h"

#include "host/common/frame.h"
#include "host/common/overlay_message.h"
#include "host/common/pointer_art.h"

#include <algorithm>
#include <iterator>

namespace pip {

namespace {

constexpr std::uint8_t blinking = 0x80;
constexpr int pointer_rows = static_cast<int>(pointer_art.size());

bool blinks(const TextCell& cell) {
    return (cell.attribute & blinking) != 0;
}

} // namespace

Presenter::Presenter()
    : page_(static_cast<std::size_t>(page_pixels)), frame_(static_cast<std::size_t>(page_pixels)),
      last_frame_(static_cast<std::size_t>(page_pixels)) {
    // Runs are parted by at least one clean row, so this never has to grow.
    runs_.reserve(page_height);
}

// The page is tested first, so the pointer answer means that nothing else differs. A hidden
// pointer's position does not count. A turned blink counts as a page change in text mode even when
// no cell blinks, and compose() may then return no runs.
FrameChange Presenter::change(const Display& display, const Overlay& overlay) {
    if (blank_ || !shown_.same(display) || shown_message_ != overlay.message ||
        shown_keys_ != overlay.keys ||
        (display.mode == ScreenMode::text && shown_blink_ != overlay.blink_on)) {
        return FrameChange::page;
    }
    if (shown_pointer_visible_ != overlay.pointer_visible ||
        (overlay.pointer_visible && shown_pointer_ != overlay.pointer)) {
        return FrameChange::pointer;
    }
    return FrameChange::none;
}

void Presenter::forget() {
    blank_ = true;
}

// Clamped at both ends because the pointer's art can hang off the page: its 14 rows, starting 5
// rows above the bottom edge, mark only 5.
void Presenter::mark_rows(int first, int count) {
    const int begin = std::clamp(first, 0, page_height);
    const int end = std::clamp(first + count, begin, page_height);
    std::fill(dirty_.begin() + begin, dirty_.begin() + end, true);
}

// Has to run before compose() copies the runs into last_frame_, or nothing would differ. Runs are
// kept in place, as kept never passes the run being read.
void Presenter::narrow_runs() {
    std::size_t kept = 0;
    for (const RowRun run : runs_) {
        int left = page_width;
        int right = 0;
        for (int y = run.first; y < run.first + run.count; ++y) {
            const auto row = static_cast<std::ptrdiff_t>(y * page_width);
            const auto now = frame_.begin() + row;
            const auto before = last_frame_.begin() + row;
            const auto first = std::mismatch(now, now + page_width, before).first;
            if (first == now + page_width) {
                continue;
            }
            // The search from the right must stop, since the row is known to differ. base() is one
            // past the last difference: changes at columns 10 and 20 give left 10 and right 21.
            const auto last = std::mismatch(std::make_reverse_iterator(now + page_width),
                                            std::make_reverse_iterator(now),
                                            std::make_reverse_iterator(before + page_width))
                                  .first;
            left = std::min(left, static_cast<int>(first - now));
            right = std::max(right, static_cast<int>(last.base() - now));
        }
        // A run whose pixels came out as they were (the pointer over the change, say) goes.
        if (left < right) {
            runs_[kept++] = {run.first, run.count, left, right};
        }
    }
    runs_.resize(kept);
}

std::span<const RowRun> Presenter::compose(const Display& display, const Overlay& overlay) {
    dirty_.fill(false);
    runs_.clear();
    if (blank_) {
        dirty_.fill(true);
    }
    shown_.mark_changed_rows(display, dirty_);
    if (display.mode == ScreenMode::text && shown_blink_ != overlay.blink_on) {
        for (int row = 0; row < text_mode_rows; ++row) {
            const auto first = display.text.begin() + row * text_mode_columns;
            if (std::any_of(first, first + text_mode_columns, blinks)) {
                mark_rows(row * text_cell_height, text_cell_height);
            }
        }
    }
    const bool pointer_moved = shown_pointer_visible_ != overlay.pointer_visible ||
                               (overlay.pointer_visible && shown_pointer_ != overlay.pointer);
    // The rows the pointer left are marked too, so that its old image is wiped.
    if (pointer_moved && shown_pointer_visible_) {
        mark_rows(shown_pointer_.y, pointer_rows);
    }
    if (pointer_moved && overlay.pointer_visible) {
        mark_rows(overlay.pointer.y, pointer_rows);
    }
    if (shown_message_ != overlay.message) {
        mark_rows(overlay_message_top, overlay_message_height);
    }
    if (shown_keys_ != overlay.keys) {
        mark_rows(key_strip_area.y1, key_strip_area.y2 - key_strip_area.y1 + 1);
    }

    for (int y = 0; y < page_height;) {
        if (!dirty_[static_cast<std::size_t>(y)]) {
            ++y;
            continue;
        }
        int end = y;
        while (end < page_height && dirty_[static_cast<std::size_t>(end)]) {
            ++end;
        }
        render_frame_rows(display, page_, overlay.blink_on, y, end);
        const auto from = static_cast<std::ptrdiff_t>(y * page_width);
        const auto to = static_cast<std::ptrdiff_t>(end * page_width);
        // This wipes the old overlays off the rows; page_ never holds any.
        std::copy(page_.begin() + from, page_.begin() + to, frame_.begin() + from);
        runs_.push_back({y, end - y});
        y = end;
    }
    if (!runs_.empty()) {
        // Drawn whole, as over a whole frame: outside the changed rows they draw what is there.
        draw_overlay_message(frame_, overlay.message);
        draw_key_strip(frame_, overlay.keys);
        if (overlay.pointer_visible) {
            draw_pointer(frame_, overlay.pointer.x, overlay.pointer.y);
        }
        if (!blank_) {
            narrow_runs();
        }
        // Runs dropped by narrowing are already equal in both frames and need no copy.
        for (const RowRun run : runs_) {
            const auto from = static_cast<std::ptrdiff_t>(run.first * page_width);
            const auto to = static_cast<std::ptrdiff_t>((run.first + run.count) * page_width);
            std::copy(frame_.begin() + from, frame_.begin() + to, last_frame_.begin() + from);
        }
    }

    shown_.remember(display);
    blank_ = false;
    shown_blink_ = overlay.blink_on;
    shown_pointer_visible_ = overlay.pointer_visible;
    shown_pointer_ = overlay.pointer;
    shown_message_ = overlay.message;
    shown_keys_ = overlay.keys;
    // The span points into runs_, so it holds only until the next compose().
    return runs_;
}

} // namespace pip
