// The title sequence: the maker's name flashed in colours, "PRESENTS" and the version, the product
// title flashed, the maker's logo drawn once and flown in as a saved image, the notice panel and
// the prompt, the name's colour animation while it waits for a key, then the wipe from the top and
// the loading banner.
//
// Apart from the one-second pause after the version line nothing waits on the clock: every step
// follows the last as fast as the machine draws, so the pace table alone decides how long a flash
// shows. The keyboard buffer is never emptied, so keys typed ahead are taken one per pause.
//
// At the prompt a click or a tap starts the book as a key does: a tablet or a touch screen has no
// key to press. Only a press that begins at the prompt counts, and only once it is let go, so the
// finger that started the book is off the screen before the chooser first reads the pointer.
#include "title/title.h"

#include "platform/pace.h"
#include "platform/version.h"
#include "title/title_parts.h"

#include <array>
#include <string>
#include <string_view>

namespace pip {

namespace {

constexpr std::string_view maker_name = " Quorvane Bitwright Studio";
constexpr int name_row = 6;
constexpr int name_column = 28;
constexpr std::string_view product_title = "    PIPPALOO COLORS";

constexpr int logo_left = 160;
constexpr int logo_top = 170;
constexpr int logo_landing_x = 250;

constexpr std::int16_t no_wait = 0;
constexpr std::int16_t one_second = 1;

// A whole ellipse drawn in one colour; every aspect of the logo is below 1, so the radius runs
// across.
EllipseOptions outline(int colour, double aspect) {
    EllipseOptions options;
    options.colour = colour;
    options.aspect = aspect;
    return options;
}

int seconds_field(Machine& machine) {
    const std::string time = machine.time_of_day();
    return (time[time.size() - 2] - '0') * 10 + (time[time.size() - 1] - '0');
}

// The notice line on row 34, columns 27-54, in three pieces.
void show_notice_line(Machine& machine) {
    machine.print_at(34, 27, 3, "  Pick a picture, ", LineEnd::no);
    machine.print_at(34, 45, 14, "COLOR", LineEnd::no);
    machine.print_at(34, 50, 3, " it! ", LineEnd::no);
}

// The maker's emblem at the lower left: three lines of text between rules, with a crayon drawn
// beside them, all inside x 0-183, y 288-327.
void show_emblem(Machine& machine) {
    machine.print_at(37, 12, 14, "QUORVANE", LineEnd::no);
    machine.print_at(39, 8, 15, "BITWRIGHT STUDIO", LineEnd::no);
    machine.print_at(41, 8, 7, "crayons & pixels", LineEnd::no);

    // Rules flanking the maker's word and under each text line.
    machine.draw_line({60, 291}, {84, 291}, 7);
    machine.draw_line({156, 291}, {180, 291}, 7);
    machine.draw_line({60, 299}, {180, 299}, 7);
    machine.draw_line({60, 315}, {180, 315}, 7);

    // The crayon, standing on its end: the sharpened tip, the body and the two edges of its paper
    // wrapper, and at its foot a zigzag it has just drawn.
    machine.draw_line({18, 300}, {24, 290}, 7);
    machine.draw_line({24, 290}, {28, 290}, 7);
    machine.draw_line({28, 290}, {34, 300}, 7);
    machine.draw_line({18, 300}, {34, 326}, 7, LineShape::box);
    machine.draw_line({18, 305}, {34, 305}, 7);
    machine.draw_line({18, 321}, {34, 321}, 7);
    machine.plot_point(3, 324, 7);
    machine.draw_path("e3 f3 e3");
}

// A grown-up's closing request (the kiosk's way out) ends the title's waits, so that the session
// can end before the book has started.
bool closing_asked(Machine& machine) {
    return machine.host().closing_requested();
}

// Whether any button of the pointer is down, at the cost of a pointer read.
bool button_down(Machine& machine) {
    Host& host = machine.host();
    const bool down = host.mouse_installed() && host.pointer().buttons != 0;
    machine.charge(pace::device_read_s);
    return down;
}

} // namespace

void blank_title_rows(Machine& machine) {
    const std::string full_blocks(80, static_cast<char>(219));
    for (int row = 1; row <= 41; ++row) {
        machine.print_at(row, 1, 0, full_blocks, LineEnd::no);
    }
}

void save_black_block(Machine& machine, ImageBuffer& block) {
    machine.save_rectangle(10, 10, 245, 76, block);
}

void draw_logo(Machine& machine) {
    // The pen starts at the nose end; this pixel stays as one dark-blue dot.
    machine.plot_point(300, 200, 1);

    // The tail fin, outlined and filled.
    machine.draw_path("bl90 bu5 c11 h20 l10 d20 f10 r20 u10");
    machine.flood_fill(200, 200, 9, 11);

    // The upper wing, from the fin's fill point.
    machine.draw_path("br18 c11 e20 r20 g20 l19");
    machine.flood_fill(237, 194, 9, 11);

    // The body, whose grey covers the roots of the wings.
    machine.plot_point(0, 0, 0);
    machine.draw_ellipse({225, 206}, 35, outline(15, 0.32));
    machine.flood_fill(228, 205, 7, 15);

    // The lower wing, in front of the body.
    machine.draw_path("bl15 c11 g30 r20 e30 l20");
    machine.flood_fill(220, 210, 9, 11);

    // The head, the nose, the eye with its highlight, the ear.
    machine.draw_ellipse({270, 198}, 20, outline(6, 0.36));
    machine.flood_fill(280, 193, 7, 6);
    machine.draw_ellipse({293, 197}, 5, outline(7, 0.4));
    machine.flood_fill(295, 197, 12, 7);
    machine.draw_ellipse({275, 194}, 7, outline(10, 0.4));
    machine.flood_fill(280, 194, 2, 10);
    machine.draw_path("c14 l1 u1 r1 d1");
    machine.draw_ellipse({248, 194}, 15, outline(4, 0.28));
    machine.flood_fill(240, 194, 6, 4);

    // Black strokes that trim the edges of the fin and the wings.
    machine.draw_path(
        "c0 bl65 bu18 l14 bd6 br4 r6 bd53 br8 l12 br10 bu4 r6 bu52 br52 l12 bd4 br7 l6");

    // The curly tail, then the maker's initials Q and B in white on the fin, each letter five
    // pixels wide and seven tall within x 185-195, y 186-192.
    machine.draw_path("bd23 bl35 c15 l4 g2 l2 g2 l4 h2 l4 "
                      "br17 bu22 r2 f1 d3 bl2 f2 bl2 l1 h1 u4 e1 "
                      "br5 d6 r3 e1 u1 h1 l3 br3 e1 u1 h1 l3");
}

void fly_in_logo(Machine& machine, ImageBuffer& logo, const ImageBuffer& block) {
    machine.save_rectangle(logo_left, logo_top, logo_left + 150, logo_top + 80, logo);
    // XOR with itself: the drawn logo disappears.
    machine.restore_rectangle(logo_left, logo_top, logo, PutAction::xor_with);
    // Each copy is XORed over the last without removing it, which streaks a trail behind it.
    for (int x = 9; x <= 241; x += 8) {
        machine.restore_rectangle(x, logo_top, logo, PutAction::xor_with);
    }
    // ANDing the black block over x 18-253, y 170-236 clears the whole trail.
    machine.restore_rectangle(18, logo_top, block, PutAction::and_with);
}

void show_title_sequence(Machine& machine) {
    ImageBuffer logo(logo_buffer_words);
    ImageBuffer block(block_buffer_words);
    save_black_block(machine, block);

    constexpr std::array<int, 6> name_colours = {6, 4, 5, 8, 7, 15};
    for (const int colour : name_colours) {
        machine.print_at(name_row, name_column, colour, maker_name, LineEnd::no);
        pause_seconds(machine, no_wait);
    }
    pause_seconds(machine, no_wait);

    machine.print_at(10, 28, 14, "      P R E S E N T S", LineEnd::no);
    pause_seconds(machine, no_wait);
    machine.print_at(14, 28, 12, std::string("       Version ") + program_version + " ",
                     LineEnd::no);
    pause_seconds(machine, one_second);

    constexpr std::array<int, 5> title_colours = {6, 4, 5, 8, 7};
    for (const int colour : title_colours) {
        machine.print_at(18, 28, colour, product_title, LineEnd::no);
        pause_seconds(machine, no_wait);
    }
    machine.print_at(18, 28, 10, product_title, LineEnd::no);

    draw_logo(machine);
    fly_in_logo(machine, logo, block);
    machine.restore_rectangle(logo_landing_x, logo_top, logo, PutAction::copy);

    show_notice_line(machine);
    machine.print_at(40, 27, 11, "    Press ANY key to Start  ", LineEnd::no);
    show_emblem(machine);

    cycle_maker_name(machine);
    if (closing_asked(machine)) {
        return; // straight on to the closing screen
    }

    blank_title_rows(machine);
    machine.print_at(2, 18, 11, "PROGRAM IS BEING LOADED PLEASE WAIT", LineEnd::no);
    // The buffers go with this scope: nothing of the sequence outlives it.
}

void cycle_maker_name(Machine& machine) {
    std::int16_t colour = 0;
    auto advance = [&colour] { colour = static_cast<std::int16_t>(colour % 13 + 1); };
    std::string key;
    // The mouse glue is not set up yet, so the pointer is asked straight from the host.
    bool held_from_before = button_down(machine);
    bool pressed_here = false;
    bool clicked = false;
    while (key.empty() && !clicked && !closing_asked(machine)) {
        key = machine.read_key();
        if (!button_down(machine)) {
            clicked = pressed_here;
            held_from_before = false;
        } else if (!held_from_before) {
            pressed_here = true;
        }
        for (std::size_t i = 0; i < maker_name.size(); ++i) {
            if (maker_name[i] == ' ') {
                continue;
            }
            advance();
            machine.print_at(name_row, name_column + static_cast<int>(i), colour,
                             maker_name.substr(i, 1), LineEnd::no);
        }
        advance();
    }
}

void pause_seconds(Machine& machine, const std::int16_t& seconds) {
    // Whole seconds are counted from the clock's seconds field as it steps, so the minute boundary
    // (59 to 0) counts as one second like any other.
    int last = seconds_field(machine);
    int elapsed = 0;
    while (true) {
        if (!machine.read_key().empty() || closing_asked(machine)) {
            return;
        }
        const int now = seconds_field(machine);
        elapsed += (now - last + 60) % 60;
        last = now;
        if (elapsed >= seconds) {
            return;
        }
    }
}

} // namespace pip
