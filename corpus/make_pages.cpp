// Writes the made half of the own-picture corpus into a folder: clean line art whose regions are
// known (shapes, a house, jigsaws of 3x3 and 5x5, a pale cloud, hairlines of a big scan, thick
// strokes with pinholes, a silhouette, dark fills), and photographs simulated from three of them
// (falling light, blur, noise, shaded paper, and all at once as from a phone). expected.txt
// beside them says what each should give: a number of regions, or "like NAME" for a photograph
// of NAME.
//   pippaloo_corpus_pages OUT
#include "host/common/png_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Draws test pages in memory, spoils copies of some as a camera would, and writes them all as PNG
// files beside a text file that gives the result expected of each. The page functions build a
// Canvas from anti-aliased strokes and sampled fills, and the photographing functions then change
// a Canvas in place. main ties them together, writing each clean page before the photographs made
// from it. Channel values stay in floating point, and may pass 0 or 255, until write rounds and
// clamps them. Randomness comes only from Random with fixed seeds, so a rerun draws the same
// pages.
struct Colour {
    float r, g, b;
};
constexpr Colour black{0, 0, 0};

// A position in pixel units where pixel (x, y) covers x to x + 1 and y to y + 1, so its centre
// lies at x + 0.5, y + 0.5.
struct Point {
    double x, y;
};

// An RGB image in floating point, 0-255, white to start with.
struct Canvas {
    int width, height;
    std::vector<Colour> pixels;
    Canvas(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Colour{255, 255, 255}) {}
    // Checks no bounds: blend, stroke and fill cut to the page before they call it, and any other
    // caller must pass a position inside the page.
    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Mixes c into a pixel by the share cover of it. A position off the page or a cover of zero or
    // less changes nothing, and a cover above 1 counts as 1.
    void blend(int x, int y, Colour c, double cover) {
        if (x < 0 || y < 0 || x >= width || y >= height || cover <= 0) {
            return;
        }
        Colour& p = at(x, y);
        const auto f = static_cast<float>(std::min(cover, 1.0));
        p = {p.r + (c.r - p.r) * f, p.g + (c.g - p.g) * f, p.b + (c.b - p.b) * f};
    }

    // An anti-aliased stroke thickness pixels wide along the segments of a polyline.
    void stroke(const std::vector<Point>& points, double thickness, Colour c) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Point a = points[i], b = points[i + 1];
            // Half the thickness plus a pixel, so that the box takes in the soft rim, which ends
            // half a pixel beyond the stroke's edge.
            const double reach = thickness / 2 + 1;
            const int x1 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
            const int x2 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
            const int y1 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
            const int y2 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
            const double dx = b.x - a.x, dy = b.y - a.y;
            // Two equal points would give a length of zero and a division by it below; with this
            // floor such a segment draws a round dot.
            const double length2 = std::max(dx * dx + dy * dy, 1e-9);
            for (int y = std::max(y1, 0); y <= std::min(y2, height - 1); ++y) {
                for (int x = std::max(x1, 0); x <= std::min(x2, width - 1); ++x) {
                    // The place along the segment nearest to the pixel's centre, 0 at a and 1 at
                    // b. Clamping it gives the stroke round ends, which also close the corners
                    // between segments.
                    const double t = std::clamp(
                        ((x + 0.5 - a.x) * dx + (y + 0.5 - a.y) * dy) / length2, 0.0, 1.0);
                    const double ex = x + 0.5 - (a.x + t * dx), ey = y + 0.5 - (a.y + t * dy);
                    const double d = std::sqrt(ex * ex + ey * ey);
                    // The rim fades over one pixel: a stroke 6 wide covers fully up to 2.5 from
                    // its middle line, half at 3 and nothing from 3.5.
                    const double cover = std::clamp(thickness / 2 + 0.5 - d, 0.0, 1.0);
                    if (cover > 0) {
                        // Darken only: where segments meet, the joint is not painted twice.
                        Colour& p = at(x, y);
                        // The colour is mixed with white, not with what the pixel holds. Black at
                        // half cover gives 127.5 however many segments touch the pixel, where
                        // blend would darken it to 63.75 the second time. It also means that a
                        // white stroke changes nothing, so white marks need fill or at.
                        const auto f = static_cast<float>(cover);
                        p = {std::min(p.r, 255 + (c.r - 255) * f),
                             std::min(p.g, 255 + (c.g - 255) * f),
                             std::min(p.b, 255 + (c.b - 255) * f)};
                    }
                }
            }
        }
    }

    // Fills where inside holds, sampled 4x4 a pixel, within a box.
    void fill(int x1, int y1, int x2, int y2, const std::function<bool(double, double)>& inside,
              Colour c) {
        for (int y = std::max(y1, 0); y <= std::min(y2, height - 1); ++y) {
            for (int x = std::max(x1, 0); x <= std::min(x2, width - 1); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel each way,
                        // so inside receives page positions and not whole pixel numbers.
                        hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
                    }
                }
                blend(x, y, c, hits / 16.0);
            }
        }
    }
};

