// Saving a picture: the folder it goes to, its names, and the two PNGs it writes.
#include "host/file_checks.h"
#include "host/sdl/picture_save.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace pip {
namespace {

using Environment = std::map<std::string, std::string>;

// The returned function holds a reference to environment and hands out pointers into its strings,
// so the map has to outlive the lookup and stay unchanged while it is in use. A name the map lacks
// gives null, as getenv does, so a variable that is not set stays distinct from one set to "".
EnvironmentLookup lookup_in(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

TEST(PictureSave, ThePicturesFolderFollowsTheUsersDirectories) {
    const ScratchFolder scratch("save-dirs");
    const std::string home = scratch.path().string();
    std::filesystem::create_directories(scratch.path() / ".config");
    std::filesystem::create_directories(scratch.path() / "elsewhere");
    // The line under test comes after a remark and another directory's entry, so the reader has to
    // pick it out rather than take the first line. The stream is a temporary, closed at the end of
    // the statement, so the file is complete before any lookup reads it. The folder must already
    // exist, since ofstream creates none.
    const auto dirs_file = [&](const std::string& where, const std::string& line) {
        std::ofstream(scratch.path() / where / "user-dirs.dirs")
            << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            << line << "\n";
    };
    struct Case {
        const char* what;
        std::string config_dir; // where user-dirs.dirs is, "" for none
        std::string line;
        Environment environment;
        std::string expected;
    };
    // A file without a usable line falls back to Pictures in the home: "Pics" gives neither
    // home/Pics nor a folder under the working directory. XDG_CONFIG_HOME moves the search for
    // user-dirs.dirs away from .config. Without HOME there is no answer at all, which is an empty
    // path.
    const Case cases[] = {
        {"no file", "", "", {{"HOME", home}}, home + "/Pictures"},
        {"in the home",
         ".config",
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
         {{"HOME", home}},
         home + "/Bilder"},
        {"braced",
         ".config",
         "XDG_PICTURES_DIR=\"${HOME}/Images\"",
         {{"HOME", home}},
         home + "/Images"},
        {"absolute",
         ".config",
         "XDG_PICTURES_DIR=\"/srv/pictures\"",
         {{"HOME", home}},
         "/srv/pictures"},
        {"relative is no folder",
         ".config",
         "XDG_PICTURES_DIR=\"Pics\"",
         {{"HOME", home}},
         home + "/Pictures"},
        {"config elsewhere",
         "elsewhere",
         "XDG_PICTURES_DIR=\"$HOME/Art\"",
         {{"HOME", home}, {"XDG_CONFIG_HOME", home + "/elsewhere"}},
         home + "/Art"},
        {"environment", "", "", {{"HOME", home}, {"XDG_PICTURES_DIR", "/tmp/p"}}, "/tmp/p"},
        {"no home", "", "", {}, ""},
    };
    for (const Case& c : cases) {
        // The cases share one home, so a file left by an earlier case would answer for a later one
        // such as "environment". Removing a file that is not there is no error.
        std::filesystem::remove(scratch.path() / ".config" / "user-dirs.dirs");
        std::filesystem::remove(scratch.path() / "elsewhere" / "user-dirs.dirs");
        if (!c.config_dir.empty()) {
            dirs_file(c.config_dir, c.line);
        }
        const EnvironmentLookup lookup = lookup_in(c.environment);
        EXPECT_EQ(pictures_folder(lookup), std::filesystem::path(c.expected)) << c.what;
        // An empty path joined with "Pippaloo Colors" would be a relative folder under the working
        // directory, so without a home the save folder has to stay empty too.
        EXPECT_EQ(default_save_folder(lookup),
                  c.expected.empty() ? std::filesystem::path()
                                     : std::filesystem::path(c.expected) / "Pippaloo Colors")
            << c.what;
    }
}

// tm_year counts from 1900 and tm_mon from 0, so 126 and 0 must come out as 2026-01. The other
// fields are single digits, which shows that each is padded to two: 9, 7 and 3 give 09.07.03.
TEST(PictureSave, NamesAreTheDateAndTime) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 5;
    when.tm_hour = 9;
    when.tm_min = 7;
    when.tm_sec = 3;
    EXPECT_EQ(picture_stem(when), "2026-01-05 09.07.03");
}

// The closing notice shows the folder as a person reads it: the home folder as "~".
TEST(PictureSave, TheFolderIsReadFromTheHomeFolder) {
    struct Case {
        const char* home; // null: not set
        const char* folder;
        const char* read;
    };
    // HOME counts only as whole folder names: "/home/ann" begins the text "/home/anna/Pictures"
    // but is not its parent, so that path stays as it is. A slash at the end of HOME makes no
    // difference, and the home itself is a bare "~".
    const Case cases[] = {
        {"/home/ann", "/home/ann/Pictures/Pippaloo Colors", "~/Pictures/Pippaloo Colors"},
        {"/home/ann/", "/home/ann/Pictures", "~/Pictures"},
        {"/home/ann", "/home/ann", "~"},
        {"/home/ann", "/home/anna/Pictures", "/home/anna/Pictures"},
        {"/home/ann", "/srv/class", "/srv/class"},
        {nullptr, "/home/ann/Pictures", "/home/ann/Pictures"},
        {"/home/ann", "relative/folder", "relative/folder"},
    };
    for (const Case& c : cases) {
        // A new map for each case leaves HOME missing where home is null. The check is needed as
        // well, because a std::string must not be assigned from a null pointer.
        Environment environment;
        if (c.home != nullptr) {
            environment["HOME"] = c.home;
        }
        EXPECT_EQ(folder_as_read(c.folder, lookup_in(environment)), c.read) << c.folder;
    }
}

// The time is fixed, so each save in these tests wants the stem "2026-12-22 15.04.59". That makes
// the file names known in advance, and makes a second save in the same folder run into the first.
class SavingAPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        display_.pages[0].fill(1);
        // Markers on the corners of the screen and of the drawing area with its frame.
        set(0, 0, 4);
        set(639, 349, 14);
        set(8, 24, 2);
        set(503, 303, 5);
        // The marker at (503, 303) has attribute 5. Only a save that looks attributes up in the
        // palette shows it white, so this entry tells a palette colour from a raw attribute.
        display_.palette[5] = 0x3F; // shown white
        when_.tm_year = 2026 - 1900;
        when_.tm_mon = 11;
        when_.tm_mday = 22;
        when_.tm_hour = 15;
        when_.tm_min = 4;
        when_.tm_sec = 59;
    }
    // Pixels lie row by row, so (639, 349) is index 349 * 640 + 639 = 223999, the last of the
    // page. An x of page_width or more would land in the next row.
    void set(int x, int y, std::uint8_t attribute) {
        display_.pages[0][static_cast<std::size_t>(y * page_width + x)] = attribute;
    }

    // A save into folder, opened for it alone.
    std::optional<SavedPicture> save_into(const std::filesystem::path& folder, Message& why) {
        // The folder is opened anew on each call and let go on return, so every save through here
        // looks at the path again. A test of how a folder is held has to keep a SaveFolder itself.
        // Whether the opening or the saving fails, the reason ends up in why.
        const std::optional<SaveFolder> opened = SaveFolder::open(folder, why);
        return opened ? save_picture(display_, *opened, when_, why) : std::nullopt;
    }

    ScratchFolder scratch_{"save"};
    Display display_;
    std::tm when_{};
};

