// Picks a host from the command line and runs the colouring book on it.
#include "host/common/command_line.h"
#include "host/common/own_picture_files.h"
#include "host/headless/headless_main.h"
#include "host/offscreen/app_icon.h"
#include "host/offscreen/colouring_pages.h"
#include "host/offscreen/gallery.h"
#include "host/sdl/window_main.h"
#include "host/sdl/window_options.h"
#include "platform/version.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace pip;

namespace {

// The literals join into one string, so each printed line needs its own \n. Nothing ties this text
// to the option tables: an option added or renamed there must be changed here by hand.
constexpr const char* help_text =
    "Usage: pippaloo [--fullscreen] [--scale N] [--mute] [--kiosk] [--save-dir DIR]"
    " [--pictures DIR]\n"
    "       pippaloo --headless SCRIPT [--clock HH:MM:SS] [--tones FILE] [--no-mouse]"
    " [--pictures DIR]\n"
    "       pippaloo --gallery DIR [--pictures DIR]\n"
    "       pippaloo --pages DIR [--pictures DIR]\n"
    "       pippaloo --icons DIR\n"
    "\n"
    "A colouring book for children. Without options it opens in a window.\n"
    "\n"
    "Window:\n"
    "  --fullscreen         start in fullscreen (F11 or Alt+Enter toggles it)\n"
    "  --scale N            a window of N times 640x480 (default: about 85% of the desktop)\n"
    "  --mute               no sound\n"
    "  --kiosk              classroom kiosk: fullscreen, keyboard and pointer held, the close\n"
    "                       button and the fullscreen keys ignored, no screen saver; Quit only\n"
    "                       shows its press, and a grown-up ends it with Shift+Ctrl+Escape\n"
    "  --save-dir DIR       save pictures into DIR (default: 'Pippaloo Colors' in the pictures\n"
    "                       folder, ~/Pictures unless the desktop says otherwise)\n"
    "\n"
    "Headless (no window, no sound, a virtual clock):\n"
    "  --headless SCRIPT    run the program under a script of input and screenshots;\n"
    "                       '-' reads the script from standard input (see docs/scripting.md)\n"
    "  --clock HH:MM:SS     the virtual clock at the start (default 12:00:00)\n"
    "  --tones FILE         log every sound item as 'START FREQ DURATION'\n"
    "  --no-mouse           run as if no mouse driver were installed\n"
    "  --gallery DIR        draw every picture and both chooser pages into PNG and text files\n"
    "                       in DIR, for checking the artwork\n"
    "\n"
    "Files:\n"
    "  --pages DIR          write every outline picture as a colouring page to print: black on\n"
    "                       white PNGs at 300 dpi and one PDF booklet, A4 or Letter\n"
    "  --icons DIR          write the application icon at 48, 128 and 256 pixels\n"
    "\n"
    "Your own colouring pages:\n"
    "  --pictures DIR       take the PNG files in DIR, in name order, as chooser pages 3 and on,\n"
    "                       15 a page, 45 at most. Without it the window, --gallery and --pages\n"
    "                       take them from ~/.local/share/pippaloo-colors/pictures (under\n"
    "                       $XDG_DATA_HOME when set); a script only from the DIR it names\n"
    "\n"
    "Good own pictures are closed dark outlines on white: a colouring page from school, line art,\n"
    "a drawing in black pen, scanned or photographed flat. Any size, grey or colour, transparent\n"
    "parts count as white. Every dark pixel becomes outline and stays joined, so a gap in a line\n"
    "lets the colour through; a file that cannot be read is skipped with a message.\n"
    "\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "\n"
    "Keys in the window:\n"
    "  F2, Ctrl+S           save the picture: the whole screen and the drawing area as PNGs\n"
    "  F11, Alt+Enter       fullscreen on or off (not in the kiosk)\n"
    "  Shift+Ctrl+Escape    in the kiosk: end, with the closing notice\n"
    "  any key              start, once the title asks for it; a click or a tap too\n"
    "  cursor keys          arrow drawing: a step in one of eight directions (Home, End, PgUp\n"
    "                       and PgDn are the diagonals; the keypad with Num Lock off)\n"
    "  Space                arrow drawing: pen in outline grey or in dark grey, which fills\n"
    "                       paint over; also ends the light show in the corner box\n"
    "  Q                    arrow drawing: done, colour the drawing in\n"
    "  0-9                  after a click on the Timer box: two digits of minutes, 1 to 45\n"
    "\n"
    "Exit status: 0 when the program or the script ends, 1 when a file cannot be read or\n"
    "written, 2 for a bad script or command line.\n";

// The second string names the value an option takes and is empty for these two, which take none.
// They belong to no mode, so main adds them to the full rule list separately.
constexpr std::array<OptionRule, 2> information_rules = {{{"--help", ""}, {"--version", ""}}};
// --pictures is listed here and again for the colouring pages, because an option is accepted with
// a mode only if that mode's own table holds it.
constexpr std::array<OptionRule, 2> gallery_rules = {
    {{"--gallery", "a folder"}, {"--pictures", "a folder"}}};
constexpr std::array<OptionRule, 2> pages_rules = {
    {{"--pages", "a folder"}, {"--pictures", "a folder"}}};
constexpr std::array<OptionRule, 1> icons_rules = {{{"--icons", "a folder"}}};

// A kind of run, picked by one of its options; the window when none is given.
struct Mode {
    // Empty for the window, which no option picks. The views and the span own nothing, so they
    // must point at data that lasts as long as the table, as the constant arrays and literals here
    // do.
    std::string_view option;
    std::span<const OptionRule> rules;
    std::string_view shown; // in messages
};

// The window has to stay last, since window_mode is taken from the back. The order of the others
// decides which mode an error message names when an option belongs to several.
constexpr std::array<Mode, 5> modes = {{
    {"--headless", headless_option_rules, "--headless"},
    {"--gallery", gallery_rules, "--gallery"},
    {"--pages", pages_rules, "--pages"},
    {"--icons", icons_rules, "--icons"},
    {"", window_option_rules, "the window"},
}};
// A reference and not a copy: picked_mode and main recognise the window by comparing addresses
// with this entry.
constexpr const Mode& window_mode = modes.back();

bool has_rule(const Mode& mode, std::string_view name) {
    for (const OptionRule& rule : mode.rules) {
        if (rule.name == name) {
            return true;
        }
    }
    return false;
}

// Returns the exit status for a bad command line, so main can report and leave in one statement.
int usage_error(const std::string& message) {
    std::fprintf(stderr, "pippaloo: %s (see pippaloo --help)\n", message.c_str());
    return 2;
}

// The mode the options pick, or nothing with error set: two modes, or one given twice, are
// refused rather than one of them quietly winning, and an option must belong to its mode.
const Mode* picked_mode(const std::vector<GivenOption>& given, std::string& error) {
    // The window entry doubles as the sign that no mode has been picked yet. Picking and checking
    // are separate passes, so the order of the options does not matter: --pictures A --gallery B
    // is judged against the gallery's rules although --pictures comes first.
    const Mode* picked = &window_mode;
    for (const GivenOption& option : given) {
        for (const Mode& mode : modes) {
            // The window's empty name is skipped so that it can never count as an option that was
            // given.
            if (mode.option.empty() || option.name != mode.option) {
                continue;
            }
            // A mode was already picked by an earlier option. --gallery A --gallery B gives
            // "--gallery given twice", while --gallery A --pages B gives "--gallery and --pages
            // are separate runs".
            if (picked != &window_mode) {
                error = picked == &mode ? std::string(mode.option) + " given twice"
                                        : std::string(picked->option) + " and " +
                                              std::string(mode.option) + " are separate runs";
                return nullptr;
            }
            picked = &mode;
        }
    }
    for (const GivenOption& option : given) {
        if (has_rule(*picked, option.name) || option.name == "--help" ||
            option.name == "--version") {
            continue;
        }
        // The picked mode lacks this option, so the message names the first mode in table order
        // that has it, even if later ones have it too. With --icons A --pictures B, the complaint
        // therefore credits --pictures to one mode only.
        for (const Mode& mode : modes) {
            if (has_rule(mode, option.name)) {
                error = std::string(option.name) + " goes with " + std::string(mode.shown) +
                        ", not " + std::string(picked->shown);
                return nullptr;
            }
        }
    }
    return picked;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before the mode is known, so the reader gets the rules of all modes
    // at once. An option shared by modes, such as --pictures, enters the list more than once;
    // picked_mode later settles whether it fits.
    std::vector<OptionRule> every_rule(information_rules.begin(), information_rules.end());
    for (const Mode& mode : modes) {
        every_rule.insert(every_rule.end(), mode.rules.begin(), mode.rules.end());
    }
    std::string error;
    // Skips the program name: with argc 3 the span covers two arguments. The test keeps argc 0
    // from turning -1 into a huge unsigned length.
    const auto given = read_options(
        std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0)),
        every_rule, error);
    if (!given) {
        return usage_error(error);
    }
    // Help and version are answered before the mode is picked, so --gallery A --pages B --help
    // prints the help and ends with 0 instead of complaining about two modes. A line that
    // read_options rejects has already ended with 2.
    if (was_given(*given, "--help")) {
        std::fputs(help_text, stdout);
        return 0;
    }
    if (was_given(*given, "--version")) {
        // puts adds the line end itself, whereas the help text carries its own and goes through
        // fputs.
        std::puts(pip::program_name_and_version);
        return 0;
    }
    const Mode* mode = picked_mode(*given, error);
    if (mode == nullptr) {
        return usage_error(error);
    }
    // The window and the script run are handed the original arguments, not the list read here.
    // Both must leave before the folder is looked up: the window has no option to look up, and the
    // headless value is a script.
    if (mode == &window_mode) {
        return window_main(argc, argv);
    }
    if (mode->option == "--headless") {
        return headless_main(argc, argv);
    }
    // The value can be taken without a check because this mode was picked by finding its option in
    // the same list, and the three modes left, icons, gallery and pages, all list that option with
    // a folder.
    const std::string folder(*last_value(*given, mode->option));
    // An empty argument, as in --pages "", still counts as given, so it is refused here before
    // anything is written.
    if (folder.empty()) {
        return usage_error(std::string(mode->option) + " needs a folder");
    }
    // The icons need no pictures, so this run ends before any picture folder is read.
    if (mode->option == "--icons") {
        return write_icons(folder);
    }
    // The gallery and the colouring pages show the user's own pictures too: those of the named
    // folder, else those of the usual one.
    const OwnPictures own = read_named_or_usual_pictures(last_value(*given, "--pictures"), stderr);
    // Only the gallery and the colouring pages get this far, so one test tells them apart. The
    // writer's result becomes the exit status.
    return mode->option == "--gallery" ? write_gallery(folder, &own)
                                       : write_colouring_pages(folder, &own);
}