// Gives steps + 1 points, the last falling on the first again, so that stroke, which does not
// close a polyline itself, draws an unbroken ring.
std::vector<Point> circle(double cx, double cy, double r, int steps = 360) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// The first corner is repeated at the end to close the outline for stroke.
std::vector<Point> rectangle(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

// A deterministic source of noise.
struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        // The state moves by a fixed step and the lines below only scramble a copy of it, so equal
        // seeds give equal series.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd: the
    // result is at least 0 and below 1.
    double uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    // A normal value of mean 0 and deviation 1 by the Box-Muller method, taking two uniform draws
    // each time.
    double normal() {
        // The floor keeps the logarithm finite when the draw is 0.
        const double u = std::max(uniform(), 1e-12), v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
    }
};

// Clean pages, each with the regions it should give.

Canvas shapes_page() {
    Canvas c(1600, 1200);
    c.stroke(circle(400, 400, 220), 6, black);
    c.stroke(rectangle(900, 200, 1350, 620), 6, black);
    c.stroke({{400, 700}, {650, 1100}, {150, 1100}, {400, 700}}, 6, black);
    std::vector<Point> star;
    // Eleven points 36 degrees apart, tips at 250 and notches at 100 by turns, starting straight
    // up because y grows downwards. The last repeats the first and closes the star.
    for (int i = 0; i <= 10; ++i) {
        const double a = -M_PI / 2 + M_PI * i / 5;
        const double r = i % 2 == 0 ? 250 : 100;
        star.push_back({1120 + r * std::cos(a), 900 + r * std::sin(a)});
    }
    c.stroke(star, 6, black);
    return c;
}

// Its 14 regions are the sky, the ground, the sun, the roof, the wall, the door and four panes in
// each of two windows.
Canvas house_page() {
    Canvas c(1600, 1200);
    c.stroke({{0, 1000}, {1599, 1000}}, 6, black);
    c.stroke(rectangle(400, 600, 1000, 1000), 6, black);
    c.stroke({{380, 600}, {700, 350}, {1020, 600}, {380, 600}}, 6, black);
    c.stroke(rectangle(650, 800, 750, 1000), 6, black);
    for (const int x : {470, 810}) {
        c.stroke(rectangle(x, 680, x + 120, 780), 6, black);
        c.stroke({{x + 60.0, 680}, {x + 60.0, 780}}, 4, black);
        // Adding 0.0 makes the int a double, as a braced Point does not accept an int variable.
        c.stroke({{x + 0.0, 730}, {x + 120.0, 730}}, 4, black);
    }
    c.stroke(circle(1300, 250, 100), 6, black);
    return c;
}

