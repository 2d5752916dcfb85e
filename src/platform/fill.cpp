// Flood fills: one span walk and two writers over it.
//
// The walk covers the 4-connected area reached from the start as runs: maximal horizontal
// stretches of non-border pixels within the clip rectangle, one row each. An explicit stack holds
// spans: a stretch of a row still to be scanned for runs, beside the run it was found from, so
// that each row is read about once and the row back towards that run only where a new run
// reaches past it. A run is marked as
// reached, whole, the first time the walk comes to it; one mark per pixel then answers "seen?"
// for any of its pixels. Colours could not answer that: fills in colour 0 exist, and so do tiles
// that hold the border colour.
//
// The writer decides, a run at a time, whether the run already shows the fill (it is then left
// alone and the fill does not spread from it, so a second click with the same fill changes
// nothing) and otherwise writes it whole. The solid writer sets bytes, the tile writer copies
// the tile's line drawn out to the page width: both work on whole runs, never pixel by pixel.
#include "platform/machine.h"
#include "platform/pace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace pip {
namespace {

// The backward and "not the border" scans read eight pixels at a time as one word, lowest address
// in the lowest byte; the forward border scan is memchr's.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t each_byte = 0x0101010101010101u;
constexpr std::uint64_t high_bits = 0x8080808080808080u;
constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7Fu;

// The high bit of each of the eight bytes at p that differs from value, exactly: no borrow runs
// from one byte into the next.
std::uint64_t differing(const std::uint8_t* p, std::uint8_t value) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    word ^= value * each_byte;
    return (((word & low_bits) + low_bits) | word) & high_bits;
}

// The first x in [from, to] where row[x] is value; to + 1 when there is none.
int find_value(const std::uint8_t* row, int from, int to, std::uint8_t value) {
    if (from > to) {
        return to + 1;
    }
    const void* found = std::memchr(row + from, value, static_cast<std::size_t>(to - from + 1));
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - row) : to + 1;
}

// The last x in [down_to, from] where row[x] is value; down_to - 1 when there is none.
int find_value_backward(const std::uint8_t* row, int from, int down_to, std::uint8_t value) {
    int x = from;
    for (; x - 7 >= down_to; x -= 8) {
        if (const std::uint64_t found = differing(row + x - 7, value) ^ high_bits) {
            return x - std::countl_zero(found) / 8;
        }
    }
    for (; x >= down_to && row[x] != value; --x) {
    }
    return x;
}

// The first x in [from, to] where row[x] is not value; to + 1 when there is none.
int find_other(const std::uint8_t* row, int from, int to, std::uint8_t value) {
    int x = from;
    for (; x + 7 <= to; x += 8) {
        if (const std::uint64_t found = differing(row + x, value)) {
            return x + std::countr_zero(found) / 8;
        }
    }
    for (; x <= to && row[x] == value; ++x) {
    }
    return x;
}

class SolidWriter {
  public:
    explicit SolidWriter(int colour) : colour_(static_cast<std::uint8_t>(colour)) {}

    // Colour 0 is the all-zero tile, which always fills.
    bool shows_fill(const std::uint8_t* row, int x1, int x2, int) const {
        return colour_ != 0 && find_other(row, x1, x2, colour_) > x2;
    }
    void write(std::uint8_t* row, int x1, int x2, int) const {
        std::memset(row + x1, colour_, static_cast<std::size_t>(x2 - x1 + 1));
    }

  private:
    std::uint8_t colour_;
};

class TileWriter {
  public:
    static constexpr std::size_t longest_tile = 255;

    // Draws each tile line out to the page width once, anchored to the screen: pixel x of a
    // line is bit 7 - (x mod 8) of its four plane bytes.
    TileWriter(std::span<const std::uint8_t> tile, std::vector<std::uint8_t>& rows) : rows_(rows) {
        tile = tile.first(std::min(tile.size(), longest_tile));
        lines_ = static_cast<int>((tile.size() + 3) / 4);
        rows.resize(static_cast<std::size_t>(lines_ * page_width));
        for (int line = 0; line < lines_; ++line) {
            std::uint8_t eight[8] = {};
            for (int plane = 0; plane < 4; ++plane) {
                const std::size_t at = static_cast<std::size_t>(line * 4 + plane);
                const int byte = at < tile.size() ? tile[at] : 0;
                for (int i = 0; i < 8; ++i) {
                    eight[i] |= static_cast<std::uint8_t>(((byte >> (7 - i)) & 1) << plane);
                }
            }
            std::uint8_t* row = rows.data() + line * page_width;
            for (int x = 0; x < page_width; x += 8) {
                std::memcpy(row + x, eight, sizeof eight);
            }
            if (find_other(row, 0, 7, 0) > 7) {
                zero_lines_ |= std::uint64_t{1} << line;
            }
        }
        // Counted out once, so that no run pays for a division.
        for (int y = 0, line = 0; y < page_height && lines_ > 0; ++y, line = (line + 1) % lines_) {
            line_of_row_[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(line);
        }
    }

    // A tile of no bytes has nothing to draw: every run counts as showing it.
    bool shows_fill(const std::uint8_t* row, int x1, int x2, int y) const {
        if (lines_ == 0) {
            return true;
        }
        const int line = line_of_row_[static_cast<std::size_t>(y)];
        const std::uint8_t* pattern = line_row(line);
        // The first pixel settles most runs without a call.
        return ((zero_lines_ >> line) & 1) == 0 && row[x1] == pattern[x1] &&
               std::memcmp(row + x1, pattern + x1, static_cast<std::size_t>(x2 - x1 + 1)) == 0;
    }
    void write(std::uint8_t* row, int x1, int x2, int y) const {
        std::memcpy(row + x1, line_row(line_of_row_[static_cast<std::size_t>(y)]) + x1,
                    static_cast<std::size_t>(x2 - x1 + 1));
    }

  private:
    const std::uint8_t* line_row(int line) const { return rows_.data() + line * page_width; }

    const std::vector<std::uint8_t>& rows_;
    int lines_ = 0;
    std::uint64_t zero_lines_ = 0; // bit l: line l is all zero bytes
    std::array<std::uint8_t, page_height> line_of_row_{};
};

} // namespace

