// Every message that shows a name from outside, in every mode: one short line whatever the name
// holds (a terminal escape, a line break, a direction override, a C1 control), with the name
// shown escaped. The file modes run as the pippaloo binary, the window's saves in-process on
// SDL's dummy drivers.
#include "host/common/printable.h"
#include "host/file_checks.h"
#include "host/run_program.h"
#include "host/sdl/sdl_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

namespace fs = std::filesystem;

// A name that would colour the terminal red, break the line, turn the text backwards and start
// a control sequence, and as every message shows it.
const std::string hostile = "a\x1b[31m\n\xe2\x80\xae\xc2\x9b\x07z";
const std::string hostile_shown = "a\\x1b[31m\\x0a\\u202e\\xc2\\x9b\\x07z";
// The same without the line break, for a script's one-word file names.
const std::string hostile_word = "a\x1b[31m\xe2\x80\xae\xc2\x9b\x07z";
const std::string hostile_word_shown = "a\\x1b[31m\\u202e\\xc2\\x9b\\x07z";

// What a terminal would act on: a C0 control other than the line's end, DEL, a C1 control (in
// UTF-8, or a lone byte that is no part of a UTF-8 sequence), a direction or line control.
bool drives_the_terminal(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) {
            return true;
        }
        const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (byte >= 0x80 && (byte < 0xC2 || i + length > text.size())) {
            return true; // not the lead of a sequence
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return true;
            }
        }
        if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            return true;
        }
        i += length;
    }
    for (const char* control : {"\xe2\x80\xae", "\xe2\x80\xad", "\xe2\x81\xa6", "\xe2\x80\xa8"}) {
        if (text.find(control) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

class OutsideTextInMessages : public SdlHostFixture {
  protected:
    struct Printed {
        std::string out;
        std::string err;
    };

    // pippaloo with these arguments in the scratch folder.
    Printed run(const std::vector<std::string>& arguments) {
        const ProgramEnd ended = run_program(dir(), {arguments});
        return {ended.out, ended.err};
    }

    // F2 in a window saving into folder: what it says on standard error, and the closing
    // notice after it.
    Printed save_in_window(const fs::path& folder) {
        WindowOptions options;
        options.save_dir = folder.string();
        open(options);
        Display display;
        display.pages[0].fill(1);
        host_->set_saving_allowed(true);
        testing::internal::CaptureStderr();
        push_key(SDL_SCANCODE_F2);
        host_->spend(slice_s, display);
        host_->spend(slice_s, display);
        Printed printed;
        printed.err = testing::internal::GetCapturedStderr();
        display.mode = ScreenMode::text;
        push_key(SDL_SCANCODE_SPACE); // no need to hold the closing screen
        host_->program_ended(display);
        printed.out = read_file("/proc/self/fd/" + std::to_string(fileno(notice_)));
        return printed;
    }

    const fs::path& dir() const { return scratch_.path(); }

    ScratchFolder scratch_{"outside-text"};
};

TEST_F(OutsideTextInMessages, EveryKindOfMessageIsOneShortLineWithTheNameEscaped) {
    const fs::path d = dir();
    std::ofstream(d / "script.txt") << "wait 0.1\n";
    std::ofstream(d / (hostile + ".txt")) << "jump\n";
    std::ofstream(d / (hostile + ".quit")) << "wait 2.5\nkey space\nwait 3\nclick 40 315\n"
                                              "wait 2\nshot never.png\n";
    fs::create_directories(d / "junk");
    std::ofstream(d / "junk" / (hostile + ".png")) << "no picture here";
    fs::create_directories(d / "full");
    for (int i = 0; i < 45; ++i) {
        ASSERT_TRUE(write_square_picture(d / "full" / (std::to_string(100 + i) + ".png")));
    }
    ASSERT_TRUE(write_square_picture(d / "full" / ("~" + hostile + ".png")));
    std::ofstream(d / "a-file") << "in the way";
    // Folders whose first file's name is taken by a folder, so that the file cannot be placed.
    for (const char* first : {"p1-01.png", "pippaloo-48.png"}) {
        fs::create_directories(d / ("out-" + hostile) / first);
    }
    std::string deep;
    while (deep.size() < 120 * 1024) { // within the longest argument the system passes
        deep += hostile + "/";
    }

    struct Case {
        const char* kind;
        std::function<std::string()> printed; // the line or lines that show the name
        std::string words;                    // in the line, the name shown escaped included
    };
    const auto err = [this](std::vector<std::string> arguments) {
        return [this, arguments] { return run(arguments).err; };
    };
    const Case cases[] = {
        {"a script that cannot be read", err({"--headless", hostile + ".absent"}),
         "pippaloo: cannot read " + hostile_shown + ".absent: No such file or directory"},
        {"a bad line of a script", err({"--headless", hostile + ".txt"}),
         hostile_shown + ".txt:1: unknown command 'jump'"},
        {"a bad word in a script",
         [this] {
             std::ofstream(dir() / "word.txt") << "frob" << hostile_word << "\n";
             return run({"--headless", "word.txt"}).err;
         },
         "word.txt:1: unknown command 'frob" + hostile_word_shown + "'"},
        {"a shot that cannot be written",
         [this] {
             std::ofstream(dir() / "shot.txt") << "shot " << hostile_word << "/x.png\n";
             return run({"--headless", "shot.txt"}).err;
         },
         "shot.txt:1: cannot write " + hostile_word_shown + "/x.png: No such file or directory"},
        {"a tone log that cannot be written",
         err({"--headless", "script.txt", "--tones", hostile + "/t.txt"}),
         "pippaloo: cannot write " + hostile_shown + "/t.txt: No such file or directory"},
        {"lines that never ran", err({"--headless", hostile + ".quit"}),
         hostile_shown + ".quit:6: not run: the program ended at its closing screen first"},
        {"an own picture skipped", err({"--headless", "script.txt", "--pictures", "junk"}),
         "pippaloo: skipping " + hostile_shown + ".png: not a PNG or JPEG file"},
        {"a pictures folder that cannot be read",
         err({"--headless", "script.txt", "--pictures", deep}),
         "pippaloo: cannot read the pictures folder ..."},
        {"own pictures past the last cell", err({"--headless", "script.txt", "--pictures", "full"}),
         "pippaloo: room for 45 own pictures; ~" + hostile_shown + ".png and later left out"},
        {"a gallery file that cannot be written", err({"--gallery", "out-" + hostile}),
         "pippaloo: cannot write out-" + hostile_shown + "/p1-01.png: Is a directory"},
        {"a colouring page that cannot be written", err({"--pages", "out-" + hostile}),
         "pippaloo: cannot write out-" + hostile_shown + "/p1-01.png: Is a directory"},
        {"an icon that cannot be written", err({"--icons", "out-" + hostile}),
         "pippaloo: cannot write out-" + hostile_shown + "/pippaloo-48.png: Is a directory"},
        {"an output folder that cannot be made", err({"--gallery", "a-file/" + hostile}),
         "pippaloo: cannot create a-file/" + hostile_shown + ": Not a directory"},
        {"a window's save that cannot be made",
         [this] { return save_in_window(dir() / "a-file" / hostile).err; },
         "/a-file/" + hostile_shown + ": Not a directory"},
        {"the notice's line of the saves' folder",
         [this] {
             const std::string notice = save_in_window(dir() / hostile).out;
             return notice.substr(notice.rfind('\n', notice.size() - 2) + 1);
         },
         "Saved pictures: " + printable(dir().string(), most_path_characters) + "/" +
             hostile_shown + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string line = c.printed();
        EXPECT_NE(line.find(c.words), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        EXPECT_LT(line.size(), 400u);
        EXPECT_FALSE(drives_the_terminal(line)) << line;
    }
}

// The closing screen's row of where the saves went shows the folder escaped too, its end kept.
TEST_F(OutsideTextInMessages, TheClosingScreenShowsTheSavesFolderEscaped) {
    save_in_window(dir() / hostile);
    const std::string place = host_->saved_pictures_place();
    EXPECT_TRUE(place.ends_with("/" + hostile_shown)) << place;
    EXPECT_FALSE(drives_the_terminal(place)) << place;
}

} // namespace
} // namespace pip