// Cuts between pieces with a knob in the middle of each, bulging one way or the other, and no
// border: the cuts run to the image's edge.
Canvas jigsaw_page(int pieces) {
    Canvas c(1600, 1200);
    const double w = 1600.0 / pieces, h = 1200.0 / pieces;
    const auto cut = [&](Point a, Point b, int bulge) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // The unit normal of the cut, turned round by a negative bulge. With bulge 1 a cut running
        // down the page bulges to the left and one running right bulges downwards.
        const double nx = -dy / length * bulge, ny = dx / length * bulge;
        std::vector<Point> points;
        points.push_back(a);
        points.push_back({a.x + dx * 0.38, a.y + dy * 0.38});
        const double r = length * 0.12;
        // The knob's middle stands 0.8 of its radius off the cut, so the circle overlaps the cut's
        // line and the opening stays narrower than the knob.
        const Point centre{a.x + dx * 0.5 + nx * r * 0.8, a.y + dy * 0.5 + ny * r * 0.8};
        const double start = std::atan2(a.y + dy * 0.38 - centre.y, a.x + dx * 0.38 - centre.x);
        const double end = std::atan2(a.y + dy * 0.62 - centre.y, a.x + dx * 0.62 - centre.x);
        // For a cut running down with bulge 1 the two angles are about -51 and 51 degrees, a sweep
        // of 103 through the cut's own side; taking off a full turn gives -257, round the far
        // side. With bulge -1 they are about -129 and 129, already the long way, and the sweep is
        // left alone.
        double sweep = end - start;
        // The long way round, away from the cut.
        if (bulge > 0 ? sweep > 0 : sweep < 0) {
            sweep -= bulge > 0 ? 2 * M_PI : -2 * M_PI;
        }
        for (int i = 0; i <= 60; ++i) {
            const double t = start + sweep * i / 60;
            points.push_back({centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
        }
        points.push_back({a.x + dx * 0.62, a.y + dy * 0.62});
        points.push_back(b);
        c.stroke(points, 5, black);
    };
    for (int row = 0; row < pieces; ++row) {
        for (int column = 0; column < pieces; ++column) {
            // Neighbouring cells bulge opposite ways, like the squares of a chessboard.
            const int bulge = (row + column) % 2 == 0 ? 1 : -1;
            // Each cell draws only its right and lower cuts, and the last column and row leave
            // theirs out, so no inner cut is drawn twice: 12 cuts for 3x3 pieces.
            if (column + 1 < pieces) {
                // Cuts that meet the page's edge run 3 pixels past it, so that the stroke reaches
                // the last pixel at full strength and neighbouring pieces stay apart.
                cut({(column + 1) * w, row * h - (row == 0 ? 3 : 0)},
                    {(column + 1) * w, (row + 1) * h + (row + 1 == pieces ? 3 : 0)}, bulge);
            }
            if (row + 1 < pieces) {
                cut({column * w - (column == 0 ? 3 : 0), (row + 1) * h},
                    {(column + 1) * w + (column + 1 == pieces ? 3 : 0), (row + 1) * h}, -bulge);
            }
        }
    }
    return c;
}

// A cloud and a sun drawn in pale grey, lighter than mid-grey.
Canvas pale_cloud_page() {
    Canvas c(1600, 1200);
    const Point puffs[] = {{600, 650}, {800, 560}, {1000, 640}, {780, 720}};
    const double radii[] = {170, 200, 170, 160};
    std::vector<Point> edge;
    for (int i = 0; i <= 2000; ++i) {
        const double a = 2 * M_PI * i / 2000;
        // The farthest puff boundary along this direction from the cloud's middle.
        double best = 0;
        // Solves for where a ray from (800, 640) leaves each puff; a negative disc means that it
        // misses. At angle 0 the third puff gives b = 200 and disc = 28900, so the edge lies 200 +
        // 170 = 370 out. The second puff contains the middle, so best does not stay 0.
        for (int p = 0; p < 4; ++p) {
            const double ox = puffs[p].x - 800, oy = puffs[p].y - 640;
            const double b = ox * std::cos(a) + oy * std::sin(a);
            const double disc = b * b - (ox * ox + oy * oy - radii[p] * radii[p]);
            if (disc >= 0) {
                best = std::max(best, b + std::sqrt(disc));
            }
        }
        edge.push_back({800 + best * std::cos(a), 640 + best * std::sin(a)});
    }
    const Colour pale{185, 185, 185};
    c.stroke(edge, 5, pale);
    c.stroke(circle(1350, 220, 110), 5, Colour{200, 200, 200});
    return c;
}

// The lines of a 4000x3000 scan one pixel thin, anti-aliased: a framed grid of 4x3 cells.
Canvas hairline_page() {
    Canvas c(4000, 3000);
    for (int i = 0; i <= 4; ++i) {
        // The offset of 0.3 puts each line between pixel centres: one column gets 0.8 of the ink
        // and the column to its left 0.2. The 0.6 of the horizontal lines splits them 0.9 to 0.1.
        c.stroke({{300 + i * 850.0 + 0.3, 300}, {300 + i * 850.0 + 0.3, 2700}}, 1, black);
    }
    for (int i = 0; i <= 3; ++i) {
        c.stroke({{300, 300 + i * 800.0 + 0.6}, {3700, 300 + i * 800.0 + 0.6}}, 1, black);
    }
    return c;
}

// Vector art with thick strokes that a careless export left pinholes in.
Canvas thick_page() {
    Canvas c(1600, 1200);
    c.stroke(circle(500, 600, 300), 18, black);
    c.stroke(rectangle(950, 300, 1400, 900), 18, black);
    Random random{7};
    // Holes of radius 1.5 along the middle line of the ring, 6 degrees apart. Ink 7.5 pixels deep
    // remains on both sides, so they do not join the inside to the outside, and the page's
    // expected 3 regions leave them out.
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * M_PI * i / 60;
        const double hx = 500 + 300 * std::cos(a), hy = 600 + 300 * std::sin(a);
        c.fill(
            static_cast<int>(hx) - 3, static_cast<int>(hy) - 3, static_cast<int>(hx) + 3,
            static_cast<int>(hy) + 3,
            [&](double x, double y) { return std::hypot(x - hx, y - hy) < 1.5; },
            Colour{255, 255, 255});
        // x is at most 1399, so x + 1 stays on the rectangle's top side and within the page, which
        // at does not check.
        const int x = 950 + static_cast<int>(random.uniform() * 450);
        c.at(x, 300) = c.at(x + 1, 300) = Colour{255, 255, 255};
    }
    return c;
}

