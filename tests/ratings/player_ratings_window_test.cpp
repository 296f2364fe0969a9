// "Player Ratings" driven offscreen: picking a player fills the averages, the ranks, the total and
// the reference rows.
#include <gtest/gtest.h>

#include <QLabel>

#include "datafiles/clock.hpp"
#include "ratings/player_ratings_window.hpp"
#include "ratings_fixture.hpp"
#include "ratings_window_support.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::even_round;
using test::Nine;
using test::TempDataDir;

// Runs the real window with mouse picks and reads back its boxes, so the way from the data files
// through the rating to the screen is checked as a whole. The fixture writes players, a tee set
// and round files before open() builds a window from the shared context. Messages go to a
// recording prompter and are compared as text. A pick fills averages, ranks and total together,
// and a later pick in the same window replaces them.
QStringList texts(const std::array<QLineEdit*, 5>& boxes) {
    QStringList list;
    for (const QLineEdit* box : boxes) {
        list << box->text();
    }
    return list;
}

// The constructor body runs after all members exist, so context can take the addresses of prompter
// and clock. Both must outlive the window, which holds because the tests keep it in a local
// variable.
class RatingsWindowTest : public ::testing::Test {
  protected:
    RatingsWindowTest() {
        context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}};
        test::write_players(data, {test::player("1", "Pat", "Doe"), test::player("2", "Jo", "Li"),
                                   test::player("4", "Sam", "Ito")});
        TeeSetRecord oak = test::even_tee_set("Oak Valley", "White");
        oak.par[2] = 3;  // one par 3 on the front nine
        test::write_tee_sets(data, {oak});
        std::array<test::Hole, 18> pat{};
        for (std::size_t h = 0; h < 18; ++h) {
            // The four one-putt pars are no greens, which leaves 14 of 18, and the putts are 4 +
            // 28 = 32. Fairways are hit where h is even, except on the par 3 at h = 2, which makes
            // 8.
            pat[h] = {h == 2 ? 3 : 4, h < 4 ? 1 : 2, h % 2 == 0 && h != 2 ? 1 : 0, h == 5 ? 1 : 0};
        }
        test::write_rounds(data, "1", {test::round_of("Pat Doe", "Oak Valley", "White", pat)});
        test::write_rounds(data, "2",
                           {even_round("Jo Li", "Oak Valley", "White", 5, Nine::Front),
                            even_round("Jo Li", "Oak Valley", "White", 5, Nine::Front)});
        test::write_rounds(data, "4", {});
    }

    std::unique_ptr<PlayerRatingsWindow> open() {
        auto window = std::make_unique<PlayerRatingsWindow>(context);
        window->show();
        // A fatal ASSERT cannot be used in a function that returns a value, so a window that never
        // appears is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowContext context;
};

TEST_F(RatingsWindowTest, OpensEmptyAndCentred) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Player Ratings"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Centred on the 1280 by 1024 screen of the context: (1280 - 640) / 2 = 320 and (1024 - 480) /
    // 2 = 272. Equal minimum and maximum sizes in the next check mean that it cannot be resized.
    EXPECT_EQ(window->geometry(), QRect(320, 272, 640, 480));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(test::listed(window->player_list()), (QStringList{"Pat Doe", "Jo Li", "Sam Ito"}));
    EXPECT_TRUE(window->players_box()->text().isEmpty());
    EXPECT_EQ(texts(window->average_boxes()), QStringList(5, QString()));
    EXPECT_EQ(texts(window->reference_boxes()[1]), QStringList(5, QString()));

    EXPECT_EQ(window->player_list()->accessibleName(), QStringLiteral("Select Player"));
    EXPECT_EQ(window->players_box()->accessibleName(), QStringLiteral("PLAYERS"));
    EXPECT_EQ(window->total_box()->accessibleName(), QStringLiteral("TOTAL RATING"));
    EXPECT_EQ(window->average_boxes()[0]->accessibleName(), QStringLiteral("Driving Accuracy"));
    EXPECT_EQ(window->rank_boxes()[4]->accessibleName(), QStringLiteral("Rank in SCORING"));
    EXPECT_EQ(window->reference_boxes()[1][0]->accessibleName(),
              QStringLiteral("Reference 2 Driving Accuracy"));
    for (const QLabel* picture : window->pictures()) {
        EXPECT_EQ(picture->pixmap().size(), QSize(60, 60));
    }
}

