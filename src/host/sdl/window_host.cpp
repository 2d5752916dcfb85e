#include "host/sdl/window_host.h"

#include "host/common/frame.h"
#include "host/common/overlay_message.h"
#include "host/common/pointer_art.h"
#include "host/common/printable.h"
#include "host/common/standard_output.h"
#include "host/sdl/display_watch.h"
#include "host/sdl/keys.h"
#include "host/sdl/notice.h"
#include "host/sdl/picture_save.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <unistd.h>

namespace pip {

namespace {

constexpr const char* window_title = "Pippaloo Colors";

// The pacer's settings for a desktop: slices of 50 ms once only polling, a frame after 90% of
// the refresh interval (vsync does the rest), input taken every 4 ms while the machine is behind.
constexpr PaceSettings window_pace{0.05, 0.9, 0.004};
// The linear pass goes in bands of this many page rows (50 bands), whole frames too.
constexpr int band_rows = 7;
constexpr int bands = page_height / band_rows;
static_assert(bands * band_rows == page_height);
// With SDL's software renderer each band goes in tiles of this many page columns (16 tiles), so
// that a change in a few cells is scaled only there.
constexpr int tile_columns = 40;
constexpr int tiles = page_width / tile_columns;
static_assert(tiles * tile_columns == page_width);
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

// SDL's invisible video drivers, which it would otherwise fall back to with no display at all.
bool invisible_driver(const char* driver) {
    return driver != nullptr &&
           (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy" ||
            std::string_view(driver) == "evdev");
}

bool named_by_user(const char* driver) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    return chosen != nullptr && driver != nullptr &&
           std::string_view(chosen).find(driver) != std::string_view::npos;
}

// A closing terminal sends SIGHUP: it ends the program as SIGTERM does, through SDL's own
// handler of that (which takes only SIGINT and SIGTERM).
extern "C" void hang_up_as_terminate(int) {
    std::raise(SIGTERM);
}

void end_on_hangup_as_on_terminate() {
#ifdef SIGHUP
    std::signal(SIGHUP, hang_up_as_terminate);
#endif
}

// With no display named at all there is nothing to try: SDL's attempts would only print their
// own complaints before it fell back to an invisible driver.
bool no_display_named() {
    return std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
           std::getenv("WAYLAND_DISPLAY") == nullptr;
}

constexpr char no_display_error[] =
    "no display to open it on (DISPLAY or WAYLAND_DISPLAY names no running desktop)";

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

WindowHost::WindowHost(const WindowOptions& options, std::FILE* notice_out)
    : DeskHost(window_pace), options_(options), notice_out_(notice_out),
      fullscreen_(options.fullscreen || options.kiosk) {}

std::unique_ptr<WindowHost> WindowHost::open(const WindowOptions& options, Message& why,
                                             std::FILE* notice_out) {
    // A click that brings the window forward is a click too: a child just clicks.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, window_title);
    // In the kiosk closing the window sends no quit of its own; SIGTERM still does.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, options.kiosk ? "0" : "1");
    if (options.kiosk) {
        // The kiosk stays on the screen: not minimised when another window takes the focus, and
        // Alt+Tab, which the grabbed keyboard hands to SDL, does not minimise it either.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    }
    if (no_display_named()) {
        why = Message(no_display_error);
        return nullptr;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        why = Message(outside(SDL_GetError()));
        SDL_Quit();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (invisible_driver(driver) && !named_by_user(driver)) {
        why = Message(no_display_error);
        SDL_Quit();
        return nullptr;
    }
    end_on_hangup_as_on_terminate();
    std::unique_ptr<WindowHost> host(new WindowHost(options, notice_out));
    if (!host->create(why)) {
        return nullptr;
    }
    return host;
}

bool WindowHost::create(Message& why) {
    counter_start_ = SDL_GetPerformanceCounter();
    counter_period_s_ = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());

    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int fitting = largest_fitting_scale({desktop.w, desktop.h});
    int scale = options_.scale;
    if (scale > fitting) {
        report(Message("--scale ", scale, " does not fit the ", desktop.w, "x", desktop.h,
                       " screen; using ", fitting));
        scale = fitting;
    }
    const Size size = initial_window_size({desktop.w, desktop.h}, scale);
    // A fullscreen window is shown only once it covers the screen.
    const Uint32 shown = fullscreen_ ? SDL_WINDOW_HIDDEN : 0;
    window_ =
        SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | shown);
    if (window_ == nullptr) {
        why = Message(outside(SDL_GetError()));
        return false;
    }
    display_watch_ = std::make_unique<DisplayWatch>(
        window_, [this](const Message& lost) { end_with_the_display_lost(lost); });
    SDL_SetWindowMinimumSize(window_, smallest_window.width, smallest_window.height);
    if (fullscreen_) {
        enter_fullscreen();
        SDL_ShowWindow(window_);
    }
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
        why = Message(outside(SDL_GetError()));
        return false;
    }
    SDL_RendererInfo info{};
    window_keeps_frame_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
    create_textures();
    if (page_texture_ == nullptr) {
        why = Message(outside(SDL_GetError()));
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 &&
        mode.refresh_rate > 0) {
        pacer().set_frame_interval(1.0 / mode.refresh_rate);
    }
    SDL_ShowCursor(SDL_DISABLE); // our own pointer is drawn over the page
    SDL_StartTextInput();
    return true;
}

