// The headless runner from the outside: the pippaloo binary run on scripts, and the scenario
// helper that runs the same in-process.
#include "host/common/frame.h"
#include "host/common/printable.h"
#include "host/file_checks.h"
#include "host/headless/outputs.h"
#include "host/sdl/picture_save.h"
#include "scenario.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pip {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, std::string_view text) {
    // Replaces what was there. The stream closes at the end of the statement, so a program started
    // next sees the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh directory per test, removed afterwards.
class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process number keep tests that run at the same time apart. What
        // an earlier run with the same number left is cleared before the folder is made.
        dir_ = fs::temp_directory_path() /
               (std::string("pippaloo-") + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    // Runs the binary in the test directory: `pippaloo ARGS < stdin_text`.
    Outcome run(const std::string& args, std::string_view stdin_text = "") {
        // Written for every run, even when empty, so the program reads an end of file and does not
        // wait at the terminal.
        write_file(dir_ / "stdin.txt", stdin_text);
        // Changing into the test's folder lets scripts and options use short relative names, and
        // so the messages can be compared word for word. The binary's path is a string literal
        // that the compiler joins to its neighbours.
        const std::string command = "cd '" + dir_.string() + "' && '" PIPPALOO_BINARY "' " + args +
                                    " < stdin.txt > stdout.txt 2> stderr.txt";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status and not the exit code, so it has to be unpacked; -1
        // stands for a program that did not exit by itself.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(dir_ / "stdout.txt"),
                read_file(dir_ / "stderr.txt")};
    }

    fs::path dir_;
};

// Past the title, then Quit in the chooser, which ends the program at once with the closing screen.
constexpr const char* quit_script =
    "wait 2.5\nkey space\nwait 3\nclick 40 315\nwait 2\nshot never.png\n";

TEST_F(HeadlessRun, ExitStatusesAndMessages) {
    // Across the rows, 0 is a good run, 1 a file that cannot be read or written, and 2 a mistake
    // in the script or on the command line. An empty message is found in any text, so such rows
    // check the status alone.
    struct Case {
        const char* script; // written to script.txt
        const char* args;
        int status;
        const char* message; // found in standard error
    };
    const Case cases[] = {
        {"wait 0.2\n", "--headless script.txt", 0, ""},
        {"close\nwait 86400\n", "--headless script.txt", 0, ""}, // a close ends a day-long wait
        {"shot early.png\nwait 1\nbogus 1\n", "--headless script.txt", 2,
         "script.txt:3: unknown command 'bogus'\n"},
        {"wait 0.2\n", "--headless absent.txt", 1, "cannot read absent.txt"},
        {"wait 0.2\n", "--headless .", 1, "cannot read ."},
        {"wait 0.1\nshot no/such/dir.png\n", "--headless script.txt", 1,
         "script.txt:2: cannot write no/such/dir.png"},
        {"wait 0.2\n", "--headless script.txt --tones no/such/tones.txt", 1,
         "cannot write no/such/tones.txt"},
        {"wait 0.2\n", "--headless script.txt --clock 24:00:00", 2, "--clock"},
        {"wait 0.2\n", "--headless script.txt --frobnicate", 2, "unknown option '--frobnicate'"},
        {"wait 0.2\n", "--headless", 2, "--headless needs a value"},
    };
    for (const Case& c : cases) {
        // Written for every row, also for those whose arguments do not name it, so that no row
        // sees the script of the one before.
        write_file(dir_ / "script.txt", c.script);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, c.status) << c.script << c.args;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // In the third row the shot stands before the bad line, so the file can be missing only if
        // the whole script is read before its first line runs.
        EXPECT_FALSE(fs::exists(dir_ / "early.png")) << "a bad script runs nothing";
    }
}

