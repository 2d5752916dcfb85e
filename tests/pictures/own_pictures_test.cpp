#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "pictures/chooser_cells.h"
#include "pictures/own_pages.h"
#include "pictures/own_pictures.h"
#include "pictures/sheet.h"
#include "shell/frames.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace pip {
namespace {

// A page of the drawing area's own shape on the monitor, four image columns to a screen column:
// its picture fills the area, frame to frame.
constexpr int area_sheet_width = 4 * 483;
constexpr int area_sheet_height = 4 * 369;

// The regions an own picture leaves in the drawing area, as the fill sees them, and their sizes.
RegionMap regions_of(const Outline& outline) {
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), make_own_picture("sheet", Conversion{outline, {}}));
    return find_regions(easel.machine().display().pages[0], region_area);
}

std::size_t region_count(const Conversion& conversion) {
    return regions_of(conversion.outline).regions.size();
}

int smallest_region(const Conversion& conversion) {
    int smallest = 1 << 30;
    for (const Region& r : regions_of(conversion.outline).regions) {
        smallest = std::min(smallest, r.pixels);
    }
    return smallest;
}

// A box around the page's middle, cut in two by a line across: three regions with the paper
// around it.
Sheet cut_box(std::uint8_t value, int thickness) {
    Sheet sheet(area_sheet_width, area_sheet_height);
    for (int t = 0; t < thickness; ++t) {
        sheet.box(200 + t, 200 + t, 1700 - t, 1300 - t, value);
        sheet.line(200, 750 + t, 1700, 750 + t, value);
    }
    return sheet;
}