// A black silhouette of a cat, its eyes cut out white: the edge is the line.
Canvas silhouette_page() {
    Canvas c(1600, 1200);
    c.fill(
        0, 0, 1599, 1199,
        [](double x, double y) {
            const bool body = std::hypot((x - 800) / 1.2, y - 800) < 300;
            const bool head = std::hypot(x - 800, y - 380) < 200;
            // abs(x - 800) mirrors one ear to both sides: a triangle with its tip at y 150, 130
            // from the middle, widening to 75 each way at y 300, where it has merged with the
            // head.
            const bool ear =
                y > 150 && y < 300 && std::abs(std::abs(x - 800) - 130) < (y - 150) * 0.5;
            const bool eye = std::hypot(std::abs(x - 800) - 80, y - 360) < 35;
            return (body || head || ear) && !eye;
        },
        black);
    return c;
}

// Coloured clip art: shapes filled dark blue, dark red, dark green and yellow, outlined black.
Canvas dark_fills_page() {
    Canvas c(1600, 1200);
    const Colour fills[] = {{20, 30, 120}, {130, 20, 20}, {20, 90, 30}, {250, 220, 60}};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row, so the centres are (400, 330),
        // (1200, 330), (400, 870) and (1200, 870).
        const double cx = 400 + (i % 2) * 800, cy = 330 + (i / 2) * 540;
        c.fill(
            static_cast<int>(cx - 260), static_cast<int>(cy - 230), static_cast<int>(cx + 260),
            static_cast<int>(cy + 230),
            [&](double x, double y) { return std::hypot((x - cx) / 1.1, y - cy) < 220; }, fills[i]);
        std::vector<Point> edge;
        for (int s = 0; s <= 360; ++s) {
            const double a = 2 * M_PI * s / 360;
            // The same ellipse as the fill: dividing x by 1.1 there makes its half-width 220 * 1.1
            // = 242.
            edge.push_back({cx + 242 * std::cos(a), cy + 220 * std::sin(a)});
        }
        c.stroke(edge, 6, black);
    }
    return c;
}

