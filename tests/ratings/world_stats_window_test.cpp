// "World Stats File Preparation" driven offscreen: the pick and its proposed ID, the checks, and
// the file PREPARE FILES writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "datafiles/clock.hpp"
#include "ratings/world_stats_window.hpp"
#include "ratings_fixture.hpp"
#include "ratings_window_support.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::even_round;
using test::TempDataDir;

// Positions in the window's boxes(), in display order. The ID is not among them and is reached
// through id_box(), so these are one less than the positions in WorldStatsBoxes.
enum { kName, kCountry, kState, kRounds, kApi, kFairways, kGreens, kSand, kPutting, kScoring };

// The tests open the window themselves, so they can change the context or the data files before it
// reads them.
class WorldStatsWindowTest : public ::testing::Test {
  protected:
    WorldStatsWindowTest() {
        // The context holds pointers to the prompter and the clock, which belong to the fixture
        // and so outlive a window created inside a test body.
        context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}};
        test::write_players(data, {test::player("7", "Pat", "Doe"), test::player("42", "Jo", "Li"),
                                   test::player("100", "Sam", "Ito")});
        test::write_tee_sets(data, {test::even_tee_set("Oak Valley", "White")});
        std::vector<RoundRecord> twelve;
        for (int i = 0; i < 12; ++i) {
            twelve.push_back(even_round("Pat Doe", "Oak Valley", "White", 5));
        }
        test::write_rounds(data, "7", twelve);
        test::write_rounds(data, "42", {even_round("Jo Li", "Oak Valley", "White", 4)});
        // Sam Ito has a round in this fixture; what sets him apart is his number, 100, for which
        // no ID is proposed.
        test::write_rounds(data, "100", {even_round("Sam Ito", "Oak Valley", "White", 4)});
    }

    std::unique_ptr<WorldStatsWindow> open() {
        auto window = std::make_unique<WorldStatsWindow>(context);
        window->show();
        // Waits until the window is really on screen, so the clicks and keys that follow reach it.
        // The check is non-fatal because a fatal GoogleTest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    void type(QLineEdit* box, const QString& text) {
        // Key clicks insert into the text already there, so a proposed ID or an earlier entry has
        // to go first. Typing by key events also keeps the length limits of the boxes in force,
        // which setting the text directly would bypass less visibly.
        box->clear();
        QTest::keyClicks(box, text);
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowContext context;
};

