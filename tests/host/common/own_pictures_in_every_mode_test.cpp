// Own pictures in every mode that shows pictures, from the outside: the pippaloo binary run
// with a folder of them.
#include "host/common/png_file.h"
#include "host/file_checks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pip {
namespace {

namespace fs = std::filesystem;

// Page 1 as the title leaves it, then the page button twice: page 2, then page 1 again with the
// book alone, page 3 with one own picture.
constexpr const char* two_page_switches = "wait 2.5\n"
                                          "key space\n"
                                          "wait 3\n"
                                          "dump page_1.txt\n"
                                          "click 470 312\n"
                                          "wait 3\n"
                                          "dump page_2.txt\n"
                                          "click 470 312\n"
                                          "wait 3\n"
                                          "dump page.txt\n";

class OwnPicturesModes : public ::testing::Test {
  protected:
    void SetUp() override { std::ofstream(dir_ / "script.txt") << two_page_switches; }

    // A folder with one picture (a black square on white) and one file that is no picture,
    // named broken_name.
    fs::path picture_folder(const fs::path& folder, const std::string& broken_name) {
        fs::create_directories(folder);
        EXPECT_TRUE(write_square_picture(folder / "square.png"));
        std::ofstream(folder / broken_name) << "no picture here";
        return folder;
    }

    struct Outcome {
        int status;
        std::string err;
    };
    // `ENVIRONMENT pippaloo ARGS` in the test's folder.
    Outcome run(const std::string& environment, const std::string& args) {
        const std::string command = "cd '" + dir_.string() + "' && " + environment + " '" +
                                    PIPPALOO_BINARY "' " + args + " > stdout.txt 2> stderr.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir_ / "stderr.txt")};
    }

    // A fresh folder per test, removed afterwards.

    ScratchFolder scratch_{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    const fs::path& dir_ = scratch_.path();
};

// One run a mode. Which folder each mode takes for which command line is the command line's own
// table (run_modes_test.cpp); here each mode shows that it reads the folder it is given.
TEST_F(OwnPicturesModes, AScriptSeesTheFolderItNamesAndNotTheUsualOne) {
    const fs::path home = dir_ / "home";
    picture_folder(home / ".local/share/pippaloo-colors/pictures", "usual.png");
    picture_folder(dir_ / "mine", "broken.png");
    const Outcome own =
        run("HOME='" + home.string() + "' XDG_DATA_HOME=", "--headless script.txt --pictures mine");
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.err, "pippaloo: skipping broken.png: not a PNG or JPEG file\n")
        << "the named folder alone, not the usual one";
    const std::string page = read_file(dir_ / "page.txt");
    EXPECT_TRUE(page != read_file(dir_ / "page_1.txt")) << "page 3 instead of page 1";
    EXPECT_TRUE(page != read_file(dir_ / "page_2.txt")) << "the second switch was taken";
}

TEST_F(OwnPicturesModes, TheGalleryTakesTheUsualFolderAndTheColouringPagesTheNamedOne) {
    const fs::path home = dir_ / "home";
    picture_folder(home / ".local/share/pippaloo-colors/pictures", "broken.png");
    picture_folder(dir_ / "mine", "broken.png");
    struct Case {
        std::string environment;
        std::string args;
        std::vector<std::string> files; // in the output folder
    };
    const Case cases[] = {
        {"HOME='" + home.string() + "' XDG_DATA_HOME=",
         "--gallery gallery",
         {"p3-01.png", "p3-01-regions.png", "p3-01.txt", "chooser-3.png"}},
        {"HOME=/nonexistent",
         "--pages pages --pictures mine",
         {"p3-01.png", "colouring-pages.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome outcome = run(c.environment, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(outcome.err.find("broken.png"), std::string::npos) << outcome.err;
        const fs::path out = dir_ / c.args.substr(2, c.args.find(' ') - 2);
        for (const std::string& file : c.files) {
            EXPECT_TRUE(fs::exists(out / file)) << file;
        }
        EXPECT_FALSE(fs::exists(out / "p3-02.png")) << "one picture, one page";
    }
    EXPECT_NE(read_file(dir_ / "pages" / "colouring-pages.pdf"), "");
}

TEST_F(OwnPicturesModes, ANamedFolderThatCannotBeReadEndsTheModeWithStatusTwo) {
    for (const char* mode : {"--headless script.txt", "--gallery gallery", "--pages pages"}) {
        SCOPED_TRACE(mode);
        const Outcome outcome = run("", std::string(mode) + " --pictures missing");
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err,
                  "pippaloo: cannot read the pictures folder missing: No such file or directory\n");
        EXPECT_FALSE(fs::exists(dir_ / "gallery" / "p1-01.png")) << "nothing written";
    }
}

} // namespace
} // namespace pip
