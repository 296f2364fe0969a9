// Every window worked without a mouse: Tab walks its controls in reading order and reaches every
// button, option, check box and list; the access keys its captions show move to their controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "analysis/line_graph_window.hpp"
#include "analysis/pie_window.hpp"
#include "analysis/report_window.hpp"
#include "analysis/round_analysis_window.hpp"
#include "courses/course_deletion_window.hpp"
#include "courses/course_editor_window.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_go_window.hpp"
#include "players/player_editor_window.hpp"
#include "players/player_removal_window.hpp"
#include "ratings/api_window.hpp"
#include "ratings/player_ratings_window.hpp"
#include "ratings/world_stats_window.hpp"
#include "roundentry/round_entry_window.hpp"
#include "shell/current_player_window.hpp"
#include "shell/help_window.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

// What a listener hears a control called: its accessible name, else its caption.
QString spoken_name(QWidget* widget) {
    // The order matters: an explicit accessible name wins over a caption, and a caption is given
    // without its access key marks.
    if (!widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text().remove(QLatin1Char('&'));
    }
    // In an editable list the focus sits on the text line inside it, so the name is taken from the
    // list around that line.
    if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget())) {
        return spoken_name(list);
    }
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The controls Tab visits from the first one, once round the window.
std::vector<QWidget*> tab_walk_widgets(QWidget& window) {
    // The walk starts wherever the focus is, so the window must be active first. Without a focused
    // control the result is empty, which is what the Report row expects.
    std::vector<QWidget*> visited;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) {
        return visited;
    }
    QWidget* at = first;
    // The limit ends a walk that never returns to its start: if Tab went A, B, C, B, C, the
    // comparison with the first control alone would loop forever.
    for (int presses = 0; presses < 200; ++presses) {
        visited.push_back(at);
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        // The starting control is not added a second time, and a focus that is lost or leaves the
        // window ends the walk.
        if (at == nullptr || at == first || !window.isAncestorOf(at)) {
            break;
        }
    }
    return visited;
}

QStringList tab_walk(QWidget& window) {
    QStringList names;
    for (QWidget* widget : tab_walk_widgets(window)) {
        names << spoken_name(widget);
    }
    return names;
}

// The controls a golfer works: buttons, options, check boxes and lists that answer now. A control
// kept out of the focus on purpose (the putts and score steps, whose keys are Up and Down; marks
// that only show a round) takes no part.
bool is_working_control(QWidget* widget) {
    // Text lines are not among these kinds; they are covered by the expected reading order
    // instead.
    const bool kind = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                      qobject_cast<QComboBox*>(widget) != nullptr ||
                      qobject_cast<QAbstractItemView*>(widget) != nullptr;
    return kind && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// One row for each window. The title becomes part of the test's name, so it must be unique and
// made of letters and digits only.
struct WindowCase {
    const char* title;
    std::function<QWidget*(const WindowContext&)> open;
    // Written to the data directory before the window opens; without a value nothing is written.
    std::optional<WindowMode> mode;
    // Spoken names in Tab order, beginning with the control that has the focus when the window
    // opens.
    QStringList reading_order;
};

class KeyboardWindowTest : public ::testing::TestWithParam<WindowCase> {
  protected:
    // The fixture data and the mode are on disk before the window is built. The window must then
    // become active, because Tab and the focus queries work on the active window; a failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        data.copy_from(test::kCliFixture);
        if (GetParam().mode) {
            ASSERT_TRUE(write_window_mode(data.dir(), *GetParam().mode));
        }
        window.reset(GetParam().open(WindowContext{data.dir(), &prompter, &clock, ScreenSize{1024, 768}}));
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    test::TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"6/9/97"};
    // Declared last so that it is destroyed first, while the prompter and clock its context points
    // to still exist. It takes ownership of the pointer the opener returns.
    std::unique_ptr<QWidget> window;
};

// Both orders are joined into one string, so a failure prints the two complete walks side by side.
TEST_P(KeyboardWindowTest, TabFollowsTheReadingOrder) {
    const QStringList walked = tab_walk(*window);
    EXPECT_EQ(walked.join(" | ").toStdString(), GetParam().reading_order.join(" | ").toStdString());
}

