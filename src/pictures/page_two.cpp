// Page two's fifteen outline pictures and their dispatch. Every outline is colour 7.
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

// Three stones resting side by side: the small front one whole, the middle one behind it and
// the left one behind both, each stopping at the stones in front of it.
void draw_pebbles(Machine& m, Point first) {
    m.draw_ellipse({first.x + 15, first.y + 4}, 9, {.colour = 7, .aspect = 0.6});
    m.draw_ellipse(m.from_pen(-15, -4), 17,
                   {.colour = 7, .start = 0.123, .end = 5.24, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-19, 3), 12,
                   {.colour = 7, .start = 1.257, .end = 5.654, .aspect = 0.55});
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

// A cloud of five overlapping puffs drawn as their outline together, so that the whole cloud is
// one region: the middle puff first, showing only a little at the upper left and along the
// bottom, then the puffs at the sides and the two on top.
void draw_cloud(Machine& m, Point first) {
    m.draw_ellipse(first, 24, {.colour = 7, .start = 2.67, .end = 2.835, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(0, 0), 24, {.colour = 7, .start = 4.093, .end = 5.29, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-24, 4), 16,
                   {.colour = 7, .start = 1.457, .end = 5.471, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(48, 0), 17,
                   {.colour = 7, .start = 3.938, .end = 1.661, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(-33, -14), 16,
                   {.colour = 7, .start = 0.699, .end = 3.826, .aspect = 0.5});
    m.draw_ellipse(m.from_pen(20, 1), 15,
                   {.colour = 7, .start = 5.607, .end = 2.169, .aspect = 0.5});
}

// A cat lying on a rock with its head raised, the smiling sun in the corner, a butterfly, pebbles,
// bushes and grass.
void draw_cat_on_rock(Machine& m) {
    // 186 lines, 12 circles, 62 arcs, 1 plug point
    // the sun in the corner, its smile, the eyes above it, and its three rays
    m.draw_ellipse({454, 51}, 50, {.colour = 7, .start = 2.5, .end = 5.8});
    m.draw_ellipse(m.from_pen(4, 5), 18, {.colour = 7, .start = 3.7, .end = 5.7});
    m.draw_ellipse({450, 45}, 6, {.colour = 7});
    m.draw_ellipse({467, 45}, 6, {.colour = 7});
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
    draw_cloud(m, {186, 48});
    // a butterfly: its body, its feelers and its wings
    m.draw_line({340, 88}, {340, 115}, 7);
    m.draw_line({340, 88}, {335, 81}, 7);
    m.draw_line({340, 88}, {345, 81}, 7);
    m.draw_ellipse({333, 95}, 7, {.colour = 7, .start = 0.3, .end = 5.9, .aspect = 1});
    m.draw_ellipse(m.from_pen(14, 0), 7, {.colour = 7, .start = 3.44, .end = 2.84, .aspect = 1});
    m.draw_ellipse(m.from_pen(-12, 14), 5, {.colour = 7, .start = 0.3, .end = 5.9, .aspect = 1});
    m.draw_ellipse(m.from_pen(10, 0), 5, {.colour = 7, .start = 3.44, .end = 2.84, .aspect = 1});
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
    m.draw_line({376, 240}, {380, 228}, 7);
    m.draw_line({380, 228}, {375, 218}, 7);
    // the head, the eyes and their slit pupils, the stripes on the forehead
    m.draw_ellipse({182, 114}, 42, {.colour = 7});
    m.draw_ellipse(m.from_pen(-16, -6), 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 7, {.colour = 7, .aspect = 1.6});
    m.draw_ellipse(m.from_pen(32, 0), 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 7, {.colour = 7, .aspect = 1.6});
    m.draw_ellipse(m.from_pen(-26, -18), 6, {.colour = 7, .start = 5.6, .end = 0.7, .aspect = 1});
    m.draw_ellipse(m.from_pen(8, 0), 6, {.colour = 7, .start = 5.6, .end = 0.7, .aspect = 1});
    m.draw_ellipse(m.from_pen(8, 0), 6, {.colour = 7, .start = 5.6, .end = 0.7, .aspect = 1});
    // the ears and the inside of the ears
    m.draw_line({167, 85}, {143, 69}, 7);
    m.draw_line({143, 69}, {147, 97}, 7);
    m.draw_line({163, 87}, {150, 79}, 7);
    m.draw_line({150, 79}, {151, 93}, 7);
    m.draw_line({217, 97}, {221, 69}, 7);
    m.draw_line({221, 69}, {197, 85}, 7);
    m.draw_line({213, 93}, {214, 79}, 7);
    m.draw_line({214, 79}, {201, 87}, 7);
    // the nose, the mouth and the whiskers
    m.draw_line({173, 118}, {191, 118}, 7);
    m.draw_line({191, 118}, {182, 128}, 7);
    m.draw_line({182, 128}, {173, 118}, 7);
    m.draw_line({182, 128}, {182, 131}, 7);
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
    m.draw_ellipse(m.from_pen(0, 0), 104, {.colour = 7, .start = 2.41, .end = 3.07, .aspect = 0.4});
    // stripes on the back
    m.draw_ellipse(m.from_pen(-28, -22), 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse(m.from_pen(22, 0), 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse(m.from_pen(22, 0), 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse(m.from_pen(22, 0), 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    m.draw_ellipse(m.from_pen(22, 0), 16, {.colour = 7, .start = 2.2, .end = 3.1, .aspect = 1});
    // the front paw and its toes
    m.draw_ellipse({146, 176}, 28, {.colour = 7, .start = 6.18, .end = 4.54, .aspect = 0.34});
    m.draw_line({126, 170}, {127, 175}, 7);
    m.draw_line({134, 168}, {135, 173}, 7);
    // the tail wrapped along the rock, its tip rounded
    m.draw_ellipse({244, 236}, 170, {.colour = 7, .start = 0.75, .end = 1.28, .aspect = 0.49});
    m.draw_ellipse(m.from_pen(50, -70), 9, {.colour = 7, .start = 1.47, .end = 4.19, .aspect = 1});
    // rings round the tail
    m.draw_line({328, 183}, {325, 163}, 7);
    m.draw_line({350, 190}, {347, 170}, 7);
    // pebbles below the ground
    draw_pebbles(m, {56, 284});
    draw_pebbles(m, {168, 282});
    draw_pebbles(m, {330, 284});
    draw_pebbles(m, {452, 282});
    draw_pebbles(m, {230, 256});
    // bushes beside the rock
    draw_bush(m, {44, 240});
    draw_bush(m, {456, 240});
    // grass along the ground and in the meadow
    draw_grass_tuft(m, {120, 240});
    draw_grass_tuft(m, {170, 240});
    draw_grass_tuft(m, {300, 240});
    draw_grass_tuft(m, {350, 240});
    draw_grass_tuft(m, {36, 266});
    draw_grass_tuft(m, {110, 266});
    draw_grass_tuft(m, {290, 268});
    draw_grass_tuft(m, {392, 266});
    draw_grass_tuft(m, {476, 266});
    draw_grass_tuft(m, {160, 266});
    draw_grass_tuft(m, {340, 266});
    draw_grass_tuft(m, {436, 266});
    draw_grass_tuft(m, {112, 296});
    draw_grass_tuft(m, {254, 296});
    draw_grass_tuft(m, {394, 296});
    draw_grass_tuft(m, {214, 296});
}

// A desktop computer: the monitor on its stand, a smiling face on its screen, on top of the
// system unit.
void draw_computer(Machine& m) {
    // 18 boxes, 3 lines, 5 circles, 3 arcs, 2 path strings, 2 points placing the pen
    // the monitor's casing, the screen's rim and the glass
    m.draw_line({126, 34}, {386, 176}, 7, LineShape::box);
    m.draw_line({144, 46}, {368, 148}, 7, LineShape::box);
    m.draw_line({154, 53}, {358, 141}, 7, LineShape::box);
    // a smiling face on the screen: the face, its eyes and its open mouth
    m.draw_ellipse({256, 97}, 34, {.colour = 7});
    m.draw_ellipse({243, 90}, 6, {.colour = 7});
    m.draw_ellipse({269, 90}, 6, {.colour = 7});
    m.draw_line({240, 102}, {272, 102}, 7);
    m.draw_ellipse({256, 102}, 16, {.colour = 7, .start = 3.15, .end = 6.27});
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
    // the vent panel, whose sides close both ends of every stripe, and its stripes
    m.draw_line({100, 214}, {300, 258}, 7, LineShape::box);
    m.plot_point(100, 220, 7);
    m.draw_path("r200d4l200d4r200d4l200d4r200d4l200d4r200d4l200d4r200u4");
    // the upper drive bay: the latch, its two sides closed where the slot would run, and the
    // slot beside it
    m.draw_line({316, 199}, {444, 224}, 7, LineShape::box);
    m.plot_point(323, 208, 7);
    m.draw_path("c7u4r30d4bd4d3l30u3");
    m.draw_line({323, 208}, {323, 212}, 7);
    m.draw_line({353, 208}, {353, 212}, 7);
    m.draw_line({360, 205}, {436, 217}, 7, LineShape::box);
    // the lower drive bay, its slot and its eject button
    m.draw_line({316, 229}, {444, 250}, 7, LineShape::box);
    m.draw_line({322, 233}, {404, 243}, 7, LineShape::box);
    m.draw_line({410, 235}, {436, 245}, 7, LineShape::box);
    // the power light, the power button in its recess, and the reset buttons
    m.draw_ellipse({71, 210}, 6, {.colour = 7});
    m.draw_line({58, 224}, {84, 246}, 7, LineShape::box);
    m.draw_line({62, 228}, {80, 242}, 7, LineShape::box);
    m.draw_line({398, 253}, {418, 264}, 7, LineShape::box);
    m.draw_line({424, 253}, {444, 264}, 7, LineShape::box);
}

// A rabbit peeking out between tall leaves, with flowers on curved stalks at both sides.
void draw_rabbit(Machine& m) {
    // 51 lines, 6 circles, 63 arcs, 2 plug points
    // the leaves in front of the rabbit: the middle one
    m.draw_ellipse({288, 235}, 86, {.colour = 7, .start = 2.39, .end = 3.95, .aspect = 2});
    m.draw_ellipse({233, 239}, 76, {.colour = 7, .start = 5.41, .end = 0.96, .aspect = 2});
    // the left one
    m.draw_ellipse({253, 188}, 124, {.colour = 7, .start = 2.96, .end = 4.21, .aspect = 2});
    m.draw_ellipse({185, 255}, 88, {.colour = 7, .start = 5.78, .end = 1.44, .aspect = 2});
    // the right one
    m.draw_ellipse({329, 255}, 88, {.colour = 7, .start = 1.7, .end = 3.65, .aspect = 2});
    m.draw_ellipse({261, 188}, 124, {.colour = 7, .start = 5.21, .end = 0.18, .aspect = 2});
    // the tall leaves beside the rabbit: the left one
    m.draw_ellipse({232, 138}, 206, {.colour = 7, .start = 2.77, .end = 4.02, .aspect = 2.4});
    m.draw_ellipse({121, 210}, 162, {.colour = 7, .start = 5.71, .end = 1.12, .aspect = 2.4});
    // the right one
    m.draw_ellipse({393, 210}, 162, {.colour = 7, .start = 2.02, .end = 3.71, .aspect = 2.4});
    m.draw_ellipse({282, 138}, 206, {.colour = 7, .start = 5.4, .end = 0.37, .aspect = 2.4});
    // the outer leaves: the left one
    m.draw_ellipse({167, 171}, 148, {.colour = 7, .start = 3.05, .end = 4.16, .aspect = 2.2});
    m.draw_ellipse({91, 257}, 99, {.colour = 7, .start = 5.86, .end = 1.39, .aspect = 2.2});
    // the right one
    m.draw_ellipse({427, 256}, 108, {.colour = 7, .start = 1.7, .end = 3.54, .aspect = 2.2});
    m.draw_ellipse({346, 157}, 162, {.colour = 7, .start = 5.24, .end = 0.06, .aspect = 2.2});
    // the rabbit's head, its ears and the inside of the ears
    m.draw_ellipse({256, 150}, 56, {.colour = 7, .start = 4.79, .end = 4.66});
    m.draw_ellipse({228, 77}, 44, {.colour = 7, .start = 5.36, .end = 4.38, .aspect = 2.4});
    m.draw_ellipse({284, 77}, 44, {.colour = 7, .start = 5.04, .end = 4.07, .aspect = 2.4});
    m.draw_ellipse({228, 86}, 34, {.colour = 7, .start = 5.36, .end = 4.34, .aspect = 2.9});
    m.draw_ellipse({284, 86}, 34, {.colour = 7, .start = 5.08, .end = 4.07, .aspect = 2.9});
    // the eyes
    m.draw_ellipse({236, 136}, 12, {.colour = 7});
    m.draw_ellipse(m.from_pen(2, 2), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(38, -2), 12, {.colour = 7});
    m.draw_ellipse(m.from_pen(2, 2), 6, {.colour = 7});
    // the nose, the mouth and the two front teeth
    m.draw_line({246, 151}, {266, 151}, 7);
    m.draw_line({266, 151}, {256, 161}, 7);
    m.draw_line({256, 161}, {246, 151}, 7);
    m.draw_ellipse({249, 163}, 7, {.colour = 7, .start = 3.14});
    m.draw_ellipse(m.from_pen(14, 0), 7, {.colour = 7, .start = 3.14});
    m.draw_line({256, 161}, {256, 180}, 7);
    m.draw_line({249, 168}, {249, 180}, 7);
    m.draw_line({249, 180}, {263, 180}, 7);
    m.draw_line({263, 180}, {263, 168}, 7);
    // whiskers
    m.draw_line({244, 158}, {212, 150}, 7);
    m.draw_line({268, 158}, {300, 150}, 7);
    m.draw_line({244, 161}, {210, 160}, 7);
    m.draw_line({268, 161}, {302, 160}, 7);
    m.draw_line({244, 164}, {214, 170}, 7);
    m.draw_line({268, 164}, {298, 170}, 7);
    // the middle veins of the leaves
    m.draw_line({258, 285}, {257, 223}, 7);
    m.draw_line({221, 284}, {204, 217}, 7);
    m.draw_line({293, 284}, {310, 217}, 7);
    m.draw_line({175, 274}, {162, 154}, 7);
    m.draw_line({339, 274}, {352, 154}, 7);
    m.draw_line({129, 283}, {112, 212}, 7);
    m.draw_line({386, 282}, {405, 206}, 7);
    // side veins on the two tall leaves
    m.draw_line({172, 250}, {159, 244}, 7);
    m.draw_line({169, 220}, {177, 208}, 7);
    m.draw_line({166, 190}, {155, 184}, 7);
    m.draw_line({342, 250}, {355, 244}, 7);
    m.draw_line({345, 220}, {337, 208}, 7);
    m.draw_line({348, 190}, {359, 184}, 7);
    // the sun peeping in from the top and its rays, each starting on its edge
    m.draw_ellipse({386, 28}, 24, {.colour = 7, .start = 3.2, .end = 6.2});
    m.draw_line({366, 38}, {355, 44}, 7);
    m.draw_line({374, 44}, {368, 53}, 7);
    m.draw_line({386, 46}, {386, 56}, 7);
    m.draw_line({398, 44}, {404, 53}, 7);
    m.draw_line({406, 38}, {417, 44}, 7);
    // the flower on the left: its middle, its petals, its stalk and its buds
    m.draw_ellipse({64, 76}, 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(22, 0), 12, {.colour = 7, .start = 3.24, .end = 3.05});
    m.draw_ellipse(m.from_pen(-6, -11), 12, {.colour = 7, .start = 5.77, .end = 3.78});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 4.02, .end = 4.43});
    m.draw_ellipse(m.from_pen(-16, -5), 12, {.colour = 7, .start = 0.19, .end = 4.57});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 4.86, .end = 5.31});
    m.draw_ellipse(m.from_pen(-16, 5), 12, {.colour = 7, .start = 0.98, .end = 5.41});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 5.64, .end = 6.1});
    m.draw_ellipse(m.from_pen(-6, 11), 12, {.colour = 7, .start = 0.1, .end = 0.51});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.85, .end = 6.19});
    m.draw_ellipse(m.from_pen(6, 11), 12, {.colour = 7, .start = 2.63, .end = 0.64});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 0.87, .end = 1.29});
    m.draw_ellipse(m.from_pen(16, 5), 12, {.colour = 7, .start = 3.33, .end = 1.42});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.72, .end = 2.17});
    m.draw_ellipse(m.from_pen(16, -5), 12, {.colour = 7, .start = 4.12, .end = 0.51});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.85, .end = 2.27});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 2.5, .end = 2.95});
    m.draw_ellipse({81, 187}, 110, {.colour = 7, .start = 1.89, .end = 1.94, .aspect = 3});
    m.draw_ellipse({81, 187}, 110, {.colour = 7, .start = 2.21, .end = 4.71, .aspect = 3});
    m.draw_ellipse({43, 146}, 9, {.colour = 7, .start = 0.6, .end = 5.35, .aspect = 1.3});
    m.draw_ellipse({48, 197}, 9, {.colour = 7, .start = 3.94, .end = 2.42, .aspect = 1.3});
    m.draw_ellipse({45, 243}, 9, {.colour = 7, .start = 0.94, .end = 5.83, .aspect = 1.3});
    // the flower on the right
    m.draw_ellipse({448, 74}, 11, {.colour = 7});
    m.draw_ellipse(m.from_pen(22, 0), 12, {.colour = 7, .start = 3.24, .end = 3.05});
    m.draw_ellipse(m.from_pen(-6, -11), 12, {.colour = 7, .start = 5.77, .end = 3.78});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 4.02, .end = 4.43});
    m.draw_ellipse(m.from_pen(-16, -5), 12, {.colour = 7, .start = 0.19, .end = 4.57});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 4.86, .end = 5.31});
    m.draw_ellipse(m.from_pen(-16, 5), 12, {.colour = 7, .start = 0.98, .end = 5.41});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 5.64, .end = 6.1});
    m.draw_ellipse(m.from_pen(-6, 11), 12, {.colour = 7, .start = 0.1, .end = 0.51});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.85, .end = 6.19});
    m.draw_ellipse(m.from_pen(6, 11), 12, {.colour = 7, .start = 2.63, .end = 0.64});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 0.87, .end = 1.29});
    m.draw_ellipse(m.from_pen(16, 5), 12, {.colour = 7, .start = 3.33, .end = 1.42});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.72, .end = 2.17});
    m.draw_ellipse(m.from_pen(16, -5), 12, {.colour = 7, .start = 4.12, .end = 0.51});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 1.85, .end = 2.27});
    m.draw_ellipse(m.from_pen(0, 0), 12, {.colour = 7, .start = 2.5, .end = 2.95});
    m.draw_ellipse({430, 184}, 113, {.colour = 7, .start = 4.72, .end = 0.89, .aspect = 3});
    m.draw_ellipse({469, 147}, 9, {.colour = 7, .start = 4.15, .end = 2.43, .aspect = 1.3});
    m.draw_ellipse({463, 197}, 9, {.colour = 7, .start = 0.54, .end = 5.64, .aspect = 1.3});
    m.draw_ellipse({466, 243}, 9, {.colour = 7, .start = 3.68, .end = 2.1, .aspect = 1.3});
    // grass at the foot of the stalks
    m.draw_line({30, 297}, {22, 282}, 7);
    m.draw_line({32, 297}, {28, 276}, 7);
    m.draw_line({34, 297}, {34, 273}, 7);
    m.draw_line({36, 297}, {40, 276}, 7);
    m.draw_line({38, 297}, {46, 282}, 7);
    m.draw_line({98, 297}, {90, 282}, 7);
    m.draw_line({100, 297}, {96, 276}, 7);
    m.draw_line({102, 297}, {102, 273}, 7);
    m.draw_line({104, 297}, {108, 276}, 7);
    m.draw_line({106, 297}, {114, 282}, 7);
    m.draw_line({406, 297}, {400, 285}, 7);
    m.draw_line({408, 297}, {404, 276}, 7);
    m.draw_line({410, 297}, {410, 273}, 7);
    m.draw_line({412, 297}, {416, 276}, 7);
    m.draw_line({414, 297}, {422, 282}, 7);
    m.draw_line({474, 297}, {466, 282}, 7);
    m.draw_line({476, 297}, {472, 276}, 7);
    m.draw_line({478, 297}, {478, 273}, 7);
    m.draw_line({480, 297}, {484, 276}, 7);
    m.draw_line({482, 297}, {490, 282}, 7);
    // two points on the leaves' edges where a gap may open: the tip of the right outer leaf and the
    // edge of the left tall one
    m.plot_point(419, 150, 7);
    m.plot_point(189, 199, 7);
}

