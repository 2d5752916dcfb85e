// What a key typed on the web page means to the machine, in the window host's key table: Enter 13,
// Esc 27, Backspace 8, Tab 9, the cursor block and F-keys as character 0 and the PC scan code,
// printable ASCII as itself, F11 and Alt+Enter the fullscreen toggle, F2 and Ctrl+S the save,
// Ctrl+Z the undo.
//
// The page names each key by what it types (the event's key value), so a printable character
// already follows the user's layout, and the keypad already follows Num Lock: keypad 7 arrives as
// "7" with it on and as "Home" with it off. One lookup of that name therefore serves every key.
// Pure code, so the whole table is tested without a browser.
#pragma once

#include "host/common/key_press.h"

#include <string_view>

namespace pip {

struct PageModifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// A key going down (or repeating) with the given key value and modifiers held.
KeyPress page_key(std::string_view key, PageModifiers held);

} // namespace pip
