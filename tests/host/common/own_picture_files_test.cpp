/*
 * Reads folders of PNG and JPEG files into outlines for colouring, and checks both the pictures
 * that come out and the lines printed about those left out. The helpers draw test pages or put
 * files together byte by byte, a test fills a scratch folder with them, and read_own_pictures goes
 * through it with a Messages stream to write to. Good pages are drawn on an easel and their
 * regions counted, or their box and ink compared with a reference picture's. Pictures come back in
 * name order, so the file names here decide which index a test looks at.
 */
#include "host/common/own_picture_files.h"
#include "host/file_checks.h"
#include "host/offscreen/easel.h"
#include "host/offscreen/gallery.h"
#include "host/picture_fixtures.h"
#include "pictures/own_pages.h"
#include "shell/frames.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

namespace pip {
namespace {

namespace fs = std::filesystem;

// A circle and a square in black, two pixels wide, on white RGB, and a one-pixel diagonal that
// cuts the square in two.
void write_shapes(const fs::path& path) {
    // The circle spans x 250 to 550 and the square x 60 to 200, so they never touch and the page
    // has four regions: the surround, the disc and the two halves of the square.
    constexpr int width = 640, height = 480;
    std::vector<std::uint8_t> rgb(width * height * 3, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - 400, dy = y - 240;
            const int d2 = dx * dx + dy * dy;
            // Compares squared distances, so no root is needed: a pixel is ink from 148 to 150
            // pixels away from the centre.
            const bool ring = d2 >= 148 * 148 && d2 <= 150 * 150;
            // The diagonal is where x equals y, which runs from corner to corner only because the
            // square starts and ends at the same numbers on both axes.
            const bool square = x >= 60 && x <= 200 && y >= 60 && y <= 200 &&
                                (x <= 61 || x >= 199 || y <= 61 || y >= 199 || x == y);
            if (ring || square) {
                std::fill_n(&rgb[static_cast<std::size_t>((y * width + x) * 3)], 3, 0);
            }
        }
    }
    write_png_fixture(path, width, height, PNG_FORMAT_RGB, rgb.data());
}

// The header of a PNG and an empty first data chunk: the size is all a reader sees before it
// decides.
void write_header_only(const fs::path& path, png_uint_32 width, png_uint_32 height) {
    // Lets a test claim any size without making the pixels: 8000 by 7000 is 56 megapixels in a
    // file of 45 bytes.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Written by hand and with no end chunk after it, as the library's own ending would want the
    // rows of the picture first.
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Adds the values up, which counts pixels as long as ink is stored as 0 or 1.
int inked_pixels(const Outline& outline) {
    int n = 0;
    for (const std::uint8_t i : outline.ink) {
        n += i;
    }
    return n;
}

// What a reading said on its message stream, line by line.
struct Messages {
    // A nameless file that goes away when closed. The struct owns the stream, so it must not be
    // copied: two destructors would close it twice.
    std::FILE* file = std::tmpfile();
    ~Messages() { std::fclose(file); }
    std::vector<std::string> lines() const {
        // The flush and the rewind must come between the writing and the reading on one stream.
        // The newline stays on each string, which is why the expected lines end in one, and a line
        // of over 1023 characters would come back in pieces.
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

// A PNG chunk: its length (claimed, when given, in place of the data's), type, data and CRC.
std::string png_chunk(std::string_view type, std::string_view data,
                      std::optional<std::uint32_t> claimed = std::nullopt) {
    std::string chunk;
    // A false length changes only these four bytes; the data put after them is still what was
    // given.
    const std::uint32_t length = claimed.value_or(static_cast<std::uint32_t>(data.size()));
    // Highest byte first, as PNG stores its numbers: 0x7fffffff goes out as 7F FF FF FF.
    for (int shift = 24; shift >= 0; shift -= 8) {
        chunk += static_cast<char>(length >> shift & 0xFF);
    }
    const std::string body = std::string(type) + std::string(data);
    chunk += body;
    // Taken over the type and the data but not the length, as PNG has it, so a chunk with a
    // claimed length still has the right sum for its bytes.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) {
        chunk += static_cast<char>(crc >> shift & 0xFF);
    }
    return chunk;
}

// A PNG's bytes with more put after its header chunk.
std::string after_header(const std::string& png, const std::string& more) {
    // Eight bytes of signature, then the header chunk: 4 of length, 4 of type, 13 of data and 4 of
    // CRC. Another chunk can only go in after these, as the header must come first.
    constexpr std::size_t signature_and_header = 8 + 25;
    return png.substr(0, signature_and_header) + more + png.substr(signature_and_header);
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The grey shapes of write_shapes, for the JPEG writer.
std::vector<std::uint8_t> shapes_grey(const fs::path& png) {
    const std::optional<ReadPng> read = read_png(png);
    std::vector<std::uint8_t> grey;
    // The lowest byte is enough because the shapes are pure black and white, where all the colour
    // channels are equal.
    for (const std::uint32_t pixel : read->pixels) {
        grey.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
    }
    return grey;
}

TEST(OwnPictureFiles, ReadsGoodPicturesInNameOrderAndSkipsTheBadOnesBetween) {
    const ScratchFolder folder("own-pictures");
    const fs::path& dir = folder.path();
    write_shapes(dir / "a-shapes.png");
    // Grey and alpha: the transparent pixels are white, the one opaque black pixel is ink.
    const std::uint8_t tiny[] = {0, 255, 0, 0, 0, 0, 0, 0};
    // Pairs of grey and alpha. All four pixels have grey 0, so a reader that ignored alpha would
    // see a solid black square; only the top left one is opaque.
    write_png_fixture(dir / "b-tiny.PNG", 2, 2, PNG_FORMAT_GA, tiny);
    { std::ofstream(dir / "c-corrupt.png") << "this is not a picture"; }
    // Sixteen bits a sample: a frame of black cut in two.
    std::vector<std::uint16_t> deep(50 * 50, 65535);
    // Each turn blackens a pixel of the top, the bottom, the left, the right and the middle column
    // 25, which leaves two white halves.
    for (int i = 0; i < 50; ++i) {
        deep[static_cast<std::size_t>(i)] = deep[static_cast<std::size_t>(49 * 50 + i)] = 0;
        deep[static_cast<std::size_t>(i * 50)] = deep[static_cast<std::size_t>(i * 50 + 49)] = 0;
        deep[static_cast<std::size_t>(i * 50 + 25)] = 0;
    }
    write_png_fixture(dir / "d-deep.png", 50, 50, PNG_FORMAT_LINEAR_Y, deep.data());
    write_jpeg_fixture(dir / "e-shapes.JPEG", 640, 480, shapes_grey(dir / "a-shapes.png"), 0, 90);
    // A JPEG under a PNG's name is read as the JPEG it is.
    write_jpeg_fixture(dir / "f-really-a-jpeg.png", 640, 480, shapes_grey(dir / "a-shapes.png"));
    std::ofstream(dir / "notes.txt") << "not looked at";
    // A perfectly good picture, so it is the leading dot alone that keeps it out. Like the text
    // file, it gets no line of its own.
    write_shapes(dir / ".hidden.png");

    Messages messages;
    // The true says that the user named this folder; it matters when the folder can't be read.
    const std::optional<OwnPictures> own = read_own_pictures(dir.string(), true, messages.file);
    ASSERT_TRUE(own);
    std::vector<std::string> names;
    for (const OwnPicture& p : own->pictures) {
        names.push_back(p.name);
        EXPECT_GT(inked_pixels(p.outline), 0) << p.name;
        EXPECT_GT(inked_pixels(p.thumbnail), 0) << p.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a-shapes.png", "b-tiny.PNG", "d-deep.png",
                                               "e-shapes.JPEG", "f-really-a-jpeg.png"}));
    // Around the shapes, inside the circle, and the square's two halves: each fills alone, from
    // the PNG and from the JPEGs alike.
    for (const std::size_t i : {0u, 3u, 4u}) {
        // These are the PNG, the JPEG and the JPEG under a PNG's name. The corrupt file takes no
        // place in the list, which is why they stand at 0, 3 and 4.
        Easel easel;
        clear_drawing_area(easel.machine());
        draw_own_picture(easel.machine(), own->pictures[i]);
        EXPECT_EQ(find_regions(easel.machine().display().pages[0], region_area).regions.size(), 4u)
            << names[i];
    }
    // Its box fits the four pixels, so the first corner is the opaque pixel and the opposite one a
    // transparent pixel.
    const Outline& tiny_outline = own->pictures[1].outline;
    EXPECT_TRUE(tiny_outline.inked(tiny_outline.box.x1, tiny_outline.box.y1)) << "opaque black";
    EXPECT_FALSE(tiny_outline.inked(tiny_outline.box.x2, tiny_outline.box.y2)) << "transparent";
    EXPECT_EQ(messages.lines(), (std::vector<std::string>{
                                    "pippaloo: skipping c-corrupt.png: not a PNG or JPEG file\n"}));
}

TEST(OwnPictureFiles, EachBadFileSaysWhatIsWrongWithIt) {
    const ScratchFolder shapes_folder("shapes");
    write_shapes(shapes_folder.path() / "shapes.png");
    const std::string shapes = read_file(shapes_folder.path() / "shapes.png");
    write_jpeg_fixture(shapes_folder.path() / "shapes.jpg", 640, 480,
                       shapes_grey(shapes_folder.path() / "shapes.png"));
    const std::string jpeg = read_file(shapes_folder.path() / "shapes.jpg");
    // Signature and header chunk of a sound file, for a case to put its own chunk behind.
    const std::string header = shapes.substr(0, 8 + 25);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string why;
    };
    const Case cases[] = {
        {"empty.png", [](const fs::path& p) { write_bytes(p, ""); }, "the file is empty"},
        {"cut.png",
         [&](const fs::path& p) { write_bytes(p, shapes.substr(0, shapes.size() * 3 / 5)); },
         "the file is cut short"},
        {"cut.jpg", [&](const fs::path& p) { write_bytes(p, jpeg.substr(0, jpeg.size() / 2)); },
         "the file is cut short"},
        {"two-bytes.png", [](const fs::path& p) { write_bytes(p, "\x89P"); },
         "the file is cut short"},
        {"junk.jpg", [](const fs::path& p) { write_bytes(p, "GIF89a, not a JPEG"); },
         "not a PNG or JPEG file"},
        {"bad.jpg", [](const fs::path& p) { write_bytes(p, "\xff\xd8\xff\xe0 nothing more"); },
         "the file is cut short"},
        {"bad-marker.jpg",
         [](const fs::path& p) {
             // The length is given because the zero byte would otherwise end the string early. The
             // ten bytes open and close as a JPEG does, with no picture between.
             write_bytes(p, std::string("\xff\xd8\xff\x01\x00\x04zz\xff\xd9", 10));
         },
         "not a readable JPEG (JPEG datastream contains no image)"},
        {"huge.png", [](const fs::path& p) { write_header_only(p, 8000, 7000); },
         "over 50 megapixels"},
        {"wide.png", [](const fs::path& p) { write_header_only(p, 70000, 2); },
         "not a readable PNG (Invalid IHDR data)"},
        {"heavy.png",
         [](const fs::path& p) {
             // Made empty and then stretched to one byte past 64 MiB, so the test need not write
             // out that much data.
             std::ofstream(p).close();
             fs::resize_file(p, (64u << 20) + 1);
         },
         "over 64 MiB"},
        // A text chunk that claims 2 GB, in 121 bytes: skipped as it streams past, to the end.
        {"claim.png",
         [&](const fs::path& p) {
             // The whole chunk is 92 bytes: 4 of length, 4 of type, 80 of text and 4 of CRC.
             // Taking 88 drops the CRC, and with the 33 of the header that makes the 121.
             write_bytes(p, header +
                                png_chunk("tEXt", std::string(80, 'x'), 0x7fffffff).substr(0, 88));
         },
         "the file is cut short"},
        {"folder.png", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
        {"to-folder.png",
         [](const fs::path& p) {
             // The folder's own name has no picture ending, so it adds no line; the one expected
             // line is for the link.
             fs::create_directory(p.parent_path() / "a-folder");
             fs::create_directory_symlink(p.parent_path() / "a-folder", p);
         },
         "not a regular file"},
        {"fifo.png", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"socket.png",
         [](const fs::path& p) {
             // Binding is what makes the name appear in the folder, and it stays there after the
             // close. The path has to fit in sun_path: a longer one would be cut, and the socket
             // would stand under another name.
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(fd);
         },
         "not a regular file"},
        {"nowhere.png", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One folder to a case, so the one line expected can only be about this file.
        const ScratchFolder folder("bad");
        const fs::path path = folder.path() / c.name;
        c.make(path);
        Messages messages;
        const std::optional<OwnPictures> own =
            read_own_pictures(folder.path().string(), true, messages.file);
        // A folder without a usable picture is still a folder that was read: the result is there
        // and empty, not missing.
        ASSERT_TRUE(own);
        EXPECT_TRUE(own->pictures.empty());
        EXPECT_EQ(messages.lines(),
                  (std::vector<std::string>{"pippaloo: skipping " + std::string(c.name) + ": " +
                                            c.why + "\n"}));
    }
}

TEST(OwnPictureFiles, ChunksThePictureDoesNotNeedAreSkippedHoweverBigTheyAre) {
    const ScratchFolder folder("own-pictures-chunks");
    write_shapes(folder.path() / "shapes.png");
    const std::string shapes = read_file(folder.path() / "shapes.png");
    // Text that inflates to 20 MB, a profile of as much, and a suggested palette of 8 MB less
    // a byte, the most a chunk may claim: none is held, and the picture reads as without them.
    const std::string zeros(20 << 20, '\0');
    // Room for the worst case first, because compress2 needs to be told how much it may write. The
    // string is cut to the real size afterwards, or stray zeros would follow the packed data.
    std::string packed(compressBound(static_cast<uLong>(zeros.size())), '\0');
    uLongf packed_size = static_cast<uLongf>(packed.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                        reinterpret_cast<const Bytef*>(zeros.data()),
                        static_cast<uLong>(zeros.size()), 9),
              Z_OK);
    packed.resize(packed_size);
    // Both packed chunks start with a name, a zero that ends it and a zero for the compression
    // method, then the packed data. The 5 keeps the two zeros, at which a plain C string would
    // stop.
    write_bytes(folder.path() / "with-chunks.png",
                after_header(shapes, png_chunk("zTXt", std::string("key\0\0", 5) + packed) +
                                         png_chunk("iCCP", std::string("icc\0\0", 5) + packed) +
                                         png_chunk("sPLT", std::string(7'999'999, 'p'))));
    Messages messages;
    const std::optional<OwnPictures> own =
        read_own_pictures(folder.path().string(), true, messages.file);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->pictures.size(), 2u) << messages.lines().front();
    // The plain file sorts first, so index 0 is the picture without the extra chunks.
    EXPECT_EQ(own->pictures[1].outline.ink, own->pictures[0].outline.ink);
}

TEST(OwnPictureFiles, NamesArePrintedEscaped) {
    const ScratchFolder folder("names");
    // An escape sequence, a line break and a mark that turns the direction of text, all of which
    // would act on a terminal if printed raw.
    const std::string name = "\x1b[31mred\nline\u202e.png";
    write_bytes(folder.path() / name, "not a picture");
    Messages messages;
    ASSERT_TRUE(read_own_pictures(folder.path().string(), true, messages.file));
    const std::vector<std::string> lines = messages.lines();
    // A raw line break in the name would make this two lines.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\\x1b[31mred\\x0aline\\u202e.png: not a PNG or JPEG file\n"),
              std::string::npos)
        << lines[0];
}

