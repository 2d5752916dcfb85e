// Page two's outline pictures 9 to 15 and the thumbnails of cells 9 to 15. Every outline is
// colour 7, named on each call, so no picture depends on the drawing colour left before it.
#include "pictures/page_two_late.h"

namespace pip {

namespace {

// One penguin facing right, from the centre of its body: a scarf round its neck, a white face
// and belly, a flipper at its back, a tuft on its head, and the marks of the snow under its feet.
void draw_penguin(Machine& m, Point body) {
    // the body, its top hidden behind the head, and the head
    m.draw_ellipse(body, 50, {.colour = 7, .start = 2.042, .end = 0.898, .aspect = 1.14});
    m.draw_ellipse(m.from_pen(6, -52), 28, {.colour = 7});
    // the scarf's lower edge, and its end hanging over the chest
    m.draw_ellipse(m.from_pen(0, 6), 32, {.colour = 7, .start = 3.362, .end = 5.703});
    m.draw_line(m.from_pen(-4, 23), m.from_pen(-10, 44), 7);
    m.draw_line(m.read_pen(), m.from_pen(16, 2), 7);
    m.draw_line(m.read_pen(), m.from_pen(4, -24), 7);
    // the white of the face, the eye and the tuft on top of the head
    m.draw_ellipse(m.from_pen(6, -27), 16, {.colour = 7, .start = 0.966, .end = 5.124});
    m.draw_ellipse(m.from_pen(1, -7), 4, {.colour = 7});
    m.draw_path("c7bu17bl17g3");
    // the beak: a point on the face's edge places the pen for its upper edge, whose end runs
    // back into the face as the line of the mouth; then its curved underside
    const Point beak = m.from_pen(31, 23);
    m.plot_point(beak.x, beak.y, 7);
    m.draw_path("c7l7bu6br6r12");
    m.draw_ellipse(m.from_pen(-11, 0), 11, {.colour = 7, .start = 4.712, .aspect = 0.5455});
    // the white belly, and the flipper at the back
    m.draw_ellipse(m.from_pen(-16, 59), 52,
                   {.colour = 7, .start = 2.545, .end = 4.221, .aspect = 1.7});
    m.draw_ellipse(m.from_pen(-51, 0), 38,
                   {.colour = 7, .start = 5.1, .end = 1.524, .aspect = 2.6});
    // the feet, front and back, below the body
    m.draw_ellipse(m.from_pen(51, 44), 16,
                   {.colour = 7, .start = 3.463, .end = 1.227, .aspect = 0.375});
    m.draw_ellipse(m.from_pen(-33, 1), 16,
                   {.colour = 7, .start = 1.998, .end = 6.117, .aspect = 0.375});
    // the marks in the snow under the feet, from a point that places the pen
    const Point marks = m.from_pen(11, 15);
    m.plot_point(marks.x, marks.y, 7);
    m.draw_path("c7l7bu6br6r18bd12bl16r4");
}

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

// Shapes and vehicles, each closed by itself: two rows of shapes above an aeroplane, a pickup
// truck and a sailing boat.
void draw_page_two_picture_9(Machine& m) {
    // the square
    m.draw_line({35, 37}, {115, 37}, 7);
    m.draw_line({115, 37}, {115, 95}, 7);
    m.draw_line({115, 95}, {35, 95}, 7);
    m.draw_line({35, 95}, {35, 37}, 7);
    // the five-pointed star
    m.draw_line({195, 35}, {206, 59}, 7);
    m.draw_line({206, 59}, {241, 59}, 7);
    m.draw_line({241, 59}, {213, 74}, 7);
    m.draw_line({213, 74}, {223, 98}, 7);
    m.draw_line({223, 98}, {195, 84}, 7);
    m.draw_line({195, 84}, {168, 98}, 7);
    m.draw_line({168, 98}, {177, 74}, 7);
    m.draw_line({177, 74}, {149, 59}, 7);
    m.draw_line({149, 59}, {184, 59}, 7);
    m.draw_line({184, 59}, {195, 35}, 7);
    // the triangle
    m.draw_line({315, 35}, {364, 96}, 7);
    m.draw_line({364, 96}, {266, 96}, 7);
    m.draw_line({266, 96}, {315, 35}, 7);
    // the arrow, pointing right
    m.draw_line({386, 56}, {442, 56}, 7);
    m.draw_line({442, 56}, {442, 37}, 7);
    m.draw_line({442, 37}, {490, 66}, 7);
    m.draw_line({490, 66}, {442, 95}, 7);
    m.draw_line({442, 95}, {442, 76}, 7);
    m.draw_line({442, 76}, {386, 76}, 7);
    m.draw_line({386, 76}, {386, 56}, 7);
    // the pentagon
    m.draw_line({75, 111}, {119, 135}, 7);
    m.draw_line({119, 135}, {102, 172}, 7);
    m.draw_line({102, 172}, {48, 172}, 7);
    m.draw_line({48, 172}, {31, 135}, 7);
    m.draw_line({31, 135}, {75, 111}, 7);
    // the half disc, flat side down
    m.draw_ellipse({195, 165}, 56, {.colour = 7, .end = 3.1416});
    m.draw_line({139, 165}, {251, 165}, 7);
    // the ellipse
    m.draw_ellipse({315, 142}, 54, {.colour = 7, .aspect = 0.5});
    // the cross
    m.draw_line({423, 110}, {447, 110}, 7);
    m.draw_line({447, 110}, {447, 133}, 7);
    m.draw_line({447, 133}, {479, 133}, 7);
    m.draw_line({479, 133}, {479, 151}, 7);
    m.draw_line({479, 151}, {447, 151}, 7);
    m.draw_line({447, 151}, {447, 174}, 7);
    m.draw_line({447, 174}, {423, 174}, 7);
    m.draw_line({423, 174}, {423, 151}, 7);
    m.draw_line({423, 151}, {391, 151}, 7);
    m.draw_line({391, 151}, {391, 133}, 7);
    m.draw_line({391, 133}, {423, 133}, 7);
    m.draw_line({423, 133}, {423, 110}, 7);
    // the aeroplane: the fuselage's top, its rounded nose and the canopy over the cockpit
    m.draw_line({25, 225}, {140, 225}, 7);
    m.draw_ellipse({140, 235}, 20, {.colour = 7, .start = 4.71, .end = 1.58, .aspect = 0.5});
    m.draw_ellipse({122, 225}, 14, {.colour = 7, .end = 3.1416, .aspect = 0.6});
    // the tail fin
    m.draw_line({26, 232}, {23, 196}, 7);
    m.draw_line({23, 196}, {41, 196}, 7);
    m.draw_line({41, 196}, {68, 225}, 7);
    // the fuselage's underside, stopping at the wing
    m.draw_line({26, 232}, {52, 245}, 7);
    m.draw_line({52, 245}, {67, 245}, 7);
    m.draw_line({94, 245}, {140, 245}, 7);
    // the wing, in front of the fuselage
    m.draw_line({72, 236}, {102, 236}, 7);
    m.draw_line({102, 236}, {66, 275}, 7);
    m.draw_line({66, 275}, {52, 275}, 7);
    m.draw_line({52, 275}, {72, 236}, 7);
    // the propeller
    m.draw_line({161, 220}, {161, 250}, 7);
    // the pickup truck: its body from the tailgate round to the front, the cab's back and the
    // hood's edge
    m.draw_line({184, 268}, {184, 236}, 7);
    m.draw_line({184, 236}, {248, 236}, 7);
    m.draw_line({248, 268}, {248, 206}, 7);
    m.draw_line({248, 206}, {282, 206}, 7);
    m.draw_line({282, 206}, {298, 234}, 7);
    m.draw_line({298, 234}, {336, 240}, 7);
    m.draw_line({336, 240}, {336, 268}, 7);
    m.draw_line({336, 268}, {184, 268}, 7);
    m.draw_line({298, 234}, {298, 268}, 7);
    // the cab's window
    m.draw_line({254, 212}, {279, 212}, 7);
    m.draw_line({279, 212}, {290, 230}, 7);
    m.draw_line({290, 230}, {254, 230}, 7);
    m.draw_line({254, 230}, {254, 212}, 7);
    // the load bed's rail and the headlight
    m.draw_line({184, 246}, {248, 246}, 7);
    m.draw_line({336, 245}, {328, 245}, 7);
    m.draw_line({328, 245}, {328, 253}, 7);
    m.draw_line({328, 253}, {336, 253}, 7);
    // the bumpers, at the back and at the front
    m.draw_line({184, 258}, {176, 258}, 7);
    m.draw_line({176, 258}, {176, 268}, 7);
    m.draw_line({176, 268}, {184, 268}, 7);
    m.draw_line({336, 258}, {344, 258}, 7);
    m.draw_line({344, 258}, {344, 268}, 7);
    m.draw_line({344, 268}, {336, 268}, 7);
    // the wheels, their tops hidden behind the body
    m.draw_ellipse({214, 276}, 18, {.colour = 7, .start = 2.48, .end = 0.66});
    m.draw_ellipse({306, 276}, 18, {.colour = 7, .start = 2.48, .end = 0.66});
    // the sailing boat: the deck and the rounded hull with a stripe along it
    m.draw_line({360, 262}, {488, 262}, 7);
    m.draw_ellipse({424, 262}, 64, {.colour = 7, .start = 3.1416, .aspect = 0.4});
    m.draw_line({363, 270}, {485, 270}, 7);
    // the mast and its flag
    m.draw_line({420, 262}, {420, 184}, 7);
    m.draw_line({420, 184}, {438, 190}, 7);
    m.draw_line({438, 190}, {420, 196}, 7);
    // the mainsail with its curved edge and the boom
    m.draw_ellipse({434, 266}, 69, {.colour = 7, .start = 1.77, .end = 2.94, .aspect = 1});
    m.draw_line({366, 252}, {420, 252}, 7);
    // the jib
    m.draw_line({420, 198}, {478, 254}, 7);
    m.draw_line({478, 254}, {420, 254}, 7);
}

// Two hot-air balloons in the sky, the first carrying its basket, the second held by ropes that
// run down to the ground, and a smiling sun with a ring of rays.
void draw_page_two_picture_10(Machine& m) {
    // the first balloon: its envelope, split into panels by two pairs of curved seams
    m.draw_ellipse({160, 118}, 90, {.colour = 7});
    m.draw_ellipse({160, 118}, 80, {.colour = 7, .start = 5.341, .end = 0.942, .aspect = 2.6667});
    m.draw_ellipse({160, 118}, 80, {.colour = 7, .start = 2.199, .end = 4.084, .aspect = 2.6667});
    m.draw_ellipse({160, 118}, 80, {.colour = 7, .start = 5.456, .end = 0.828, .aspect = 1.3333});
    m.draw_ellipse({160, 118}, 80, {.colour = 7, .start = 2.314, .end = 3.969, .aspect = 1.3333});
    // its skirt narrowing down to the ring at the mouth
    m.draw_line({109, 174}, {142, 204}, 7);
    m.draw_line({211, 174}, {178, 204}, 7);
    m.draw_ellipse(m.from_pen(-18, 0), 18, {.colour = 7, .aspect = 0.33});
    // the ropes and the basket with a band round it
    m.draw_line({144, 207}, {142, 232}, 7);
    m.draw_line({176, 207}, {178, 232}, 7);
    m.draw_line({138, 232}, {182, 232}, 7);
    m.draw_line({182, 232}, {182, 260}, 7);
    m.draw_line({182, 260}, {138, 260}, 7);
    m.draw_line({138, 260}, {138, 232}, 7);
    m.draw_line({138, 243}, {182, 243}, 7);
    // the second balloon, smaller, with the same seams
    m.draw_ellipse({370, 190}, 64, {.colour = 7});
    m.draw_ellipse({370, 190}, 56, {.colour = 7, .start = 5.316, .end = 0.967, .aspect = 2.5455});
    m.draw_ellipse({370, 190}, 56, {.colour = 7, .start = 2.175, .end = 4.109, .aspect = 2.5455});
    m.draw_ellipse({370, 190}, 58, {.colour = 7, .start = 5.496, .end = 0.788, .aspect = 1.3182});
    m.draw_ellipse({370, 190}, 58, {.colour = 7, .start = 2.354, .end = 3.929, .aspect = 1.3182});
    // its skirt and the ring at its mouth
    m.draw_line({333, 230}, {358, 252}, 7);
    m.draw_line({407, 230}, {382, 252}, 7);
    m.draw_ellipse(m.from_pen(-12, 0), 12, {.colour = 7, .aspect = 0.33});
    // the four ropes holding it down
    m.draw_line({358, 252}, {336, 298}, 7);
    m.draw_line({366, 255}, {360, 298}, 7);
    m.draw_line({374, 255}, {380, 298}, 7);
    m.draw_line({382, 252}, {404, 298}, 7);
    // the sun: its face, eyes, cheeks and smile
    m.draw_ellipse({420, 78}, 35, {.colour = 7});
    m.draw_ellipse(m.from_pen(-10, -8), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(20, 0), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-35, 17), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(50, 0), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-25, -7), 18, {.colour = 7, .start = 3.6, .end = 5.8});
    // its rays, a ring of twelve round ones standing on the face, anticlockwise from the upper
    // right
    m.draw_ellipse(m.from_pen(31, -15), 10, {.colour = 7, .start = 5.01, .end = 2.25});
    m.draw_ellipse(m.from_pen(-13, -9), 10, {.colour = 7, .start = 5.6, .end = 2.68});
    m.draw_ellipse(m.from_pen(-17, -4), 10, {.colour = 7, .start = 6.1, .end = 3.26});
    m.draw_ellipse(m.from_pen(-18, 3), 10, {.colour = 7, .start = 0.35, .end = 3.84});
    m.draw_ellipse(m.from_pen(-13, 10), 10, {.colour = 7, .start = 0.96, .end = 4.31});
    m.draw_ellipse(m.from_pen(-5, 13), 10, {.colour = 7, .start = 1.44, .end = 4.84});
    m.draw_ellipse(m.from_pen(4, 13), 10, {.colour = 7, .start = 1.87, .end = 5.4});
    m.draw_ellipse(m.from_pen(13, 9), 10, {.colour = 7, .start = 2.46, .end = 5.82});
    m.draw_ellipse(m.from_pen(17, 4), 10, {.colour = 7, .start = 2.96, .end = 0.12});
    m.draw_ellipse(m.from_pen(18, -3), 10, {.colour = 7, .start = 3.49, .end = 0.7});
    m.draw_ellipse(m.from_pen(13, -10), 10, {.colour = 7, .start = 4.1, .end = 1.17});
    m.draw_ellipse(m.from_pen(5, -13), 10, {.colour = 7, .start = 4.58, .end = 1.7});
}

