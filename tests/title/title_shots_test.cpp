// The script that takes pictures of the title (title_shots.txt) still catches the moments it
// names: the logo in flight with the prompt not yet shown, then the finished title screen.
#include "scenario.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace pip {
namespace {

// Lit pixels of page 0 in rows y1 to y2.
int lit_in_rows(const Display& display, int y1, int y2) {
    int lit = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = 0; x < page_width; ++x) {
            lit += pixel_at(display, x, y) != 0 ? 1 : 0;
        }
    }
    return lit;
}

TEST(TitleShots, ScriptShowsTheFlyInAndThenTheFinishedScreen) {
    const std::filesystem::path script_path =
        std::filesystem::path(PIPPALOO_SOURCE_DIR) / "tests/title/title_shots.txt";
    std::ifstream file(script_path);
    ASSERT_TRUE(file) << script_path;
    std::stringstream script;
    script << file.rdbuf();

    const ScenarioResult r = run_scenario(script.str());
    ASSERT_EQ(r.exit_code, 0) << r.error;
    ASSERT_EQ(r.captures.size(), 2U);
    const Display& fly_in = r.captures[0].display;
    const Display& title = r.captures[1].display;
    constexpr int logo_band_top = 170, logo_band_bottom = 250;
    constexpr int prompt_top = 312, prompt_bottom = 319; // text row 40
    // In flight, the trail reaches left of where the logo will land (x 250).
    int trail = 0;
    for (int y = logo_band_top; y <= logo_band_bottom; ++y) {
        for (int x = 0; x < 250; ++x) {
            trail += pixel_at(fly_in, x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(trail, 0);
    EXPECT_EQ(lit_in_rows(fly_in, prompt_top, prompt_bottom), 0);
    EXPECT_GT(lit_in_rows(title, prompt_top, prompt_bottom), 0);
    EXPECT_GT(lit_in_rows(title, logo_band_top, logo_band_bottom), 0);
}

} // namespace
} // namespace pip
