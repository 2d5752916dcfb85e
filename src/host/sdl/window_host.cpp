#include "host/sdl/window_host.h"

#include "host/common/frame.h"
#include "host/common/overlay_message.h"
#include "host/common/pointer_art.h"
#include "host/files/picture_save.h"
#include "host/sdl/keys.h"
#include "host/sdl/notice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <unistd.h>

namespace pip {

namespace {

constexpr const char* window_title = "Pippaloo Colors";

// The machine sleeps once it is this far ahead of the real clock, so an idle polling loop wakes
// the process once a display frame at most. Input cuts a sleep short (see wait_until), so a click
// is not kept waiting by a long slice.
constexpr double longest_slice_s = 1.0 / 60.0;
// After this long with nothing shown, heard or typed the machine is only polling, and may sleep
// in longer slices: what it then does first (a countdown minute, say) shows a little late.
constexpr double quiet_after_s = 1.0;
constexpr double quiet_slice_s = 0.05;
// Waits shorter than this are left as debt for the next sleep.
constexpr double shortest_wait_s = 0.001;
// How far the machine may fall behind the real clock and then catch up at full speed.
constexpr double most_lag_s = 0.1;
// One operation's cost is taken up to this; nothing the system does costs more.
constexpr double longest_spend_s = 10.0;
// When the machine runs behind and never sleeps, events are still taken this often.
constexpr double pump_interval_s = 0.004;
// A frame follows the last after this share of the refresh interval; vsync does the rest.
constexpr double frame_gate = 0.9;
// The adapter's text blink: 16 frames on, 16 off at 60 Hz.
constexpr double blink_half_s = 16.0 / 60.0;
constexpr double closing_hold_s = 3.0;

constexpr Size smallest_window{320, 240};

int button_bit(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

// Whether the renderer draws through a GL that rasterises on the CPU, as on a machine without a
// graphics driver or on a virtual display. SDL's own software renderer then does the same work
// with a quarter of the CPU and a fraction of the memory.
bool gl_in_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer_name(reinterpret_cast<const char*>(name));
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (renderer_name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Whether this machine can have a GL in hardware at all: on Linux that takes a graphics device
// node. Without one, GL would only be a software rasteriser, so it is not even loaded.
bool graphics_device_present() {
#ifdef __linux__
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
#else
    return true;
#endif
}

void use_software_renderer() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

std::tm local_time(std::time_t t) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return local;
}

} // namespace

WindowHost::WindowHost(const WindowOptions& options)
    : options_(options), fullscreen_(options.fullscreen || options.kiosk),
      frame_(static_cast<std::size_t>(page_pixels)),
      composed_(static_cast<std::size_t>(page_pixels)) {}

std::unique_ptr<WindowHost> WindowHost::open(const WindowOptions& options, std::string& error) {
    // A click that brings the window forward is a click too: a child just clicks.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, window_title);
    // In the kiosk closing the window sends no quit of its own; SIGTERM still does.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, options.kiosk ? "0" : "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<WindowHost> host(new WindowHost(options));
    if (!host->create(error)) {
        return nullptr;
    }
    return host;
}

bool WindowHost::create(std::string& error) {
    counter_start_ = SDL_GetPerformanceCounter();
    counter_period_s_ = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());

    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Size size = initial_window_size({desktop.w, desktop.h}, options_.scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen_) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, smallest_window.width, smallest_window.height);
    if (options_.kiosk) {
        SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
        SDL_SetWindowMouseGrab(window_, SDL_TRUE);
        SDL_DisableScreenSaver();
    }
    // Unless the user chose a renderer, a GL without hardware gives way to SDL's software one,
    // drawing straight to the window rather than through GL.
    const bool renderer_chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!renderer_chosen && !graphics_device_present()) {
        use_software_renderer();
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ != nullptr && !renderer_chosen && gl_in_software(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        use_software_renderer();
        renderer_ = nullptr;
    }
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    create_textures();
    if (page_texture_ == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 &&
        mode.refresh_rate > 0) {
        frame_interval_s_ = 1.0 / mode.refresh_rate;
    }
    SDL_ShowCursor(SDL_DISABLE); // our own pointer is drawn over the page
    SDL_StartTextInput();
    return true;
}