TEST(OwnPictureFiles, ManyBadFilesGiveTheFirstFewLinesAndThenHowManyMore) {
    const ScratchFolder folder("junk");
    constexpr int junk_files = most_skipping_lines + 5;
    for (int i = 0; i < junk_files; ++i) {
        // Counting from 100 keeps the numbers at three digits while the count stays under 900, so
        // name order is number order and junk-100 comes first.
        write_bytes(folder.path() / ("junk-" + std::to_string(100 + i) + ".png"), "junk");
    }
    Messages messages;
    ASSERT_TRUE(read_own_pictures(folder.path().string(), true, messages.file));
    const std::vector<std::string> lines = messages.lines();
    // One line for each file up to the limit and one more that counts the remaining five.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(most_skipping_lines + 1));
    EXPECT_NE(lines.front().find("junk-100.png: not a PNG or JPEG file"), std::string::npos);
    EXPECT_EQ(lines.back(), "pippaloo: skipping 5 more files\n");
}

// A grey image and the ways of turning it.
struct Grey {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
    std::uint8_t at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
    template <typename Source> static Grey made(int width, int height, Source source) {
        Grey g{width, height, {}};
        // Row by row from the top, the order that at() reckons with.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                g.values.push_back(source(x, y));
            }
        }
        return g;
    }
};
// Left and right change places; flip does the same for top and bottom.
Grey mirror(const Grey& g) {
    return Grey::made(g.width, g.height, [&](int x, int y) { return g.at(g.width - 1 - x, y); });
}
Grey flip(const Grey& g) {
    return Grey::made(g.width, g.height, [&](int x, int y) { return g.at(x, g.height - 1 - y); });
}
// Swaps the axes, and with them the sizes: a picture of 64 by 48 becomes one of 48 by 64. Together
// with mirror and flip it gives all the eight ways a picture can lie.
Grey transpose(const Grey& g) {
    return Grey::made(g.height, g.width, [&](int x, int y) { return g.at(y, x); });
}

