#include "shell/dialog.h"
#include "shell/screen_checks.h"
#include "shell/scripted_host.h"

#include <gtest/gtest.h>
#include <optional>

namespace pip {
namespace {

// One click on an open dialog: the answer, or none while the dialog keeps waiting.
TEST(Confirm, AnswersOnlyALeftClickOnYesOrNo) {
    struct Case {
        int x, y, buttons;
        std::optional<Answer> answer;
    };
    const Case cases[] = {
        {172, 188, 1, Answer::yes}, {239, 215, 1, Answer::yes}, {260, 188, 1, Answer::no},
        {326, 215, 1, Answer::no},  {171, 200, 1, {}},          {240, 200, 1, {}},
        {200, 187, 1, {}},          {300, 216, 1, {}},          {259, 200, 1, {}},
        {327, 200, 1, {}},          {200, 200, 2, {}},          {200, 200, 3, {}},
        {290, 200, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.x << ", " << c.y << ") buttons " << c.buttons);
        Session s;
        s.host.click(1.0, c.x, c.y, c.buttons).until(2.0);
        s.start();
        std::optional<Answer> answer;
        EXPECT_EQ(s.until_done([&] { answer = confirm(s.program, "Clear  Picture", 11); }),
                  c.answer.has_value());
        EXPECT_EQ(answer, c.answer);
        // YES leaves the dialog for the caller to replace; NO takes it away.
        EXPECT_EQ(shows_text(s.page(0), 25, 25, "YES", 10), answer != Answer::no);
        EXPECT_EQ(shows_text(s.page(0), 22, 25, "Clear  Picture", 11), answer != Answer::no);
        EXPECT_EQ(s.program.input.visibility_counter(), 0) << "the pointer is shown again";
    }
}

} // namespace
} // namespace pip