WindowHost::~WindowHost() {
    sound_.reset();
    destroy_textures();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

void WindowHost::create_textures() {
    page_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, page_width, page_height);
    if (page_texture_ != nullptr) {
        SDL_SetTextureScaleMode(page_texture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(page_texture_, SDL_BLENDMODE_NONE);
    }
    prescale_ = {};
    update_layout();
}

void WindowHost::destroy_textures() {
    for (SDL_Texture** texture : {&page_texture_, &prescaled_texture_}) {
        if (*texture != nullptr) {
            SDL_DestroyTexture(*texture);
            *texture = nullptr;
        }
    }
}

void WindowHost::update_layout() {
    SDL_GetRendererOutputSize(renderer_, &output_.width, &output_.height);
    viewport_ = fit_viewport(output_);
    Size factors = prescale_factors(viewport_);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) {
            factors.width = std::clamp(info.max_texture_width / page_width, 1, factors.width);
        }
        if (info.max_texture_height > 0) {
            factors.height = std::clamp(info.max_texture_height / page_height, 1, factors.height);
        }
    }
    if (factors == prescale_ && prescaled_texture_ != nullptr) {
        return;
    }
    if (prescaled_texture_ != nullptr) {
        SDL_DestroyTexture(prescaled_texture_);
    }
    prescale_ = factors;
    // Without a render target the page is scaled in one nearest pass: uneven, but still sharp.
    prescaled_texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          page_width * factors.width, page_height * factors.height);
    if (prescaled_texture_ != nullptr) {
        SDL_SetTextureScaleMode(prescaled_texture_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(prescaled_texture_, SDL_BLENDMODE_NONE);
    }
}

double WindowHost::elapsed_s() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter_start_) * counter_period_s_;
}

double WindowHost::clock_seconds() {
    using namespace std::chrono;
    const auto since_epoch = system_clock::now().time_since_epoch();
    const auto whole = floor<seconds>(since_epoch);
    // The local time of day changes its whole seconds only once a second; the library's time
    // zone lookup is kept out of the polling loops.
    if (whole.count() != clock_second_) {
        clock_second_ = whole.count();
        const std::tm local = local_time(static_cast<std::time_t>(clock_second_));
        clock_day_s_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + std::min(local.tm_sec, 59);
    }
    const double fraction = duration<double>(since_epoch - whole).count();
    return std::min(clock_day_s_ + fraction, 86400.0 - 1e-6);
}

void WindowHost::spend(double seconds, const Display& display) {
    due_s_ += seconds > 0.0 ? std::min(seconds, longest_spend_s) : 0.0;
    const double now = elapsed_s();
    due_s_ = std::max(due_s_, now - most_lag_s);
    const double slice_s = now - active_s_ > quiet_after_s
                               ? quiet_slice_s
                               : std::min(frame_interval_s_, longest_slice_s);
    if (due_s_ - now > slice_s) {
        wait_until(due_s_, display);
        if (input_arrived_) {
            // The machine reacts now; the rest of the slice is forgiven, not owed.
            input_arrived_ = false;
            due_s_ = std::min(due_s_, elapsed_s());
        }
    } else if (now - last_pump_s_ > pump_interval_s) {
        pump_events();
        present_if_due(display);
    }
    if (save_requested_) {
        save_picture_now(display);
    }
}

void WindowHost::wait_until(double target_s, const Display& display) {
    for (;;) {
        present_if_due(display);
        if (end_ || input_arrived_) {
            return;
        }
        const double now = elapsed_s();
        double wait_s = target_s - now;
        if (wait_s < shortest_wait_s) {
            // A slow present can use up the whole wait; the desktop's events still come in.
            pump_events();
            return;
        }
        if (display.mode == ScreenMode::text) {
            wait_s = std::min(wait_s, (std::floor(now / blink_half_s) + 1.0) * blink_half_s - now);
        }
        if (frame_changed(display, now)) {
            wait_s = std::min(wait_s, next_frame_s_ - now);
        }
        if (now < message_until_s_) {
            wait_s = std::min(wait_s, message_until_s_ - now);
        }
        // The wait takes in the desktop's events itself before it sleeps on them.
        SDL_Event event;
        const bool woken =
            SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(wait_s * 1000.0))) != 0;
        last_pump_s_ = elapsed_s();
        if (woken) {
            handle(event);
            pump_events();
        }
    }
}