// Bad scripts and command lines, each refused with one short line that names what is wrong and
// carries no raw control byte, before anything runs.
TEST_F(HeadlessRun, BadInputIsRefusedShortlyAndPrintably) {
    using namespace std::string_literals;
    std::string too_many_shots;
    for (int shot = 0; shot <= 500; ++shot) {
        too_many_shots += "shot a.png\n";
    }
    struct Case {
        // A std::string and not a pointer, because one row holds a zero byte, at which a C string
        // would end.
        std::string script; // written to script.txt
        std::string args;
        int status;
        std::string message; // found in standard error
    };
    const Case cases[] = {
        // Time without end.
        {"wait 99999999999999999999\n", "--headless script.txt", 2,
         "script.txt:1: wait: at most 86400 seconds (a day), not '99999999999999999999'"},
        {"wait 86400.5\n", "--headless script.txt", 2, "script.txt:1: wait: at most 86400"},
        {"click 1 1 99999999999999\n", "--headless script.txt", 2,
         "script.txt:1: click: at most 86400 seconds"},
        {"wait 86400\nwait 1\n", "--headless script.txt", 2,
         "script.txt:2: the script's time line passes a day (86400 seconds)"},
        {too_many_shots, "--headless script.txt", 2,
         "script.txt:501: more than 500 shot and dump lines"},
        {"wait 1e308\nwait 1e308\n", "--headless script.txt", 2, "script.txt:1: wait: bad number"},
        // Size without end.
        {std::string(70000, 'x') + "\n", "--headless script.txt", 2,
         "script.txt:1: the line is longer than 65536 bytes"},
        {std::string(16 * 1024 * 1024 + 1, '\n'), "--headless script.txt", 2,
         "script.txt:16777217: the script is longer than 16 MiB"},
        {"", "--headless /dev/zero", 2, "/dev/zero:1: the line is longer than 65536 bytes"},
        {"", "--headless /dev/urandom", 2, "/dev/urandom:"},
        // Raw bytes.
        {"shot a\0b.png\n"s, "--headless script.txt", 2,
         "script.txt:1: shot: a file name cannot hold a NUL byte ('a\\x00b.png')"},
        {"frob\x1b]0;owned\x07\n", "--headless script.txt", 2,
         "unknown command 'frob\\x1b]0;owned\\x07'"},
        {"wait \xff\xfe\n", "--headless script.txt", 2, "wait: bad number '\\xff\\xfe'"},
        {"shot " + std::string(100, 'y') + "/x.png\n", "--headless script.txt", 1,
         "cannot write " + std::string(60, 'y') + "...: No such file or directory"},
        {"fr\xc2\x9bob\n", "--headless script.txt", 2, "'fr\\xc2\\x9bob'"}, // a C1 control
        {"\xef\xbb\xbfwait 0.1\n", "--headless script.txt", 0, ""},
        // The command line.
        {"wait 0.1\n", "--clock=12:00:00 --headless=script.txt --tones=t.txt", 0, ""},
        {"wait 0.1\n", "--headless script.txt --headless script.txt", 2, "--headless given twice"},
        {"", "--gallery g --gallery h", 2, "--gallery given twice"},
        {"", "--gallery g --headless script.txt", 2, "--gallery and --headless are separate runs"},
        {"", "--pages p --icons i", 2, "are separate runs"},
        {"", "--frob --help", 2, "unknown option '--frob'"},
        {"", "--help --frob", 2, "unknown option '--frob'"},
        {"", "--headless script.txt --scale 2", 2, "--scale goes with the window, not --headless"},
        {"", "--clock 10:00:00", 2, "--clock goes with --headless, not the window"},
        {"", "--headless script.txt --no-mouse=yes", 2, "--no-mouse takes no value"},
        {"", "--headless script.txt --clock", 2, "--clock needs a time HH:MM:SS"},
        {"", "--pages=", 2, "--pages needs a folder"},
        {"", "--icons", 2, "--icons needs a folder"},
        {"", "--headless script.txt --clock=25:00:00", 2,
         "--clock needs a time HH:MM:SS, not '25:00:00' (see pippaloo --help)"},
        {"", "--gallery g --pictures=", 2, "--pictures needs a folder (see pippaloo --help)"},
        {"", "--scale 0", 2, "--scale needs a number from 1 to 16, not '0' (see pippaloo --help)"},
    };
    for (const Case& c : cases) {
        write_file(dir_ / "script.txt", c.script);
        const Outcome o = run(c.args);
        // The script is made printable here as well, so that a failing row does not send its raw
        // bytes to the test's own log.
        const std::string shown = c.args + " / " + printable(c.script);
        EXPECT_EQ(o.status, c.status) << shown << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << shown << "\n" << o.err;
        // Some rows put thousands of bytes into a line or a name, so this holds only if the
        // message cuts what it quotes.
        EXPECT_LT(o.err.size(), 300u) << shown;
        // Counts the codes 0 to 31 except the newline. Where char is signed, bytes from 0x80 up
        // are negative and are left out here; the row with the C1 control covers those through its
        // expected message.
        EXPECT_EQ(std::count_if(o.err.begin(), o.err.end(),
                                [](char b) { return b != '\n' && (b >= 0 && b < 32); }),
                  0)
            << shown;
        // The folders that the refused command lines name, and "a", the file that would appear if
        // the name with the zero byte were cut at that byte.
        for (const char* never : {"a", "g", "h", "p", "i"}) {
            EXPECT_FALSE(fs::exists(dir_ / never)) << shown << ": " << never;
        }
    }
}

