// Colouring pages: the drawing area of each picture black on white at print size, as 1-bit PNGs
// and as one booklet of 1-bit images.
#include "host/common/png_file.h"
#include "host/file_checks.h"
#include "host/offscreen/colouring_pages.h"
#include "host/offscreen/easel.h"
#include "pictures/pictures.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <zlib.h>

namespace pip {
namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

TEST(PictureImage, AnAreaKeepsTheMonitorsShape) {
    EXPECT_EQ(width_at_4_3(whole_screen, 960), 1280);
    EXPECT_EQ(width_at_4_3(whole_screen, 480), 640);
    // 496 x 280 page pixels show as 361.7 x 280.
    EXPECT_EQ(width_at_4_3(drawing_area_cells, colouring_page_height), 2790);
}

TEST(PictureImage, ScalingTakesThePixelUnderEachCentre) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(page_pixels));
    for (int y = 0; y < page_height; ++y) {
        for (int x = 0; x < page_width; ++x) {
            frame[static_cast<std::size_t>(y * page_width + x)] =
                static_cast<std::uint32_t>(y << 12 | x);
        }
    }
    const auto source = [](const Image& image, int x, int y) {
        const std::uint32_t p = image.pixels[static_cast<std::size_t>(y * image.width + x)];
        return Point{static_cast<int>(p & 0xFFF), static_cast<int>(p >> 12)};
    };
    // Four output pixels over three: the centres fall at 0.375, 1.125, 1.875 and 2.625.
    const Image wide = scaled_area(frame, {10, 20, 12, 22}, 4, 4);
    EXPECT_EQ(source(wide, 0, 0), (Point{10, 20}));
    EXPECT_EQ(source(wide, 1, 2), (Point{11, 21}));
    EXPECT_EQ(source(wide, 2, 1), (Point{11, 21}));
    EXPECT_EQ(source(wide, 3, 3), (Point{12, 22}));
    // An area past the frame's edges repeats the edge pixels.
    const Image past = scaled_area(frame, {630, 340, 649, 359}, 20, 20);
    EXPECT_EQ(source(past, 0, 0), (Point{630, 340}));
    EXPECT_EQ(source(past, 19, 19), (Point{639, 349}));
    // Nothing to scale from, or nothing to scale to.
    EXPECT_EQ(scaled_area({}, whole_screen, 4, 4).pixels, std::vector<std::uint32_t>(16, 0));
    EXPECT_TRUE(scaled_area(frame, whole_screen, 0, -3).pixels.empty());
}

// Ten dots a row over two rows: the second byte of each row holds two dots and six of padding.
TEST(BlackAndWhitePicture, PacksEightDotsToAByteFromTheLeftWithOnlyBlackAsInk) {
    Image image{10, 2, std::vector<std::uint32_t>(20, white)};
    // Only 0x000000 is ink, whatever the byte above the colour holds; near-black is paper.
    image.pixels[0] = black;
    image.pixels[7] = 0xFF000000;
    image.pixels[8] = 0x000001;
    image.pixels[9] = black;
    image.pixels[10 + 3] = black;
    image.pixels[10 + 8] = 0x808080;
    const BlackAndWhite picture = black_and_white(image);
    EXPECT_EQ(picture.width, 10);
    EXPECT_EQ(picture.height, 2);
    ASSERT_EQ(picture.stride, 2u);
    EXPECT_EQ(picture.bytes, (std::vector<std::uint8_t>{0b0111'1110, 0b1000'0000, //
                                                        0b1110'1111, 0b1100'0000}));
}

// A PNG's colour type and bit depth, from its header chunk.
std::pair<int, int> png_type_and_depth(const std::string& bytes) {
    return {static_cast<unsigned char>(bytes.at(25)), static_cast<unsigned char>(bytes.at(24))};
}

TEST(BlackAndWhitePicture, IsWrittenAsAOneBitGreyPngThatDecodesToTheSameDots) {
    const ScratchFolder scratch("black-and-white");
    Image image{11, 3, std::vector<std::uint32_t>(33, white)};
    for (const std::size_t i : {0, 5, 10, 11, 21, 32}) {
        image.pixels[i] = black;
    }
    const auto path = scratch.path() / "dots.png";
    std::string error;
    ASSERT_TRUE(write_black_and_white_png(path.string(), black_and_white(image), error, 300))
        << error;
    EXPECT_EQ(png_type_and_depth(read_file(path)), std::make_pair(0, 1)) << "grey, one bit";
    const auto png = read_png(path);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 11);
    ASSERT_EQ(png->height, 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        EXPECT_EQ(png->pixels[i], 0xFF000000 | image.pixels[i]) << i;
    }
}

// The picture's black dots along a row or a column of the page: first and last.
std::pair<int, int> ink_span(const Image& image, int fixed, bool along_row, int from, int to) {
    std::pair<int, int> span{-1, -1};
    for (int i = from; i <= to; ++i) {
        const int x = along_row ? i : fixed;
        const int y = along_row ? fixed : i;
        if (image.pixels[static_cast<std::size_t>(y * image.width + x)] == black) {
            span = {span.first < 0 ? i : span.first, i};
        }
    }
    return span;
}

