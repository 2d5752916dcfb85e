// Reading back what the file writers wrote: PNGs as pixels, and scratch folders that go away.
#pragma once

#include "host/common/png_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <png.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pip {

struct ReadPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB
    // Rows lie one after another, so at(3, 2) in a picture 100 wide is pixels[203]. Nothing is
    // checked: x and y must be inside the picture.
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

inline std::optional<ReadPng> read_png(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return std::nullopt;
    }
    // Set between the two libpng calls, this makes the library convert whatever the file holds to
    // four bytes a pixel, in the order red, green, blue, alpha.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    ReadPng png{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    png.pixels.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < png.pixels.size(); ++i) {
        // Moves alpha from the last byte to the top: the bytes 12 34 56 FF become 0xFF123456.
        png.pixels[i] = std::uint32_t{rgba[i * 4 + 3]} << 24 | std::uint32_t{rgba[i * 4]} << 16 |
                        std::uint32_t{rgba[i * 4 + 1]} << 8 | rgba[i * 4 + 2];
    }
    return png;
}

// The whole file as bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A square outline on white, 100 pixels wide: a picture the own-picture reader takes.
inline bool write_square_picture(const std::filesystem::path& path) {
    constexpr int size = 100;
    std::vector<std::uint32_t> pixels(size * size, 0xFFFFFF);
    // Draws rows 10 and 89 and columns 10 and 89, each one pixel thick, which makes a closed
    // square of 80 pixels a side. A gap in it would let the inside join the margin.
    for (int i = 10; i < 90; ++i) {
        pixels[static_cast<std::size_t>(10 * size + i)] = 0;
        pixels[static_cast<std::size_t>(89 * size + i)] = 0;
        pixels[static_cast<std::size_t>(i * size + 10)] = 0;
        pixels[static_cast<std::size_t>(i * size + 89)] = 0;
    }
    std::string error;
    return write_png(path.string(), pixels, size, size, error);
}

// A fresh empty folder under the system's temporary one, removed with the object.
class ScratchFolder {
  public:
    // The process number keeps test programs that run side by side apart. Within one process each
    // live object needs its own name, since the constructor first empties a folder of the same
    // name.
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("pippaloo-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // A destructor must not throw, so errors are dropped. Owner rights are added first because
        // a test may have taken them from the folder, and then its contents could not be removed.
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace pip