TEST(OwnPictureFiles, AJpegStandsUprightAsItsExifOrientationSays) {
    // A frame, a line down it at x 16 and one across its right part at y 12: three regions,
    // and no turn of it looks the same.
    const Grey upright = Grey::made(64, 48, [](int x, int y) {
        // Lines two pixels wide throughout. The line across starts at the line down and goes
        // right, so the left part stays whole and the right part is split unevenly.
        const bool frame = x < 2 || x > 61 || y < 2 || y > 45;
        const bool down = x == 16 || x == 17;
        const bool across = (y == 12 || y == 13) && x > 16;
        return static_cast<std::uint8_t>(frame || down || across ? 0 : 255);
    });
    // What a camera stores for each orientation: the picture turned the other way.
    const std::pair<int, Grey> stored[] = {
        {1, upright},
        {2, mirror(upright)},
        {3, flip(mirror(upright))},
        {4, flip(upright)},
        {5, transpose(upright)},
        {6, transpose(mirror(upright))}, // turned left, to be turned right
        {7, flip(mirror(transpose(upright)))},
        {8, mirror(transpose(upright))}, // turned right, to be turned left
    };
    const ScratchFolder folder("orientations");
    // Its name sorts before "1.jpg", which makes it picture 0, the one that all are compared with.
    write_jpeg_fixture(folder.path() / "0-no-exif.jpg", upright.width, upright.height,
                       upright.values);
    // Orientation 6, for one, is stored 48 wide and 64 high, and its top left pixel is the upright
    // picture's top right, (63, 0). If the reader turned it the wrong way the line across would
    // land elsewhere and the ink would differ.
    for (const auto& [orientation, grey] : stored) {
        write_jpeg_fixture(folder.path() / (std::to_string(orientation) + ".jpg"), grey.width,
                           grey.height, grey.values, orientation);
    }
    Messages messages;
    const OwnPictures own = read_own_pictures(folder.path().string(), true, messages.file).value();
    ASSERT_EQ(own.pictures.size(), 9u);
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), own.pictures[0]);
    EXPECT_EQ(find_regions(easel.machine().display().pages[0], region_area).regions.size(), 4u)
        << "around the picture and its three";
    // Equal box and equal ink mean the same page pixel for pixel, so counting the regions of the
    // first is enough for all nine.
    for (const OwnPicture& p : own.pictures) {
        EXPECT_EQ(p.outline.box, own.pictures[0].outline.box) << p.name;
        EXPECT_EQ(p.outline.ink, own.pictures[0].outline.ink) << p.name;
    }
}

