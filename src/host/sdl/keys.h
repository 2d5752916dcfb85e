// What the keyboard means to the machine. Printable characters come from the desktop's text input,
// so they follow the user's keyboard layout; every other key comes from its key position and
// becomes what the PC keyboard put in its type-ahead buffer: a control character, or character 0
// and the PC scan code. Both functions are pure, so the whole table is tested without a window.
#pragma once

#include "host/common/key_press.h"
#include "platform/host.h"

#include <SDL_keyboard.h>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pip {

// A key going down (or repeating) at a position, with the modifiers and lock states held.
KeyPress key_press(SDL_Scancode code, std::uint16_t modifiers);

// The characters of one text input event: printable ASCII only. Nothing while Ctrl is held
// without Alt (Ctrl-C is ignored by the system; AltGr may arrive as Ctrl+Alt).
std::vector<KeyStroke> text_strokes(std::string_view utf8, std::uint16_t modifiers);

} // namespace pip
