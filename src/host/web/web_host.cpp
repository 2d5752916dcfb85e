#include "host/web/web_host.h"

#include "host/common/frame.h"
#include "host/common/overlay_message.h"
#include "host/common/picture_scale.h"
#include "host/web/page_glue.h"
#include "host/web/page_keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <string>

namespace pip {

namespace {

// How often the time of day is read from the page's date.
constexpr double clock_reread_s = 0.5;

// Each wake of the page costs far more than a desktop's, hence quiet slices longer than the
// window host's; a machine that runs behind still lets the page paint and take its events once a
// display frame.
constexpr PaceSettings page_pace{0.25, 1.0, 1.0 / 60.0, 1.0 / 5.0};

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
    host.mouse_seen();
    host.move_pointer_to(host.page_pixel_at(event->clientX, event->clientY));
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
            host.touch(point.identifier, host.page_pixel_at(point.clientX, point.clientY),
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
    if (press.kind == KeyPress::Kind::undo) {
        host_of(user_data).request_undo();
        return EM_TRUE; // not the page's own undo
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

EM_BOOL on_undo_button(int, const EmscriptenMouseEvent*, void* user_data) {
    host_of(user_data).request_undo();
    return EM_TRUE;
}

EM_BOOL on_key_button(int, const EmscriptenMouseEvent*, void* user_data) {
    const auto* button = static_cast<const WebHost::KeyButton*>(user_data);
    button->host->type_on_screen_key(*button->key);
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

WebHost::WebHost() : DeskHost(page_pace), canvas_(static_cast<std::size_t>(page_pixels)) {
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
    emscripten_set_click_callback("#undo", self, EM_FALSE, on_undo_button);
    // The page's key buttons are named by strip and place: #key-1-0 is the first digit.
    for (const KeyStrip strip : {KeyStrip::digits, KeyStrip::arrow_drawing, KeyStrip::space}) {
        const std::span<const OnScreenKey> keys = on_screen_keys(strip);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            key_button_ids_.push_back("#key-" + std::to_string(static_cast<int>(strip)) + "-" +
                                      std::to_string(i));
            key_buttons_.push_back({this, &keys[i]});
        }
    }
    for (std::size_t i = 0; i < key_buttons_.size(); ++i) {
        emscripten_set_click_callback(key_button_ids_[i].c_str(), &key_buttons_[i], EM_FALSE,
                                      on_key_button);
    }
    pacer().draw_pointer(pip_page_has_mouse() != 0);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, on_resize);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, EM_FALSE,
                                             on_fullscreen);
    update_layout();
}

WebHost::~WebHost() {
    emscripten_html5_remove_all_event_listeners();
}

double WebHost::elapsed_s() {
    return (emscripten_get_now() - start_ms_) / 1000.0;
}

double WebHost::clock_seconds() {
    // The page's date is costly to read and the system polls the clock thousands of times a
    // second: it is read twice a second and the page's own fine clock counts on from there.
    const double now = elapsed_s();
    if (clock_read_at_s_ < 0.0 || now - clock_read_at_s_ > clock_reread_s) {
        clock_at_read_s_ = pip_page_clock();
        clock_read_at_s_ = now;
    }
    return std::clamp(clock_at_read_s_ + (now - clock_read_at_s_), 0.0, latest_clock_reading_s);
}

void WebHost::sleep(double seconds) {
    pip_page_sleep(std::max(seconds, 0.0) * 1000.0);
    last_yield_s_ = elapsed_s();
    if (layout_due_) {
        update_layout();
    }
}

void WebHost::take_input() {
    // Input comes in only while the page has its turn; a turn costs, so not more than a frame's.
    if (elapsed_s() - last_yield_s_ > page_pace.busy_input_interval_s) {
        sleep(0.0);
    }
}

void WebHost::wake() {
    pip_page_wake();
}

void WebHost::offer_keys(KeyStrip keys) {
    pip_page_keys(static_cast<int>(keys));
}

void WebHost::mouse_seen() {
    if (!pacer().pointer_drawn() && pip_page_has_mouse() != 0) {
        pacer().draw_pointer(true);
    }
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
    pacer().forget_shown(); // the resized canvas is blank until the next frame
}

PagePixel WebHost::page_pixel_at(double client_x, double client_y) const {
    return page_pixel(view_, {client_x, client_y});
}

void WebHost::play_tone(double frequency_hz, double sound_s, double silence_s) {
    auto sane = [](double seconds) {
        return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    };
    sound_s = sane(sound_s);
    silence_s = sane(silence_s);
    const double now = elapsed_s();
    sound_end_s_ = std::max(now, sound_end_s_) + sound_s + silence_s;
    const bool audible = std::isfinite(frequency_hz) && frequency_hz > 0.0;
    pip_page_tone(audible ? frequency_hz : 0.0, sound_s, silence_s);
}

double WebHost::sound_queued_seconds() {
    return std::max(0.0, sound_end_s_ - elapsed_s());
}

void WebHost::show(std::span<const std::uint32_t> frame, std::span<const RowRun> runs, bool) {
    for (const RowRun run : runs) {
        const auto first = static_cast<std::ptrdiff_t>(run.first) * page_width;
        const auto end = first + static_cast<std::ptrdiff_t>(run.count) * page_width;
        std::transform(frame.begin() + first, frame.begin() + end, canvas_.begin() + first,
                       canvas_pixel);
        pip_page_show_rows(canvas_.data(), run.first, run.count, run.left, run.right - run.left);
    }
}

void WebHost::save_screen(const Display& display) {
    Image image = saved_screen_image(shot_pixels(display));
    std::transform(image.pixels.begin(), image.pixels.end(), image.pixels.begin(), canvas_pixel);
    pip_page_download(image.pixels.data(), image.width, image.height);
    saved_ = true;
    // The window's sign that it worked, over the page as the pointer is.
    pacer().show_message("Saved", elapsed_s() + overlay_message_s);
}

std::string WebHost::saved_pictures_place() {
    return saved_ ? "the browser's downloads" : "";
}

void WebHost::program_ended(const Display& display) {
    pip_page_ended();
    for (;;) {
        wait_for_input(display, elapsed_s() + 1.0);
    }
}

} // namespace pip
