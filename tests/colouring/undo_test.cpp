// Undo of fills through the script's `undo`, as Ctrl+Z and the Undo buttons ask for it: one fill
// back a request, in both picture loops, a fresh history with every new picture, and the keyboard
// buffer left alone.
#include "program/screen_layout.h"
#include "scenario.h"
#include "shell/screen_checks.h"

#include <gtest/gtest.h>
#include <string>

namespace pip {
namespace {

// Past the title into picture 1, the house; then the light green crayon.
constexpr const char* house = "wait 9\nkey enter\nwait 3\nclick 80 85 0.15\nwait 2\n"
                              "dump picture\nclick 550 75\nwait 0.5\n";
constexpr const char* fill_wall = "click 180 230\nwait 0.5\n";
constexpr const char* fill_sky = "click 300 35\nwait 0.5\n";
constexpr const char* undo = "undo\nwait 0.2\n";

const Page& page_of(const ScenarioResult& r, const std::string& name) {
    for (const Capture& c : r.captures) {
        if (c.file == name) {
            return c.display.pages[0];
        }
    }
    ADD_FAILURE() << "no capture " << name;
    return r.final_display.pages[0];
}

ScenarioResult run(const std::string& script) {
    ScenarioResult r = run_scenario(script);
    EXPECT_EQ(r.exit_code, 0) << r.error;
    return r;
}

TEST(Undo, EachRequestTakesOneFillBackUntilThereIsNoneLeft) {
    const ScenarioResult r =
        run(std::string(house) + fill_wall + "dump one\n" + fill_sky + "dump two\n" + undo +
            "dump back_one\n" + undo + "dump back_none\n" + undo + "dump still_none\n");
    const Rect area = drawing_area_cells;
    ASSERT_FALSE(same_area(page_of(r, "one"), page_of(r, "picture"), area)) << "the wall filled";
    EXPECT_TRUE(same_area(page_of(r, "back_one"), page_of(r, "one"), area));
    // The wall is black again, as no crayon could make it.
    EXPECT_TRUE(same_area(page_of(r, "back_none"), page_of(r, "picture"), area));
    EXPECT_TRUE(page_of(r, "still_none") == page_of(r, "back_none")) << "nothing to take back";
}

TEST(Undo, ANewPictureOrClearStartsAFreshHistory) {
    struct Case {
        const char* what;
        std::string after_fill; // ends on the picture the undo is tried on, dumped as "fresh"
    };
    const Case cases[] = {
        {"Clear", "click 160 318\nwait 1\nclick 200 200\nwait 2\ndump fresh\n"},
        {"New Picture, then the same picture",
         "click 250 318\nwait 1\nclick 200 200\nwait 2\nclick 80 85 0.15\nwait 2\ndump fresh\n"},
    };
    for (const Case& c : cases) {
        const ScenarioResult r =
            run(std::string(house) + fill_wall + c.after_fill + undo + "dump undone\n");
        EXPECT_TRUE(page_of(r, "fresh") == page_of(r, "undone")) << c.what;
        EXPECT_TRUE(same_area(page_of(r, "fresh"), page_of(r, "picture"), drawing_area_cells))
            << c.what << ": the picture drawn afresh";
    }
}

TEST(Undo, WorksOnTheArrowDrawingToo) {
    // Chooser cell 15 starts arrow drawing; a starting click, a few steps, Q.
    const ScenarioResult r =
        run("wait 9\nkey enter\nwait 3\nclick 432 244 0.15\nwait 2\nclick 200 150\nwait 0.5\n"
            "key right right right down down\nwait 0.5\nkey q\nwait 1\ndump drawn\n"
            "click 550 75\nwait 0.5\nclick 100 100\nwait 0.5\ndump filled\n" +
            std::string(undo) + "dump undone\n");
    ASSERT_FALSE(same_area(page_of(r, "filled"), page_of(r, "drawn"), drawing_area_cells));
    EXPECT_TRUE(same_area(page_of(r, "undone"), page_of(r, "drawn"), drawing_area_cells));
}

TEST(Undo, LeavesTheKeysTheProgramWaitsForAlone) {
    // The countdown entry waits for two keys; an undo between them is not one.
    const ScenarioResult r = run("wait 9\nkey enter\nwait 3\nclick 580 312\nwait 0.5\nkey 4\n" +
                                 std::string(undo) + "key 5\nwait 1\ndump set\n");
    EXPECT_TRUE(shows_text(page_of(r, "set"), 40, 71, " 45", 13));
}

} // namespace
} // namespace pip
