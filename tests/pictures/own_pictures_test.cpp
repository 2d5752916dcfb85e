#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "pictures/own_pages.h"
#include "pictures/own_pictures.h"
#include "pictures/sheet.h"
#include "shell/frames.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

// The regions an own picture leaves in the drawing area, as the fill sees them.
std::size_t regions_of(const Outline& outline) {
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), make_own_picture("sheet", outline));
    return find_regions(easel.machine().display().pages[0], region_area).regions.size();
}

TEST(OwnPictures, FitsTheImageAtTheMonitorsShapeCentredInTheArea) {
    struct Case {
        int width, height;
        Rect box;
        const char* why;
    };
    const Case cases[] = {
        // 369 columns by 269 rows: as wide as tall on the 4:3 monitor.
        {100, 100, {72, 29, 440, 297}, "a square looks square"},
        {1, 1, {72, 29, 440, 297}, "a single pixel is enlarged alike"},
        {4000, 3000, {15, 31, 497, 294}, "a 4:3 scan is as wide as the area"},
        {1000, 4000, {210, 29, 301, 297}, "a tall strip is as tall as the area"},
        {10000, 10, {15, 163, 497, 163}, "a thread of an image keeps one row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fitted_box(c.width, c.height, own_picture_area, SourcePixels::square), c.box);
    }
}

TEST(OwnPictures, ADarkPixelIsOneBelowHalfLuminanceOverWhite) {
    struct Case {
        int channels;
        std::vector<std::uint8_t> pixel;
        bool dark;
    };
    const Case cases[] = {
        {1, {127}, true},          {1, {128}, false},
        {3, {255, 0, 0}, true},    {3, {0, 255, 0}, false}, // green is bright, red is not
        {3, {0, 0, 255}, true},    {3, {130, 130, 125}, false},
        {4, {0, 0, 0, 0}, false},  {4, {0, 0, 0, 255}, true}, // transparency is white
        {4, {0, 0, 0, 128}, true}, {4, {0, 0, 0, 127}, false},
        {2, {0, 0}, false},        {2, {0, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.channels << " channels, first " << +c.pixel[0]
                                          << ", last " << +c.pixel.back());
        const Outline outline = outline_of({1, 1, c.channels, c.pixel});
        ASSERT_GT(outline.ink.size(), 0u);
        EXPECT_EQ(outline.inked(outline.box.x1, outline.box.y1), c.dark);
        EXPECT_EQ(outline.inked(outline.box.x2, outline.box.y2), c.dark) << "the whole block";
    }
}

TEST(OwnPictures, ThinLinesOfABigScanStillCloseTheirRegions) {
    // A 4000x3000 scan shrinks by eight: one-pixel lines would mostly fall between the pixels
    // a nearest-pixel shrink looks at.
    Sheet sheet(4000, 3000);
    sheet.box(100, 100, 3899, 2899);
    EXPECT_EQ(regions_of(outline_of(sheet.view())), 2u) << "around the box, and inside it";
    sheet.line(100, 100, 3899, 2899);  // the diagonal cuts the box in two
    sheet.line(100, 2899, 1000, 2224); // and a stroke that ends in the open, which closes nothing
    EXPECT_EQ(regions_of(outline_of(sheet.view())), 3u);
}

TEST(OwnPictures, TinyImagesAreEnlargedIntoBlocks) {
    Sheet sheet(3, 3);
    sheet.ink(1, 1);
    const Outline outline = outline_of(sheet.view());
    // The middle third of the box either way, give or take the rounding of its edges.
    int inked = 0;
    for (int y = outline.box.y1; y <= outline.box.y2; ++y) {
        for (int x = outline.box.x1; x <= outline.box.x2; ++x) {
            inked += outline.inked(x, y);
        }
    }
    EXPECT_NEAR(inked, (outline.width() / 3) * (outline.height() / 3), 2 * outline.width());
    EXPECT_TRUE(outline.inked((outline.box.x1 + outline.box.x2) / 2,
                              (outline.box.y1 + outline.box.y2) / 2));
    EXPECT_FALSE(outline.inked(outline.box.x1, outline.box.y1));
    EXPECT_EQ(regions_of(outline), 1u) << "a blob closes nothing";
}

TEST(OwnPictures, BadBuffersGiveWhiteNotACrash) {
    const std::vector<std::uint8_t> black(10, 0);
    struct Case {
        ImageView image;
        const char* why;
    };
    const Case cases[] = {
        {{0, 5, 1, black}, "no columns"},
        {{5, -1, 1, black}, "no rows"},
        {{2, 2, 7, black}, "no such channels"},
        {{100, 100, 3, black}, "far fewer samples than the size says"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Outline outline = outline_of(c.image);
        int inked = 0;
        for (const std::uint8_t i : outline.ink) {
            inked += i;
        }
        EXPECT_LE(inked, static_cast<int>(outline.ink.size()) / 50) << "at most the given part";
    }
}

TEST(OwnPictures, TheThumbnailIsTheOutlineShrunkIntoAPickRectangle) {
    Sheet sheet(400, 400);
    sheet.box(0, 0, 399, 399);
    const OwnPicture picture = make_own_picture("box", outline_of(sheet.view()));
    const Rect& box = picture.thumbnail.box;
    EXPECT_GE(box.x1, 0);
    EXPECT_GE(box.y1, 0);
    EXPECT_LE(box.x2, own_thumbnail_width - 1);
    EXPECT_LE(box.y2, own_thumbnail_height - 1);
    // 74 columns are as long as 54 rows on the monitor: a square is as wide as the cell.
    EXPECT_EQ(box.x2 - box.x1 + 1, own_thumbnail_width);
    EXPECT_EQ(box.y2 - box.y1 + 1, 54);
    // The frame of the square stays a closed frame, all four sides of the thumbnail's box.
    for (int x = box.x1; x <= box.x2; ++x) {
        EXPECT_TRUE(picture.thumbnail.inked(x, box.y1) && picture.thumbnail.inked(x, box.y2));
    }
    for (int y = box.y1; y <= box.y2; ++y) {
        EXPECT_TRUE(picture.thumbnail.inked(box.x1, y) && picture.thumbnail.inked(box.x2, y));
    }
    EXPECT_FALSE(picture.thumbnail.inked((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2));
}

} // namespace
} // namespace pip