WindowHost::~WindowHost() {
#ifdef SIGHUP
    // The end is under way: a hangup now (a terminal and its shell often send one each, `timeout`
    // sends two) must not kill the program before it exits with the notice out.
    std::signal(SIGHUP, SIG_IGN);
#endif
    display_watch_.reset();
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
    redraw_all();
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

double WindowHost::elapsed_s() {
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
    return std::min(clock_day_s_ + fraction, latest_clock_reading_s);
}

void WindowHost::sleep(double seconds) {
    if (sound_) {
        sound_->rest_if_quiet();
    }
    // The wait takes in the desktop's events itself before it sleeps on them.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(seconds * 1000.0))) != 0) {
        handle(event);
        take_input();
    }
}

void WindowHost::take_input() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        request_end();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (!options_.kiosk) {
                request_end();
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            update_layout();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (options_.kiosk) {
                hold_the_screen();
            }
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            redraw_all();
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        redraw_all();
        break;
    case SDL_RENDER_DEVICE_RESET:
        destroy_textures();
        create_textures();
        break;
    case SDL_MOUSEMOTION:
        // Touches come as finger events of their own; SDL's mouse copies of them are dropped.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            move_pointer_to(page_pixel_at(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            move_pointer_to(page_pixel_at(event.button.x, event.button.y));
            const int bit = button_bit(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                press_buttons(bit);
                hold_broken_ = true;
            } else {
                release_buttons(bit);
            }
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const OutputPoint at{event.tfinger.x * output_.width, event.tfinger.y * output_.height};
        const bool down = event.type == SDL_FINGERDOWN;
        touch(event.tfinger.fingerId, page_pixel(viewport_, at), down, event.type == SDL_FINGERUP);
        hold_broken_ = hold_broken_ || down;
        break;
    }
    case SDL_KEYDOWN: {
        const KeyPress press = key_press(event.key.keysym.scancode, event.key.keysym.mod);
        if (press.kind == KeyPress::Kind::toggle_fullscreen) {
            if (event.key.repeat == 0 && !options_.kiosk) {
                toggle_fullscreen();
            }
            break;
        }
        if (press.kind == KeyPress::Kind::save_picture) {
            if (event.key.repeat == 0) {
                request_save();
            } else {
                note_input();
            }
            break;
        }
        if (press.kind == KeyPress::Kind::undo) {
            request_undo(); // a held Ctrl+Z takes one fill back a repeat
            break;
        }
        if (options_.kiosk && event.key.keysym.scancode == SDL_SCANCODE_F4 &&
            (event.key.keysym.mod & KMOD_ALT) != 0) {
            break; // the desktop's close key
        }
        if (options_.kiosk && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE &&
            (event.key.keysym.mod & KMOD_CTRL) != 0 && (event.key.keysym.mod & KMOD_SHIFT) != 0) {
            request_closing(); // a grown-up ends the kiosk's session
            break;
        }
        hold_broken_ = true;
        if (press.kind == KeyPress::Kind::stroke) {
            push_key(press.stroke);
        } else {
            note_input(); // its character follows as text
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

PagePixel WindowHost::page_pixel_at(double x, double y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        return page_pixel(viewport_, {x, y});
    }
    // On high-density screens the renderer has more pixels than the window has coordinates.
    return page_pixel(viewport_, {x * output_.width / width, y * output_.height / height});
}

void WindowHost::warp_pointer(int x, int y) {
    DeskHost::warp_pointer(x, y);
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
    const OutputPoint at = output_point(viewport_, pacer().input().pointer());
    SDL_WarpMouseInWindow(window_, static_cast<int>(at.x * width / output_.width),
                          static_cast<int>(at.y * height / output_.height));
}

void WindowHost::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        enter_fullscreen();
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_size_.width, windowed_size_.height);
        SDL_SetWindowPosition(window_, windowed_at_.x, windowed_at_.y);
    }
    update_layout();
}

