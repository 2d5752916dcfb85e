#include "monkey/monkey.h"

#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "pictures/chooser_cells.h"
#include "program/hit_bands.h"
#include "shell/colouring_book.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <fstream>
#include <random>
#include <string_view>
#include <utility>
#include <variant>

namespace pip {

namespace {

// What every pass of a loop runs with: the pointer counter (0 shown, -1 hidden) and whether the
// arrow drawing's clip rectangle is set (otherwise none is).
struct LoopRules {
    const char* name;
    bool main_loop;
    int pointer_counter;
    bool arrow_clip;
};

constexpr std::array<LoopRules, loop_pass_kinds> loop_rules = {{
    {"chooser", true, 0, false},
    {"picture", true, 0, false},
    {"arrow picture", true, 0, false},
    {"chooser pick", false, 0, false},
    {"dialog", false, 0, false},
    {"countdown entry", false, -1, false},
    {"palette show", false, -1, false},
    {"arrow start", false, 0, true},
    {"arrow drawing", false, -1, true},
}};

constexpr Rect arrow_clip{13, 28, 499, 298};

const LoopRules& rules(LoopPass pass) {
    return loop_rules[static_cast<std::size_t>(pass)];
}

// The parts of the screen the main loops may change outside the drawing area: they are left out
// of the layout check. Everything else there is as start-up drew it.
constexpr std::array<Rect, 7> changing_parts = {{
    {0, 0, 0, 0},         // the pen-placing points of the swatch painting and the pictures,
    {100, 0, 100, 0},     // plotted in whatever the foreground colour is
    {8, 24, 503, 303},    // the drawing area with its frame (arrow drawing redraws the frame)
    {512, 48, 623, 295},  // the swatches inside the palette column's frame
    {40, 8, 471, 15},     // the top bar's texts (arrow drawing writes its own)
    {544, 312, 615, 319}, // the countdown row inside its box
    {448, 320, 495, 327}, // the page button's label
}};

struct Span {
    int y, x1, x2;
};

// The layout as row spans, so that a check compares whole runs of pixels.
std::vector<Span> layout_spans() {
    std::vector<Span> spans;
    for (int y = 0; y < page_height; ++y) {
        int x = 0;
        while (x < page_width) {
            const auto covering = std::find_if(changing_parts.begin(), changing_parts.end(),
                                               [&](const Rect& r) { return r.contains(x, y); });
            if (covering != changing_parts.end()) {
                x = covering->x2 + 1;
                continue;
            }
            int end = x;
            while (end + 1 < page_width &&
                   std::none_of(changing_parts.begin(), changing_parts.end(),
                                [&](const Rect& r) { return r.contains(end + 1, y); })) {
                ++end;
            }
            spans.push_back({y, x, end});
            x = end + 1;
        }
    }
    return spans;
}

const std::vector<Span>& layout() {
    static const std::vector<Span> spans = layout_spans();
    return spans;
}

} // namespace

const char* loop_pass_name(LoopPass pass) {
    return rules(pass).name;
}

void LoopWatch::fault(LoopPass pass, const std::string& what) {
    constexpr std::size_t kept = 10;
    if (faults_.size() < kept) {
        char where[96];
        std::snprintf(where, sizeof where, "at %.3f s, %s pass %" PRId64 ": ", now_s_,
                      loop_pass_name(pass), passes_[static_cast<std::size_t>(pass)]);
        faults_.push_back(where + what);
    }
}

void LoopWatch::time(double elapsed_s) {
    now_s_ = elapsed_s;
    if (now_s_ - last_pass_s_ > hang_limit_s) { // the title, before the first pass, included
        fault(last_, "no loop pass since " + std::to_string(last_pass_s_) + " s");
        last_pass_s_ = now_s_; // one report per hang
    }
}

void LoopWatch::check_layout(const Program& program, LoopPass pass) {
    const Page& page = program.machine.display().pages[0];
    if (!layout_) {
        layout_ = std::make_unique<Page>(page); // start-up has just finished
        return;
    }
    for (const Span& s : layout()) {
        const std::size_t from = static_cast<std::size_t>(s.y * page_width + s.x1);
        const std::size_t to = static_cast<std::size_t>(s.y * page_width + s.x2 + 1);
        const auto [now, was] =
            std::mismatch(page.begin() + from, page.begin() + to, layout_->begin() + from);
        if (now != page.begin() + to) {
            const int x = static_cast<int>((now - page.begin()) % page_width);
            fault(pass, "layout pixel (" + std::to_string(x) + ", " + std::to_string(s.y) +
                            ") is " + std::to_string(*now) + ", start-up drew " +
                            std::to_string(*was));
            return;
        }
    }
}

void LoopWatch::program_ended(const Program& program) {
    if (program.machine.display().mode != ScreenMode::text) {
        fault(last_, "the program ended without its closing screen");
    }
}

void LoopWatch::pass(const Program& program, LoopPass pass) {
    const auto index = static_cast<std::size_t>(pass);
    if (!any_pass_ || pass != last_) {
        ++visits_[index];
    }
    ++passes_[index];
    any_pass_ = true;
    last_ = pass;
    last_pass_s_ = now_s_;

    const LoopRules& r = rules(pass);
    const Machine& m = program.machine;
    const Palette& palette = m.display().palette;
    if (program.input.visibility_counter() != r.pointer_counter) {
        fault(pass, "pointer counter " + std::to_string(program.input.visibility_counter()) +
                        ", expected " + std::to_string(r.pointer_counter));
    }
    if (m.clip() != (r.arrow_clip ? std::optional<Rect>(arrow_clip) : std::nullopt)) {
        fault(pass, m.clip() ? "a clip rectangle is set" : "the arrow clip rectangle is not set");
    }
    if (pass == LoopPass::palette_show) {
        for (const int attribute : {0, 14, 15}) {
            const auto a = static_cast<std::size_t>(attribute);
            if (palette[a] != default_palette[a]) {
                fault(pass, "palette entry " + std::to_string(attribute) + " changed");
            }
        }
    } else if (palette != default_palette) {
        fault(pass, "palette is not the default one");
    }
    if (m.display().mode != ScreenMode::graphics) {
        fault(pass, "not in graphics mode");
    }
    if (!r.main_loop) {
        return;
    }
    if ((program.state.arrow_mode == 1) != (pass == LoopPass::arrow_picture)) {
        fault(pass, "arrow_mode is " + std::to_string(program.state.arrow_mode));
    }
    if (pass == LoopPass::picture) {
        ++picture_passes_[program.state.current_page == 2 ? 1 : 0];
    }
    check_layout(program, pass);
}

// ---------------------------------------------------------------------------------------------
// The stream of input.

namespace {

class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    double real(double low, double high) {
        return std::uniform_real_distribution(low, high)(engine_);
    }
    bool chance(double p) { return real(0.0, 1.0) < p; }
    // An index into weights, each as likely as its weight.
    template <std::size_t N> std::size_t pick(const std::array<int, N>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

std::uint64_t session_seed(std::uint64_t seed, int session) {
    // splitmix64 of the pair, so neighbouring sessions get unrelated streams.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15u + static_cast<std::uint64_t>(session) + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The places the clicks go: the hit rectangles of the loops, the rows of a picture's bottom bar
// only as far down as the pointer goes (start-up holds it to text rows 1 to 41).
constexpr int lowest_pointer_y = 41 * cell_pixels - cell_pixels;
constexpr Rect reachable(Rect r) {
    return {r.x1, r.y1, r.x2, std::min(r.y2, lowest_pointer_y)};
}
constexpr Rect drawing_area = drawing_area_click;
constexpr Rect chooser_cells = {chooser_column_x.front().low, chooser_row_y.front().low,
                                chooser_column_x.back().high, chooser_row_y.back().high};
constexpr Rect arrow_cell = chooser_pick_rectangle(15); // arrow drawing on page one
constexpr Rect palette_column = hit_rect(palette_column_x, drawing_area_y);
constexpr Rect palette_header = hit_rect(palette_header_x, top_bar_y);
constexpr Rect corner_box = hit_rect(corner_box_x, top_bar_y);
constexpr Rect page_button = hit_rect(page_button_x, chooser_buttons_y);
constexpr Rect countdown_box = hit_rect(countdown_box_x, chooser_buttons_y);
// The band the chooser and the picture loops share.
constexpr Rect quit_button = reachable(hit_rect(quit_x, picture_buttons_y));
constexpr Rect clear_button = reachable(hit_rect(clear_x, picture_buttons_y));
constexpr Rect new_picture_button = reachable(hit_rect(new_picture_x, picture_buttons_y));
constexpr Rect yes_box = dialog_yes_hit;
constexpr Rect no_box = dialog_no_hit;
// The part of YES between two rows of chooser cells: from the chooser it starts a pick that waits
// for the next click to say which cell.
constexpr Rect yes_between_cells{yes_box.x1, chooser_row_y[1].high + 1, yes_box.x2,
                                 chooser_row_y[2].low - 1};
constexpr Rect anywhere{-20, -20, 659, 369}; // off the screen too: the driver's limits hold it

// Key names and characters of the script language, with how often each is typed.
struct KeyChoice {
    std::string_view name;
    int weight;
};

constexpr std::array<KeyChoice, 38> keys = {{
    {"up", 4},    {"down", 4}, {"left", 4}, {"right", 4}, {"home", 3}, {"end", 3}, {"pgup", 3},
    {"pgdn", 3},  {"kp1", 1},  {"kp3", 1},  {"kp5", 1},   {"kp7", 1},  {"kp8", 1}, {"kp0", 1},
    {"space", 3}, {"q", 1},    {"Q", 1},    {"enter", 2}, {"esc", 1},  {"tab", 1}, {"backspace", 1},
    {"ins", 1},   {"del", 1},  {"f1", 1},   {"f11", 1},   {"0", 2},    {"1", 3},   {"2", 2},
    {"4", 2},     {"5", 2},    {"9", 1},    {"a", 1},     {"x", 1},    {".", 1},   {"-", 1},
    {"+", 1},     {"e", 1},    {"z", 1},
}};

// A session's script, written as scenes: short runs of input that mean something in one of the
// loops (colouring, a dialog, the chooser, the palette show, arrow drawing) or in none. The
// stream cannot see where the program is, so a scene often lands in another loop than the one
// it was made for; that is as much part of the test as the scenes that land.
class Stream {
  public:
    explicit Stream(Dice& dice) : dice_(dice) {}

    std::string take() { return std::move(text_); }

    // The title's pauses take the keys typed before its prompt (at about 1.7 s); then it waits
    // for one more, which must be a key that types something (not kp5 with Num Lock off).
    void start() {
        if (dice_.chance(0.3)) {
            line("wait " + seconds(0.0, 1.5));
            type_keys(dice_.between(1, 3));
        }
        line("wait " + seconds(2.0, 4.0));
        constexpr std::array<const char*, 8> keys_that_type = {"space", "enter", "a",  "Q",
                                                               "7",     "esc",   "up", "f1"};
        line(std::string("key ") + keys_that_type[static_cast<std::size_t>(dice_.between(0, 7))]);
    }

    void scene() {
        const std::array<int, 8> weights = {30, 22, 10, 12, 5, 8, 3, 2};
        switch (dice_.pick(weights)) {
        case 0:
            colouring();
            break;
        case 1:
            noise();
            break;
        case 2:
            dialog();
            break;
        case 3:
            chooser();
            break;
        case 4:
            palette_show();
            break;
        case 5:
            arrow_drawing();
            break;
        case 6:
            line("wait " + seconds(10.0, 90.0)); // for the countdown's minutes to pass
            break;
        default:
            click(quit_button);
            click(yes_box);
            break;
        }
    }

  private:
    void line(const std::string& command) {
        text_ += command;
        text_ += '\n';
    }

    std::string seconds(double low, double high) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", dice_.real(low, high));
        return text;
    }

    // A point inside r, or now and then on or just beside one of its edges.
    std::string at(const Rect& r) {
        const auto coordinate = [&](int low, int high) {
            if (dice_.chance(0.15)) {
                const std::array<int, 4> edges = {low - 1, low, high, high + 1};
                return edges[static_cast<std::size_t>(dice_.between(0, 3))];
            }
            return dice_.between(low, high);
        };
        const int x = coordinate(r.x1, r.x2);
        const int y = coordinate(r.y1, r.y2);
        return std::to_string(x) + " " + std::to_string(y);
    }

    // Mostly a quick click; sometimes a held button, which repeats its action on every pass.
    void click(const Rect& r) {
        const double p = dice_.real(0.0, 1.0);
        const std::string hold = p < 0.75   ? seconds(0.005, 0.2)
                                 : p < 0.95 ? seconds(0.2, 1.0)
                                            : seconds(1.0, 4.0);
        line("click " + at(r) + " " + hold);
        if (dice_.chance(0.5)) {
            line("wait " + seconds(0.0, 0.5));
        }
    }

    // Buttons held while the pointer moves about r.
    void drag(const Rect& r, bool any_buttons) {
        const std::array<int, 3> weights = {6, 2, 1};
        constexpr std::array<const char*, 3> buttons = {"left", "right", "both"};
        line("move " + at(r));
        line(std::string("press ") + (any_buttons ? buttons[dice_.pick(weights)] : "left"));
        for (int step = dice_.between(0, 5); step > 0; --step) {
            line("wait " + seconds(0.0, 0.4));
            line("move " + at(r));
        }
        line("wait " + seconds(0.0, 0.5));
        line("release");
    }

    std::string key() {
        std::array<int, keys.size()> weights{};
        std::transform(keys.begin(), keys.end(), weights.begin(),
                       [](const KeyChoice& k) { return k.weight; });
        return std::string(keys[dice_.pick(weights)].name);
    }

    void type_keys(int count) {
        std::string keys_line = "key";
        for (int n = 0; n < count; ++n) {
            keys_line += " " + key();
        }
        line(keys_line);
    }

    void colouring() {
        for (int n = dice_.between(1, 8); n > 0; --n) {
            const std::array<int, 4> weights = {55, 25, 6, 14};
            switch (dice_.pick(weights)) {
            case 0:
                click(drawing_area);
                break;
            case 1:
                click(palette_column);
                break;
            case 2:
                click(palette_header);
                break;
            default:
                drag(drawing_area, false);
                break;
            }
        }
    }

    void noise() {
        for (int n = dice_.between(1, 6); n > 0; --n) {
            const std::array<int, 7> weights = {30, 10, 25, 5, 3, 15, 12};
            switch (dice_.pick(weights)) {
            case 0:
                click(anywhere);
                break;
            case 1:
                drag(anywhere, true);
                break;
            case 2:
                type_keys(dice_.between(1, 3));
                break;
            case 3: {
                std::string text;
                for (int c = dice_.between(1, 6); c > 0; --c) {
                    text += static_cast<char>(dice_.between(33, 126));
                }
                text[0] = text[0] == '#' ? '*' : text[0]; // a # there would start a comment
                line("type " + text);
                break;
            }
            case 4:
                line(dice_.chance(0.5) ? "numlock on" : "numlock off");
                break;
            case 5:
                line("move " + at(anywhere));
                break;
            default:
                line("wait " + seconds(0.02, 3.0));
                break;
            }
        }
    }

    // Clear or New Picture (Quit now and then), answered after a few stray clicks.
    void dialog() {
        const std::array<int, 3> weights = {10, 9, 1};
        const std::array<const Rect*, 3> buttons = {&clear_button, &new_picture_button,
                                                    &quit_button};
        click(*buttons[dice_.pick(weights)]);
        for (int n = dice_.between(0, 3); n > 0; --n) {
            dice_.chance(0.5) ? drag(dice_.chance(0.5) ? yes_box : no_box, true) : click(anywhere);
        }
        click(dice_.chance(0.6) ? no_box : yes_box);
    }

    // Back to the chooser; the page switched and the countdown set a few times; a cell picked.
    void chooser() {
        click(new_picture_button);
        click(yes_box);
        for (int n = dice_.between(0, 4); n > 0; --n) {
            if (dice_.chance(0.6)) {
                click(page_button);
                continue;
            }
            click(countdown_box);
            for (int k = 0; k < 2; ++k) {
                line("key " + (dice_.chance(0.7) ? std::to_string(dice_.between(0, 9)) : key()));
            }
        }
        if (dice_.chance(0.3)) {
            click(drawing_area); // maybe between the cells: the pick follows the pointer
            line("wait " + seconds(0.0, 1.0));
            line("move " + at(chooser_cells));
        } else {
            click(chooser_cells);
        }
    }

    void palette_show() {
        click(corner_box);
        for (int n = dice_.between(0, 4); n > 0; --n) {
            const std::array<int, 3> weights = {3, 2, 1};
            switch (dice_.pick(weights)) {
            case 0:
                line("wait " + seconds(0.2, 12.0));
                break;
            case 1:
                type_keys(1);
                break;
            default:
                click(anywhere);
                break;
            }
        }
        if (dice_.chance(0.1)) {
            line("wait " + seconds(14.0, 100.0)); // on to the seventh pass and its wipe
        }
        line("key space");
    }

    void arrow_drawing() {
        click(new_picture_button);
        click(yes_between_cells);
        click(arrow_cell); // on page two this opens picture 15
        line("wait " + seconds(0.0, 1.0));
        drag(anywhere, true); // the starting point: any button, anywhere
        for (int n = dice_.between(1, 12); n > 0; --n) {
            std::string steps = "key";
            for (int k = dice_.between(1, 8); k > 0; --k) {
                constexpr std::array<const char*, 10> moves = {
                    "up", "down", "left", "right", "home", "end", "pgup", "pgdn", "space", "kp4"};
                steps += std::string(" ") + moves[static_cast<std::size_t>(dice_.between(0, 9))];
            }
            line(steps);
            line("wait " + seconds(0.0, 0.3));
        }
        line(dice_.chance(0.5) ? "key q" : "key Q");
    }

    Dice& dice_;
    std::string text_;
};

} // namespace

std::string monkey_script(std::uint64_t seed, int session, int scenes) {
    Dice dice(session_seed(seed, session));
    Stream stream(dice);
    stream.start();
    for (int i = 0; i < scenes; ++i) {
        stream.scene();
    }
    return "# monkey session " + std::to_string(session) + " of seed " + std::to_string(seed) +
           "\n" + stream.take();
}

// ---------------------------------------------------------------------------------------------
// Sessions.

namespace {

// The headless host with the watch's clock and its say over the end of the run.
class MonkeyHost : public HeadlessHost {
  public:
    MonkeyHost(const Script& script, const HeadlessOptions& options, HeadlessSink& sink,
               LoopWatch& watch)
        : HeadlessHost(script, options, sink), watch_(watch) {}

