#include "host/web/web_host.h"

#include "host/common/frame.h"
#include "host/common/picture_scale.h"
#include "host/common/pointer_art.h"
#include "host/web/page_glue.h"
#include "host/web/page_keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace pip {

namespace {

// The machine sleeps once it is this far ahead of the real clock; input cuts a sleep short.
constexpr double longest_slice_s = 1.0 / 60.0;
// After this long with nothing shown, heard or typed the machine is only polling, and may sleep
// in longer slices: what it then does first (a countdown minute, say) shows a little late. Each
// wake of the page costs far more than a desktop's, hence slices longer than the window host's.
constexpr double quiet_after_s = 1.0;
constexpr double quiet_slice_s = 0.25;
// Waits shorter than this are left as debt for the next sleep.
constexpr double shortest_wait_s = 0.001;
// How far the machine may fall behind the real clock and then catch up at full speed.
constexpr double most_lag_s = 0.1;
// One operation's cost is taken up to this; nothing the system does costs more.
constexpr double longest_spend_s = 10.0;
// The real clock is read once per this much period time, not on every operation: a reading
// costs a call out of wasm, and the machine reports thousands of operations a second.
constexpr double clock_check_s = 0.5e-3;
// A machine that runs behind still lets the page paint and take its events this often.
constexpr double yield_interval_s = 1.0 / 60.0;
constexpr double frame_interval_s = 1.0 / 60.0;
// The adapter's text blink: 16 frames on, 16 off at 60 Hz.
constexpr double blink_half_s = 16.0 / 60.0;

constexpr const char* stage_target = "#stage";

WebHost& host_of(void* user_data) {
    return *static_cast<WebHost*>(user_data);
}

// The page numbers buttons 0 left, 1 middle, 2 right.
int button_bit(unsigned short button) {
    switch (button) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 2:
        return 2;
    default:
        return 0;
    }
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* event, void* user_data) {
    WebHost& host = host_of(user_data);
    host.move_pointer_to(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        host.press_buttons(button_bit(event->button));
        return EM_TRUE; // no text selection, no focus change
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        host.release_buttons(button_bit(event->button));
    }
    return EM_FALSE;
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* event, void* user_data) {
    WebHost& host = host_of(user_data);
    const int count = std::clamp(event->numTouches, 0, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (point.isChanged) {
            host.touch(point.identifier, point.clientX, point.clientY,
                       type == EMSCRIPTEN_EVENT_TOUCHSTART,
                       type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
        }
    }
    // One finger is the program's: no scrolling and no mouse events made up from it. With two
    // or more the browser may zoom, as a reader of the page expects.
    return event->numTouches > 1 ? EM_FALSE : EM_TRUE;
}

EM_BOOL on_key(int, const EmscriptenKeyboardEvent* event, void* user_data) {
    const KeyPress press =
        page_key(event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
    if (press.kind == KeyPress::Kind::toggle_fullscreen) {
        // Inside the key's own event, so the browser allows the request.
        if (!event->repeat) {
            pip_page_toggle_fullscreen();
        }
        return EM_TRUE;
    }
    if (press.kind == KeyPress::Kind::save_picture) {
        if (!event->repeat) {
            host_of(user_data).request_save();
        }
        return EM_TRUE; // not the browser's own "save page"
    }
    if (press.kind == KeyPress::Kind::stroke) {
        host_of(user_data).push_key(press.stroke);
        return EM_TRUE; // Tab, Backspace, Space and the F-keys are the program's, not the page's
    }
    return EM_FALSE;
}

EM_BOOL on_save_button(int, const EmscriptenMouseEvent*, void* user_data) {
    host_of(user_data).request_save();
    return EM_TRUE;
}

EM_BOOL on_resize(int, const EmscriptenUiEvent*, void* user_data) {
    host_of(user_data).layout_changed();
    return EM_FALSE;
}

// The stage changes size in and out of fullscreen even when the window does not.
EM_BOOL on_fullscreen(int, const EmscriptenFullscreenChangeEvent*, void* user_data) {
    host_of(user_data).layout_changed();
    return EM_FALSE;
}

// 0xRRGGBB to the canvas's bytes R, G, B, A in memory.
std::uint32_t canvas_pixel(std::uint32_t rgb) {
    return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

} // namespace

WebHost::WebHost()
    : frame_(static_cast<std::size_t>(page_pixels)),
      composed_(static_cast<std::size_t>(page_pixels)),
      canvas_(static_cast<std::size_t>(page_pixels)) {
    start_ms_ = emscripten_get_now();
    pip_page_open();
    void* self = this;
    emscripten_set_mousedown_callback(stage_target, self, EM_TRUE, on_mouse);
    // Moves and releases anywhere on the page count, so a drag that leaves the stage ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on_mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on_mouse);
    emscripten_set_touchstart_callback(stage_target, self, EM_TRUE, on_touch);
    emscripten_set_touchmove_callback(stage_target, self, EM_TRUE, on_touch);
    emscripten_set_touchend_callback(stage_target, self, EM_TRUE, on_touch);
    emscripten_set_touchcancel_callback(stage_target, self, EM_TRUE, on_touch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on_key);
    emscripten_set_click_callback("#save", self, EM_FALSE, on_save_button);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, on_resize);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE,
                                             on_fullscreen);
    update_layout();
}

