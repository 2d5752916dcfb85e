#include "host/common/shown_picture.h"

#include <algorithm>

namespace pip {

bool ShownPicture::same(const Display& display) const {
    if (!version_) {
        return false;
    }
    if (*version_ == display.version) {
        return true;
    }
    if (display.mode != mode_ || display.palette != palette_) {
        return false;
    }
    if (display.mode == ScreenMode::graphics) {
        return display.pages[0] == *page_;
    }
    return std::equal(display.text.begin(), display.text.end(), text_.begin(),
                      [](const TextCell& a, const TextCell& b) {
                          return a.code == b.code && a.attribute == b.attribute;
                      });
}

void ShownPicture::remember(const Display& display) {
    version_ = display.version;
    mode_ = display.mode;
    palette_ = display.palette;
    if (display.mode == ScreenMode::graphics) {
        *page_ = display.pages[0];
    } else {
        text_ = display.text;
    }
}

} // namespace pip
