#include "shell/closing.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pip {

namespace {

struct NoticeLine {
    int row;
    int column;
    std::optional<int> foreground; // absent: the colours of the line before
    std::optional<int> background;
    std::string_view text;
};

// The grown-ups' two lines; where pictures were saved they say where instead.
constexpr int grown_ups_row = 17;
constexpr std::string_view saved_in = "Grown-ups: the pictures saved today are in";
// The place's line ends before the last column, so its line end cannot scroll the screen.
constexpr std::size_t place_width = 80 - 23;

// The place as it fits its line: a long one keeps its end, where the folder's own name is.
std::string fitted(std::string_view place) {
    if (place.size() <= place_width) {
        return std::string(place);
    }
    return "..." + std::string(place.substr(place.size() - (place_width - 3)));
}

// A foreground above 15 is the colour 16 lower, blinking.
constexpr int blinking_light_green = 26;

constexpr std::array<NoticeLine, 14> notice = {{
    {2, 31, 14, 4, "  Thank you for colouring!  "},
    {4, 31, 1, 7, "  PIPPALOO COLORS  "},
    {7, 20, 6, 0, "Every picture you coloured today was your very own."},
    {10, 20, 11, 0, "Next time the book opens fresh again, with every"},
    {11, 20, {}, {}, "picture waiting for your colours."},
    {13, 27, 14, 0, "Stay "},
    {13, 32, blinking_light_green, 0, "HAPPY"},
    {13, 37, 14, 0, " and come back soon!"},
    {grown_ups_row, 23, 15, 0, "Grown-ups: nothing to set up and nothing"},
    {grown_ups_row + 1, 23, 15, 0, "to tidy away. Just start the book again."},
    {20, 28, 12, 0, "Tips for next time:"},
    {21, 28, {}, {}, " Pick a picture, a crayon, then a shape."},
    {22, 28, {}, {}, " In a picture, Colors gives new crayons"},
    {23, 28, {}, {}, " and the S box a light show. Bye-bye!"},
}};

} // namespace

void show_closing_screen(Program& program) {
    Machine& m = program.machine;
    program.input.mouse_hide();
    m.clear_screen();
    m.set_screen_mode(ScreenMode::text);
    m.set_text_grid(80, 25);
    // Asked of the host, which alone knows where a save went.
    const std::string place = fitted(m.host().saved_pictures_place());
    for (NoticeLine line : notice) {
        if (!place.empty() && line.row == grown_ups_row) {
            line.text = saved_in;
        } else if (!place.empty() && line.row == grown_ups_row + 1) {
            line.text = place;
        }
        if (line.foreground) {
            m.set_colours(line.foreground, line.background);
        }
        m.move_text_cursor(line.row, line.column);
        m.print_text(line.text);
    }
}

} // namespace pip