TEST_F(WorldStatsWindowTest, OpensWithEmptyBoxesAndTheIdRemembered) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("World Stats File Preparation"));
    // Centred across, but with a quarter of the free height above: a window of 640 by 480 would
    // open at x = 320 and y = 136.
    EXPECT_EQ(window->geometry().topLeft(),
              QPoint((1280 - window->width()) / 2, (1024 - window->height()) / 4));
    // The players are listed in the order of the file, not by name or number.
    EXPECT_EQ(test::listed(window->player_list()), (QStringList{"Pat Doe", "Jo Li", "Sam Ito"}));
    // Ticked but disabled, so the user cannot turn it off.
    EXPECT_TRUE(window->remember_id()->isChecked());
    EXPECT_FALSE(window->remember_id()->isEnabled());
    EXPECT_EQ(window->id_box()->echoMode(), QLineEdit::Password);
    // Matches the longest ID the check accepts, 15 characters.
    EXPECT_EQ(window->id_box()->maxLength(), 15);
    EXPECT_EQ(window->boxes()[kCountry]->maxLength(), 3);
    EXPECT_EQ(window->boxes()[kState]->maxLength(), 2);
    for (const QLineEdit* box : window->boxes()) {
        EXPECT_TRUE(box->text().isEmpty());
    }
    for (const QCheckBox* box : window->progress()) {
        EXPECT_FALSE(box->isChecked());
    }
    // The caption is part of the state: it reads "File Prepared" once the file has been written.
    EXPECT_EQ(window->progress()[3]->text(), QStringLiteral("Preparing File"));
    EXPECT_EQ(window->player_list()->accessibleName(), QStringLiteral("Player Name"));
    EXPECT_EQ(window->id_box()->accessibleName(), QStringLiteral("World Stat ID #"));
    EXPECT_EQ(window->boxes()[kApi]->accessibleName(), QStringLiteral("ZRK API"));
    EXPECT_EQ(window->boxes()[kScoring]->accessibleName(), QStringLiteral("Scoring Avg."));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(WorldStatsWindowTest, OnASmallScreenItOpensMaximised) {
    // The screen size has to be changed before the window is built. The state is already set by
    // the constructor, so the window is never shown here.
    context.screen = ScreenSize{640, 480};
    auto window = std::make_unique<WorldStatsWindow>(context);
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(WorldStatsWindowTest, PickProposesAnIdAndPrepareWritesTheFile) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    EXPECT_EQ(window->id_box()->text(), QStringLiteral("DPaDoe7"));
    EXPECT_EQ(window->boxes()[kName]->text(), QStringLiteral("Pat Doe"));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Enter State & Country of Pat Doe then click prepare files"}));

    // Drops the message raised by the pick, so the next check sees just what the button caused.
    prompter.clear();
    type(window->boxes()[kCountry], QStringLiteral("USA"));
    type(window->boxes()[kState], QStringLiteral("CA"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    // The address comes from submission_address(), the same source the window has to use, so the
    // test does not depend on one fixed address.
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Send file named DPaDoe7.wld to ZRK (" + submission_address() +
                                        ") for inclusion in world stats .. updated weekly"}));
    QStringList shown;
    for (const QLineEdit* box : window->boxes()) {
        shown << box->text();
    }
    // The first three texts are the pick and the typed entries, and the rest were filled in by the
    // preparation. They equal the figures expected of prepare_world_stats for the same twelve
    // rounds.
    EXPECT_EQ(shown, (QStringList{"Pat Doe", "USA", "CA", "12", "19.3", "0", "0", "0", "2", "90"}));
    EXPECT_FALSE(window->progress()[0]->isChecked());  // no step ticks "ID File Check"
    EXPECT_TRUE(window->progress()[1]->isChecked());
    EXPECT_TRUE(window->progress()[2]->isChecked());
    EXPECT_TRUE(window->progress()[3]->isChecked());
    EXPECT_EQ(window->progress()[3]->text(), QStringLiteral("File Prepared"));
    const std::string record = data.read("DPaDoe7.wld");
    ASSERT_EQ(record.size(), 93u);
    // Seven bytes from 38: three of country, two of state, and the count of 12 rounds with its low
    // byte first.
    EXPECT_EQ(record.substr(38, 7), std::string("USACA\x0C\x00", 7));
    test::keep_picture(window.get(), QStringLiteral("worldstats"));

    // Again under the same ID: still one file of 93 bytes, now with the second record.
    type(window->boxes()[kCountry], QStringLiteral("CAN"));
    type(window->boxes()[kState], QStringLiteral("BC"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    const std::string second = data.read("DPaDoe7.wld");
    ASSERT_EQ(second.size(), 93u);
    EXPECT_EQ(second.substr(38, 5), "CANBC");
}

TEST_F(WorldStatsWindowTest, ATypedIdNamesTheFile) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Jo Li"));
    EXPECT_EQ(window->id_box()->text(), QStringLiteral("DJoLi42"));
    // Typing over the proposal has to win: the name is taken from the box when the button is
    // clicked, and no second file appears under the proposed ID.
    type(window->id_box(), QStringLiteral("12345"));
    type(window->boxes()[kCountry], QStringLiteral("USA"));
    type(window->boxes()[kState], QStringLiteral("OR"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    EXPECT_TRUE(data.exists("12345.wld"));
    EXPECT_FALSE(data.exists("DJoLi42.wld"));
}

TEST_F(WorldStatsWindowTest, NoIdIsProposedFromPlayerOneHundredOn) {
    auto window = open();
    // Picked first so that the ID box holds something. With an empty box, the test could not tell
    // a kept ID from a missing proposal.
    test::pick(window->player_list(), QStringLiteral("Jo Li"));
    test::pick(window->player_list(), QStringLiteral("Sam Ito"));
    EXPECT_EQ(window->id_box()->text(), QStringLiteral("DJoLi42"));  // kept from before
    // The name follows the new pick even though the ID does not.
    EXPECT_EQ(window->boxes()[kName]->text(), QStringLiteral("Sam Ito"));
}

TEST_F(WorldStatsWindowTest, ChecksStopThePreparation) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    prompter.clear();
    // Both boxes are one character short, and each raises its own message with the same text.
    type(window->boxes()[kCountry], QStringLiteral("US"));
    type(window->boxes()[kState], QStringLiteral("C"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Enter COUNTRY & STATE OF Pat Doe",
                                                          "Enter COUNTRY & STATE OF Pat Doe"}));

    prompter.clear();
    type(window->boxes()[kCountry], QStringLiteral("USA"));
    type(window->boxes()[kState], QStringLiteral("CA"));
    // Country and state are valid by now, so the ID alone stops the preparation.
    type(window->id_box(), QStringLiteral("../up"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    // Fatal, because the next line reads the first message and needs one to exist.
    ASSERT_EQ(prompter.texts().size(), 1u);
    EXPECT_EQ(prompter.texts()[0], *world_stat_id_problem("../up"));
    for (const QCheckBox* box : window->progress()) {
        EXPECT_FALSE(box->isChecked());
    }
    // The refusal comes before any figure is computed, so the API box is still empty.
    EXPECT_TRUE(window->boxes()[kApi]->text().isEmpty());

    prompter.clear();
    // Puts text in the list's edit field without picking an entry. The ID box still holds "../up",
    // yet the single message is about the player, so that check comes first and ends the run.
    window->player_list()->setEditText(QStringLiteral("Pa"));
    QTest::mouseClick(window->prepare_button(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Player from List"}));
}

TEST_F(WorldStatsWindowTest, ProgressBoxesIgnoreClicksAndCancelCloses) {
    auto window = open();
    // The ticks report the steps of a preparation, so a click by the user must leave them as they
    // are.
    QTest::mouseClick(window->progress()[0], Qt::LeftButton);
    EXPECT_FALSE(window->progress()[0]->isChecked());
    QTest::mouseClick(window->cancel_button(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WorldStatsWindowTest, AMissingPlayersFileIsTold) {
    // The file has to be gone before the window opens, since that is when the players are read.
    // The window still opens, with an empty list and one message.
    std::filesystem::remove(data.path("players.txt"));
    auto window = open();
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Error reading players.txt file .... check installation"}));
    EXPECT_EQ(window->player_list()->count(), 0);
}

}  // namespace
}  // namespace hw
