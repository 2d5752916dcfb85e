// A converted outline as bytes, to be kept between runs (the window's cache folder, the
// browser's storage) and read back. The record names the content it was made from and the
// converter's version, and reading one back trusts nothing: whatever does not parse whole, is
// for another content or version, or would put ink outside the drawing area gives nothing, and
// the picture is converted anew.
//
// The layout, numbers little-endian: "pippaloo outline\n", the converter's version (4 bytes),
// the content's key (8 bytes hash, 8 bytes length), the outline's box (four 2-byte signed
// numbers), the report's eight counts (4 bytes each), then the box's pixels row by row as runs
// of blank and inked pixels in turn, blank first, each a run length of 7 bits a byte (the high
// bit set on every byte but a number's last).
#pragma once

#include "host/common/content_key.h"
#include "pictures/own_conversion.h"

#include <optional>
#include <string>
#include <string_view>

namespace pip {

// Never more than this: the drawing area's pixels, each its own run, and the header.
constexpr std::size_t largest_conversion_record_bytes = 1 << 20;

std::string conversion_record(const Conversion& conversion, const ContentKey& key);

// The conversion in record, when record is a whole, sound record of key's content made by this
// converter.
std::optional<Conversion> read_conversion_record(std::string_view record, const ContentKey& key);

} // namespace pip
