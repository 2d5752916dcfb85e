#include "host/common/desk_host.h"

#include "pictures/own_pictures.h"
#include "shell/colouring_book.h"

#include <memory>

namespace pip {

DeskHost::DeskHost(PaceSettings settings) : pacer_(*this, settings) {}

void DeskHost::run(OwnPictureFeed* own, bool kiosk) {
    // The run holds two pages and more: too much for the stack.
    const auto program = std::make_unique<Program>(*this);
    if (own != nullptr) {
        program->own_pictures = &own->pictures();
        program->own_picture_feed = own;
        own_ = own;
    }
    program->kiosk = kiosk;
    program->on_pass = [this](LoopPass pass) { set_saving_allowed(is_main_loop_pass(pass)); };
    run_colouring_book(*program);
}

void DeskHost::spend(double seconds, const Display& display) {
    if (finishing_) {
        return;
    }
    pacer_.spend(seconds, display);
    if (own_ != nullptr && pacer_.frames_presented() > 0) {
        own_->begin(); // the first frame is up, and nothing waited for own pictures
        own_ = nullptr;
    }
    if (save_requested_) {
        save_requested_ = false;
        if (saving_allowed_ && display.mode == ScreenMode::graphics) {
            save_screen(display);
        }
    }
}

PointerState DeskHost::pointer() {
    return pacer_.input().read(elapsed_s());
}

void DeskHost::warp_pointer(int x, int y) {
    pacer_.input().move_to({x, y});
}

void DeskHost::set_pointer_limits(int min_x, int max_x, int min_y, int max_y) {
    pacer_.input().set_limits(min_x, max_x, min_y, max_y);
}

void DeskHost::set_pointer_visible(bool visible) {
    pacer_.input().set_pointer_visible(visible);
}

std::optional<KeyStroke> DeskHost::next_key() {
    return pacer_.input().next_key();
}

void DeskHost::queue_tone(double frequency_hz, double sound_s, double silence_s) {
    if (finishing_) {
        return;
    }
    pacer_.note_activity(elapsed_s());
    play_tone(frequency_hz, sound_s, silence_s);
}

bool DeskHost::closing_screen_after_end() {
    finishing_ = true;
    return true;
}

void DeskHost::move_pointer_to(PagePixel pixel) {
    DeskInput& input = pacer_.input();
    if (input.move_to(pixel) && input.pointer_visible()) {
        wake(); // the drawn pointer follows the mouse at once, however long the machine sleeps
    }
}

void DeskHost::press_buttons(int bits) {
    pacer_.input().press(bits, elapsed_s());
    wake();
}

void DeskHost::release_buttons(int bits) {
    pacer_.input().release(bits, elapsed_s());
    wake();
}

void DeskHost::touch(std::int64_t finger, PagePixel at, bool down, bool up) {
    pacer_.input().touch(finger, at, down, up, elapsed_s());
    wake();
}

void DeskHost::push_key(KeyStroke stroke) {
    pacer_.input().push_key(stroke, elapsed_s());
    wake();
}

void DeskHost::note_input() {
    pacer_.input().note_input(elapsed_s());
    wake();
}

void DeskHost::request_save() {
    save_requested_ = true;
    note_input(); // the save is taken at once
}

void DeskHost::request_end() {
    end_ = true;
    wake();
}

void DeskHost::request_closing() {
    closing_requested_ = true;
    note_input();
}

bool DeskHost::wait_for_input(const Display& display, double until_s) {
    DeskInput& input = pacer_.input();
    input.settle();
    pacer_.wait_until(until_s, display);
    return input.arrived();
}

} // namespace pip
