// Picks a host from the command line and runs the colouring book on it.
#include "host/headless/headless_main.h"
#include "host/offscreen/files_main.h"
#include "host/sdl/window_main.h"
#include "platform/version.h"

#include <cstdio>
#include <cstring>

namespace {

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
    "                       button and the fullscreen keys ignored, no screen saver; only the\n"
    "                       program's own Quit ends it\n"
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
    "  any key              start, once the title asks for it\n"
    "  cursor keys          arrow drawing: a step in one of eight directions (Home, End, PgUp\n"
    "                       and PgDn are the diagonals; the keypad with Num Lock off)\n"
    "  Space                arrow drawing: pen in outline grey or in dark grey, which fills\n"
    "                       paint over; also ends the light show in the corner box\n"
    "  Q                    arrow drawing: done, colour the drawing in\n"
    "  0-9                  after a click on the Timer box: two digits of minutes, 1 to 45\n"
    "\n"
    "Exit status: 0 when the program or the script ends, 1 when a file cannot be read or\n"
    "written, 2 for a bad script or command line.\n";

bool has_option(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (has_option(argc, argv, "--help")) {
        std::fputs(help_text, stdout);
        return 0;
    }
    if (has_option(argc, argv, "--version")) {
        std::puts(pip::program_name_and_version);
        return 0;
    }
    if (has_option(argc, argv, "--pages") || has_option(argc, argv, "--icons")) {
        return pip::files_main(argc, argv);
    }
    if (has_option(argc, argv, "--headless") || has_option(argc, argv, "--gallery")) {
        return pip::headless_main(argc, argv);
    }
    return pip::window_main(argc, argv);
}
