/*
 * Drives whole sessions along a time line of clicks, moves and keys, and checks where the chooser
 * and picture loops take the program. A test first lays out its time line on the scripted host,
 * then calls run, which gives true when the program ended through the closing screen and false
 * when the time line ran out at its until time. Looks at the screen or the state in mid-run are
 * lambdas or snapshots placed on the same time line, and their results are checked after run
 * returns. Picture tests first click a chooser cell and leave the picture time to appear.
 */
#include "shell/click_points.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace pip {
namespace {

using namespace click_points;

constexpr Rect drawing_interior{15, 29, 497, 297};

// Both answers must be there in their own colours, so a page showing just one of them does not
// count as a dialog.
bool dialog_shown(const Page& page) {
    return shows_text(page, 25, 25, "YES", 10) && shows_text(page, 25, 36, "NO", 12);
}

// Tells the chooser by colour 4 turning up anywhere in the drawing area. This holds only while the
// pictures opened by the tests that use it have no colour 4 there.
bool chooser_shown(const Page& page) {
    return colours_in(page, drawing_interior).count(4) == 1; // the cell frames' colour
}

TEST(ChooserLoop, ChooserAreaStartsThePickOnlyWithinItsBounds) {
    struct Case {
        int x, y;
        bool picks;
    };
    // The two accepted points are opposite corners of the area, (16, 29) and (499, 300). Each
    // refused point is one pixel outside on one axis: x 15 and 500, y 28 and 301.
    const Case cases[] = {
        {16, 29, true},   {499, 300, true}, {15, 29, false},
        {500, 29, false}, {16, 28, false},  {499, 301, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "click at (" << c.x << ", " << c.y << ")");
        Session s;
        // The pick follows the pointer into cell 1 with no button held.
        s.host.click(0.2, c.x, c.y).move(0.6, cell_1.x, cell_1.y).until(1.0);
        EXPECT_FALSE(s.run());
        // The pointer ends up in cell 1 in every case, so a 0 here shows that the click itself was
        // refused and the later move picked nothing.
        EXPECT_EQ(s.state().picture_number, c.picks ? 1 : 0);
    }
}

TEST(ChooserLoop, PickWaitsBetweenCellsThenTakesTheCellWithoutAClick) {
    Session s;
    // Starts at the failing value, so the test also fails if the look at 0.5 s never happens.
    bool waited = false;
    s.host
        .click(0.2, 124, 85) // between cells 1 and 2
        .call(0.5, [&] { waited = s.state().picture_number == 0 && chooser_shown(s.page(0)); })
        .move(0.6, cell_7.x, cell_7.y)
        .until(1.0);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(waited);
    // The time line has no second click: moving into cell 7 at 0.6 s is enough to take it.
    EXPECT_EQ(s.state().picture_number, 7);
    EXPECT_FALSE(chooser_shown(s.page(0)));
}

TEST(ChooserLoop, LastCellOpensArrowDrawingOnPageOneAndPictureFifteenOnPageTwo) {
    for (const int page : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        Session s;
        // Time of the next click. The page 2 case spends one more click on the page button, so all
        // later times are counted from t.
        double t = 0.2;
        if (page == 2) {
            s.host.click(t, page_button.x, page_button.y);
            t += 3.0; // the new page takes its time to draw
        }
        s.host.click(t, cell_15.x, cell_15.y);
        // Arrow drawing's starting point (any button) and its end key.
        s.host.click(t + 2.0, 200, 150, 2).key(t + 2.5, 'q').until(t + 3.5);
        EXPECT_FALSE(s.run());
        if (page == 1) {
            EXPECT_EQ(s.state().arrow_mode, 1);
            EXPECT_EQ(s.state().picture_number, 0) << "kept through the arrow entry";
            EXPECT_EQ(pixel_of(s.page(0), 14, 150), 0) << "no double frame line";
            EXPECT_EQ(pixel_of(s.page(0), 11, 150), 7) << "the single frame line";
        } else {
            EXPECT_EQ(s.state().arrow_mode, 0);
            EXPECT_EQ(s.state().picture_number, 15);
        }
    }
}

TEST(ChooserLoop, PageButtonAlternatesAndRepeatsWhileHeld) {
    Session s;
    std::vector<int> seen;
    // Makes a look for the time line that expects the given page. The page number is captured by
    // value because the look runs long after this call has returned; s and seen outlive the run
    // and are captured by reference.
    auto look = [&](int page) {
        return [&s, &seen, page] {
            seen.push_back(s.state().current_page);
            const char* caption = page == 2 ? "Page 2" : "Page 1";
            EXPECT_TRUE(shows_text(s.page(0), 41, 57, caption, 11)) << caption;
        };
    };
    s.host.click(0.2, page_button.x, page_button.y)
        .call(3.0, look(2))
        .click(3.2, page_button.x, page_button.y)
        .call(6.0, look(1));
    // Held for long enough to redraw the page a few times: a switch on every pass.
    int switches = 0;
    // The two clicks before have led to page 2 and back, so the hold starts on page 1.
    int last = 1;
    s.host.move(6.5, page_button.x, page_button.y).press(6.5).release(12.5);
    // A look every 0.02 s, about 300 over the six seconds of the hold. Each one adds 1 when the
    // page differs from the look before, so two switches between neighbouring looks would go
    // uncounted and the total is a lower bound.
    for (double t = 6.5; t < 12.5; t += 0.02) {
        s.host.call(t, [&] {
            switches += s.state().current_page != last;
            last = s.state().current_page;
        });
    }
    s.host.until(13.0);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_GE(switches, 3);
}

// The push buttons answer only within the y band of the loop, and the pointer cannot go below
// y 320.
TEST(Loops, PushButtonsAnswerOnlyInTheirLoopsBand) {
    struct Case {
        bool in_picture;
        int y;
        bool answers;
    };
    // The band opens at y 309 on a chooser page and at y 317 in a picture. Each start is tried
    // together with the pixel above it, and y 320 is the lowest the pointer gets.
    const Case cases[] = {
        {false, 308, false}, {false, 309, true}, {false, 320, true},
        {true, 316, false},  {true, 317, true},  {true, 320, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.in_picture ? "picture" : "chooser") << ", y " << c.y);
        Session s;
        double t = 0.2;
        if (c.in_picture) {
            s.host.click(t, cell_1.x, cell_1.y);
            t += 2.0;
        }
        // Stays false on a chooser page even when the button answers, because Quit there ends the
        // run without a dialog. The two checks below therefore use ended for the chooser and asked
        // for the picture.
        bool asked = false;
        s.host.click(t, quit_button.x, c.y).call(t + 1.2, [&] { asked = dialog_shown(s.page(0)); });
        s.host.until(t + 1.5);
        const bool ended = s.run();
        // Quit ends a chooser page at once and asks first in a picture.
        EXPECT_EQ(ended, c.answers && !c.in_picture);
        EXPECT_EQ(asked, c.answers && c.in_picture);
    }
}