template <class Writer>
void Machine::fill_spans(int x, int y, int border_colour, const Writer& writer) {
    pen_ = {x, y};
    const Rect clip = clip_area_;
    const auto border = static_cast<std::uint8_t>(border_colour & 15);
    Page& page = display_.pages[0];
    const auto row_at = [&page](int row_y) { return page.data() + row_y * page_width; };
    if (display_.mode != ScreenMode::graphics || !clip.contains(x, y) || row_at(y)[x] == border) {
        charge(pace::fill_s);
        return;
    }

    // Each fill marks with its own number, so the marks need clearing only when it wraps.
    FillScratch& scratch = fill_scratch_;
    scratch.marks.resize(page_pixels);
    if (++scratch.number == 0) {
        std::fill(scratch.marks.begin(), scratch.marks.end(), std::uint8_t{0});
        scratch.number = 1;
    }
    const std::uint8_t number = scratch.number;
    const auto marks_at = [&scratch](int row_y) {
        return scratch.marks.data() + row_y * page_width;
    };
    auto& spans = scratch.spans;
    spans.clear();
    // Scan row_y over [x1, x2] later, for runs next to the run parent_x1-parent_x2 of row_y - dy.
    const auto push = [&](int row_y, int x1, int x2, int parent_x1, int parent_x2, int dy) {
        if (row_y >= clip.y1 && row_y <= clip.y2 && x1 <= x2) {
            spans.push_back({row_y, x1, x2, parent_x1, parent_x2, dy});
        }
    };

    int visited = 0;
    bool wrote = false;
    // The start has no parent run, so the rows on both sides of its run are scanned whole.
    push(y, x, x, 0, -1, 1);
    while (!spans.empty()) {
        const FillScratch::Span span = spans.back();
        spans.pop_back();
        std::uint8_t* row = row_at(span.y);
        std::uint8_t* marks = marks_at(span.y);
        for (int from = span.x1; from <= span.x2;) {
            const int first = find_other(row, from, span.x2, border);
            if (first > span.x2) {
                break;
            }
            if (marks[first] == number) {
                from = find_value(row, first, span.x2, border);
                continue;
            }
            // A run found after a border pixel starts there; one at the span's start may reach
            // further back.
            const int x1 =
                first == span.x1 ? find_value_backward(row, first, clip.x1, border) + 1 : first;
            const int x2 = find_value(row, first, clip.x2, border) - 1;
            from = x2 + 2;
            std::memset(marks + x1, number, static_cast<std::size_t>(x2 - x1 + 1));
            visited += x2 - x1 + 1;
            if (writer.shows_fill(row, x1, x2, span.y)) {
                continue;
            }
            writer.write(row, x1, x2, span.y);
            wrote = true;
            // Back towards the parent run only where this run reaches past it.
            const int back = span.y - span.dy;
            push(span.y + span.dy, x1, x2, x1, x2, span.dy);
            push(back, x1, std::min(x2, span.parent_x1 - 1), x1, x2, -span.dy);
            push(back, std::max(x1, span.parent_x2 + 1), x2, x1, x2, -span.dy);
        }
    }
    if (wrote) {
        ++display_.version;
    }
    charge(pace::fill_s + pace::fill_pixel_s * visited);
}

void Machine::flood_fill(int x, int y, int colour, int border) {
    drawing_colour_ = colour & 15;
    fill_spans(x, y, border, SolidWriter(drawing_colour_));
}

void Machine::flood_fill_tile(int x, int y, std::span<const std::uint8_t> tile, int border) {
    fill_spans(x, y, border, TileWriter(tile, fill_scratch_.tile_rows));
}

} // namespace pip
