// The line graph window on the fixture data: its check boxes, OVERALL, and a change of player.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "analysis/line_graph_drawing.hpp"
#include "analysis/line_graph_window.hpp"
#include "datafiles/clock.hpp"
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

// Reads the colour from the palette, so a test can see a caption take its curve's colour without
// looking at pixels.
QColor caption_colour(QCheckBox* box) {
    return box->palette().color(QPalette::WindowText);
}

class LineGraphWindowTest : public ::testing::Test {
  protected:
    // Every test works on its own copy of the fixture data, so it may delete files without
    // disturbing another test.
    void SetUp() override { data.copy_from(test::kCliFixture); }

    // The window receives pointers to the fixture's prompter and clock and must not outlive them;
    // a window local to a test body is destroyed first. The positions expected below follow from
    // this screen size.
    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
};

TEST_F(LineGraphWindowTest, OpensOnTheCurrentPlayerReadyToDraw) {
    LineGraphWindow window(context());
    EXPECT_EQ(window.windowTitle(), "Holtwinder Graphs");
    EXPECT_EQ(window.selected_name(), "Pat Doe");
    EXPECT_EQ(window.trends().size(), 4u);
    EXPECT_EQ(window.status()->text(), "Select graph to view at right");
    EXPECT_TRUE(prompter.messages().empty());
    const char* captions[] = {"Fairways %", "Greens %", "Sand %", "Putting", "Scoring", "OVERALL"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(window.curve_box(i)->text(), captions[i]);
        EXPECT_TRUE(window.curve_box(i)->isEnabled());
        EXPECT_FALSE(window.curve_box(i)->isChecked());
    }
    // Class 3: the column stands at 0.9 of the width, a tenth of the height apart.
    EXPECT_EQ(window.curve_box(0)->pos(), QPoint(921, 153));
    EXPECT_EQ(window.curve_box(5)->pos(), QPoint(921, 537));
    EXPECT_FALSE(window.player_list()->isVisible());
}

TEST_F(LineGraphWindowTest, OverallChecksAndDrawsEveryCurve) {
    LineGraphWindow window(context());
    // A maximised window would not keep the size asked for, so the state is reset before resizing;
    // the frame and the pixel checked below depend on 1024 by 768.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.curve_box(1), Qt::LeftButton);
    EXPECT_TRUE(window.curve_box(1)->isChecked());
    EXPECT_FALSE(window.status()->isVisible());
    // A checked box takes the colour of its curve. OVERALL stays black even after its click, as
    // checked further down.
    EXPECT_EQ(caption_colour(window.curve_box(1)), QColor(0, 255, 0));
    EXPECT_EQ(caption_colour(window.curve_box(0)), QColor(0, 0, 0));

    QTest::mouseClick(window.curve_box(5), Qt::LeftButton);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(window.curve_box(i)->isChecked()) << i;
    }
    EXPECT_EQ(caption_colour(window.curve_box(4)), QColor(255, 100, 255));
    EXPECT_EQ(caption_colour(window.curve_box(5)), QColor(0, 0, 0));
    const QImage& image = window.surface()->canvas().image();
    // The first round's fairways (71.4) on the left edge of the frame, in the black curve.
    const LineGraphFrame frame{51.2, 870.4, 38.4, 614.4, 4};
    // Ten fairways out of 14 are 71.43, which lies at 614.4 - 71.43 * 576 / 110 = 240.4, so row
    // 240 is read. The column is one pixel in from the edge, because the curve's starting point on
    // the edge is drawn in blue.
    EXPECT_EQ(image.pixelColor(static_cast<int>(frame.left) + 1, static_cast<int>(frame.y(100.0 * 10 / 14))),
              QColor(0, 0, 0));
    save_screenshot(window, "line_graphs_overall");

    // A second click on OVERALL must leave the five curves checked; it does not work as a switch
    // that clears them.
    QTest::mouseClick(window.curve_box(5), Qt::LeftButton);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(window.curve_box(i)->isChecked()) << i;
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(LineGraphWindowTest, ChangeUnchecksAndReadsAnotherPlayer) {
    LineGraphWindow window(context());
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // below need this call.
    window.show();
    window.curve_box(5)->click();
    menu_item(window, "&Change")->trigger();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(window.curve_box(i)->isChecked()) << i;
    }
    EXPECT_TRUE(window.player_list()->isVisible());
    EXPECT_TRUE(window.findChild<QLabel*>("list_label")->isVisible());

    // Typed text that is only the beginning of an entry is not accepted: the user is asked to
    // select, and the previous player stays. Emitting the signal with -1 stands for confirming
    // text that matches no entry.
    window.player_list()->setEditText("Jo");
    emit window.player_list()->activated(-1);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Select Player from List"}));
    EXPECT_EQ(window.selected_name(), "Pat Doe");

    // The prompter keeps collecting messages, so it is emptied before each step whose exact
    // messages are compared.
    prompter.clear();
    choose_entry(window.player_list(), "Sam Ito");
    EXPECT_FALSE(window.player_list()->isVisible());
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  " 0 rounds for Sam Ito found",
                  "Insufficient rounds to graph for Sam Ito select another player from top menu"}));
    // With no rounds to graph, OVERALL is disabled along with the five curves.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(window.curve_box(i)->isEnabled()) << i;
    }

    prompter.clear();
    // Change must still work while the boxes are disabled, as it is the way to a player with
    // enough rounds; two are enough to enable them again.
    menu_item(window, "&Change")->trigger();
    choose_entry(window.player_list(), "Jo Li");
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(window.trends().size(), 2u);
    EXPECT_TRUE(window.curve_box(0)->isEnabled());
    EXPECT_EQ(window.status()->text(), "Select graph to view at right");
}

TEST_F(LineGraphWindowTest, WithoutACurrentPlayerNothingCanBeDrawn) {
    // The removal is asserted because it returns false when there was no such file, and the test
    // would then not show what losing it does. The missing name leaves two spaces in the messages.
    ASSERT_TRUE(std::filesystem::remove(data.path("current.plr")));
    LineGraphWindow window(context());
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<std::string>{"Select Current Player from Main Window", " 0 rounds for  found",
                                  "Insufficient rounds to graph for  select another player from top menu"}));
    EXPECT_FALSE(window.curve_box(0)->isEnabled());
}

TEST_F(LineGraphWindowTest, SmallScreensStackTheBoxesCloser) {
    LineGraphWindow window({data.dir(), &prompter, &clock, {640, 480}});
    // On this screen the column stands at 0.85 * 640 = 544 and starts at 0.1 * 480 = 48, with
    // steps of 0.05 * 480 = 24.
    EXPECT_EQ(window.curve_box(0)->pos(), QPoint(544, 48));
    EXPECT_EQ(window.curve_box(1)->pos(), QPoint(544, 72));
}

TEST_F(LineGraphWindowTest, EveryControlHasAnAccessibleName) {
    LineGraphWindow window(context());
    EXPECT_EQ(window.player_list()->accessibleName(), "Select Player");
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            // The name is asked of the accessibility interface, not of the widget's accessibleName
            // property, because Qt falls back on a button's own text when that property is empty.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
        }
    }
}

}  // namespace
}  // namespace hw
