/*
 * Checks what is worked out from finished pictures and what the program writes to disk from them.
 * Small hand-made pages feed the region and stray-pixel checks, and a screen whose pixels name
 * their own position feeds the scaling check, so each expected value can be worked out by hand.
 * The page button is compared between two separate drawings, and the last test runs the built
 * program as a child process and judges it by its exit status and the folder it leaves.
 */
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "host/offscreen/page_rows.h"
#include "pictures/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <png.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace pip {
namespace {

TEST(Gallery, RegionsAreFourConnectedAndALeakJoinsThem) {
    // A closed box, a box with a gap in its right side, and a box whose corner is only
    // diagonally open: 4-connection does not pass a diagonal.
    const auto page =
        page_of({"77777...77777...77777", "7...7...7.......7...7", "7...7...7...7...7...7",
                 "77777...77777...777.7", "...................7."},
                100, 100);
    // Two pixels wider than the drawing on every side, so the outside is one region that runs
    // round all three boxes.
    const Rect area{98, 98, 122, 106};
    const RegionMap map = find_regions(*page, area);
    ASSERT_EQ(map.regions.size(), 3u);
    // The outside (with the leaky box's inside), then the closed boxes' insides, by first pixel.
    EXPECT_EQ(map.regions[0].first, (Point{98, 98}));
    EXPECT_EQ(map.regions[1].first, (Point{101, 101}));
    EXPECT_EQ(map.regions[1].pixels, 6);
    EXPECT_EQ(map.regions[2].first, (Point{117, 101}));
    // The 3 by 2 inside plus the notch at (119,103), whose open neighbours below are only
    // diagonal; passing a diagonal would merge this box with the outside.
    EXPECT_EQ(map.regions[2].pixels, 6 + 1);
    // Labels cover the whole page, 640 to a row, not just the area. A label is the region's index
    // plus one, which leaves 0 for pixels in no region.
    const auto label = [&](int x, int y) {
        return map.labels[static_cast<std::size_t>(y * 640 + x)];
    };
    EXPECT_EQ(label(109, 101), 1) << "the gap lets the outside in";
    EXPECT_EQ(label(100, 100), 0) << "outlines belong to no region";
    EXPECT_EQ(label(97, 97), 0) << "nothing outside the area is counted";
    int total = 0;
    for (const Region& r : map.regions) {
        total += r.pixels;
    }
    // Counted straight from the page, so a pixel that the regions lose or count twice upsets the
    // total.
    int open_pixels = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            open_pixels += (*page)[static_cast<std::size_t>(y * 640 + x)] != 7;
        }
    }
    EXPECT_EQ(total, open_pixels) << "every open pixel is in exactly one region";
}

TEST(Gallery, StraysAreChangesOutsideTheBoundsButThePenPoints) {
    auto before = std::make_unique<Page>();
    before->fill(1);
    auto after = std::make_unique<Page>(*before);
    const auto set = [&](int x, int y) { (*after)[static_cast<std::size_t>(y * 640 + x)] = 7; };
    set(0, 0);     // pen placement
    set(100, 0);   // pen placement
    set(13, 28);   // the bounds' corner: allowed
    set(499, 298); // the other corner: allowed
    set(12, 100);
    set(300, 299);
    set(500, 28);
    // Strays come back row by row from the top, not in the order they were set: y 28, then 100,
    // then 299. Each lies one pixel outside the bounds.
    EXPECT_EQ(pixels_out_of_bounds(*before, *after),
              (std::vector<Point>{{500, 28}, {12, 100}, {300, 299}}));
}

