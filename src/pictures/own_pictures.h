// Own colouring pages: line art from the user's own images (a page printed at school, a drawing,
// line art found elsewhere) turned into outline pictures on chooser pages 3 and on.
//
// An image becomes an outline by fitting it into the drawing area at the shape the 4:3 monitor
// shows (a square image looks square), centred, and shrinking it so that a screen pixel is an
// outline pixel (colour 7) when any part of its footprint in the image is dark: luminance below
// half, transparency counted as white. A line that is 8-connected in the image stays 8-connected
// on the screen, so every region the artist closed stays closed for the fill.
//
// Nothing here reads files: the host decodes the images and hands their rows over, one at a
// time, so that a big scan never has to be held whole. The conversion is done once, before the
// run; the pictures then stay as they are for the whole run.
#pragma once

#include "platform/machine.h"
#include "program/screen_layout.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pip {

// Where an own picture is fitted: inside the drawing area's frame.
constexpr Rect own_picture_area = drawing_area_inside;
// At most three more chooser pages of fifteen.
constexpr int most_own_pictures = 45;
// The thumbnails' box: the smallest of the pick rectangles.
constexpr int own_thumbnail_width = 74;
constexpr int own_thumbnail_height = 65;

// Rows of 8-bit samples, top to bottom, without padding. channels: 1 grey, 2 grey and alpha,
// 3 RGB, 4 RGBA.
struct ImageView {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::span<const std::uint8_t> samples;
};

// The outline pixels of a box of the screen, row by row: 1 where colour 7 goes.
struct Outline {
    Rect box{0, 0, -1, -1}; // no pixels when the image had none
    std::vector<std::uint8_t> ink;

    int width() const { return box.x2 - box.x1 + 1; }
    int height() const { return box.y2 - box.y1 + 1; }
    // Screen coordinates; false outside the box.
    bool inked(int x, int y) const;
};

// How an image's pixels are shaped on the screen.
enum class SourcePixels {
    square, // an image file: fitted so that it looks as it does on a square-pixel display
    screen, // pixels of this screen already (an outline being shrunk into a thumbnail)
};

// The box a width x height image takes in area: as large as fits at its shape, centred.
Rect fitted_box(int width, int height, const Rect& area, SourcePixels pixels);

// Shrinks (or enlarges) an image into its fitted box in area, a row at a time, with the "any
// dark footprint" rule. Rows are given in order, top first; a short row is white where it
// ends, rows past the image's height are ignored, and rows never given stay white.
class OutlineShrinker {
  public:
    OutlineShrinker(int width, int height, const Rect& area, SourcePixels pixels);
    void add_row(std::span<const std::uint8_t> samples, int channels);
    Outline finish() &&;

  private:
    // Ors the current image row's marks into the box rows its footprint covers.
    void mark_row();

    int width_;
    int height_;
    int next_row_ = 0;
    Outline outline_;
    // For each image column, the first and last box column its pixel touches.
    std::vector<int> first_column_, last_column_;
    std::vector<std::uint8_t> row_marks_; // the box columns the current image row darkens
};

// A whole image in one buffer, shrunk into area.
Outline outline_of(const ImageView& image, const Rect& area = own_picture_area);

struct OwnPicture {
    std::string name;  // where it came from, for messages and the gallery
    Outline outline;   // in own_picture_area
    Outline thumbnail; // the outline shrunk into a thumbnail box at (0, 0)
};

// The outline as a picture, with its thumbnail made from it.
OwnPicture make_own_picture(std::string name, Outline outline);

// The own pictures of one run, in the order of their chooser cells from page 3, cell 1.
struct OwnPictures {
    std::vector<OwnPicture> pictures;
};

} // namespace pip