WebHost::~WebHost() {
    emscripten_html5_remove_all_event_listeners();
}

double WebHost::elapsed_s() const {
    return (emscripten_get_now() - start_ms_) / 1000.0;
}

double WebHost::clock_seconds() {
    return std::clamp(pip_page_clock(), 0.0, 86400.0 - 1e-6);
}

void WebHost::spend(double seconds, const Display& display) {
    if (save_requested_) {
        save_picture_now(display);
    }
    due_s_ += seconds > 0.0 ? std::min(seconds, longest_spend_s) : 0.0;
    if (due_s_ < next_clock_check_s_) {
        return;
    }
    const double now = elapsed_s();
    due_s_ = std::max(due_s_, now - most_lag_s);
    const double slice_s = now - active_s_ > quiet_after_s ? quiet_slice_s : longest_slice_s;
    if (due_s_ - now > slice_s) {
        wait_until(due_s_, display);
        if (input_arrived_) {
            // The machine reacts now; the rest of the slice is forgiven, not owed.
            input_arrived_ = false;
            due_s_ = std::min(due_s_, elapsed_s());
        }
    } else if (now - last_yield_s_ > yield_interval_s) {
        present_if_due(display);
        sleep_for(0.0);
    }
    next_clock_check_s_ = due_s_ + clock_check_s;
}

void WebHost::wait_until(double target_s, const Display& display) {
    for (;;) {
        present_if_due(display);
        if (input_arrived_) {
            return;
        }
        const double now = elapsed_s();
        double wait_s = target_s - now;
        if (wait_s < shortest_wait_s) {
            return;
        }
        if (display.mode == ScreenMode::text) {
            wait_s = std::min(wait_s, (std::floor(now / blink_half_s) + 1.0) * blink_half_s - now);
        }
        if (frame_changed(display, now)) {
            wait_s = std::min(wait_s, next_frame_s_ - now);
        }
        sleep_for(std::max(wait_s, 0.0));
    }
}

void WebHost::sleep_for(double seconds) {
    pip_page_sleep(seconds * 1000.0);
    last_yield_s_ = elapsed_s();
}

void WebHost::input() {
    input_arrived_ = true;
    active_s_ = elapsed_s();
    pip_page_wake();
}

void WebHost::layout_changed() {
    layout_due_ = true;
    pip_page_wake();
}

void WebHost::update_layout() {
    std::array<double, 5> stage{};
    pip_page_stage(stage.data());
    const auto [left, top, width, height, ratio] = stage;
    const Viewport css = fit_viewport({static_cast<int>(width), static_cast<int>(height)});
    // The prescale is counted in the screen's own pixels, which are finer on dense screens.
    const double density = ratio > 0.0 ? ratio : 1.0;
    const Size factors = prescale_factors({0, 0, static_cast<int>(std::lround(css.width * density)),
                                           static_cast<int>(std::lround(css.height * density))});
    pip_page_place(css.x, css.y, css.width, css.height, page_width * factors.width,
                   page_height * factors.height);
    view_ = {static_cast<int>(std::lround(left)) + css.x,
             static_cast<int>(std::lround(top)) + css.y, css.width, css.height};
    layout_due_ = false;
    shown_.forget(); // the resized canvas is blank until the next frame
}

void WebHost::move_pointer_to(double client_x, double client_y) {
    const PagePixel moved = clamped(page_pixel(view_, {client_x, client_y}));
    if (pointer_visible_ && moved != pointer_) {
        // The drawn pointer follows the mouse at once, however long the machine would sleep.
        pip_page_wake();
    }
    pointer_ = moved;
}

PagePixel WebHost::clamped(PagePixel pixel) const {
    return limits_.clamp(pixel);
}

void WebHost::press_buttons(int bits) {
    buttons_ |= bits;
    pressed_since_read_ |= bits;
    input();
}