void WindowHost::enter_fullscreen() {
    SDL_GetWindowSize(window_, &windowed_size_.width, &windowed_size_.height);
    SDL_GetWindowPosition(window_, &windowed_at_.x, &windowed_at_.y);
    // With no window manager (a bare X session, as kiosks run) nobody acts on the fullscreen
    // request: SDL then draws a screen-sized page into the window as it was, cut off. So the
    // window is first made to cover the screen itself; a window manager does the rest.
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) == 0) {
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowHost::hold_the_screen() {
    // A window manager's own keys (its window switcher, a desktop menu) can take the focus or
    // minimise the window; the kiosk takes both back at once.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window_);
    }
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    SDL_SetWindowMouseGrab(window_, SDL_TRUE);
}

void WindowHost::redraw_all() {
    pacer().forget_shown();
}

SoundOutput& WindowHost::sound() {
    if (!sound_) {
        sound_ = std::make_unique<SoundOutput>(options_.mute);
    }
    return *sound_;
}

void WindowHost::play_tone(double frequency_hz, double sound_s, double silence_s) {
    sound().queue_tone(frequency_hz, sound_s, silence_s);
}

double WindowHost::sound_queued_seconds() {
    return sound().queued_seconds();
}

void WindowHost::show(std::span<const std::uint32_t> frame, std::span<const RowRun> runs,
                      bool whole) {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0 || viewport_.width <= 0 ||
        viewport_.height <= 0 || page_texture_ == nullptr) {
        return; // the restore or the exposure that follows redraws it all
    }
    const bool prescaling = prescaled_texture_ != nullptr;
    // The tiles each band must draw again, first to end - 1.
    std::array<TileSpan, bands> changed{};
    for (const RowRun run : runs) {
        const SDL_Rect rows{0, run.first, page_width, run.count};
        SDL_UpdateTexture(page_texture_, &rows,
                          frame.data() + static_cast<std::ptrdiff_t>(run.first) * page_width,
                          page_width * 4);
        if (prescaling && SDL_SetRenderTarget(renderer_, prescaled_texture_) == 0) {
            const SDL_Rect scaled{0, run.first * prescale_.height, page_width * prescale_.width,
                                  run.count * prescale_.height};
            SDL_RenderCopy(renderer_, page_texture_, &rows, &scaled);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        const int first_tile = std::clamp(run.left / tile_columns, 0, tiles - 1);
        const int end_tile = std::clamp((run.right + tile_columns - 1) / tile_columns, 1, tiles);
        const int last_band = std::min((run.first + run.count - 1) / band_rows, bands - 1);
        for (int band = std::max(run.first / band_rows, 0); band <= last_band; ++band) {
            TileSpan& span = changed[static_cast<std::size_t>(band)];
            span.first = std::min(span.first, first_tile);
            span.end = std::max(span.end, end_tile);
        }
    }
    if (whole || !window_keeps_frame_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (int band = 0; band < bands; ++band) {
            draw_band(band, {0, tiles});
        }
        SDL_RenderPresent(renderer_);
        sound(); // finding a sound device can take a while, so the first frame goes first
        return;
    }
    // Consecutive bands with the same tiles go to the desktop as one rectangle.
    std::array<SDL_Rect, bands> drawn{};
    int drawn_count = 0;
    for (int band = 0; band < bands;) {
        const TileSpan span = changed[static_cast<std::size_t>(band)];
        if (span.first >= span.end) {
            ++band;
            continue;
        }
        int end = band;
        for (; end < bands && changed[static_cast<std::size_t>(end)] == span; ++end) {
            draw_band(end, span);
        }
        drawn[static_cast<std::size_t>(drawn_count++)] = {
            tile_left(span.first), band_top(band), tile_left(span.end) - tile_left(span.first),
            band_top(end) - band_top(band)};
        band = end;
    }
    // The software renderer draws into the window's own pixels; only what was drawn goes to the
    // desktop, not the whole window as its present would send.
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), drawn_count);
}

