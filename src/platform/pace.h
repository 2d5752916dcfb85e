// The period pace: what each service of the machine costs, in seconds. Every service charges its
// cost through Host::spend, so that the system's polling loops and animations run at the speed
// of the machine they were made for, in a window and on the headless clock alike.
// docs/pace.md explains the figures and the targets they are tuned against.
#pragma once

namespace pip::pace {

constexpr double print_call_s = 1.0e-3;
constexpr double print_character_s = 0.2e-3;
constexpr double plot_point_s = 50.0e-6;
constexpr double stroke_s = 5.0e-6; // a line, box or one path stroke
constexpr double stroke_pixel_s = 0.1e-6;
constexpr double ellipse_s = 10.0e-6;
constexpr double ellipse_pixel_s = 0.1e-6;
constexpr double fill_s = 5.0e-3;
constexpr double fill_pixel_s = 0.02e-6;
// Save or put, per pixel: the title's fly-in of 30 puts takes about 0.6 s at this cost.
constexpr double rectangle_pixel_s = 1.5e-6;
constexpr double copy_page_s = 5.0e-3;
constexpr double clear_screen_s = 5.0e-3;
constexpr double palette_entry_s = 1.0e-3;
constexpr double device_read_s = 50.0e-6; // each pointer, key or clock read
constexpr double state_change_s = 5.0e-6; // colours, cursor, clip, screen mode and the like

} // namespace pip::pace
