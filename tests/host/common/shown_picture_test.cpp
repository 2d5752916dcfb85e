// What a host last showed: a frame is due only when the picture itself changed.
#include "host/common/shown_picture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pip {
namespace {

TEST(ShownPicture, NothingIsShownAtFirst) {
    const auto display = std::make_unique<Display>();
    EXPECT_FALSE(ShownPicture{}.same(*display));
}

TEST(ShownPicture, OnlyAChangeAViewerCouldSeeCounts) {
    struct Case {
        const char* what;
        std::function<void(Display&)> change;
        bool same;
    };
    const Case cases[] = {
        {"a rewrite with the same pixels", [](Display& d) { d.pages[0][5] = 0; }, true},
        {"a pixel of page 0", [](Display& d) { d.pages[0][639 + 349 * 640] = 4; }, false},
        {"a pixel of the hidden page", [](Display& d) { d.pages[1][0] = 4; }, true},
        {"a palette entry", [](Display& d) { d.palette[3] = 63; }, false},
        {"the screen mode", [](Display& d) { d.mode = ScreenMode::text; }, false},
    };
    for (const Case& c : cases) {
        const auto display = std::make_unique<Display>();
        ShownPicture shown;
        shown.remember(*display);
        c.change(*display);
        ++display->version;
        EXPECT_EQ(shown.same(*display), c.same) << c.what;
        EXPECT_EQ(shown.same(*display), c.same) << c.what << ", asked again";
    }
}

TEST(ShownPicture, AChangeAfterARewriteOfTheSamePixelsIsSeen) {
    const auto display = std::make_unique<Display>();
    ShownPicture shown;
    shown.remember(*display);
    ++display->version; // the countdown box written again as it was
    ASSERT_TRUE(shown.same(*display));

    display->pages[0][320 + 175 * 640] = 12;
    ++display->version;
    EXPECT_FALSE(shown.same(*display));
    std::array<bool, page_height> rows{};
    shown.mark_changed_rows(*display, rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), true), 1);
    EXPECT_TRUE(rows[175]);
}

TEST(ShownPicture, TheTextScreenIsComparedInTextMode) {
    const auto display = std::make_unique<Display>();
    display->mode = ScreenMode::text;
    ShownPicture shown;
    shown.remember(*display);

    // Page 0 is not what the text mode shows.
    display->pages[0][0] = 9;
    ++display->version;
    EXPECT_TRUE(shown.same(*display));

    display->text[80 * 12 + 31].attribute = 0x9A; // the blinking word
    ++display->version;
    EXPECT_FALSE(shown.same(*display));
}

TEST(ShownPicture, BackToGraphicsComparesTheLatestPage) {
    // Graphics remembered, then text, then graphics again with a page drawn meanwhile: the page
    // kept from before the text screen must not pass for what is shown.
    const auto display = std::make_unique<Display>();
    ShownPicture shown;
    shown.remember(*display);
    display->mode = ScreenMode::text;
    ++display->version;
    shown.remember(*display);
    display->mode = ScreenMode::graphics;
    ++display->version;
    EXPECT_FALSE(shown.same(*display));
}

TEST(ShownPicture, AForgottenScreenIsDueAgain) {
    const auto display = std::make_unique<Display>();
    ShownPicture shown;
    shown.remember(*display);
    shown.forget();
    EXPECT_FALSE(shown.same(*display));
}

} // namespace
} // namespace pip