    void spend(double seconds, const Display& display) override {
        HeadlessHost::spend(seconds, display);
        watch_.time(elapsed_seconds());
    }
    bool end_requested() override { return watch_.failed() || HeadlessHost::end_requested(); }
    void idle_pass(Watching watching) override {
        HeadlessHost::idle_pass(watching);
        watch_.skipped_to(elapsed_seconds());
    }

  private:
    LoopWatch& watch_;
};

std::uint64_t fnv1a(std::uint64_t hash, const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001B3u;
    }
    return hash;
}

std::string clock_text(double seconds) {
    const int s = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Mostly any time of day; sometimes just before the hour or midnight, where the countdown and
// the palette show's phases meet their wraps.
double session_clock(std::uint64_t seed, int session) {
    Dice dice(session_seed(seed, session) ^ 0x5DEECE66Du);
    const double p = dice.real(0.0, 1.0);
    const double hour = 3600.0 * dice.between(0, 23);
    if (p < 0.2) {
        return hour + 3600.0 - dice.between(1, 150);
    }
    if (p < 0.3) {
        return seconds_per_day - dice.between(1, 150);
    }
    return hour + dice.between(0, 3599);
}

struct SessionResult {
    LoopWatch watch;
    bool quit = false;
    double virtual_s = 0.0;
    std::uint64_t fingerprint = 0;
    std::string crash; // what an exception out of the program said
};

void run_session(const Script& script, const HeadlessOptions& options, SessionResult& result) {
    DiscardingSink sink;
    MonkeyHost host(script, options, sink, result.watch);
    auto program = std::make_unique<Program>(host); // two pages and more: not for the stack
    program->on_pass = [&](LoopPass pass) { result.watch.pass(*program, pass); };
    try {
        // Stopped: the script is over, or the watch stopped the run.
        if (run_colouring_book(*program) == RunEnd::closing_screen) {
            result.quit = true;
            result.watch.program_ended(*program);
        }
    } catch (const std::exception& e) {
        result.crash = e.what();
    }
    result.virtual_s = host.elapsed_seconds();
    const Display& d = program->machine.display();
    result.fingerprint = fnv1a(0xCBF29CE484222325u, d.pages[0].data(), d.pages[0].size());
    result.fingerprint =
        fnv1a(result.fingerprint, reinterpret_cast<const std::uint8_t*>(d.text.data()),
              d.text.size() * sizeof(TextCell));
}

} // namespace

std::int64_t MonkeyReport::total_passes() const {
    std::int64_t total = 0;
    for (const std::int64_t n : passes) {
        total += n;
    }
    return total;
}

std::string MonkeyReport::table() const {
    std::string out;
    char line[128];
    for (std::size_t i = 0; i < passes.size(); ++i) {
        std::snprintf(line, sizeof line, "  %-16s %12" PRId64 " passes %8" PRId64 " visits\n",
                      loop_pass_name(static_cast<LoopPass>(i)), passes[i], visits[i]);
        out += line;
    }
    std::snprintf(line, sizeof line,
                  "  picture loop by page: %" PRId64 " on page one, %" PRId64 " on page two\n",
                  picture_passes[0], picture_passes[1]);
    out += line;
    std::snprintf(line, sizeof line,
                  "  %" PRId64 " passes in %d sessions (%d quit), %.0f s of virtual time\n",
                  total_passes(), sessions, quits, virtual_s);
    out += line;
    return out;
}

MonkeyReport run_monkey(const MonkeyOptions& options) {
    MonkeyReport report;
    std::uint64_t fingerprint = 0xCBF29CE484222325u;
    for (int session = options.first_session;; ++session) {
        const int run = session - options.first_session;
        const bool enough =
            report.total_passes() >= options.passes && report.virtual_s >= options.virtual_s;
        if (options.sessions >= 0 ? run >= options.sessions : enough) {
            break;
        }
        const std::string text = monkey_script(options.seed, session, options.scenes_per_session);
        const double clock_s = session_clock(options.seed, session);
        const std::string where = "session " + std::to_string(session) + " of seed " +
                                  std::to_string(options.seed) + " (--clock " +
                                  clock_text(clock_s) + "): ";
        auto parsed = parse_script(text);
        if (const auto* error = std::get_if<ScriptError>(&parsed)) {
            report.faults.push_back(where + "script line " + std::to_string(error->line) + ": " +
                                    error->message.text());
            break;
        }
        HeadlessOptions headless;
        headless.clock_s = clock_s;
        SessionResult result;
        run_session(std::get<Script>(parsed), headless, result);
        ++report.sessions;
        report.quits += result.quit ? 1 : 0;
        report.virtual_s += result.virtual_s;
        for (std::size_t i = 0; i < report.passes.size(); ++i) {
            report.passes[i] += result.watch.passes()[i];
            report.visits[i] += result.watch.visits()[i];
        }
        for (std::size_t i = 0; i < report.picture_passes.size(); ++i) {
            report.picture_passes[i] += result.watch.picture_passes()[i];
        }
        fingerprint = (fingerprint ^ result.fingerprint) * 0x100000001B3u;
        if (!result.crash.empty()) {
            report.faults.push_back(where + "exception: " + result.crash);
        }
        for (const std::string& f : result.watch.faults()) {
            report.faults.push_back(where + f);
        }
        if (!report.faults.empty()) {
            if (!options.failure_script.empty()) {
                std::ofstream(options.failure_script)
                    << "# replay: pippaloo --headless THIS_FILE --clock " << clock_text(clock_s)
                    << "\n"
                    << text;
            }
            break;
        }
    }
    report.fingerprint = fingerprint;
    return report;
}

} // namespace pip