TEST(OwnPictureFiles, AProgressiveJpegIsReadAndOneOfEndlessScansIsNot) {
    const ScratchFolder folder("progressive");
    const Grey page = Grey::made(160, 120, [](int x, int y) {
        return static_cast<std::uint8_t>(x % 40 < 2 || y % 40 < 2 ? 0 : 255);
    });
    write_jpeg_fixture(folder.path() / "a-progressive.jpg", page.width, page.height, page.values, 0,
                       90, true);
    // The last scan again and again: a pass over every block each time.
    const std::string bytes = read_file(folder.path() / "a-progressive.jpg");
    // Searching from the back finds the start of the last scan. Packed JPEG data follows an FF
    // byte with a zero or a restart marker, so this pair can't turn up inside a scan.
    const std::size_t last_scan = bytes.rfind("\xff\xda");
    const std::size_t end = bytes.size() - 2; // the end marker
    // The end marker is left off here and put back after the copies; with it in the middle, a
    // reader would stop before the repeated scans.
    std::string endless = bytes.substr(0, end);
    for (int i = 0; i < 200; ++i) {
        // Each copy runs from the scan's marker to just before the end marker. Two hundred of them
        // are well over the hundred scans allowed.
        endless += bytes.substr(last_scan, end - last_scan);
    }
    write_bytes(folder.path() / "b-endless.jpg", endless + bytes.substr(end));
    Messages messages;
    const OwnPictures own = read_own_pictures(folder.path().string(), true, messages.file).value();
    ASSERT_EQ(own.pictures.size(), 1u);
    EXPECT_EQ(
        messages.lines(),
        (std::vector<std::string>{"pippaloo: skipping b-endless.jpg: a JPEG of over 100 scans\n"}));
}

