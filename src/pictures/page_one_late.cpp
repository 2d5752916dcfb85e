// Page one's outline pictures 8 to 14 and the thumbnails of cells 8 to 14.
//
// Every picture starts with a black point at the screen origin, which places the pen there;
// every outline after it is colour 7, so the drawing colour stays 7 and most path strings carry
// no colour of their own.
#include "pictures/page_one_late.h"

namespace pip {

namespace {

// One fish of the shoal, from its first point: the back and the belly are two flat arcs of one
// long ellipse, the mouth a stepped notch between their left ends.
void draw_fish(Machine& m, Point first) {
    m.plot_point(first.x, first.y, 0);
    // the back
    m.draw_ellipse(m.from_pen(150, 50), 100, {.colour = 7, .start = 0.3, .end = 3, .aspect = 0.2});
    // the mouth
    m.draw_path("c7 bl100bu2d2bd1r4bd1r4bd1r4d2l4bd1l4bd1l4");
    // the belly
    m.draw_ellipse(m.from_pen(100, 0), 100, {.colour = 7, .start = 3.2, .end = 6, .aspect = 0.2});
    // the dorsal fin
    m.draw_ellipse(m.from_pen(20, -25), 50,
                   {.colour = 7, .start = 1, .end = 3, .aspect = 0.266667});
    // the fin's stripes and the forked tail
    m.draw_path("c7bu10bl30g6br4e6br6g6br4e6br8g4br34e4g4f5br49bd13u2e4r1e4r1e2r4f2r1f2r1f2r1f2r1"
                "f2d2g8d2f8d2l1g2l1g2l1g2l1g2l4h2l1h2l1h2l1h2l1h2");
    // the eye and its pupil
    m.draw_ellipse(m.from_pen(-170, -15), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7, .aspect = 0.24});
    // the gill stripes
    m.draw_path("c7br60e16g16f30br10bu2h28e16br6g16f28");
    // two spots
    m.draw_ellipse(m.from_pen(0, -20), 8, {.colour = 7, .aspect = 0.24});
    m.draw_ellipse(m.from_pen(20, -8), 8, {.colour = 7, .aspect = 0.24});
}

} // namespace

// Space: a planet rising from the bottom of the page with two continents, an island and a polar
// cap, a satellite with its solar panels, a comet whose tail runs off the right edge, three
// moons with their shadowed sides, a small saucer, and a probe reaching in from the left edge.
void draw_page_one_picture_8(Machine& m) {
    m.plot_point(0, 0, 0);
    // the planet, standing on the bottom frame
    m.draw_ellipse({256, 298}, 175, {.colour = 7, .start = 0, .end = 3.1416});
    // the continent at the left, running down past the bottom frame
    m.draw_path("bl131u3h7u9e4u7h8u5e6u3r3e8r3u3e8u3r2e10r9e2r10f6r3d4g4d4r1f8r1d3f8d6g6d3l3g6l3d5"
                "g4d7f10d2");
    // the continent at the right, and an island between the two
    m.draw_path("br114u5h4u6e10u5h6u5e10u1r3e6r3u5h4u5r1e10r8e2r10f8r7f4r4d3f8d7g6d5f10d7g4d10g8d4"
                "bl136bu62u1e6u1r5e2r6f6r1d4g2d4l4g4l8h2l4u3h2u3");
    // the polar cap
    m.draw_ellipse({256, 190}, 105, {.colour = 7, .start = 3.34, .end = 6.09, .aspect = 0.21});
    // the probe at the left edge: its boom, its body, its dish and the feed in front of it
    m.plot_point(100, 0, 0);
    m.draw_path("c7bd146bl86r30u10r30d28l30u18bd8l30br86bu23d38bu19r16");
    m.draw_ellipse(m.from_pen(-16, 0), 26, {.colour = 7, .start = 1.5708, .end = 4.7124});
    // the satellite: its body, the two solar panels on their struts, the mast and the dish's rim
    m.plot_point(150, 58, 0);
    m.draw_path("c7r44d34l44u34bd17l10u11l78d22r78u11bl26u11d22bl26u22"
                "br106bd11r10u11r78d22l78u11br26u11d22br26u22bl84bu6u6bu12l16r32");
    m.draw_ellipse(m.from_pen(-16, 0), 16, {.colour = 7, .start = 3.1416, .end = 6.2832});
    // the comet's head and the two edges of its tail
    m.draw_ellipse({300, 128}, 14, {.colour = 7});
    m.draw_ellipse({536, 235}, 280, {.colour = 7, .start = 1.706, .end = 2.539});
    m.draw_ellipse({449, 287}, 250, {.colour = 7, .start = 1.375, .end = 2.19});
    // three moons, each with its shadowed side, and a crater on the first
    m.draw_ellipse({225, 128}, 20, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 14,
                   {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 1.6});
    m.draw_ellipse(m.from_pen(-10, -2), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(237, 130), 16, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 11,
                   {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 1.57});
    m.draw_ellipse(m.from_pen(-417, 4), 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 9,
                   {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 1.5});
    // the saucer: its hull, the dome on top and the bulge beneath
    m.draw_ellipse({440, 180}, 34, {.colour = 7, .aspect = 0.25});
    m.draw_ellipse(m.from_pen(0, -5), 16, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(0, 11), 12, {.colour = 7, .start = 3.1416, .end = 6.2832});
    // twinkling stars
    m.plot_point(36, 100, 0);
    m.draw_path("c7bu3d6bl3bu3r6 br110bd20bu3d6bl3bu3r6 br240bd50bu3d6bl3bu3r6"
                "br90bu20bu3d6bl3bu3r6");
}

