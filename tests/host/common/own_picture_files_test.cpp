#include "host/common/own_picture_files.h"
#include "host/file_checks.h"
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "pictures/own_pages.h"
#include "shell/frames.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace pip {
namespace {

namespace fs = std::filesystem;

// An image file written by libpng's simple interface: format is one of PNG_FORMAT_*.
void write_fixture(const fs::path& path, int width, int height, png_uint_32 format,
                   const void* samples) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, samples, 0, nullptr))
        << path << ": " << image.message;
}

// A circle and a square in black, two pixels wide, on white RGB, and a one-pixel diagonal that
// cuts the square in two.
void write_shapes(const fs::path& path) {
    constexpr int width = 640, height = 480;
    std::vector<std::uint8_t> rgb(width * height * 3, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - 400, dy = y - 240;
            const int d2 = dx * dx + dy * dy;
            const bool ring = d2 >= 148 * 148 && d2 <= 150 * 150;
            const bool square = x >= 60 && x <= 200 && y >= 60 && y <= 200 &&
                                (x <= 61 || x >= 199 || y <= 61 || y >= 199 || x == y);
            if (ring || square) {
                std::fill_n(&rgb[static_cast<std::size_t>((y * width + x) * 3)], 3, 0);
            }
        }
    }
    write_fixture(path, width, height, PNG_FORMAT_RGB, rgb.data());
}

// The header of a PNG and an empty first data chunk: the size is all a reader sees before it
// decides.
void write_header_only(const fs::path& path, png_uint_32 width, png_uint_32 height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

int inked_pixels(const Outline& outline) {
    int n = 0;
    for (const std::uint8_t i : outline.ink) {
        n += i;
    }
    return n;
}

// What a reading said on its message stream, line by line.
struct Messages {
    std::FILE* file = std::tmpfile();
    ~Messages() { std::fclose(file); }
    std::vector<std::string> lines() const {
        std::fflush(file);
        std::rewind(file);
        std::vector<std::string> out;
        char line[1024];
        while (std::fgets(line, sizeof line, file) != nullptr) {
            out.emplace_back(line);
        }
        return out;
    }
};

TEST(OwnPictureFiles, ReadsGoodPicturesInNameOrderAndSkipsEachBadOneWithALine) {
    const ScratchFolder folder("own-pictures");
    const fs::path& dir = folder.path();
    write_shapes(dir / "a-shapes.png");
    // Grey and alpha: the transparent pixels are white, the one opaque black pixel is ink.
    const std::uint8_t tiny[] = {0, 255, 0, 0, 0, 0, 0, 0};
    write_fixture(dir / "b-tiny.PNG", 2, 2, PNG_FORMAT_GA, tiny);
    { std::ofstream(dir / "c-corrupt.png") << "this is not a picture"; }
    {
        // The first part of a good file: its rows end early.
        write_shapes(dir / "whole.png.part");
        std::ifstream whole(dir / "whole.png.part", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        std::ofstream(dir / "d-truncated.png", std::ios::binary)
            << bytes.substr(0, bytes.size() * 3 / 5);
    }
    write_header_only(dir / "e-huge.png", 8000, 7000);
    std::ofstream(dir / "f-heavy.png").close();
    fs::resize_file(dir / "f-heavy.png", (64u << 20) + 1);
    // Sixteen bits a sample: a frame of black cut in two.
    std::vector<std::uint16_t> deep(50 * 50, 65535);
    for (int i = 0; i < 50; ++i) {
        deep[static_cast<std::size_t>(i)] = deep[static_cast<std::size_t>(49 * 50 + i)] = 0;
        deep[static_cast<std::size_t>(i * 50)] = deep[static_cast<std::size_t>(i * 50 + 49)] = 0;
        deep[static_cast<std::size_t>(i * 50 + 25)] = 0;
    }
    write_fixture(dir / "g-deep.png", 50, 50, PNG_FORMAT_LINEAR_Y, deep.data());
    std::ofstream(dir / "notes.txt") << "not looked at";
    write_shapes(dir / ".hidden.png");

    Messages messages;
    const OwnPictures own = read_own_pictures(dir.string(), true, messages.file);
    ASSERT_EQ(own.pictures.size(), 3u);
    EXPECT_EQ(own.pictures[0].name, "a-shapes.png");
    EXPECT_EQ(own.pictures[1].name, "b-tiny.PNG");
    EXPECT_EQ(own.pictures[2].name, "g-deep.png");
    for (const OwnPicture& p : own.pictures) {
        EXPECT_GT(inked_pixels(p.outline), 0) << p.name;
        EXPECT_GT(inked_pixels(p.thumbnail), 0) << p.name;
    }
    // Around the shapes, inside the circle, and the square's two halves: each fills alone.
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), own.pictures[0]);
    EXPECT_EQ(find_regions(easel.machine().display().pages[0], region_area).regions.size(), 4u);
    const Outline& tiny_outline = own.pictures[1].outline;
    EXPECT_TRUE(tiny_outline.inked(tiny_outline.box.x1, tiny_outline.box.y1)) << "opaque black";
    EXPECT_FALSE(tiny_outline.inked(tiny_outline.box.x2, tiny_outline.box.y2)) << "transparent";

    const std::vector<std::string> lines = messages.lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"c-corrupt.png", "not a readable PNG"},
        {"d-truncated.png", "not a readable PNG"},
        {"e-huge.png", "over 50 megapixels"},
        {"f-heavy.png", "over 64 MiB"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(expected[i].first), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(expected[i].second), std::string::npos) << lines[i];
    }
}

