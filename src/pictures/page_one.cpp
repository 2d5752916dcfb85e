// Page one's outline pictures 1 to 7 and the dispatch over all fourteen.
//
// Each picture is one straight run of drawing calls in colour 7, so that the flood fill, which
// stops at colour 7, colours it region by region. Pictures 1 to 4 place the pen with a green
// point at the screen origin and set colour 7 in their first path string; the others place it
// with a black point. Everything after that keeps the drawing colour at 7, so most path strings
// carry no colour of their own.
#include "pictures/page_one_late.h"
#include "pictures/pictures.h"

namespace pip {

namespace {

// A house with a chimney, a wishing well standing in an oval pond, picket fences on both sides,
// two pine trees, snow-capped mountains and the sun.
void draw_house_and_well(Machine& m) {
    m.plot_point(0, 0, 2);
    // the mountain ridge from the left frame to the right, then the three snow caps
    m.draw_path("bd110br14c7e12f20e20f48e106f40e30f35e47f40e20f66"
                "bl298bu64f5e5f5e5f5e5f5e5"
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
    // the well: its wall, the posts, the roof, the winding bar, the rope and the bucket
    m.draw_path("bl109bd30u26r50d26bl6bu26u35r14h33g33r66bl52d35bu23r38bl19d6l7f2d7r10u7e2l7");
    // the pond the well stands in
    m.draw_ellipse(m.from_pen(0, 51), 50, {.colour = 7, .aspect = 0.2});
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
    // the mountains behind the right tower: a snowy peak, the far mountain's flat top, another
    // snowy peak
    m.draw_path("bl208bu82e58f45r57e28f20");
    // the two snow caps
    m.draw_path("bl168bu19f6e6f6e6f6e6br98bd13f7e7f7e7");
    // the small castle on the far mountain, with its gate
    m.draw_path("bl80bd14u23u4r3d4r4u4r3d27bu16r16bd16u27r3d4r4u4r3d27bl23u7r10d7");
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
    // glints on the four panes
    m.draw_path("bl64bu62e10bl10bd18e16br16bd8e10bl10bd18e16"
                "bl48bd50e10bl10bd18e16br16bd8e10bl10bd18e16");
    // the shelf on its brackets, with three books and a candle
    m.draw_path("bl298bd13r68d8l68u8br8u20r8d20u16r8d16u22r9d22"
                "bl23bd8d12e12br24d12e12bl10bu8u18r8d18bl4bu20h5e5f5g5");
    // the tree: four tiers, each closed along its underside, and the trunk
    m.draw_path("br22bd114e38l24e38l24e38l24e38f38l24f38l24f38l24f38l160"
                "br14bu38r132bl14bu38l104br14bu38r76bl48bd114d13r20u13");
    // the topper on the tree's tip
    m.draw_ellipse(m.from_pen(-10, -157), 15, {.colour = 7, .aspect = 0.3});
    m.draw_ellipse(m.from_pen(0, -8), 10, {.colour = 7, .aspect = 0.3});
    // ten baubles, tier by tier from the top
    m.draw_ellipse(m.from_pen(0, 41), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-24, 37), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(48, 0), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(14, 38), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-38, -5), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-38, 5), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-18, 37), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(36, -4), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(40, 0), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(36, 4), 5, {.colour = 7});
    // the tub: its rim and its body
    m.draw_path("bl90bd25r68d8l68u8br6bd8d25r56u25");
    // two presents at the left, each with a ribbon and a bow
    m.draw_path("bl144bd42u46r60d46l60br30u46h12d12br12e12d12bl42bd23r60"
                "bl100bd23u26r35d26l35br17u26h10d10br10e10d10");
    // two presents at the right
    m.draw_path("br173bd26u40r70d40l70br35u40h12d12br12e12d12bl47bd20r70"
                "br10bd20u28r40d28l40br20u28h10d10br10e10d10");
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
    // the pavement, the four buildings with their windows and a door, the road's centre line
    m.draw_path("bl485bu25r49br8r69br280r78bl53u125r53bl53u60l110d110bu60l105d85u115l105d165br10bu"
                "150r20d20l20u20br30r20d20l20u20br30r20d20l20u20bl60bd35r20d20l20u20br30r20d20l20u2"
                "0br30r20d20l20u20bl60bd35r20d20l20u20br30r20d20l20u20br30r20d20l20u20br45bu40r20d2"
                "0l20u20br32r20d20l20u20br32r20d20l20u20br43bu53r20d20l20u20br33r20d20l20u20br33r20"
                "d20l20u20bl66bd38r20d20l20u20br33r20d20l20u20br33r20d20l20u20br45bd25r27d25l27u25b"
                "r2bd110u45r24d45bl454bd45r30br30r30br30r30br30r30br30r30br30r30br30r30br30r30");
    // the sign board and its post
    m.draw_path("bl461bu133r97d25l97u25br44bd25d88br8u88");
    // the car: body, belt line, pillars and door edges, bumpers, lamps and door handles
    m.draw_path(
        "br69bd73u45r75e40r150f15d70l23bl54l116bl54l33br75bu45r205bl120bu40d85br45bu85d66"
        "bl107bu26d45bl98bu10r33br225r22bl277bu30r10d8l10u8br269r6d12l6u12bl130bd5r8br37r8");
    // the rear wheel, then the front one: tyre, rim and hub
    m.draw_ellipse(m.from_pen(35, 28), 30, {.colour = 7});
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

