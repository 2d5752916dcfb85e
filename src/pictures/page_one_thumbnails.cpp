// The thumbnails of chooser page one, cells 1 to 14.
//
// Each is a small coloured drawing inside its cell's pick rectangle, so that a click on any of
// it picks its picture. A black point places the pen and sets a colour nobody sees; each path
// string names its own colour where it starts, and a string without a colour command goes on in
// the colour the one before it left.
#include "pictures/pictures.h"

namespace pip {

namespace {

// Cell 1: a yellow house with a door and two windows, the green ground and white pickets.
void draw_house_thumbnail(Machine& m) {
    m.plot_point(62, 78, 0);
    m.draw_path("c14e15f15l30br3d28r24u28bl15bd28u10r6d10bl13bu22r5d5l5u5br15r5d5l5u5");
    m.draw_path("bl37bd22c2r69");
    m.draw_path("bl66bu1c15u7e2f2d7u7e2f2d7u7e2f2d7u7e2f2d7");
    m.draw_path("br25u7e2f2d7u7e2f2d7u7e2f2d7u7e2f2d7u7e2f2d7u7e2f2d7");
}

// Cell 2: a cyan castle with towers, battlements and a gate below a white mountain ridge.
void draw_castle_thumbnail(Machine& m) {
    m.plot_point(142, 105, 0);
    m.draw_path("c3u25u3r3d3r4u3r3d13r3u3r3d3r3u3r3d3r3u3r3d3r3u3r3d3r3u3r3d3"
                "u10u3r3d3r4u3r3d28l50");
    m.draw_path("br20u7e5f5d7");
    m.draw_path("bl39bu31c15e14f8e12f17e8f10");
}

// Cell 3: the green pine tree of picture 3.
void draw_pine_tree_thumbnail(Machine& m) {
    m.plot_point(0, 0, 0);
    m.draw_path("bd103br250c10u10l10e6l4e6l2e6l2e4f4l2f6l2f6l4f6l20r10d10l7");
}

// Cell 4: a red car with brown wheels whose upper halves are yellow, on a grey road in front of
// brown buildings.
void draw_car_thumbnail(Machine& m) {
    m.plot_point(350, 96, 0);
    m.draw_path("c12l34u10r10e8r20f8r6d10l18");
    m.draw_path("bl24bu10r36bl18bu8d8");
    m.draw_ellipse({327, 95}, 5, {.colour = 6});
    m.draw_ellipse({327, 95}, 5, {.colour = 14, .start = 0, .end = 3.1});
    m.draw_ellipse({356, 95}, 5, {.colour = 6});
    m.draw_ellipse({356, 95}, 5, {.colour = 14, .start = 0, .end = 3.1});
    m.draw_path("bl47bd6c7r69bl69bu31c6r8u10r14d12r16u14r14d10r17bl57bu4r2br3r2bl7bd4r2br3r2br23bu6"
                "r2br3r2bl7bd5r2br3r2");
}

// Cell 5: a yellow clown face with light cyan eyes and a light red nose and grin, his pointed
// light red hat with a yellow pompom, a light cyan ruffle under his chin, three balls over his
// left glove and three balloons whose strings his right glove holds.
void draw_clown_thumbnail(Machine& m) {
    m.draw_ellipse({432, 88}, 18, {.colour = 14});
    m.draw_ellipse({428, 86}, 3, {.colour = 11});
    m.draw_ellipse({436, 86}, 3, {.colour = 11});
    m.draw_ellipse({433, 91}, 3, {.colour = 12});
    m.draw_ellipse(m.from_pen(0, 4), 7, {.colour = 12, .start = 3.5, .end = 5.9});
    // the hat and its brim, the pompom on its tip
    m.plot_point(419, 76, 0);
    m.draw_path("c12e13f13l26bl3r32");
    m.draw_ellipse({432, 60}, 3, {.colour = 14});
    // the ruffle: its edge and its pleats under the chin
    m.draw_ellipse({432, 100}, 20, {.colour = 11, .start = 3.1416, .end = 6.2832, .aspect = 0.4});
    m.draw_line({420, 102}, {419, 106}, 11);
    m.draw_line({428, 103}, {428, 108}, 11);
    m.draw_line({436, 103}, {436, 108}, 11);
    m.draw_line({444, 102}, {445, 106}, 11);
    // three balls over the left glove and its sleeve
    m.draw_ellipse({400, 80}, 3, {.colour = 14});
    m.draw_ellipse({405, 70}, 3, {.colour = 11});
    m.draw_ellipse({410, 80}, 3, {.colour = 12});
    m.draw_ellipse({405, 98}, 4, {.colour = 14, .aspect = 1});
    m.draw_line({403, 102}, {401, 116}, 12);
    m.draw_line({407, 102}, {409, 116}, 12);
    // three balloons, their strings down to the right glove, and its sleeve
    m.draw_ellipse({455, 64}, 4, {.colour = 12, .aspect = 1.4});
    m.draw_ellipse({462, 60}, 4, {.colour = 11, .aspect = 1.4});
    m.draw_ellipse({466, 69}, 4, {.colour = 12, .aspect = 1.4});
    m.draw_line({455, 68}, {459, 100}, 12);
    m.draw_line({462, 64}, {460, 100}, 11);
    m.draw_line({466, 73}, {461, 100}, 12);
    m.draw_ellipse({460, 104}, 4, {.colour = 14, .aspect = 1});
    m.draw_line({458, 108}, {456, 116}, 12);
    m.draw_line({462, 108}, {464, 116}, 12);
}

// Cell 6: a light cyan ball rolling up to a pin.
void draw_bowling_thumbnail(Machine& m) {
    m.plot_point(48, 183, 0);
    m.draw_path("c11u3e5r8f5d6g5l8h5u3br36bd10l7h4u16e7u8h3u8e4r6f4d8g3d8f7d16g4l7bl4bu31r8");
}

// Cell 7: three green jets seen from above under the yellow monogram, the leader and its two
// wingmen behind it; the monogram's colour stays the foreground colour for the thumbnails after
// it.
void draw_aeroplane_thumbnail(Machine& m) {
    m.set_colours(14);
    m.move_text_cursor(19, 21);
    m.print_text("QZ");
    m.plot_point(168, 171, 0);
    // the leader: the fuselage, the tailplane at its back, the nose, the swept wings
    m.draw_ellipse(m.from_pen(0, 0), 15, {.colour = 2, .aspect = 0.2});
    m.draw_path("bl10bu1h5l2f4bd4g4r2e5bd2bl3");
    m.draw_ellipse(m.from_pen(30, -3), 6, {.colour = 2, .aspect = 0.3});
    m.draw_path("bl11bu2h11l4f9bd8g9r4e11");
    // the wingmen above and below, behind it
    m.draw_ellipse({146, 152}, 8, {.colour = 2, .aspect = 0.2});
    m.draw_path("bu1h6l3f6bd2g6r3e6");
    m.draw_ellipse({146, 189}, 8, {.colour = 2, .aspect = 0.2});
    m.draw_path("bu1h6l3f6bd2g6r3e6");
}

// The thumbnails of cells 8 to 14 of chooser page one: small coloured line drawings, not meant
// to be filled. Cell 10's sun has no colour of its own: it takes the foreground colour that
// cell 7's monogram left, and cell 11's letters leave the foreground at 12.
void draw_cells_8_to_14(Machine& m) {
    // cell 8: a planet with a continent, a satellite and a moon
    m.plot_point(276, 185, 0);
    m.draw_ellipse(m.from_pen(0, 0), 20, {.colour = 14, .start = 0.8, .end = 3.9});
    m.draw_path("bl8bu5e4r5f3d3g3l5h4u1");
    m.draw_path("bu32c14r6d6l6u6bd3c12l2u2l10d4r10u2br8r2u2r10d4l10u2");
    m.draw_ellipse(m.from_pen(-30, -15), 3, {.colour = 13});

    // cell 9: a fish with three bubbles rising from its mouth, and two smaller fish of the shoal
    // above it
    m.plot_point(340, 175, 0);
    m.draw_ellipse(m.from_pen(0, 0), 15, {.colour = 2, .aspect = 0.2});
    m.draw_path("br15c10e5d10h5bl19bu3e3r4f3");
    m.draw_ellipse(m.from_pen(-30, -10), 3, {.colour = 9});
    m.draw_ellipse(m.from_pen(3, -10), 3, {.colour = 9});
    m.draw_ellipse(m.from_pen(-2, -10), 3, {.colour = 9});
    m.draw_ellipse({346, 152}, 8, {.colour = 9, .aspect = 0.3});
    m.draw_path("c9br8e3d6h3");
    m.draw_ellipse({362, 140}, 8, {.colour = 9, .aspect = 0.3});
    m.draw_path("c9br8e3d6h3");

    // cell 10: a three-masted ship at sea under the sun, two sails on each mast hanging in front
    // of it, their feet bellied by the wind; the main mast in the middle is the tallest
    m.plot_point(412, 146, 0);
    m.draw_ellipse(m.from_pen(0, 0), 6);
    m.draw_path("bd40bl14c9r70");
    m.draw_path("bl16c7l32h4r40g4bl28bu4"
                "u6bl3h1u5bl1r10bl1d5g1l6br3bu6u2bl2h1u4bl1r8bl1d4g1l4br2bu5u5br12bd24"
                "u6bl3h1u5bl1r10bl1d5g1l6br3bu6u2bl2h1u4bl1r8bl1d4g1l4br2bu5u9br12bd28"
                "u6bl3h1u5bl1r10bl1d5g1l6br3bu6u2bl2h1u4bl1r8bl1d4g1l4br2bu5u5");

    // cell 11: alphabet blocks, each row of letters and then its row of squares
    m.plot_point(67, 235, 0);
    m.set_colours(12);
    m.move_text_cursor(29, 10);
    m.print_text("A");
    m.draw_path("br1bu15c15r15d15l15u15");
    m.move_text_cursor(31, 9);
    m.print_text("B C");
    m.draw_path("bl8bd16c15r15d15l15u15br16r15d15l15u15");
    m.move_text_cursor(33, 8);
    m.print_text("D E F");
    m.draw_path("bl24bd16c15r15d15l15u15br16r15d15l15u15br16r15d15l15u15");

    // cell 12: a fire engine, its wheels under their arches
    m.draw_ellipse({147, 257}, 5, {.colour = 6});
    m.draw_ellipse(m.from_pen(0, 0), 8, {.colour = 12, .start = 0, .end = 3});
    m.draw_ellipse(m.from_pen(30, 0), 5, {.colour = 6});
    m.draw_ellipse(m.from_pen(0, 0), 8, {.colour = 12, .start = 0.6, .end = 3});
    m.draw_ellipse(m.from_pen(12, 0), 5, {.colour = 6});
    m.draw_ellipse(m.from_pen(0, 0), 8, {.colour = 12, .start = 0, .end = 2.5});
    // the body, the cab and its window, the ladder, the lamp
    m.draw_path("bl52bu7c12u16r42d16l42");
    m.draw_path("br42r18u12h6l12d18");
    m.draw_path("br4bu14r8d6l8u6");
    m.draw_path("bl42bu6c15r36bu4l36d4br6u4br6d4br6u4br6d4br6u4br6d4");
    m.draw_path("br7bd1c13u4r4d4l4");

    // cell 13: a rainbow arching over the mountains and the castle on the middle peak, its feet
    // on the ground at the left, a white cap on the right peak, the sun setting behind the middle
    // peak's slope
    m.plot_point(221, 256, 0);
    m.draw_path("c6r29e8f8e5c15e2f2c6f5r13");
    m.draw_path("c3bl39bu4u12r2d2r2u2r2d2r2u2d12br8bu2");
    m.draw_ellipse(m.from_pen(-10, 0), 25, {.colour = 2, .start = 0.4, .end = 3});
    m.draw_ellipse(m.from_pen(0, 0), 30, {.colour = 3, .start = 0.64, .end = 3.1});
    m.draw_ellipse(m.from_pen(0, 0), 35, {.colour = 4, .start = 0.8, .end = 3.1});
    m.draw_ellipse(m.from_pen(0, 0), 40, {.colour = 5, .start = 0.92, .end = 3.24});
    m.draw_ellipse(m.from_pen(-15, 0), 4, {.colour = 14, .start = 0.64, .end = 4.4});

    // cell 14: a space shuttle beside its tank, the launch tower, the horizon, the sun
    m.plot_point(347, 262, 0);
    m.draw_path("c12u34e3r2f3d34l8");
    m.draw_path("bl2bu4c11u20h3g3d14g4d2r10");
    m.draw_path("br17bd4c7u40r8d40bu10l8bu10r8bu10l8bu4l7c9bd34bl45r70");
    m.draw_ellipse({321, 228}, 8, {.colour = 14});
}

} // namespace

void draw_page_one_thumbnails(Machine& machine) {
    draw_house_thumbnail(machine);
    draw_castle_thumbnail(machine);
    draw_pine_tree_thumbnail(machine);
    draw_car_thumbnail(machine);
    draw_clown_thumbnail(machine);
    draw_bowling_thumbnail(machine);
    draw_aeroplane_thumbnail(machine);
    draw_cells_8_to_14(machine);
}

} // namespace pip