TEST(OwnPictureFiles, TheSamePageWithAnotherGammaOrColourTypeConvertsAlike) {
    // A box in grey 150 cut in two, and a hairline of grey 240 across its lower half: too faint
    // to be ink, unless a file stored in linear light is read as if it were sRGB (240 is 222
    // there) and the hairline cuts a fourth region.
    constexpr int width = 400, height = 300;
    std::vector<std::uint8_t> grey(width * height, 255);
    const auto set = [&](int x, int y, std::uint8_t v) { grey[y * width + x] = v; };
    for (int i = 40; i <= 360; ++i) {
        for (int t = 0; t < 2; ++t) {
            set(i, 40 + t, 150);
            set(i, 260 - t, 150);
            set(i, 150 + t, 150);
            if (i <= 260) {
                set(40 + t, i, 150);
                set(360 - t, i, 150);
            }
        }
        set(i, 205, 240);
    }
    const ScratchFolder folder("own-pictures-encodings");
    const fs::path& dir = folder.path();
    write_fixture(dir / "a-grey.png", width, height, PNG_FORMAT_GRAY, grey.data());
    std::vector<std::uint8_t> rgb, ga;
    std::vector<std::uint16_t> linear;
    for (const std::uint8_t v : grey) {
        rgb.insert(rgb.end(), {v, v, v});
        ga.insert(ga.end(), {v, 255});
        linear.push_back(static_cast<std::uint16_t>(std::lround(65535 * std::pow(v / 255.0, 2.2))));
    }
    write_fixture(dir / "b-rgb.png", width, height, PNG_FORMAT_RGB, rgb.data());
    write_fixture(dir / "c-grey-alpha.png", width, height, PNG_FORMAT_GA, ga.data());
    write_fixture(dir / "d-linear-16.png", width, height, PNG_FORMAT_LINEAR_Y, linear.data());
    {
        // A palette of the three greys.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = 3;
        const std::uint8_t colours[] = {255, 255, 255, 150, 150, 150, 240, 240, 240};
        std::vector<std::uint8_t> indices;
        for (const std::uint8_t v : grey) {
            indices.push_back(v == 255 ? 0 : v == 150 ? 1 : 2);
        }
        ASSERT_TRUE(png_image_write_to_file(&image, (dir / "e-palette.png").c_str(), 0,
                                            indices.data(), 0, colours))
            << image.message;
    }
    Messages messages;
    const OwnPictures own = read_own_pictures(dir.string(), true, messages.file);
    ASSERT_EQ(own.pictures.size(), 5u);
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), own.pictures[0]);
    EXPECT_EQ(find_regions(easel.machine().display().pages[0], region_area).regions.size(), 3u);
    for (const OwnPicture& p : own.pictures) {
        EXPECT_EQ(p.outline.box, own.pictures[0].outline.box) << p.name;
        EXPECT_EQ(p.outline.ink, own.pictures[0].outline.ink) << p.name;
    }
}

