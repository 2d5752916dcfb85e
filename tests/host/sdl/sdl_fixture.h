// A window host on SDL's dummy video and audio drivers for the window tests: the events a test
// pushes, the window's full-screen state and the colours its renderer shows.
#pragma once

#include "host/sdl/window_host.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pip {

// Long enough that a spend always sleeps and a frame is always due.
constexpr double slice_s = 0.06;

class SdlHostFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // CTest sets these; a run by hand gets them too unless the caller chose otherwise.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        notice_ = std::tmpfile();
        ASSERT_NE(notice_, nullptr);
    }
    void TearDown() override {
        host_.reset();
        if (notice_ != nullptr) {
            std::fclose(notice_);
        }
    }

    // The closing notice goes to a scratch file, not the terminal running the tests.
    void open(WindowOptions options) {
        host_.reset();
        Message why;
        host_ = WindowHost::open(options, why, notice_);
        ASSERT_TRUE(host_) << why.text();
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void push_mouse(Uint32 type, int x, int y, Uint8 button = 0, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(host_->window());
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(host_->window());
            event.button.which = which;
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        push(event);
    }
    void push_key(SDL_Scancode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat;
        push(event);
    }
    void push_close() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(host_->window());
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        push(event);
    }
    bool fullscreen() {
        return (SDL_GetWindowFlags(host_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // The colour the window shows at an output pixel, as 0xRRGGBB.
    std::uint32_t shown_at(int x, int y) {
        std::uint32_t pixel = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(host_->renderer(), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4),
                  0)
            << SDL_GetError();
        return pixel & 0xFFFFFF;
    }
    // The colour the window shows at a page pixel, wherever the viewport puts it.
    std::uint32_t shown_at_page(int x, int y) {
        const OutputPoint at = output_point(host_->viewport(), {x, y});
        return shown_at(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    std::FILE* notice_ = nullptr;
    std::unique_ptr<WindowHost> host_;
    Display display_;
};

} // namespace pip