// Every button of the bars answers from its first column to its last, and not a pixel to
// either side: a click there leaves the screen as it was. (The palette column's swatches have
// their own edges, inside the column's band: tests/colouring.)
TEST(Loops, ButtonsAnswerFromTheirFirstColumnToTheirLast) {
    struct Case {
        const char* button;
        bool in_picture;
        int y;
        int first_x, last_x;
    };
    const Case cases[] = {
        {"Quit", false, 312, 18, 62},    {"page", false, 312, 437, 503},
        {"Timer", false, 312, 540, 620}, {"Quit", true, 318, 18, 62},
        {"Clear", true, 318, 149, 194},  {"New Picture", true, 318, 228, 343},
        {"corner box", true, 10, 4, 20}, {"palette header", true, 10, 535, 609},
    };
    for (const Case& c : cases) {
        // Four clicks for each button: for Quit these are x 17, 18, 62 and 63, of which the middle
        // two must answer. Each gets a session of its own, so that one answer cannot affect the
        // next.
        for (const int x : {c.first_x - 1, c.first_x, c.last_x, c.last_x + 1}) {
            SCOPED_TRACE(::testing::Message()
                         << c.button << (c.in_picture ? " in a picture" : " on a chooser page")
                         << ", x " << x);
            Session s;
            double t = 0.2;
            if (c.in_picture) {
                s.host.click(t, cell_1.x, cell_1.y);
                t += 2.0;
            }
            // The second snapshot comes a full second after the click, when a push button's short
            // press feedback is over, so a difference means a lasting change such as a dialog or
            // another page.
            s.host.snapshot(t - 0.1, "before").click(t, x, c.y).snapshot(t + 1.0, "after");
            s.host.until(t + 1.1);
            const bool ended = s.run();
            // ended is asked first: Quit on a chooser page ends the run, and the snapshots are
            // then not compared.
            const bool answered =
                ended || !(s.host.shots["before"].pages[0] == s.host.shots["after"].pages[0]);
            EXPECT_EQ(answered, x >= c.first_x && x <= c.last_x);
        }
    }
}

