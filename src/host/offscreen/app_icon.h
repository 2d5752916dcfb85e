// The application icon: the maker's little jet creature from the title, drawn by the program
// itself on a blank screen exactly as the title draws it, shown at the monitor's shape on a
// rounded square of the title's black.
#pragma once

#include <array>
#include <string>

namespace pip {

constexpr std::array<int, 3> icon_sizes = {48, 128, 256};

// The icon file of one size: "pippaloo-48.png" and so on.
std::string icon_file_name(int size);

// Writes the icon at size x size pixels as an RGBA PNG; false, with error saying why, when it
// cannot. Sizes below 16 or above 1024 are refused.
bool write_icon(const std::string& path, int size, std::string& error);

// `pippaloo --icons DIR`: every size of icon_sizes into dir, creating it when missing. Returns
// the exit status: 0, or 1 with a line on standard error.
int write_icons(const std::string& dir);

} // namespace pip
