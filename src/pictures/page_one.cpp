// Page one's fourteen outline pictures and their dispatch.
//
// Each picture is one straight run of drawing calls in colour 7, so that the flood fill, which
// stops at colour 7, colours it region by region. Pictures 1 to 4 place the pen with a green
// point at the screen origin and set colour 7 in their first path string; the others place it
// with a black point. Everything after that keeps the drawing colour at 7, so most path strings
// carry no colour of their own.
#include "pictures/pictures.h"

namespace pip {

namespace {

// A house with a chimney, a wishing well standing in an oval pond, picket fences on both sides,
// two pine trees, snow-capped mountains and the sun.
void draw_house_and_well(Machine& m) {
    m.plot_point(0, 0, 2);
    // the mountain ridge from the left frame to the right, each mountain's slope running on down
    // behind the next one (to the frame, the foot or the roof), the last, gentler peak behind the
    // tall snowy one, whose slope runs on to the right frame; then the three snow caps
    m.draw_path("bd110br14c7e12f20g32br32bu32e20f48f32bl32bu32e106f40g25br25bu25e30f35g55br55bu55"
                "e47f126bh86e20"
                "f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1"
                "f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1f1r1"
                "bl298bu31f5e5f5e5f5e5f5e5"
                "br30bd10f5e5f5e5f5e5f5e5"
                "br42bu12f5e5f5e5f5e5f5e5");
    // the sun
    m.draw_ellipse({80, 64}, 30, {.colour = 7});
    // the foot of the mountains, broken where the trees, the house and the well's roof stand
    // in front
    m.draw_path("bl66bd114r50br32r64br120r97br16r53br32r20");
    // the roof, the walls and the chimney
    m.draw_path("bl348bu18e70f70l140br10d90r120u90bl30bu40u18r12d30");
    // the door and the garden path down to the bottom frame
    m.draw_path("bl57bd118u55r30d55f48bl78bu48g48");
    // two windows, each with a cross of glazing bars
    m.draw_path("br15bu118r26d25l26u25br13d25bl13bu12r26"
                "br44bu13r26d25l26u25br13d25bl13bu12r26");
    // the picket fence from the left edge to the house
    m.draw_path("bl248bd57"
                "u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20"
                "u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20"
                "l140");
    // the picket fence from the house towards the well
    m.draw_path("br260u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20u20e5f5d20l60");
    // the small pine tree behind the left fence, its trunk closed off from its boughs
    m.draw_path("bl206bu35u15l24e15l8e15l6e14f14l6f15l8f15l24d15l12bu15r12");
    // the tall pine tree at the right
    m.draw_path("br369bd50u16l26e18l13e18l13e18l13e18f18l13f18l13f18l13f18l26d16l14bu16r14");
    // the well: the sides of its round wall, the posts standing on the rim's far edge, the roof,
    // the winding bar, the rope and the bucket
    m.draw_path("bl109bd29u25br50d25bl6bu29u31r14h33g33r66bl52d31bu19r38bl19d6l7f2d7r10u7e2l7");
    // the well's round rim, and the pond it stands in, whose far edge is the foot of its wall
    m.draw_ellipse(m.from_pen(0, 17), 25, {.colour = 7, .aspect = 0.25});
    m.draw_ellipse(m.from_pen(0, 34), 50, {.colour = 7, .aspect = 0.2});
}

// A castle with two towers, a keep with a flag, battlements, windows and a gate; a road winding
// from the gate up to a small castle on a far mountain; snow-capped mountains and the sun.
void draw_castle(Machine& m) {
    m.plot_point(0, 0, 2);
    // the towers, the curtain wall and the keep with their battlements, and the keep's flag
    m.draw_path("bd262br70c7u152u8r10d8r10u8r10d8r10u8r10d8d152r170u152u8l10d8l10u8l10d8l10u8l10d8"
                "d152bu112l8u8l8d8l8u8l8d8l8u8l8d8l8u8l8d8l8u8l8d8l8u8l8d8l8u8l8d8l8bd112l50"
                "br74bu120u57u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8r8u8r8d8d57bl36bu65u25r16g5f5l16");
    // the sun
    m.draw_ellipse({70, 60}, 30, {.colour = 7});
    // the gate, a pointed arch with two doors
    m.draw_path("br90bd202u37e20f20d37bl20u57");
    // pointed windows in the towers, the keep and the wall
    m.draw_path("bl91bu35u22e6f6d22l12br170u22e6f6d22l12bl85bu45u19e6f6d19l12"
                "bl40bd65u14e6f6d14l12br80u14e6f6d14l12");
    // the snowy peak behind the left tower
    m.draw_path("bl200bu20e40f16bl30bu2f7e7f7e7");
    // the foot of the mountains, broken by the castle and the road
    m.draw_path("bl54bd56r56br220r66br14r128");
    // the mountains behind the right tower: a snowy peak whose slope runs on down to the road, the
    // far mountain's flat top, another snowy peak
    m.draw_path("bl208bu82e58f61bh16r57e28f20");
    // the two snow caps
    m.draw_path("bl168bu19f6e6f6e6f6e6br98bd13f7e7f7e7");
    // the small castle on the far mountain, with its gate
    m.draw_path("bl80bd14u23u4r3d4r4u4r3d27bu16r16bd16u27r3d4r4u4r3d27bl24u9r12d9");
    // the road's two edges, from the gate out to the right, then back and forth up the mountain
    m.draw_path("bl235bd157d10r110e40h13e38h13e63");
    m.draw_path("bl265bd157d24r164e49h20e35h15e62");
    // a pine tree by the road
    m.draw_path("br14bd180u13l22e16l10e16l10e16f16l10f16l10f16l22d13l12bu13r12");
}
// A Christmas tree in a room: the back wall with a window and a shelf, hatched side walls, the
// tree in its tub with a topper and ten baubles, presents on the floor.
void draw_christmas_tree(Machine& m) {
    m.plot_point(0, 0, 2);
    // the back wall's sides and foot, broken where the tree stands in front, and the floor's
    // edges out to the frame
    m.draw_path("bd28br92c7d187g78bu78br78r88br152r88f78bl78bu78u187");
    // the hatching of the side walls, right then left
    m.draw_path("bd27e27bl27bd67e67bl67bd107e78bl78bd118e78"
                "bl406bd78h78br78bd38h78br78bd38h67br67bd27h27");
    // the window with its glazing bars and sill
    m.draw_path("br280bd27r65d85l65u85br32d85bl32bu43r65bd43br6d8l77u8r77");
    // two glints across the top corner of each pane, from its side to its top
    m.draw_path("bl71bu67e18bl18bd28e28br4bd18e18bl18bd28e28"
                "bl60bd60e18bl18bd28e28br4bd18e18bl18bd28e28");
    // the shelf on its brackets, with three books and a candle
    m.draw_path("bl303bd28r68d8l68u8br8u20r8d20u16r8d16u22r9d22"
                "bl23bd8d14e14br22d14e14bl12bu8u18r8d18bl4bu20h7e7f7g7");
    // the tree: four tiers, each closed along its underside, and the trunk
    m.draw_path("br22bd114e38l24e38l24e38l24e38f38l24f38l24f38l24f38l160"
                "br14bu38r132bl14bu38l104br14bu38r76bl48bd114d13r20u13");
    // the topper on the tree's tip
    m.draw_ellipse(m.from_pen(-10, -157), 15, {.colour = 7, .aspect = 0.3});
    m.draw_ellipse(m.from_pen(0, -8), 10, {.colour = 7, .aspect = 0.3});
    // ten baubles, tier by tier from the top, round in the pixel grid so that each is big enough
    // to fill
    m.draw_ellipse(m.from_pen(0, 41), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(-24, 37), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(48, 0), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(14, 38), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(-38, -5), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(-38, 5), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(-18, 37), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(36, -4), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(40, 0), 5, {.colour = 7, .aspect = 1});
    m.draw_ellipse(m.from_pen(36, 4), 5, {.colour = 7, .aspect = 1});
    // the tub: its rim and its body
    m.draw_path("bl90bd25r68d8l68u8br6bd8d25r56u25");
    // two presents at the left, each with a ribbon and a bow
    m.draw_path("bl144bd42u46r60d46l60br30u46h14d14br14e14d14bl44bd23r60"
                "bl100bd23u26r35d26l35br17u26h13d13br13e13d13");
    // two presents at the right
    m.draw_path("br173bd26u40r70d40l70br35u40h14d14br14e14d14bl49bd20r70"
                "br10bd20u28r40d28l40br20u28h13d13br13e13d13");
}
// A street: an estate car in front of a row of buildings, and the town sign on its post.
void draw_street(Machine& m) {
    m.plot_point(0, 0, 2);
    // the sign's lettering comes first: its opaque cells must not blank any outline
    m.set_colours(7);
    m.move_text_cursor(20, 4);
    m.print_text("CITY LIMITS");
    m.move_text_cursor(21, 6);
    m.print_text("Pop. 10");
    // the edge of the road
    m.draw_path("bd260br15c7r484");
    // the kerb, stopping at the car's bumpers, the four buildings with their windows and a door,
    // the road's centre line
    m.draw_path("bl485bu25r49br8r61br296r70bl53u125r53bl53u60l110d110bu60l105d85u115l105d165br10bu"
                "150r20d20l20u20br30r20d20l20u20br30r20d20l20u20bl60bd35r20d20l20u20br30r20d20l20u2"
                "0br30r20d20l20u20bl60bd35r20d20l20u20br30r20d20l20u20br30r20d20l20u20br45bu40r20d2"
                "0l20u20br32r20d20l20u20br32r20d20l20u20br43bu53r20d20l20u20br33r20d20l20u20br33r20"
                "d20l20u20bl66bd38r20d20l20u20br33r20d20l20u20br33r20d20l20u20br45bd25r27d25l27u25b"
                "r2bd110u45r24d45bl454bd43"
                "r30d5l30u5br60r30d5l30u5br60r30d5l30u5br60r30d5l30u5br60r30d5l30u5br60r30d5l30u5"
                "br60r30d5l30u5br60r30d5l30u5");
    // the sign board and its post
    m.draw_path("bl431bu131r97d25l97u25br44bd25d88br8u88");
    // the car: body, belt line, pillars and door edges, bumpers standing out at both ends, lamps
    // and door handles
    m.draw_path("br69bd73u45r75e40r150f15d70l23bl54l116bl54l33br75bu45r205bl120bu40d85br45bu85d66"
                "bl107bu26d45bl98bu15l8d12r8br280bu12r8d12l8bl277bu37r10d8l10u8br268r7d12l7u12"
                "bl127bd3r12d7l12u7br45r12d7l12u7");
    // the rear wheel, then the front one: tyre, rim and hub
    m.draw_ellipse(m.from_pen(41, 30), 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 25, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-170, 0), 30, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 25, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 5, {.colour = 7});
}
// One balloon about centre and its knot, a small circle hanging from the balloon's lowest point;
// the pen ends on the knot.
void draw_balloon(Machine& m, Point centre) {
    m.draw_ellipse(centre, 24, {.colour = 7, .aspect = 1.25});
    m.draw_ellipse(m.from_pen(0, 28), 5, {.colour = 7});
}

// One of the clown's gloves about the middle of its palm, the thumb on the left or on the right:
// the palm and the thumb as one outline, open at the bottom where the cuff closes it, then the
// cuff and the sleeve widening down to the bottom frame.
void draw_glove(Machine& m, Point palm, bool thumb_left) {
    if (thumb_left) {
        m.draw_ellipse(palm, 18, {.colour = 7, .start = 5.53, .end = 2.498});
        m.draw_ellipse(palm, 18, {.colour = 7, .start = 3.58, .end = 3.9});
        m.draw_ellipse(m.from_pen(-18, -2), 8,
                       {.colour = 7, .start = 0.828, .end = 5.038, .aspect = 1.5});
    } else {
        m.draw_ellipse(palm, 18, {.colour = 7, .start = 0.644, .end = 3.894});
        m.draw_ellipse(palm, 18, {.colour = 7, .start = 5.524, .end = 5.845});
        m.draw_ellipse(m.from_pen(18, -2), 8,
                       {.colour = 7, .start = 4.386, .end = 2.314, .aspect = 1.5});
    }
    m.draw_line({palm.x - 15, palm.y + 9}, {palm.x + 15, palm.y + 9}, 7);
    m.draw_line({palm.x - 15, palm.y + 9}, {palm.x - 15, palm.y + 18}, 7);
    m.draw_line({palm.x + 15, palm.y + 9}, {palm.x + 15, palm.y + 18}, 7);
    m.draw_line({palm.x - 15, palm.y + 18}, {palm.x + 15, palm.y + 18}, 7);
    m.draw_line({palm.x - 13, palm.y + 18}, {palm.x - 19, 298}, 7);
    m.draw_line({palm.x + 13, palm.y + 18}, {palm.x + 19, 298}, 7);
}

// A clown's head in a pointed hat with a pompom, a pleated ruffle behind the head, three balls
// he juggles with his left hand and six balloons whose strings he holds in his right. Black
// strokes take away the outline pieces that would split a region: the head arc's radius line,
// the collar inside the head, and the joins between balloons and knots.
void draw_clown(Machine& m) {
    m.plot_point(0, 0, 0);
    // the head, open at the top where the hat's brim closes it
    m.draw_ellipse({250, 180}, 80, {.colour = 7, .start = -2.5, .end = 0.6});
    m.draw_line({250, 180}, {186, 145}, 0);
    // the brim; its radius line is the left half of the hat's lower edge
    m.draw_ellipse({250, 140}, 80, {.colour = 7, .start = -2.5, .end = 0.8, .aspect = 0.125});
    m.draw_line({250, 140}, {306, 133}, 7);
    // the hat's sides, the pompom on its tip, and a band round it
    m.draw_line({186, 134}, {250, 52}, 7);
    m.draw_ellipse(m.from_pen(0, -9), 12, {.colour = 7});
    m.draw_line({250, 52}, {306, 133}, 7);
    m.draw_line({203, 110}, {292, 110}, 7);
    // three balls in the air over his left hand
    m.draw_ellipse({52, 160}, 20, {.colour = 7});
    m.draw_ellipse({92, 95}, 20, {.colour = 7});
    m.draw_ellipse({132, 160}, 20, {.colour = 7});
    // the collar, two flat ovals, then taken away again where the head covers them
    m.draw_ellipse({250, 235}, 80, {.colour = 7, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 120, {.colour = 7, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 80, {.colour = 0, .start = 0.87, .end = 2.28, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 120, {.colour = 0, .start = 1.02, .end = 2.11, .aspect = 0.2});
    // the ruffle's pleats, one every 20 pixels or so from oval to oval; the pen comes back to
    // the collar's centre
    m.draw_path("c7bl108bu11d22br18bu27d32br20bu36d13bd14d13br22bu8d10br20bu8d10br20bu9d9br16bu9d9"
                "br20bu10d10br20bu12d10br22bu42d13bd14d13br20bu36d32br18bu27d22bl108bu11");
    // six balloons
    draw_balloon(m, m.from_pen(120, -92));
    draw_balloon(m, m.from_pen(65, -38));
    draw_balloon(m, m.from_pen(-35, 22));
    draw_balloon(m, m.from_pen(60, -138));
    draw_balloon(m, m.from_pen(-49, -18));
    draw_balloon(m, m.from_pen(-41, -48));
    // the face, looking towards the balloons: eyes and pupils, nose, and a wide grin, flat along
    // the top and round below
    m.draw_ellipse(m.from_pen(-138, 77), 12, {.colour = 7, .aspect = 1.2});
    m.draw_ellipse(m.from_pen(2, 3), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(46, -3), 12, {.colour = 7, .aspect = 1.2});
    m.draw_ellipse(m.from_pen(2, 3), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(-26, 19), 12, {.colour = 7});
    m.draw_line({214, 213}, {302, 213}, 7);
    m.draw_ellipse({258, 213}, 44, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.4});
    // open each balloon into its knot
    m.draw_path("c0br112bu40u10br65u10bd60bl35u10bu100br60u10bl49bd20u10bl41bu10u10");
    // his hands: the left one under the balls, the right one holding the strings
    draw_glove(m, {92, 205}, false);
    draw_glove(m, {416, 250}, true);
    // the strings: the two top balloons' run down behind the balloons below them, the other
    // four down into his right hand
    m.draw_line({370, 95}, {370, 119}, 7);
    m.draw_line({411, 115}, {411, 164}, 7);
    m.draw_line({370, 175}, {377, 205}, 7);
    m.draw_line({377, 205}, {407, 239}, 7);
    m.draw_line({400, 215}, {413, 237}, 7);
    m.draw_line({435, 165}, {420, 238}, 7);
    m.draw_line({460, 105}, {459, 172}, 7);
    m.draw_line({459, 172}, {426, 239}, 7);
    // the collar's inner oval stops a pixel short of the head at the right of the chin
    m.plot_point(302, 223, 7);
}
// One bowling pin standing on foot, with a line across its neck.
void draw_pin(Machine& m, Point foot) {
    m.plot_point(foot.x, foot.y, 7);
    m.draw_path("l7h4u16e7u8h3u8e4r6f4d8g3d8f7d16g4l7bu31bl4r8");
}

// A bowling lane running away to the right, the ball rolling on it, the nine pins standing on
// the deck at its far end in front of the back wall, and the pin machine, a box, hanging above
// them.
void draw_bowling(Machine& m) {
    m.plot_point(0, 0, 0);
    // the lane's far edge and gutter, its near gutter and edge
    m.draw_ellipse({-50, 150}, 350, {.colour = 7, .start = 0.4755, .end = 1.387, .aspect = 0.2});
    m.draw_ellipse({-50, 150}, 350, {.colour = 7, .start = 0.4755, .end = 1.387, .aspect = 0.16});
    m.draw_ellipse({-50, 215}, 350, {.colour = 7, .start = 4.896, .end = 5.8077, .aspect = 0.16});
    m.draw_ellipse({-50, 215}, 350, {.colour = 7, .start = 4.896, .end = 5.8077, .aspect = 0.2});
    // three board lines from the left frame to the foul line, the ball rolling between two
    m.draw_ellipse({14, 178}, 350, {.colour = 7, .start = 0.7854, .end = 1.5708, .aspect = 0.16});
    m.draw_ellipse({14, 170}, 350, {.colour = 7, .start = 4.712, .end = 5.4978, .aspect = 0.16});
    m.draw_ellipse({14, 195}, 350, {.colour = 7, .start = 4.712, .end = 5.4992, .aspect = 0.16});
    // the ball and its three finger holes
    m.draw_ellipse({150, 185}, 28, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, -11), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(13, 3), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(-5, 15), 6, {.colour = 7});
    // the nine pins in their diamond, back to front
    draw_pin(m, {360, 131});
    draw_pin(m, {330, 157});
    draw_pin(m, {390, 157});
    draw_pin(m, {300, 183});
    draw_pin(m, {360, 183});
    draw_pin(m, {420, 183});
    draw_pin(m, {330, 209});
    draw_pin(m, {390, 209});
    draw_pin(m, {360, 235});
    // the foot of the back wall from the lane's far edge to the frame, stopping at the pins in
    // front of it; the machine: the box's front, top and side against the frame, and three lamps
    // on its front
    m.plot_point(261, 118, 7);
    m.draw_path("r62br14r12br22r12br14r101bu44bl14u32l194d32r194bu32bl194e14bd14br180e14bd32g14"
                "bl166bu24r30d14l30u14br54r30d14l30u14br54r30d14l30u14");
    // the foul line where the lane meets the deck, and the deck's near edge
    m.draw_path("bl165bd68d129r237");
}
// One aeroplane seen from above, flying right, from the centre of its fuselage's upper arc: the
// fuselage between two flat arcs that meet at nose and tail, the cockpit, an engine on each wing
// and a badge on the tail with the monogram; then the wings, the tailplane and the small letters.
void draw_aeroplane(Machine& m, Point first) {
    m.draw_ellipse(first, 140, {.colour = 7, .start = 0.823, .end = 2.3186, .aspect = 0.43});
    m.draw_ellipse(m.from_pen(0, -88), 140,
                   {.colour = 7, .start = 3.9646, .end = 5.4602, .aspect = 0.43});
    m.draw_ellipse(m.from_pen(46, 44), 20, {.colour = 7, .aspect = 0.4});
    m.draw_ellipse(m.from_pen(-60, -40), 8, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 80), 8, {.colour = 7});
    m.draw_ellipse(m.from_pen(-38, -40), 10, {.colour = 7});
    m.draw_path("bl6bu2r4d4l4u4br3bd3f2br3bu5r4g4r4"
                "br71bu16h44l14d45br58bd27g44l14u45bl35bu20h14l6d20br20bd8g14l6u20");
}

// Three aeroplanes flying in formation, and their monogram in large block letters.
void draw_aeroplanes(Machine& m) {
    m.plot_point(0, 0, 0);
    // the leader, then the wingmen above and below behind it
    draw_aeroplane(m, {395, 207});
    draw_aeroplane(m, m.from_pen(-72, -28));
    draw_aeroplane(m, m.from_pen(18, 187));
    // the monogram: a Q with its tail, and a Z
    m.plot_point(22, 36, 0);
    m.draw_path("c7r48d44l48u44br12bd11r24d22l24u22br24bd33f10r10h10"
                "br14bu44r46d10g24r24d10l46u10e24l24u10");
    // three clouds, each three rounded bumps on a flat underside: top right, left, bottom right
    m.draw_path("br290bd60"
                "u10e2u3e3r3e1r9f1r3f3d3f2f3e3u4e4r4e2r12f2r4f4d4f3e3e2u3e3r3e1r9f1r3f3d3f2d10l98"
                "bl350bd84"
                "u10e2u3e3r3e1r9f1r3f3d3f2f3e3u4e4r4e2r12f2r4f4d4f3e3e2u3e3r3e1r9f1r3f3d3f2d10l98"
                "br366bd108"
                "u10e2u3e3r3e1r9f1r3f3d3f2f3e3u4e4r4e2r12f2r4f4d4f3e3e2u3e3r3e1r9f1r3f3d3f2d10l98");
}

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

// Space: a planet rising from the bottom of the page with two continents, an island and a polar
// cap, a satellite with its solar panels, a comet whose tail runs off the right edge, three
// crescent moons, a small saucer, and a probe with its dish reaching in from the left edge.
void draw_space(Machine& m) {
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
    // the probe at the left edge: its boom, its body, a solar panel above it and one below, each
    // on a strut, the dish's rim and the two struts of its feed, the dish, and the feed's horn
    m.plot_point(100, 0, 0);
    m.draw_path("c7bd146bl86r30u10r30d28l30u18bd8l30br45bu18u10bl15u18r30d18l30br15bd38d10bl15d18"
                "r30u18l30br56bu43d38e19bl19bu19f19");
    m.draw_ellipse(m.from_pen(-19, 0), 26, {.colour = 7, .start = 1.5708, .end = 4.7124});
    m.draw_ellipse(m.from_pen(25, 0), 6, {.colour = 7});
    // the satellite: its body, the two solar panels on their struts, the mast and the dish's rim
    m.plot_point(150, 58, 0);
    m.draw_path("c7r44d34l44u34bd17l10u11l78d22r78u11bl26u11d22bl26u22"
                "br106bd11r10u11r78d22l78u11br26u11d22br26u22bl84bu6u6bu12l16r32");
    m.draw_ellipse(m.from_pen(-16, 0), 16, {.colour = 7, .start = 3.1416, .end = 6.2832});
    // the comet's head and the two edges of its tail
    m.draw_ellipse({300, 128}, 14, {.colour = 7});
    m.draw_ellipse({536, 235}, 280, {.colour = 7, .start = 1.706, .end = 2.539});
    m.draw_ellipse({449, 287}, 250, {.colour = 7, .start = 1.375, .end = 2.19});
    // three crescent moons, each the lit edge of its disc and the edge of its shadow, an arc of
    // the same size a little to the right
    m.draw_ellipse({225, 128}, 20, {.colour = 7, .start = 1.318, .end = 4.965});
    m.draw_ellipse(m.from_pen(10, 0), 20, {.colour = 7, .start = 1.823, .end = 4.46});
    m.draw_ellipse(m.from_pen(227, 130), 16, {.colour = 7, .start = 1.318, .end = 4.965});
    m.draw_ellipse(m.from_pen(8, 0), 16, {.colour = 7, .start = 1.823, .end = 4.46});
    m.draw_ellipse(m.from_pen(-425, 4), 14, {.colour = 7, .start = 1.35, .end = 4.933});
    m.draw_ellipse(m.from_pen(7, 0), 14, {.colour = 7, .start = 1.9, .end = 4.383});
    // the saucer: its hull, the dome standing on its top edge and the bulge hanging from its
    // bottom edge
    m.draw_ellipse({440, 180}, 34, {.colour = 7, .aspect = 0.25});
    m.draw_ellipse(m.from_pen(0, -8), 16, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(0, 17), 12, {.colour = 7, .start = 3.1416, .end = 6.2832});
    // twinkling stars
    m.plot_point(36, 100, 0);
    m.draw_path("c7bu3d6bl3bu3r6 br110bd20bu3d6bl3bu3r6 br240bd50bu3d6bl3bu3r6"
                "br90bu20bu3d6bl3bu3r6");
}

// A shoal of six fish. Three of them swim out of the drawing area; the clip rectangle cuts them
// at the frame, whose innermost lines close their cut edges.
void draw_shoal_of_fish(Machine& m) {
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
// the sails hang in front of them, and each sail billows, its sides bowing out and its foot
// bellying below its yard. The sun and a line of waves.
void draw_sailing_ship(Machine& m) {
    m.plot_point(0, 0, 0);
    // the horizon
    m.draw_path("c7bd250br14r485");
    // the hull, its gunwale and five portholes
    m.draw_path(
        "bl369h22u22r46d8r276g36br22bu22l308br67bd8r10d8l10u8br50r10d8l10u8br50r10d8l10u8br50r10d8"
        "l10u8br50r10d8l10u8");
    // the mizzen mast with the sides of its three sails and the yards they hang from, then their
    // bellies
    m.draw_path("bl195bu22u10bl30bu6h4u18e4r60f4d18g4bl30bu26u5bl26bu5h4u20e4r52f4d20g4bl26bu28u4bl"
                "20bu4h4u16e4r40f4d16g4bl20bu24u20");
    m.draw_ellipse(m.from_pen(0, 116), 30,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -36), 26,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -36), 20,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the main mast with the sides of its three sails and the yards they hang from, then their
    // bellies
    m.draw_path("br100bd88u9bl45bu9h4u28e4r90f4d28g4bl45bu36u6bl38bu8h4u26e4r76f4d26g4bl38bu34u6bl3"
                "0bu6h4u20e4r60f4d20g4bl30bu28u24");
    m.draw_ellipse(m.from_pen(0, 148), 45,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -50), 38,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -46), 30,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the fore mast with the sides of its three sails and the yards they hang from, then their
    // bellies
    m.draw_path("br95bd114u8bl38bu8h4u22e4r76f4d22g4bl38bu30u6bl32bu6h4u22e4r64f4d22g4bl32bu30u5bl2"
                "6bu5h4u18e4r52f4d18g4bl26bu26u20");
    m.draw_ellipse(m.from_pen(0, 128), 38,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -42), 32,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse(m.from_pen(0, -40), 26,
                   {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    // the pennants at the mast heads, the stem rising on in one line from the hull to the
    // bowsprit, and the jib between the bowsprit's tip and the fore course
    m.draw_path("bu46r8f5g5l8bl95bu32r8f5g5l8bl100bd24r8f5g5l8br250bd122e20r22"
                "h2l3h2l3h2l3h2l3h2l3h2l3h2l3h2l3h2l3h2l3h2l3bd22r44");
    // the sun
    m.draw_ellipse({75, 75}, 35, {.colour = 7});
    // a line of waves from frame to frame, four troughs end to end with a crest where each two
    // meet, which parts the sea near the ship from the sea in front
    m.draw_ellipse({74, 268}, 60, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse({194, 268}, 60, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse({314, 268}, 60, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
    m.draw_ellipse({436, 268}, 62, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 0.2});
}
// Six alphabet blocks stacked three, two, one, seen from the front and a little from the right
// and above: each row hides the tops of the blocks below it except at the ends. The letters are
// hollow so that they can be coloured: A in straight lines, B, C and D with rounded corners,
// E and F in straight strokes.
void draw_alphabet_blocks(Machine& m) {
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
        "bl57bd68l24d60r26br14bu50d8bl16bd10br2br20bd12d8bl26bu38l8d10r8br2bd15l10d18r10br116bu53r"
        "25d10l25bl25bd10d20br25bd20r25u10l25bl13bu10u20");
    // the curves of B, the two bowls meeting at its waist
    m.draw_ellipse({190, 152}, 16, {.colour = 7, .start = 0, .end = 1.5708, .aspect = 0.625});
    m.draw_ellipse({190, 160}, 16, {.colour = 7, .start = 5.08, .end = 6.2832, .aspect = 0.625});
    m.draw_ellipse({192, 182}, 20, {.colour = 7, .start = 0, .end = 1.36, .aspect = 0.6});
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
// ladder on top, the long cab with door, windscreen and a lamp on its roof, one wheel at the back
// and two under the cab, each under its arch, and the markings of the road in front.
void draw_fire_engine(Machine& m) {
    m.plot_point(0, 0, 0);
    // the road's far edge, behind the engine, and the markings on it
    m.draw_path(
        "c7br14bd244r16br448r20bl474bd40r40d6l40u6br80r40d6l40u6br80r40d6l40u6br80r40d6l40u6br80r"
        "40d6l40u6br80r40d6l40u6");
    // the body, open where the rear wheel's arch cuts into it, its edge running on under the arch
    // to the tyre
    m.draw_path("bl94bu28l208bl52l40u130r300");
    // the cab with its bumper, open where the two front wheels' arches cut into it
    m.draw_path("bd130u150r110f30d94r8d26l18bl52l16bl52l10");
    // the door with its window, and the windscreen
    m.draw_path("br12bu30u110r46d110l46br8bu102r30d46l30u46br50bu8r44f16d38l60u54");
    // the ladder on its two posts
    m.draw_path(
        "bl361bu32r360d14l360u14br20d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br2"
        "0bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br20bu14d14br2"
        "0bu14d14br20bu14d14br20bu14d14bl290d28br200bu28d28");
    // three lockers with their handles
    m.draw_path(
        "bl249bd14r52d84l52u84br40bd36d14r6u14l6br18bu36r52d84l52u84br40bd36d14r6u14l6br18bu36r52"
        "d84l52u84br40bd36d14r6u14l6");
    // the lamp's base on the cab roof
    m.draw_path("br216bu70u6r16d6");
    // the lamp and the headlight
    m.draw_ellipse(m.from_pen(-8, -13), 8, {.colour = 7});
    m.draw_ellipse(m.from_pen(40, 107), 6, {.colour = 7});
    // two hose reels
    m.draw_ellipse(m.from_pen(-222, -19), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(58, 0), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    // three wheels, each with its rim, its hub and the arch above it: the rear one, then the two
    // under the cab
    m.draw_ellipse(m.from_pen(-200, 75), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 32, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(270, 0), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 32, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse(m.from_pen(68, 0), 26, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 17, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(0, 0), 32, {.colour = 7, .start = 0, .end = 3.1416});
}
// A rainbow of seven arcs over snow-capped mountains: it rises from behind the left mountain and
// runs off the right edge, arching over a castle on the middle peak. A road winds down from the
// castle gate to the bottom of the page, and the sun sets in the valley at the left.
void draw_rainbow(Machine& m) {
    m.plot_point(0, 0, 0);
    // the mountains from the left frame to the right, broken where the castle stands: a horizon
    // across the left valley for the sun to set on, and the foot of the castle's hill on both sides
    m.draw_path(
        "c7br14bd136e22r2f2r2e28f14r2e2r2f30r3e2r3f32r8f10r66bl66f28r98bl98e20r10e8r28br70r10f8r6"
        "f30l65br65e22r6e26f12r6f26r4");
    // the snow on the two high peaks
    m.draw_path("bl442bu96f5e5f5e5f4e4br354bd70f4e4f4e4f4e4");
    // the castle on the middle peak: two towers, the wall between, the sides of the gate and of an
    // arched window, a square window
    m.draw_path(
        "bl190bu2u62r4d4r3u4r4d4r3u4r4d20r5u4r4d4r4u4r4d4r4u4r4d4r4u4r5u16r4d4r3u4r4d4r3u4r4d62l7"
        "0br28u12br14d12bl37bu20u10br8d10l8br53bu10r7d12l7u12");
    // the road winding down from the gate to the bottom frame, and the meadows' rolling edges
    // running from it out to the frame on either side
    m.draw_path(
        "bl30bd30g8d8f14d3f4d3g14l7g20l7l8h3l4h2l6h1l12g1l6g2l4g3l10h3l4h2l6h1l14g1l6g2l4g3l10h3l"
        "4h2l6h1l12g1l6g2l4g3l10h3l4h2l6h1l10g1l6g2l4g3l34br248g12d15f12d5f6d4br50l2h14l3h16l1u"
        "4h2u6e6u2r6r8e3r4e2r6e1r12f1r6f2r4f3r10e3r4e2r6e1r14f1r6f2r4f3r10e3r4e2r6e1r12f1r6f2r4f3"
        "r44bl206e18r6e16u5h2u5h18u3h2u4e4u1");
    // the rainbow: seven arcs from the right frame to the slope of the left mountain
    m.draw_ellipse({320, 240}, 200, {.colour = 7, .start = 0.469, .end = 2.531});
    m.draw_ellipse(m.from_pen(0, 0), 215, {.colour = 7, .start = 0.592, .end = 2.507});
    m.draw_ellipse(m.from_pen(0, 0), 230, {.colour = 7, .start = 0.683, .end = 2.487});
    m.draw_ellipse(m.from_pen(0, 0), 245, {.colour = 7, .start = 0.755, .end = 2.469});
    m.draw_ellipse(m.from_pen(0, 0), 260, {.colour = 7, .start = 0.815, .end = 2.486});
    m.draw_ellipse(m.from_pen(0, 0), 275, {.colour = 7, .start = 0.865, .end = 2.469});
    m.draw_ellipse(m.from_pen(0, 0), 290, {.colour = 7, .start = 0.908, .end = 2.456});
    // the sun setting in the valley
    m.draw_ellipse({211, 170}, 33, {.colour = 7, .start = 0, .end = 3.1416});
    // the arch of the gate and of the window
    m.draw_ellipse({307, 158}, 7, {.colour = 7, .start = 0, .end = 3.1416});
    m.draw_ellipse({281, 140}, 4, {.colour = 7, .start = 0, .end = 3.1416});
}
// A space shuttle on its launch pad: the orbiter with its delta wings in front of the big fuel
// tank, a booster on either side, the launch tower at the right with its platforms, the horizon,
// and the sun.
void draw_space_shuttle(Machine& m) {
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
    m.draw_path("bl118bu111d51g40d8r40d12r44u12r40u8h40u51bl34bd7r10d8l10u8br15r10d8l10u8");
    // the launch tower: its legs, its floors and a brace across each of the upper four, zigzag
    m.draw_path(
        "br127bd134u190r40d190bl40bu150r40bl40bd40r40bl40bd40r40bl40bd40r40bl40bu160f40g40f40"
        "g40");
    // two platforms jutting out from the tower towards the shuttle, and the lamp on top of the
    // tower's mast
    m.draw_path("bu120l26u10r26bd90l26u10r26bu120br20l6u8r12d8l6");
    // the noses of the tank and of the two boosters
    m.draw_ellipse({280, 90}, 60, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    m.draw_ellipse({197, 100}, 20, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    m.draw_ellipse({363, 100}, 20, {.colour = 7, .start = 0, .end = 3.1416, .aspect = 1.5});
    // the orbiter's nose
    m.draw_ellipse({280, 160}, 90, {.colour = 7, .start = 0.7496, .end = 2.392, .aspect = 3});
    // its three engine bells
    m.draw_ellipse({266, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 1});
    m.draw_ellipse({280, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 1});
    m.draw_ellipse({294, 210}, 7, {.colour = 7, .start = 3.1416, .end = 6.2832, .aspect = 1});
    // the mast on the tower, up to its lamp
    m.draw_line({430, 50}, {430, 40}, 7);
    // the sun
    m.draw_ellipse({100, 80}, 30, {.colour = 7});
}

} // namespace

void draw_page_one_picture(Machine& machine, const std::int16_t& picture_number) {
    // Every comparison is made, even after a match; the number does not change, so at most one
    // picture is drawn.
    if (picture_number == 1) {
        draw_house_and_well(machine);
    }
    if (picture_number == 2) {
        draw_castle(machine);
    }
    if (picture_number == 3) {
        draw_christmas_tree(machine);
    }
    if (picture_number == 4) {
        draw_street(machine);
    }
    if (picture_number == 5) {
        draw_clown(machine);
    }
    if (picture_number == 6) {
        draw_bowling(machine);
    }
    if (picture_number == 7) {
        draw_aeroplanes(machine);
    }
    if (picture_number == 8) {
        draw_space(machine);
    }
    if (picture_number == 9) {
        draw_shoal_of_fish(machine);
    }
    if (picture_number == 10) {
        draw_sailing_ship(machine);
    }
    if (picture_number == 11) {
        draw_alphabet_blocks(machine);
    }
    if (picture_number == 12) {
        draw_fire_engine(machine);
    }
    if (picture_number == 13) {
        draw_rainbow(machine);
    }
    if (picture_number == 14) {
        draw_space_shuttle(machine);
    }
}

} // namespace pip