// The palette header switches the fill set for a left click within its rectangle only.
TEST(PictureLoop, PaletteHeaderAnswersTheLeftButtonAloneWithinItsBounds) {
    struct Case {
        int x, y, buttons;
        bool switches;
    };
    // The accepted corners are (535, 3) and (609, 20), and the refused points beside them are one
    // pixel off on one axis. The last two cases click well inside the header with other button
    // values, so only the button can be the reason for the refusal.
    const Case cases[] = {
        {535, 3, 1, true},  {609, 20, 1, true},  {534, 3, 1, false},  {610, 20, 1, false},
        {535, 2, 1, false}, {609, 21, 1, false}, {540, 10, 2, false}, {540, 10, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.x << ", " << c.y << ") buttons " << c.buttons);
        Session s;
        s.host.click(0.2, cell_1.x, cell_1.y).click(2.5, c.x, c.y, c.buttons).until(4.0);
        EXPECT_FALSE(s.run());
        // A picture opens with Palet1, so a single accepted click shows as Palet2.
        EXPECT_EQ(s.state().fill_set_label, c.switches ? "Palet2" : "Palet1");
    }
}

TEST(PictureLoop, DialogsAskWithTheirTitlesAndNoPutsTheScreenBack) {
    struct Case {
        Point button;
        const char* title;
        int colour;
    };
    // Each title is 14 characters long, its blanks included: the shorter two are padded at both
    // ends.
    const Case cases[] = {
        {clear_button, "Clear  Picture", 11},
        {new_picture_button, " New  Picture ", 10},
        {quit_button, " EXIT PROGRAM ", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Session s;
        s.host.click(0.2, cell_1.x, cell_1.y)
            .click(2.0, 552, 114) // crayon (2, 3): its white mark must come back too
            .snapshot(3.0, "before")
            .click(3.2, c.button.x, c.button.y)
            .snapshot(4.5, "dialog")
            .click(4.7, no.x, no.y)
            .snapshot(6.0, "after")
            .until(6.1);
        EXPECT_FALSE(s.run());
        const Page& dialog = s.host.shots["dialog"].pages[0];
        EXPECT_TRUE(dialog_shown(dialog));
        EXPECT_TRUE(shows_text(dialog, 22, 25, c.title, c.colour));
        EXPECT_EQ(pixel_of(dialog, 160, 160), 7) << "the dialog's body";
        EXPECT_EQ(pixel_of(dialog, 182, 210), 10) << "the strip under YES";
        EXPECT_EQ(pixel_of(dialog, 268, 209), 12) << "the strip under NO";
        // Proves that the crayon's mark was on the screen before the dialog. Without this, two
        // equal pages could also mean that the mark was never drawn.
        EXPECT_EQ(pixel_of(s.host.shots["before"].pages[0], 546, 120), 15);
        EXPECT_TRUE(s.host.shots["before"].pages[0] == s.host.shots["after"].pages[0]);
        // The last click was on NO at (290, 200) and the time line has no later move, so it is the
        // program that put the pointer here.
        EXPECT_EQ((Point{s.host.state.x, s.host.state.y}), (Point{380, 308}));
        EXPECT_EQ(s.state().picture_number, 1);
    }
}

TEST(PictureLoop, QuitAfterYesEndsOnTheClosingScreen) {
    Session s;
    s.host.click(0.2, cell_1.x, cell_1.y)
        .click(2.0, quit_button.x, quit_button.y)
        .click(3.5, yes.x, yes.y)
        .until(5.0);
    // Quit only opens the dialog in a picture; the YES at 3.5 s is what ends the run, before the
    // time line reaches its end.
    EXPECT_TRUE(s.run());
    EXPECT_EQ(s.machine().display().mode, ScreenMode::text);
}

TEST(PictureLoop, ClearAfterYesRedrawsThePictureWithoutItsColours) {
    Session s;
    // Both counts start at -1, which neither check below accepts, so a look that never ran cannot
    // pass for a count.
    int filled = -1;
    int cleared = -1;
    // Counts the pixels of colour 1 in the drawing area, both borders included, on the page as it
    // is when called. It serves before and after the clearing alike.
    auto blue_pixels = [&s] {
        int n = 0;
        for (int y = drawing_interior.y1; y <= drawing_interior.y2; ++y) {
            for (int x = drawing_interior.x1; x <= drawing_interior.x2; ++x) {
                n += pixel_of(s.page(0), x, y) == 1;
            }
        }
        return n;
    };
    // The cell's click is still held when the picture is there: it fills a region blue.
    s.host.click(0.2, cell_1.x, cell_1.y, 1, 2.0)
        .call(2.5, [&] { filled = blue_pixels(); })
        .click(3.0, clear_button.x, clear_button.y)
        .click(4.5, yes.x, yes.y)
        .call(7.0, [&] { cleared = blue_pixels(); })
        .until(7.1);
    EXPECT_FALSE(s.run());
    EXPECT_GT(filled, 0);
    EXPECT_EQ(cleared, 0);
    // The same picture is still open: clearing takes away its colours, not the choice of picture.
    EXPECT_EQ(s.state().picture_number, 1);
    EXPECT_FALSE(chooser_shown(s.page(0)));
}

TEST(PictureLoop, NewPictureReturnsToTheChooserOfThePicturesPage) {
    Session s;
    // Set by a look in mid-run, since the click on cell 2 that follows replaces the chooser again.
    bool back_on_page_two = false;
    s.host.click(0.2, page_button.x, page_button.y)
        .click(3.0, cell_1.x, cell_1.y)
        .click(4.0, new_picture_button.x, new_picture_button.y)
        .click(5.0, yes.x, yes.y)
        .call(8.0,
              [&] {
                  back_on_page_two =
                      chooser_shown(s.page(0)) && shows_text(s.page(0), 41, 57, "Page 2", 11);
              })
        .click(8.2, cell_2.x, cell_2.y)
        .until(9.0);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(back_on_page_two);
    EXPECT_EQ(s.state().current_page, 2);
    // Cell 1 was picked first, so the 2 shows that the chooser that came back takes a new pick.
    EXPECT_EQ(s.state().picture_number, 2);
}

TEST(ArrowPictureLoop, HasNoFillSetSwitchNorClearAndLeavesArrowModeOnNewPicture) {
    Session s;
    // Starts at the failing value: the look at 6.0 s must run and find no dialog for the check
    // below to pass.
    bool clear_asked = true;
    s.host.click(0.2, cell_15.x, cell_15.y)
        .click(2.5, 200, 150, 2) // arrow drawing's starting point
        .key(3.0, 'q')
        .click(4.0, palette_header.x, palette_header.y)
        .click(5.0, clear_button.x, clear_button.y)
        .call(6.0, [&] { clear_asked = dialog_shown(s.page(0)); })
        .click(6.5, new_picture_button.x, new_picture_button.y)
        .click(8.0, yes.x, yes.y)
        .until(10.0);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.state().fill_set_label, "Palet1");
    EXPECT_FALSE(clear_asked);
    EXPECT_EQ(s.state().arrow_mode, 0);
    EXPECT_TRUE(chooser_shown(s.page(0)));
}