// A shoal of six fish. Three of them swim out of the drawing area; the clip rectangle cuts them
// at the frame, whose innermost lines close their cut edges.
void draw_page_one_picture_9(Machine& m) {
    m.plot_point(0, 0, 0);
    m.set_clip_rectangle(14, 29, 499, 298);
    draw_fish(m, {60, 120});
    draw_fish(m, {200, 200});
    draw_fish(m, {150, 20});
    draw_fish(m, {-100, 50});
    draw_fish(m, {-60, 230});
    draw_fish(m, {310, 90});
    m.clear_clip_rectangle();
}

// A three-masted sailing ship on the sea: the hull stands on the horizon, the masts stop where
// the sails hang in front of them, and each sail bellies out below its yard. The sun and a few
// waves.
void draw_page_one_picture_10(Machine& m) {
    m.plot_point(0, 0, 0);
    // the horizon
    m.draw_path("c7bd250br14r485");
    // the hull, its gunwale and five portholes
    m.draw_path("bl369h22u22r46d8r276g36br22bu22l308br67bd8r8d7l8u7br50r8d7l8u7br50r8d7l8u7br50r8d7"
                "l8u7br50r8d7l8u7");
    // the mizzen mast with the sides and yards of its three sails, then their bellies
    m.draw_path("bl195bu22u10bl30bu6u26bl4r68bl4d26bl30bu26u5bl26bu5u28bl4r60bl4d28bl26bu28u4bl20bu"
                "4u24bl4r48bl4d24bl20bu24u20");
    m.draw_ellipse(m.from_pen(0, 116), 30,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -36), 26,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -36), 20,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the main mast with the sides and yards of its three sails, then their bellies
    m.draw_path("br100bd88u9bl45bu9u36bl4r98bl4d36bl45bu36u6bl38bu8u34bl4r84bl4d34bl38bu34u6bl30bu6"
                "u28bl4r68bl4d28bl30bu28u24");
    m.draw_ellipse(m.from_pen(0, 148), 45,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -50), 38,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -46), 30,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the fore mast with the sides and yards of its three sails, then their bellies
    m.draw_path("br95bd114u8bl38bu8u30bl4r84bl4d30bl38bu30u6bl32bu6u30bl4r72bl4d30bl32bu30u5bl26bu5"
                "u26bl4r60bl4d26bl26bu26u20");
    m.draw_ellipse(m.from_pen(0, 128), 38,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -42), 32,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -40), 26,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the pennants at the mast heads and the bowsprit
    m.draw_path("bu46r8f5r9l8g5l9bl95bu32r8f5r9l8g5l9bl100bd24r8f5r9l8g5l9br250bd122r11e20r11l6");
    // the sun
    m.draw_ellipse({75, 75}, 35, {.colour = 7});
    // the waves
    m.draw_ellipse(m.from_pen(-15, 203), 22,
                   {.colour = 7, .start = 0, .end = 3.1416, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(120, 10), 22,
                   {.colour = 7, .start = 0, .end = 3.1416, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(140, -8), 22,
                   {.colour = 7, .start = 0, .end = 3.1416, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(130, 10), 22,
                   {.colour = 7, .start = 0, .end = 3.1416, .aspect = 0.2});
}
// Six alphabet blocks stacked three, two, one, seen from the front and a little from the right
// and above: each row hides the tops of the blocks below it except at the ends. The letters are
// hollow so that they can be coloured: A in straight lines, B, C and D with rounded corners,
// E and F in straight strokes.
void draw_page_one_picture_11(Machine& m) {
    m.plot_point(0, 0, 0);
    // the bottom row: three fronts standing on the bottom frame, the side, the top showing at both
    // ends
    m.draw_path(
        "c7br76bd298u84r342d84bl228bu84d84br114bu84d84br114bu84e18d84g18bl342bu84e18r39br246r57");
    // the middle row: two fronts, the side, the top showing at both ends
    m.draw_path("bl303bd18u84r228d84bl114bu84d84br114bu84e18d84g18bl228bu84e18r39br132r57");
    // the top block, its top against the top frame
    m.draw_path("bl189bd18u84r114d84bl114bu84e18r114g18br18bu18d84g18");
    // A on the top block, outline and counter
    m.draw_line({241, 58}, {253, 58}, 7);
    m.draw_line({253, 58}, {275, 118}, 7);
    m.draw_line({275, 118}, {263, 118}, 7);
    m.draw_line({263, 118}, {257, 102}, 7);
    m.draw_line({257, 102}, {237, 102}, 7);
    m.draw_line({237, 102}, {231, 118}, 7);
    m.draw_line({231, 118}, {219, 118}, 7);
    m.draw_line({219, 118}, {241, 58}, 7);
    m.draw_line({247, 74}, {254, 92}, 7);
    m.draw_line({254, 92}, {240, 92}, 7);
    m.draw_line({240, 92}, {247, 74}, 7);
    // the straight strokes of B and C on the middle row
    m.draw_path(
        "bl57bd68l24d60r26br14bu50d8bl16bd10r2br20bd12d8bl26bu38l8d10r8br2bd15l10d18r10br116bu53r"
        "25d10l25bl25bd10d20br25bd20r25u10l25bl13bu10u20");
    // the curves of B
    m.draw_ellipse({190, 152}, 16, {.colour = 7, .start = 0, .end = 1.5708, .aspect = 0.625});
    m.draw_ellipse({190, 160}, 16, {.colour = 7, .start = 4.7124, .end = 6.2832, .aspect = 0.625});
    m.draw_ellipse({192, 182}, 20, {.colour = 7, .start = 0, .end = 1.5708, .aspect = 0.6});
    m.draw_ellipse({192, 190}, 20, {.colour = 7, .start = 4.7124, .end = 6.2832, .aspect = 0.6});
    m.draw_ellipse({186, 157}, 8, {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 0.625});
    m.draw_ellipse({188, 186}, 12, {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 0.75});
    // the curves of C
    m.draw_ellipse({304, 162}, 25, {.colour = 7, .start = 1.5708, .end = 3.1416, .aspect = 0.8});
    m.draw_ellipse({304, 182}, 25, {.colour = 7, .start = 3.1416, .end = 4.7124, .aspect = 0.8});
    m.draw_ellipse({304, 162}, 13, {.colour = 7, .start = 1.5708, .end = 3.1416, .aspect = 0.7692});
    m.draw_ellipse({304, 182}, 13, {.colour = 7, .start = 3.1416, .end = 4.7124, .aspect = 0.7692});
    // the straight strokes of D on the bottom row
    m.draw_path("bl170bd44l26d60r26br24bu40d20bl24bu30l14d40r14br12bu28d16");
    // the curves of D
    m.draw_ellipse({134, 246}, 24, {.colour = 7, .start = 0, .end = 1.5708, .aspect = 0.8333});
    m.draw_ellipse({134, 266}, 24, {.colour = 7, .start = 4.7124, .end = 6.2832, .aspect = 0.8333});
    m.draw_ellipse({134, 248}, 12, {.colour = 7, .start = 0, .end = 1.5708, .aspect = 1});
    m.draw_ellipse({134, 264}, 12, {.colour = 7, .start = 4.7124, .end = 6.2832, .aspect = 1});
    // E
    m.draw_path("br90bu38r46d11l34d13r26d11l26d14r34d11l46u60");
    // F
    m.draw_path("br114r46d11l34d13r26d11l26d25l12u60");
}
// A fire engine on a road, seen from the side: the body with its lockers and hose reels, the
// ladder on top, the cab with door, windscreen and a lamp on its roof, three wheels under their
// arches, and the markings of the road in front.
void draw_page_one_picture_12(Machine& m) {
    m.plot_point(0, 0, 0);
    // the road's far edge, behind the engine, and the markings on it
    m.draw_path(
        "c7br14bd244r16br448r20bl474bd40r40d6l40u6br80r40d6l40u6br80r40d6l40u6br80r40d6l40u6br80r"
        "40d6l40u6br80r40d6l40u6");
    // the body, open where the rear wheel arches cut into it
    m.draw_path("bl52bu28l164bl76l4bl76l22u130r342");
    // the cab with its bumper, open where the front wheel arch cuts into it
    m.draw_path("bd130u150r68f30d94r8d26l15bl76l15");
    // the door with its window, and the windscreen
    m.draw_path("br6bu30u114r46d114l46br8bu106r30d50l30u50br46bu4r14f16d38l30u54");
    // the ladder on its two posts
    m.draw_path(
        "bl402bu32r360d14l360u14br20d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br2"
        "0bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br2"
        "0bu14d14br20bu14d14br20bu14d14bl310d28br280bu28d28");
    // three lockers with their handles
    m.draw_path(
        "bl300bd14r60d84l60u84br50bd36d12br18bu48r60d84l60u84br50bd36d12br18bu48r60d84l60u84br50b"
        "d36d12");
    // the lamp's base on the cab roof
    m.draw_path("br188bu82u6r16d6");
    // the lamp and the headlight
    m.draw_ellipse(m.from_pen(-8, -13), 8, {.colour = 7});
    m.draw_ellipse(m.from_pen(40, 107), 6, {.colour = 7});
    // two hose reels
    m.draw_ellipse(m.from_pen(-180, -15), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(60, 0), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    // three wheels, each with its rim, its hub and the arch above it
    m.draw_ellipse(m.from_pen(-252, 71), 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 19, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 38, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(80, 0), 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 19, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 38, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(255, 0), 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 19, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 38, {.colour = 7, .start = 0, .end = 3.1416});
}
// A rainbow of seven arcs over snow-capped mountains: it rises from behind the left mountain and
// runs off the right edge, arching over a castle on the middle peak. A road winds down from the
// castle gate to the bottom of the page, and the sun sets in the valley at the left.
void draw_page_one_picture_13(Machine& m) {
    m.plot_point(0, 0, 0);
    // the mountains from the left frame to the right, broken where the castle stands
    m.draw_path(
        "c7br14bd136e22r2f2r2e28f14r2e2r2f30r3e2r3f32r8f38e20r10e8r28br70r10f8r6f30e22r6e26f12r6f"
        "26r4");
    // the snow on the two high peaks
    m.draw_path("bl442bu96f5e5f5e5f4e4br354bd70f4e4f4e4f4e4");
    // the castle on the middle peak: two towers, the wall between, the sides of the gate and of an
    // arched window, a square window
    m.draw_path(
        "bl190bu2u62r4d4r3u4r4d4r3u4r4d20r5u4r4d4r4u4r4d4r4u4r4d4r4u4r5u16r4d4r3u4r4d4r3u4r4d62l7"
        "0br28u12br14d12bl36bu20u10br6d10l6br52bu10r6d12l6u12");
    // the road winding down from the gate to the bottom frame
    m.draw_path(
        "bl30bd30g8d8f14d3f4d3g14l7g20l7g12d15f12d5f6d4br50l2h14l3h16l1u4h2u6e6u2r6e18r6e16u5h2u5"
        "h18u3h2u4e4u1");
    // the rainbow: seven arcs from the right frame to the slope of the left mountain
    m.draw_ellipse({320, 240}, 200, {.colour = 7, .start = 0.469, .end = 2.531});
    m.draw_ellipse(m.from_pen(0, 0), 215, {.colour = 7, .start = 0.592, .end = 2.507});
    m.draw_ellipse(m.from_pen(0, 0), 230, {.colour = 7, .start = 0.683, .end = 2.487});
    m.draw_ellipse(m.from_pen(0, 0), 245, {.colour = 7, .start = 0.755, .end = 2.469});
    m.draw_ellipse(m.from_pen(0, 0), 260, {.colour = 7, .start = 0.815, .end = 2.486});
    m.draw_ellipse(m.from_pen(0, 0), 275, {.colour = 7, .start = 0.865, .end = 2.469});
    m.draw_ellipse(m.from_pen(0, 0), 290, {.colour = 7, .start = 0.908, .end = 2.456});
    // the sun setting in the valley
    m.draw_ellipse({204, 188}, 32, {.colour = 7, .start = 0.446, .end = 2.403});
    // the arch of the gate and of the window
    m.draw_ellipse({307, 158}, 7, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse({281, 140}, 3, {.colour = 7, .start = 0, .end = 3.1416});
}
// A space shuttle on its launch pad: the orbiter with its delta wings in front of the big fuel
// tank, a booster on either side, the launch tower at the right with its arms reaching over, the
// horizon, and the sun.
void draw_page_one_picture_14(Machine& m) {
    m.plot_point(0, 0, 0);
    // the horizon, which is also the top of the pad
    m.draw_path("c7br14bd240r484");
    // the pad's sides, down to the bottom frame
    m.draw_path("bl348g20d38br330bu58f20d38");
    // the fuel tank's sides, hidden behind the orbiter's wings
    m.draw_path("bl240bu208d78bd30d42br80u42bu30u78");
    // the two boosters, each with two bands
    m.draw_path(
        "bl136bd10d140br26u140bl26bd30r26bl26bd80r26br140bu110d140br26u140bl26bd30r26bl26bd80r26");
    // the orbiter: its body and delta wings, and the two cockpit windows
    m.draw_path("bl118bu111d51g40d8r40d12r44u12r40u8h40u51bl34bd7r9d8l9u8br15r9d8l9u8");
    // the launch tower: its legs, its floors and their cross-braces
    m.draw_path(
        "br127bd134u190r40d190bl40bu150r40bl40bd40r40bl40bd40r40bl40bd40r40bl40bu160f40bu40g40f40"
        "bu40g40f40bu40g40f40bu40g40");
    // the arms reaching out from the tower to the tank's nose and to the booster
    m.draw_path("bu152l96br2bd6r94bd76l34bd8r34");
    // the noses of the tank and of the two boosters
    m.draw_ellipse({280, 90}, 60, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    m.draw_ellipse({197, 100}, 20, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    m.draw_ellipse({363, 100}, 20, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    // the orbiter's nose
    m.draw_ellipse({280, 160}, 90, {.colour = 7, .start = 0.7496, .end = 2.392, .aspect = 3});
    // its three engine bells
    m.draw_ellipse({266, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832});
    m.draw_ellipse({280, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832});
    m.draw_ellipse({294, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832});
    // the lightning mast on the tower
    m.draw_line({430, 50}, {430, 32}, 7);
    // the sun
    m.draw_ellipse({100, 80}, 30, {.colour = 7});
}
// The thumbnails of cells 8 to 14 of chooser page one: small coloured line drawings, not meant
// to be filled. Cell 10's sun has no colour of its own: it takes the foreground colour that
// cell 7's monogram left, and cell 11's letters leave the foreground at 12.
void draw_page_one_thumbnails_8_to_14(Machine& m) {
    // cell 8: a planet with a continent, a satellite and a moon
    m.plot_point(276, 185, 0);
    m.draw_ellipse(m.from_pen(0, 0), 20, {.colour = 14, .start = 0.8, .end = 3.9});
    m.draw_path("bl8bu5e4r5f3d3g3l5h4u1");
    m.draw_path("bu32c14r6d6l6u6bd3c12l2u2l10d4r10u2br8r2u2r10d4l10u2");
    m.draw_ellipse(m.from_pen(-30, -15), 3, {.colour = 13});

    // cell 9: a fish with three bubbles
    m.plot_point(340, 175, 0);
    m.draw_ellipse(m.from_pen(0, 0), 15, {.colour = 2, .aspect = 0.2});
    m.draw_path("br15c10e5d10h5bl19bu3e3r4f3");
    m.draw_ellipse(m.from_pen(-30, -10), 3, {.colour = 9});
    m.draw_ellipse(m.from_pen(4, -10), 3, {.colour = 9});
    m.draw_ellipse(m.from_pen(5, -10), 3, {.colour = 9});

    // cell 10: a ship at sea under the sun
    m.plot_point(412, 146, 0);
    m.draw_ellipse(m.from_pen(0, 0), 6);
    m.draw_path("bd40bl14c9r70");
    m.draw_path("bl16c7l32h4r40g4bl16bu4u32bd2f16d8l16bu20g12d8r12");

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

    // cell 13: a rainbow over mountains with white peaks, a castle, a sun
    m.plot_point(221, 256, 0);
    m.draw_path("c6e12c15e4f4c6f6e10c15e4f4c6f16");
    m.draw_path("c3u12r2d2r2u2r2d2r2u2r2d12bl19");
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

} // namespace pip
