/*
 * Checks how a converted picture is stored and found again. Bytes are hashed to a content key, a
 * conversion is written as a record under that key, and reading a picture with a cache takes a
 * sound record in place of converting again. The tests go from the key to the record to the cache,
 * and end with entries planted to be refused. Pictures are drawn into scratch folders, and
 * outlines are compared by their ink. The cache tests work out an entry's path from the picture's
 * own bytes, so key_of must hash just what the reader hashes.
 */
#include "host/common/conversion_cache.h"
#include "host/common/conversion_record.h"
#include "host/common/own_picture_files.h"
#include "host/file_checks.h"
#include "host/picture_fixtures.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

// Hashes the string in one go; the piecewise hasher is held against this result.
ContentKey key_of(const std::string& bytes) {
    return content_key_of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// A box cut in two on white: a page with two regions.
void write_page(const fs::path& path, int cut_at = 50) {
    // White, 120 by 90. The box runs from x 10 to 109 and y 10 to 79, and cut_at moves the
    // dividing line, which changes the ink but not the box.
    std::vector<std::uint8_t> grey(120 * 90, 255);
    for (int x = 10; x < 110; ++x) {
        grey[static_cast<std::size_t>(10 * 120 + x)] =
            grey[static_cast<std::size_t>(79 * 120 + x)] = 0;
    }
    for (int y = 10; y < 80; ++y) {
        for (const int x : {10, cut_at, 109}) {
            grey[static_cast<std::size_t>(y * 120 + x)] = 0;
        }
    }
    write_png_fixture(path, 120, 90, PNG_FORMAT_GRAY, grey.data());
}

// Counts whatever lies in the folder, so a working file left behind by a store would upset the
// expected numbers too.
std::size_t entries_in(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

TEST(ContentKey, TheSameBytesGiveTheSameKeyHoweverTheyComeAndAnyChangeAnother) {
    std::string bytes;
    // Seven shares no factor with 256, so the bytes run through all 256 values before they repeat.
    // A thousand is not a multiple of 16, which leaves an uneven end.
    for (int i = 0; i < 1000; ++i) {
        bytes += static_cast<char>(i * 7 % 256);
    }
    const ContentKey whole = key_of(bytes);
    // Sizes on both sides of 16, and 999, which leaves a last piece of a single byte: a hasher
    // must carry what is left over from one add to the next.
    for (const std::size_t piece : {1u, 3u, 15u, 16u, 17u, 999u}) {
        ContentHasher hasher;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            const std::string part = bytes.substr(at, piece);
            hasher.add({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()});
        }
        EXPECT_EQ(hasher.key(), whole) << "pieces of " << piece;
    }
    std::string flipped = bytes;
    flipped[500] ^= 1;
    EXPECT_NE(key_of(flipped).hash, whole.hash);
    // Zeros at the end are content too, not padding.
    EXPECT_NE(key_of(bytes + std::string(1, '\0')).hash, whole.hash);
    // Nothing and sixteen zeros differ in length alone, so the length has to count in the hash.
    EXPECT_NE(key_of("").hash, key_of(std::string(16, '\0')).hash);
}

TEST(ConversionRecord, ReadsBackWhatItWroteAndNothingCutShortOrForAnotherKey) {
    const ScratchFolder folder("record");
    write_page(folder.path() / "page.png");
    Message why;
    const Conversion made = read_picture_file((folder.path() / "page.png").string(), why).value();
    const ContentKey key{0x0123456789ABCDEFu, 4242};
    // The default conversion goes through as well, so a record with nothing drawn in it must also
    // read back.
    for (const Conversion& conversion : {made, Conversion{}}) {
        const std::string record = conversion_record(conversion, key);
        const std::optional<Conversion> back = read_conversion_record(record, key);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->outline.box, conversion.outline.box);
        EXPECT_EQ(back->outline.ink, conversion.outline.ink);
        EXPECT_EQ(back->report.regions, conversion.report.regions);
        EXPECT_EQ(back->report.line_cut_percent, conversion.report.line_cut_percent);
        // From the empty string up to one byte short of whole. The assert stops at the first
        // length that is wrongly accepted.
        for (std::size_t cut = 0; cut < record.size(); ++cut) {
            ASSERT_FALSE(read_conversion_record(record.substr(0, cut), key)) << cut;
        }
        EXPECT_FALSE(read_conversion_record(record + "x", key));
        // One bit of the hash, then the byte count alone: either half of the key is enough to
        // refuse the record.
        EXPECT_FALSE(read_conversion_record(record, {key.hash ^ 1, key.bytes}));
        EXPECT_FALSE(read_conversion_record(record, {key.hash, key.bytes + 1}));
    }
}