// Corners of the area compared, both inclusive: 53 columns by 30 rows, or 1590 pixels.
constexpr Rect quit_button_face{14, 305, 66, 334};
// High enough on the button for the chooser loop, whose band starts at y 309, but not for a
// picture, where it starts at y 317. The picture cases therefore click quit_button at y 318.
constexpr Point chooser_quit{30, 312};

// The Quit button as the screen shows it.
std::vector<int> quit_button_pixels(const Page& page) {
    // Collected row by row, so that two pages can be compared with one != and changes elsewhere on
    // the screen play no part.
    std::vector<int> pixels;
    for (int y = quit_button_face.y1; y <= quit_button_face.y2; ++y) {
        for (int x = quit_button_face.x1; x <= quit_button_face.x2; ++x) {
            pixels.push_back(pixel_of(page, x, y));
        }
    }
    return pixels;
}

// In the kiosk Quit shows its press on every screen and asks nothing; the run goes on.
TEST(Kiosk, QuitGivesItsPressFeedbackAndNothingElse) {
    struct Case {
        const char* screen;
        // Leads to the screen; returns when the Quit click comes, and where.
        std::function<std::pair<double, Point>(ScriptedHost&)> lead_in;
        int picture_number;
    };
    const Case cases[] = {
        {"chooser",
         [](ScriptedHost&) {
             return std::pair{0.2, chooser_quit};
         },
         0},
        {"picture",
         [](ScriptedHost& h) {
             h.click(0.2, cell_1.x, cell_1.y);
             return std::pair{2.0, quit_button};
         },
         1},
        {"arrow picture",
         [](ScriptedHost& h) {
             h.click(0.2, cell_15.x, cell_15.y).click(2.5, 200, 150, 2).key(3.0, 'q');
             return std::pair{4.0, quit_button};
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Session s;
        s.program.kiosk = true;
        const auto [at, quit] = c.lead_in(s.host);
        // Both flags start at the value that fails their check, so neither passes unless its look
        // has run.
        bool pressed_look = false;
        bool asked = true;
        // The look at 0.15 s falls within the third of a second that a button stays pressed. The
        // look for a dialog waits a full second, when the feedback is over and a dialog would be
        // standing.
        s.host.snapshot(at - 0.1, "before")
            .click(at, quit.x, quit.y)
            .call(at + 0.15,
                  [&] {
                      pressed_look = quit_button_pixels(s.page(0)) !=
                                     quit_button_pixels(s.host.shots["before"].pages[0]);
                  })
            .call(at + 1.0, [&] { asked = dialog_shown(s.page(0)); })
            .until(at + 2.0);
        EXPECT_FALSE(s.run()) << "the run goes on until the time line ends";
        EXPECT_TRUE(pressed_look);
        EXPECT_FALSE(asked);
        EXPECT_EQ(s.machine().display().mode, ScreenMode::graphics);
        // Quit must not have left the screen it was clicked on. The arrow picture expects 0
        // because opening it from the chooser sets no picture number.
        EXPECT_EQ(s.state().picture_number, c.picture_number);
    }
}

// A grown-up's closing request ends the run through the closing screen from every main loop, and
// waits for an open dialog to be answered.
TEST(Kiosk, AGrownUpsClosingRequestEndsOnTheClosingScreen) {
    struct Case {
        const char* screen;
        bool kiosk;
        std::vector<Point> clicks; // 1.5 s apart from 0.2 s on; the request comes 1 s after
        bool dialog_open;          // the last click opened a dialog, answered NO 1 s later
    };
    const Case cases[] = {
        {"chooser", true, {}, false},
        {"picture", true, {cell_1}, false},
        {"picture with the Clear dialog open", true, {cell_1, clear_button}, true},
        {"chooser, not a kiosk", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Session s;
        s.program.kiosk = c.kiosk;
        // Grows by 1.5 s with each click and then serves as the time of the request. With two
        // clicks, at 0.2 and 1.7 s, the request comes at 3.2 s, the look into the dialog at 3.7 s
        // and the NO at 4.2 s.
        double at = 0.2;
        for (const Point& p : c.clicks) {
            s.host.click(at, p.x, p.y);
            at += 1.5;
        }
        // True if the closing screen is already up half a second after the request, while the
        // dialog still waits for its answer.
        bool ended_in_dialog = false;
        s.host.ask_closing(at);
        if (c.dialog_open) {
            s.host
                .call(at + 0.5,
                      [&] { ended_in_dialog = s.machine().display().mode == ScreenMode::text; })
                .click(at + 1.0, no.x, no.y);
        }
        s.host.until(at + 3.0);
        // Fatal on failure, because the checks below read the closing screen.
        ASSERT_TRUE(s.run()) << "ended through the closing screen";
        EXPECT_FALSE(ended_in_dialog);
        const Display& d = s.machine().display();
        ASSERT_EQ(d.mode, ScreenMode::text);
        // Row 4, column 33, counted from 1: the line starts at column 31 with two blanks, so its
        // first letter stands here.
        EXPECT_EQ(d.text[3 * text_mode_columns + 32].code, 'P') << "the product line";
        // The time line goes on to at + 3.0, so ending before at + 2.0 shows that the request
        // ended the run. In the dialog case this leaves one second after the NO.
        EXPECT_LT(s.host.now(), at + 2.0) << "at once";
    }
}

// The request ends the session from the title too, before any key has started the book.
TEST(Kiosk, AGrownUpsClosingRequestAtTheTitleEndsBeforeTheBookStarts) {
    Session s;
    s.program.kiosk = true;
    // Set before run instead of being placed on the time line, so the request already stands when
    // the title appears.
    s.host.closing = true;
    ASSERT_TRUE(s.run()) << "ended through the closing screen";
    const Display& d = s.machine().display();
    ASSERT_EQ(d.mode, ScreenMode::text);
    EXPECT_EQ(d.text[3 * text_mode_columns + 32].code, 'P') << "the product line";
    EXPECT_FALSE(s.host.started()) << "the working screen never came";
    // title_key_s is when the host types the key that leaves the title; less time spent means the
    // run was over before that key came.
    EXPECT_LT(s.host.spent, ScriptedHost::title_key_s) << "no key was needed";
}

} // namespace
} // namespace pip