void WindowHost::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
    last_pump_s_ = elapsed_s();
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        end_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            end_ = end_ || !options_.kiosk;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            update_layout();
            needs_present_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            needs_present_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        needs_present_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        destroy_textures();
        create_textures();
        needs_present_ = true;
        break;
    case SDL_MOUSEMOTION:
        // Touches come as finger events of their own; SDL's mouse copies of them are dropped.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            move_pointer_to(window_to_output(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            move_pointer_to(window_to_output(event.button.x, event.button.y));
            const int bit = button_bit(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                press_buttons(bit);
            } else {
                release_buttons(bit);
            }
        }
        break;
    case SDL_FINGERDOWN:
        if (!finger_) {
            finger_ = event.tfinger.fingerId;
            move_pointer_to({event.tfinger.x * output_.width, event.tfinger.y * output_.height});
            press_buttons(1);
        }
        break;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
            move_pointer_to({event.tfinger.x * output_.width, event.tfinger.y * output_.height});
            if (event.type == SDL_FINGERUP) {
                release_buttons(1);
                finger_.reset();
            }
        }
        break;
    case SDL_KEYDOWN: {
        const KeyPress press = key_press(event.key.keysym.scancode, event.key.keysym.mod);
        if (press.kind == KeyPress::Kind::toggle_fullscreen) {
            if (event.key.repeat == 0 && !options_.kiosk) {
                toggle_fullscreen();
            }
            break;
        }
        if (press.kind == KeyPress::Kind::save_picture) {
            save_requested_ = save_requested_ || event.key.repeat == 0;
            input_arrived_ = true;
            break;
        }
        if (options_.kiosk && event.key.keysym.scancode == SDL_SCANCODE_F4 &&
            (event.key.keysym.mod & KMOD_ALT) != 0) {
            break; // the desktop's close key
        }
        if (options_.kiosk && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE &&
            (event.key.keysym.mod & KMOD_CTRL) != 0 && (event.key.keysym.mod & KMOD_SHIFT) != 0) {
            closing_requested_ = true; // a grown-up ends the kiosk's session
            input_arrived_ = true;
            break;
        }
        hold_broken_ = true;
        input_arrived_ = true;
        active_s_ = elapsed_s();
        if (press.kind == KeyPress::Kind::stroke) {
            push_key(press.stroke);
        }
        break;
    }
    case SDL_TEXTINPUT:
        for (const KeyStroke stroke : text_strokes(event.text.text, SDL_GetModState())) {
            push_key(stroke);
        }
        break;
    default:
        break;
    }
}

void WindowHost::press_buttons(int bits) {
    active_s_ = elapsed_s();
    buttons_ |= bits;
    pressed_since_read_ |= bits;
    hold_broken_ = true;
    input_arrived_ = true;
}

void WindowHost::release_buttons(int bits) {
    active_s_ = elapsed_s();
    buttons_ &= ~bits;
    input_arrived_ = true;
}

OutputPoint WindowHost::window_to_output(double x, double y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        return {x, y};
    }
    // On high-density screens the renderer has more pixels than the window has coordinates.
    return {x * output_.width / width, y * output_.height / height};
}

void WindowHost::move_pointer_to(OutputPoint point) {
    pointer_ = clamped(page_pixel(viewport_, point));
}

PagePixel WindowHost::clamped(PagePixel pixel) const {
    return limits_.clamp(pixel);
}

PointerState WindowHost::pointer() {
    const PointerState state{pointer_.x, pointer_.y, buttons_ | pressed_since_read_};
    pressed_since_read_ = 0;
    return state;
}

void WindowHost::warp_pointer(int x, int y) {
    pointer_ = clamped({x, y});
    // Only a pointer already over the window is moved: the desktop's pointer elsewhere is the
    // user's own business.
    if (SDL_GetMouseFocus() != window_) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (output_.width <= 0 || output_.height <= 0) {
        return;
    }
    const OutputPoint at = output_point(viewport_, pointer_);
    SDL_WarpMouseInWindow(window_, static_cast<int>(at.x * width / output_.width),
                          static_cast<int>(at.y * height / output_.height));
}

void WindowHost::set_pointer_limits(int min_x, int max_x, int min_y, int max_y) {
    limits_.set(min_x, max_x, min_y, max_y);
    pointer_ = clamped(pointer_);
}

std::optional<KeyStroke> WindowHost::next_key() {
    return keys_.next();
}

void WindowHost::push_key(KeyStroke stroke) {
    keys_.push(stroke);
    input_arrived_ = true;
    active_s_ = elapsed_s();
}

void WindowHost::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    update_layout();
    needs_present_ = true;
}

SoundOutput& WindowHost::sound() {
    if (!sound_) {
        sound_ = std::make_unique<SoundOutput>(options_.mute);
    }
    return *sound_;
}

void WindowHost::queue_tone(double frequency_hz, double sound_s, double silence_s) {
    active_s_ = elapsed_s();
    sound().queue_tone(frequency_hz, sound_s, silence_s);
}

