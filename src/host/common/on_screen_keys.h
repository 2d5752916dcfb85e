// The keys the desk hosts offer on the screen to someone without a keyboard: the keys the
// program waits for (platform/host.h, AwaitedKeys), or, in a picture, Undo. Each key types
// exactly what its key on a keyboard types. The window draws them as a strip over the page's
// bottom edge, like the pointer never part of the page; the browser shows them as buttons under
// or beside its canvas, each with its key value (what page_key reads) in data-key.
#pragma once

#include "host/common/key_press.h"
#include "host/common/view.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/machine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pip {

// Which keys are offered. Kept in this order: the browser's page names them by number.
enum class KeyStrip { none, digits, arrow_drawing, space, undo };

struct OnScreenKey {
    std::string_view label;    // what the key shows, a few characters of our font
    std::string_view page_key; // the browser's key value for it; empty for Undo
    KeyStroke stroke{};        // what it types; nothing for Undo, which asks for an undo
    bool undo = false;
};

std::span<const OnScreenKey> on_screen_keys(KeyStrip strip);

// Where the window's strip lies, in page pixels: below the push buttons, over the page's last
// rows, which show only the blue background.
constexpr Rect key_strip_area{0, 332, page_width - 1, page_height - 1};
// Key index's box in the strip: the keys side by side, as wide as fits and at most 128 pixels,
// the row of them centred.
Rect key_box(KeyStrip strip, std::size_t index);
// The key of the strip under a page pixel (not yet held to the pointer's limits), if any.
std::optional<std::size_t> key_at(KeyStrip strip, PagePixel at);
// Draws the strip into a frame of page_width x page_height pixels; none draws nothing.
void draw_key_strip(std::span<std::uint32_t> frame, KeyStrip strip);

} // namespace pip