TEST(OwnPictureFiles, TheSamePageWithAnotherGammaOrColourTypeConvertsAlike) {
    // A box in grey 150 cut in two, and a hairline of grey 240 across its lower half: too faint
    // to be ink, unless a file stored in linear light is read as if it were sRGB (240 is 222
    // there) and the hairline cuts a fourth region.
    constexpr int width = 400, height = 300;
    std::vector<std::uint8_t> grey(width * height, 255);
    const auto set = [&](int x, int y, std::uint8_t v) { grey[y * width + x] = v; };
    // One loop draws all the lines: i is the x of the three level lines and the hairline, and the
    // y of the two sides.
    for (int i = 40; i <= 360; ++i) {
        for (int t = 0; t < 2; ++t) {
            set(i, 40 + t, 150);
            set(i, 260 - t, 150);
            set(i, 150 + t, 150);
            // The box is wider than it is high, so the sides stop at its bottom edge, y 260.
            if (i <= 260) {
                set(40 + t, i, 150);
                set(360 - t, i, 150);
            }
        }
        set(i, 205, 240);
    }
    const ScratchFolder folder("own-pictures-encodings");
    const fs::path& dir = folder.path();
    write_png_fixture(dir / "a-grey.png", width, height, PNG_FORMAT_GRAY, grey.data());
    std::vector<std::uint8_t> rgb, ga;
    std::vector<std::uint16_t> linear;
    for (const std::uint8_t v : grey) {
        // Equal channels and full alpha: the other layouts hold the same greys and differ only in
        // how they are stored.
        rgb.insert(rgb.end(), {v, v, v});
        ga.insert(ga.end(), {v, 255});
        // Linear light, not a plain stretch to sixteen bits: grey 150 becomes about 20,400 of
        // 65,535, where a stretch would give 38,550. The reader has to undo this to see the same
        // page.
        linear.push_back(static_cast<std::uint16_t>(std::lround(65535 * std::pow(v / 255.0, 2.2))));
    }
    write_png_fixture(dir / "b-rgb.png", width, height, PNG_FORMAT_RGB, rgb.data());
    write_png_fixture(dir / "c-grey-alpha.png", width, height, PNG_FORMAT_GA, ga.data());
    write_png_fixture(dir / "d-linear-16.png", width, height, PNG_FORMAT_LINEAR_Y, linear.data());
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
            // Positions in the table above, so the order here and there must agree: white 0, the
            // line grey 1, and what is left, the hairline, 2.
            indices.push_back(v == 255 ? 0 : v == 150 ? 1 : 2);
        }
        ASSERT_TRUE(png_image_write_to_file(&image, (dir / "e-palette.png").c_str(), 0,
                                            indices.data(), 0, colours))
            << image.message;
    }
    Messages messages;
    const OwnPictures own = read_own_pictures(dir.string(), true, messages.file).value();
    ASSERT_EQ(own.pictures.size(), 5u);
    Easel easel;
    clear_drawing_area(easel.machine());
    draw_own_picture(easel.machine(), own.pictures[0]);
    // The surround and the two halves of the box. A hairline taken for ink would split the lower
    // half and make it four.
    EXPECT_EQ(find_regions(easel.machine().display().pages[0], region_area).regions.size(), 3u);
    for (const OwnPicture& p : own.pictures) {
        EXPECT_EQ(p.outline.box, own.pictures[0].outline.box) << p.name;
        EXPECT_EQ(p.outline.ink, own.pictures[0].outline.ink) << p.name;
    }
}