TEST_F(SavingAPicture, WritesTheScreenAndTheDrawingAreaAtTheMonitorsShape) {
    const auto folder = scratch_.path() / "Pictures" / "Pippaloo Colors";
    Message why;
    const auto saved = save_into(folder, why);
    ASSERT_TRUE(saved) << why.text();
    EXPECT_EQ(saved->screen, folder / "2026-12-22 15.04.59 screen.png");
    EXPECT_EQ(saved->drawing, folder / "2026-12-22 15.04.59 drawing.png");

    const auto screen = read_png(saved->screen);
    ASSERT_TRUE(screen);
    // The 640 by 350 page is doubled across to 1280 and stretched down by 960/350, which gives the
    // 4:3 shape of the monitor.
    EXPECT_EQ(screen->width, 1280);
    EXPECT_EQ(screen->height, 960);
    EXPECT_EQ(screen->at(0, 0), 0xFF000000 | ega_rgb(4));
    // The marker's attribute 14 comes out as colour 62 through the palette the display starts
    // with; SetUp changes only entry 5.
    EXPECT_EQ(screen->at(1279, 959), 0xFF000000 | ega_rgb(62));
    EXPECT_EQ(screen->at(640, 480), 0xFF000000 | ega_rgb(1));

    const auto drawing = read_png(saved->drawing);
    ASSERT_TRUE(drawing);
    // Columns 8 to 503 are 496 pixels, doubled to 992. Rows 24 to 303 are 280, and 280 * 960 / 350
    // = 768, the same stretch as the whole screen has.
    EXPECT_EQ(drawing->width, 992);
    EXPECT_EQ(drawing->height, 768);
    EXPECT_EQ(drawing->at(0, 0), 0xFF000000 | ega_rgb(2));
    EXPECT_EQ(drawing->at(1, 1), 0xFF000000 | ega_rgb(2)) << "a page pixel is two wide";
    EXPECT_EQ(drawing->at(991, 767), 0xFFFFFFFF) << "through the palette";
    // Output column 2 is already the next page pixel, (9, 24), which has the background's
    // attribute: the marker is two columns wide and no more.
    EXPECT_EQ(drawing->at(2, 0), 0xFF000000 | ega_rgb(1));
}