// A lake landscape: mountains and the rising sun, a lake with a river running to the front, a
// jetty, a sailing boat, a tree and a log cabin. Five points in the foreground colour only place
// the pen: the first stroke of the path after each covers it in colour 7.
void draw_lake(Machine& m) {
    // 13 lines, 17 circles, 15 arcs, 35 path strings, 5 points placing the pen, 4 plug points
    // the mountains from the left side, the sun rising behind them, its rays, and the horizon up
    // to the cabin's roof
    m.plot_point(14, 140);
    m.draw_path("c7e30f20e40f30e25f45e20f56br40e40f20e50f30e20f18");
    m.draw_ellipse({300, 176}, 30, {.colour = 7, .start = 0.36, .end = 2.79});
    m.draw_line({322, 161}, {335, 152}, 7);
    m.draw_line({313, 156}, {321, 144}, 7);
    m.draw_line({303, 154}, {306, 141}, 7);
    m.draw_line({294, 155}, {290, 142}, 7);
    m.draw_line({285, 157}, {276, 146}, 7);
    m.draw_line({277, 162}, {268, 155}, 7);
    m.draw_line({14, 176}, {434, 176}, 7);
    // three birds, and a cloud over the mountains on the right
    m.draw_path("c7bl316bu116e3f3e3f3br20bu10e3f3e3f3br24bd14e3f3e3f3");
    draw_cloud(m, {420, 58});
    // the near shore of the lake, each side of the river's mouth
    m.draw_ellipse({126, 132}, 200, {.colour = 7, .start = 4.118, .end = 5.335, .aspect = 0.33});
    m.draw_ellipse({346, 120}, 150, {.colour = 7, .start = 4.2, .end = 5.205, .aspect = 0.55});
    // the river's banks from the shore to the front, the left one broken by the jetty
    m.draw_ellipse({67, 132}, 185, {.colour = 7, .start = 5.18, .end = 5.549, .aspect = 1});
    m.draw_ellipse({67, 132}, 185, {.colour = 7, .start = 5.605, .end = 5.98, .aspect = 1});
    m.draw_ellipse({459, 121}, 199, {.colour = 7, .start = 3.506, .end = 4.23, .aspect = 1});
    // the jetty: its deck from the bank out over the river, and three posts under it standing
    // in the water
    m.plot_point(188, 248);
    m.draw_path("c7r74d10l74u10br28bd10d16r6u16br14d16r6u16br14d16r6u16");
    // a sailing boat on the river: the hull, the mast and the two sails
    m.draw_path("c7bd20r64g8l48h8br32u32f32bl32bu32g32");
    // the tree: its trunk, its crown and three apples
    m.plot_point(66, 292);
    m.draw_path("c7u28br12d28l12");
    m.draw_ellipse({72, 246}, 26, {.colour = 7});
    m.draw_ellipse({50, 256}, 14, {.colour = 7, .start = 1.67, .end = 5.69});
    m.draw_ellipse({94, 256}, 14, {.colour = 7, .start = 3.74, .end = 1.47});
    m.draw_ellipse({72, 232}, 18, {.colour = 7, .start = 6.11, .end = 3.32});
    m.draw_ellipse({60, 240}, 6, {.colour = 7});
    m.draw_ellipse({84, 250}, 6, {.colour = 7});
    m.draw_ellipse({74, 237}, 6, {.colour = 7});
    // the cabin's logs, stepped under the roof, each to the right side; the lower ones break at
    // the window and the door. After each log but the lowest, the one-pixel strip between it and
    // the log below is drawn over as outline, back along the log's bottom edge with the same
    // breaks; at the four steps with a plug point the strip ends beside it. The log of 8 leaves
    // a pocket four pixels wide between its end and the frame, drawn over as well.
    m.draw_ellipse({490, 170}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R8BL8BD8R8");
    m.draw_path("C7BD1L8");
    m.draw_path("C7BU2BR4U6R1D6R1U6R1D6");
    m.draw_ellipse({448, 180}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R50BL50BD8R50");
    m.draw_path("C7BD1L50");
    m.draw_ellipse({440, 190}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R58BL58BD8R58");
    m.draw_path("C7BD1L57");
    m.draw_ellipse({430, 200}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R68BL68BD8R68");
    m.draw_path("C7BD1L67");
    m.draw_ellipse({420, 210}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R78BL78BD8R78");
    m.draw_path("C7BD1L77");
    m.draw_ellipse({410, 220}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R88BL88BD8R88");
    m.draw_path("C7BD1L87");
    m.draw_ellipse({398, 230}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R100BL100BD8R100");
    m.draw_path("C7BD1L100");
    m.draw_ellipse({398, 240}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R58BR28R14BL100BD8R58BR28R14");
    m.draw_path("C7BD1L14BL28L58");
    m.draw_ellipse({398, 250}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R20BR24R14BR28R14BL100BD8R20BR24R14BR28R14");
    m.draw_path("C7BD1L14BL28L14BL24L20");
    m.draw_ellipse({398, 260}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R20BR24R14BR28R14BL100BD8R20BR24R14BR28R14");
    m.draw_path("C7BD1L14BL28L14BL24L20");
    m.draw_ellipse({398, 270}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R20BR24R56BL100BD8R20BR24R56");
    m.draw_path("C7BD1L56BL24L20");
    m.draw_ellipse({398, 280}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R20BR24R56BL100BD8R20BR24R56");
    m.draw_path("C7BD1L56BL24L20");
    m.draw_ellipse({398, 290}, 4, {.colour = 7, .aspect = 1});
    m.draw_path("C7BU4R20BR24R56BL100BD8R20BR24R56");
    // one point at each step of the roof, closing the strip under the step's log
    m.plot_point(440, 195, 7);
    m.plot_point(430, 205, 7);
    m.plot_point(420, 215, 7);
    m.plot_point(410, 225, 7);
    // the roof over the steps, its eave, and the chimney
    m.draw_line({378, 232}, {443, 167}, 7);
    m.draw_line({443, 167}, {498, 152}, 7);
    m.draw_line({378, 232}, {394, 231}, 7);
    m.draw_line({464, 162}, {464, 138}, 7);
    m.draw_line({464, 138}, {476, 138}, 7);
    m.draw_line({476, 138}, {476, 158}, 7);
    // reeds on both banks at the front
    m.draw_path("c7bl346bd140u12bd12br5u16bd16br5u10");
    m.draw_path("c7br232u12bd12br5u16bd16br5u10");
    // the cabin's window with its cross, and the door
    m.plot_point(456, 235);
    m.draw_path("c7r28d30l28u30br14d30bu15bl14r28");
    m.plot_point(418, 295);
    m.draw_path("c7u50r24d50l24");
}

// A farm: the barn with hay in its loft, the cupola and the silo, an apple tree, the smiling sun
// and rolling hills.
void draw_farm(Machine& m) {
    // 62 lines, 7 circles, 17 arcs
    // the smiling sun in the corner, its rays reaching the sides
    m.draw_ellipse({58, 62}, 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(-11, -7), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(22, 0), 6, {.colour = 7});
    m.draw_ellipse({58, 60}, 16, {.colour = 7, .start = 3.7, .end = 5.72});
    m.draw_line({93, 58}, {109, 56}, 7);
    m.draw_line({84, 44}, {96, 36}, 7);
    m.draw_line({66, 42}, {71, 28}, 7);
    m.draw_line({50, 42}, {45, 28}, 7);
    m.draw_line({36, 49}, {14, 35}, 7);
    m.draw_line({29, 60}, {14, 59}, 7);
    m.draw_line({33, 72}, {14, 80}, 7);
    m.draw_line({44, 83}, {35, 96}, 7);
    m.draw_line({63, 88}, {65, 100}, 7);
    m.draw_line({81, 78}, {95, 89}, 7);
    // the ground from the left side to the right side
    m.draw_line({14, 244}, {498, 244}, 7);
    // the barn: walls, roof and the line under the roof
    m.draw_line({180, 244}, {180, 160}, 7);
    m.draw_line({350, 244}, {350, 160}, 7);
    m.draw_line({175, 161}, {202, 116}, 7);
    m.draw_line({202, 116}, {253, 93}, 7);
    m.draw_line({277, 93}, {328, 116}, 7);
    m.draw_line({328, 116}, {355, 161}, 7);
    m.draw_line({175, 161}, {355, 161}, 7);
    // the cupola on the ridge, its arched window and the weathervane
    m.draw_line({253, 93}, {277, 93}, 7);
    m.draw_line({253, 93}, {253, 70}, 7);
    m.draw_line({277, 93}, {277, 70}, 7);
    m.draw_line({249, 71}, {265, 56}, 7);
    m.draw_line({265, 56}, {281, 71}, 7);
    m.draw_line({249, 71}, {281, 71}, 7);
    m.draw_line({260, 90}, {260, 80}, 7);
    m.draw_line({270, 90}, {270, 80}, 7);
    m.draw_line({260, 90}, {270, 90}, 7);
    m.draw_ellipse({265, 80}, 5, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_line({265, 56}, {265, 40}, 7);
    m.draw_line({257, 44}, {273, 44}, 7);
    m.draw_line({273, 44}, {270, 40}, 7);
    // the loft door with hay in it
    m.draw_line({248, 112}, {282, 112}, 7);
    m.draw_line({248, 112}, {248, 150}, 7);
    m.draw_line({282, 112}, {282, 150}, 7);
    m.draw_line({246, 150}, {284, 150}, 7);
    m.draw_ellipse({257, 150}, 9, {.colour = 7, .start = 0, .end = 3.15, .aspect = 1});
    m.draw_ellipse({273, 150}, 9, {.colour = 7, .start = 6.26, .end = 2.67, .aspect = 1});
    m.draw_line({254, 150}, {251, 157}, 7);
    m.draw_line({261, 150}, {261, 157}, 7);
    m.draw_line({268, 150}, {270, 157}, 7);
    m.draw_line({276, 150}, {280, 156}, 7);
    // the big doors and their braces
    m.draw_line({228, 184}, {302, 184}, 7);
    m.draw_line({228, 184}, {228, 244}, 7);
    m.draw_line({302, 184}, {302, 244}, 7);
    m.draw_line({265, 184}, {265, 244}, 7);
    m.draw_line({228, 184}, {265, 244}, 7);
    m.draw_line({265, 184}, {228, 244}, 7);
    m.draw_line({265, 184}, {302, 244}, 7);
    m.draw_line({302, 184}, {265, 244}, 7);
    // two windows with their crossbars
    m.draw_line({192, 186}, {216, 186}, 7);
    m.draw_line({216, 186}, {216, 208}, 7);
    m.draw_line({216, 208}, {192, 208}, 7);
    m.draw_line({192, 208}, {192, 186}, 7);
    m.draw_line({204, 186}, {204, 208}, 7);
    m.draw_line({192, 197}, {216, 197}, 7);
    m.draw_line({316, 186}, {340, 186}, 7);
    m.draw_line({340, 186}, {340, 208}, 7);
    m.draw_line({340, 208}, {316, 208}, 7);
    m.draw_line({316, 208}, {316, 186}, 7);
    m.draw_line({328, 186}, {328, 208}, 7);
    m.draw_line({316, 197}, {340, 197}, 7);
    // the silo: its sides, its dome and its bands
    m.draw_line({368, 244}, {368, 120}, 7);
    m.draw_line({412, 244}, {412, 120}, 7);
    m.draw_ellipse({390, 120}, 22, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_ellipse({390, 140}, 22, {.colour = 7, .start = 3.14, .aspect = 0.3});
    m.draw_ellipse({390, 165}, 22, {.colour = 7, .start = 3.14, .aspect = 0.3});
    m.draw_ellipse({390, 190}, 22, {.colour = 7, .start = 3.14, .aspect = 0.3});
    m.draw_ellipse({390, 215}, 22, {.colour = 7, .start = 3.14, .aspect = 0.3});
    // an apple tree filling the meadow left of the barn: the crown with a leafy puff at each side
    // in front of its trunk, and three apples
    m.draw_ellipse({100, 165}, 48, {.colour = 7});
    m.draw_ellipse({62, 182}, 22, {.colour = 7, .start = 2.03, .end = 5.35});
    m.draw_ellipse({138, 182}, 22, {.colour = 7, .start = 4.07, .end = 1.11});
    m.draw_line({92, 244}, {92, 199}, 7);
    m.draw_line({108, 244}, {108, 199}, 7);
    m.draw_ellipse({80, 152}, 6, {.colour = 7});
    m.draw_ellipse({118, 146}, 6, {.colour = 7});
    m.draw_ellipse({106, 180}, 6, {.colour = 7});
    // a haystack on the ground beside the silo
    m.draw_ellipse({455, 244}, 28, {.colour = 7, .start = 0, .end = 3.15});
    // the rolling hills, the nearer ones first
    m.draw_ellipse({100, 324}, 90, {.colour = 7, .start = 0.64, .end = 2.5, .aspect = 0.5});
    m.draw_ellipse({261, 318}, 90, {.colour = 7, .start = 0.48, .end = 2.67, .aspect = 0.5});
    m.draw_ellipse({400, 310}, 70, {.colour = 7, .start = 0.37, .end = 2.71, .aspect = 0.5});
    m.draw_ellipse({102, 307}, 100, {.colour = 7, .start = 0.37, .end = 2.63, .aspect = 0.5});
    m.draw_ellipse({375, 298}, 100, {.colour = 7, .start = 0.02, .end = 2.57, .aspect = 0.4});
}

// A grinning cartoon figure standing on the floor: big oval head, tufted hair, bow tie, belt and
// large shoes.
void draw_grinning_figure(Machine& m) {
    // 88 lines, 13 circles, 23 arcs, 1 plug point
    // the floor from side to side
    m.draw_line({14, 283}, {498, 283}, 7);
    // the head and the ears
    m.draw_ellipse({256, 100}, 74, {.colour = 7, .start = 5.13, .end = 4.29, .aspect = 0.7});
    m.draw_ellipse({256, 100}, 74, {.colour = 7, .start = 4.54, .end = 4.64, .aspect = 0.7});
    m.draw_ellipse({256, 100}, 74, {.colour = 7, .start = 4.78, .end = 4.88, .aspect = 0.7});
    m.draw_ellipse({184, 104}, 17, {.colour = 7, .start = 1.51, .end = 4.93});
    m.draw_ellipse(m.from_pen(0, 0), 9, {.colour = 7, .start = 1.54, .end = 4.92});
    m.draw_ellipse({328, 104}, 17, {.colour = 7, .start = 4.49, .end = 1.63});
    m.draw_ellipse(m.from_pen(0, 0), 9, {.colour = 7, .start = 4.5, .end = 1.6});
    // the tufted hair
    m.draw_line({190, 76}, {177, 52}, 7);
    m.draw_line({177, 52}, {179, 52}, 7);
    m.draw_line({179, 52}, {201, 65}, 7);
    m.draw_line({201, 65}, {195, 36}, 7);
    m.draw_line({195, 36}, {197, 36}, 7);
    m.draw_line({197, 36}, {216, 56}, 7);
    m.draw_line({216, 56}, {217, 40}, 7);
    m.draw_line({217, 40}, {219, 40}, 7);
    m.draw_line({219, 40}, {233, 50}, 7);
    m.draw_line({233, 50}, {237, 30}, 7);
    m.draw_line({237, 30}, {239, 30}, 7);
    m.draw_line({239, 30}, {254, 48}, 7);
    m.draw_line({254, 48}, {261, 34}, 7);
    m.draw_line({261, 34}, {263, 34}, 7);
    m.draw_line({263, 34}, {274, 50}, 7);
    m.draw_line({274, 50}, {283, 30}, 7);
    m.draw_line({283, 30}, {285, 30}, 7);
    m.draw_line({285, 30}, {292, 55}, 7);
    m.draw_line({292, 55}, {303, 40}, 7);
    m.draw_line({303, 40}, {305, 40}, 7);
    m.draw_line({305, 40}, {309, 63}, 7);
    m.draw_line({309, 63}, {329, 50}, 7);
    m.draw_line({329, 50}, {331, 50}, 7);
    m.draw_line({331, 50}, {320, 74}, 7);
    // the eyes, the eyebrows and the nose
    m.draw_ellipse({228, 84}, 13, {.colour = 7});
    m.draw_ellipse(m.from_pen(3, 2), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(53, -2), 13, {.colour = 7});
    m.draw_ellipse(m.from_pen(3, 2), 6, {.colour = 7});
    m.draw_ellipse({228, 78}, 16, {.colour = 7, .start = 0.6, .end = 2.5});
    m.draw_ellipse(m.from_pen(56, 0), 16, {.colour = 7, .start = 0.6, .end = 2.5});
    m.draw_ellipse({256, 102}, 9, {.colour = 7});
    // the grin: the lips and the upper teeth; the cheeks
    m.draw_ellipse({256, 103}, 42, {.colour = 7, .start = 3.67, .end = 5.75, .aspect = 0.5});
    m.draw_ellipse({256, 117}, 36, {.colour = 7, .start = 3.01, .end = 0.13});
    m.draw_ellipse({256, 98}, 119, {.colour = 7, .start = 4.45, .end = 4.97, .aspect = 0.3});
    m.draw_line({232, 119}, {232, 134}, 7);
    m.draw_line({244, 122}, {244, 135}, 7);
    m.draw_line({256, 123}, {256, 135}, 7);
    m.draw_line({268, 122}, {268, 135}, 7);
    m.draw_line({280, 119}, {280, 134}, 7);
    m.draw_ellipse({202, 110}, 9, {.colour = 7});
    m.draw_ellipse({310, 110}, 9, {.colour = 7});
    // the bow tie and its knot
    m.draw_line({224, 142}, {224, 168}, 7);
    m.draw_line({224, 168}, {249, 157}, 7);
    m.draw_line({249, 153}, {224, 142}, 7);
    m.draw_line({288, 142}, {288, 168}, 7);
    m.draw_line({288, 168}, {263, 157}, 7);
    m.draw_line({263, 153}, {288, 142}, 7);
    m.draw_ellipse({256, 155}, 8, {.colour = 7, .aspect = 1});
    // the body, behind the bow tie and the arms
    m.draw_ellipse({256, 198}, 46, {.colour = 7, .start = 2.426, .end = 0.717, .aspect = 1.1});
    // three buttons
    m.draw_ellipse({256, 176}, 6, {.colour = 7});
    m.draw_ellipse({256, 190}, 6, {.colour = 7});
    m.draw_ellipse({256, 204}, 6, {.colour = 7});
    // the belt and its buckle
    m.draw_line({216, 214}, {242, 214}, 7);
    m.draw_line({270, 214}, {296, 214}, 7);
    m.draw_line({221, 224}, {242, 224}, 7);
    m.draw_line({270, 224}, {291, 224}, 7);
    m.draw_line({242, 210}, {270, 210}, 7);
    m.draw_line({270, 210}, {270, 228}, 7);
    m.draw_line({270, 228}, {242, 228}, 7);
    m.draw_line({242, 228}, {242, 210}, 7);
    m.draw_line({249, 215}, {263, 215}, 7);
    m.draw_line({263, 215}, {263, 223}, 7);
    m.draw_line({263, 223}, {249, 223}, 7);
    m.draw_line({249, 223}, {249, 215}, 7);
    // the arms and the hands
    m.draw_line({218, 178}, {145, 241}, 7);
    m.draw_line({214, 196}, {153, 248}, 7);
    m.draw_line({294, 178}, {367, 241}, 7);
    m.draw_line({298, 196}, {359, 248}, 7);
    m.draw_ellipse({139, 250}, 14, {.colour = 7});
    m.draw_ellipse({373, 250}, 14, {.colour = 7});
    // fingers and thumbs
    m.draw_line({135, 254}, {133, 259}, 7);
    m.draw_line({139, 254}, {139, 260}, 7);
    m.draw_line({143, 254}, {144, 259}, 7);
    m.draw_line({369, 254}, {368, 259}, 7);
    m.draw_line({373, 254}, {373, 260}, 7);
    m.draw_line({377, 254}, {379, 259}, 7);
    m.draw_ellipse({126, 243}, 8, {.colour = 7, .start = 0.35, .end = 4.65});
    m.draw_ellipse({386, 243}, 8, {.colour = 7, .start = 4.77, .end = 2.79});
    m.plot_point(362, 256, 7);
    // the legs from the body down into the big flat shoes; the inner lines run down to the
    // shoes, so that each leg and the gap between them are regions of their own
    m.draw_line({234, 236}, {234, 272}, 7);
    m.draw_line({248, 242}, {248, 278}, 7);
    m.draw_line({264, 242}, {264, 278}, 7);
    m.draw_line({278, 236}, {278, 272}, 7);
    m.draw_ellipse({212, 283}, 40, {.colour = 7, .start = 6.23, .end = 3.2, .aspect = 0.35});
    m.draw_ellipse({300, 283}, 40, {.colour = 7, .start = 6.23, .end = 3.2, .aspect = 0.35});
    // the toe caps
    m.draw_ellipse({196, 283}, 12, {.colour = 7, .start = 0, .end = 3.15, .aspect = 0.6});
    m.draw_ellipse({316, 283}, 12, {.colour = 7, .start = 0, .end = 3.15, .aspect = 0.6});
    // the floorboards
    m.draw_line({94, 283}, {84, 298}, 7);
    m.draw_line({174, 283}, {164, 298}, 7);
    m.draw_line({354, 283}, {344, 298}, 7);
    m.draw_line({434, 283}, {424, 298}, 7);
    // the window on the wall, its crossbars and its sill
    m.draw_line({40, 60}, {140, 60}, 7);
    m.draw_line({140, 60}, {140, 150}, 7);
    m.draw_line({40, 150}, {40, 60}, 7);
    m.draw_line({34, 150}, {146, 150}, 7);
    m.draw_line({90, 60}, {90, 150}, 7);
    m.draw_line({40, 105}, {140, 105}, 7);
    m.draw_line({34, 150}, {34, 157}, 7);
    m.draw_line({34, 157}, {146, 157}, 7);
    m.draw_line({146, 157}, {146, 150}, 7);
    // the painting on the wall: its cord, its frame, two hills and a sun in the corner
    m.draw_line({422, 42}, {392, 60}, 7);
    m.draw_line({422, 42}, {452, 60}, 7);
    m.draw_line({372, 60}, {472, 60}, 7);
    m.draw_line({472, 60}, {472, 130}, 7);
    m.draw_line({472, 130}, {372, 130}, 7);
    m.draw_line({372, 130}, {372, 60}, 7);
    m.draw_line({380, 68}, {464, 68}, 7);
    m.draw_line({464, 68}, {464, 122}, 7);
    m.draw_line({464, 122}, {380, 122}, 7);
    m.draw_line({380, 122}, {380, 68}, 7);
    m.draw_ellipse({405, 122}, 25, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_ellipse({440, 122}, 24, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_ellipse({464, 68}, 12, {.colour = 7, .start = 3.2, .end = 4.75});
    // a balloon held in the left hand: the balloon, its knot and its string
    m.draw_ellipse({90, 190}, 26, {.colour = 7, .start = 4.85, .end = 4.57, .aspect = 1.3});
    m.draw_line({87, 215}, {90, 221}, 7);
    m.draw_line({93, 215}, {90, 221}, 7);
    m.draw_line({90, 221}, {124, 237}, 7);
}

// A beach: a child with a spade building a sandcastle, a pail, the lighthouse and a house across
// the water, the sun.
void draw_beach(Machine& m) {
    // 107 lines, 4 circles, 12 arcs
    // the sun and its eight rays
    m.draw_ellipse({440, 66}, 22, {.colour = 7});
    m.draw_line({466, 66}, {478, 66}, 7);
    m.draw_line({455, 54}, {466, 45}, 7);
    m.draw_line({440, 45}, {440, 35}, 7);
    m.draw_line({425, 54}, {414, 45}, 7);
    m.draw_line({414, 66}, {402, 66}, 7);
    m.draw_line({425, 78}, {414, 87}, 7);
    m.draw_line({440, 87}, {440, 97}, 7);
    m.draw_line({455, 78}, {466, 87}, 7);
    // the far shore from the left side, and the far edge of the sea from side to side
    m.draw_line({14, 112}, {150, 112}, 7);
    m.draw_line({150, 112}, {178, 140}, 7);
    m.draw_line({14, 140}, {498, 140}, 7);
    // the lighthouse: its tower and stripes, the lamp room, the roof, the pole and the flag
    m.draw_line({58, 112}, {64, 66}, 7);
    m.draw_line({92, 112}, {86, 66}, 7);
    m.draw_line({60, 96}, {90, 96}, 7);
    m.draw_line({62, 81}, {88, 81}, 7);
    m.draw_line({58, 66}, {92, 66}, 7);
    m.draw_line({62, 66}, {62, 54}, 7);
    m.draw_line({88, 54}, {88, 66}, 7);
    m.draw_line({58, 54}, {75, 42}, 7);
    m.draw_line({75, 42}, {92, 54}, 7);
    m.draw_line({92, 54}, {58, 54}, 7);
    m.draw_line({75, 42}, {75, 30}, 7);
    m.draw_line({75, 30}, {92, 35}, 7);
    m.draw_line({92, 35}, {75, 40}, 7);
    // the house: walls, roof, door and window
    m.draw_line({112, 112}, {112, 90}, 7);
    m.draw_line({148, 112}, {148, 90}, 7);
    m.draw_line({108, 90}, {130, 74}, 7);
    m.draw_line({130, 74}, {152, 90}, 7);
    m.draw_line({152, 90}, {108, 90}, 7);
    m.draw_line({124, 112}, {124, 98}, 7);
    m.draw_line({124, 98}, {134, 98}, 7);
    m.draw_line({134, 98}, {134, 112}, 7);
    m.draw_line({136, 94}, {145, 94}, 7);
    m.draw_line({145, 94}, {145, 103}, 7);
    m.draw_line({145, 103}, {136, 103}, 7);
    m.draw_line({136, 103}, {136, 94}, 7);
    // the water's edge from side to side, behind the child and the castle
    m.draw_line({14, 200}, {161, 196}, 7);
    m.draw_line({189, 200}, {267, 198}, 7);
    m.draw_line({295, 201}, {317, 202}, 7);
    m.draw_line({347, 198}, {369, 197}, 7);
    m.draw_line({397, 200}, {498, 201}, 7);
    // the sandcastle: two towers and the keep, each with one gap in its battlement, and the walls
    // between them
    m.draw_line({266, 268}, {266, 184}, 7);
    m.draw_line({266, 184}, {276, 184}, 7);
    m.draw_line({276, 184}, {276, 192}, 7);
    m.draw_line({276, 192}, {286, 192}, 7);
    m.draw_line({286, 192}, {286, 184}, 7);
    m.draw_line({286, 184}, {296, 184}, 7);
    m.draw_line({296, 184}, {296, 268}, 7);
    m.draw_line({296, 222}, {316, 222}, 7);
    m.draw_line({316, 268}, {316, 168}, 7);
    m.draw_line({316, 168}, {327, 168}, 7);
    m.draw_line({327, 168}, {327, 176}, 7);
    m.draw_line({327, 176}, {337, 176}, 7);
    m.draw_line({337, 176}, {337, 168}, 7);
    m.draw_line({337, 168}, {348, 168}, 7);
    m.draw_line({348, 168}, {348, 268}, 7);
    m.draw_line({348, 222}, {368, 222}, 7);
    m.draw_line({368, 268}, {368, 184}, 7);
    m.draw_line({368, 184}, {378, 184}, 7);
    m.draw_line({378, 184}, {378, 192}, 7);
    m.draw_line({378, 192}, {388, 192}, 7);
    m.draw_line({388, 192}, {388, 184}, 7);
    m.draw_line({388, 184}, {398, 184}, 7);
    m.draw_line({398, 184}, {398, 268}, 7);
    m.draw_line({398, 268}, {266, 268}, 7);
    // the gate and two windows
    m.draw_line({324, 268}, {324, 248}, 7);
    m.draw_line({340, 268}, {340, 248}, 7);
    m.draw_ellipse({332, 248}, 8, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_line({277, 224}, {277, 212}, 7);
    m.draw_line({285, 224}, {285, 212}, 7);
    m.draw_line({277, 224}, {285, 224}, 7);
    m.draw_ellipse({281, 212}, 4, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_line({379, 224}, {379, 212}, 7);
    m.draw_line({387, 224}, {387, 212}, 7);
    m.draw_line({379, 224}, {387, 224}, 7);
    m.draw_ellipse({383, 212}, 4, {.colour = 7, .start = 0, .end = 3.15});
    // the pennant on its pole
    m.draw_line({332, 167}, {332, 148}, 7);
    m.draw_line({332, 148}, {350, 153}, 7);
    m.draw_line({350, 153}, {332, 158}, 7);
    // the child: the sun hat, the head, the eyes and the smile
    m.draw_ellipse({176, 183}, 28, {.colour = 7, .aspect = 0.22});
    m.draw_ellipse({176, 183}, 15, {.colour = 7, .start = 0.3, .end = 2.85, .aspect = 0.85});
    m.draw_ellipse({176, 194}, 16, {.colour = 7, .start = 2.5, .end = 0.64});
    m.draw_line({170, 190}, {170, 193}, 7);
    m.draw_line({182, 190}, {182, 193}, 7);
    m.draw_ellipse({176, 196}, 6, {.colour = 7, .start = 3.5, .end = 5.9});
    // the shirt, the shorts, the legs and the feet
    m.draw_line({165, 203}, {156, 210}, 7);
    m.draw_line({156, 210}, {158, 244}, 7);
    m.draw_line({158, 244}, {194, 244}, 7);
    m.draw_line({194, 244}, {196, 210}, 7);
    m.draw_line({196, 210}, {187, 203}, 7);
    m.draw_line({158, 244}, {158, 258}, 7);
    m.draw_line({158, 258}, {194, 258}, 7);
    m.draw_line({194, 258}, {194, 244}, 7);
    m.draw_line({162, 258}, {162, 282}, 7);
    m.draw_line({162, 282}, {151, 287}, 7);
    m.draw_line({151, 287}, {171, 287}, 7);
    m.draw_line({171, 287}, {171, 258}, 7);
    m.draw_line({181, 258}, {181, 287}, 7);
    m.draw_line({181, 287}, {201, 287}, 7);
    m.draw_line({201, 287}, {190, 282}, 7);
    m.draw_line({190, 282}, {190, 258}, 7);
    // the arms, one hand on the spade
    m.draw_line({196, 212}, {214, 226}, 7);
    m.draw_line({194, 224}, {214, 232}, 7);
    m.draw_ellipse({219, 228}, 6, {.colour = 7});
    m.draw_line({156, 212}, {144, 240}, 7);
    m.draw_line({144, 240}, {150, 242}, 7);
    m.draw_line({150, 242}, {158, 224}, 7);
    // the spade: its handle and its blade in the sand
    m.draw_line({222, 232}, {247, 260}, 7);
    m.draw_line({225, 227}, {254, 256}, 7);
    m.draw_line({242, 262}, {258, 252}, 7);
    m.draw_line({258, 252}, {268, 270}, 7);
    m.draw_line({268, 270}, {256, 277}, 7);
    m.draw_line({256, 277}, {242, 262}, 7);
    // the pail with its handle
    m.draw_ellipse({440, 232}, 22, {.colour = 7, .aspect = 0.3});
    m.draw_line({418, 232}, {424, 268}, 7);
    m.draw_line({462, 232}, {456, 268}, 7);
    m.draw_ellipse({440, 268}, 16, {.colour = 7, .start = 3.14, .aspect = 0.3});
    m.draw_ellipse({440, 232}, 22, {.colour = 7, .start = 0, .end = 3.15, .aspect = 0.9});
    // waves on the sea
    m.draw_ellipse({220, 156}, 9, {.colour = 7, .start = 0.4, .end = 2.75, .aspect = 0.5});
    m.draw_ellipse({300, 166}, 9, {.colour = 7, .start = 0.4, .end = 2.75, .aspect = 0.5});
    m.draw_ellipse({420, 160}, 9, {.colour = 7, .start = 0.4, .end = 2.75, .aspect = 0.5});
    m.draw_ellipse({90, 170}, 9, {.colour = 7, .start = 0.4, .end = 2.75, .aspect = 0.5});
}

// Traffic: a lorry and a van on the road before a domed building, an airliner, a helicopter and two
// clouds.
void draw_traffic(Machine& m) {
    // 80 lines, 11 circles, 10 arcs
    // the road from side to side
    m.draw_line({14, 264}, {498, 264}, 7);
    // the lorry: its wheels and hubs, its load box and its cab
    m.draw_ellipse({58, 254}, 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse({90, 254}, 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse({186, 254}, 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_line({20, 246}, {51, 246}, 7);
    m.draw_line({65, 246}, {83, 246}, 7);
    m.draw_line({97, 246}, {179, 246}, 7);
    m.draw_line({193, 246}, {212, 246}, 7);
    m.draw_line({20, 246}, {20, 176}, 7);
    m.draw_line({20, 176}, {158, 176}, 7);
    m.draw_line({158, 176}, {158, 246}, 7);
    m.draw_line({160, 246}, {160, 194}, 7);
    m.draw_line({160, 194}, {192, 194}, 7);
    m.draw_line({192, 194}, {212, 218}, 7);
    m.draw_line({212, 218}, {212, 246}, 7);
    m.draw_line({166, 200}, {188, 200}, 7);
    m.draw_line({188, 200}, {200, 216}, 7);
    m.draw_line({200, 216}, {166, 216}, 7);
    m.draw_line({166, 216}, {166, 200}, 7);
    m.draw_line({186, 222}, {186, 244}, 7);
    m.draw_line({176, 226}, {182, 226}, 7);
    m.draw_line({206, 226}, {212, 226}, 7);
    // the van: its wheels and hubs, its body, windows and door
    m.draw_ellipse({350, 254}, 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse({444, 254}, 14, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_line({322, 246}, {343, 246}, 7);
    m.draw_line({357, 246}, {437, 246}, 7);
    m.draw_line({451, 246}, {472, 246}, 7);
    m.draw_line({472, 246}, {472, 200}, 7);
    m.draw_line({472, 200}, {360, 200}, 7);
    m.draw_line({360, 200}, {338, 222}, 7);
    m.draw_line({338, 222}, {322, 226}, 7);
    m.draw_line({322, 226}, {322, 246}, 7);
    m.draw_line({362, 206}, {396, 206}, 7);
    m.draw_line({396, 206}, {396, 222}, 7);
    m.draw_line({396, 222}, {344, 222}, 7);
    m.draw_line({344, 222}, {362, 206}, 7);
    m.draw_line({404, 206}, {440, 206}, 7);
    m.draw_line({440, 206}, {440, 222}, 7);
    m.draw_line({440, 222}, {404, 222}, 7);
    m.draw_line({404, 222}, {404, 206}, 7);
    m.draw_line({400, 200}, {400, 246}, 7);
    m.draw_line({404, 230}, {412, 230}, 7);
    // the domed building on its raised base, and its flag
    m.draw_line({216, 264}, {216, 252}, 7);
    m.draw_line({216, 252}, {318, 252}, 7);
    m.draw_line({318, 252}, {318, 264}, 7);
    m.draw_line({232, 252}, {232, 164}, 7);
    m.draw_line({232, 164}, {302, 164}, 7);
    m.draw_line({302, 164}, {302, 252}, 7);
    m.draw_line({244, 172}, {244, 252}, 7);
    m.draw_line({258, 172}, {258, 252}, 7);
    m.draw_line({276, 172}, {276, 252}, 7);
    m.draw_line({290, 172}, {290, 252}, 7);
    m.draw_line({232, 172}, {302, 172}, 7);
    m.draw_ellipse({267, 164}, 32, {.colour = 7, .start = 0, .end = 3.15});
    m.draw_line({267, 141}, {267, 112}, 7);
    m.draw_line({267, 112}, {289, 119}, 7);
    m.draw_line({289, 119}, {267, 126}, 7);
    // the airliner: its body, its nose, the tail fin, the wings and the windows
    m.draw_line({76, 62}, {180, 62}, 7);
    m.draw_line({66, 76}, {180, 76}, 7);
    m.draw_ellipse({180, 69}, 14, {.colour = 7, .start = 4.71, .end = 1.57, .aspect = 0.5});
    m.draw_line({66, 76}, {50, 62}, 7);
    m.draw_line({50, 62}, {44, 40}, 7);
    m.draw_line({44, 40}, {54, 40}, 7);
    m.draw_line({54, 40}, {76, 62}, 7);
    m.draw_line({138, 76}, {112, 98}, 7);
    m.draw_line({112, 98}, {100, 98}, 7);
    m.draw_line({100, 98}, {112, 76}, 7);
    m.draw_line({130, 62}, {116, 50}, 7);
    m.draw_line({116, 50}, {108, 50}, 7);
    m.draw_line({108, 50}, {114, 62}, 7);
    m.draw_line({90, 66}, {90, 70}, 7);
    m.draw_line({150, 66}, {150, 70}, 7);
    m.draw_line({162, 66}, {162, 70}, 7);
    m.draw_line({174, 66}, {174, 70}, 7);
    // the helicopter: its body and window, the tail boom, the rotor and the skids
    m.draw_ellipse({404, 100}, 28, {.colour = 7, .start = 0.5, .end = 5.51});
    m.draw_line({424, 114}, {482, 102}, 7);
    m.draw_line({429, 90}, {482, 98}, 7);
    m.draw_line({482, 88}, {482, 110}, 7);
    m.draw_ellipse({394, 100}, 16, {.colour = 7, .start = 1.3, .end = 4.1});
    m.draw_line({398, 88}, {385, 110}, 7);
    m.draw_line({404, 80}, {404, 70}, 7);
    m.draw_ellipse({404, 66}, 6, {.colour = 7});
    m.draw_line({354, 66}, {398, 66}, 7);
    m.draw_line({410, 66}, {454, 66}, 7);
    m.draw_line({392, 119}, {388, 130}, 7);
    m.draw_line({416, 119}, {420, 130}, 7);
    m.draw_line({372, 126}, {376, 130}, 7);
    m.draw_line({376, 130}, {436, 130}, 7);
    // two clouds, flat underneath
    m.draw_line({159, 130}, {221, 130}, 7);
    m.draw_ellipse({190, 122}, 18, {.colour = 7, .start = 5.42, .end = 4.0, .aspect = 0.6});
    m.draw_ellipse({170, 126}, 13, {.colour = 7, .start = 1.30, .end = 3.72, .aspect = 0.6});
    m.draw_ellipse({210, 126}, 13, {.colour = 7, .start = 5.70, .end = 1.84, .aspect = 0.6});
    m.draw_line({269, 58}, {331, 58}, 7);
    m.draw_ellipse({300, 50}, 18, {.colour = 7, .start = 5.42, .end = 4.0, .aspect = 0.6});
    m.draw_ellipse({280, 54}, 13, {.colour = 7, .start = 1.30, .end = 3.72, .aspect = 0.6});
    m.draw_ellipse({320, 54}, 13, {.colour = 7, .start = 5.70, .end = 1.84, .aspect = 0.6});
}

// One penguin facing right, from the centre of its body: a scarf round its neck, a white face
// and belly, a flipper at its back, a tuft on its head, and the marks of the snow under its feet.
void draw_penguin(Machine& m, Point body) {
    // 3 lines, 1 circle, 13 arcs, 3 path strings
    // the body in two arcs that stop on the feet, its top hidden behind the head; the head over
    // the top, then the scarf's top edge round the bottom of the head
    m.draw_ellipse(body, 50, {.colour = 7, .start = 2.042, .end = 4.22, .aspect = 1.14});
    m.draw_ellipse(m.from_pen(0, 0), 50, {.colour = 7, .start = 5.2, .end = 0.898, .aspect = 1.14});
    m.draw_ellipse(m.from_pen(6, -52), 28, {.colour = 7, .start = 5.92, .end = 3.5});
    m.draw_ellipse(m.from_pen(0, 0), 28, {.colour = 7, .start = 3.5, .end = 5.92});
    // the scarf's lower edge, and its end hanging over the chest
    m.draw_ellipse(m.from_pen(0, 6), 32, {.colour = 7, .start = 3.362, .end = 5.703});
    m.draw_line(m.from_pen(-4, 23), m.from_pen(-10, 44), 7);
    m.draw_line(m.read_pen(), m.from_pen(16, 2), 7);
    m.draw_line(m.read_pen(), m.from_pen(4, -24), 7);
    // the white of the face, the eye and the tuft on top of the head
    m.draw_ellipse(m.from_pen(6, -29), 17, {.colour = 7, .start = 1.18, .end = 5.27});
    m.draw_ellipse(m.from_pen(1, -5), 5, {.colour = 7, .aspect = 1});
    m.draw_path("c7bu17bl17g3");
    // the beak: the upturn at the corner of the smile, centred where the beak meets the head,
    // places the pen for the beak's upper edge, whose end runs back into the face as the line of
    // the mouth; then its curved underside
    m.draw_ellipse(m.from_pen(31, 23), 7, {.colour = 7, .start = 2.9, .end = 3.5});
    m.draw_path("c7l7bu6br6r12");
    m.draw_ellipse(m.from_pen(-11, 0), 11, {.colour = 7, .start = 4.58, .aspect = 0.8});
    // the white belly down to the body's foot, and the flipper at the back
    m.draw_ellipse(m.from_pen(-16, 59), 52,
                   {.colour = 7, .start = 2.545, .end = 4.221, .aspect = 1.7});
    m.draw_ellipse(m.from_pen(-51, 0), 38,
                   {.colour = 7, .start = 5.1, .end = 1.524, .aspect = 2.6});
    // the feet, front and back, drawn whole but for the bottom row, which the ground line draws
    m.draw_ellipse(m.from_pen(58, 46), 16,
                   {.colour = 7, .start = 4.81, .end = 4.61, .aspect = 0.375});
    m.draw_ellipse(m.from_pen(-50, 0), 16,
                   {.colour = 7, .start = 4.81, .end = 4.61, .aspect = 0.375});
    // the shadow on the snow, below the ground line; from its centre the strokes draw the body's
    // foot between the feet, a piece of the ground line again and the shadow's lowest row
    m.draw_ellipse(m.from_pen(17, 6), 40,
                   {.colour = 7, .start = 3.15, .end = 6.27, .aspect = 0.15});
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

// Shapes and vehicles, each closed by itself: two rows of shapes above an aeroplane, a pickup
// truck and a sailing boat.
void draw_shapes_and_vehicles(Machine& m) {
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
    m.draw_line({336, 244}, {326, 244}, 7);
    m.draw_line({326, 244}, {326, 254}, 7);
    m.draw_line({326, 254}, {336, 254}, 7);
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
// run down to the ground, two clouds, and a smiling sun with pointed rays. The rays are one path
// string, an operation more than its set make-up: arcs drew round rays that read as petals.
void draw_balloons(Machine& m) {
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
    // two clouds of six puffs each, each puff ending past its neighbours
    m.draw_ellipse({345, 72}, 20, {.colour = 7, .start = 4.65, .end = 1.12});
    m.draw_ellipse(m.from_pen(-12, -16), 22, {.colour = 7, .start = 6.05, .end = 2.18});
    m.draw_ellipse(m.from_pen(-30, -2), 24, {.colour = 7, .start = 0.65, .end = 3.02});
    m.draw_ellipse(m.from_pen(-24, 12), 20, {.colour = 7, .start = 1.50, .end = 4.56});
    m.draw_ellipse(m.from_pen(14, 14), 18, {.colour = 7, .start = 3.15, .end = 5.83});
    m.draw_ellipse(m.from_pen(34, 0), 20, {.colour = 7, .start = 3.52, .end = 5.85});
    m.draw_ellipse({100, 266}, 18, {.colour = 7, .start = 4.59, .end = 1.29});
    m.draw_ellipse(m.from_pen(-14, -14), 20, {.colour = 7, .start = 6.12, .end = 2.22});
    m.draw_ellipse(m.from_pen(-28, -2), 22, {.colour = 7, .start = 0.66, .end = 3.13});
    m.draw_ellipse(m.from_pen(-22, 12), 18, {.colour = 7, .start = 1.52, .end = 4.77});
    m.draw_ellipse(m.from_pen(16, 12), 16, {.colour = 7, .start = 3.18, .end = 5.82});
    m.draw_ellipse(m.from_pen(30, 0), 18, {.colour = 7, .start = 3.56, .end = 5.94});
    // the sun: its face, eyes, cheeks and smile
    m.draw_ellipse({430, 82}, 42, {.colour = 7});
    m.draw_ellipse(m.from_pen(-10, -8), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(20, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(-37, 17), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(54, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(-27, -7), 18, {.colour = 7, .start = 3.6, .end = 5.8});
    // its eight pointed rays, clockwise from the upper right, each side starting inside the face
    // so that it closes on it
    m.draw_path("c7be4bu28e14d17bf6br6r20g11bd20f11l20bg6bl6d17h14bl8g14u17bh6bl6l20e11bu20h11r20be"
                "6br6u17f14");
}

// Four penguins in scarves standing in a row on the snow, a mountain ridge behind them and an
// oval sun in the sky.
void draw_penguins(Machine& m) {
    // 18 lines, 5 circles, 54 arcs, 12 path strings
    // the penguins, from the right
    draw_penguin(m, {416, 186});
    draw_penguin(m, {316, 186});
    draw_penguin(m, {216, 186});
    draw_penguin(m, {116, 186});
    // the snow's edge under the feet, from side to side, and two drifts in front
    m.draw_line({14, 242}, {498, 242}, 7);
    m.draw_ellipse({120, 320}, 150, {.colour = 7, .start = 0.45, .end = 2.36, .aspect = 0.35});
    m.draw_ellipse({390, 325}, 150, {.colour = 7, .start = 0.767, .end = 2.58, .aspect = 0.35});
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
void draw_butterfly(Machine& m) {
    // the body, its top behind the head, and the stripes across it
    m.draw_ellipse({256, 180}, 78, {.colour = 7, .start = 1.913, .end = 1.228, .aspect = 4.5});
    m.draw_path("c7bd16bl17r34bd16bl1l32bd16br3r26bd16bl3l20");
    // the head with its eyes and smile
    m.draw_ellipse({256, 88}, 26, {.colour = 7});
    m.draw_ellipse({246, 82}, 6, {.colour = 7});
    m.draw_ellipse({266, 82}, 6, {.colour = 7});
    m.draw_ellipse({256, 88}, 12, {.colour = 7, .start = 3.5, .end = 5.9});
    // the antennae, each bent once, with a knob at its end
    m.draw_line({248, 70}, {234, 50}, 7);
    m.draw_line({234, 50}, {214, 44}, 7);
    m.draw_ellipse({208, 44}, 6, {.colour = 7});
    m.draw_line({264, 70}, {278, 50}, 7);
    m.draw_line({278, 50}, {298, 44}, 7);
    m.draw_ellipse({304, 44}, 6, {.colour = 7});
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
void draw_locomotive(Machine& m) {
    // 9 lines, 15 circles, 5 arcs, 3 path strings, 14 plug points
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
    // the bulge stops a pixel short of the upright edge at both ends
    m.plot_point(35, 189, 7);
    m.plot_point(35, 219, 7);
    // the front wheel and its hub, and the rod between the wheels
    m.draw_ellipse({96, 234}, 46, {.colour = 7});
    m.draw_ellipse({96, 234}, 10, {.colour = 7});
    m.draw_line({136, 217}, {169, 217}, 7);
    // the wheel runs beside the front piece's curve one step apart, leaving a staircase of
    // single-pixel holes between them
    m.plot_point(60, 212, 7);
    m.plot_point(59, 213, 7);
    m.plot_point(58, 214, 7);
    m.plot_point(57, 215, 7);
    m.plot_point(56, 216, 7);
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
    // each rivet's one-pixel middle closed, so the rivets are solid studs
    m.plot_point(66, 184, 7);
    m.plot_point(86, 184, 7);
    m.plot_point(106, 184, 7);
    m.plot_point(126, 184, 7);
    m.plot_point(146, 184, 7);
    m.plot_point(166, 184, 7);
    m.plot_point(186, 184, 7);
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

// Six hearts and six ovals, alternating along three staggered rows. Each shape touches the
// ones beside, above and below it without crossing them, so every shape stays whole and the
// background between every four shapes is a cell of its own, closed off from the border.
void draw_hearts_and_ovals(Machine& m) {
    // the top row
    draw_heart(m, {69, 83});
    m.draw_ellipse({194, 94}, 64, {.colour = 7, .aspect = 0.625});
    draw_heart(m, {281, 83});
    m.draw_ellipse({406, 94}, 64, {.colour = 7, .aspect = 0.625});
    // the middle row
    m.draw_ellipse({107, 163}, 64, {.colour = 7, .aspect = 0.625});
    draw_heart(m, {194, 152});
    m.draw_ellipse({319, 163}, 64, {.colour = 7, .aspect = 0.625});
    draw_heart(m, {406, 152});
    // the bottom row
    draw_heart(m, {69, 220});
    m.draw_ellipse({194, 232}, 64, {.colour = 7, .aspect = 0.625});
    draw_heart(m, {281, 220});
    m.draw_ellipse({406, 232}, 64, {.colour = 7, .aspect = 0.625});
}

// Concentric arcs about the four corners: the rings of each corner end on the frame or on the
// rings of the corners beside it, and the four largest leave a diamond in the middle.
void draw_corner_rings(Machine& m) {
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
        draw_shapes_and_vehicles(machine);
    }
    if (picture_number == 10) {
        draw_balloons(machine);
    }
    if (picture_number == 11) {
        draw_penguins(machine);
    }
    if (picture_number == 12) {
        draw_butterfly(machine);
    }
    if (picture_number == 13) {
        draw_locomotive(machine);
    }
    if (picture_number == 14) {
        draw_hearts_and_ovals(machine);
    }
    if (picture_number == 15) {
        draw_corner_rings(machine);
    }
}

} // namespace pip
