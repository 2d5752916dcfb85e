// The window's command line.
#include "host/sdl/window_options.h"

#include <gtest/gtest.h>
#include <vector>

namespace pip {
namespace {

// Feeds whole command lines to parse_window_options and checks either the options it returns or
// the message it leaves in error. A scale may be 1 to 16, and 0 stands for no scale given, which
// is why a typed 0 has to be refused.
TEST(SdlOptions, OptionsAreReadOrRefusedWithAReason) {
    struct Case {
        std::vector<const char*> arguments;
        bool accepted;
        int scale;
        bool fullscreen;
        bool mute;
        const char* reason; // part of the message when refused
    };
    // In the refused rows the scale and the two flags are fillers that nothing compares. The
    // number of twenty digits is too large for a 64-bit integer, so it must be refused and not
    // wrap round to something in range.
    const Case cases[] = {
        {{}, true, 0, false, false, ""},
        {{"--fullscreen", "--mute"}, true, 0, true, true, ""},
        {{"--scale", "2"}, true, 2, false, false, ""},
        {{"--scale=3", "--mute"}, true, 3, false, true, ""},
        {{"--scale", "1", "--scale", "16"}, true, 16, false, false, ""}, // the last one holds
        {{"--scale"}, false, 0, false, false, "--scale needs a number"},
        {{"--scale", "0"}, false, 0, false, false, "not '0'"},
        {{"--scale", "17"}, false, 0, false, false, "not '17'"},
        {{"--scale", "2x"}, false, 0, false, false, "not '2x'"},
        {{"--scale="}, false, 0, false, false, "not ''"},
        {{"--scale", "-1"}, false, 0, false, false, "not '-1'"},
        {{"--scale", "99999999999999999999"}, false, 0, false, false, "not '9999"},
        {{"--fullscreen", "--bogus"}, false, 0, false, false, "unknown option '--bogus'"},
        {{"picture.png"}, false, 0, false, false, "unknown option 'picture.png'"},
        {{"--pictures", "mine", "--mute"}, true, 0, false, true, ""}, // the folder is its value
        {{"--pictures"}, false, 0, false, false, "--pictures needs a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<WindowOptions> options = parse_window_options(c.arguments, error);
        std::string shown;
        for (const char* a : c.arguments) {
            shown += std::string(a) + " ";
        }
        // A wrong verdict ends the whole test here, so the rows after it are not tried.
        ASSERT_EQ(options.has_value(), c.accepted) << shown << error;
        if (options) {
            EXPECT_EQ(options->scale, c.scale) << shown;
            EXPECT_EQ(options->fullscreen, c.fullscreen) << shown;
            EXPECT_EQ(options->mute, c.mute) << shown;
        } else {
            // An empty reason would be found in any message, so each refused row has to name one.
            EXPECT_NE(error.find(c.reason), std::string::npos) << shown << ": " << error;
        }
    }
}

} // namespace
} // namespace pip
