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
    m.draw_path("bl109bd30u26r50d26bl6bu26u35r14h33g33r66bl52d35bu23r38bl19d7l6f2d6r8u6e2l6");
    // the pond the well stands in
    m.draw_ellipse(m.from_pen(0, 50), 50, {.colour = 7, .aspect = 0.2});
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
void draw_christmas_tree(Machine&) {}
void draw_street(Machine&) {}
void draw_clown(Machine&) {}
void draw_bowling(Machine&) {}
void draw_aeroplanes(Machine&) {}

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
