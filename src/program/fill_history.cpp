/*
 * Records each fill as a packed difference and unpacks the newest one for undo. before_fill copies
 * the page, after_fill compares the painted page with that copy and stores the changed runs, and
 * take_newest turns them back into runs, leaving it to the caller to write them to a page. The two
 * fill calls must bracket the same fill, because the comparison is with the last copy taken.
 */
#include "program/fill_history.h"

#include <numeric>

namespace pip {

namespace {

// A run is written as its row, its first column and its length, two bytes each, then the old
// colours two to a byte, the first in the low four bits.
constexpr std::size_t run_header_bytes = 6;

void put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

int get16(std::span<const std::uint8_t> in, std::size_t at) {
    return in[at] | in[at + 1] << 8;
}

} // namespace

void FillHistory::before_fill(const Page& page) {
    if (!before_) {
        before_ = std::make_unique<Page>();
    }
    *before_ = page;
}

void FillHistory::after_fill(const Page& page) {
    if (!before_) {
        return;
    }
    std::vector<std::uint8_t> step;
    for (int y = 0; y < page_height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y * page_width);
        for (int x = 0; x < page_width;) {
            if (page[row + static_cast<std::size_t>(x)] ==
                (*before_)[row + static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < page_width && page[row + static_cast<std::size_t>(end)] !=
                                           (*before_)[row + static_cast<std::size_t>(end)]) {
                ++end;
            }
            // take_newest reads these three values at offsets 0, 2 and 4, so their order must
            // match there.
            put16(step, y);
            put16(step, x);
            put16(step, end - x);
            // Old colours 7, 9, 12 become 0x97, 0x0C: an odd run leaves the last high half 0, and
            // the stored length tells the reader to ignore it.
            for (int i = x; i < end; i += 2) {
                const int low = (*before_)[row + static_cast<std::size_t>(i)];
                const int high =
                    i + 1 < end ? (*before_)[row + static_cast<std::size_t>(i + 1)] : 0;
                step.push_back(static_cast<std::uint8_t>(low | high << 4));
            }
            x = end;
        }
    }
    if (step.empty()) {
        return;
    }
    step.shrink_to_fit();
    // Dropping the oldest before adding keeps the count from ever passing most_steps.
    if (steps_.size() == most_steps) {
        steps_.pop_front();
    }
    steps_.push_back(std::move(step));
}

std::vector<FillHistory::Run> FillHistory::take_newest() {
    std::vector<Run> runs;
    if (steps_.empty()) {
        return runs;
    }
    const std::vector<std::uint8_t> step = std::move(steps_.back());
    steps_.pop_back();
    for (std::size_t at = 0; at + run_header_bytes <= step.size();) {
        Run run{get16(step, at), get16(step, at + 2), {}};
        const int count = get16(step, at + 4);
        at += run_header_bytes;
        run.colours.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const std::uint8_t both = step[at + static_cast<std::size_t>(i / 2)];
            run.colours[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(i % 2 == 0 ? both & 15 : both >> 4);
        }
        // Rounds up as the writer does: 3 pixels took 2 bytes, and the next header follows
        // directly.
        at += static_cast<std::size_t>(count + 1) / 2;
        runs.push_back(std::move(run));
    }
    return runs;
}

std::size_t FillHistory::bytes() const {
    // Capacity counts what is allocated, which is why after_fill shrinks each step first.
    return std::accumulate(steps_.begin(), steps_.end(), std::size_t{0},
                           [](std::size_t sum, const auto& step) { return sum + step.capacity(); });
}

} // namespace pip