TEST(ColouringPage, IsTheFramedDrawingAreaBlackOnWhiteWithRoundCircles) {
    const Image page = colouring_page(1, 1);
    ASSERT_EQ(page.width, 2790);
    ASSERT_EQ(page.height, colouring_page_height);
    std::set<std::uint32_t> colours(page.pixels.begin(), page.pixels.end());
    EXPECT_EQ(colours, (std::set<std::uint32_t>{black, white}));

    // Page pixel (x, y) of the drawing area lands around these dots.
    const auto dot_x = [&](double x) { return static_cast<int>((x - 8 + 0.5) * 2790 / 496); };
    const auto dot_y = [&](double y) { return static_cast<int>((y - 24 + 0.5) * 2160 / 280); };
    // The frame's inner line on x 14 runs down the page; between the two lines is paper.
    EXPECT_EQ(page.pixels[static_cast<std::size_t>(dot_y(150) * page.width + dot_x(14))], black);
    EXPECT_EQ(page.pixels[static_cast<std::size_t>(dot_y(150) * page.width + dot_x(12))], white);
    // The house picture's sun, a circle of radius 30 about (80, 64): as wide as tall on paper.
    const auto across = ink_span(page, dot_y(64), true, dot_x(40), dot_x(120));
    const auto down = ink_span(page, dot_x(80), false, dot_y(24 + 5), dot_y(110));
    const int width = across.second - across.first;
    const int height = down.second - down.first;
    EXPECT_GT(width, 300);
    EXPECT_NEAR(width, height, height / 25) << "a circle on screen is a circle on paper";
}

TEST(ColouringPage, NoPictureGivesTheEmptyFrame) {
    const Image empty = colouring_page(2, 99);
    const Image other = colouring_page(7, 1);
    EXPECT_EQ(empty.pixels, other.pixels);
    const std::size_t inked =
        static_cast<std::size_t>(std::count(empty.pixels.begin(), empty.pixels.end(), black));
    // Only the double frame: four lines round the edge.
    EXPECT_LT(inked, empty.pixels.size() / 20);
    EXPECT_NE(colouring_page(2, 1).pixels, empty.pixels);
}

TEST(ColouringPages, WriteEveryPictureAsAPngAndAPageOfTheBooklet) {
    const ScratchFolder scratch("pages");
    const auto dir = scratch.path() / "new" / "folder";
    ASSERT_EQ(write_colouring_pages(dir.string()), 0);

    std::set<std::string> expected = {"colouring-pages.pdf"};
    for (int page = 1; page <= 2; ++page) {
        for (int n = 1; n <= pictures_on_book_page(page); ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "p%d-%02d.png", page, n);
            expected.insert(name);
        }
    }
    ASSERT_EQ(expected.size(), 30u);
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        written.insert(entry.path().filename().string());
    }
    EXPECT_EQ(written, expected);

    for (const auto& [name, page, number] :
         {std::tuple{"p1-01.png", 1, 1}, std::tuple{"p2-15.png", 2, 15}}) {
        const std::string bytes = read_file(dir / name);
        EXPECT_EQ(png_type_and_depth(bytes), std::make_pair(0, 1)) << name << ": grey, one bit";
        // Marked to print at 300 dots an inch: 11811 a metre both ways, unit metre.
        const std::size_t phys = bytes.find("pHYs");
        ASSERT_NE(phys, std::string::npos) << name;
        EXPECT_EQ(bytes.substr(phys + 4, 9), std::string("\0\0\x2e\x23\0\0\x2e\x23\x01", 9))
            << name;
        const auto png = read_png(dir / name);
        ASSERT_TRUE(png) << name;
        const Image drawn = colouring_page(page, number);
        ASSERT_EQ(png->width, drawn.width) << name;
        ASSERT_EQ(png->height, drawn.height) << name;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
            differing += png->pixels[i] != (0xFF000000 | drawn.pixels[i]);
        }
        EXPECT_EQ(differing, 0u) << name;
    }

    const std::string pdf = read_file(dir / "colouring-pages.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    std::smatch count;
    ASSERT_TRUE(std::regex_search(pdf, count, std::regex(R"(/Type /Pages[^>]*/Count (\d+))")));
    EXPECT_EQ(count[1], "29");
    // Every sheet A4 in landscape.
    const std::regex a4(R"(/MediaBox \[ 0 0 841\.89 595\.28 \])");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), a4), {}), 29);

    // Every picture a 1-bit grey image, the first and the last the dots of their PNG pages.
    const std::regex image_object(
        R"(/Subtype /Image /Width (\d+) /Height (\d+) /ColorSpace /DeviceGray )"
        R"(/BitsPerComponent 1 /Filter /FlateDecode /Length (\d+) >>\nstream\n)");
    std::vector<std::string> images;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), image_object);
         it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1], "2790");
        EXPECT_EQ((*it)[2], "2160");
        const std::size_t start = static_cast<std::size_t>(it->position(0) + it->length(0));
        const std::size_t length = std::stoul((*it)[3]);
        images.push_back(pdf.substr(start, length));
        EXPECT_EQ(pdf.compare(start + length, 10, "\nendstream"), 0) << "the stream's length";
    }
    ASSERT_EQ(images.size(), 29u);
    for (const auto& [image, page, number] :
         {std::tuple{images.front(), 1, 1}, std::tuple{images.back(), 2, 15}}) {
        const BlackAndWhite drawn = black_and_white(colouring_page(page, number));
        std::vector<std::uint8_t> dots(drawn.bytes.size() + 1);
        uLongf size = dots.size();
        ASSERT_EQ(uncompress(dots.data(), &size, reinterpret_cast<const Bytef*>(image.data()),
                             image.size()),
                  Z_OK);
        dots.resize(size);
        EXPECT_TRUE(dots == drawn.bytes) << "p" << page << "-" << number;
    }

    // A reader finds each object where the table says it starts, and the table where the
    // trailer says.
    std::smatch start;
    ASSERT_TRUE(std::regex_search(pdf, start, std::regex(R"(startxref\n(\d+)\n%%EOF\n$)")));
    const std::size_t table = std::stoul(start[1]);
    ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
    std::istringstream entries(pdf.substr(table + 5));
    int first = -1, objects = 0;
    entries >> first >> objects;
    ASSERT_EQ(first, 0);
    EXPECT_EQ(objects, 4 + 29 * 3);
    entries.ignore(1);
    for (int object = 0; object < objects; ++object) {
        std::string entry(20, ' ');
        entries.read(entry.data(), 20);
        if (object == 0) {
            EXPECT_EQ(entry, "0000000000 65535 f \n");
            continue;
        }
        const std::string opening = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(std::stoul(entry.substr(0, 10)), opening.size(), opening), 0)
            << "object " << object;
    }
}