// A script the program ends before: its last lines are named on standard error, and the run
// still ends well.
TEST_F(HeadlessRun, LinesThatNeverRanAreReported) {
    write_file(dir_ / "script.txt", std::string(quit_script) + "dump never.txt\nwait 1\n");
    const Outcome o = run("--headless script.txt");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "script.txt:6: not run: the program ended at its closing screen first\n"
                     "script.txt:7: not run: the program ended at its closing screen first\n");
    EXPECT_FALSE(fs::exists(dir_ / "never.png"));
}

// Whether a file the program left is whole: a PNG through its end chunk, a PDF through its
// end mark, a dump all 350 lines.
bool whole(const fs::path& path) {
    const std::string bytes = read_file(path);
    const std::string ext = path.extension().string();
    if (ext == ".png") {
        // The chunk's type and its four checksum bytes close every PNG, so a file cut off anywhere
        // before its end fails here.
        return bytes.ends_with(std::string("IEND\xae\x42\x60\x82", 8));
    }
    if (ext == ".pdf") {
        return bytes.ends_with("%%EOF\n");
    }
    // A dump has no end mark, so its size is checked: 350 rows of 640 digits and a newline. It is
    // known by its name alone, and other kinds of file pass without a check.
    return path.filename() != "d.txt" || bytes.size() == 641u * 350u;
}

// On a small disk filled up to a few bytes of room, every writer fails with the cause and leaves
// only whole files: each is written aside and named once complete.
TEST_F(HeadlessRun, AFullDiskLeavesOnlyWholeFiles) {
    const fs::path disk = dir_ / "small";
    fs::create_directories(disk);
    // The user is checked first, so without root no mount is even tried.
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=2m") != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    struct Unmount {
        fs::path disk;
        // Runs whichever way the test ends, and before TearDown, which could not remove a folder
        // that is still a mount point. The detach flag lets it succeed even if something on the
        // disk is still open.
        ~Unmount() { umount2(disk.c_str(), MNT_DETACH); }
    } unmount{disk};
    const fs::path filler = disk / "filler";
    // Clears away what the case before left, fills the disk to the last block, then shortens the
    // filler by the room asked for. Starting from a full disk makes the room the same whatever ran
    // earlier.
    const auto leave_room = [&](std::uintmax_t room) {
        for (const auto& entry : fs::directory_iterator(disk)) {
            if (entry.path() != filler) {
                fs::remove_all(entry.path());
            }
        }
        {
            std::ofstream fill(filler, std::ios::binary | std::ios::app);
            const std::string block(4096, 'f');
            // Flushing each block brings the disk's refusal out at once; otherwise it could stay
            // hidden in the stream's buffer for a while. The stream is closed before the size is
            // read.
            while (fill.write(block.data(), block.size()) && fill.flush()) {
            }
        }
        // File sizes are unsigned, so taking away more than the filler holds would wrap to a huge
        // number; the smaller of the two is used.
        fs::resize_file(filler, fs::file_size(filler) - std::min(room, fs::file_size(filler)));
    };
    // The script lies outside the small disk, so filling that disk does not touch it.
    write_file(dir_ / "script.txt", "wait 0.5\nshot small/s.png\ndump small/d.txt\n");
    struct Case {
        std::string args;
        std::uintmax_t room;
        std::string message;
        // In the second row 16384 bytes are enough for the picture but not for the dump, which
        // takes 641 * 350 = 224350, so s.png has to stay although the run fails.
        std::string kept; // a file the room was enough for
    };
    const Case cases[] = {
        {"--headless script.txt --tones small/t.txt", 0,
         "script.txt:2: cannot write small/s.png: No space left on device", ""},
        {"--headless script.txt --tones small/t.txt", 16384,
         "script.txt:3: cannot write small/d.txt: No space left on device", "s.png"},
        {"--pages small/pages", 400000, "No space left on device", "pages/p1-01.png"},
        {"--gallery small/gallery", 60000, "No space left on device", ""},
        {"--icons small/icons", 0, "No space left on device", ""},
    };
    for (const Case& c : cases) {
        leave_room(c.room);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 1) << c.args << " " << c.room << "\n" << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
        for (const auto& entry : fs::recursive_directory_iterator(disk)) {
            if (entry.path() == filler || entry.is_directory()) {
                continue;
            }
            const std::string name = entry.path().filename().string();
            // A name that starts with a dot is taken as a writer's temporary, which has to be gone
            // even after a failure.
            EXPECT_NE(name.front(), '.') << c.args << ": a temporary was left: " << name;
            EXPECT_TRUE(whole(entry.path())) << c.args << ": " << name;
        }
        EXPECT_FALSE(fs::exists(disk / "t.txt")) << "the log of a failed run is not kept";
        EXPECT_TRUE(c.kept.empty() || fs::exists(disk / c.kept)) << c.args << ": " << c.kept;
    }

    // The window's own way of saving is called directly here, since the command lines above do not
    // reach it.
    leave_room(0);
    Message why;
    const std::tm when{};
    const std::optional<SaveFolder> saves = SaveFolder::open(disk / "saves", why);
    ASSERT_TRUE(saves) << why.text();
    // The folder could still be opened, so it is the picture that fails, and the folder must then
    // be empty, temporaries included.
    EXPECT_FALSE(save_picture(Display{}, *saves, when, why));
    EXPECT_NE(why.text().find("No space left on device"), std::string::npos) << why.text();
    EXPECT_TRUE(fs::is_empty(disk / "saves"));
}