TEST_F(RatingsWindowTest, OnASmallScreenItOpensMaximised) {
    // The screen size has to change before the window is built. The state is checked without
    // show(), so the constructor alone must have set it to maximised.
    context.screen = ScreenSize{640, 480};
    auto window = std::make_unique<PlayerRatingsWindow>(context);
    EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(RatingsWindowTest, PickingRatesThePlayerAgainstEveryone) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    // 8 of 17 fairways, 14 greens of 18, one sand hole saved, 32 putts, par 71
    EXPECT_EQ(texts(window->average_boxes()), (QStringList{"47.05", "77.77", "100", "1.777", "71"}));
    EXPECT_EQ(window->players_box()->text(), QStringLiteral("3"));
    EXPECT_EQ(texts(window->rank_boxes()), (QStringList{"1", "1", "1", "1", "1"}));
    EXPECT_EQ(window->total_box()->text(), QStringLiteral("5"));
    EXPECT_EQ(texts(window->reference_boxes()[0]), (QStringList{"80.8", "72.7", "70.3", "1.718", "68.98"}));
    EXPECT_EQ(texts(window->reference_boxes()[1]), (QStringList{"81.0", "76.2", "64.7", "1.734", "68.92"}));
    EXPECT_EQ(texts(window->reference_boxes()[2]), (QStringList{"79.9", "78.4", "56.7", "1.622", "70.01"}));
    // The window keeps the full average, 47.0588..., while its box shows the cut text 47.05. Later
    // sums must not start from the shortened text.
    EXPECT_NEAR(window->averages().fhtot, 800.0 / 17, 1e-12);
    EXPECT_FALSE(window->noname());
    EXPECT_TRUE(prompter.messages().empty());
    test::keep_picture(window.get(), QStringLiteral("ratings"));

    // The second pick uses the same window, so values left over from Pat would show up here. Jo's
    // two nines of 45 make 90 over 18 holes.
    test::pick(window->player_list(), QStringLiteral("Jo Li"));
    EXPECT_EQ(texts(window->average_boxes()), (QStringList{"0", "0", "0", "2", "90"}));
    // Sam without rounds ties Jo's zeros and never counts as better.
    EXPECT_EQ(texts(window->rank_boxes()), (QStringList{"2", "2", "2", "2", "2"}));
    EXPECT_EQ(window->total_box()->text(), QStringLiteral("10"));
}

TEST_F(RatingsWindowTest, APlayerWithoutRoundsIsToldAndStillRanked) {
    auto window = open();
    test::pick(window->player_list(), QStringLiteral("Sam Ito"));
    // Comparing the whole list also proves that the message came only once.
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"No rounds for Sam Ito found"}));
    EXPECT_EQ(texts(window->average_boxes()), QStringList(5, QString()));
    // Sam's averages count as 0: Pat's percentages beat them, Jo's zeros tie, and nobody has less
    // in putting or scoring. The total is 2 + 2 + 2 + 1 + 1 = 8.
    EXPECT_EQ(texts(window->rank_boxes()), (QStringList{"2", "2", "2", "1", "1"}));
    EXPECT_EQ(window->total_box()->text(), QStringLiteral("8"));
}

TEST_F(RatingsWindowTest, NoPlayerPickedComputesNothing) {
    auto window = open();
    // A successful pick first makes noname false, so the check below shows that it really changes.
    test::pick(window->player_list(), QStringLiteral("Pat Doe"));
    prompter.clear();
    // Setting the text picks nothing by itself, so getrounds is called directly and must go by the
    // text in the box, not by the player picked before.
    window->player_list()->setEditText(QStringLiteral("Pa"));
    window->getrounds(TeeSetIndex::load(data.dir()));
    EXPECT_TRUE(window->noname());
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Player from List"}));
}

}  // namespace
}  // namespace hw
