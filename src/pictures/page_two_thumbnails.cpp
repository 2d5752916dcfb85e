// The thumbnails of chooser page two, cells 1 to 15.
//
// Each is a small coloured line drawing of its picture inside the cell's pick rectangle, so that a
// click anywhere on it picks the picture. They are not meant to be filled. Where a path string
// has no colour command of its own it goes on in the colour of the operation before it.
#include "pictures/pictures.h"

namespace pip {

namespace {

// Cell 1: a brown cat lying on a grey rock, the yellow sun in the corner.
void draw_cat_thumbnail(Machine& m) {
    m.draw_ellipse({105, 58}, 20, {.colour = 14, .start = 2.8, .end = 5.2});
    // the rock, open on top where the cat lies, and the ground from frame to frame
    m.draw_ellipse({81, 98}, 20, {.colour = 8, .start = 2, .end = 1, .aspect = 0.333333});
    m.draw_path("bl36bd8r69");
    // the back, the chest, the tail flicked up at the rump, clear of the sun, the head
    m.draw_ellipse({82, 90}, 16, {.colour = 6, .start = 0, .end = 2.6, .aspect = 0.55});
    m.draw_ellipse({74, 80}, 10, {.colour = 6, .start = 3.3, .end = 4.5});
    m.draw_ellipse({80, 76}, 23, {.colour = 6, .start = 5.62, .end = 6.1, .aspect = 1});
    m.draw_ellipse({61, 80}, 7, {.colour = 6});
    // the pointed ears on top of the head
    m.draw_line({56, 77}, {56, 69}, 6);
    m.draw_line({56, 69}, {60, 75}, 6);
    m.draw_line({63, 75}, {67, 69}, 6);
    m.draw_line({67, 69}, {67, 77}, 6);
}

// Cell 2: a grey computer, its monitor with a smiling face on a stand over the system unit with
// dark vent stripes.
void draw_computer_thumbnail(Machine& m) {
    m.plot_point(144, 103, 0);
    // the system unit, the stand, the monitor, its screen and a drive slot
    m.draw_path("c7bl4r58d12l58u12br24u4r10d4bu4br14u38l46d38r46bu6bl6u26l34d26r34bd14bl2r12");
    m.draw_path("c8bl46bu1r20bd2l20bd2r20bd2l20");
    // the smiling face on the screen
    m.draw_ellipse({165, 80}, 8, {.colour = 7});
    m.draw_ellipse({165, 80}, 4, {.colour = 7, .start = 3.7, .end = 5.7});
    m.plot_point(162, 78, 7);
    m.plot_point(168, 78, 7);
}

// Cell 3: a brown rabbit's head with light blue eyes, a grey nose and whiskers.
void draw_rabbit_thumbnail(Machine& m) {
    m.plot_point(257, 94, 0);
    // the head, broken where the ears stand, and its top between them
    m.draw_ellipse(m.from_pen(0, -6), 18, {.colour = 6, .start = 2.19, .end = 0.95});
    m.draw_ellipse(m.from_pen(0, 0), 18, {.colour = 6, .start = 1.33, .end = 1.81});
    // the ears and the inside of the ears
    m.draw_ellipse(m.from_pen(-8, -20), 13, {.colour = 6, .start = 5.54, .end = 4.24, .aspect = 2});
    m.draw_ellipse(m.from_pen(0, 0), 8, {.colour = 6, .start = 5.2, .end = 4.2, .aspect = 2});
    m.draw_ellipse(m.from_pen(16, 0), 13, {.colour = 6, .start = 5.18, .end = 3.89, .aspect = 2});
    m.draw_ellipse(m.from_pen(0, 0), 8, {.colour = 6, .start = 5.2, .end = 4.2, .aspect = 2});
    // the mouth
    m.draw_ellipse(m.from_pen(-12, 30), 5, {.colour = 6, .start = 3.14, .aspect = 0.454545});
    m.draw_ellipse(m.from_pen(8, 0), 5, {.colour = 6, .start = 3.14, .aspect = 0.454545});
    // the eyes and the nose
    m.draw_ellipse({251, 84}, 4, {.colour = 9, .start = 0.1, .end = 6.1});
    m.draw_ellipse({263, 84}, 4, {.colour = 9, .start = 0.1, .end = 6.1});
    m.draw_ellipse({257, 91}, 4, {.colour = 7});
    // the whiskers and the line of the mouth
    m.draw_line({250, 92}, {238, 89}, 8);
    m.draw_line({250, 94}, {238, 96}, 8);
    m.draw_line({264, 92}, {276, 89}, 8);
    m.draw_line({264, 94}, {276, 96}, 8);
    m.draw_line({257, 94}, {257, 98}, 9);
}

// Cell 4: brown mountains, the horizon, the lake's shore and the river's banks widening to the
// front, the grey sun rising, a green tree and a log cabin of red, magenta and brown logs under a
// grey roof, with a dark grey door.
void draw_lake_thumbnail(Machine& m) {
    // the point only places the pen; the first stroke covers it
    m.plot_point(309, 85);
    m.draw_path("c6e8f4e12f14br6e13f8e6bd16bl71r71bl71bd8r27g4d3g4d3g4d1bu19br24r16bl16f4d3f4d3f4"
                "d1");
    m.draw_ellipse({350, 87}, 6, {.colour = 7, .start = 0.4, .end = 2.6});
    m.plot_point(366, 115);
    m.draw_path("c4r12u11l12d11bu4c5r4br4r4bu4c6l12bu3c7l2e8f8l2c8bl8bd11u6r4d6");
    m.draw_ellipse({320, 102}, 6, {.colour = 2});
    m.draw_line({320, 107}, {320, 114}, 6);
}

// Cell 5: a light cyan barn, a magenta silo, a green tree, the yellow sun and the green ground.
void draw_farm_thumbnail(Machine& m) {
    // the barn: walls, roof, eaves, door and loft
    m.draw_line({418, 110}, {418, 88}, 11);
    m.draw_line({448, 110}, {448, 88}, 11);
    m.draw_line({416, 88}, {422, 78}, 11);
    m.draw_line({422, 78}, {433, 72}, 11);
    m.draw_line({433, 72}, {444, 78}, 11);
    m.draw_line({444, 78}, {450, 88}, 11);
    m.draw_line({416, 88}, {450, 88}, 11);
    m.draw_line({428, 110}, {428, 98}, 11);
    m.draw_line({428, 98}, {438, 98}, 11);
    m.draw_line({438, 98}, {438, 110}, 11);
    m.draw_line({430, 80}, {436, 80}, 11);
    // the silo
    m.draw_line({454, 110}, {454, 80}, 5);
    m.draw_line({464, 110}, {464, 80}, 5);
    m.draw_line({454, 95}, {464, 95}, 5);
    m.draw_ellipse({459, 80}, 5, {.colour = 5, .start = 0, .end = 3.15});
    m.draw_ellipse({405, 62}, 4, {.colour = 14});
    // the apple tree left of the barn, crown and trunk in green
    m.draw_ellipse({406, 96}, 7, {.colour = 2});
    m.draw_line({406, 101}, {406, 110}, 2);
    // the ground and a furrow
    m.draw_line({400, 111}, {467, 111}, 2);
    m.draw_line({404, 115}, {462, 115}, 2);
}

// Cell 6: the brown grinning head with green hair, light cyan eyes, a grey nose and a red grin
// full of grey teeth.
void draw_figure_thumbnail(Machine& m) {
    m.draw_ellipse({80, 166}, 30, {.colour = 6, .aspect = 0.714286});
    m.draw_ellipse({80, 166}, 4, {.colour = 7});
    m.draw_ellipse({70, 157}, 1, {.colour = 11});
    m.draw_ellipse({90, 157}, 1, {.colour = 11});
    // the grin and its corners
    m.draw_ellipse({80, 160}, 20, {.colour = 4, .start = 4, .end = 5.4});
    m.draw_ellipse({80, 164}, 20, {.colour = 4, .start = 4, .end = 5.4});
    m.draw_line({67, 171}, {67, 175}, 4);
    m.draw_line({93, 172}, {93, 176}, 4);
    // the teeth
    m.draw_line({72, 174}, {72, 177}, 7);
    m.draw_line({76, 175}, {76, 179}, 7);
    m.draw_line({80, 175}, {80, 179}, 7);
    m.draw_line({84, 175}, {84, 179}, 7);
    m.draw_line({88, 174}, {88, 177}, 7);
    // the tufts of hair
    m.draw_line({62, 150}, {58, 136}, 2);
    m.draw_line({58, 136}, {70, 146}, 2);
    m.draw_line({70, 146}, {74, 133}, 2);
    m.draw_line({74, 133}, {82, 145}, 2);
    m.draw_line({82, 145}, {90, 133}, 2);
    m.draw_line({90, 133}, {94, 146}, 2);
    m.draw_line({94, 146}, {104, 137}, 2);
    m.draw_line({104, 137}, {99, 151}, 2);
}

// Cell 7: the white sun over the water, a magenta lighthouse with its yellow flag, a light cyan
// house across the water, and on the beach a dark grey child with a spade, the brown sandcastle
// and a pail.
void draw_beach_thumbnail(Machine& m) {
    m.draw_ellipse({187, 143}, 8, {.colour = 15});
    // the lighthouse, its pole and its flag
    m.draw_line({140, 170}, {142, 148}, 5);
    m.draw_line({150, 170}, {148, 148}, 5);
    m.draw_line({141, 148}, {149, 148}, 5);
    m.draw_line({141, 159}, {149, 159}, 5);
    m.draw_line({145, 148}, {145, 139}, 7);
    m.draw_line({145, 139}, {152, 141}, 14);
    m.draw_line({152, 141}, {145, 143}, 14);
    // the house on the far shore: its roof and its walls
    m.draw_line({157, 165}, {164, 158}, 11);
    m.draw_line({164, 158}, {171, 165}, 11);
    m.draw_line({159, 164}, {159, 170}, 11);
    m.draw_line({169, 164}, {169, 170}, 11);
    // the far shore, the waves and the beach
    m.draw_line({134, 170}, {176, 170}, 6);
    m.draw_line({140, 173}, {160, 173}, 9);
    m.draw_line({168, 175}, {196, 175}, 9);
    m.draw_line({134, 177}, {204, 177}, 6);
    // the child in a sun hat at the left: head, hat, body, arms and legs, and the grey spade in
    // the hand
    m.draw_ellipse({146, 183}, 4, {.colour = 8});
    m.draw_ellipse({146, 182}, 4, {.colour = 8, .start = 0.2, .end = 2.94});
    m.draw_line({146, 186}, {146, 190}, 8);
    m.draw_line({141, 188}, {151, 188}, 8);
    m.draw_line({146, 190}, {143, 194}, 8);
    m.draw_line({146, 190}, {149, 194}, 8);
    m.draw_line({151, 188}, {155, 193}, 7);
    m.draw_line({153, 193}, {158, 193}, 7);
    m.draw_line({158, 193}, {157, 196}, 7);
    m.draw_line({157, 196}, {153, 193}, 7);
    // the sandcastle the child builds: two towers, the keep between them and its door
    m.plot_point(163, 195, 0);
    m.draw_path("c6u12r2d2r2u2r2u4r2d2r4u2r2d4r2d2r2u2r2d12l20br8u4r4d4");
    // the light cyan pail beside it, and its handle
    m.draw_line({190, 188}, {199, 188}, 11);
    m.draw_line({190, 188}, {191, 195}, 11);
    m.draw_line({199, 188}, {198, 195}, 11);
    m.draw_line({191, 195}, {198, 195}, 11);
    m.draw_ellipse({194, 188}, 4, {.colour = 11, .start = 0, .end = 3.1416});
}

// Cell 8: a cyan lorry on brown wheels, a light cyan airliner, a magenta helicopter with its grey
// rotor hub, and the grey road.
void draw_traffic_thumbnail(Machine& m) {
    // the lorry: load box, cab and window
    m.draw_line({226, 185}, {250, 185}, 3);
    m.draw_line({226, 185}, {226, 172}, 3);
    m.draw_line({226, 172}, {250, 172}, 3);
    m.draw_line({250, 172}, {250, 185}, 3);
    m.draw_line({250, 185}, {263, 185}, 3);
    m.draw_line({263, 185}, {263, 178}, 3);
    m.draw_line({263, 178}, {259, 174}, 3);
    m.draw_line({259, 174}, {250, 174}, 3);
    m.draw_line({252, 176}, {258, 176}, 3);
    m.draw_line({258, 176}, {260, 179}, 3);
    m.draw_line({260, 179}, {252, 179}, 3);
    m.draw_ellipse({232, 188}, 3, {.colour = 6});
    m.draw_ellipse({240, 188}, 3, {.colour = 6});
    m.draw_ellipse({257, 188}, 3, {.colour = 6});
    m.draw_line({222, 191}, {291, 191}, 7);
    // the airliner: body, nose, wing and tail
    m.draw_line({228, 145}, {254, 145}, 11);
    m.draw_ellipse({255, 145}, 3, {.colour = 11});
    m.draw_line({242, 145}, {236, 152}, 11);
    m.draw_line({242, 145}, {238, 140}, 11);
    m.draw_line({228, 145}, {225, 139}, 11);
    // the helicopter: rotor and mast, tail boom and rotor, skid
    m.draw_ellipse({274, 160}, 4, {.colour = 7});
    m.draw_line({264, 152}, {284, 152}, 5);
    m.draw_line({274, 152}, {274, 157}, 5);
    m.draw_line({278, 160}, {289, 160}, 5);
    m.draw_line({289, 157}, {289, 163}, 5);
    m.draw_line({274, 163}, {274, 166}, 5);
    m.draw_line({268, 166}, {280, 166}, 5);
}

// The thumbnails of cells 9 to 15 in cell order: small line drawings, each part in its own fixed
// colour, not meant to be filled, each inside its cell's pick rectangle.
void draw_cells_9_to_15(Machine& m) {
    // cell 9, shapes: a square, an ellipse and a triangle
    m.plot_point(321, 139, 10);
    m.draw_path("c9d20r20u20l20");
    m.draw_ellipse({332, 179}, 10, {.colour = 7});
    m.draw_line({350, 159}, {376, 159}, 11);
    m.draw_line({376, 159}, {363, 139}, 11);
    m.draw_line({363, 139}, {350, 159}, 11);
    // cell 10, two balloons, two clouds and the sun: each balloon with a seam round its middle,
    // the first balloon's basket hanging on two ropes, the second balloon's two ropes running down
    m.draw_ellipse({417, 159}, 14, {.colour = 11});
    m.draw_ellipse({417, 159}, 10, {.colour = 11, .aspect = 2});
    m.draw_ellipse({450, 178}, 14, {.colour = 13});
    m.draw_ellipse({450, 178}, 10, {.colour = 13, .aspect = 2});
    // the clouds, three puffs on a flat base, each stopping at the next, in the top left and the
    // bottom left
    m.draw_ellipse({406, 145}, 6, {.colour = 15, .start = 1.25, .end = 3.1416});
    m.draw_ellipse({414, 143}, 7, {.colour = 15, .start = 0.45, .end = 2.7});
    m.draw_ellipse({422, 145}, 6, {.colour = 15, .start = 0, .end = 1.89});
    m.draw_line({400, 145}, {428, 145}, 15);
    m.draw_ellipse({403, 194}, 5, {.colour = 15, .start = 1.25, .end = 3.1416});
    m.draw_ellipse({410, 192}, 6, {.colour = 15, .start = 0.35, .end = 2.79});
    m.draw_ellipse({417, 194}, 5, {.colour = 15, .start = 0, .end = 1.89});
    m.draw_line({398, 194}, {422, 194}, 15);
    // the sun, its eyes, and its eight pointed rays as one zigzag round it
    m.draw_ellipse({452, 142}, 8, {.colour = 14});
    m.plot_point(450, 141, 15);
    m.plot_point(454, 141, 15);
    m.draw_line({459, 144}, {465, 142}, 14);
    m.draw_line({465, 142}, {459, 140}, 14);
    m.draw_line({459, 140}, {461, 135}, 14);
    m.draw_line({461, 135}, {455, 137}, 14);
    m.draw_line({455, 137}, {452, 133}, 14);
    m.draw_line({452, 133}, {449, 137}, 14);
    m.draw_line({449, 137}, {443, 135}, 14);
    m.draw_line({443, 135}, {445, 140}, 14);
    m.draw_line({445, 140}, {439, 142}, 14);
    m.draw_line({439, 142}, {445, 144}, 14);
    m.draw_line({445, 144}, {443, 149}, 14);
    m.draw_line({443, 149}, {449, 147}, 14);
    m.draw_line({449, 147}, {452, 151}, 14);
    m.draw_line({452, 151}, {455, 147}, 14);
    m.draw_line({455, 147}, {461, 149}, 14);
    m.draw_line({461, 149}, {459, 144}, 14);
    m.plot_point(414, 175);
    m.draw_path("c10d6r6u6l6");
    m.draw_line({410, 167}, {414, 174}, 15);
    m.draw_line({424, 167}, {420, 174}, 15);
    m.draw_line({445, 187}, {443, 194}, 15);
    m.draw_line({455, 187}, {457, 194}, 15);
    // cell 11, a penguin facing right: body, belly, head, beak, flipper, scarf, foot and eye
    m.draw_ellipse({78, 250}, 20, {.colour = 7, .aspect = 1.5});
    m.draw_ellipse({86, 252}, 16, {.colour = 7, .start = 1.9, .end = 4.4, .aspect = 1.5});
    m.draw_ellipse({80, 226}, 10, {.colour = 7});
    m.draw_ellipse({93, 227}, 5, {.colour = 7, .aspect = 0.5});
    m.draw_ellipse({67, 250}, 10, {.colour = 7, .start = 4.7124, .end = 1.5708, .aspect = 1.5});
    // the scarf round the neck and its end hanging down, in the eye's light cyan
    m.draw_line({72, 233}, {87, 233}, 11);
    m.draw_line({71, 236}, {87, 236}, 11);
    m.draw_line({83, 236}, {84, 244}, 11);
    m.draw_line({87, 236}, {88, 244}, 11);
    m.draw_line({84, 244}, {88, 244}, 11);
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
    // cell 13, the steam locomotive and the front of its carriage: wheels, the boiler's round
    // front, boiler and cab with its window, the funnel, then the coupling, the carriage with a
    // window and a wheel, running on out of the cell
    m.draw_ellipse({242, 256}, 6, {.colour = 6});
    m.draw_ellipse({267, 256}, 8, {.colour = 6});
    m.draw_ellipse({232, 244}, 8, {.colour = 7, .start = 1.5708, .end = 4.7124});
    m.draw_path("c7bu6r30u14r16d26l46bu20br34r8d8l8u8");
    m.draw_line({238, 238}, {236, 226}, 7);
    m.draw_line({236, 226}, {246, 226}, 7);
    m.draw_line({246, 226}, {244, 238}, 7);
    m.draw_line({278, 246}, {282, 246}, 7);
    m.draw_line({293, 227}, {282, 227}, 7);
    m.draw_line({282, 227}, {282, 250}, 7);
    m.draw_line({282, 250}, {293, 250}, 7);
    m.draw_line({285, 231}, {291, 231}, 7);
    m.draw_line({291, 231}, {291, 238}, 7);
    m.draw_line({291, 238}, {285, 238}, 7);
    m.draw_line({285, 238}, {285, 231}, 7);
    m.draw_ellipse({288, 254}, 4, {.colour = 6});
    // cell 14, a heart between four small circles: its lobes, arcs about (335, 237) and
    // (350, 237) that stop where they meet, and its sides from the lobes' outer ends to the point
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

} // namespace

void draw_page_two_thumbnails(Machine& machine) {
    draw_cat_thumbnail(machine);
    draw_computer_thumbnail(machine);
    draw_rabbit_thumbnail(machine);
    draw_lake_thumbnail(machine);
    draw_farm_thumbnail(machine);
    draw_figure_thumbnail(machine);
    draw_beach_thumbnail(machine);
    draw_traffic_thumbnail(machine);
    draw_cells_9_to_15(machine);
}

} // namespace pip
