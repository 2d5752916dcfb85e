// The writer behind every file: whole or absent, never through a link, never over a kept file.
#include "host/common/whole_file.h"
#include "host/file_checks.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace pip {
namespace {

namespace fs = std::filesystem;

// Reads through a link to its target. A file that cannot be opened gives the same empty string as
// an empty one, so a check against real text also proves the file is there.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every name in folder, links included, so that a leftover temporary shows.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, so the names are sorted to make an exact comparison
    // with a list possible.
    std::sort(names.begin(), names.end());
    return names;
}

class WholeFileTest : public ::testing::Test {
  protected:
    ScratchFolder scratch_{"whole-file"};
    // Only joins the path and creates nothing, so a test can name files that must not exist.
    fs::path at(const char* name) const { return scratch_.path() / name; }
};

TEST_F(WholeFileTest, NothingHasTheNameUntilTheFileIsPlaced) {
    // The umask belongs to the whole process, so it is pinned just around the constructor and put
    // back at once. With 022 an ordinary file keeps the read bit for others that the last check
    // looks for; a stricter umask in the caller's shell could take it away.
    const mode_t umask_before = umask(022);
    WholeFile file(at("out.txt"));
    umask(umask_before);
    ASSERT_NE(file.stream(), nullptr) << file.error();
    ASSERT_TRUE(file.write("first half, "));
    EXPECT_FALSE(fs::exists(at("out.txt"))) << "half a file is never under its name";
    ASSERT_TRUE(file.write("second half"));
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_FALSE(file.write("after")) << "a placed file is done";
    EXPECT_EQ(contents(at("out.txt")), "first half, second half");
    EXPECT_EQ(names_in(scratch_.path()), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(fs::status(at("out.txt")).permissions() & fs::perms::others_read,
              fs::perms::others_read)
        << "an ordinary file others may read, not a private temporary's mode";
}

TEST_F(WholeFileTest, AFailedOrAbandonedFileLeavesNothingAndKeepsWhatWasThere) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // writer starts.
    std::ofstream(at("kept.txt")) << "the earlier file";
    {
        WholeFile file(at("kept.txt"));
        ASSERT_TRUE(file.write("new text that fails later"));
        // After this call commit must refuse and error() must return these very words, whatever
        // had been written before.
        file.fail("the encoder gave up");
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), "the encoder gave up");
        EXPECT_FALSE(file.write("more")) << "nothing is written after a failure";
    }
    {
        // Neither commit nor fail is called here: the end of the scope alone has to clean up,
        // which is why the folder is looked at only after both blocks.
        WholeFile abandoned(at("kept.txt"));
        ASSERT_TRUE(abandoned.write("never placed"));
    }
    EXPECT_EQ(contents(at("kept.txt")), "the earlier file");
    EXPECT_EQ(names_in(scratch_.path()), std::vector<std::string>{"kept.txt"});
}

TEST_F(WholeFileTest, ALinkAtTheNameIsReplacedNeverWrittenThrough) {
    std::ofstream(at("victim.txt")) << "not yours";
    // Two links that a plain open would follow: the first would overwrite victim.txt, the second
    // would create nowhere.png. The last two checks of the test look for exactly those effects.
    fs::create_symlink(at("victim.txt"), at("planted.png"));
    fs::create_symlink(at("nowhere.png"), at("dangling.png"));
    for (const char* name : {"planted.png", "dangling.png"}) {
        std::string error;
        ASSERT_TRUE(write_whole_file(at(name), "picture", error)) << name << ": " << error;
        // is_symlink looks at the name itself, while contents follows a link, so both checks are
        // needed to show that a real file took the link's place.
        EXPECT_FALSE(fs::is_symlink(at(name))) << name;
        EXPECT_EQ(contents(at(name)), "picture") << name;
    }
    EXPECT_EQ(contents(at("victim.txt")), "not yours");
    EXPECT_FALSE(fs::exists(at("nowhere.png")));
}

TEST_F(WholeFileTest, KeepingPlacementRefusesATakenNameEvenOneSwappedInAfterTheStart) {
    std::ofstream(at("victim.txt")) << "not yours";
    WholeFile file(at("save.png"));
    ASSERT_TRUE(file.write("the child's picture"));
    // Between making the file and naming it, a link appears under the name.
    fs::create_symlink(at("victim.txt"), at("save.png"));
    // A refused placement is not a failure of the file: the same object is placed again below
    // under another name, so the written text has to survive this call.
    EXPECT_FALSE(file.place(at("save.png"), Existing::keep));
    EXPECT_EQ(file.error_number(), EEXIST);
    EXPECT_TRUE(fs::is_symlink(at("save.png"))) << "what is there stays";
    EXPECT_EQ(contents(at("victim.txt")), "not yours");
    // The file is still whole and takes the next free name.
    ASSERT_TRUE(file.place(at("save (2).png"), Existing::keep)) << file.error();
    EXPECT_EQ(contents(at("save (2).png")), "the child's picture");
    EXPECT_EQ(names_in(scratch_.path()),
              (std::vector<std::string>{"save (2).png", "save.png", "victim.txt"}));
}

TEST_F(WholeFileTest, ErrorsGiveTheCause) {
    fs::create_directories(at("locked"));
    // Without the write bit the owner can enter the folder but make nothing in it. It stays empty,
    // so cleaning up needs write permission only on the scratch folder above it.
    fs::permissions(at("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        fs::path path;
        const char* cause; // strerror's words
    };
    // Permission bits do not stop root, so under root the second case gets an empty cause, which
    // the loop takes as a sign to skip the checks.
    const Case cases[] = {
        {at("no") / "such" / "folder.png", "No such file or directory"},
        {at("locked") / "out.png", geteuid() == 0 ? "" : "Permission denied"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool written = write_whole_file(c.path, "x", error);
        if (*c.cause == '\0') {
            continue; // root writes anywhere
        }
        EXPECT_FALSE(written) << c.path;
        EXPECT_EQ(error, c.cause) << c.path;
    }
}

} // namespace
} // namespace pip
