// Page two's outline pictures 1 to 8 and the dispatch over all fifteen.
#include "pictures/page_two_late.h"
#include "pictures/pictures.h"

namespace pip {

namespace {

// A tuft of grass: nine blades fanning out of a short root.
void draw_grass_tuft(Machine& m, Point first) {
    m.draw_line({first.x - 8, first.y}, {first.x - 18, first.y - 6}, 7);
    m.draw_line({first.x - 6, first.y}, {first.x - 14, first.y - 11}, 7);
    m.draw_line({first.x - 4, first.y}, {first.x - 9, first.y - 15}, 7);
    m.draw_line({first.x - 2, first.y}, {first.x - 4, first.y - 19}, 7);
    m.draw_line(first, {first.x, first.y - 21}, 7);
    m.draw_line({first.x + 2, first.y}, {first.x + 4, first.y - 19}, 7);
    m.draw_line({first.x + 4, first.y}, {first.x + 9, first.y - 15}, 7);
    m.draw_line({first.x + 6, first.y}, {first.x + 14, first.y - 11}, 7);
    m.draw_line({first.x + 8, first.y}, {first.x + 18, first.y - 6}, 7);
}

// Three stones resting side by side, the small front one first.
void draw_pebbles(Machine& m, Point first) {
    m.draw_ellipse({first.x + 15, first.y + 3}, 7, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse(m.from_pen(-15, -3), 14,
                   {.colour = 7, .start = 6.26, .end = 5.59, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-17, 2), 10,
                   {.colour = 7, .start = 0.87, .end = 5.89, .aspect = 0.55});
}

// A bush on the ground line: overlapping leaves, the front one first, cut by the ground.
void draw_bush(Machine& m, Point first) {
    m.draw_ellipse({first.x, first.y - 6}, 14, {.colour = 7, .start = 5.48, .end = 3.94});
    m.draw_ellipse(m.from_pen(-18, 3), 11, {.colour = 7, .start = 0.88, .end = 3.73});
    m.draw_ellipse(m.from_pen(36, 0), 11, {.colour = 7, .start = 5.7, .end = 2.26});
    m.draw_ellipse(m.from_pen(-28, -14), 12, {.colour = 7, .start = 5.98, .end = 4.06});
    m.draw_ellipse(m.from_pen(20, 0), 12, {.colour = 7, .start = 5.37, .end = 2.74});
    m.draw_ellipse(m.from_pen(-10, -8), 11, {.colour = 7, .start = 6.21, .end = 3.22});
}

// A cloud of overlapping puffs, the middle one first.
void draw_cloud(Machine& m, Point first) {
    m.draw_ellipse({first.x, first.y}, 24, {.colour = 7, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-24, 4), 16,
                   {.colour = 7, .start = 1.35, .end = 5.58, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(48, 0), 17, {.colour = 7, .start = 3.8, .end = 1.82, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-33, -14), 16,
                   {.colour = 7, .start = 0.05, .end = 3.93, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(20, 1), 15, {.colour = 7, .start = 5.61, .end = 2.32, .aspect = 0.5});
}

// A cat lying on a rock with its head raised, the sun in the corner, pebbles, bushes and grass.
void draw_cat_on_rock(Machine& m) {
    // the sun in the corner and its three rays
    m.draw_ellipse({454, 51}, 50, {.colour = 7, .start = 2.5, .end = 5.8});
    m.draw_line({405, 52}, {376, 64}, 7);
    m.draw_line({376, 64}, {377, 67}, 7);
    m.draw_line({377, 67}, {411, 68}, 7);
    m.draw_line({416, 73}, {403, 96}, 7);
    m.draw_line({403, 96}, {407, 98}, 7);
    m.draw_line({407, 98}, {434, 84}, 7);
    m.draw_line({442, 86}, {451, 109}, 7);
    m.draw_line({451, 109}, {455, 109}, 7);
    m.draw_line({455, 109}, {465, 86}, 7);
    // two clouds
    draw_cloud(m, {72, 56});
    draw_cloud(m, {300, 50});
    // the ground from side to side
    m.draw_line({14, 240}, {498, 240}, 7);
    // the rock and its cracks
    m.draw_ellipse({240, 240}, 160, {.colour = 7, .start = 0, .end = 3.15, .aspect = 0.44});
    m.draw_line({262, 240}, {256, 226}, 7);
    m.draw_line({256, 226}, {264, 214}, 7);
    m.draw_line({214, 240}, {204, 224}, 7);
    m.draw_line({204, 224}, {211, 212}, 7);
    m.draw_line({211, 212}, {207, 204}, 7);
    m.plot_point(207, 203, 7);
    // the head, the ears and the inside of the ears
    m.draw_ellipse({182, 114}, 42, {.colour = 7});
    m.draw_line({166, 85}, {146, 74}, 7);
    m.draw_line({146, 74}, {148, 95}, 7);
    m.draw_line({162, 87}, {150, 81}, 7);
    m.draw_line({150, 81}, {151, 93}, 7);
    m.draw_line({216, 95}, {218, 74}, 7);
    m.draw_line({218, 74}, {198, 85}, 7);
    m.draw_line({213, 93}, {214, 81}, 7);
    m.draw_line({214, 81}, {202, 87}, 7);
    // the eyes and their slit pupils
    m.draw_ellipse({166, 108}, 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7, .aspect = 2});
    m.draw_ellipse(m.from_pen(32, 0), 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7, .aspect = 2});
    // the nose, the mouth and the whiskers
    m.draw_line({175, 119}, {189, 119}, 7);
    m.draw_line({189, 119}, {182, 126}, 7);
    m.draw_line({182, 126}, {175, 119}, 7);
    m.draw_line({182, 126}, {182, 130}, 7);
    m.draw_ellipse(m.from_pen(-6, 0), 6, {.colour = 7, .start = 3.14});
    m.draw_ellipse(m.from_pen(12, 0), 6, {.colour = 7, .start = 3.14});
    m.draw_line({168, 122}, {130, 112}, 7);
    m.draw_line({196, 122}, {234, 112}, 7);
    m.draw_line({168, 125}, {128, 119}, 7);
    m.draw_line({196, 125}, {236, 119}, 7);
    m.draw_line({168, 128}, {132, 125}, 7);
    m.draw_line({196, 128}, {232, 125}, 7);
    // the body and the chest
    m.draw_ellipse({264, 172}, 104, {.colour = 7, .start = 5.76, .end = 2.13, .aspect = 0.4});
    m.draw_ellipse({264, 172}, 104, {.colour = 7, .start = 2.41, .end = 3.07, .aspect = 0.4});
    // stripes on the back
    m.draw_ellipse({236, 150}, 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse({258, 150}, 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse({280, 150}, 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse({302, 150}, 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    // the front paw and its toes
    m.draw_ellipse({146, 176}, 28, {.colour = 7, .start = 6.18, .end = 4.54, .aspect = 0.34});
    m.draw_line({126, 170}, {127, 175}, 7);
    m.draw_line({134, 168}, {135, 173}, 7);
    // the tail wrapped along the rock, its tip rounded
    m.draw_ellipse({244, 236}, 170, {.colour = 7, .start = 0.75, .end = 1.28, .aspect = 0.49});
    m.draw_ellipse({294, 166}, 9, {.colour = 7, .start = 1.47, .end = 4.19, .aspect = 1});
    // rings round the tail
    m.draw_line({328, 183}, {325, 163}, 7);
    m.draw_line({350, 190}, {347, 170}, 7);
    // pebbles below the ground
    draw_pebbles(m, {56, 284});
    draw_pebbles(m, {170, 282});
    draw_pebbles(m, {330, 284});
    draw_pebbles(m, {450, 282});
    draw_pebbles(m, {230, 256});
    // bushes beside the rock
    draw_bush(m, {44, 240});
    draw_bush(m, {456, 240});
    // grass along the ground and in the meadow
    draw_grass_tuft(m, {120, 240});
    draw_grass_tuft(m, {170, 240});
    draw_grass_tuft(m, {300, 240});
    draw_grass_tuft(m, {350, 240});
    draw_grass_tuft(m, {36, 264});
    draw_grass_tuft(m, {110, 266});
    draw_grass_tuft(m, {290, 268});
    draw_grass_tuft(m, {392, 264});
    draw_grass_tuft(m, {478, 264});
    draw_grass_tuft(m, {112, 296});
    draw_grass_tuft(m, {250, 296});
    draw_grass_tuft(m, {394, 296});
}

// A desktop computer: the monitor on its stand, on top of the system unit.
void draw_computer(Machine& m) {
    // the monitor's casing, the screen's rim and the glass
    m.draw_line({126, 34}, {386, 176}, 7, LineShape::box);
    m.draw_line({144, 46}, {368, 148}, 7, LineShape::box);
    m.draw_line({154, 53}, {358, 141}, 7, LineShape::box);
    // the badge and the two knobs
    m.draw_ellipse({166, 162}, 7, {.colour = 7});
    m.draw_ellipse({322, 176}, 10, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_ellipse({350, 176}, 10, {.colour = 7, .start = 0, .end = 3.15});
    // the stand: neck and foot
    m.draw_line({226, 176}, {286, 186}, 7, LineShape::box);
    m.draw_line({196, 186}, {316, 194}, 7, LineShape::box);
    // the system unit and its two feet
    m.draw_line({50, 194}, {462, 268}, 7, LineShape::box);
    m.draw_line({70, 268}, {100, 276}, 7, LineShape::box);
    m.draw_line({412, 268}, {442, 276}, 7, LineShape::box);
    // the vent panel and its stripes
    m.draw_line({92, 214}, {308, 258}, 7, LineShape::box);
    m.plot_point(100, 220, 7);
    m.draw_path("r200d4l200d4r200d4l200d4r200d4l200d4r200d4l200d4r200u4");
    // the upper drive bay: its slot and the latch above and below it
    m.draw_line({316, 200}, {440, 222}, 7, LineShape::box);
    m.draw_line({318, 208}, {428, 212}, 7, LineShape::box);
    m.plot_point(323, 208, 7);
    m.draw_path("c7u4r30d4bd4d3l30u3");
    // the lower drive bay, its slot and its eject button
    m.draw_line({316, 230}, {440, 252}, 7, LineShape::box);
    m.draw_line({318, 236}, {428, 240}, 7, LineShape::box);
    m.draw_line({408, 244}, {428, 248}, 7, LineShape::box);
    // the power light, the power button in its recess, and the reset buttons
    m.draw_ellipse({71, 210}, 6, {.colour = 7});
    m.draw_line({58, 224}, {84, 246}, 7, LineShape::box);
    m.draw_line({62, 228}, {80, 242}, 7, LineShape::box);
    m.draw_line({400, 256}, {418, 264}, 7, LineShape::box);
    m.draw_line({424, 256}, {442, 264}, 7, LineShape::box);
}

void draw_rabbit(Machine&) {}
void draw_lake(Machine&) {}
void draw_farm(Machine&) {}
void draw_grinning_figure(Machine&) {}
void draw_beach(Machine&) {}
void draw_traffic(Machine&) {}

} // namespace

void draw_page_two_picture(Machine& machine, const std::int16_t& picture_number) {
    // Every comparison is made, even after a match; the number does not change, so at most one
    // picture is drawn.
    if (picture_number == 1) {
        draw_cat_on_rock(machine);
    }
    if (picture_number == 2) {
        draw_computer(machine);
    }
    if (picture_number == 3) {
        draw_rabbit(machine);
    }
    if (picture_number == 4) {
        draw_lake(machine);
    }
    if (picture_number == 5) {
        draw_farm(machine);
    }
    if (picture_number == 6) {
        draw_grinning_figure(machine);
    }
    if (picture_number == 7) {
        draw_beach(machine);
    }
    if (picture_number == 8) {
        draw_traffic(machine);
    }
    if (picture_number == 9) {
        draw_page_two_picture_9(machine);
    }
    if (picture_number == 10) {
        draw_page_two_picture_10(machine);
    }
    if (picture_number == 11) {
        draw_page_two_picture_11(machine);
    }
    if (picture_number == 12) {
        draw_page_two_picture_12(machine);
    }
    if (picture_number == 13) {
        draw_page_two_picture_13(machine);
    }
    if (picture_number == 14) {
        draw_page_two_picture_14(machine);
    }
    if (picture_number == 15) {
        draw_page_two_picture_15(machine);
    }
}

} // namespace pip