// Photographing a clean page.

// Light falling off across the page to 40% in the far corner.
void falling_light(Canvas& c) {
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // White stays 255 at the top left and falls to about 209 at the bottom left and 148 at
            // the top right.
            const double f = 1 - 0.6 * (0.7 * x / c.width + 0.3 * y / c.height);
            Colour& p = c.at(x, y);
            p = {static_cast<float>(p.r * f), static_cast<float>(p.g * f),
                 static_cast<float>(p.b * f)};
        }
    }
}

// Three box blurs of radius 3: near a Gaussian of 3.5 pixels.
void blur(Canvas& c) {
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool rows : {true, false}) {
            const int lines = rows ? c.height : c.width;
            const int length = rows ? c.width : c.height;
            // Each line is copied before it is averaged, since the results go back into the same
            // canvas and would otherwise feed into the next pixels.
            std::vector<Colour> line(static_cast<std::size_t>(length));
            for (int l = 0; l < lines; ++l) {
                for (int i = 0; i < length; ++i) {
                    line[static_cast<std::size_t>(i)] = rows ? c.at(i, l) : c.at(l, i);
                }
                for (int i = 0; i < length; ++i) {
                    Colour sum{0, 0, 0};
                    for (int k = -3; k <= 3; ++k) {
                        // Past an end the edge pixel is repeated, so the borders do not darken.
                        const Colour& q =
                            line[static_cast<std::size_t>(std::clamp(i + k, 0, length - 1))];
                        sum = {sum.r + q.r, sum.g + q.g, sum.b + q.b};
                    }
                    (rows ? c.at(i, l) : c.at(l, i)) = {sum.r / 7, sum.g / 7, sum.b / 7};
                }
            }
        }
    }
}

// Sensor noise of 10 levels, in each channel.
void noise(Canvas& c, std::uint64_t seed) {
    Random random{seed};
    for (Colour& p : c.pixels) {
        // Not clamped here, so white goes above 255 as often as below it; the braces fix the order
        // of the draws as red, green, blue.
        p = {static_cast<float>(p.r + 10 * random.normal()),
             static_cast<float>(p.g + 10 * random.normal()),
             static_cast<float>(p.b + 10 * random.normal())};
    }
}

// Cream paper with a grain, curling into shade on the right and under a soft diagonal shadow.
void shaded_paper(Canvas& c, std::uint64_t seed) {
    Random random{seed};
    // One grain value every 16 pixels. The 2 extra leave room for the neighbour to the right and
    // below that the interpolation reads: at width 1600 the last pixel uses columns 99 and 100 of
    // 102.
    std::vector<double> grain(static_cast<std::size_t>((c.width / 16 + 2) * (c.height / 16 + 2)));
    for (double& g : grain) {
        g = random.normal() * 6;
    }
    const int grain_width = c.width / 16 + 2;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const double u = x / 16.0, v = y / 16.0;
            const int gx = static_cast<int>(u), gy = static_cast<int>(v);
            const double fx = u - gx, fy = v - gy;
            const auto g = [&](int i, int j) {
                return grain[static_cast<std::size_t>((gy + j) * grain_width + gx + i)];
            };
            const double grain_here = (g(0, 0) * (1 - fx) + g(1, 0) * fx) * (1 - fy) +
                                      (g(0, 1) * (1 - fx) + g(1, 1) * fx) * fy;
            // Zero over the left 70% of the page, then rising to 1 at the right edge; squared
            // below, so the shade sets in gently and reaches 45%.
            const double curl = std::clamp((x - 0.7 * c.width) / (0.3 * c.width), 0.0, 1.0);
            // Strongest, a quarter darker, where x + y is 0.9 of the width, fading to nothing 0.15
            // of the width either side: 1440 and 240 on a page 1600 wide.
            const double diagonal =
                std::clamp(1 - std::abs((x + y) - 0.9 * c.width) / (0.15 * c.width), 0.0, 1.0);
            const double shade = (1 - 0.45 * curl * curl) * (1 - 0.25 * diagonal);
            Colour& p = c.at(x, y);
            p = {static_cast<float>((p.r * 0.98 + grain_here) * shade),
                 static_cast<float>((p.g * 0.95 + grain_here) * shade),
                 static_cast<float>((p.b * 0.86 + grain_here) * shade)};
        }
    }
}

