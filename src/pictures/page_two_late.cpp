#include "pictures/page_two_late.h"

namespace pip {

void draw_page_two_picture_9(Machine&) {}
void draw_page_two_picture_10(Machine&) {}
void draw_page_two_picture_11(Machine&) {}
void draw_page_two_picture_12(Machine&) {}
// A steam locomotive with one carriage: the large driving wheel under the cab, the boiler with
// its D-shaped front piece, the funnel and the dome, and the carriage with its windows behind.
void draw_page_two_picture_13(Machine& m) {
    // the large driving wheel and its hub
    m.draw_ellipse({233, 226}, 20, {.colour = 7});
    m.draw_ellipse({233, 226}, 65, {.colour = 7});
    // the cab with its roof and window, and the top of the boiler
    m.draw_path("c7br40bu38u105l100u10r115d10l100d67r20u54r50d54r15l219");
    // the rounded front of the boiler
    m.draw_ellipse({64, 184}, 40, {.colour = 7, .start = 2.13, .end = 3.25, .aspect = 2});
    // the front piece: its right half, its upright edge, then the bottom of the boiler
    m.draw_ellipse({40, 204}, 22, {.colour = 7, .start = 4.55, .end = 1.7});
    m.draw_path("c7bl4u16d32 bu27 br20 r128");
    m.draw_ellipse({47, 204}, 20, {.colour = 7, .start = 2.3, .end = 4, .aspect = 1.05});
    // the front wheel and its hub, and the rod between the wheels
    m.draw_ellipse({96, 234}, 46, {.colour = 7});
    m.draw_ellipse({96, 234}, 10, {.colour = 7});
    m.draw_line({136, 217}, {169, 217}, 7);
    // the funnel, wide at the top, with two bands across it
    m.draw_line({130, 149}, {148, 47}, 7);
    m.draw_line({148, 47}, {71, 47}, 7);
    m.draw_line({71, 47}, {88, 149}, 7);
    m.draw_line({75, 67}, {144, 67}, 7);
    m.draw_line({140, 90}, {78, 90}, 7);
    // the dome: its base below the boiler's top line, its top and its sides
    m.draw_ellipse({161, 150}, 20, {.colour = 7, .start = 3.2});
    m.draw_ellipse({161, 141}, 14, {.colour = 7, .start = 0, .end = 3});
    m.draw_line({175, 141}, {175, 150}, 7);
    m.draw_line({147, 141}, {147, 150}, 7);
    // rivets along the boiler
    m.draw_ellipse({66, 184}, 1, {.colour = 7});
    m.draw_ellipse({86, 184}, 1, {.colour = 7});
    m.draw_ellipse({106, 184}, 1, {.colour = 7});
    m.draw_ellipse({126, 184}, 1, {.colour = 7});
    m.draw_ellipse({146, 184}, 1, {.colour = 7});
    m.draw_ellipse({166, 184}, 1, {.colour = 7});
    m.draw_ellipse({186, 184}, 1, {.colour = 7});
    // the carriage's wheels and hubs
    m.draw_ellipse({356, 249}, 40, {.colour = 7});
    m.draw_ellipse({356, 249}, 10, {.colour = 7});
    m.draw_ellipse({441, 249}, 40, {.colour = 7});
    m.draw_ellipse({441, 249}, 10, {.colour = 7});
    // the carriage: bands across its lower part, its sides and roof, two windows
    m.draw_path("c7bu33r36l160u8r160u8l160u8r160d24l160u94l10u8r180d8l180r170d80u20bl26l40u45r40d45"
                "bl70l40u45r40d45");
    // the coupling between locomotive and carriage
    m.draw_line({273, 184}, {316, 184}, 7);
}
namespace {

// One heart from the centre of its left lobe: the two lobes across the top, then the two sides,
// arcs of one large circle each, running down from the lobes to the point.
void draw_heart(Machine& m, Point left_lobe) {
    m.draw_ellipse(left_lobe, 24, {.colour = 7, .start = 0.65, .end = 3.5});
    m.draw_ellipse(m.from_pen(38, 0), 24, {.colour = 7, .start = 5.93, .end = 2.49});
    // the left side, then the right side
    m.draw_ellipse(m.from_pen(2, -24), 70, {.colour = 7, .start = 3.59, .end = 4.41, .aspect = 1});
    m.draw_ellipse(m.from_pen(-42, 0), 70, {.colour = 7, .start = 5.01, .end = 5.84, .aspect = 1});
}

} // namespace

// Six hearts and six ovals, alternating along three staggered rows.
void draw_page_two_picture_14(Machine& m) {
    // the top row
    draw_heart(m, {56, 62});
    m.draw_ellipse({196, 74}, 42, {.colour = 7, .aspect = 0.6});
    draw_heart(m, {297, 62});
    m.draw_ellipse({437, 74}, 42, {.colour = 7, .aspect = 0.6});
    // the middle row
    m.draw_ellipse({75, 163}, 42, {.colour = 7, .aspect = 0.6});
    draw_heart(m, {177, 151});
    m.draw_ellipse({316, 163}, 42, {.colour = 7, .aspect = 0.6});
    draw_heart(m, {418, 151});
    // the bottom row
    draw_heart(m, {56, 241});
    m.draw_ellipse({196, 253}, 42, {.colour = 7, .aspect = 0.6});
    draw_heart(m, {297, 241});
    m.draw_ellipse({437, 253}, 42, {.colour = 7, .aspect = 0.6});
}
// Concentric arcs about the four corners: the rings of each corner end on the frame or on the
// rings of the corners beside it, and the four largest leave a diamond in the middle.
void draw_page_two_picture_15(Machine& m) {
    // the top left corner
    m.draw_ellipse({55, 61}, 30, {.colour = 7});
    m.draw_ellipse({55, 61}, 60, {.colour = 7, .start = 3.960, .end = 0.848});
    m.draw_ellipse({55, 61}, 90, {.colour = 7, .start = 4.239, .end = 0.524});
    m.draw_ellipse({55, 61}, 120, {.colour = 7, .start = 4.364, .end = 0.384});
    m.draw_ellipse({55, 61}, 150, {.colour = 7, .start = 5.084, .end = 0.305});
    m.draw_ellipse({55, 61}, 180, {.colour = 7, .start = 5.385, .end = 0.255});
    m.draw_ellipse({55, 61}, 210, {.colour = 7, .start = 5.549, .end = 5.981});
    // the top right corner
    m.draw_ellipse({456, 61}, 30, {.colour = 7});
    m.draw_ellipse({456, 61}, 60, {.colour = 7, .start = 2.294, .end = 5.488});
    m.draw_ellipse({456, 61}, 90, {.colour = 7, .start = 2.618, .end = 5.198});
    m.draw_ellipse({456, 61}, 120, {.colour = 7, .start = 2.757, .end = 5.070});
    m.draw_ellipse({456, 61}, 150, {.colour = 7, .start = 2.837, .end = 4.341});
    m.draw_ellipse({456, 61}, 180, {.colour = 7, .start = 2.887, .end = 4.040});
    m.draw_ellipse({456, 61}, 210, {.colour = 7, .start = 3.444, .end = 3.876});
    // the bottom left corner
    m.draw_ellipse({55, 266}, 30, {.colour = 7});
    m.draw_ellipse({55, 266}, 60, {.colour = 7, .start = 5.469, .end = 2.323});
    m.draw_ellipse({55, 266}, 90, {.colour = 7, .start = 5.777, .end = 2.044});
    m.draw_ellipse({55, 266}, 120, {.colour = 7, .start = 5.911, .end = 1.919});
    m.draw_ellipse({55, 266}, 150, {.colour = 7, .start = 5.988, .end = 1.199});
    m.draw_ellipse({55, 266}, 180, {.colour = 7, .start = 6.036, .end = 0.899});
    m.draw_ellipse({55, 266}, 210, {.colour = 7, .start = 0.302, .end = 0.734});
    // the bottom right corner
    m.draw_ellipse({456, 266}, 30, {.colour = 7});
    m.draw_ellipse({456, 266}, 60, {.colour = 7, .start = 0.795, .end = 3.956});
    m.draw_ellipse({456, 266}, 90, {.colour = 7, .start = 1.085, .end = 3.648});
    m.draw_ellipse({456, 266}, 120, {.colour = 7, .start = 1.213, .end = 3.514});
    m.draw_ellipse({456, 266}, 150, {.colour = 7, .start = 1.942, .end = 3.437});
    m.draw_ellipse({456, 266}, 180, {.colour = 7, .start = 2.243, .end = 3.388});
    m.draw_ellipse({456, 266}, 210, {.colour = 7, .start = 2.407, .end = 2.840});
}
void draw_page_two_thumbnails_9_to_15(Machine&) {}

} // namespace pip