TEST(OwnPictureFiles, APageWithoutTwoRegionsOrMostlyOutlineIsLeftOutWithALine) {
    const ScratchFolder folder("own-pictures-unusable");
    const std::vector<std::uint8_t> blank(64 * 48, 255);
    write_fixture(folder.path() / "blank.png", 64, 48, PNG_FORMAT_GRAY, blank.data());
    // A band of black and white scattered at random, as a photo of gravel, between two white
    // margins: two regions, and mostly outline.
    std::vector<std::uint8_t> gravel(640 * 480, 255);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < gravel.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t x = i % 640;
        gravel[i] = x > 150 && x < 550 && (seed >> 28) < 8 ? 0 : 255;
    }
    write_fixture(folder.path() / "gravel.png", 640, 480, PNG_FORMAT_GRAY, gravel.data());
    Messages messages;
    EXPECT_TRUE(read_own_pictures(folder.path().string(), true, messages.file).pictures.empty());
    const std::vector<std::string> lines = messages.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("blank.png: 1 region to colour, fewer than 2"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("gravel.png"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("% outline, over 35%"), std::string::npos) << lines[1];
}

TEST(OwnPictureFiles, KeepsRoomForThreePagesAndSaysWhatIsLeftOut) {
    const ScratchFolder folder("own-pictures-many");
    // A dot in the middle: its edge rings a region.
    const std::uint8_t dot[] = {255, 255, 255, 255, 0, 255, 255, 255, 255};
    for (int i = 1; i <= most_own_pictures + 2; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "dot-%02d.png", i);
        write_fixture(folder.path() / name, 3, 3, PNG_FORMAT_GRAY, dot);
    }
    Messages messages;
    const OwnPictures own = read_own_pictures(folder.path().string(), true, messages.file);
    ASSERT_EQ(own.pictures.size(), static_cast<std::size_t>(most_own_pictures));
    EXPECT_EQ(own.pictures.back().name, "dot-45.png");
    const std::vector<std::string> lines = messages.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dot-46.png"), std::string::npos) << lines[0];
}

TEST(OwnPictureFiles, AMissingFolderIsReportedOnlyWhenTheUserNamedIt) {
    for (const bool named : {true, false}) {
        Messages messages;
        const OwnPictures own =
            read_own_pictures("/nonexistent/pippaloo-pictures", named, messages.file);
        EXPECT_TRUE(own.pictures.empty());
        EXPECT_EQ(messages.lines().size(), named ? 1u : 0u);
    }
}

TEST(OwnPictureFiles, TheUsualFolderFollowsTheDataHomeElseTheHomeFolder) {
    struct Case {
        const char* data_home; // null: unset
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/kid", "/data/pippaloo-colors/pictures"},
        {nullptr, "/home/kid", "/home/kid/.local/share/pippaloo-colors/pictures"},
        {"relative/path", "/home/kid", "/home/kid/.local/share/pippaloo-colors/pictures"},
        {nullptr, nullptr, ""},
    };
    const auto set = [](const char* name, const char* value) {
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        set("XDG_DATA_HOME", c.data_home);
        set("HOME", c.home);
        EXPECT_EQ(default_pictures_folder(), c.folder);
    }
}

} // namespace
} // namespace pip
