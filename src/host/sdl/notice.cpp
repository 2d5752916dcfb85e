#include "host/sdl/notice.h"

#include "host/common/character_text.h"
#include "host/common/still_host.h"
#include "shell/closing.h"

#include <memory>
#include <string_view>

namespace pip {

namespace {

// The adapter's colour numbers have blue in bit 0 and red in bit 2; ANSI's the other way round.
int ansi_colour(int attribute_colour) {
    return (attribute_colour & 1) << 2 | (attribute_colour & 2) | (attribute_colour & 4) >> 2;
}

std::string ansi_escape(std::uint8_t attribute) {
    const int foreground = attribute & 15;
    std::string escape = "\x1b[0;";
    if ((attribute & 0x80) != 0) {
        escape += "5;";
    }
    escape += std::to_string((foreground & 8 ? 90 : 30) + ansi_colour(foreground));
    escape += ';';
    escape += std::to_string(40 + ansi_colour((attribute >> 4) & 7));
    escape += 'm';
    return escape;
}

// A host with nothing behind it but where the saves went: the closing screen drawn on it is all
// there is.
class SavesAlone final : public StillHost {
  public:
    explicit SavesAlone(const std::string& saved_place) : saved_place_(saved_place) {}
    std::string saved_pictures_place() override { return saved_place_; }

  private:
    const std::string& saved_place_;
};

// A cell a terminal would show as nothing: a blank on black.
bool empty(const TextCell& cell) {
    return character_text(cell.code) == " " && (cell.attribute & 0x70) == 0;
}

} // namespace

Display closing_screen_alone(const std::string& saved_place) {
    SavesAlone host(saved_place);
    // A Program holds both pages and more: too big for the stack of an X error handler.
    const auto program = std::make_unique<Program>(host);
    show_closing_screen(*program);
    return program->machine.display();
}

std::string notice_text(const Display& display, TerminalColour colour) {
    std::string text;
    std::size_t kept = 0; // length of text up to the last row with something on it
    for (int row = 0; row < text_mode_rows; ++row) {
        const TextCell* cells = &display.text[static_cast<std::size_t>(row * text_mode_columns)];
        int length = text_mode_columns;
        while (length > 0 && empty(cells[length - 1])) {
            --length;
        }
        int attribute = -1;
        for (int column = 0; column < length; ++column) {
            if (colour == TerminalColour::ansi && cells[column].attribute != attribute) {
                attribute = cells[column].attribute;
                text += ansi_escape(cells[column].attribute);
            }
            text += character_text(cells[column].code);
        }
        if (attribute >= 0) {
            text += "\x1b[0m";
        }
        text += '\n';
        if (length > 0) {
            kept = text.size();
        }
    }
    text.resize(kept);
    return text;
}

} // namespace pip
