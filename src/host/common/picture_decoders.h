// The decoders behind PictureFile (host/common/picture_file.h), each reading an open file from
// where it stands, and what they share.
#pragma once

#include "host/common/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

namespace pip {

bool decode_png(std::FILE* file, DecodedRows& rows, Message& why);
bool decode_jpeg(std::FILE* file, DecodedRows& rows, Message& why);

// The ways of failing both decoders share, noted as they happen.
struct DecodingEnd {
    bool stopped = false; // the rows asked to stop
    bool ended = false;   // the file ended before its picture did
    int read_errno = 0;   // the system refused a read
    bool too_many_pixels = false;
};

// The reason for one of the shared ways of failing; none when it was the decoder's own.
std::optional<Message> shared_reason(const DecodingEnd& end);

// What decode() answered, or nothing when memory ran out on the way ("too big to read").
template <class Decode> std::optional<bool> within_memory(Decode decode) {
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

inline Message too_big_to_read() {
    return Message("too big to read");
}

// A picture held whole as its luminance, a byte a pixel, for decodings whose rows do not come
// top first (an interlaced PNG's passes, a JPEG stored on its side): 50 MB for the largest.
class HeldLuminance {
  public:
    HeldLuminance(std::uint32_t width, std::uint32_t height)
        : width_(width), height_(height), values_(std::size_t{width} * height, 255) {}
    void set(std::size_t x, std::size_t y, std::uint8_t luminance) {
        values_[y * width_ + x] = luminance;
    }
    // Hands the rows on, top first; false when rows asked to stop.
    bool send(DecodedRows& rows) const;

  private:
    std::uint32_t width_;
    std::uint32_t height_;
    std::vector<std::uint8_t> values_;
};

} // namespace pip