// A file alone under the first name, as a save cut off leaves it (a drawing, since the drawing
// takes its name first; a screen file, from before), keeps its pair's name.
TEST_F(SavingAPicture, NeverOverwritesAnEarlierSave) {
    for (const char* alone :
         {"2026-12-22 15.04.59 screen.png", "2026-12-22 15.04.59 drawing.png"}) {
        SCOPED_TRACE(alone);
        const auto folder = scratch_.path() / "saves";
        // Both rounds use the same folder. Pairs left from the first would push the second round's
        // numbers up and spoil the count of five.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / alone) << "keep me";
        Message why;
        const auto second = save_into(folder, why);
        // The third save has the same time again. The first name is half taken by the lone file
        // and (2) is taken by the second save, so (3) is the next free pair.
        const auto third = save_into(folder, why);
        ASSERT_TRUE(second && third) << why.text();
        EXPECT_EQ(second->screen.filename(), "2026-12-22 15.04.59 (2) screen.png");
        EXPECT_EQ(second->drawing.filename(), "2026-12-22 15.04.59 (2) drawing.png");
        EXPECT_EQ(third->drawing.filename(), "2026-12-22 15.04.59 (3) drawing.png");
        std::ifstream kept(folder / alone);
        std::string text;
        std::getline(kept, text);
        EXPECT_EQ(text, "keep me");
        // One lone file and two pairs of two make five. An extra working file or half of a pair
        // left behind would show up here as well.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  5)
            << "the file alone and two pairs";
    }
}

