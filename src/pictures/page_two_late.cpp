#include "pictures/page_two_late.h"

namespace pip {

void draw_page_two_picture_9(Machine&) {}
void draw_page_two_picture_10(Machine&) {}
void draw_page_two_picture_11(Machine&) {}
void draw_page_two_picture_12(Machine&) {}
void draw_page_two_picture_13(Machine&) {}
void draw_page_two_picture_14(Machine&) {}
void draw_page_two_picture_15(Machine&) {}
void draw_page_two_thumbnails_9_to_15(Machine&) {}

} // namespace pip