TEST(OwnPictures, FitsTheImageAtTheMonitorsShapeAndStretchesAThinMarginToTheFrame) {
    struct Case {
        int width, height;
        Rect box;
        const char* why;
    };
    const Case cases[] = {
        // 369 columns by 269 rows: as wide as tall on the 4:3 monitor.
        {100, 100, {72, 29, 440, 297}, "a square looks square"},
        {1, 1, {72, 29, 440, 297}, "a single pixel is enlarged alike"},
        {4000, 3000, {15, 29, 497, 297}, "a 4:3 photo's five spare rows go: it meets the frame"},
        {1500, 1000, {15, 46, 497, 280}, "3:2 leaves 34 rows, too many to stretch"},
        {1000, 4000, {210, 29, 301, 297}, "a tall strip is as tall as the area"},
        {10000, 10, {15, 163, 497, 163}, "a thread of an image keeps one row"},
        {0, 10, {0, 0, -1, -1}, "no columns, no box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(picture_box(c.width, c.height), c.box);
    }
}

TEST(OwnPictures, LuminanceIsRec601OverWhite) {
    struct Case {
        int channels;
        std::vector<std::uint8_t> pixel;
        int luminance;
    };
    const Case cases[] = {
        {1, {127}, 127},
        {3, {255, 0, 0}, 76},
        {3, {0, 255, 0}, 150},
        {3, {0, 0, 255}, 29},
        {4, {0, 0, 0, 0}, 255},
        {4, {0, 0, 0, 255}, 0},
        {4, {0, 0, 0, 128}, 127},
        {2, {0, 0}, 255},
        {2, {100, 255}, 100},
        {2, {0, 51}, 204},
        {4, {255, 255, 255, 9}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.channels << " channels, first " << +c.pixel[0]
                                          << ", last " << +c.pixel.back());
        EXPECT_EQ(pixel_luminance(c.pixel.data(), c.channels), c.luminance);
    }
}

TEST(OwnPictures, PaleButClearLinesAreInkAndAFaintShadeOfPaperIsNot) {
    // The cut-off follows the page: on clean paper a line a fifth darker than it closes its
    // regions as a black one does, where a fixed mid-grey lost everything lighter than 128.
    struct Case {
        std::uint8_t line;
        std::size_t regions;
    };
    const Case cases[] = {{0, 3}, {128, 3}, {170, 3}, {200, 3}, {240, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(+c.line);
        EXPECT_EQ(region_count(convert_image(cut_box(c.line, 6).view())), c.regions);
    }
}

TEST(OwnPictures, FallingLightAndShadedPaperAreNotInk) {
    // Light falling off from the left edge to a third on the right, and a band of shadow: the
    // paper's light is followed, so the dark side keeps its lines and gets no block of ink.
    Sheet sheet = cut_box(0, 6);
    for (int y = 0; y < area_sheet_height; ++y) {
        for (int x = 0; x < area_sheet_width; ++x) {
            const double light = 1.0 - 0.65 * x / area_sheet_width;
            const double shade = y > 900 && y < 1100 ? 0.75 : 1.0;
            sheet.at(x, y) = static_cast<std::uint8_t>(std::lround(sheet.at(x, y) * light * shade));
        }
    }
    const Conversion conversion = convert_image(sheet.view());
    EXPECT_EQ(region_count(conversion), 3u);
    EXPECT_LT(conversion.report.ink_share(), 0.08);
}

TEST(OwnPictures, AntiAliasedHairlinesOfABigScanStayWhole) {
    // One-pixel lines of a 4000x3000 scan, drawn half-covering two pixels each in grey as
    // anti-aliasing leaves them: eight image pixels to a screen pixel, a line a sixteenth of one.
    Sheet sheet(4000, 3000);
    for (int i = 100; i <= 3900; ++i) {
        for (const int edge : {100, 2900}) {
            sheet.ink(i, edge, 160);
            sheet.ink(i, edge + 1, 160);
        }
        if (i <= 2900) {
            for (const int edge : {100, 3900}) {
                sheet.ink(edge, i, 160);
                sheet.ink(edge + 1, i, 160);
            }
        }
        // The diagonal, split over two pixels as it runs.
        const double y = 100 + (i - 100) * 2800.0 / 3800.0;
        const auto row = static_cast<int>(y);
        const double below = y - row;
        sheet.ink(i, row, static_cast<std::uint8_t>(255 - 190 * (1 - below)));
        sheet.ink(i, row + 1, static_cast<std::uint8_t>(255 - 190 * below));
    }
    EXPECT_EQ(region_count(convert_image(sheet.view())), 3u)
        << "around the box, and its two halves";
}

TEST(OwnPictures, BreaksOfOneOrTwoScreenPixelsAreClosedAndWiderOnesStayOpen) {
    // The cut line has a gap of so many screen pixels (four image columns each) in its middle.
    // The shrink itself bridges a single pixel; the closing on the screen's pixels does two.
    struct Case {
        int gap;
        std::size_t regions;
        bool closing;
    };
    for (const Case c : {Case{1, 3, false}, Case{2, 3, true}, Case{4, 2, false}}) {
        SCOPED_TRACE(c.gap);
        Sheet sheet = cut_box(0, 4);
        sheet.fill(900, 740, 900 + 4 * c.gap - 1, 760, 255);
        const Conversion conversion = convert_image(sheet.view());
        EXPECT_EQ(region_count(conversion), c.regions);
        EXPECT_EQ(conversion.report.gaps_closed > 0, c.closing);
    }
}

TEST(OwnPictures, RegionsTooSmallToHitBecomeOutlineAndPinholesVanish) {
    // A row of cells about 4x5 screen pixels inside (under 40) and one of 7x7 (49), and a bar
    // six pixels thick, still a line, with one-pixel holes in it.
    Sheet sheet(area_sheet_width, area_sheet_height);
    for (int i = 0; i < 10; ++i) {
        sheet.box(200 + 20 * i, 300, 220 + 20 * i, 330); // 5 columns, 5 or 6 rows apart
    }
    sheet.box(600, 300, 636, 350);
    sheet.fill(200, 800, 1700, 833);
    for (int x = 300; x < 1600; x += 100) {
        sheet.fill(x, 814, x + 3, 819, 255);
    }
    const Conversion conversion = convert_image(sheet.view());
    EXPECT_GE(smallest_region(conversion), smallest_region_pixels);
    EXPECT_EQ(region_count(conversion), 2u) << "the paper and the 7x7 cell";

    EXPECT_GE(conversion.report.specks_merged, 10);
}

TEST(OwnPictures, ArtReachingTheImagesEdgeMeetsTheFrame) {
    // A jigsaw's cuts run to the image's edge. On a 4:3 page the picture reaches the frame; on a
    // square one the sides the cuts reach are drawn, so each piece still closes.
    struct Case {
        int width, height;
        std::size_t regions;
        const char* why;
    };
    const Case cases[] = {
        {1600, 1200, 9, "3x3 pieces against the frame"},
        {1200, 1200, 9 + 2, "3x3 pieces, and the margins either side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Sheet sheet(c.width, c.height);
        for (int i = 1; i <= 2; ++i) {
            for (int t = 0; t < 3; ++t) {
                sheet.line(0, i * c.height / 3 + t, c.width - 1, i * c.height / 3 + t);
                for (int y = 0; y < c.height; ++y) {
                    sheet.ink(i * c.width / 3 + t, y);
                }
            }
        }
        const Conversion conversion = convert_image(sheet.view());
        EXPECT_EQ(region_count(conversion), c.regions);
        EXPECT_EQ(conversion.report.regions, 9);
    }
}

TEST(OwnPictures, ALargeDarkAreaKeepsItsEdgeAsTheLineAndTheLinesInsideIt) {
    // A dark grey disc with a black line across it, on white: the disc's edge is the line, and
    // the black line inside still cuts it in two.
    Sheet sheet(1600, 1200);
    for (int y = 0; y < 1200; ++y) {
        for (int x = 0; x < 1600; ++x) {
            const int dx = x - 800, dy = y - 600;
            if (dx * dx + dy * dy < 450 * 450) {
                sheet.ink(x, y, std::abs(dy) < 4 ? 0 : 70);
            }
        }
    }
    const Conversion conversion = convert_image(sheet.view());
    EXPECT_EQ(region_count(conversion), 3u) << "around the disc, and its two halves";
    EXPECT_LT(conversion.report.ink_share(), 0.05) << "an edge, not a block";
}

TEST(OwnPictures, TheSamePixelsGiveTheSameOutlineOnAnyThread) {
    const Sheet sheet = cut_box(90, 3);
    const Conversion here = convert_image(sheet.view());
    Conversion there;
    std::thread worker([&] { there = convert_image(sheet.view()); });
    worker.join();
    EXPECT_EQ(here.outline.box, there.outline.box);
    EXPECT_EQ(here.outline.ink, there.outline.ink);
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
        const Outline outline = convert_image(c.image).outline;
        EXPECT_LE(outline.inked_pixels(), static_cast<int>(outline.ink.size()) / 20)
            << "at most an edge of the given part";
    }
}

TEST(OwnPictures, APageWithoutTwoRegionsOrMostlyOutlineIsNoColouringPage) {
    struct Case {
        int regions, ink_pixels;
        bool usable;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 10, false}, {2, 10, true}, {40, 350, true}, {40, 351, false}};
    for (const Case& c : cases) {
        ConversionReport report;
        report.regions = c.regions;
        report.ink_pixels = c.ink_pixels;
        report.box_pixels = 1000;
        EXPECT_EQ(unusable_because(report).empty(), c.usable) << c.regions << " " << c.ink_pixels;
    }
}

TEST(OwnPictures, TheThumbnailFitsItsBoxAndHoldsAboutThePicturesShareOfInk) {
    // A page of a fine grid: "any ink in the footprint" would make it a solid block.
    Sheet sheet(1600, 1200);
    for (int i = 0; i < 1600; i += 24) {
        sheet.fill(i, 0, i + 2, 1199);
    }
    for (int i = 0; i < 1200; i += 24) {
        sheet.fill(0, i, 1599, i + 2);
    }
    const OwnPicture picture = make_own_picture("grid", convert_image(sheet.view()));
    const Rect& box = picture.thumbnail.box;
    EXPECT_GE(box.x1, 0);
    EXPECT_GE(box.y1, 0);
    EXPECT_LE(box.x2, own_thumbnail_width - 1);
    EXPECT_LE(box.y2, own_thumbnail_height - 1);
    const double picture_share = picture.report.ink_share();
    const double thumbnail_share = static_cast<double>(picture.thumbnail.inked_pixels()) /
                                   static_cast<double>(picture.thumbnail.ink.size());
    EXPECT_GT(thumbnail_share, 0.7 * picture_share);
    EXPECT_LT(thumbnail_share, 1.3 * picture_share);
}

TEST(OwnPictures, ThumbnailsStayInsideTheirCellsFramesAndPickRectangles) {
    // Fifteen pictures whose outlines run round the whole of their box, wide, square and tall:
    // their thumbnails reach the thumbnail box's edges, and must still leave every pixel of the
    // red cell frames red and change nothing outside the pick rectangles.
    OwnPictures own;
    const int sizes[][2] = {{1600, 1200}, {1200, 1200}, {600, 1200}};
    for (int i = 0; i < chooser_cells; ++i) {
        Sheet sheet(sizes[i % 3][0], sizes[i % 3][1]);
        for (int t = 0; t < 8; ++t) {
            sheet.box(t, t, sheet.width - 1 - t, sheet.height - 1 - t);
        }
        sheet.line(0, sheet.height / 2, sheet.width - 1, sheet.height / 2);
        own.pictures.push_back(make_own_picture("frame", convert_image(sheet.view())));
    }
    Easel easel;
    Machine& m = easel.machine();
    clear_drawing_area(m);
    draw_chooser_frames(m);
    const Page before = m.display().pages[0];
    draw_own_chooser_page(m, book_chooser_pages + 1, own);
    const Page& after = m.display().pages[0];
    int frame_pixels = 0;
    for (int y = drawing_area_inside.y1; y <= drawing_area_inside.y2; ++y) {
        for (int x = drawing_area_inside.x1; x <= drawing_area_inside.x2; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * pip::page_width + x);
            frame_pixels += before[i] == 4 ? 1 : 0;
            EXPECT_FALSE(before[i] == 4 && after[i] != 4) << "frame pixel " << x << "," << y;
            EXPECT_TRUE(before[i] == after[i] || chooser_cell_at(x, y).has_value())
                << "outside the cells at " << x << "," << y;
        }
    }
    EXPECT_GT(frame_pixels, 0);
}

} // namespace
} // namespace pip
