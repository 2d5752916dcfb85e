// The palette column: 42 crayon-shaped swatches in 6 rows of 7, each painted with its tile from
// swatch_tiles. A click on a crayon makes its tile the current fill and outlines the crayon in
// white; a click on the palette header swaps the fill set; a click in the drawing area floods the
// region under the pointer with the current fill up to the outline colour 7.
#pragma once

#include "program/program.h"

#include <optional>

namespace pip {

struct Swatch {
    int row = 1;    // 1-6, top to bottom
    int column = 1; // 1-7, left to right
    friend bool operator==(Swatch, Swatch) = default;
};

// The crayon a pointer position falls on, if any: the row whose hit band holds y, then the
// column whose band holds x.
std::optional<Swatch> swatch_at(int x, int y);
// Where a crayon's path starts (the left end of its body's top edge).
Point swatch_origin(Swatch swatch);
// Where the crayon's paint fill starts, inside its body.
Point swatch_paint_point(Swatch swatch);

// All 42 crayon outlines in colour 7. The pointer is not hidden here.
void draw_swatch_outlines(Machine& machine);
// Fills every crayon with its tile.
void paint_swatches(Program& program);
// Outlines one crayon in colour 15, the mark of the current fill.
void mark_swatch(Machine& machine, Swatch swatch);
// Reads the mouse again; a left click on a crayon makes its tile current_fill and marks it.
void select_swatch(Program& program);
// Back to plain outlines, the other fill set loaded and painted; current_fill is kept.
void toggle_fill_set(Program& program);
// The current fill poured from (x, y) up to the outline colour 7; what it changed is kept in
// program.fills for undo.
void fill_at_pointer(Program& program, int x, int y);
// The newest fill of program.fills taken back: every pixel it changed gets its colour again.
// Nothing happens when there is no fill to take back.
void undo_fill(Program& program);

} // namespace pip