// A clown's head in a pointed hat with a pompom, a ruffled collar behind the head, and six
// balloons. Black strokes take away the outline pieces that would split a region: the head
// arc's radius line, the collar inside the head, and the joins between balloons and knots.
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
    // the collar, two flat ovals, then taken away again where the head covers them
    m.draw_ellipse({250, 235}, 80, {.colour = 7, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 120, {.colour = 7, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 80, {.colour = 0, .start = 0.87, .end = 2.28, .aspect = 0.2});
    m.draw_ellipse({250, 235}, 120, {.colour = 0, .start = 1.02, .end = 2.11, .aspect = 0.2});
    // six balloons
    draw_balloon(m, m.from_pen(120, -92));
    draw_balloon(m, m.from_pen(65, -38));
    draw_balloon(m, m.from_pen(-35, 22));
    draw_balloon(m, m.from_pen(60, -138));
    draw_balloon(m, m.from_pen(-49, -18));
    draw_balloon(m, m.from_pen(-41, -48));
    // the face, looking towards the balloons: eyes and pupils, nose, mouth
    m.draw_ellipse(m.from_pen(-138, 77), 12, {.colour = 7, .aspect = 1.2});
    m.draw_ellipse(m.from_pen(2, 3), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(46, -3), 12, {.colour = 7, .aspect = 1.2});
    m.draw_ellipse(m.from_pen(2, 3), 5, {.colour = 7});
    m.draw_ellipse(m.from_pen(-26, 19), 12, {.colour = 7});
    m.draw_ellipse(m.from_pen(2, 23), 30, {.colour = 7, .aspect = 0.3});
    // open each balloon into its knot
    m.draw_path("c0br112bu40u10br65u10bd60bl35u10bu100br60u10bl49bd20u10bl41bu10u10");
}
// One bowling pin standing on foot, with a line across its neck.
void draw_pin(Machine& m, Point foot) {
    m.plot_point(foot.x, foot.y, 7);
    m.draw_path("l7h4u16e7u8h3u8e4r6f4d8g3d8f7d16g4l7bu31bl4r8");
}

// A bowling lane running away to the right, the ball on it, the nine pins on the deck at its far
// end and the pin machine hanging above them.
void draw_bowling(Machine& m) {
    m.plot_point(0, 0, 0);
    // the lane's far edge and gutter, its near gutter and edge
    m.draw_ellipse({-50, 150}, 350, {.colour = 7, .start = 0.4755, .end = 1.387, .aspect = 0.2});
    m.draw_ellipse({-50, 150}, 350, {.colour = 7, .start = 0.4755, .end = 1.387, .aspect = 0.16});
    m.draw_ellipse({-50, 215}, 350, {.colour = 7, .start = 4.896, .end = 5.8077, .aspect = 0.16});
    m.draw_ellipse({-50, 215}, 350, {.colour = 7, .start = 4.896, .end = 5.8077, .aspect = 0.2});
    // three board lines along the lane, one of them the ball's track
    m.draw_ellipse({14, 178}, 350, {.colour = 7, .start = 0.905, .end = 1.5708, .aspect = 0.16});
    m.draw_ellipse({14, 192}, 350, {.colour = 7, .start = 4.712, .end = 5.378, .aspect = 0.16});
    m.draw_ellipse({14, 241}, 350, {.colour = 7, .start = 1.346, .end = 1.5708, .aspect = 0.16});
    // the ball and its three finger holes
    m.draw_ellipse({150, 185}, 50, {.colour = 7});
    m.draw_ellipse(m.from_pen(8, -19), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(20, 0), 6, {.colour = 7});
    m.draw_ellipse(m.from_pen(-10, 14), 6, {.colour = 7});
    // the nine pins in their diamond, back to front
    draw_pin(m, {380, 128});
    draw_pin(m, {352, 156});
    draw_pin(m, {408, 156});
    draw_pin(m, {324, 184});
    draw_pin(m, {380, 184});
    draw_pin(m, {436, 184});
    draw_pin(m, {352, 212});
    draw_pin(m, {408, 212});
    draw_pin(m, {380, 240});
    // the machine: its front with a panel of three lamps, then the end of the lane's wall above
    // the deck and the edge of the floor below it
    m.plot_point(260, 70, 7);
    m.draw_path(
        "r238bl238u42br15bd8r208d26l208u26br27bd6r30d14l30u14br62r30d14l30u14br62r30d14l30u14");
    m.draw_path("bl166bd28d55bd115d10r238");
}
// One aeroplane seen from above, flying right, from the centre of its fuselage's upper arc: the
// fuselage between two flat arcs that meet at nose and tail, the cockpit, an engine on each wing
// and a badge on the tail with the monogram; then the wings, the tailplane and the small letters.
void draw_aeroplane(Machine& m, Point first) {
    m.draw_ellipse(first, 140, {.colour = 7, .start = 0.823, .end = 2.3186, .aspect = 0.43});
    m.draw_ellipse(m.from_pen(0, -88), 140,
                   {.colour = 7, .start = 3.9646, .end = 5.4602, .aspect = 0.43});
    m.draw_ellipse(m.from_pen(46, 44), 18, {.colour = 7, .start = 5.2832, .end = 1.0});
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
        draw_page_one_picture_8(machine);
    }
    if (picture_number == 9) {
        draw_page_one_picture_9(machine);
    }
    if (picture_number == 10) {
        draw_page_one_picture_10(machine);
    }
    if (picture_number == 11) {
        draw_page_one_picture_11(machine);
    }
    if (picture_number == 12) {
        draw_page_one_picture_12(machine);
    }
    if (picture_number == 13) {
        draw_page_one_picture_13(machine);
    }
    if (picture_number == 14) {
        draw_page_one_picture_14(machine);
    }
}

} // namespace pip