// Tab reaches every button, option, check box and list; an option group counts as reached when
// Tab enters it, since the arrow keys move between its options.
TEST_P(KeyboardWindowTest, TabReachesEveryControl) {
    std::set<QWidget*> reached;
    for (QWidget* widget : tab_walk_widgets(*window)) {
        reached.insert(widget);
        // Tab stops on the text line of an editable list, which is not itself a kind that is
        // checked, so the list around it is marked as reached too.
        if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget())) {
            reached.insert(list);
        }
    }
    // An option's group is its button group or, without one, its parent widget. Both are kept as
    // plain object pointers, so one set can hold either kind.
    std::set<const QObject*> groups_entered;
    for (QWidget* widget : reached) {
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            groups_entered.insert(option->group() != nullptr ? static_cast<const QObject*>(option->group())
                                                             : option->parent());
        }
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!is_working_control(widget) || reached.count(widget) > 0) {
            continue;
        }
        // An option Tab did not stop on still passes when another option of its group was reached.
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            const QObject* group =
                option->group() != nullptr ? static_cast<const QObject*>(option->group()) : option->parent();
            if (groups_entered.count(group) > 0) {
                continue;
            }
        }
        // A list's own parts (its popup) are reached through the list.
        if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr || widget->window() != window.get()) {
            continue;
        }
        // Reported without stopping, so one run names each control that was missed.
        ADD_FAILURE() << "Tab never reaches " << spoken_name(widget).toStdString();
    }
}

// Every access key a caption shows moves the focus to its control, and no two captions of a
// window share one.
TEST_P(KeyboardWindowTest, AccessKeysMoveToTheirControls) {
    // Maps each access key to the caption that uses it. Buttons and labels share the one map, so a
    // clash between the two kinds is found as well.
    std::map<QChar, QString> keys;
    const auto note_key = [&keys](const QString& caption) -> std::optional<QChar> {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("&([^&])")).match(caption);
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        // In "Sa&ve" the captured character is v. Lower case makes "&V" and "&v" the same key, as
        // they are on the keyboard.
        const QChar key = match.captured(1).at(0).toLower();
        EXPECT_EQ(keys.count(key), 0u) << "&" << QString(key).toStdString() << " in both "
                                       << keys[key].toStdString() << " and " << caption.toStdString();
        keys[key] = caption;
        return key;
    };
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            // Button keys are only recorded, not pressed: in Qt such a key clicks the button,
            // which could change or close the window under test.
            note_key(button->text());
        }
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible()) {
            continue;
        }
        // The key is recorded even when the label has no buddy or the buddy is disabled, so
        // clashes are still found; only the key press is left out.
        const std::optional<QChar> key = note_key(label->text());
        if (!key || label->buddy() == nullptr || !label->buddy()->isEnabled()) {
            continue;
        }
        // The focus is first taken back to the window, so a control still focused from the
        // previous label cannot pass for this one.
        window->setFocus();
        QTest::keyClick(window.get(), key->toLatin1(), Qt::AltModifier);
        QWidget* focus = QApplication::focusWidget();
        // Three outcomes count: the buddy has the focus, a part inside it has it, such as the text
        // line of an editable list, or the focused control uses the buddy as its focus proxy.
        EXPECT_TRUE(focus == label->buddy() || label->buddy()->isAncestorOf(focus) ||
                    (focus != nullptr && focus->focusProxy() == label->buddy()))
            << label->text().toStdString() << " leads to "
            << (focus ? spoken_name(focus).toStdString() : "nothing");
    }
}

// Gives the different window classes one common function type for the table. Each call makes a new
// window that the caller owns.
template <class Window>
std::function<QWidget*(const WindowContext&)> opener() {
    return [](const WindowContext& context) { return new Window(context); };
}

// Names for each hole, one pattern after the other: {"Yards %1", "Par %1"} gives
// "Yards 1", "Par 1", "Yards 2" ...
QStringList per_hole(const QStringList& patterns) {
    QStringList names;
    for (int hole = 1; hole <= kHoles; ++hole) {
        for (const QString& pattern : patterns) {
            names << pattern.arg(hole);
        }
    }
    return names;
}

// Three headings and five rows of five columns make 28 names. Each row holds just its prefix: the
// first is empty and leaves "Greens", the second gives "Rank in Greens". The prefixes need their
// trailing space because the parts are joined directly.
QStringList rating_grid() {
    QStringList names = {"Select Player", "PLAYERS", "TOTAL RATING"};
    const QStringList rows[] = {{""}, {"Rank in "}, {"Reference 1 "}, {"Reference 2 "}, {"Reference 3 "}};
    for (const QStringList& row : rows) {
        for (const char* column : {"Driving Accuracy", "Greens", "Sand %", "Putting", "SCORING"}) {
            names << row.first() + QString::fromLatin1(column);
        }
    }
    return names;
}

