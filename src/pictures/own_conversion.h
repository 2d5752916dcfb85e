// Turning an image into an own colouring page: decoded pixels in, an outline in the drawing area
// out. Families bring phone photos of worksheets, scans, clip art and pen drawings, so ink is
// decided from the page itself rather than by a fixed grey:
//
// 1. Fitting. The image is fitted into the drawing area at the shape the 4:3 monitor shows and
//    centred; when the space left over is thin (a 4:3 photo leaves five rows) the image is
//    stretched to the frame instead, so that art reaching the image's edge meets the frame.
// 2. Shrinking, a row at a time. Every pixel becomes a luminance (Rec. 601, transparency over
//    white). An image that is shrunk is averaged over 2x2 pixels first, which halves the noise
//    of a photo and keeps half the depth of a one-pixel line, and then shrunk to twice the
//    picture's size on the screen by taking the darkest of each footprint, so no thin line
//    falls between the pixels looked at. Only the shrunk image is kept: a few MB for any file.
// 3. The paper's own light. Within about eight screen pixels the brightest nearby value, after
//    a closing (the largest, then the smallest, over a window of 17 pixels), is the paper, or
//    a dark fill wider than a line: falling light, shaded paper and dark fills follow it.
// 4. Lines: a pixel darker than its paper by more than the cut-off is ink. The cut-off comes
//    from the page's own histogram of that darkness: a little above the paper's usual spread
//    (its median, which is paper as long as less than half the page is ink), so a pale but
//    clear line on clean paper is kept and the grain of a noisy photo is not.
// 5. Edges: where the paper's light itself drops sharply (a dark fill meets white, a cut-out
//    silhouette), the dark side is ink: a big dark area keeps its edge as the line, not a
//    solid block, and the lines drawn inside it still count.
// 6. On the screen's pixels: a pixel is ink when any of its 2x2 is. Sides of the picture that
//    have room between them and the frame are drawn as a line where art reaches them, breaks
//    of one or two pixels are closed (against the frame too), specks of dust of up to three
//    pixels are dropped, and every region under 40 pixels, too small for a child to hit,
//    becomes outline.
//
// Everything is in integers and the result depends on the pixels alone: the same image gives
// the same outline on every machine, on any thread. converter_version names this recipe; an
// outline kept from an earlier one is made anew.
#pragma once

#include "pictures/own_outline.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pip {

inline constexpr int converter_version = 2;

// Regions smaller than this, in screen pixels, become outline.
inline constexpr int smallest_region_pixels = 40;

// What the conversion found and did, for the gallery's index and the page checks.
struct ConversionReport {
    int regions = 0;          // fill regions that reach into the picture's box
    int ink_pixels = 0;       // in the picture's box
    int box_pixels = 0;       // the picture's box
    int line_cut_percent = 0; // how much darker than its paper a pixel had to be to be ink
    int gaps_closed = 0;      // breaks of one or two pixels joined
    int specks_merged = 0;    // regions under smallest_region_pixels made outline
    int dust_dropped = 0;     // lone specks of up to three pixels taken out
    int sides_closed = 0;     // sides of the picture drawn because art reaches them

    double ink_share() const {
        return box_pixels > 0 ? static_cast<double>(ink_pixels) / box_pixels : 0.0;
    }
};

struct Conversion {
    Outline outline;
    ConversionReport report;
};

// The box a width x height image is drawn in: fitted into own_picture_area at its shape,
// reaching the frame along any side where the margin would be under 4% of the area.
Rect picture_box(int width, int height);

// The luminance the conversion sees in one pixel of channels samples (as in ImageView), 0 black
// to 255 white, transparency counted as white.
std::uint8_t pixel_luminance(const std::uint8_t* pixel, int channels);

// Converts an image given a row at a time, top first: a big file is never held whole. A short
// row is white where it ends, rows past the height are ignored, and rows never given stay white.
class PageConverter {
  public:
    PageConverter(int width, int height);
    void add_row(std::span<const std::uint8_t> samples, int channels);
    Conversion finish() &&;

  private:
    int width_;
    int height_;
    int next_row_ = 0;
    Rect box_;
    bool pair_columns_ = false; // average neighbouring columns, rows, before the shrink
    bool pair_rows_ = false;
    // The shrunk image: per pixel the darkest 2x2 sum (0-1020) of its footprint.
    std::vector<std::uint16_t> work_;
    int work_width_ = 0;
    int work_height_ = 0;
    std::vector<int> first_column_, last_column_; // each work column's footprint
    std::vector<std::uint16_t> pairs_, previous_pairs_, sums_;
    std::vector<std::uint8_t> luminance_;
};

// The whole image in one buffer.
Conversion convert_image(const ImageView& image);

} // namespace pip
