/*
 * Tests a background reader that takes a folder of pictures, converts them and stores the results
 * in a cache on disk. Pages are drawn as PNG files in a scratch folder, then a worker is built
 * over that folder and started with begin(). One test waits for the whole folder and checks names,
 * cache entries and the message for a bad file. Another destroys the worker straight after
 * starting it and compares the cache folder with the keys of the pages. The last calls the
 * conversion directly with its stop flag already set.
 */
#include "host/common/conversion_record.h"
#include "host/common/own_picture_worker.h"
#include "host/file_checks.h"
#include "host/picture_fixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

// A frame of width x height cut in two at cut_at: a page with two regions.
void write_page(const fs::path& path, int width, int height, int cut_at) {
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(width * height), 255);
    const auto ink = [&](int x, int y) { grey[static_cast<std::size_t>(y * width + x)] = 0; };
    for (int x = 0; x < width; ++x) {
        ink(x, 0);
        ink(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        ink(0, y);
        // cut_at has to lie inside the row: at width or beyond, the index would run into the next
        // row, and past the buffer on the last one.
        ink(cut_at, y);
        ink(width - 1, y);
    }
    write_png_fixture(path, width, height, PNG_FORMAT_GRAY, grey.data());
}

TEST(OwnPictureWorker, HandsThePicturesOnInNameOrderOnceBegunAndKeepsThemInTheCache) {
    const ScratchFolder folder("worker");
    const fs::path pictures = folder.path() / "pictures";
    fs::create_directories(pictures);
    for (const char* name : {"c.png", "a.png", "b.jpg", "e.png"}) {
        // The first letter shifts the cut, 'a' (97) to column 137 and 'e' (101) to 141, so no two
        // pages have the same content and each needs its own cache entry.
        write_page(pictures / name, 200, 150, 40 + name[0]);
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // worker starts.
    std::ofstream(pictures / "d.png") << "no picture";
    const ConversionCache cache(folder.path() / "cache");
    std::FILE* messages = std::tmpfile();
    OwnPictureWorker worker({pictures.string(), true, &cache, nullptr, messages});
    EXPECT_FALSE(worker.take_changes());
    worker.begin();
    worker.wait_until_read();
    EXPECT_EQ(worker.take_changes(), std::optional<std::size_t>{0});
    EXPECT_FALSE(worker.take_changes()) << "everything was taken at once";
    std::vector<std::string> names;
    for (const OwnPicture& picture : worker.pictures().pictures) {
        names.push_back(picture.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.jpg", "c.png", "e.png"}));
    EXPECT_EQ(worker.pictures().coming, 0);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path() / "cache")) {
        ++entries;
    }
    EXPECT_EQ(entries, 4u);
    // The worker wrote to this same stream, so it must be repositioned before reading.
    std::rewind(messages);
    char line[200] = {};
    ASSERT_NE(std::fgets(line, sizeof line, messages), nullptr);
    EXPECT_STREQ(line, "pippaloo: skipping d.png: not a PNG or JPEG file\n");
    std::fclose(messages);
}

TEST(OwnPictureWorker, AWorkerEndedEarlyStopsAndLeavesOnlyWholeEntries) {
    const ScratchFolder folder("worker-early");
    const fs::path pictures = folder.path() / "pictures";
    fs::create_directories(pictures);
    std::vector<ContentKey> keys;
    for (int i = 0; i < 12; ++i) {
        const fs::path path = pictures / ("page-" + std::to_string(10 + i) + ".png");
        write_page(path, 1600, 1200, 100 + i * 50);
        const std::string bytes = read_file(path);
        // The key comes from the bytes of the encoded file, not from its path or pixels.
        keys.push_back(
            content_key_of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    }
    const fs::path cache_folder = folder.path() / "cache";
    const ConversionCache cache(cache_folder);
    {
        // Never begun: nothing is read.
        OwnPictureWorker worker({pictures.string(), true, &cache, nullptr, stderr});
    }
    EXPECT_FALSE(fs::exists(cache_folder));
    {
        OwnPictureWorker worker({pictures.string(), true, &cache, nullptr, stderr});
        worker.begin();
    } // the window closed at once: the thread is stopped and waited for here
    std::size_t kept = 0;
    for (const ContentKey& key : keys) {
        kept += cache.find(key) ? 1 : 0;
    }
    std::size_t files = 0;
    // The worker may stop before storing anything, and directory_iterator throws on a missing
    // folder.
    if (fs::exists(cache_folder)) {
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(cache_folder)) {
            ++files;
        }
    }
    // A partly written or temporary file would be counted here but found under no key.
    EXPECT_EQ(files, kept) << "every file left is a whole entry";
    EXPECT_LT(kept, keys.size()) << "it stopped before the end";
}

TEST(OwnPictureWorker, AStopSetBeforehandEndsTheConversionAtItsFirstRow) {
    const ScratchFolder folder("worker-stop");
    write_page(folder.path() / "page.png", 400, 300, 100);
    const std::atomic<bool> stop{true};
    Message why;
    EXPECT_FALSE(read_picture_file((folder.path() / "page.png").string(), why, nullptr, &stop));
    EXPECT_EQ(why.text(), "stopped");
}

} // namespace
} // namespace pip
