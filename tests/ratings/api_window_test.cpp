// "Stroke Adjustment Calculations" driven offscreen: the pick, the two API boxes, the change and
// the frame colour, and the history file.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "datafiles/clock.hpp"
#include "ratings/api_window.hpp"
#include "ratings_fixture.hpp"
#include "ratings_window_support.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::even_round;
using test::TempDataDir;

// Sets up three players, of whom Sam has no rounds. The context holds pointers to the prompter and
// clock, so the window has to go before the fixture; tests see to that by owning it in a local
// unique_ptr.
class ApiWindowTest : public ::testing::Test {
  protected:
    ApiWindowTest() {
        context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}};
        test::write_players(data, {test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li"),
                                   test::player("4", "Sam", "Ito")});
        test::write_tee_sets(data, {test::even_tee_set("Oak Valley", "White")});
        test::write_rounds(data, "1", {even_round("Pat Doe", "Oak Valley", "White", 5)});
        test::write_rounds(data, "2", {even_round("Jo Li", "Oak Valley", "White", 4)});
        test::write_rounds(data, "4", {});
    }

    // Waits until the window is really on screen, so that geometry and visibility can be checked.
    // It uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
    std::unique_ptr<ApiWindow> open() {
        auto window = std::make_unique<ApiWindow>(context);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowContext context;
};

TEST_F(ApiWindowTest, OpensEmptyWithARedFrameInTheMiddleOfTheScreen) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stroke Adjustment Calculations"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Centred both ways: (1280 - 495) / 2 is 392 after dropping the half, and (1024 - 320) / 2 is
    // 352.
    EXPECT_EQ(window->geometry(), QRect(392, 352, 495, 320));
    // Equal limits mean that the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(test::listed(window->player_list()), (QStringList{"Pat Doe", "Jo Li", "Sam Ito"}));
    // No player is preselected, so opening calculates nothing and writes no history.
    EXPECT_EQ(window->player_list()->currentText(), QString());
    EXPECT_EQ(window->frame_colour(), colors::kRed);
    // The reported colour and the one actually painted are checked separately, since either could
    // be changed without the other.
    EXPECT_EQ(window->new_api_frame()->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (QLineEdit* box : {window->new_api_box(), window->last_api_box(), window->change_box()}) {
        EXPECT_TRUE(box->text().isEmpty());
    }
    EXPECT_EQ(window->player_list()->accessibleName(), QStringLiteral("Player"));
    EXPECT_EQ(window->new_api_box()->accessibleName(), QStringLiteral("NEW API"));
    EXPECT_EQ(window->last_api_box()->accessibleName(), QStringLiteral("Last API"));
    EXPECT_EQ(window->change_box()->accessibleName(), QStringLiteral("Change from Last:"));
    EXPECT_EQ(window->new_api_box()->font().pointSize(), 24);

    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "The API calculated by Holtwinder is for bracketing of users within the ZRK World Amateur Rankings. "
        "The API is in no way affiliated with any other golf organization.")));
    // filter also matches a part of a label, so the sentence may stand within a longer text, but
    // in one label only.
    EXPECT_TRUE(texts.filter(QStringLiteral("Press <F1> for the mathematical basis of the API.")).size() ==
                1);
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(ApiWindowTest, FirstPickShowsNotAvailableThenTheSecondShowsNoChange) {
    auto window = open();
    // The pick alone starts the calculation; no button is needed.
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    EXPECT_EQ(window->last_api_box()->text(), QStringLiteral("n/a"));
    EXPECT_EQ(window->new_api_box()->text(), QStringLiteral("19.3"));
    EXPECT_EQ(window->change_box()->text(), QStringLiteral("19.3"));
    EXPECT_EQ(window->frame_colour(), colors::kRed);
    // The history is written during the pick, so the next one compares with 19.3.
    EXPECT_EQ(data.read("pl1api.txt"), "\"19.3\"\r\n");
    test::keep_picture(window.get(), QStringLiteral("api-first"));

    // The same entry is picked again. It has to calculate anew although the selection stays the
    // same; otherwise the boxes would keep "n/a" and the red frame.
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    EXPECT_EQ(window->last_api_box()->text(), QStringLiteral("19.3"));
    EXPECT_EQ(window->new_api_box()->text(), QStringLiteral("19.3"));
    EXPECT_EQ(window->change_box()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->frame_colour(), colors::kBlue);
    EXPECT_EQ(window->new_api_frame()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(prompter.messages().empty());
    test::keep_picture(window.get(), QStringLiteral("api-second"));
}

TEST_F(ApiWindowTest, ALowerApiTurnsTheFrameGreen) {
    // Must be on file before the pick, which reads it as the last value and then replaces it. Jo's
    // round of fours on par 72 gives 0, so the change is 0 - 5.5 = -5.5.
    data.write("pl2api.txt", "\"5.5\"\r\n");
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Jo Li"));  // level par: 0
    EXPECT_EQ(window->last_api_box()->text(), QStringLiteral("5.5"));
    EXPECT_EQ(window->new_api_box()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->change_box()->text(), QStringLiteral("-5.5"));
    EXPECT_EQ(window->frame_colour(), colors::kGreen);
}

TEST_F(ApiWindowTest, NoRoundsAndNoPlayerAreTold) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Sam Ito"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"No rounds for Sam Ito found"}));
    // The last value is filled in even though no new one can be calculated; the new box stays
    // blank rather than showing 0.
    EXPECT_EQ(window->last_api_box()->text(), QStringLiteral("n/a"));
    EXPECT_TRUE(window->new_api_box()->text().isEmpty());
    // A pick without a result leaves no history, so a later first result is still compared with
    // "n/a".
    EXPECT_FALSE(data.exists("pl4api.txt"));

    prompter.clear();
    // Sets the text without picking an entry, so show_api is called directly to do what a pick
    // would start. Two letters are too short to name a player.
    window->player_list()->setEditText(QStringLiteral("Pa"));
    window->show_api();
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Player from List"}));
}

TEST_F(ApiWindowTest, DoneClosesTheWindow) {
    auto window = open();
    // The window is owned by the unique_ptr, so it can still be asked for its visibility after
    // closing. It must not delete itself on close, or it would be freed twice.
    QTest::mouseClick(window->done_button(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace hw