// Four penguins in scarves standing in a row on the snow, a mountain ridge behind them and an
// oval sun in the sky.
void draw_page_two_picture_11(Machine& m) {
    // the penguins, from the right
    draw_penguin(m, {416, 186});
    draw_penguin(m, {316, 186});
    draw_penguin(m, {216, 186});
    draw_penguin(m, {116, 186});
    // the mountain ridge from side to side
    m.draw_line({14, 104}, {86, 52}, 7);
    m.draw_line({86, 52}, {168, 102}, 7);
    m.draw_line({168, 102}, {300, 42}, 7);
    m.draw_line({300, 42}, {420, 104}, 7);
    m.draw_line({420, 104}, {498, 64}, 7);
    // the oval sun over the valley
    m.draw_ellipse({172, 58}, 30, {.colour = 7, .aspect = 0.5});
}

// A butterfly with its wings spread: a smiling face, curled antennae, a striped body, and on each
// wing a border and oval spots.
void draw_page_two_picture_12(Machine& m) {
    // the body, its top behind the head, and the stripes across it
    m.draw_ellipse({256, 180}, 78, {.colour = 7, .start = 1.913, .end = 1.228, .aspect = 4.5});
    m.draw_path("c7bd16bl17r34bd16bl1l32bd16br3r26bd16bl3l20");
    // the head with its eyes and smile
    m.draw_ellipse({256, 88}, 26, {.colour = 7});
    m.draw_ellipse({246, 84}, 4, {.colour = 7});
    m.draw_ellipse({266, 84}, 4, {.colour = 7});
    m.draw_ellipse({256, 88}, 12, {.colour = 7, .start = 3.5, .end = 5.9});
    // the antennae, each bent once, with a knob at its end
    m.draw_line({248, 70}, {234, 50}, 7);
    m.draw_line({234, 50}, {214, 44}, 7);
    m.draw_ellipse({209, 44}, 5, {.colour = 7});
    m.draw_line({264, 70}, {278, 50}, 7);
    m.draw_line({278, 50}, {298, 44}, 7);
    m.draw_ellipse({303, 44}, 5, {.colour = 7});
    // the left wings: the upper one's edges and curved rim, the lower one's rim and edge, and
    // the inner line of each wing's border
    m.draw_line({246, 118}, {115, 44}, 7);
    m.draw_line({239, 172}, {50, 176}, 7);
    m.draw_ellipse({150, 150}, 113, {.colour = 7, .start = 1.918, .end = 3.374, .aspect = 1.0971});
    m.draw_ellipse({170, 200}, 84, {.colour = 7, .start = 2.828, .end = 4.832, .aspect = 0.9643});
    m.draw_line({180, 280}, {244, 236}, 7);
    m.draw_ellipse({150, 150}, 81, {.colour = 7, .start = 1.424, .end = 3.46, .aspect = 1.0971});
    m.draw_ellipse({185, 205}, 80, {.colour = 7, .start = 2.627, .end = 4.909, .aspect = 0.775});
    // the right wings, the mirror image
    m.draw_line({266, 118}, {397, 44}, 7);
    m.draw_line({273, 172}, {462, 176}, 7);
    m.draw_ellipse({362, 150}, 113, {.colour = 7, .start = 6.051, .end = 1.224, .aspect = 1.0971});
    m.draw_ellipse({342, 200}, 84, {.colour = 7, .start = 4.593, .end = 0.314, .aspect = 0.9643});
    m.draw_line({332, 280}, {268, 236}, 7);
    m.draw_ellipse({362, 150}, 81, {.colour = 7, .start = 5.965, .end = 1.718, .aspect = 1.0971});
    m.draw_ellipse({327, 205}, 80, {.colour = 7, .start = 4.516, .end = 0.515, .aspect = 0.775});
    // the spots on the left wings
    m.draw_ellipse({90, 77}, 8, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse({63, 130}, 8, {.colour = 7, .aspect = 1.3});
    m.draw_ellipse({180, 120}, 16, {.colour = 7, .aspect = 0.7});
    m.draw_ellipse({130, 215}, 9, {.colour = 7, .aspect = 1.3});
    m.draw_ellipse({170, 248}, 9, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse({190, 210}, 13, {.colour = 7, .aspect = 0.8});
    // the spots on the right wings
    m.draw_ellipse({422, 77}, 8, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse({449, 130}, 8, {.colour = 7, .aspect = 1.3});
    m.draw_ellipse({332, 120}, 16, {.colour = 7, .aspect = 0.7});
    m.draw_ellipse({382, 215}, 9, {.colour = 7, .aspect = 1.3});
    m.draw_ellipse({342, 248}, 9, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse({322, 210}, 13, {.colour = 7, .aspect = 0.8});
    // the plug at the tip of the left upper wing, where its top edge meets its rim
    m.plot_point(115, 44, 7);
}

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

// The thumbnails of cells 9 to 15 in cell order: small line drawings in the catalogue's colours,
// not meant to be filled, each inside its cell's pick rectangle.
void draw_page_two_thumbnails_9_to_15(Machine& m) {
    // cell 9, shapes: a square, an ellipse and a triangle
    m.plot_point(321, 139, 10);
    m.draw_path("c9d20r20u20l20");
    m.draw_ellipse({332, 179}, 10, {.colour = 7});
    m.draw_line({350, 159}, {376, 159}, 11);
    m.draw_line({376, 159}, {363, 139}, 11);
    m.draw_line({363, 139}, {350, 159}, 11);
    // cell 10, two balloons and the sun: the first balloon's basket hangs on two ropes, the
    // second balloon's two ropes run down
    m.draw_ellipse({417, 159}, 14, {.colour = 11});
    m.draw_ellipse({450, 178}, 14, {.colour = 13});
    m.draw_ellipse({452, 142}, 8, {.colour = 14});
    m.plot_point(450, 141, 15);
    m.plot_point(454, 141, 15);
    m.plot_point(414, 175);
    m.draw_path("c10d6r6u6l6");
    m.draw_line({410, 167}, {414, 174}, 15);
    m.draw_line({424, 167}, {420, 174}, 15);
    m.draw_line({445, 187}, {443, 194}, 15);
    m.draw_line({455, 187}, {457, 194}, 15);
    // cell 11, a penguin facing right: body, belly, head, beak, flipper, foot and eye
    m.draw_ellipse({78, 250}, 20, {.colour = 7, .aspect = 1.5});
    m.draw_ellipse({86, 252}, 16, {.colour = 7, .start = 1.9, .end = 4.4, .aspect = 1.5});
    m.draw_ellipse({80, 226}, 10, {.colour = 7});
    m.draw_ellipse({93, 227}, 5, {.colour = 7, .aspect = 0.5});
    m.draw_ellipse({67, 250}, 10, {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 1.5});
    m.draw_ellipse({84, 271}, 6, {.colour = 6, .aspect = 0.375});
    m.draw_ellipse({83, 224}, 1, {.colour = 11});
    // cell 12, a butterfly: body, head with eyes, antennae, and wings with spots
    m.draw_ellipse({168, 252}, 16, {.colour = 12, .start = 1.9, .end = 1.24, .aspect = 2.5});
    m.draw_ellipse({168, 230}, 8, {.colour = 4});
    m.draw_ellipse({165, 229}, 1, {.colour = 11});
    m.draw_ellipse({171, 229}, 1, {.colour = 11});
    m.draw_line({165, 224}, {158, 214}, 10);
    m.draw_line({171, 224}, {178, 214}, 10);
    m.draw_line({162, 242}, {137, 222}, 13);
    m.draw_line({137, 222}, {139, 268}, 13);
    m.draw_line({139, 268}, {163, 258}, 13);
    m.draw_line({174, 242}, {199, 222}, 13);
    m.draw_line({199, 222}, {197, 268}, 13);
    m.draw_line({197, 268}, {173, 258}, 13);
    m.draw_ellipse({146, 234}, 6, {.colour = 13});
    m.draw_ellipse({147, 248}, 6, {.colour = 13});
    m.draw_ellipse({148, 261}, 6, {.colour = 13});
    m.draw_ellipse({190, 234}, 6, {.colour = 13});
    m.draw_ellipse({189, 248}, 6, {.colour = 13});
    m.draw_ellipse({188, 261}, 6, {.colour = 13});
    // cell 13, the steam locomotive: wheels, the boiler's round front, boiler and cab with its
    // window, and the funnel
    m.draw_ellipse({242, 256}, 6, {.colour = 6});
    m.draw_ellipse({267, 256}, 8, {.colour = 6});
    m.draw_ellipse({232, 244}, 8, {.colour = 7, .start = 1.5708, .end = 4.7124});
    m.draw_path("c7bu6r30u14r22d26l52bu20br34r8d8l8u8");
    m.draw_line({238, 238}, {236, 226}, 7);
    m.draw_line({236, 226}, {246, 226}, 7);
    m.draw_line({246, 226}, {244, 238}, 7);
    // cell 14, a heart between four dots
    m.draw_ellipse({335, 237}, 11, {.colour = 12, .start = 0.82, .end = 3.1416});
    m.draw_ellipse({350, 237}, 11, {.colour = 12, .end = 2.32});
    m.draw_line({324, 237}, {342, 261}, 12);
    m.draw_line({361, 237}, {342, 261}, 12);
    m.draw_ellipse({318, 220}, 4, {.colour = 10});
    m.draw_ellipse({318, 264}, 4, {.colour = 10});
    m.draw_ellipse({366, 220}, 4, {.colour = 10});
    m.draw_ellipse({366, 264}, 4, {.colour = 10});
    // cell 15, rings about four centres, the outer arc of each facing the cell's middle row and
    // stopping at the cell's sides
    m.draw_ellipse({413, 225}, 8, {.colour = 7});
    m.draw_ellipse({413, 225}, 16, {.colour = 7});
    m.draw_ellipse({413, 225}, 24, {.colour = 7, .start = 4.04});
    m.draw_ellipse({450, 225}, 8, {.colour = 7});
    m.draw_ellipse({450, 225}, 16, {.colour = 7});
    m.draw_ellipse({450, 225}, 24, {.colour = 7, .start = 3.1416, .end = 5.5});
    m.draw_ellipse({413, 263}, 8, {.colour = 7});
    m.draw_ellipse({413, 263}, 16, {.colour = 7});
    m.draw_ellipse({413, 263}, 24, {.colour = 7, .end = 2.25});
    m.draw_ellipse({450, 263}, 8, {.colour = 7});
    m.draw_ellipse({450, 263}, 16, {.colour = 7});
    m.draw_ellipse({450, 263}, 24, {.colour = 7, .start = 0.79, .end = 3.1416});
}

} // namespace pip