TEST_F(HeadlessRun, HelpListsTheOptionsOfBothHosts) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--fullscreen", "--scale N", "--mute", "--headless SCRIPT", "--clock HH:MM:SS",
          "--tones FILE", "--no-mouse", "--gallery DIR", "--help", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    // The script x does not exist, so a good status shows that the version is printed without
    // opening it.
    const Outcome version = run("--headless x --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Pippaloo Colors 4.1a\n");
}

TEST_F(HeadlessRun, ScriptFromStandardInput) {
    const Outcome good = run("--headless - --no-mouse", "wait 0.3\ndump page.txt\n");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_TRUE(fs::exists(dir_ / "page.txt"));
    const Outcome bad = run("--headless -", "wait 0.3\n\nkey nokey\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "-:3: key: unknown key 'nokey'\n");
}

TEST_F(HeadlessRun, TheSameScriptGivesTheSameFilesByteForByte) {
    const char* script = "wait 0.7\nshot a.png\nkey space\nwait 4\nclick 100 100\n"
                         "shot b.png\ndump b0.txt\ndump b1.txt 1\nwait 0.5\n";
    write_file(dir_ / "script.txt", script);
    const char* files[] = {"a.png", "b.png", "b0.txt", "b1.txt", "tones.txt"};
    std::vector<std::string> first;
    for (int round = 0; round < 2; ++round) {
        // The start of the clock is given, so the result does not hang on the time of day at which
        // the test runs.
        const Outcome o = run("--headless script.txt --tones tones.txt --clock 08:30:00");
        ASSERT_EQ(o.status, 0) << o.err;
        for (std::size_t i = 0; i < std::size(files); ++i) {
            const std::string bytes = read_file(dir_ / files[i]);
            if (round == 0) {
                first.push_back(bytes);
                // The first round's files are removed, so that the second cannot pass by finding
                // them still there.
                fs::remove(dir_ / files[i]);
            } else {
                EXPECT_EQ(bytes, first[i]) << files[i];
            }
        }
    }
    // A 640x350 8-bit RGB PNG: the signature, then IHDR's width, height, depth and colour type.
    const std::string png = first[0];
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The eight bytes of the signature, four of length and four of chunk type come first, so the
    // width starts at 16. 0x0280 is 640 and 0x015E is 350; then come depth 8 and colour type 2,
    // which is RGB. The length 10 is given because the text begins with zero bytes.
    EXPECT_EQ(png.substr(16, 10), std::string("\0\0\x02\x80\0\0\x01\x5e\x08\x02", 10));
    EXPECT_EQ(first[2].size(), 641u * 350u);
}

TEST_F(HeadlessRun, ShotFilesHoldWhatTheScreenShowed) {
    // The scenario runs inside the test's own process, which did not change into the folder, so
    // the names need the full path.
    const std::string d = dir_.string();
    const ScenarioResult r =
        run_scenario("wait 0.7\nshot " + d + "/a.png\nkey space\nwait 4\nshot " + d + "/b.png",
                     {.write_files = true});
    ASSERT_EQ(r.exit_code, 0);
    ASSERT_EQ(r.captures.size(), 2u);
    for (const Capture& capture : r.captures) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, capture.file.c_str())) << capture.file;
        EXPECT_EQ(image.width, 640u);
        EXPECT_EQ(image.height, 350u);
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
        // Worked out from the display kept at the moment of the shot, so the file is compared with
        // the screen of that time and not with the final one.
        const std::vector<std::uint32_t> expected = shot_pixels(capture.display);
        // Mismatches are counted and checked once a file; a check for each pixel could print
        // 224000 failures for one bad picture.
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::uint32_t got = static_cast<std::uint32_t>(rgb[i * 3]) << 16 |
                                      static_cast<std::uint32_t>(rgb[i * 3 + 1]) << 8 |
                                      rgb[i * 3 + 2];
            differing += got != expected[i];
        }
        EXPECT_EQ(differing, 0u) << capture.file;
    }
}

