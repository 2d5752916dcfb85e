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

// From page 1 the page button twice: page 1 again with the book alone, page 3 with one own
// picture.
constexpr const char* two_page_switches = "wait 2.5\n"
                                          "key space\n"
                                          "wait 3\n"
                                          "click 470 312\n"
                                          "wait 3\n"
                                          "click 470 312\n"
                                          "wait 3\n"
                                          "dump page.txt\n";

// Each test gets its own folder holding the script. run() starts the binary there through the
// shell, and the tests then judge it by its exit status, its error output and the files it left
// behind.
class OwnPicturesModes : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the script is complete before a
    // run reads it.
    void SetUp() override { std::ofstream(dir_ / "script.txt") << two_page_switches; }

    // A folder with one picture (a black square on white) and one file that is no picture.
    fs::path picture_folder(const fs::path& folder) {
        fs::create_directories(folder);
        std::vector<std::uint32_t> pixels(100 * 100, 0xFFFFFF);
        // Draws rows 10 and 89 and columns 10 and 89, each from 10 to 89, so the corners meet and
        // the one-pixel outline is closed.
        for (int i = 10; i < 90; ++i) {
            pixels[static_cast<std::size_t>(10 * 100 + i)] = 0;
            pixels[static_cast<std::size_t>(89 * 100 + i)] = 0;
            pixels[static_cast<std::size_t>(i * 100 + 10)] = 0;
            pixels[static_cast<std::size_t>(i * 100 + 89)] = 0;
        }
        std::string error;
        EXPECT_TRUE(write_png((folder / "square.png").string(), pixels, 100, 100, error)) << error;
        std::ofstream(folder / "broken.png") << "no picture here";
        return folder;
    }

    struct Outcome {
        int status;
        std::string err;
    };
    // `ENVIRONMENT pippaloo ARGS` in the test's folder.
    Outcome run(const std::string& environment, const std::string& args) {
        // The assignments stand before the program's name, so they hold for that one run.
        // Environment and arguments go in unquoted for the shell to split, while the two paths are
        // in single quotes and must not contain one.
        const std::string command = "cd '" + dir_.string() + "' && " + environment + " '" +
                                    PIPPALOO_BINARY "' " + args + " > stdout.txt 2> stderr.txt";
        const int raw = std::system(command.c_str());
        // The status is -1 when the shell did not exit normally. The error file is replaced by the
        // next run, so its text is copied into the outcome.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir_ / "stderr.txt")};
    }

    // A fresh folder per test, removed afterwards.

    ScratchFolder scratch_{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    // Refers into scratch_, which must therefore be declared first: members are initialised in the
    // order of declaration.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(OwnPicturesModes, ScriptsSeeOwnPicturesOnlyWhenTheyNameTheFolder) {
    const fs::path home = dir_ / "home";
    picture_folder(home / ".local/share/pippaloo-colors/pictures");
    const std::string usual_home = "HOME='" + home.string() + "' XDG_DATA_HOME=";

    const Outcome book = run("HOME=/nonexistent", "--headless script.txt");
    ASSERT_EQ(book.status, 0) << book.err;
    // The next run writes page.txt again, so the book's page is kept here for both comparisons.
    const std::string book_page = read_file(dir_ / "page.txt");
    const Outcome usual = run(usual_home, "--headless script.txt");
    ASSERT_EQ(usual.status, 0) << usual.err;
    EXPECT_EQ(usual.err, "") << "the usual folder is not read";
    // Comparing inside EXPECT_TRUE keeps two whole page dumps out of a failure's text.
    EXPECT_TRUE(read_file(dir_ / "page.txt") == book_page) << "the same run on every machine";

    picture_folder(dir_ / "mine");
    const Outcome own = run("HOME=/nonexistent", "--headless script.txt --pictures mine");
    ASSERT_EQ(own.status, 0) << own.err;
    // The whole error output is compared, so square.png must pass without a word. The path appears
    // as it was given, relative to the test's folder.
    EXPECT_EQ(own.err, "pippaloo: skipping mine/broken.png: not a readable PNG (Not a PNG file)\n");
    EXPECT_TRUE(read_file(dir_ / "page.txt") != book_page) << "page 3 instead of page 1";
}

TEST_F(OwnPicturesModes, GalleryAndColouringPagesTakeTheUsualFolderAndTheNamedOne) {
    const fs::path home = dir_ / "home";
    picture_folder(home / ".local/share/pippaloo-colors/pictures");
    picture_folder(dir_ / "mine");
    struct Case {
        std::string environment;
        std::string args;
        std::vector<std::string> files; // in the output folder
    };
    const Case cases[] = {
        {"HOME='" + home.string() + "' XDG_DATA_HOME=",
         "--gallery out",
         {"p3-01.png", "p3-01-regions.png", "p3-01.txt", "chooser-3.png"}},
        {"HOME=/nonexistent", "--gallery out --pictures mine", {"p3-01.txt", "chooser-3.png"}},
        {"HOME=/nonexistent", "--pictures mine --gallery out", {"p3-01.txt"}},
        {"HOME=/nonexistent", "--pages out --pictures mine", {"p3-01.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Without this, files left by the case before could satisfy the checks of this one.
        fs::remove_all(dir_ / "out");
        const Outcome outcome = run(c.environment, c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The complaint about the broken file shows that the folder was read at all.
        EXPECT_NE(outcome.err.find("broken.png"), std::string::npos) << outcome.err;
        for (const std::string& file : c.files) {
            EXPECT_TRUE(fs::exists(dir_ / "out" / file)) << file;
        }
        EXPECT_FALSE(fs::exists(dir_ / "out" / "p3-02.png")) << "one picture, one page";
    }
    // Looks at what the last case left in the output folder, so the case with --pages has to stay
    // last in the table.
    EXPECT_NE(read_file(dir_ / "out" / "colouring-pages.pdf"), "");
}

} // namespace
} // namespace pip