TEST(ConversionCache, KeepsAnOutlineUnderTheFilesContentAndTheConvertersVersion) {
    const ScratchFolder folder("cache-keys");
    // Neither level of this path exists yet, so the entry found below also shows that the cache
    // makes its own folders.
    const fs::path cache_folder = folder.path() / "cache" / "pippaloo-colors";
    const ConversionCache cache(cache_folder);
    write_page(folder.path() / "a.png");
    Message why;
    const Conversion a = read_picture_file((folder.path() / "a.png").string(), why, &cache).value();
    const fs::path entry = cache.entry_path(key_of(read_file(folder.path() / "a.png")));
    EXPECT_TRUE(fs::is_regular_file(entry));
    EXPECT_NE(entry.filename().string().find("-v" + std::to_string(converter_version) + "."),
              std::string::npos)
        << entry;
    // Read, write and search for the owner and nothing for anyone else, whatever the process's
    // umask.
    EXPECT_EQ(fs::status(cache_folder).permissions() & fs::perms::all, fs::perms::owner_all);

    // The same content under another name is found, not made again; other content is kept
    // beside it.
    fs::copy_file(folder.path() / "a.png", folder.path() / "b.png");
    const Conversion b = read_picture_file((folder.path() / "b.png").string(), why, &cache).value();
    EXPECT_EQ(b.outline.ink, a.outline.ink);
    EXPECT_EQ(entries_in(cache_folder), 1u);
    // The dividing line at x 80 in place of 50 gives another file content and another outline, and
    // so a second entry.
    write_page(folder.path() / "c.png", 80);
    const Conversion c = read_picture_file((folder.path() / "c.png").string(), why, &cache).value();
    EXPECT_NE(c.outline.ink, a.outline.ink);
    EXPECT_EQ(entries_in(cache_folder), 2u);

    // What is found is what the entry holds: an entry of c's outline under a's key is read as
    // a's (which is why entries are named by content alone and checked only for soundness).
    const ContentKey key_a = key_of(read_file(folder.path() / "a.png"));
    // Overwrites a's entry in place. The key inside must be a's, as a record made for another key
    // is refused.
    std::ofstream(entry, std::ios::binary) << conversion_record(c, key_a);
    EXPECT_EQ(read_picture_file((folder.path() / "a.png").string(), why, &cache)->outline.ink,
              c.outline.ink);
}

TEST(ConversionCache, AnEntryThatIsNoSoundRecordIsPassedOverAndMadeAnew) {
    const ScratchFolder folder("cache-bad");
    const fs::path picture = folder.path() / "page.png";
    write_page(picture);
    const ContentKey key = key_of(read_file(picture));
    Message why;
    const Conversion fresh = read_picture_file(picture.string(), why).value();
    const std::string good = conversion_record(fresh, key);
    std::string far_ink = good;
    far_ink[17 + 4 + 16 + 5] = 0x7F; // the high byte of the box's right edge: far past the area
    std::string old_version = good;
    // Only the version is lowered; key and outline stay as they were, so the version alone must
    // get the record refused.
    old_version[17] = static_cast<char>(converter_version - 1);
    struct Case {
        const char* what;
        std::function<void(const fs::path& entry)> plant;
        bool replaced; // a file can take the name again
    };
    const Case cases[] = {
        {"junk", [](const fs::path& e) { std::ofstream(e) << "not a record"; }, true},
        {"empty", [](const fs::path& e) { std::ofstream(e).close(); }, true},
        {"cut short",
         [&](const fs::path& e) { std::ofstream(e) << good.substr(0, good.size() / 2); }, true},
        {"ink outside the area", [&](const fs::path& e) { std::ofstream(e) << far_ink; }, true},
        {"an earlier converter's", [&](const fs::path& e) { std::ofstream(e) << old_version; },
         true},
        {"too long",
         [&](const fs::path& e) {
             // It begins with a whole sound record, and the filler alone is as long as the limit,
             // so the total is over it.
             std::ofstream(e) << good << std::string(largest_conversion_record_bytes, 'x');
         },
         true},
        {"a link to a sound record",
         [&](const fs::path& e) {
             // What the link leads to is sound, so a refusal can only come from the entry being a
             // link.
             std::ofstream(e.parent_path() / "elsewhere") << good;
             fs::create_symlink(e.parent_path() / "elsewhere", e);
         },
         true},
        {"a folder", [](const fs::path& e) { fs::create_directory(e); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path cache_folder = folder.path() / "cache";
        // Starts each case from an empty folder, or an entry made anew in the case before would
        // stand in this one's way.
        fs::remove_all(cache_folder);
        fs::create_directories(cache_folder);
        const ConversionCache cache(cache_folder);
        const fs::path entry = cache.entry_path(key);
        c.plant(entry);
        // Asked before the picture is read, because that reading puts a sound entry in place of
        // the planted one.
        EXPECT_FALSE(cache.find(key));
        const std::optional<Conversion> read = read_picture_file(picture.string(), why, &cache);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->outline.ink, fresh.outline.ink);
        if (c.replaced) {
            // The status of the name itself, not of what it leads to: a link still standing there
            // would fail even with a sound record behind it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
            EXPECT_EQ(read_file(entry), good);
        }
    }
}

} // namespace
} // namespace pip
