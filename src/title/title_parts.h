// The drawn parts of the title sequence, apart from show_title_sequence so that tests can look at
// the screen between them. Call them in this order, draw_logo (title.h) right after
// save_black_block, on the blank 80x43 graphics screen.
#pragma once

#include "platform/machine.h"
#include "title/title.h"

namespace pip {

// Both buffers are taken when the sequence starts and given back before it returns.
constexpr std::size_t logo_buffer_words = 3501;  // the logo rectangle, 151 x 81 pixels
constexpr std::size_t block_buffer_words = 4501; // the black block, 236 x 67 pixels

// Saves the black block at (10, 10)-(245, 76); only right while the screen there is still blank.
void save_black_block(Machine& machine, ImageBuffer& block);

// Saves the logo, hides it, flies 30 streaking copies from x 9 to x 241 and wipes their trail
// with the black block, leaving x 18-253, y 170-236 black. The final clean copy is not put.
void fly_in_logo(Machine& machine, ImageBuffer& logo, const ImageBuffer& block);

// Blanks rows 1-41 from the top down with rows of full blocks in colour 0; rows 42 and 43 stay.
void blank_title_rows(Machine& machine);

} // namespace pip
