// Page two's pictures 9 to 15 and the thumbnails of their cells.
#pragma once

#include "platform/machine.h"

namespace pip {

void draw_page_two_picture_9(Machine& machine);
void draw_page_two_picture_10(Machine& machine);
void draw_page_two_picture_11(Machine& machine);
void draw_page_two_picture_12(Machine& machine);
void draw_page_two_picture_13(Machine& machine);
void draw_page_two_picture_14(Machine& machine);
void draw_page_two_picture_15(Machine& machine);
void draw_page_two_thumbnails_9_to_15(Machine& machine);

} // namespace pip