TEST(OwnPictureFiles, APageWithoutTwoRegionsOrMostlyOutlineIsLeftOutWithALine) {
    const ScratchFolder folder("own-pictures-unusable");
    // All white, so the whole page is a single region.
    const std::vector<std::uint8_t> blank(64 * 48, 255);
    write_png_fixture(folder.path() / "blank.png", 64, 48, PNG_FORMAT_GRAY, blank.data());
    // A band of black and white scattered at random, as a photo of gravel, between two white
    // margins: two regions, and mostly outline.
    std::vector<std::uint8_t> gravel(640 * 480, 255);
    // A fixed start gives the same gravel on each run. The sum is meant to wrap at 32 bits.
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < gravel.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t x = i % 640;
        // The top four bits give 0 to 15, and below 8 is about half of them black. The band covers
        // x 151 to 549, which leaves white margins of 151 and 90 columns.
        gravel[i] = x > 150 && x < 550 && (seed >> 28) < 8 ? 0 : 255;
    }
    write_png_fixture(folder.path() / "gravel.png", 640, 480, PNG_FORMAT_GRAY, gravel.data());
    Messages messages;
    EXPECT_TRUE(read_own_pictures(folder.path().string(), true, messages.file)->pictures.empty());
    const std::vector<std::string> lines = messages.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("blank.png: 1 region to colour, fewer than 2"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("gravel.png"), std::string::npos) << lines[1];
    // The figure before the sign is left out of the match, as it depends on how the page is scaled
    // and traced.
    EXPECT_NE(lines[1].find("% outline, over 35%"), std::string::npos) << lines[1];
}

