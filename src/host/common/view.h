// Where the page sits in the window: the 640x350 page is shown at the 4:3 shape of the period
// monitor (so circles drawn with the default aspect look round), centred, with black bars on the
// long side when the window has another shape. All sizes here are output pixels, the renderer's
// own, which differ from window coordinates on high-density screens.
#pragma once

namespace pip {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

struct PagePixel {
    int x = 0;
    int y = 0;
    friend bool operator==(PagePixel, PagePixel) = default;
};

struct OutputPoint {
    double x = 0.0;
    double y = 0.0;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(Size, Size) = default;
};

// The largest 4:3 area that fits the output, centred.
Viewport fit_viewport(Size output);

// The page pixel under an output point. Points in the black bars or outside the window give the
// nearest edge pixel, so the pointer never leaves the page.
PagePixel page_pixel(const Viewport& viewport, OutputPoint point);

// The centre of a page pixel in output coordinates: page_pixel maps it back to the same pixel.
OutputPoint output_point(const Viewport& viewport, PagePixel pixel);

// Whole-number factors for the nearest-neighbour prescale of the page: the smallest at or above
// the final scale on each axis, so that the linear pass only ever shrinks, by less than half.
Size prescale_factors(const Viewport& viewport);

// The window's size at start: `scale` times 640x480 when scale > 0, otherwise about 85% of the
// desktop at 4:3.
Size initial_window_size(Size desktop, int scale);

// The largest scale whose window fits the desktop, at least 1.
int largest_fitting_scale(Size desktop);

} // namespace pip