// The save folder is held from the first save: a link put in its place afterwards does not
// take the next save elsewhere. A folder that is a link to begin with is refused.
TEST_F(SavingAPicture, TheFolderIsHeldAndNeverALink) {
    const auto folder = scratch_.path() / "saves";
    const auto elsewhere = scratch_.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    Message why;
    // One SaveFolder serves both saves. Going through save_into would open the path again and meet
    // the link instead of the folder already held.
    const std::optional<SaveFolder> saves = SaveFolder::open(folder, why);
    ASSERT_TRUE(saves) << why.text();
    ASSERT_TRUE(save_picture(display_, *saves, when_, why)) << why.text();
    // The rename has to come first, as the link needs the name to be free. It moves the very
    // folder that is held, with the first pair still in it.
    std::filesystem::rename(folder, scratch_.path() / "moved");
    std::filesystem::create_directory_symlink(elsewhere, folder);
    const auto second = save_picture(display_, *saves, when_, why);
    ASSERT_TRUE(second) << why.text();
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "nothing went through the link";
    // The (2) shows that names were looked for in the held folder too: in the empty folder behind
    // the link the first name would have been free.
    EXPECT_TRUE(read_png(scratch_.path() / "moved" / "2026-12-22 15.04.59 (2) drawing.png"));

    EXPECT_FALSE(SaveFolder::open(folder, why));
    EXPECT_EQ(why.text(), "cannot save in " + folder.string() +
                              ": it is a link, and saves go only into a folder of their own");
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

// Links under the names a save would take, to a file of somebody else's or to nothing, count
// as taken: the save goes to the next free pair, and no link is followed or replaced.
TEST_F(SavingAPicture, LinksUnderItsNamesAreNeitherFollowedNorReplaced) {
    const auto folder = scratch_.path() / "saves";
    std::filesystem::create_directories(folder);
    std::ofstream(scratch_.path() / "victim.txt") << "not yours";
    // Each of the first two pairs is blocked by a different half, the first by its screen name and
    // the second by its drawing name, so only (3) is free on both sides. The second link points at
    // nothing, so a check that follows links would take its name for free.
    std::filesystem::create_symlink(scratch_.path() / "victim.txt",
                                    folder / "2026-12-22 15.04.59 screen.png");
    std::filesystem::create_symlink(scratch_.path() / "nowhere.png",
                                    folder / "2026-12-22 15.04.59 (2) drawing.png");
    Message why;
    const auto saved = save_into(folder, why);
    ASSERT_TRUE(saved) << why.text();
    EXPECT_EQ(saved->screen.filename(), "2026-12-22 15.04.59 (3) screen.png");
    EXPECT_EQ(saved->drawing.filename(), "2026-12-22 15.04.59 (3) drawing.png");
    EXPECT_TRUE(read_png(saved->screen) && read_png(saved->drawing));
    std::ifstream victim(scratch_.path() / "victim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not yours");
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "nowhere.png"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "2026-12-22 15.04.59 screen.png"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "2026-12-22 15.04.59 (2) drawing.png"));
    // The first pair's drawing name was free but its screen name was not, so no drawing may be
    // left there alone.
    EXPECT_FALSE(std::filesystem::exists(folder / "2026-12-22 15.04.59 drawing.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "2026-12-22 15.04.59 (2) screen.png"))
        << "a screen file without its drawing is not left behind";
}

TEST_F(SavingAPicture, AFolderThatCannotBeWrittenSavesNothing) {
    std::ofstream(scratch_.path() / "a-file") << "in the way";
    struct Case {
        const char* what;
        std::filesystem::path folder;
    };
    // An empty folder is what default_save_folder gives without a home, and it has to be refused
    // with a reason, not taken as the working directory.
    const Case cases[] = {
        {"below a file", scratch_.path() / "a-file" / "pictures"},
        {"a file", scratch_.path() / "a-file"},
        {"no home", {}},
    };
    for (const Case& c : cases) {
        // A new Message each time, so that the reason of an earlier case cannot pass for this
        // one's.
        Message why;
        EXPECT_FALSE(save_into(c.folder, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    Message why;
    // This folder could be written; it is the text screen that must be refused.
    display_.mode = ScreenMode::text;
    EXPECT_FALSE(save_into(scratch_.path() / "text", why));
    // Only regular files count, so a folder created before the refusal is allowed, while a partly
    // written picture is not.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.path())) {
        files += entry.is_regular_file();
    }
    EXPECT_EQ(files, 1u) << "only the file in the way";
}

} // namespace
} // namespace pip