// Saves the page as a PNG; on failure it prints the reason to stderr and returns false, and main
// goes on with the rest.
bool write(const std::filesystem::path& path, const Canvas& c) {
    std::vector<std::uint32_t> rgb(c.pixels.size());
    // Noise and grain can push a value below 0 or above 255; unclamped, it would spill into the
    // other channels when packed.
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    for (std::size_t i = 0; i < c.pixels.size(); ++i) {
        const Colour& p = c.pixels[i];
        rgb[i] = channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b);
    }
    std::string error;
    if (!pip::write_png(path.string(), rgb, c.width, c.height, error)) {
        std::fprintf(stderr, "pippaloo_corpus_pages: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pippaloo_corpus_pages OUT\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::ofstream expected(out / "expected.txt");
    // regions goes to expected.txt as the page's known answer, so a change to a page's drawing
    // must be matched here.
    struct Clean {
        const char* name;
        Canvas page;
        int regions;
        bool photographed;
    };
    std::vector<Clean> pages;
    pages.push_back({"shapes", shapes_page(), 5, true});
    pages.push_back({"house", house_page(), 14, true});
    pages.push_back({"jigsaw-3x3", jigsaw_page(3), 9, true});
    pages.push_back({"jigsaw-5x5", jigsaw_page(5), 25, false});
    pages.push_back({"pale-cloud", pale_cloud_page(), 3, true});
    pages.push_back({"hairlines", hairline_page(), 13, false});
    pages.push_back({"thick-strokes", thick_page(), 3, false});
    pages.push_back({"silhouette", silhouette_page(), 4, false});
    pages.push_back({"dark-fills", dark_fills_page(), 5, false});
    bool written = true;
    std::uint64_t seed = 0;
    for (Clean& clean : pages) {
        // Counts the pages not photographed too, so a page put in earlier in the list changes the
        // noise and grain of those after it.
        ++seed;
        // write stands before written in the condition: the other way round, one failure would
        // stop the later files from being written.
        written = write(out / (std::string(clean.name) + ".png"), clean.page) && written;
        expected << clean.name << " " << clean.regions << "\n";
        if (!clean.photographed) {
            continue;
        }
        struct Photo {
            const char* kind;
            std::function<void(Canvas&)> take;
        };
        const Photo photos[] = {
            {"light", falling_light},
            {"blur", blur},
            {"noise", [&](Canvas& c) { noise(c, seed); }},
            {"paper", [&](Canvas& c) { shaded_paper(c, seed); }},
            {"phone",
             [&](Canvas& c) {
                 // The order follows the light: paper and lighting first, then the lens, and the
                 // sensor's noise last so that the blur does not smooth it away. seed + 1 keeps
                 // the noise from repeating the series that made the grain.
                 shaded_paper(c, seed);
                 falling_light(c);
                 blur(c);
                 noise(c, seed + 1);
             }},
        };
        for (const Photo& photo : photos) {
            // A fresh copy for each kind, as take changes its canvas and the faults would
            // otherwise pile up.
            Canvas copy = clean.page;
            photo.take(copy);
            const std::string name = std::string(clean.name) + "-photo-" + photo.kind;
            written = write(out / (name + ".png"), copy) && written;
            expected << name << " like " << clean.name << "\n";
        }
    }
    std::printf("made %zu clean pages and their photographs in %s\n", pages.size(), out.c_str());
    // 1 means that at least one PNG could not be written; wrong arguments give 2.
    return written ? 0 : 1;
}
