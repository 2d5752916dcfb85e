/*
 * Slides maximum and minimum windows over a plane of values and splits a mask into its connected
 * parts. The filters share one path: square_filter feeds each row and then each column to
 * running_extreme, and max_filter, min_filter and close_mask differ in the pick, the radius and
 * the value taken past the edges. The labelling stands apart and floods outwards from each
 * unlabelled pixel it meets. Inputs are left unchanged and results come back as new planes.
 */
#include "pictures/own_raster.h"

#include <algorithm>
#include <utility>

namespace pip {

namespace {

// The running extreme of a window of 2 * radius + 1 values over a line, by block prefixes and
// suffixes (three comparisons a value, whatever the radius). line is padded with pad on both
// sides in place of the values beyond its ends.
template <typename T, typename Pick>
void running_extreme(std::vector<T>& line, int radius, T pad, Pick pick, std::vector<T>& prefix,
                     std::vector<T>& suffix) {
    const auto n = static_cast<std::ptrdiff_t>(line.size());
    const std::ptrdiff_t r = radius;
    const std::ptrdiff_t k = 2 * r + 1;
    const std::ptrdiff_t padded = n + 2 * r;
    prefix.resize(static_cast<std::size_t>(padded));
    suffix.resize(static_cast<std::size_t>(padded));
    const auto value = [&](std::ptrdiff_t i) {
        return i < r || i >= r + n ? pad : line[static_cast<std::size_t>(i - r)];
    };
    // Blocks are k positions long, counted from padded position 0. With radius 1 and line a b c d
    // the padded line is pad a b | c d pad, and the window of b joins suffix a b with prefix c.
    for (std::ptrdiff_t i = 0; i < padded; ++i) {
        const T v = value(i);
        prefix[static_cast<std::size_t>(i)] =
            i % k == 0 ? v : pick(prefix[static_cast<std::size_t>(i - 1)], v);
    }
    // The last block may be shorter than k, so the last position starts a suffix of its own.
    for (std::ptrdiff_t i = padded - 1; i >= 0; --i) {
        const T v = value(i);
        suffix[static_cast<std::size_t>(i)] =
            (i + 1) % k == 0 || i == padded - 1 ? v
                                                : pick(suffix[static_cast<std::size_t>(i + 1)], v);
    }
    // line may be overwritten here because nothing reads value any more. A window that is exactly
    // one block is picked twice, which does not change a maximum or minimum.
    for (std::ptrdiff_t j = 0; j < n; ++j) {
        // The window of value j runs over padded positions j to j + 2r.
        line[static_cast<std::size_t>(j)] =
            pick(suffix[static_cast<std::size_t>(j)], prefix[static_cast<std::size_t>(j + 2 * r)]);
    }
}

template <typename T, typename Pick>
Plane<T> square_filter(const Plane<T>& plane, int radius, T pad, Pick pick) {
    Plane<T> out = plane;
    if (radius <= 0 || plane.values.empty()) {
        return out;
    }
    std::vector<T> line, prefix, suffix;
    for (int y = 0; y < out.height; ++y) {
        line.assign(out.values.begin() + static_cast<std::ptrdiff_t>(out.index(0, y)),
                    out.values.begin() + static_cast<std::ptrdiff_t>(out.index(0, y)) + out.width);
        running_extreme(line, radius, pad, pick, prefix, suffix);
        std::copy(line.begin(), line.end(),
                  out.values.begin() + static_cast<std::ptrdiff_t>(out.index(0, y)));
    }
    // After the row pass line holds width values; a column needs height.
    line.resize(static_cast<std::size_t>(out.height));
    for (int x = 0; x < out.width; ++x) {
        for (int y = 0; y < out.height; ++y) {
            line[static_cast<std::size_t>(y)] = out.at(x, y);
        }
        // Columns run over the row results, so each value becomes the extreme of the whole square.
        running_extreme(line, radius, pad, pick, prefix, suffix);
        for (int y = 0; y < out.height; ++y) {
            out.at(x, y) = line[static_cast<std::size_t>(y)];
        }
    }
    return out;
}

constexpr auto larger = [](auto a, auto b) { return std::max(a, b); };
constexpr auto smaller = [](auto a, auto b) { return std::min(a, b); };

} // namespace

Plane<std::uint16_t> max_filter(const Plane<std::uint16_t>& plane, int radius,
                                std::uint16_t beyond) {
    return square_filter<std::uint16_t>(plane, radius, beyond, larger);
}

Plane<std::uint16_t> min_filter(const Plane<std::uint16_t>& plane, int radius) {
    // No value exceeds 0xFFFF, so the padding cannot win a minimum.
    return square_filter<std::uint16_t>(plane, radius, 0xFFFF, smaller);
}

Mask close_mask(const Mask& mask, Beyond beyond) {
    const std::uint8_t grown_pad = beyond == Beyond::ink ? 1 : 0;
    // Shrinking back treats the outside as ink either way: a line that was grown against the
    // edge must not lose its last pixels there.
    const Mask grown = square_filter<std::uint8_t>(mask, 1, grown_pad, larger);
    // Across a line, 1 0 0 1 grows to 1 1 1 1 and stays joined, while 1 0 0 0 1 grows to 1 1 0 1 1
    // and shrinks back to what it was.
    return square_filter<std::uint8_t>(grown, 1, 1, smaller);
}

Parts connected_parts(const Mask& mask, std::uint8_t value, Neighbours neighbours) {
    Parts parts{Plane<int>(mask.width, mask.height, -1), {}, {}};
    std::vector<std::pair<int, int>> stack;
    const int reach = neighbours == Neighbours::eight ? 1 : 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y) != value || parts.part.at(x, y) >= 0) {
                continue;
            }
            // Labels count up from 0 in scan order and index both pixels and at_edge, which
            // therefore grow together once a part is finished.
            const int label = static_cast<int>(parts.pixels.size());
            int pixels = 0;
            bool at_edge = false;
            // A pixel is labelled when pushed, not when popped, so it enters the stack once and is
            // counted once.
            parts.part.at(x, y) = label;
            stack.emplace_back(x, y);
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++pixels;
                at_edge =
                    at_edge || px == 0 || py == 0 || px == mask.width - 1 || py == mask.height - 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const bool diagonal = dx != 0 && dy != 0;
                        const int qx = px + dx, qy = py + dy;
                        // The bounds tests must come before mask.at and part.at, which do not
                        // check their coordinates.
                        if ((dx == 0 && dy == 0) || (diagonal && reach == 0) || qx < 0 || qy < 0 ||
                            qx >= mask.width || qy >= mask.height || mask.at(qx, qy) != value ||
                            parts.part.at(qx, qy) >= 0) {
                            continue;
                        }
                        parts.part.at(qx, qy) = label;
                        stack.emplace_back(qx, qy);
                    }
                }
            }
            parts.pixels.push_back(pixels);
            parts.at_edge.push_back(at_edge);
        }
    }
    return parts;
}

} // namespace pip
