// The pie graph window on the fixture data: the six graphs, pie.tmp, and a change of player.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "analysis/pie_window.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::choose_entry;
using test::menu_item;
using test::save_screenshot;
using test::TempDataDir;

class PieWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { data.copy_from(test::kCliFixture); }

    // The context points at the fixture's prompter and clock, so a window built from it must not
    // outlive the fixture. Windows local to a test body meet that.
    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
};

TEST_F(PieWindowTest, OpensWithTheTotalsOfTheCurrentPlayer) {
    PieWindow window(context());
    EXPECT_EQ(window.windowTitle(), "Pie Graphs");
    EXPECT_EQ(window.selected_name(), "Pat Doe");
    EXPECT_TRUE(prompter.messages().empty());
    // Opening the window already writes the totals, before any graph is chosen. The three class
    // rows hold 12, 30 and 12 holes, 54 in all, and so do the putt classes; 45 two-putt holes of
    // 54 make the 83.33 % that the drawing test relies on.
    EXPECT_EQ(
        data.read("pie.tmp"),
        "0,1,8,3,0,0\r\n0,1,13,15,1,0\r\n0,2,5,5,0,0\r\n22,30,9,12\r\n7,12,14,30,6,12\r\n0,6,45,3,0,0,0.3\r\n"
        "38,136,63\r\n");
    const char* captions[] = {"Overall Scoring", "Scoring by Par", "Fairway %",
                              "Greens %",        "Sand Saves %",   "Putting"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(window.graph_option(i)->text(), captions[i]);
        EXPECT_TRUE(window.graph_option(i)->isEnabled());
    }
    // The places follow the screen size passed in the context: 768 is three quarters of the 1024
    // width, and 115 and 307 match 0.15 and 0.4 of the 768 height, cut to whole pixels.
    EXPECT_EQ(window.graph_option(0)->pos(), QPoint(768, 115));
    EXPECT_EQ(window.graph_option(5)->pos(), QPoint(768, 307));
    EXPECT_FALSE(window.player_list()->isVisible());
    EXPECT_EQ(window.player_list()->count(), 3);
}

TEST_F(PieWindowTest, EachOptionDrawsItsGraph) {
    PieWindow window(context());
    // The pixel checks assume a 1024 by 768 surface. Any maximized or full screen state is dropped
    // first, since the window system could otherwise override the resize.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const char* titles[] = {"Overall Scoring Graph for Pat Doe", "Graphs by Par for Pat Doe",
                            "Fairways Graph for Pat Doe",        "Greens in Regulation Graph for Pat Doe",
                            "Sand Save % Graph for Pat Doe",     "Putting Graph for Pat Doe"};
    // The image must follow the live canvas: it is fetched once here and read only after the
    // clicks have drawn on it.
    const QImage& image = window.surface()->canvas().image();
    for (std::size_t i = 0; i < 6; ++i) {
        // A real mouse press near the button's corner goes through hit testing, which click()
        // would bypass, so a covered or misplaced option shows up.
        QTest::mouseClick(window.graph_option(i), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(window.graph_option(i)->isChecked());
        EXPECT_EQ(window.windowTitle(), titles[i]);
        save_screenshot(window, QStringLiteral("pie_%1").arg(i));
    }
    // Putting: 83.33 % two putts in blue, from a quarter turn on; the pie's middle is W/3, H/2.
    const QPoint centre(1024 / 3, 768 / 2);
    // Both probes lie 60 pixels from the middle, one to the left and one above, well inside a
    // slice that covers 300 of the 360 degrees.
    EXPECT_EQ(image.pixelColor(centre + QPoint(-60, 0)), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(centre + QPoint(0, -60)), QColor(0, 0, 255));

    // Choosing the drawn graph again draws it again.
    window.surface()->canvas().clear();
    QTest::mouseClick(window.graph_option(5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(image.pixelColor(centre + QPoint(-60, 0)), QColor(0, 0, 255));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(PieWindowTest, APlayerWithoutRoundsLeavesTheTotalsAndTheGraphAlone) {
    PieWindow window(context());
    window.show();
    // Fairways are drawn first so that there is a title and a set of totals that a failed change
    // of player could wrongly disturb.
    window.graph_option(2)->click();
    const std::string totals = data.read("pie.tmp");
    menu_item(window, "&Change")->trigger();
    EXPECT_TRUE(window.player_list()->isVisible());
    EXPECT_TRUE(window.list_label()->isVisible());

    choose_entry(window.player_list(), "Sam Ito");
    // A failed choice reports once, keeps pie.tmp as it was and turns off all six options, so the
    // old totals cannot be drawn under the new name. The list stays open for another choice.
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"No rounds found for Sam Ito"}));
    EXPECT_EQ(data.read("pie.tmp"), totals);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(window.graph_option(i)->isEnabled());
    }
    EXPECT_EQ(window.windowTitle(), "Fairways Graph for Pat Doe");
    EXPECT_TRUE(window.player_list()->isVisible());

    // Emptied so that the next check sees only what choosing Jo Li says, not the message for Sam
    // Ito.
    prompter.clear();
    choose_entry(window.player_list(), "Jo Li");
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_TRUE(window.graph_option(0)->isEnabled());
    // A successful change rewrites the totals at once, but the graph and its title wait for an
    // option. Title and file may therefore belong to different players for a while.
    EXPECT_NE(data.read("pie.tmp"), totals);
    EXPECT_EQ(window.windowTitle(), "Fairways Graph for Pat Doe");  // until an option is chosen
    window.graph_option(0)->click();
    EXPECT_EQ(window.windowTitle(), "Overall Scoring Graph for Jo Li");
}

TEST_F(PieWindowTest, NothingInAnyScoringClassClosesTheWindow) {
    TempDataDir aces;
    // One stroke on a par 4 is three under par, which has no scoring class. The round itself still
    // counts, so the window opens with its options on, and only the overall graph finds a zero
    // divisor.
    std::array<double, kHoles> fours{};
    fours.fill(4);
    test::write_players(aces, {{"1", "Pat Doe"}});
    test::write_tee_sets(aces, {test::make_tee_set("Oak Valley", "White", fours)});
    RecordingPrompter quiet;
    RoundRecord round = test::par_round(fours);
    for (auto& hole : round.holes) {
        hole.strokes = "1";
        hole.putts = "0";
    }
    test::write_rounds(aces, "1", {round});
    // The window takes its first player from this setting, so it has to be written before the
    // window is built.
    ASSERT_TRUE(write_current_player(aces.dir(), "Pat Doe"));

    PieWindow window({aces.dir(), &quiet, &clock, {1024, 768}});
    window.show();
    ASSERT_TRUE(window.graph_option(0)->isEnabled());
    window.graph_option(0)->click();
    // Failing to draw for lack of classed holes is final: one message, then the window closes. A
    // player without rounds, by contrast, leaves it open.
    EXPECT_EQ(quiet.texts(), (std::vector<std::string>{"No rounds to graph for Pat Doe"}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PieWindowTest, EveryControlHasAnAccessibleName) {
    PieWindow window(context());
    EXPECT_EQ(window.player_list()->accessibleName(), "Select Player");
    // The search goes through all levels of children, so buttons that Qt itself places inside
    // other widgets need a name as well.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            // This has to stop the test, because the next line goes through the pointer.
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
        }
    }
}

}  // namespace
}  // namespace hw
