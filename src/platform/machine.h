// The emulated machine: an EGA screen of two 640x350 pages in 16 attributes (page 0 shown and
// drawn on), the 64-colour palette, an 8x8 text grid over the graphics, the drawing state (pen,
// foreground and drawing colours, clip rectangle), the drawing services, the path and music
// languages, the clock, the random sequence and the 15-key type-ahead buffer.
//
// Every service charges its period cost (platform/pace.h) through the Host, which is the
// machine's only contact with the outside world. Nothing here is global: each run, and each test,
// builds its own Machine.
//
// Pen position: the last point referenced by an operation (a point, a line's end, an ellipse's
// centre, a fill's start, the end of a path). Drawing colour: set by every point, line, ellipse,
// solid fill and path colour command; path strokes draw in it. Optional arguments are
// std::optional: absent is distinct from every value, 0 included.
#pragma once

#include "platform/display.h"
#include "platform/host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// A rectangle of pixels, both corners included.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

enum class LineShape { line, box, filled_box };
enum class LineEnd { yes, no };
enum class PutAction { copy, and_with, xor_with };

// The aspect a circle gets when none is given: round on the 4:3 monitor.
constexpr double default_aspect = 187.0 / 256.0;

struct EllipseOptions {
    std::optional<int> colour = {};   // absent: the foreground colour
    std::optional<double> start = {}; // radians anticlockwise from +x; negative adds a radius line
    std::optional<double> end = {};
    std::optional<double> aspect = {}; // absent: default_aspect
};

// A rectangle saved by save_rectangle, counted in 16-bit words as on the period machine: two
// header words (width in pixels, height) and then, per row, the four bit planes of the row
// packed 8 pixels to a byte, most significant bit leftmost. Allocate it with the word count.
using ImageBuffer = std::vector<std::uint16_t>;

// Thrown out of any service when the outside world asks the program to end.
struct EndRequested {};

class Machine {
  public:
    explicit Machine(Host& host);

    Host& host() { return host_; }
    // Report the period cost of an operation; takes in typed keys; throws EndRequested.
    void charge(double seconds);

    // Screen mode and text.
    void set_screen_mode(ScreenMode mode);
    void set_text_grid(int columns, int rows);
    void set_colours(std::optional<int> foreground, std::optional<int> background = {});
    void move_text_cursor(int row, int column);
    void print_text(std::string_view text, LineEnd end = LineEnd::yes);
    void print_number(int value); // blank or minus, digits, blank, line end
    // The common triple: foreground colour, cursor, text.
    void print_at(int row, int column, int colour, std::string_view text,
                  LineEnd end = LineEnd::yes);
    void clear_screen();

    // Drawing.
    void plot_point(int x, int y, std::optional<int> colour = {});
    Point read_pen() const { return pen_; }
    Point from_pen(int dx, int dy) const { return {pen_.x + dx, pen_.y + dy}; }
    void draw_line(Point from, Point to, std::optional<int> colour = {},
                   LineShape shape = LineShape::line);
    void draw_ellipse(Point centre, int radius, const EllipseOptions& options = {});
    void flood_fill(int x, int y, int colour, int border);
    void flood_fill_tile(int x, int y, std::span<const std::uint8_t> tile, int border);
    // False, and nothing saved, when the rectangle does not fit the buffer.
    bool save_rectangle(int x1, int y1, int x2, int y2, ImageBuffer& buffer);
    void restore_rectangle(int x, int y, const ImageBuffer& buffer, PutAction action);
    void copy_page(int from, int to);
    // Pixels x to x + size - 1 of row y on page 0 set to the given attributes, unclipped but
    // within the page: what an undo puts back. Not a service of the period machine; it costs what
    // a fill's runs cost.
    void put_pixels(int x, int y, std::span<const std::uint8_t> attributes);
    void set_palette_entry(int attribute, int ega_colour);
    void reset_palette();
    void set_clip_rectangle(int x1, int y1, int x2, int y2);
    void clear_clip_rectangle();

    // The two command languages.
    void draw_path(std::string_view path);
    void play_music(std::string_view music);

    // Clock, random sequence, keyboard.
    double seconds_since_midnight(); // in hundredths
    std::string time_of_day();       // "hh:mm:ss"
    double random_unit();            // [0, 1), the same sequence on every run
    std::string read_key();          // "", one character, or "\0" and the scan code
    void drop_typed_keys();          // empties the type-ahead buffer

    // Inspection, for hosts and tests.
    const Display& display() const { return display_; }
    int pixel(int x, int y, int page = 0) const;
    int foreground() const { return foreground_; }
    int drawing_colour() const { return drawing_colour_; }
    std::optional<Rect> clip() const { return clip_; }
    int text_rows() const { return text_rows_; }
    int key_buffer_count() const { return key_count_; }

  private:
    static constexpr int key_buffer_size = 15;

    void take_typed_keys();
    // One pixel of page 0 in the given colour, if inside the clip rectangle and the page.
    void put_pixel(int x, int y, int colour) {
        if (x < clip_area_.x1 || x > clip_area_.x2 || y < clip_area_.y1 || y > clip_area_.y2) {
            return;
        }
        display_.pages[0][static_cast<std::size_t>(y * page_width + x)] =
            static_cast<std::uint8_t>(colour & 15);
        ++display_.version;
    }
    // A straight line with both end pixels, in colour, clipped; returns the pixels it covers.
    int stroke(Point from, Point to, int colour);
    // The flood fill's walk over the runs of its area; the writer decides what each run gets.
    template <class Writer> void fill_spans(int x, int y, int border, const Writer& writer);
    void print_character(std::uint8_t code);
    void text_line_end();

    Host& host_;
    Display display_;
    Point pen_{};
    int foreground_ = 15;
    int background_ = 0;
    int drawing_colour_ = 15;
    std::optional<Rect> clip_;
    Rect clip_area_{0, 0, page_width - 1, page_height - 1}; // the clip, or the whole page
    int text_columns_ = 80;
    int text_rows_ = 25;
    int cursor_row_ = 1;
    int cursor_column_ = 1;
    std::uint32_t random_state_;
    std::array<KeyStroke, key_buffer_size> key_buffer_{};
    int key_head_ = 0;
    int key_count_ = 0;

    // What the span fill (platform/fill.cpp) keeps from one fill to the next, so that a fill
    // allocates nothing once the first has run.
    struct FillScratch {
        // Row y is still to be scanned over x1-x2 for runs next to the run parent_x1-parent_x2
        // of row y - dy; parent_x1 > parent_x2: there is none.
        struct Span {
            int y, x1, x2, parent_x1, parent_x2, dy;
        };
        std::vector<std::uint8_t> marks; // per pixel: the number of the last fill to reach it
        std::uint8_t number = 0;
        std::vector<Span> spans;
        std::vector<std::uint8_t> tile_rows; // each tile line drawn out to the page width
    };
    FillScratch fill_scratch_;
};

// The tile of a solid colour: two equal lines, byte p FF where bit p of the colour is set.
std::vector<std::uint8_t> solid_tile(int colour);

} // namespace pip
