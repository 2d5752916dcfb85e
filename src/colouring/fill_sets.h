// The two fill sets of the palette column. Rows 1 and 2 (solid colours) are the same in both;
// rows 3 to 6 hold the patterns that tell "Palet1" from "Palet2". Loading a set only fills
// swatch_tiles and fill_set_label: painting the swatches is the palette column's job, and
// current_fill keeps whatever was chosen before.
#pragma once

#include "program/program.h"

namespace pip {

// All 42 tiles: the solid rows and the patterns of "Palet1".
void load_fill_set_one(SharedState& state);
// Only rows 3 to 6, the patterns of "Palet2"; the solid rows stay as set one left them.
void load_fill_set_two(SharedState& state);

} // namespace pip
