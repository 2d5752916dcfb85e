// Path strings: strokes from the pen in eight directions, blind moves and colour changes.
#include "platform/command_reader.h"
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace pip {
namespace {

// Counts beyond this are clamped: longer than any stroke that can matter on the page, and small
// enough that no sum of them overflows.
constexpr int longest_stroke = 32767;

struct Step {
    int dx = 0;
    int dy = 0;
};

std::optional<Step> stroke_step(char command) {
    switch (command) {
    case 'U':
        return Step{0, -1};
    case 'D':
        return Step{0, 1};
    case 'L':
        return Step{-1, 0};
    case 'R':
        return Step{1, 0};
    case 'E':
        return Step{1, -1};
    case 'F':
        return Step{1, 1};
    case 'G':
        return Step{-1, 1};
    case 'H':
        return Step{-1, -1};
    default:
        return std::nullopt;
    }
}

// Pen + count * step, held inside the integer range so that a pen far out stays put at the
// edge of the range instead of wrapping round.
int moved(int from, int step, int count) {
    const std::int64_t to = std::int64_t{from} + std::int64_t{step} * count;
    return static_cast<int>(std::clamp<std::int64_t>(to, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void Machine::draw_path(std::string_view path) {
    CommandReader reader(path);
    bool blind = false;
    double cost = 0.0;
    while (!reader.at_end()) {
        const char command = reader.next();
        if (command == 'B') {
            blind = true;
            continue;
        }
        if (command == 'C') {
            // A C without a number changes nothing.
            if (const auto colour = reader.number(longest_stroke)) {
                drawing_colour_ = *colour & 15;
            }
            continue;
        }
        const auto step = stroke_step(command);
        if (!step) {
            continue; // blanks and anything unknown
        }
        const int count = reader.number(longest_stroke).value_or(1);
        // B holds for the next stroke only, a count of 0 included.
        const bool moves_blind = std::exchange(blind, false);
        if (count == 0) {
            continue;
        }
        const Point to{moved(pen_.x, step->dx, count), moved(pen_.y, step->dy, count)};
        if (!moves_blind) {
            const int pixels =
                display_.mode == ScreenMode::graphics ? stroke(pen_, to, drawing_colour_) : 0;
            cost += pace::stroke_s + pace::stroke_pixel_s * pixels;
        }
        pen_ = to;
    }
    charge(cost);
}

} // namespace pip