TEST_F(HeadlessRun, QuitPrintsTheClosingScreenAndTheToneLogMatchesTheScenario) {
    write_file(dir_ / "script.txt", quit_script);
    const Outcome o = run("--headless script.txt --tones tones.txt");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_FALSE(fs::exists(dir_ / "never.png")) << "the script stops with the program";

    const ScenarioResult r = run_scenario(quit_script);
    ASSERT_EQ(r.exit_code, 0);
    // The program as started from a shell and the scenario helper must print the same closing
    // screen; the checks that follow can then use the helper's copy alone.
    EXPECT_EQ(o.out, r.out);
    EXPECT_TRUE(r.captures.empty());
    EXPECT_EQ(r.final_display.mode, ScreenMode::text);
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[3], "                                PIPPALOO COLORS") << "row 4, column 31";

    std::string log;
    for (const ToneItem& tone : r.tones) {
        log += tone_line(tone);
    }
    // Without a tone both logs would be empty and the comparison below would prove nothing.
    EXPECT_FALSE(r.tones.empty()) << "the Quit button's press feedback rests";
    // The log is rebuilt from the scenario's tones with the same line format, so every start,
    // pitch and length has to agree.
    EXPECT_EQ(read_file(dir_ / "tones.txt"), log);
}

TEST(Scenario, CapturesComeInScriptOrderAndBadScriptsRunNothing) {
    const ScenarioResult r = run_scenario("wait 0.3\nshot first\nwait 0.3\ndump second 1\n");
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 2u);
    EXPECT_EQ(r.captures[0].kind, EventKind::shot);
    EXPECT_EQ(r.captures[0].file, "first");
    EXPECT_EQ(r.captures[1].kind, EventKind::dump);
    EXPECT_EQ(r.captures[1].page, 1);
    EXPECT_EQ(r.captures[0].text, "") << "graphics mode has no text screen";
    EXPECT_EQ(r.out, "");
    // The version does not go backwards: the final display is at least as new as the one caught by
    // the dump.
    EXPECT_GE(r.final_display.version, r.captures[1].display.version);

    // The first line is good and the second lacks its number. That nothing was captured shows that
    // the whole script is checked before any of it runs.
    const ScenarioResult bad = run_scenario("shot x\nwait\n");
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_EQ(bad.error, "scenario:2: wait: wrong number of arguments (usage: wait S)");
    EXPECT_TRUE(bad.captures.empty());

    // The time lacks its seconds. A bad option gives the same status 2 as a bad script.
    EXPECT_EQ(run_scenario("wait 1", {.clock = "7:00"}).exit_code, 2);
}

} // namespace
} // namespace pip
