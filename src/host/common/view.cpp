/*
 * Does the arithmetic between output pixels and page pixels: fitting a 4:3 viewport, mapping
 * points both ways through it, and choosing prescale factors and window sizes. The functions keep
 * no state, so a viewport must be fitted again when the output changes size.
 */
#include "host/common/view.h"

#include "platform/display.h"

#include <algorithm>
#include <cmath>

namespace pip {

namespace {

constexpr int shape_width = 4;
constexpr int shape_height = 3;
constexpr double desktop_share = 0.85;
constexpr Size smallest_window{320, 240};

} // namespace

Viewport fit_viewport(Size output) {
    const int width = std::max(output.width, 0);
    const int height = std::max(output.height, 0);
    Viewport view;
    // Cross-multiplied to compare the shapes without dividing. For 1920x1080, 5760 > 4320, so the
    // height rules and the view is 1440x1080 with x = 240.
    if (static_cast<long>(width) * shape_height > static_cast<long>(height) * shape_width) {
        view.height = height;
        view.width = static_cast<int>(std::lround(height * double{shape_width} / shape_height));
    } else {
        view.width = width;
        view.height = static_cast<int>(std::lround(width * double{shape_height} / shape_width));
    }
    view.x = (width - view.width) / 2;
    view.y = (height - view.height) / 2;
    return view;
}

PagePixel page_pixel(const Viewport& viewport, OutputPoint point) {
    // An empty viewport would mean dividing by zero below; it gives pixel (0, 0).
    if (viewport.width <= 0 || viewport.height <= 0) {
        return {};
    }
    auto axis = [](double at, int start, int length, int pixels) {
        const double cell = std::floor((at - start) * pixels / length);
        // Compared as doubles, so that NaN and huge values clamp instead of overflowing.
        if (!(cell >= 0.0)) {
            return 0;
        }
        return cell >= pixels - 1 ? pixels - 1 : static_cast<int>(cell);
    };
    return {axis(point.x, viewport.x, viewport.width, page_width),
            axis(point.y, viewport.y, viewport.height, page_height)};
}

OutputPoint output_point(const Viewport& viewport, PagePixel pixel) {
    // Aiming half a pixel in keeps rounding from tipping the floor in page_pixel() into the
    // neighbouring pixel.
    return {viewport.x + (pixel.x + 0.5) * viewport.width / page_width,
            viewport.y + (pixel.y + 0.5) * viewport.height / page_height};
}

Size prescale_factors(const Viewport& viewport) {
    auto factor = [](int length, int pixels) {
        // Division rounded up: 1440 over 640 gives 3, 1080 over 350 gives 4, and a zero length
        // still gives 1.
        return std::max(1, (length + pixels - 1) / pixels);
    };
    return {factor(viewport.width, page_width), factor(viewport.height, page_height)};
}

Size initial_window_size(Size desktop, int scale) {
    if (scale > 0) {
        return {page_width * scale, page_width * scale * shape_height / shape_width};
    }
    // The tighter side wins: on 1920x1080 the width allows 1632 but the height only 1224, giving
    // 1224x918. The minimum below can exceed a very small desktop.
    const double width = std::min(desktop.width * desktop_share,
                                  desktop.height * desktop_share * shape_width / shape_height);
    const int w = std::max(static_cast<int>(width), smallest_window.width);
    return {w, w * shape_height / shape_width};
}

int largest_fitting_scale(Size desktop) {
    const Size one = initial_window_size(desktop, 1);
    // Whole divisions, so 1920x1080 against 640x480 gives min(3, 2) = 2.
    return std::max(1, std::min(desktop.width / one.width, desktop.height / one.height));
}

} // namespace pip