void WebHost::release_buttons(int bits) {
    buttons_ &= ~bits;
    input();
}

void WebHost::touch(int finger, double client_x, double client_y, bool down, bool up) {
    if (down && !finger_) {
        finger_ = finger;
        move_pointer_to(client_x, client_y);
        press_buttons(1);
        return;
    }
    if (finger_ != finger) {
        return;
    }
    move_pointer_to(client_x, client_y);
    if (up) {
        finger_.reset();
        release_buttons(1);
    }
}

PointerState WebHost::pointer() {
    const PointerState state{pointer_.x, pointer_.y, buttons_ | pressed_since_read_};
    pressed_since_read_ = 0;
    return state;
}

void WebHost::warp_pointer(int x, int y) {
    // A page cannot move the desktop's pointer; the drawn one moves until the mouse does.
    pointer_ = clamped({x, y});
}

void WebHost::set_pointer_limits(int min_x, int max_x, int min_y, int max_y) {
    limits_.set(min_x, max_x, min_y, max_y);
    pointer_ = clamped(pointer_);
}

std::optional<KeyStroke> WebHost::next_key() {
    return keys_.next();
}

void WebHost::push_key(KeyStroke stroke) {
    keys_.push(stroke);
    input();
}

void WebHost::queue_tone(double frequency_hz, double sound_s, double silence_s) {
    auto sane = [](double seconds) {
        return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    };
    sound_s = sane(sound_s);
    silence_s = sane(silence_s);
    const double now = elapsed_s();
    active_s_ = now;
    sound_end_s_ = std::max(now, sound_end_s_) + sound_s + silence_s;
    const bool audible = std::isfinite(frequency_hz) && frequency_hz > 0.0;
    pip_page_tone(audible ? frequency_hz : 0.0, sound_s, silence_s);
}

double WebHost::sound_queued_seconds() {
    return std::max(0.0, sound_end_s_ - elapsed_s());
}

bool WebHost::blink_on(double now_s) const {
    return std::fmod(now_s, 2.0 * blink_half_s) < blink_half_s;
}

bool WebHost::frame_changed(const Display& display, double now_s) const {
    return layout_due_ || !shown_.same(display) || shown_pointer_visible_ != pointer_visible_ ||
           (pointer_visible_ && shown_pointer_ != pointer_) ||
           (display.mode == ScreenMode::text && shown_blink_ != blink_on(now_s));
}

void WebHost::present_if_due(const Display& display) {
    const double now = elapsed_s();
    if (now < next_frame_s_ || !frame_changed(display, now)) {
        return;
    }
    present(display, now);
    next_frame_s_ = now + frame_interval_s;
}

void WebHost::present(const Display& display, double now_s) {
    if (layout_due_) {
        update_layout();
    }
    const bool blink = blink_on(now_s);
    if (rendered_version_ != display.version ||
        (display.mode == ScreenMode::text && rendered_blink_ != blink)) {
        render_frame(display, frame_, blink);
        rendered_version_ = display.version;
        rendered_blink_ = blink;
    }
    const std::vector<std::uint32_t>* shown = &frame_;
    if (pointer_visible_) {
        composed_ = frame_;
        draw_pointer(composed_, pointer_.x, pointer_.y);
        shown = &composed_;
    }
    std::transform(shown->begin(), shown->end(), canvas_.begin(), canvas_pixel);
    pip_page_show(canvas_.data(), page_width, page_height);
    shown_.remember(display);
    shown_blink_ = blink;
    shown_pointer_ = pointer_;
    shown_pointer_visible_ = pointer_visible_;
    active_s_ = now_s;
}

void WebHost::request_save() {
    save_requested_ = true;
    input();
}

void WebHost::save_picture_now(const Display& display) {
    save_requested_ = false;
    if (!saving_allowed_ || display.mode != ScreenMode::graphics) {
        return;
    }
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(page_pixels));
    render_frame(display, screen);
    Image image = scaled_area(screen, whole_screen, width_at_4_3(whole_screen, saved_screen_height),
                              saved_screen_height);
    std::transform(image.pixels.begin(), image.pixels.end(), image.pixels.begin(), canvas_pixel);
    pip_page_download(image.pixels.data(), image.width, image.height);
    saved_ = true;
}

std::string WebHost::saved_pictures_place() {
    return saved_ ? "the browser's downloads" : "";
}

void WebHost::program_ended(const Display& display) {
    pip_page_ended();
    for (;;) {
        input_arrived_ = false;
        wait_until(elapsed_s() + quiet_after_s, display);
    }
}

} // namespace pip
