// Small pages for the gallery's tests, drawn from rows of text.
#pragma once

#include "platform/display.h"

#include <initializer_list>
#include <memory>

namespace pip {

// A page of colour 1 with the rows laid on it from (x0, y0): '7' a colour-7 pixel, anything else
// colour 1.
inline std::unique_ptr<Page> page_of(std::initializer_list<const char*> rows, int x0, int y0) {
    auto page = std::make_unique<Page>();
    page->fill(1);
    int y = y0;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            (*page)[static_cast<std::size_t>(y * page_width + x0 + x)] = row[x] == '7' ? 7 : 1;
        }
        ++y;
    }
    return page;
}

} // namespace pip
