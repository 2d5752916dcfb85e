// Ellipses and arcs.
//
// The outline is built row by row from the curve's own formula rather than walked point by
// point, so a huge ellipse, or one far off the page, costs only the rows and pixels that can
// show. Each quadrant is a staircase of runs: row j (counted out from the centre row) reaches
// out to the last column the curve covers in that row and starts one column past where the next
// row out ends. The runs therefore chain diagonally into a thin 8-connected closed curve that a
// 4-connected fill cannot cross, symmetric about both axes, with its extreme pixels exactly at
// the radii. Arcs keep the outline pixels whose parameter angle lies on the arc, plus the
// outline pixel nearest each exact end point, so arc ends land where the pictures expect them.
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace pip {
namespace {

using Coord = std::int64_t;

constexpr double full_turn = 2.0 * std::numbers::pi;
// Far beyond anything the pictures draw; the bound keeps every coordinate and every radius line
// well inside the integer range.
constexpr Coord largest_radius = Coord{1} << 24;

Coord nearest(double v) {
    return static_cast<Coord>(std::llround(v));
}

int to_int(Coord v) {
    return static_cast<int>(
        std::clamp<Coord>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct Radii {
    Coord x = 0;
    Coord y = 0;
};

// The aspect shortens one radius: the vertical one up to 1, the horizontal one above 1.
Radii radii_for(int radius, std::optional<double> aspect) {
    const double r = static_cast<double>(std::min<Coord>(radius, largest_radius));
    double a = std::fabs(aspect.value_or(default_aspect));
    if (std::isnan(a)) {
        a = default_aspect;
    }
    if (a <= 1.0) {
        return {nearest(r), nearest(r * a)};
    }
    return {nearest(r / a), nearest(r)};
}

struct Run {
    Coord first = 0;
    Coord last = 0;
};

// One quadrant of the outline, as runs of columns out from the centre column.
class Quadrant {
  public:
    explicit Quadrant(Radii r) : rx_(r.x), ry_(r.y) {}

    // The run of row j, 0 <= j <= ry.
    Run run(Coord j) const {
        const Coord end = last(j);
        return {std::min(end, last(j + 1) + 1), end};
    }

  private:
    // The outermost column of row j: where the curve leaves the row on its flat stretch (the
    // half-row line further in), or the column nearest the curve on its steep stretch.
    Coord last(Coord j) const {
        if (j > ry_) {
            return -1;
        }
        if (ry_ == 0) {
            return rx_;
        }
        const double at = static_cast<double>(j);
        return std::max(nearest(half_width(at)),
                        static_cast<Coord>(std::floor(half_width(at - 0.5))));
    }

    double half_width(double y) const {
        const double v = y / static_cast<double>(ry_);
        return static_cast<double>(rx_) * std::sqrt(std::max(0.0, 1.0 - v * v));
    }

    Coord rx_;
    Coord ry_;
};

struct Offset {
    Coord dx = 0;
    Coord dy = 0;
    friend bool operator==(Offset, Offset) = default;
};

// One end of an arc: its angle as a magnitude in [0, 2pi]; a negative angle asks for a radius
// line to it as well.
struct ArcEnd {
    double angle = 0.0;
    bool radius_line = false;
};

ArcEnd arc_end(std::optional<double> angle, double absent) {
    if (!angle) {
        return {absent, false};
    }
    const double magnitude = std::fabs(*angle);
    // Anything beyond a full turn, infinities and NaN included, is a full turn.
    return {magnitude <= full_turn ? magnitude : full_turn, *angle < 0.0};
}

// Which outline pixels an arc keeps, and where its ends are.
class Arc {
  public:
    Arc(const Quadrant& quadrant, Radii r, ArcEnd start, ArcEnd end)
        : rx_(r.x), ry_(r.y), start_(start.angle), end_(end.angle),
          start_pixel_(end_pixel(quadrant, start.angle)),
          end_pixel_(end_pixel(quadrant, end.angle)) {}

    bool keeps(Offset p) const {
        if (p == start_pixel_ || p == end_pixel_) {
            return true;
        }
        const double t = parameter(p);
        if (start_ <= end_) {
            // The pixel at angle 0 is also the one at 2pi, where an arc may end.
            return (t >= start_ && t <= end_) || t + full_turn <= end_;
        }
        return t >= start_ || t <= end_; // through angle 0
    }

    Offset start_pixel() const { return start_pixel_; }
    Offset end_pixel() const { return end_pixel_; }

  private:
    // The parameter t with p = (rx cos t, -ry sin t), in [0, 2pi); a flat or upright ellipse
    // still gets sides and a top.
    double parameter(Offset p) const {
        const double t = std::atan2(static_cast<double>(-p.dy * std::max<Coord>(rx_, 1)),
                                    static_cast<double>(p.dx * std::max<Coord>(ry_, 1)));
        return t < 0.0 ? t + full_turn : t;
    }

    // The outline pixel nearest the exact point at angle t: it lies in the rows next to it.
    Offset end_pixel(const Quadrant& quadrant, double t) const {
        const double ex = static_cast<double>(rx_) * std::cos(t);
        const double ey = -static_cast<double>(ry_) * std::sin(t);
        Offset best;
        double best_distance = std::numeric_limits<double>::infinity();
        for (Coord dy = nearest(ey) - 1; dy <= nearest(ey) + 1; ++dy) {
            if (dy < -ry_ || dy > ry_) {
                continue;
            }
            const Run run = quadrant.run(dy < 0 ? -dy : dy);
            for (const Run side : {run, Run{-run.last, -run.first}}) {
                const Coord dx = std::clamp(nearest(ex), side.first, side.last);
                const double distance =
                    std::hypot(static_cast<double>(dx) - ex, static_cast<double>(dy) - ey);
                if (distance < best_distance) {
                    best_distance = distance;
                    best = {dx, dy};
                }
            }
        }
        return best;
    }

    Coord rx_;
    Coord ry_;
    double start_;
    double end_;
    Offset start_pixel_;
    Offset end_pixel_;
};

} // namespace

void Machine::draw_ellipse(Point centre, int radius, const EllipseOptions& options) {
    const int colour = options.colour.value_or(foreground_) & 15;
    drawing_colour_ = colour;
    pen_ = centre;
    int pixels = 0;
    if (display_.mode == ScreenMode::graphics && radius >= 0) {
        const Radii r = radii_for(radius, options.aspect);
        const Quadrant quadrant(r);
        const bool whole = !options.start && !options.end;
        const ArcEnd start = arc_end(options.start, 0.0);
        const ArcEnd end = arc_end(options.end, full_turn);
        const Arc arc(quadrant, r, start, end);

        const Coord cx = centre.x;
        const Coord cy = centre.y;
        // Pixels of row y from cx + from to cx + to, within the clip rectangle.
        auto draw_run = [&](Coord y, Coord from, Coord to) {
            const Coord x1 = std::max<Coord>(cx + from, clip_area_.x1);
            const Coord x2 = std::min<Coord>(cx + to, clip_area_.x2);
            for (Coord x = x1; x <= x2; ++x) {
                if (whole || arc.keeps({x - cx, y - cy})) {
                    put_pixel(static_cast<int>(x), static_cast<int>(y), colour);
                    ++pixels;
                }
            }
        };
        // Only the rows the clip rectangle shows, and none when the ellipse lies beside it.
        const bool beside = cx + r.x < clip_area_.x1 || cx - r.x > clip_area_.x2;
        const Coord top = std::max<Coord>(cy - r.y, clip_area_.y1);
        const Coord bottom = std::min<Coord>(cy + r.y, clip_area_.y2);
        for (Coord y = top; y <= bottom && !beside; ++y) {
            const Run run = quadrant.run(y < cy ? cy - y : y - cy);
            draw_run(y, run.first, run.last);
            // The centre column belongs to the right-hand run only.
            draw_run(y, -run.last, -std::max<Coord>(run.first, 1));
        }

        auto radius_line = [&](Offset to) {
            pixels += stroke(centre, {to_int(cx + to.dx), to_int(cy + to.dy)}, colour);
        };
        if (start.radius_line) {
            radius_line(arc.start_pixel());
        }
        if (end.radius_line) {
            radius_line(arc.end_pixel());
        }
    }
    charge(pace::ellipse_s + pace::ellipse_pixel_s * pixels);
}

} // namespace pip
