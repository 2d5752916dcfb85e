// The own pictures' files: PNG images in a folder, read once before the run and converted into
// outlines (pictures/own_conversion.h). Every file-reading mode that shows pictures calls this:
// the window, the headless runner, the gallery and the colouring pages.
#pragma once

#include "pictures/own_pictures.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pip {

constexpr std::uintmax_t largest_picture_file_bytes = 64u << 20;
constexpr std::uint64_t most_picture_pixels = 50'000'000;

// The folder of own pictures when none is named: $XDG_DATA_HOME/pippaloo-colors/pictures, else
// ~/.local/share/pippaloo-colors/pictures; empty when the environment names neither.
std::string default_pictures_folder();

// Where a decoded image goes: its size first, then its rows, top first, as 8-bit samples of
// channels (as in ImageView).
class DecodedRows {
  public:
    virtual ~DecodedRows() = default;
    virtual void start(int width, int height) = 0;
    virtual void add_row(std::span<const std::uint8_t> samples, int channels) = 0;
};

// Decodes one PNG file (any size up to the limits, any colour type and depth) into rows; false,
// with the reason in why, when it cannot be used. Samples come in sRGB whatever gamma the file
// declares (a file that declares none is taken as sRGB). An interlaced file comes as its
// luminance (pixel_luminance), one channel: its passes cover the whole image, which is held as
// one byte a pixel.
bool decode_picture_file(const std::string& path, DecodedRows& rows, std::string& why);

// One PNG file converted into an outline in the drawing area; nothing, with the reason in why,
// when it cannot be read.
std::optional<Conversion> read_picture_file(const std::string& path, std::string& why);

// The *.png files of folder in name order, at most most_own_pictures of them. A file that
// cannot be read, or that gives no colouring page (unusable_because), is left out with one line
// on messages, and so are the pictures past the last one there is room for. A folder that is not
// there gives no pictures, and a line only when the user named it (named).
OwnPictures read_own_pictures(const std::string& folder, bool named, std::FILE* messages);

// The pictures of the named folder when one is named, else of the usual one.
OwnPictures read_named_or_usual_pictures(std::optional<std::string_view> named_folder,
                                         std::FILE* messages);

} // namespace pip
