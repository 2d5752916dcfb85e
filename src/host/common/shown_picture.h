// What a host last put on the screen, so that it presents a frame only when the picture changed.
// The display's version alone would not do: the main loops rewrite the countdown box on every
// pass with the same text, which bumps the version without changing a pixel.
#pragma once

#include "platform/display.h"

#include <memory>
#include <optional>
#include <span>

namespace pip {

class ShownPicture {
  public:
    // Whether display shows what was last remembered (the pointer and the blink aside). A new
    // version found to show the same is remembered as such.
    bool same(const Display& display);
    // Marks in rows (one flag a page row) the rows where display differs from what was last
    // remembered, the blink aside; every row when nothing is remembered or the mode or palette
    // changed.
    void mark_changed_rows(const Display& display, std::span<bool> rows) const;
    void remember(const Display& display);
    // Nothing is on the screen any more (it was resized, say).
    void forget() { version_.reset(); }

  private:
    std::optional<std::uint64_t> version_;
    ScreenMode mode_ = ScreenMode::graphics;
    Palette palette_{};
    std::unique_ptr<Page> page_ = std::make_unique<Page>();
    std::array<TextCell, text_mode_columns * text_mode_rows> text_{};
};

} // namespace pip