TEST(OwnPictureFiles, KeepsRoomForThreePagesAndSaysWhatIsLeftOut) {
    const ScratchFolder folder("own-pictures-many");
    // A dot in the middle: its edge rings a region.
    const std::uint8_t dot[] = {255, 255, 255, 255, 0, 255, 255, 255, 255};
    // Two more than there is room for, so that the line about what is left out has more than one
    // picture to cover.
    for (int i = 1; i <= most_own_pictures + 2; ++i) {
        char name[32];
        // Two digits keep name order and number order the same; without the zero, dot-10 would
        // come before dot-2.
        std::snprintf(name, sizeof name, "dot-%02d.png", i);
        write_png_fixture(folder.path() / name, 3, 3, PNG_FORMAT_GRAY, dot);
    }
    Messages messages;
    const OwnPictures own = read_own_pictures(folder.path().string(), true, messages.file).value();
    ASSERT_EQ(own.pictures.size(), static_cast<std::size_t>(most_own_pictures));
    EXPECT_EQ(own.pictures.back().name, "dot-45.png");
    const std::vector<std::string> lines = messages.lines();
    // Two pictures are left out but one line is printed, and it names the first of them.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dot-46.png"), std::string::npos) << lines[0];
}

TEST(OwnPictureFiles, AFolderTheUserNamedMustBeReadableAndTheUsualOneNeedNotBeThere) {
    for (const bool named : {true, false}) {
        Messages messages;
        const std::optional<OwnPictures> own =
            read_own_pictures("/nonexistent/pippaloo-pictures", named, messages.file);
        // A folder that the user asked for and that can't be read is a failure, with no result.
        // The usual folder may well not exist yet, so that gives an empty result and no line.
        EXPECT_EQ(own.has_value(), !named);
        EXPECT_EQ(messages.lines(),
                  named ? std::vector<std::string>{"pippaloo: cannot read the pictures folder "
                                                   "/nonexistent/pippaloo-pictures: No such file "
                                                   "or directory\n"}
                        : std::vector<std::string>{});
    }
}