// Links planted under the names the pages take, one to a file of somebody else's and one
// pointing nowhere: each is replaced by the page, and neither target is written.
TEST(ColouringPages, LinksPlantedInTheFolderAreReplacedNotFollowed) {
    const ScratchFolder scratch("pages-links");
    const auto dir = scratch.path() / "pages";
    std::filesystem::create_directories(dir);
    std::ofstream(scratch.path() / "victim.txt") << "not yours";
    std::filesystem::create_symlink(scratch.path() / "victim.txt", dir / "p1-01.png");
    std::filesystem::create_symlink(scratch.path() / "nowhere.pdf", dir / "colouring-pages.pdf");
    ASSERT_EQ(write_colouring_pages(dir.string()), 0);

    std::ifstream victim(scratch.path() / "victim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not yours");
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "nowhere.pdf"));
    for (const char* name : {"p1-01.png", "colouring-pages.pdf"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(dir / name)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / name)) << name;
    }
    EXPECT_TRUE(read_png(dir / "p1-01.png"));
}

// The program stopped by a hang-up or a quit signal halfway through: every file under its own
// name is whole, since each takes its name only once complete.
TEST(ColouringPages, AStoppedRunLeavesOnlyWholeFiles) {
    const ScratchFolder scratch("pages-stopped");
    for (const int signal : {SIGHUP, SIGQUIT}) {
        for (const int after_ms : {100, 250}) {
            const auto dir =
                scratch.path() / ("run-" + std::to_string(signal) + "-" + std::to_string(after_ms));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // In the scratch folder, so that a core file of the quit stays there.
                if (chdir(scratch.path().c_str()) == 0) {
                    execl(PIPPALOO_BINARY, PIPPALOO_BINARY, "--pages", dir.c_str(), nullptr);
                }
                _exit(127);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
            kill(child, signal);
            int status = 0;
            waitpid(child, &status, 0);
            if (!std::filesystem::exists(dir)) {
                continue;
            }
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                const std::string name = entry.path().filename().string();
                if (name.front() == '.') {
                    continue; // the temporary being written when the signal came
                }
                std::ifstream file(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(file), {}};
                const bool whole = name.ends_with(".png") ? read_png(entry.path()).has_value()
                                                          : bytes.ends_with("%%EOF\n");
                EXPECT_TRUE(whole)
                    << name << " after signal " << signal << " at " << after_ms << " ms";
            }
        }
    }
}

TEST(ColouringPages, AFolderThatCannotBeMadeIsStatusOne) {
    const ScratchFolder scratch("pages-blocked");
    const auto file = scratch.path() / "a-file";
    std::ofstream(file) << "in the way";
    testing::internal::CaptureStderr();
    EXPECT_EQ(write_colouring_pages((file / "pages").string()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create"), std::string::npos);
}

} // namespace
} // namespace pip
