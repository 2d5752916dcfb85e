// The command line, read once for every mode: what each line asks for, and how the ones that
// are refused say why.
#include "host/common/run_modes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pip {
namespace {

// Runs argument lists through parse_command_line and turns whatever comes back into a short phrase
// that a table can hold. A parsed mode is visited by ModeInWords, which names the mode and the
// options that were changed; a refused line gives the text of its reason instead. The later tests
// cover the finished usage message and the clock's format on its own. This helper adds the
// pictures folder for the modes that take one, and shows even an empty name, so an empty folder
// let through by mistake would be visible in the phrase.
std::string pictures(const std::optional<std::string>& folder) {
    return folder ? " pictures=" + *folder : "";
}

// The mode and the options that differ from the mode's defaults, in a few words.
struct ModeInWords {
    // A scale of 0 and an empty save folder stand for options not given, so they add no words.
    // Kiosk and fullscreen are printed separately, which lets the table show that --kiosk alone
    // turns both on.
    std::string operator()(const WindowOptions& o) const {
        std::string out = "window";
        out += o.scale != 0 ? " scale=" + std::to_string(o.scale) : "";
        out += o.fullscreen ? " fullscreen" : "";
        out += o.mute ? " mute" : "";
        out += o.kiosk ? " kiosk" : "";
        out += o.save_dir.empty() ? "" : " save=" + o.save_dir;
        return out + pictures(o.pictures_dir);
    }
    // The defaults left out here are a clock at noon and a mouse that is present, so "--clock
    // 12:00:00" would read the same as no clock at all. The seconds are cast to int because
    // to_string on a double would add six decimals: 07:08:09 is 7 * 3600 + 8 * 60 + 9, shown as
    // 25689.
    std::string operator()(const ScriptOptions& o) const {
        std::string out = "script=" + o.script;
        out +=
            o.clock_s != 12 * 3600.0 ? " clock=" + std::to_string(static_cast<int>(o.clock_s)) : "";
        out += o.tones_file ? " tones=" + *o.tones_file : "";
        out += o.mouse ? "" : " no-mouse";
        return out + pictures(o.pictures_dir);
    }
    std::string operator()(const GalleryOptions& o) const {
        return "gallery=" + o.folder + pictures(o.pictures_dir);
    }
    std::string operator()(const PagesOptions& o) const {
        return "pages=" + o.folder + pictures(o.pictures_dir);
    }
    // No pictures folder is printed here, in line with the table, where --pictures together with
    // --icons is refused.
    std::string operator()(const IconsOptions& o) const { return "icons=" + o.folder; }
    // Help and version carry no options into the phrase, so whatever else stood on the line, such
    // as a script, leaves no trace in the outcome.
    std::string operator()(HelpRequest) const { return "help"; }
    std::string operator()(VersionRequest) const { return "version"; }
};

TEST(RunModes, EachCommandLineGivesOneModeOrOneReason) {
    // The table keeps bare pointers to its arguments, so this string must outlive it; a
    // temporary's c_str() would dangle by the time the loop runs.
    const std::string long_argument(100, 'x');
    struct Case {
        // The program's own name is not among them: an empty list is a plain start and opens the
        // window.
        std::vector<const char*> arguments;
        std::string outcome; // as ModeInWords gives it, or "refused: " and the reason
    };
    // Values may follow an option or be joined to it with '='. Repeating --scale or --save-dir
    // keeps the last value, while repeating an option that picks the mode is refused, even with
    // the same value. A missing or empty value gives the bare reason; a wrong one is quoted after
    // "not". The direction override before the 2 is a literal of its own because a hex escape
    // takes in every hex digit that follows, and would swallow the 2.
    const Case cases[] = {
        // The window.
        {{}, "window"},
        {{"--fullscreen", "--mute"}, "window fullscreen mute"},
        {{"--scale", "2"}, "window scale=2"},
        {{"--scale=3", "--mute"}, "window scale=3 mute"},
        {{"--scale", "1", "--scale", "16"}, "window scale=16"}, // the last one holds
        {{"--kiosk"}, "window fullscreen kiosk"},
        {{"--save-dir", "/tmp/art", "--mute"}, "window mute save=/tmp/art"},
        {{"--save-dir=my pictures"}, "window save=my pictures"},
        {{"--kiosk", "--save-dir", "x", "--save-dir", "y"}, "window fullscreen kiosk save=y"},
        {{"--pictures", "mine", "--mute"}, "window mute pictures=mine"},
        {{"--scale"}, "refused: --scale needs a number from 1 to 16"},
        {{"--scale="}, "refused: --scale needs a number from 1 to 16"},
        {{"--scale", "0"}, "refused: --scale needs a number from 1 to 16, not '0'"},
        {{"--scale", "17"}, "refused: --scale needs a number from 1 to 16, not '17'"},
        {{"--scale", "2x"}, "refused: --scale needs a number from 1 to 16, not '2x'"},
        {{"--scale", "-1"}, "refused: --scale needs a number from 1 to 16, not '-1'"},
        {{"--scale", "99999999999999999999"},
         "refused: --scale needs a number from 1 to 16, not '99999999999999999999'"},
        {{"--save-dir"}, "refused: --save-dir needs a folder"},
        {{"--save-dir="}, "refused: --save-dir needs a folder"},
        {{"--save-dir", ""}, "refused: --save-dir needs a folder"},
        {{"--save-dirs", "x"}, "refused: unknown option '--save-dirs'"},
        {{"--fullscreen", "--bogus"}, "refused: unknown option '--bogus'"},
        {{"picture.png"}, "refused: unknown option 'picture.png'"},
        {{"-q"}, "refused: unknown option '-q'"},
        {{"--mute=yes"}, "refused: --mute takes no value"},
        {{"--clock", "10:00:00"}, "refused: --clock goes with --headless, not the window"},
        // A script.
        {{"--headless", "s.txt"}, "script=s.txt"},
        {{"--headless", "-"}, "script=-"},
        {{"--clock=07:08:09", "--headless=s.txt", "--tones=t.txt", "--no-mouse"},
         "script=s.txt clock=25689 tones=t.txt no-mouse"},
        {{"--headless", "s.txt", "--pictures", "mine"}, "script=s.txt pictures=mine"},
        {{"--headless"}, "refused: --headless needs a value (a script, or - for standard input)"},
        {{"--headless="}, "refused: --headless needs a value (a script, or - for standard input)"},
        {{"--headless", "s.txt", "--clock"}, "refused: --clock needs a time HH:MM:SS"},
        {{"--headless", "s.txt", "--clock=25:00:00"},
         "refused: --clock needs a time HH:MM:SS, not '25:00:00'"},
        {{"--headless", "s.txt", "--clock", "12:00"},
         "refused: --clock needs a time HH:MM:SS, not '12:00'"},
        {{"--headless", "s.txt", "--tones="}, "refused: --tones needs a file"},
        {{"--headless", "s.txt", "--no-mouse=yes"}, "refused: --no-mouse takes no value"},
        {{"--headless", "s.txt", "--scale", "2"},
         "refused: --scale goes with the window, not --headless"},
        {{"--headless", "s.txt", "--headless", "s.txt"}, "refused: --headless given twice"},
        // The files.
        {{"--gallery", "g"}, "gallery=g"},
        {{"--pictures", "mine", "--gallery", "g"}, "gallery=g pictures=mine"},
        {{"--pages=p", "--pictures=mine"}, "pages=p pictures=mine"},
        {{"--icons", "i"}, "icons=i"},
        {{"--gallery", "g", "--gallery", "h"}, "refused: --gallery given twice"},
        {{"--gallery", "g", "--headless", "s.txt"},
         "refused: --gallery and --headless are separate runs"},
        {{"--pages", "p", "--icons", "i"}, "refused: --pages and --icons are separate runs"},
        {{"--pages="}, "refused: --pages needs a folder"},
        {{"--icons"}, "refused: --icons needs a folder"},
        {{"--icons", "i", "--pictures", "mine"}, "refused: --pictures does not go with --icons"},
        {{"--gallery", "g", "--mute"}, "refused: --mute goes with the window, not --gallery"},
        // An empty pictures folder is refused in every mode that takes one.
        {{"--pictures="}, "refused: --pictures needs a folder"},
        {{"--pictures"}, "refused: --pictures needs a folder"},
        {{"--headless", "s.txt", "--pictures="}, "refused: --pictures needs a folder"},
        {{"--gallery", "g", "--pictures="}, "refused: --pictures needs a folder"},
        {{"--pages", "p", "--pictures", ""}, "refused: --pictures needs a folder"},
        // Help and version win over the rest, but not over a line that cannot be read.
        {{"--help"}, "help"},
        {{"--headless", "s.txt", "--version"}, "version"},
        {{"--gallery", "g", "--icons", "i", "--help"}, "help"},
        {{"--frob", "--help"}, "refused: unknown option '--frob'"},
        {{"--help", "--frob"}, "refused: unknown option '--frob'"},
        // Outside text is quoted, and cut.
        {{"--folder\x1b[2J"}, "refused: unknown option '--folder\\x1b[2J'"},
        {{"--scale", "\xe2\x80\xae"
                     "2"},
         "refused: --scale needs a number from 1 to 16, not "
         "'\\u202e2'"},
        {{long_argument.c_str()}, "refused: unknown option '" + std::string(60, 'x') + "...'"},
    };
    for (const Case& c : cases) {
        // The arguments joined with spaces, used only to tell which case failed.
        std::string line;
        for (const char* argument : c.arguments) {
            line += std::string(argument) + " ";
        }
        // Made anew for each case, so a reason cannot carry over from the line before.
        Message why;
        const std::optional<RunMode> mode = parse_command_line(c.arguments, why);
        // The reason is read only when no mode came back. text() is the bare reason, without the
        // program's prefix or the newline that line() adds, so the table need not repeat them.
        EXPECT_EQ(mode ? std::visit(ModeInWords{}, *mode) : "refused: " + why.text(), c.outcome)
            << line;
    }
}

// Follows a refusal through to what the user reads: usage_error keeps the parser's reason and adds
// the pointer to --help, and line() puts the program's name in front.
TEST(RunModes, ARefusedLineSaysWhereToLook) {
    Message why;
    const std::vector<const char*> arguments = {"--scale", "0"};
    // Stops the test if the line is accepted, since the reason below means something only after a
    // refusal.
    ASSERT_FALSE(parse_command_line(arguments, why));
    EXPECT_EQ(usage_error(why).line(),
              "pippaloo: --scale needs a number from 1 to 16, not '0' (see pippaloo --help)\n");
}

TEST(RunModes, TheClockIsHoursMinutesAndSeconds) {
    // Whole seconds since midnight, which a double holds exactly, so plain equality will do.
    // Single digits are accepted: 0:5:9 is 5 * 60 + 9, or 309.
    EXPECT_EQ(parse_clock("12:00:00"), 43200.0);
    EXPECT_EQ(parse_clock("23:59:59"), 86399.0);
    EXPECT_EQ(parse_clock("0:5:9"), 309.0);
    // The first three are each one past a field's largest value. The rest have too few or too many
    // fields, empty ones, or characters other than digits; the sign and the leading space matter
    // because common number parsers such as strtol accept both.
    for (const char* bad : {"24:00:00", "12:60:00", "12:00:60", "12:00", "12:00:00:00", "1a:00:00",
                            "", "::", "-1:00:00", "123:00:00", "a:b:c", " 1:00:00"}) {
        EXPECT_FALSE(parse_clock(bad)) << bad;
    }
}

} // namespace
} // namespace pip