TEST(OwnPictureFiles, TheUsualFoldersFollowTheDataAndCacheHomesElseTheHomeFolder) {
    struct Case {
        const char* data_home; // null: unset
        const char* cache_home;
        const char* home;
        const char* pictures;
        const char* cache;
    };
    const Case cases[] = {
        {"/data", "/cache", "/home/kid", "/data/pippaloo-colors/pictures",
         "/cache/pippaloo-colors"},
        {nullptr, nullptr, "/home/kid", "/home/kid/.local/share/pippaloo-colors/pictures",
         "/home/kid/.cache/pippaloo-colors"},
        {"relative/path", "relative", "/home/kid",
         "/home/kid/.local/share/pippaloo-colors/pictures", "/home/kid/.cache/pippaloo-colors"},
        {nullptr, nullptr, nullptr, "", ""},
    };
    const auto set = [](const char* name, const char* value) {
        // The 1 replaces a value already set. A null has to unset the name, since an empty value
        // is not the same as none.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    // The environment belongs to the whole process, so each case sets or clears all three names
    // and leans on nothing from the case before. The last one leaves all three unset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        set("XDG_DATA_HOME", c.data_home);
        set("XDG_CACHE_HOME", c.cache_home);
        set("HOME", c.home);
        // A relative data or cache home is passed over as if unset, and with no home folder either
        // the answer is an empty path, not one under the current folder.
        EXPECT_EQ(default_pictures_folder(), c.pictures);
        EXPECT_EQ(default_cache_folder(), c.cache);
    }
}

} // namespace
} // namespace pip