// Each window as it opens on the fixture data, walked from where its focus starts. Disabled
// controls are left out by Tab; an option group is one stop.
const WindowCase kWindows[] = {
    {"CurrentPlayer", opener<CurrentPlayerWindow>(), std::nullopt, {"Player"}},
    {"PlayerEditor",
     opener<PlayerEditorWindow>(),
     WindowMode::EditRecords,
     {"First Name", "Last Name", "Nickname", "Home Course", "Phone Number", "Strengths / Weaknesses", "Male",
      "Previous", "Next", "Save Changes", "CANCEL"}},
    {"PlayerRemoval", opener<PlayerRemovalWindow>(), WindowMode::RemovePlayer, {"Select Player to Delete"}},
    {"CourseEditor", opener<CourseEditorWindow>(), WindowMode::EditRecords,
     QStringList{"Phone Number", "Club Pro", "Greens Fees", "Yes", "Cart Fee", "Yes", "Yes", "Tees",
                 "Rating 1", "Rating 2"} +
         per_hole({"Yards %1", "Par %1"}) +
         QStringList{"Previous", "Next", "Save Changes", "Course Name", "Town", "State"}},
    {"CourseDeletion", opener<CourseDeletionWindow>(), std::nullopt, {"Select Course to Delete"}},
    {"RoundEntry",
     opener<RoundEntryWindow>(),
     std::nullopt,
     {"Player", "Course", "Tees", "Date", "Comments", "Number:", "Yardage:", "Par:", "Fairway Hit ", "Sand",
      "NEXT HOLE", "CANCEL"}},
    {"RoundAnalysis", opener<RoundAnalysisWindow>(), std::nullopt,
     QStringList{"Detail Fairways", "Detail Iron Play", "Detail Sand Play", "Detail Putting",
                 "Detail Scoring", "Detail Overview"} +
         per_hole({"HOLE %1", "PAR %1", "PUTTS %1", "SCORE %1"}) +
         QStringList{"OUT par", "IN par", "Total par", "OUT putts", "IN putts", "Total putts", "OUT score",
                     "IN score", "Total score", "Comments"}},
    {"Report", opener<ReportWindow>(), std::nullopt, {}},
    {"LineGraphs",
     opener<LineGraphWindow>(),
     std::nullopt,
     {"Fairways %", "Greens %", "Sand %", "Putting", "Scoring", "OVERALL"}},
    {"PieGraphs", opener<PieWindow>(), std::nullopt, {"Overall Scoring"}},
    {"PlayerRatings", opener<PlayerRatingsWindow>(), std::nullopt, rating_grid()},
    {"StrokeCalcs",
     opener<ApiWindow>(),
     std::nullopt,
     {"Player", "DONE", "NEW API", "Last API", "Change from Last:"}},
    {"WorldStats",
     opener<WorldStatsWindow>(),
     std::nullopt,
     {"Player Name", "World Stat ID #", "PREPARE FILES", "CANCEL", "Name", "Country (3)", "State/Prov (2)",
      "# of rounds", "ZRK API", "Fairways %", "Greens %", "Sand %", "Putting", "Scoring Avg."}},
    {"HoleByHole",
     opener<HoleByHoleWindow>(),
     std::nullopt,
     {"Player:", "Course and tees:", "Period:", "Hole by hole table", "Hole chart"}},
    {"SeasonsAndCourses",
     opener<SeasonsAndCoursesWindow>(),
     std::nullopt,
     {"Player:", "By season", "Showing", "Seasons and courses table", "Season line"}},
    {"StrokesGo",
     opener<StrokesGoWindow>(),
     std::nullopt,
     {"Player:", "Period:", "Showing", "Where the strokes go table", "practise_line", "Strokes chart"}},
    {"Help",
     [](const WindowContext& context) { return new HelpWindow(context.screen); },
     std::nullopt,
     {"Help page", "Contents"}},
};

// Runs each of the three tests above for each row and ends the test's name with the row's title,
// so a failure says which window it concerns.
INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardWindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& window_case) { return std::string(window_case.param.title); });

}  // namespace
}  // namespace hw
