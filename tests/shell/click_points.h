// Middles of chooser cells, buttons and the dialog's answers, for clicks that are not about the
// bounds.
#pragma once

#include "platform/machine.h"

namespace pip::click_points {

constexpr Point cell_1{80, 85};
constexpr Point cell_2{168, 85};
constexpr Point cell_7{168, 164};
constexpr Point cell_15{432, 244};
constexpr Point page_button{470, 312};
constexpr Point quit_button{30, 318};
constexpr Point clear_button{160, 318};
constexpr Point new_picture_button{250, 318};
constexpr Point palette_header{540, 10};
constexpr Point yes{200, 200};
constexpr Point no{290, 200};

} // namespace pip::click_points
