// The drawing area as the chooser pick leaves it, blanked and framed, for the picture tests: a
// copy of the screen tells what a drawing changed.
#pragma once

#include "host/offscreen/gallery.h"
#include "pictures/pictures.h"
#include "shell/frames.h"
#include "shell/screen_checks.h"
#include "test_host.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pip {

struct PictureBoard {
    TestHost host;
    Machine m{host};
    std::unique_ptr<Page> before;

    // book: 1 for page one's pictures, 2 for page two's.
    explicit PictureBoard(int book) : book_(book) {
        m.set_screen_mode(ScreenMode::graphics);
        m.set_text_grid(80, 43);
        clear_drawing_area(m);
        keep();
    }
    // What the screen shows now becomes what changed() compares with.
    void keep() { before = std::make_unique<Page>(page()); }
    const Page& page() const { return m.display().pages[0]; }
    int at(Point p) const { return pixel_of(page(), p.x, p.y); }
    std::vector<Point> changed() const {
        std::vector<Point> points;
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                if (pixel_of(page(), x, y) != pixel_of(*before, x, y)) {
                    points.push_back({x, y});
                }
            }
        }
        return points;
    }
    void draw(int number) {
        const auto picture_number = static_cast<std::int16_t>(number);
        if (book_ == 2) {
            draw_page_two_picture(m, picture_number);
        } else {
            draw_page_one_picture(m, picture_number);
        }
    }

  private:
    int book_;
};

// The region of map that p lies in; 0 on an outline.
inline int region_at(const RegionMap& map, Point p) {
    return map.labels[static_cast<std::size_t>(p.y * page_width + p.x)];
}

} // namespace pip
