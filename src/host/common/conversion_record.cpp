/*
 * Writes a conversion as a flat string of bytes and reads it back, with one helper class for each
 * direction and counts_of giving both the same order of counts. Reading checks the size, start,
 * version and key first, then the box and counts, and only then reserves pixels and unpacks the
 * runs. The reader's failure mark stays set once raised, so several reads can be made before it is
 * looked at.
 */
#include "host/common/conversion_record.h"

#include <array>
#include <cstdint>

namespace pip {

namespace {

constexpr std::string_view record_start = "pippaloo outline\n";

class RecordWriter {
  public:
    void number(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out_ += static_cast<char>(value >> (8 * i) & 0xFF);
        }
    }
    void run(std::uint64_t length) {
        // Low bits go first: 300 is written as 0xAC (its low 7 bits, 44, with the high bit set)
        // and then 0x02. A length of 0 still writes one byte.
        while (length >= 0x80) {
            out_ += static_cast<char>(0x80 | (length & 0x7F));
            length >>= 7;
        }
        out_ += static_cast<char>(length);
    }
    std::string& out() { return out_; }

  private:
    std::string out_;
};

// Reads from the front of the record; any read past its end marks it failed and gives 0.
class RecordReader {
  public:
    explicit RecordReader(std::string_view record) : rest_(record) {}
    std::uint64_t number(int bytes) {
        if (rest_.size() < static_cast<std::size_t>(bytes)) {
            failed_ = true;
            // Emptying the rest makes later number reads fail too, instead of picking up in the
            // middle of a field.
            rest_ = {};
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) {
            value = value << 8 | static_cast<std::uint8_t>(rest_[static_cast<std::size_t>(i)]);
        }
        rest_.remove_prefix(static_cast<std::size_t>(bytes));
        return value;
    }
    std::int64_t signed_number(int bytes) {
        const std::uint64_t value = number(bytes);
        const std::uint64_t sign = std::uint64_t{1} << (8 * bytes - 1);
        // Flipping the sign bit and subtracting it again extends the sign: in 2 bytes, 0xFFFF
        // becomes 0x7FFF, less 0x8000 is -1, while 5 becomes 0x8005 and comes back as 5.
        return static_cast<std::int64_t>(value ^ sign) - static_cast<std::int64_t>(sign);
    }
    // A run length; a number longer than 21 bits fails, as no box holds that many pixels.
    std::uint64_t run() {
        std::uint64_t length = 0;
        for (int shift = 0; shift <= 14; shift += 7) {
            // Past the record's end number gives 0, which looks like a finished length, so a
            // caller must ask failed() before using the result.
            const auto byte = static_cast<std::uint8_t>(number(1));
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80u) == 0) {
                return length;
            }
        }
        failed_ = true;
        return 0;
    }
    bool starts_with(std::string_view start) {
        if (!rest_.starts_with(start)) {
            return false;
        }
        rest_.remove_prefix(start.size());
        return true;
    }
    bool whole() const { return !failed_ && rest_.empty(); }
    bool failed() const { return failed_; }

  private:
    std::string_view rest_;
    bool failed_ = false;
};

// The report's counts in the record's order.
std::array<int*, 8> counts_of(ConversionReport& r) {
    // These point into r, so the same list serves for writing the counts and for filling them in.
    // The order is part of the format: changing it without a new converter_version would misread
    // records already kept.
    return {&r.regions,     &r.ink_pixels,    &r.box_pixels,   &r.line_cut_percent,
            &r.gaps_closed, &r.specks_merged, &r.dust_dropped, &r.sides_closed};
}

bool inside_the_area(const Rect& box) {
    const Rect& area = own_picture_area;
    // Edges are inclusive, so a box of one pixel has x1 equal to x2. The empty box 0, 0, -1, -1
    // fails here and is let through by the caller instead.
    return box.x1 >= area.x1 && box.x2 <= area.x2 && box.y1 >= area.y1 && box.y2 <= area.y2 &&
           box.x1 <= box.x2 && box.y1 <= box.y2;
}

