/*
 * Carries out the machine's services directly on one Display, whose version goes up with changes
 * to what is shown so that a host can tell when to present again. Services that change state
 * finish their work first and then call charge(), where time passes, typed keys enter the ring
 * buffer and an end request is thrown. Services that read the clock or keyboard charge first, so
 * they see the world as it is after that time.
 */
#include "platform/machine.h"

#include "platform/pace.h"
#include "platform/time_of_day.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pip {

Machine::Machine(Host& host) : host_(host), random_state_(0x2F6B1A3Du) {}

// Keys are taken after spend(), so those typed during the wait are kept, and before the end check,
// which may leave by exception. Callers must therefore be in a consistent state when they charge.
void Machine::charge(double seconds) {
    host_.spend(seconds, display_);
    take_typed_keys();
    if (host_.end_requested()) {
        throw EndRequested{};
    }
}

void Machine::set_screen_mode(ScreenMode mode) {
    display_.mode = mode;
    for (auto& page : display_.pages) {
        page.fill(0);
    }
    display_.text.fill(TextCell{});
    display_.palette = default_palette;
    // Charges nothing, so the whole mode change costs a single charge. The random sequence and the
    // typed keys carry on across it.
    clear_clip_rectangle();
    text_columns_ = text_mode_columns;
    text_rows_ = text_mode_rows; // in graphics too, until the program sets a grid of its own
    cursor_row_ = 1;
    cursor_column_ = 1;
    foreground_ = mode == ScreenMode::text ? 7 : 15;
    background_ = 0;
    drawing_colour_ = foreground_;
    pen_ = mode == ScreenMode::graphics ? Point{page_width / 2, page_height / 2} : Point{};
    ++display_.version;
    charge(pace::clear_screen_s);
}

void Machine::set_text_grid(int columns, int rows) {
    text_columns_ = std::clamp(columns, 1, 80);
    // In graphics 350 / 8 gives 43 full rows.
    const int most_rows = display_.mode == ScreenMode::text ? text_mode_rows : page_height / 8;
    text_rows_ = std::clamp(rows, 1, most_rows);
    cursor_row_ = 1;
    cursor_column_ = 1;
    charge(pace::state_change_s);
}

void Machine::set_colours(std::optional<int> foreground, std::optional<int> background) {
    if (foreground) {
        // Foregrounds 16 to 31 survive in text mode only; in graphics 16 wraps to 0.
        foreground_ = display_.mode == ScreenMode::text ? (*foreground & 31) : (*foreground & 15);
    }
    if (background) {
        background_ = *background & 7;
    }
    charge(pace::state_change_s);
}

void Machine::move_text_cursor(int row, int column) {
    cursor_row_ = std::clamp(row, 1, text_rows_);
    cursor_column_ = std::clamp(column, 1, text_columns_);
    charge(pace::state_change_s);
}

// The pen and drawing colour move even when the point is clipped or the mode is text.
void Machine::plot_point(int x, int y, std::optional<int> colour) {
    const int c = colour.value_or(foreground_) & 15;
    drawing_colour_ = c;
    if (display_.mode == ScreenMode::graphics) {
        put_pixel(x, y, c);
    }
    pen_ = {x, y};
    charge(pace::plot_point_s);
}

// Ignores the clip and charges nothing. Off the page it gives 0, the same as a pixel of attribute
// 0.
int Machine::pixel(int x, int y, int page) const {
    if (x < 0 || x >= page_width || y < 0 || y >= page_height || page < 0 || page > 1) {
        return 0;
    }
    return display_
        .pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(y * page_width + x)];
}

void Machine::copy_page(int from, int to) {
    if (from < 0 || from > 1 || to < 0 || to > 1) {
        return;
    }
    display_.pages[static_cast<std::size_t>(to)] = display_.pages[static_cast<std::size_t>(from)];
    // Page 1 is not shown, so a copy to it gives the host nothing new to present.
    if (to == 0) {
        ++display_.version;
    }
    charge(pace::copy_page_s);
}

