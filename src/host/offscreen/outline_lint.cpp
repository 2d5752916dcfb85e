#include "host/offscreen/outline_lint.h"

#include "program/screen_layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace pip {

namespace {

constexpr int widest_gap = 2;
// An outline pixel this far (Chebyshev) from an end leaves a gap of widest_gap open pixels.
constexpr int reach = widest_gap + 1;
// Pixels of the end's own stroke near it are reached along the stroke in a few steps; a
// staircase or an arc takes at most about twice its straight distance. Anything reached later,
// or not at all, is another outline (or the same stroke coming back round).
constexpr int own_stroke_steps(int distance) {
    return 2 * distance + 2;
}
constexpr int deepest_walk = own_stroke_steps(reach);
// An end whose stroke meets others within this many steps is a join's overshoot: a bump on a
// line, not a line stopping in a region.
constexpr int stub_steps = 3;

bool is_outline(const Page& page, int x, int y) {
    return x >= 0 && y >= 0 && x < page_width && y < page_height &&
           page[static_cast<std::size_t>(y * page_width + x)] == outline_colour;
}

int outline_neighbours(const Page& page, int x, int y) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            count += (dx != 0 || dy != 0) && is_outline(page, x + dx, y + dy);
        }
    }
    return count;
}

int chebyshev(Point a, Point b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// The steps from one end along outline pixels to those near it, up to deepest_walk.
class StrokeWalk {
  public:
    StrokeWalk(const Page& page, Point end) : end_(end) {
        steps_.fill(-1);
        levels_[0].push_back(end);
        step_at(end) = 0;
        for (int depth = 1; depth <= deepest_walk; ++depth) {
            for (const Point p : levels_[static_cast<std::size_t>(depth - 1)]) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Point q{p.x + dx, p.y + dy};
                        if (is_outline(page, q.x, q.y) && step_at(q) < 0) {
                            step_at(q) = depth;
                            levels_[static_cast<std::size_t>(depth)].push_back(q);
                        }
                    }
                }
            }
        }
    }

    // -1 for a pixel the walk did not reach.
    int steps_to(Point p) const {
        return chebyshev(p, end_) <= deepest_walk ? steps_[window_index(p)] : -1;
    }

    // Whether the first stub_steps steps from the end stay on one thin line.
    bool single_line_at_first() const {
        for (std::size_t depth = 1; depth <= stub_steps; ++depth) {
            const std::vector<Point>& level = levels_[depth];
            for (std::size_t i = 0; i < level.size(); ++i) {
                for (std::size_t j = i + 1; j < level.size(); ++j) {
                    if (chebyshev(level[i], level[j]) > 1) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

  private:
    static constexpr int side = 2 * deepest_walk + 1;

    std::size_t window_index(Point p) const {
        return static_cast<std::size_t>((p.y - end_.y + deepest_walk) * side + p.x - end_.x +
                                        deepest_walk);
    }
    int& step_at(Point p) { return steps_[window_index(p)]; }

    Point end_;
    std::array<int, side * side> steps_{};
    std::array<std::vector<Point>, deepest_walk + 1> levels_{};
};

// The nearest pixel of another outline within reach of end, if any.
bool nearest_other_outline(const Page& page, const StrokeWalk& walk, Point end, NearMiss& miss) {
    int best = reach + 1;
    int best_square = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Point p{end.x + dx, end.y + dy};
            const int distance = chebyshev(p, end);
            if (distance < 2 || !is_outline(page, p.x, p.y)) {
                continue;
            }
            const int steps = walk.steps_to(p);
            if (steps >= 0 && steps <= own_stroke_steps(distance)) {
                continue;
            }
            const int square = dx * dx + dy * dy;
            if (distance < best || (distance == best && square < best_square)) {
                best = distance;
                best_square = square;
                miss = {end, p, distance - 1};
            }
        }
    }
    return best <= reach;
}

std::vector<Sliver> find_slivers(const RegionMap& map, const Rect& area) {
    std::vector<bool> thick(map.regions.size() + 1, false);
    const auto label = [&](int x, int y) {
        return map.labels[static_cast<std::size_t>(y * page_width + x)];
    };
    for (int y = std::max(area.y1, 0); y + 2 <= std::min(area.y2, page_height - 1); ++y) {
        for (int x = std::max(area.x1, 0); x + 2 <= std::min(area.x2, page_width - 1); ++x) {
            const int here = label(x, y);
            if (here == 0 || thick[static_cast<std::size_t>(here)]) {
                continue;
            }
            bool block = true;
            for (int dy = 0; dy <= 2 && block; ++dy) {
                for (int dx = 0; dx <= 2 && block; ++dx) {
                    block = label(x + dx, y + dy) == here;
                }
            }
            thick[static_cast<std::size_t>(here)] = block;
        }
    }
    std::vector<Sliver> slivers;
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const Region& r = map.regions[i];
        if (r.pixels < sliver_pixels || !thick[i + 1]) {
            slivers.push_back({r.first, r.pixels});
        }
    }
    return slivers;
}

std::vector<Region> find_small_regions(const RegionMap& map) {
    std::vector<Region> small;
    std::copy_if(map.regions.begin(), map.regions.end(), std::back_inserter(small),
                 [](const Region& r) { return r.pixels < small_region_pixels; });
    return small;
}

} // namespace

OutlineLint lint_outlines(const Page& page, const Rect& area, const RegionMap& map) {
    OutlineLint lint;
    for (int y = std::max(area.y1, 0); y <= std::min(area.y2, page_height - 1); ++y) {
        for (int x = std::max(area.x1, 0); x <= std::min(area.x2, page_width - 1); ++x) {
            if (!is_outline(page, x, y) || outline_neighbours(page, x, y) != 1) {
                continue;
            }
            const Point end{x, y};
            const StrokeWalk walk(page, end);
            NearMiss miss;
            if (nearest_other_outline(page, walk, end, miss)) {
                lint.near_misses.push_back(miss);
            } else if (walk.single_line_at_first()) {
                lint.loose_ends.push_back(end);
            }
        }
    }
    lint.slivers = find_slivers(map, area);
    lint.small_regions = find_small_regions(map);
    return lint;
}

} // namespace pip
