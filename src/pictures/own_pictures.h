// Own colouring pages: the user's own images (a page printed at school, a drawing, line art found
// elsewhere, a phone photo of a worksheet) turned into outline pictures on chooser pages 3 and on.
//
// Nothing here reads files: the host decodes the images and hands their pixels to the
// conversion (pictures/own_conversion.h); a picture is its outline, the thumbnail made from it
// and what the conversion reported. The pictures change only where the chooser loop takes in
// a feed's changes.
#pragma once

#include "pictures/own_conversion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pip {

// At most three more chooser pages of fifteen.
constexpr int most_own_pictures = 45;
// The thumbnails' box: what lies inside every cell's frame lines and pick rectangle.
constexpr int own_thumbnail_width = 70;
constexpr int own_thumbnail_height = 62;
// More of the picture's box than this in outline, in percent, and it is no colouring page.
constexpr int most_ink_percent = 35;

struct OwnPicture {
    std::string name;  // where it came from, for messages and the gallery
    Outline outline;   // in own_picture_area
    Outline thumbnail; // the outline shrunk into a thumbnail box at (0, 0)
    ConversionReport report;
};

// The converted image as a picture, with its thumbnail made from it.
OwnPicture make_own_picture(std::string name, Conversion conversion);

// Why a converted page is no use as a colouring page (fewer than two regions to colour, or
// mostly outline), for the one line that says it is left out; empty when it is a good page.
std::string unusable_because(const ConversionReport& report);

// The own pictures of one run, in the order of their chooser cells from page 3, cell 1.
struct OwnPictures {
    std::vector<OwnPicture> pictures;
    // Pictures still on their way (converting in the background): their pages are there
    // already, their cells empty until they come.
    int coming = 0;
};

// Own pictures that come while the book runs: the host converts them in the background (the
// window on a thread of its own, the browser when it is idle), and the chooser loop takes them
// in between its passes, so that nothing the program is drawing changes under it.
class OwnPictureFeed {
  public:
    virtual ~OwnPictureFeed() = default;
    // The pictures as last taken in: the same object for the whole run.
    virtual const OwnPictures& pictures() const = 0;
    // The book's first frame is up: the host's work may begin. Nothing comes before it.
    virtual void begin() = 0;
    // Takes in what changed since the last call: the first picture that is not what it was
    // (every picture after it may be new, moved or gone), or none when no picture changed
    // (how many are coming may have).
    virtual std::optional<std::size_t> take_changes() = 0;
};

} // namespace pip