int WindowHost::band_top(int band) const {
    return viewport_.y + band * viewport_.height / bands;
}

int WindowHost::tile_left(int tile) const {
    return viewport_.x + tile * viewport_.width / tiles;
}

void WindowHost::draw_band(int band, TileSpan span) {
    const bool prescaling = prescaled_texture_ != nullptr;
    SDL_Texture* source = prescaling ? prescaled_texture_ : page_texture_;
    const Size factors = prescaling ? prescale_ : Size{1, 1};
    const int from_y = band * band_rows * factors.height;
    const int from_h = band_rows * factors.height;
    const int to_y = band_top(band);
    const int to_h = band_top(band + 1) - to_y;
    if (!window_keeps_frame_) {
        // A GL renderer draws every band of every frame, and whole.
        const SDL_Rect from{0, from_y, page_width * factors.width, from_h};
        const SDL_Rect to{viewport_.x, to_y, viewport_.width, to_h};
        SDL_RenderCopy(renderer_, source, &from, &to);
        return;
    }
    // Each tile on its own, so that a tile drawn alone shows what it shows in a whole frame.
    for (int tile = span.first; tile < span.end; ++tile) {
        const SDL_Rect from{tile * tile_columns * factors.width, from_y,
                            tile_columns * factors.width, from_h};
        const SDL_Rect to{tile_left(tile), to_y, tile_left(tile + 1) - tile_left(tile), to_h};
        SDL_RenderCopy(renderer_, source, &from, &to);
    }
}

void WindowHost::save_screen(const Display& display) {
    Message why;
    // The folder is opened at the first save and held from then on.
    if (!save_folder_ || save_folder_->removed()) {
        save_folder_ =
            SaveFolder::open(options_.save_dir.empty() ? default_save_folder(std::getenv)
                                                       : std::filesystem::path(options_.save_dir),
                             why);
    }
    const bool saved =
        save_folder_ &&
        save_picture(display, *save_folder_, local_time(std::time(nullptr)), why).has_value();
    if (!saved) {
        report(Message("could not save the picture: ", why));
    } else {
        saved_folder_ = save_folder_->path().string();
    }
    // Nothing is played: the message is all.
    pacer().show_message(saved ? "Saved" : "Could not save", elapsed_s() + overlay_message_s);
}

std::string WindowHost::saved_pictures_place() {
    return saved_folder_.empty()
               ? ""
               : printable(folder_as_read(saved_folder_, std::getenv), most_path_characters);
}

void WindowHost::end_with_the_display_lost(const Message& why) {
    // The window cannot show the closing screen any more, but the notice can still go out.
    if (!notice_printed_) {
        print_notice(closing_screen_alone(saved_pictures_place()));
    }
    report(why);
    std::fflush(nullptr);
    // Nothing of SDL's or Xlib's may run again on the lost display: straight out.
    std::_Exit(1);
}

void WindowHost::print_notice(const Display& display) {
    notice_printed_ = true;
    const bool terminal = isatty(fileno(notice_out_)) != 0;
    std::string notice =
        notice_text(display, terminal ? TerminalColour::ansi : TerminalColour::none);
    if (!saved_folder_.empty()) {
        // The whole folder, which the notice's row may have had to shorten.
        notice += "Saved pictures: " + printable(saved_folder_, most_path_characters) + "\n";
    }
    notice_written_ = write_standard_output(notice, notice_out_) && notice_written_;
}

void WindowHost::program_ended(const Display& display) {
    print_notice(display);
    hold_broken_ = false; // only what happens from now on counts
    const double until_s = elapsed_s() + closing_hold_s;
    while (!ending() && !hold_broken_ && elapsed_s() + 0.001 < until_s) {
        wait_for_input(display, until_s);
    }
}

} // namespace pip