void Machine::put_pixels(int x, int y, std::span<const std::uint8_t> attributes) {
    if (y >= 0 && y < page_height) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            const int at = x + static_cast<int>(i);
            if (at >= 0 && at < page_width) {
                display_.pages[0][static_cast<std::size_t>(y * page_width + at)] =
                    static_cast<std::uint8_t>(attributes[i] & 15);
            }
        }
        ++display_.version;
    }
    charge(pace::state_change_s + pace::fill_pixel_s * static_cast<double>(attributes.size()));
}

void Machine::set_palette_entry(int attribute, int ega_colour) {
    display_.palette[static_cast<std::size_t>(attribute & 15)] =
        static_cast<std::uint8_t>(ega_colour & 63);
    ++display_.version;
    charge(pace::palette_entry_s);
}

void Machine::reset_palette() {
    display_.palette = default_palette;
    ++display_.version;
    charge(pace::palette_entry_s);
}

void Machine::set_clip_rectangle(int x1, int y1, int x2, int y2) {
    Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    clip_ = r;
    // A clip wholly off the page leaves an empty area: x from 700 to 800 becomes 700 to 639, and
    // put_pixel then rejects every pixel.
    clip_area_ = {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, page_width - 1),
                  std::min(r.y2, page_height - 1)};
    charge(pace::state_change_s);
}

void Machine::clear_clip_rectangle() {
    clip_.reset();
    clip_area_ = {0, 0, page_width - 1, page_height - 1};
}

double Machine::seconds_since_midnight() {
    charge(pace::device_read_s);
    return std::floor(host_.clock_seconds() * 100.0) / 100.0;
}

std::string Machine::time_of_day() {
    charge(pace::device_read_s);
    const int whole = static_cast<int>(host_.clock_seconds()) % seconds_per_day;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

double Machine::random_unit() {
    // A plain 32-bit congruential sequence, never reseeded, so every run repeats it.
    random_state_ = random_state_ * 1664525u + 1013904223u;
    // The top 24 bits over 2^24, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<double>(random_state_ >> 8) / 16777216.0;
}

void Machine::take_typed_keys() {
    while (auto key = host_.next_key()) {
        if (key_count_ == key_buffer_size) {
            continue; // a full buffer drops the key, as the keyboard did
        }
        // The free slot wraps round: head 13 with 4 keys held stores at 17 % 15 = 2.
        key_buffer_[static_cast<std::size_t>((key_head_ + key_count_) % key_buffer_size)] = *key;
        ++key_count_;
    }
}

std::string Machine::read_key() {
    charge(pace::device_read_s);
    if (key_count_ == 0) {
        return {};
    }
    const KeyStroke key = key_buffer_[static_cast<std::size_t>(key_head_)];
    key_head_ = (key_head_ + 1) % key_buffer_size;
    --key_count_;
    if (key.character != 0) {
        return std::string(1, static_cast<char>(key.character));
    }
    // Braces make a two-character string; parentheses would ask for zero copies of the second
    // character.
    return std::string{'\0', static_cast<char>(key.scan_code)};
}

void Machine::drop_typed_keys() {
    // Empties the host's queue too, or the next charge would bring those keys in.
    take_typed_keys();
    key_head_ = 0;
    key_count_ = 0;
}

// Colour 5 is binary 0101, so bytes 0, 2, 4 and 6 are FF and the rest 00.
std::vector<std::uint8_t> solid_tile(int colour) {
    std::vector<std::uint8_t> tile(8);
    for (int p = 0; p < 4; ++p) {
        const std::uint8_t byte = ((colour >> p) & 1) ? 0xFF : 0x00;
        tile[static_cast<std::size_t>(p)] = byte;
        tile[static_cast<std::size_t>(p + 4)] = byte;
    }
    return tile;
}

} // namespace pip
