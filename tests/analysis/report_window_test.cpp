// The performance report window on the fixture data, driven through its menu and player list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "analysis/report_window.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::menu_item;
using test::save_screenshot;
using test::TempDataDir;

// Drives a report window over a temporary data directory, with a prompter that records messages
// and a fixed clock. A new window has no report yet: its start timer has to fire first, so the
// tests show the window and wait with QTRY_VERIFY before they read the report. Later reports come
// from the menu and the player list. The helper reads one pixel of the window's canvas image and
// drops the fraction of a coordinate, so 0.05 * 1024 = 51.2 becomes 51.
QColor pixel(ReportWindow& window, double x, double y) {
    return window.surface()->canvas().image().pixelColor(static_cast<int>(x), static_cast<int>(y));
}

// The context hands out pointers to the prompter and the clock, so the fixture has to outlive
// every window built from it. A window local to the test body is destroyed before the fixture is.
class ReportWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { data.copy_from(test::kCliFixture); }

    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
};

TEST_F(ReportWindowTest, ProducesTheReportOnceShownAndSwitchesPlayers) {
    ReportWindow window(context());
    // The screenshot shows the window as large as the screen it was laid out for.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, 768);
    EXPECT_EQ(window.windowTitle(), "Player Performance Report");
    EXPECT_EQ(window.status_text(), "Reading Player File");
    EXPECT_EQ(window.player(), "Pat Doe");
    EXPECT_EQ(window.start_timer().interval(), 10);
    // The timer already runs before the window is shown, but it cannot fire until events are
    // processed, so the report is still empty here.
    EXPECT_TRUE(window.start_timer().isActive());
    EXPECT_FALSE(window.report().has_value());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.report().has_value());
    EXPECT_FALSE(window.start_timer().isActive());
    EXPECT_EQ(window.status_text(), "Performance Report for Pat Doe");
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(window.report()->cell(kDateRow, kBest).text, "6/1/97");
    EXPECT_EQ(window.report()->cell(kScoreRow, kWorst).text, " 86 ");
    // The grey band on top, the white graph box below with its violet frame.
    EXPECT_EQ(pixel(window, 5, 5), QColor(192, 192, 192));
    EXPECT_EQ(pixel(window, 0.05 * 1024, 0.6 * 768), QColor(155, 100, 255));
    save_screenshot(window, "report");

    QComboBox* list = window.player_list();
    auto* label = window.findChild<QLabel*>("list_label");
    EXPECT_FALSE(list->isVisible());
    menu_item(window, "&Change")->trigger();
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(label->isVisible());
    // The point that was violet above is white now, so opening the list also wipes the drawn
    // report.
    EXPECT_EQ(pixel(window, 0.05 * 1024, 0.6 * 768), QColor(255, 255, 255));

    list->setEditText("Jo");
    // The index -1 goes with text that was typed and not picked. The window asks for a choice and
    // leaves the list open.
    emit list->activated(-1);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Player from List"}));
    EXPECT_TRUE(list->isVisible());

    // Clearing first lets the next check see just the messages of the next choice.
    prompter.clear();
    list->setCurrentIndex(list->findText("Sam Ito"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it by hand.
    emit list->activated(list->currentIndex());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(window.player(), "Sam Ito");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"No rounds for Sam Ito found"}));
    EXPECT_EQ(window.status_text(), "Performance Report for Sam Ito");
    EXPECT_FALSE(window.report().has_value());

    menu_item(window, "&Change")->trigger();
    list->setCurrentIndex(list->findText("Jo Li"));
    emit list->activated(list->currentIndex());
    ASSERT_TRUE(window.report().has_value());
    EXPECT_EQ(window.report()->scores, (std::vector<double>{81, 76}));
}

TEST_F(ReportWindowTest, WithoutACurrentPlayerAPlayerCanStillBePicked) {
    // remove returns true only if the file was there, which proves that the fixture data names a
    // current player.
    ASSERT_TRUE(std::filesystem::remove(data.path("current.plr")));
    ReportWindow window(context());
    // The message comes from the constructor already, before the window is shown.
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Current Player from Startup Window"}));
    window.show();
    QTRY_VERIFY(!window.start_timer().isActive());
    menu_item(window, "&Change")->trigger();
    window.player_list()->setCurrentIndex(window.player_list()->findText("Pat Doe"));
    emit window.player_list()->activated(window.player_list()->currentIndex());
    ASSERT_TRUE(window.report().has_value());
    EXPECT_EQ(window.report()->scores.size(), 4u);
}

TEST_F(ReportWindowTest, RecentFormIsColouredAgainstTheAverage) {
    // 25 rounds that get better: one stroke less every round from a 100.
    TempDataDir improving;
    test::write_players(improving, {{"1", "Pat Doe"}});
    test::write_tee_sets(improving, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    test::write_rounds(improving, "1", test::improving_rounds());
    ASSERT_TRUE(write_current_player(improving.dir(), "Pat Doe"));

    ReportWindow window({improving.dir(), &prompter, &clock, {1024, 768}});
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, 768);
    window.show();
    QTRY_VERIFY(window.report().has_value());
    const PerformanceReport& report = *window.report();
    // Scores run from 100 down to 76, so the average is (100 + 76) / 2 = 88. The last five, 80 to
    // 76, average 78, which is ten strokes better and shows in blue.
    EXPECT_EQ(report.cell(kScoreRow, kFirst).text, " 100 ");
    EXPECT_EQ(report.cell(kScoreRow, kAverage).text, "88");
    EXPECT_EQ(report.cell(kScoreRow, kLast5).text, "78");
    EXPECT_EQ(report.cell(kScoreRow, kLast5).colour, colors::kBlue);
    EXPECT_EQ(report.cell(kGirRow, kLast20).colour, colors::kBlue);
    EXPECT_EQ(report.cell(kSandRow, kLast10).colour, colors::kCyan);
    save_screenshot(window, "report_colours");
}

TEST_F(ReportWindowTest, EveryControlHasAnAccessibleName) {
    ReportWindow window(context());
    EXPECT_EQ(window.player_list()->accessibleName(), "Select Player");
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Children are searched at every depth, so a button or combo box added anywhere in the
        // window later needs a name too.
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace hw
