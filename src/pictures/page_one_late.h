// Page one's pictures 8 to 14 and the thumbnails of their cells.
#pragma once

#include "platform/machine.h"

namespace pip {

void draw_page_one_picture_8(Machine& machine);
void draw_page_one_picture_9(Machine& machine);
void draw_page_one_picture_10(Machine& machine);
void draw_page_one_picture_11(Machine& machine);
void draw_page_one_picture_12(Machine& machine);
void draw_page_one_picture_13(Machine& machine);
void draw_page_one_picture_14(Machine& machine);
void draw_page_one_thumbnails_8_to_14(Machine& machine);

} // namespace pip
