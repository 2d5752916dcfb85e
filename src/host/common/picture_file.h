// One own-picture file, PNG or JPEG, read the way any file from outside is read: it must be a
// regular file (a folder, a FIFO, a socket or a device named *.png is refused before anything
// is read from it), of at most largest_picture_file_bytes, its kind told by its first bytes
// rather than its name. Decoding is bounded too: at most most_picture_pixels and
// longest_picture_side, the memory and time that follow from those (docs/performance.md), and
// a stop that takes effect at the next row.
#pragma once

#include "host/common/content_key.h"
#include "host/common/report.h"
#include "pictures/own_conversion.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pip {

constexpr std::uintmax_t largest_picture_file_bytes = 64u << 20;
constexpr std::uint64_t most_picture_pixels = 50'000'000;
// Longer sides would make single rows of hundreds of megabytes.
constexpr std::uint32_t longest_picture_side = 65535;

// Where a decoded image goes: its size first, then its rows, top first, as 8-bit samples of
// channels (as in ImageView). add_row answers whether to go on: false stops the decoding.
class DecodedRows {
  public:
    virtual ~DecodedRows() = default;
    virtual void start(int width, int height) = 0;
    virtual bool add_row(std::span<const std::uint8_t> samples, int channels) = 0;
};

enum class PictureKind { png, jpeg };

class PictureFile {
  public:
    // Opens path for reading; nothing, with the reason in why, when it is no regular file, is
    // empty or too big, or does not begin as a PNG or a JPEG does.
    static std::optional<PictureFile> open(const std::string& path, Message& why);

    PictureKind kind() const { return kind_; }
    // The key of the file's whole content; nothing, with why, when it cannot be read through.
    std::optional<ContentKey> content_key(Message& why);
    // Decodes the file from its start into rows: samples in sRGB, any colour type and depth, a
    // JPEG turned upright as its EXIF orientation says. False, with the reason in why, when it
    // cannot be used or rows asked to stop.
    bool decode(DecodedRows& rows, Message& why);
    // The file converted into an outline in the drawing area, stopping at the next row once
    // stop is set (when given); nothing, with why, when it cannot be read or was stopped.
    std::optional<Conversion> convert(Message& why, const std::atomic<bool>* stop = nullptr);

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    PictureFile(std::FILE* file, PictureKind kind) : file_(file), kind_(kind) {}

    std::unique_ptr<std::FILE, Closer> file_;
    PictureKind kind_;
};

} // namespace pip
