// The window host's family and classroom parts on SDL's dummy drivers: F2 saves the screen with
// a message over the page, and the kiosk holds on to the screen until the program's own Quit.
#include "host/common/overlay_message.h"
#include "host/file_checks.h"
#include "host/sdl/keys.h"
#include "host/sdl/picture_save.h"
#include "host/sdl/window_host.h"
#include "sdl_fixture.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace pip {
namespace {

TEST(SdlSaveKeys, F2AndCtrlSSaveAndNothingElseDoes) {
    constexpr KeyPress save{KeyPress::Kind::save_picture, {}};
    struct Case {
        SDL_Scancode code;
        std::uint16_t modifiers;
        bool saves;
    };
    const Case cases[] = {
        {SDL_SCANCODE_F2, KMOD_NONE, true},  {SDL_SCANCODE_F2, KMOD_LSHIFT, true},
        {SDL_SCANCODE_S, KMOD_LCTRL, true},  {SDL_SCANCODE_S, KMOD_RCTRL, true},
        {SDL_SCANCODE_S, KMOD_NONE, false},  {SDL_SCANCODE_S, KMOD_LCTRL | KMOD_RALT, false},
        {SDL_SCANCODE_F3, KMOD_NONE, false}, {SDL_SCANCODE_A, KMOD_LCTRL, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_press(c.code, c.modifiers) == save, c.saves)
            << SDL_GetScancodeName(c.code) << " mod " << c.modifiers;
    }
}

// A blue page in a window of 1280 by 960, so that a message box shows against it.
class SdlFamilyHost : public SdlHostFixture {
  protected:
    void SetUp() override {
        SdlHostFixture::SetUp();
        display_.pages[0].fill(1);
        ++display_.version;
    }

    void open(WindowOptions options) {
        SdlHostFixture::open(options);
        if (HasFatalFailure()) {
            return;
        }
        SDL_SetWindowSize(host_->window(), 1280, 960);
        host_->spend(slice_s, display_);
    }
    std::size_t files_in(const std::filesystem::path& folder) {
        if (!std::filesystem::is_directory(folder)) {
            return 0;
        }
        const auto entries = std::filesystem::directory_iterator(folder);
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    // The frame line of a message box as wide as text, at its left end, on the row across its
    // middle: white while the message shows.
    static PagePixel box_left_edge(std::size_t characters) {
        const int width = static_cast<int>(characters) * 8 + 10;
        return {overlay_message_centre_x - width / 2, overlay_message_top + 9};
    }

    ScratchFolder scratch_{"window-save"};
};

TEST_F(SdlFamilyHost, F2InAMainLoopSavesBothFilesAndShowsSavedForAWhile) {
    const auto folder = scratch_.path() / "saves";
    WindowOptions options;
    options.save_dir = folder.string();
    open(options);
    const PagePixel edge = box_left_edge(5);
    EXPECT_EQ(shown_at_page(edge.x, edge.y), ega_rgb(1));

    // Outside the main loops (the title, a dialog) the key does nothing.
    push_key(SDL_SCANCODE_F2);
    host_->spend(slice_s, display_);
    EXPECT_EQ(files_in(folder), 0u);
    EXPECT_EQ(host_->saved_pictures_place(), "") << "the closing notice names no folder";

    host_->set_saving_allowed(true);
    push_key(SDL_SCANCODE_F2);
    push_key(SDL_SCANCODE_F2, KMOD_NONE, 1); // the key held: one save
    host_->spend(slice_s, display_);
    host_->spend(slice_s, display_);
    EXPECT_EQ(files_in(folder), 2u) << "the screen and the drawing area";
    EXPECT_EQ(host_->saved_pictures_place(), folder_as_read(folder, std::getenv))
        << "for the closing notice";
    EXPECT_FALSE(host_->next_key()) << "the key is the host's, not the program's";
    EXPECT_EQ(shown_at_page(edge.x, edge.y), 0xFFFFFFu) << "the message's frame";
    EXPECT_EQ(shown_at_page(edge.x - 1, edge.y), ega_rgb(1));
    EXPECT_EQ(display_.pages[0][static_cast<std::size_t>(edge.y * page_width + edge.x)], 1)
        << "never drawn into the page";

    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto png = read_png(entry.path());
        ASSERT_TRUE(png) << entry.path();
        EXPECT_EQ(png->at(0, 0), 0xFF000000 | ega_rgb(1)) << "without the message";
    }

    // Once its time is up the message goes, with nothing else changing on the screen.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start <
           std::chrono::duration<double>(overlay_message_s + 0.2)) {
        host_->spend(slice_s, display_);
    }
    EXPECT_EQ(shown_at_page(edge.x, edge.y), ega_rgb(1));

    push_key(SDL_SCANCODE_S, KMOD_LCTRL);
    host_->spend(slice_s, display_);
    EXPECT_EQ(files_in(folder), 4u) << "Ctrl+S saves a second pair beside the first";
}