TEST(Gallery, FourThreeScalingRepeatsPixelsNearestFirst) {
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(page_pixels));
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            // Twelve bits hold any x up to 639, so each value tells which source pixel it came
            // from.
            screen[static_cast<std::size_t>(y * page_width + x)] =
                static_cast<std::uint32_t>(y << 12 | x);
        }
    }
    const std::vector<std::uint32_t> wide = scale_to_4_3(screen);
    ASSERT_EQ(wide.size(), 1280u * 960u);
    const auto at = [&](int x, int y) { return wide[static_cast<std::size_t>(y * 1280 + x)]; };
    // Columns double exactly, but 350 rows over 960 repeat two or three times: output rows 0 to 2
    // show row 0, and row 3 falls at 3 * 350 / 960 = 1.09, so row 1.
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(1, 2), 0u);
    EXPECT_EQ(at(3, 3), static_cast<std::uint32_t>(1 << 12 | 1));
    EXPECT_EQ(at(1279, 959), static_cast<std::uint32_t>(349 << 12 | 639));
}

TEST(Gallery, APictureShowsItsOwnPageOnThePageButton) {
    // The page button, x 436-503, y 310-338, as each chooser page labels it.
    const auto button = [](const Display& display) {
        std::vector<std::uint8_t> pixels;
        for (int y = 310; y <= 338; ++y) {
            for (int x = 436; x <= 503; ++x) {
                pixels.push_back(display.pages[0][static_cast<std::size_t>(y * page_width + x)]);
            }
        }
        return pixels;
    };
    const auto before = std::make_unique<Page>();
    for (const int page : {1, 2}) {
        Easel chooser;
        draw_chooser_page(chooser.machine(), static_cast<std::int16_t>(page));
        Easel picture;
        draw_gallery_picture(picture, page, 3, *before);
        EXPECT_EQ(button(picture.machine().display()), button(chooser.machine().display()))
            << "page " << page;
    }
}

TEST(Gallery, WritesEveryPictureBothChoosersAndAnIndex) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("pippaloo-gallery-" + std::to_string(getpid()));
    // A process id can come round again, and files left by an earlier run would satisfy the
    // existence checks below.
    std::filesystem::remove_all(dir);
    const std::string command = "'" PIPPALOO_BINARY "' --gallery '" + dir.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> expected = {"chooser-1.png", "chooser-2.png", "index.txt"};
    for (int page = 1; page <= 2; ++page) {
        // 14 pictures on page 1 and 15 on page 2 make the 29 index lines counted at the end.
        for (int n = 1; n <= (page == 1 ? 14 : 15); ++n) {
            char base[16];
            std::snprintf(base, sizeof base, "p%d-%02d", page, n);
            for (const char* suffix : {".png", "-43.png", "-regions.png", ".txt"}) {
                expected.push_back(std::string(base) + suffix);
            }
        }
    }
    for (const std::string& file : expected) {
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
    const auto size_of = [&](const char* file) {
        // Only the header is read; the width and height stay in the struct after the free, which
        // releases libpng's reading state.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&image, (dir / file).c_str())) << file;
        png_image_free(&image);
        return std::pair{image.width, image.height};
    };
    EXPECT_EQ(size_of("p1-01.png"), (std::pair{640u, 350u}));
    EXPECT_EQ(size_of("p2-15-43.png"), (std::pair{1280u, 960u}));
    EXPECT_EQ(size_of("p1-07-regions.png"), (std::pair{1280u, 960u}));
    EXPECT_EQ(size_of("chooser-2.png"), (std::pair{1280u, 960u}));
    std::ifstream index(dir / "index.txt");
    int lines = 0;
    for (std::string line; std::getline(index, line);) {
        EXPECT_EQ(line.rfind(lines < 14 ? "p1-" : "p2-", 0), 0u) << line;
        EXPECT_NE(line.find(" regions "), std::string::npos) << line;
        EXPECT_NE(line.find(" near misses "), std::string::npos) << line;
        EXPECT_NE(line.find("; loose ends "), std::string::npos) << line;
        EXPECT_NE(line.find("; slivers "), std::string::npos) << line;
        EXPECT_NE(line.find("; small regions "), std::string::npos) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 29);
    // Reached even when an EXPECT fails; a failed ASSERT on the run itself returns earlier and
    // leaves the folder in place.
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace pip
