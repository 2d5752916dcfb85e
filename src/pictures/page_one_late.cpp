#include "pictures/page_one_late.h"

namespace pip {

// Placeholders until pictures 8 to 14 and their thumbnails land.
void draw_page_one_picture_8(Machine&) {}
void draw_page_one_picture_9(Machine&) {}
void draw_page_one_picture_10(Machine&) {}
void draw_page_one_picture_11(Machine&) {}
void draw_page_one_picture_12(Machine&) {}
void draw_page_one_picture_13(Machine&) {}
void draw_page_one_picture_14(Machine&) {}
void draw_page_one_thumbnails_8_to_14(Machine&) {}

} // namespace pip