bool sound_report(const ConversionReport& r) {
    const Rect& area = own_picture_area;
    const int area_pixels = (area.x2 - area.x1 + 1) * (area.y2 - area.y1 + 1);
    ConversionReport copy = r;
    for (const int* count : counts_of(copy)) {
        if (*count < 0 || *count > area_pixels) {
            return false;
        }
    }
    return r.ink_pixels <= r.box_pixels && r.line_cut_percent <= 100;
}

} // namespace

std::string conversion_record(const Conversion& conversion, const ContentKey& key) {
    RecordWriter writer;
    writer.out() = record_start;
    writer.number(static_cast<std::uint32_t>(converter_version), 4);
    writer.number(key.hash, 8);
    writer.number(key.bytes, 8);
    const Rect& box = conversion.outline.box;
    for (const int edge : {box.x1, box.y1, box.x2, box.y2}) {
        writer.number(static_cast<std::uint16_t>(edge), 2);
    }
    ConversionReport report = conversion.report;
    for (const int* count : counts_of(report)) {
        writer.number(static_cast<std::uint32_t>(*count), 4);
    }
    std::uint8_t current = 0;
    std::uint64_t length = 0;
    for (const std::uint8_t pixel : conversion.outline.ink) {
        // Any pixel other than 0 counts as ink. As current starts at blank, ink in the first pixel
        // writes a run of 0 first: pixels 1 1 0 become the runs 0, 2, 1.
        if ((pixel != 0) != (current != 0)) {
            writer.run(length);
            current ^= 1;
            length = 0;
        }
        ++length;
    }
    // No change of colour ends the last run, so it is written here; an outline without pixels gets
    // its single run of 0 this way.
    writer.run(length);
    return std::move(writer.out());
}

std::optional<Conversion> read_conversion_record(std::string_view record, const ContentKey& key) {
    if (record.size() > largest_conversion_record_bytes) {
        return std::nullopt;
    }
    RecordReader reader(record);
    if (!reader.starts_with(record_start) ||
        reader.number(4) != static_cast<std::uint32_t>(converter_version) ||
        reader.number(8) != key.hash || reader.number(8) != key.bytes) {
        return std::nullopt;
    }
    Conversion conversion;
    Outline& outline = conversion.outline;
    // Values in braces are evaluated from left to right, which keeps the four reads in the order
    // the edges were written.
    outline.box = {
        static_cast<int>(reader.signed_number(2)), static_cast<int>(reader.signed_number(2)),
        static_cast<int>(reader.signed_number(2)), static_cast<int>(reader.signed_number(2))};
    for (int* count : counts_of(conversion.report)) {
        *count = static_cast<int>(reader.signed_number(4));
    }
    const bool empty = outline.box == Rect{0, 0, -1, -1};
    // This must come before the pixel count below, since only a box known to lie in the area has a
    // width and height that can be relied on.
    if (reader.failed() || (!empty && !inside_the_area(outline.box)) ||
        !sound_report(conversion.report)) {
        return std::nullopt;
    }
    const auto pixels =
        empty ? std::size_t{0} : static_cast<std::size_t>(outline.width() * outline.height());
    outline.ink.reserve(pixels);
    // The runs fill the box exactly; an empty box has the one run of none.
    std::uint8_t current = 0;
    do {
        const std::uint64_t length = reader.run();
        // ink never holds more than pixels, so the subtraction cannot wrap. A run of 0 adds
        // nothing but uses up a byte, so a record full of them ends in a failed read.
        if (reader.failed() || length > pixels - outline.ink.size()) {
            return std::nullopt;
        }
        outline.ink.insert(outline.ink.end(), static_cast<std::size_t>(length), current);
        current ^= 1;
    } while (outline.ink.size() < pixels);
    if (!reader.whole()) {
        return std::nullopt;
    }
    return conversion;
}

} // namespace pip