double WindowHost::sound_queued_seconds() {
    return sound().queued_seconds();
}

bool WindowHost::blink_on(double now_s) const {
    return std::fmod(now_s, 2.0 * blink_half_s) < blink_half_s;
}

bool WindowHost::frame_changed(const Display& display, double now_s) const {
    return needs_present_ || !shown_picture_.same(display) || shown_message_ != message_at(now_s) ||
           shown_pointer_visible_ != pointer_visible_ ||
           (pointer_visible_ && shown_pointer_ != pointer_) ||
           (display.mode == ScreenMode::text && shown_blink_ != blink_on(now_s));
}

void WindowHost::present_if_due(const Display& display) {
    const double now = elapsed_s();
    if (now < next_frame_s_ || !frame_changed(display, now)) {
        return;
    }
    present(display, now);
    next_frame_s_ = elapsed_s() + frame_interval_s_ * frame_gate;
}

void WindowHost::present(const Display& display, double now_s) {
    const bool blink = blink_on(now_s);
    if (rendered_version_ != display.version ||
        (display.mode == ScreenMode::text && rendered_blink_ != blink)) {
        render_frame(display, frame_, blink);
        rendered_version_ = display.version;
        rendered_blink_ = blink;
    }
    shown_picture_.remember(display);
    shown_blink_ = blink;
    shown_pointer_ = pointer_;
    shown_pointer_visible_ = pointer_visible_;
    shown_message_ = message_at(now_s);
    needs_present_ = false;
    active_s_ = now_s;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0 || viewport_.width <= 0 ||
        viewport_.height <= 0 || page_texture_ == nullptr) {
        return;
    }

    const std::uint32_t* pixels = frame_.data();
    if (pointer_visible_ || !shown_message_.empty()) {
        composed_ = frame_;
        draw_overlay_message(composed_, shown_message_);
        if (pointer_visible_) {
            draw_pointer(composed_, pointer_.x, pointer_.y);
        }
        pixels = composed_.data();
    }
    SDL_UpdateTexture(page_texture_, nullptr, pixels, page_width * 4);
    SDL_Texture* shown = page_texture_;
    if (prescaled_texture_ != nullptr && SDL_SetRenderTarget(renderer_, prescaled_texture_) == 0) {
        SDL_RenderCopy(renderer_, page_texture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        shown = prescaled_texture_;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderCopy(renderer_, shown, nullptr, &area);
    SDL_RenderPresent(renderer_);
    ++frames_presented_;
    // Finding a sound device can take a while, so the first frame goes first.
    sound();
}

void WindowHost::save_picture_now(const Display& display) {
    save_requested_ = false;
    if (!saving_allowed_ || display.mode != ScreenMode::graphics) {
        return;
    }
    const std::filesystem::path folder = options_.save_dir.empty()
                                             ? default_save_folder(std::getenv)
                                             : std::filesystem::path(options_.save_dir);
    std::string error;
    const bool saved =
        save_picture(display, folder, local_time(std::time(nullptr)), error).has_value();
    if (!saved) {
        std::fprintf(stderr, "pippaloo: could not save the picture: %s\n", error.c_str());
    } else {
        saved_folder_ = folder.string();
    }
    // Nothing is played: the message is all.
    message_ = saved ? "Saved" : "Could not save";
    message_until_s_ = elapsed_s() + overlay_message_s;
}

std::string_view WindowHost::message_at(double now_s) const {
    return now_s < message_until_s_ ? std::string_view(message_) : std::string_view();
}

std::string WindowHost::saved_pictures_place() {
    return saved_folder_.empty() ? "" : folder_as_read(saved_folder_, std::getenv);
}

void WindowHost::program_ended(const Display& display) {
    const bool terminal = isatty(fileno(options_.notice_out)) != 0;
    const std::string notice =
        notice_text(display, terminal ? TerminalColour::ansi : TerminalColour::none);
    std::fputs(notice.c_str(), options_.notice_out);
    if (!saved_folder_.empty()) {
        // The whole folder, which the notice's row may have had to shorten.
        std::fprintf(options_.notice_out, "Saved pictures: %s\n", saved_folder_.c_str());
    }
    std::fflush(options_.notice_out);

    hold_broken_ = false; // only what happens from now on counts
    const double until_s = elapsed_s() + closing_hold_s;
    while (!end_ && !hold_broken_ && elapsed_s() + shortest_wait_s < until_s) {
        input_arrived_ = false;
        wait_until(until_s, display);
    }
}

} // namespace pip