TEST_F(SdlFamilyHost, AFolderThatCannotBeWrittenSaysSoAndGoesOn) {
    std::ofstream(scratch_.path() / "a-file") << "in the way";
    WindowOptions options;
    options.save_dir = (scratch_.path() / "a-file" / "saves").string();
    open(options);
    host_->set_saving_allowed(true);
    testing::internal::CaptureStderr();
    push_key(SDL_SCANCODE_F2);
    host_->spend(slice_s, display_);
    host_->spend(slice_s, display_);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not save"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
    const PagePixel wide = box_left_edge(std::string_view("Could not save").size());
    EXPECT_EQ(shown_at_page(wide.x, wide.y), 0xFFFFFFu) << "the longer message's frame";
    EXPECT_FALSE(host_->end_requested());
}

// The window holds its save folder from the first F2 on: a link put in the folder's place goes
// unfollowed, saves go on into the folder wherever it went, and only once that folder is removed
// is the name opened again, where a link is refused and a new folder taken.
TEST_F(SdlFamilyHost, TheSaveFolderIsHeldFromTheFirstSave) {
    const auto folder = scratch_.path() / "saves";
    const auto moved = scratch_.path() / "moved";
    const auto elsewhere = scratch_.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    WindowOptions options;
    options.save_dir = folder.string();
    open(options);
    host_->set_saving_allowed(true);
    const auto save = [&] {
        testing::internal::CaptureStderr();
        push_key(SDL_SCANCODE_F2);
        host_->spend(slice_s, display_);
        host_->spend(slice_s, display_);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(save(), "");
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory_symlink(elsewhere, folder);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(files_in(moved), 4u) << "both saves in the folder the first one opened";
    EXPECT_EQ(files_in(elsewhere), 0u) << "nothing through the link";

    std::filesystem::remove_all(moved);
    EXPECT_NE(save().find("it is a link"), std::string::npos);
    EXPECT_EQ(files_in(elsewhere), 0u);
    std::filesystem::remove(folder);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(files_in(folder), 2u) << "a folder of its own again";
}

TEST_F(SdlFamilyHost, TheKioskIgnoresTheCloseAndTheFullscreenKeysButNotSigterm) {
    WindowOptions options;
    options.kiosk = true;
    // Even where the user lets screen savers run over programs, the kiosk keeps it off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    open(options);
    SDL_ResetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER);
    EXPECT_TRUE(fullscreen());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // Held whenever the window has the focus (the dummy driver never gives it).
    const Uint32 grabs = SDL_WINDOW_KEYBOARD_GRABBED | SDL_WINDOW_MOUSE_GRABBED;
    EXPECT_EQ(SDL_GetWindowFlags(host_->window()) & grabs, grabs);

    push_close();
    push_key(SDL_SCANCODE_F11);
    push_key(SDL_SCANCODE_RETURN, KMOD_LALT);
    push_key(SDL_SCANCODE_F4, KMOD_LALT);
    host_->spend(slice_s, display_);
    host_->spend(slice_s, display_);
    EXPECT_FALSE(host_->end_requested()) << "the close button";
    EXPECT_TRUE(fullscreen()) << "F11 and Alt+Enter";
    EXPECT_FALSE(host_->next_key()) << "Alt+F4 reaches nobody";
    EXPECT_FALSE(host_->closing_requested());
    push_key(SDL_SCANCODE_ESCAPE, KMOD_LCTRL | KMOD_LSHIFT);
    host_->spend(slice_s, display_);
    EXPECT_TRUE(host_->closing_requested()) << "a grown-up's Shift+Ctrl+Escape";
    EXPECT_FALSE(host_->next_key()) << "and it types nothing";

    // The closing screen's hold is not cut short by a close either.
    display_.mode = ScreenMode::text;
    push_close();
    host_->program_ended(display_);
    EXPECT_FALSE(host_->end_requested());

    SDL_Event quit{};
    quit.type = SDL_QUIT; // what SIGTERM becomes
    push(quit);
    for (int i = 0; i < 3 && !host_->end_requested(); ++i) {
        host_->spend(slice_s, display_);
    }
    EXPECT_TRUE(host_->end_requested());
}

TEST_F(SdlFamilyHost, WithoutTheKioskTheCloseStillEnds) {
    open({});
    EXPECT_FALSE(fullscreen());
    push_key(SDL_SCANCODE_ESCAPE, KMOD_LCTRL | KMOD_LSHIFT);
    host_->spend(slice_s, display_);
    EXPECT_FALSE(host_->closing_requested()) << "Shift+Ctrl+Escape is the kiosk's alone";
    push_close();
    host_->spend(slice_s, display_);
    EXPECT_TRUE(host_->end_requested());
}

} // namespace
} // namespace pip
