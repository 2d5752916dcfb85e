/*
 * Stands between a person's input and the program's loops: events are passed to the pacer's input
 * and wake the host, and the program collects them through the Host calls. Requests wait as flags
 * or a count until the program asks or the next spend comes. The callback set in run reports which
 * loop is running, which moves the save gate and, together with the awaited keys and the
 * keyboard's use, decides the keys offered on the screen.
 */
#include "host/common/desk_host.h"

#include "program/fill_history.h"
#include "pictures/own_pictures.h"
#include "shell/colouring_book.h"

#include <algorithm>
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
    program->on_pass = [this](LoopPass pass) {
        set_saving_allowed(is_main_loop_pass(pass));
        pacer_.set_pointer_followed(pass == LoopPass::chooser_pick);
        const bool in_picture = pass == LoopPass::picture || pass == LoopPass::arrow_picture;
        if (in_picture != in_picture_) {
            in_picture_ = in_picture;
            update_keys();
        }
    };
    run_colouring_book(*program);
}

void DeskHost::spend(double seconds, const Display& display) {
    if (finishing_) {
        return;
    }
    pacer_.spend(seconds, display);
    // Tested after the pacer has spent its time, as that may have put up the first frame; clearing
    // own_ lets the feed begin only once in a run.
    if (own_ != nullptr && pacer_.frames_presented() > 0) {
        own_->begin(); // the first frame is up, and nothing waited for own pictures
        own_ = nullptr;
    }
    if (save_requested_) {
        // The request is used up even if the gate is shut or the screen is not a graphics one, so
        // a save asked for in a dialog does not go off later in a picture.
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
    // From here end_requested answers no although end_ stays set, so the loops are not told to end
    // again while the closing screen is drawn.
    finishing_ = true;
    return true;
}

void DeskHost::move_pointer_to(PagePixel pixel) {
    // Kept as it came, before the limits: a press on the strip is found even where the program
    // holds its pointer away from the bottom edge.
    last_at_ = pixel;
    DeskInput& input = pacer_.input();
    if (input.move_to(pixel) && input.pointer_visible()) {
        wake(); // the drawn pointer follows the mouse at once, however long the machine sleeps
    }
}

void DeskHost::press_buttons(int bits) {
    // Only a press with bit 0 set can type a strip key, and then the whole press is kept from the
    // program, other bits included.
    if ((bits & 1) != 0) {
        if (const OnScreenKey* key = strip_key_at(last_at_)) {
            type_on_screen_key(*key);
            return; // the key's, not the program's
        }
    }
    pacer_.input().press(bits, elapsed_s());
    wake();
}

void DeskHost::release_buttons(int bits) {
    pacer_.input().release(bits, elapsed_s());
    wake();
}

void DeskHost::touch(std::int64_t finger, PagePixel at, bool down, bool up) {
    if (down) {
        // Only a finger going down ends the keyboard's turn; moves and lifts leave the offered
        // keys alone.
        keyboard_in_use_ = false;
        update_keys();
        if (const OnScreenKey* key = strip_key_at(at)) {
            type_on_screen_key(*key); // the finger is the key's; the program never sees it
            return;
        }
    }
    pacer_.input().touch(finger, at, down, up, elapsed_s());
    wake();
}

void DeskHost::push_key(KeyStroke stroke) {
    // On-screen keys go through type_on_screen_key instead, or tapping one would count as a
    // keyboard and take the strip away.
    keyboard_in_use_ = true;
    update_keys();
    pacer_.input().push_key(stroke, elapsed_s());
    wake();
}

void DeskHost::type_on_screen_key(const OnScreenKey& key) {
    if (key.undo) {
        request_undo();
        return;
    }
    pacer_.input().push_key(key.stroke, elapsed_s());
    wake();
}

void DeskHost::await_keys(AwaitedKeys keys) {
    awaited_ = keys;
    update_keys();
}

KeyStrip DeskHost::keys_wanted() const {
    // The order sets the priority: a keyboard in use hides everything, then come the keys the
    // program waits for, and Undo is offered only when it waits for none. In a picture that awaits
    // digits, the strip is therefore digits.
    if (keyboard_in_use_) {
        return KeyStrip::none;
    }
    switch (awaited_) {
    case AwaitedKeys::digits:
        return KeyStrip::digits;
    case AwaitedKeys::arrow_drawing:
        return KeyStrip::arrow_drawing;
    case AwaitedKeys::space:
        return KeyStrip::space;
    case AwaitedKeys::none:
        break;
    }
    return in_picture_ ? KeyStrip::undo : KeyStrip::none;
}

void DeskHost::update_keys() {
    const KeyStrip wanted = keys_wanted();
    if (wanted != offered_) {
        // Set before the host is told, so keys_offered already gives the new strip inside
        // offer_keys.
        offered_ = wanted;
        offer_keys(wanted);
    }
}

const OnScreenKey* DeskHost::strip_key_at(PagePixel at) const {
    // Asks what the pacer shows rather than offered_, since a host may offer the keys its own way
    // with no strip drawn on the page.
    const KeyStrip shown = pacer_.keys_shown();
    const std::optional<std::size_t> index = key_at(shown, at);
    return index ? &on_screen_keys(shown)[*index] : nullptr;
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
    // Nothing clears this or end_ again, unlike the save and undo requests, which are used up when
    // answered.
    closing_requested_ = true;
    note_input();
}

void DeskHost::request_undo() {
    // A finger drumming on Undo while the machine is busy asks for no more than there can be.
    undos_requested_ = std::min(undos_requested_ + 1, static_cast<int>(FillHistory::most_steps));
    note_input();
}

bool DeskHost::undo_requested() {
    if (undos_requested_ == 0) {
        return false;
    }
    --undos_requested_;
    return true;
}

bool DeskHost::wait_for_input(const Display& display, double until_s) {
    DeskInput& input = pacer_.input();
    // Clears only the mark of arrival, so the result speaks of input that came during this wait;
    // keys typed earlier stay queued for next_key.
    input.settle();
    pacer_.wait_until(until_s, display);
    return input.arrived();
}

} // namespace pip
