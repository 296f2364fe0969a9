// The history windows open in the main window follow the data files: a round stored, rounds
// imported, a course deleted or a player removed while they are open, they show the figures as
// they now are (the same player, tee set and period where those still exist) or say that their
// player is gone. Read as a screen reader reads them, through the accessibility interfaces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "courses/course_deletion.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/round_record.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/hole_table.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/seasons_table.hpp"
#include "insights/strokes_go_window.hpp"
#include "insights/strokes_table.hpp"
#include "players/player_removal.hpp"
#include "shell/main_window.hpp"
#include "support/accessible_tree.hpp"
#include "support/screen_reader.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::shown_table;

const std::filesystem::path kFollowedHistory =
    std::filesystem::path(HOLTWINDER_TESTS_DIR) / "cli" / "history_fixture";
constexpr int kFollowYear = 2026;
// Long enough for the folder's notice and the main window's moment of quiet after it.
constexpr int kFollowTimeout = 10000;

// What a screen reader says of a line of text after its name: its description where it has one
// (a line named "Showing"), else the name, which is its text.
std::string heard(QLabel* line) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(line);
    if (node == nullptr) {
        return {};
    }
    const QString description = node->text(QAccessible::Description);
    return (description.isEmpty() ? node->text(QAccessible::Name) : description).toStdString();
}

// Every cell of a table as a screen reader hears it, row by row.
std::vector<std::string> heard_cells(QTableView* table) {
    std::vector<std::string> cells;
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(table)->tableInterface();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            cells.push_back(grid->cellAt(row, column)->text(QAccessible::Name).toStdString());
        }
    }
    return cells;
}

std::vector<std::string> said_cells(const HoleTable& table) {
    std::vector<std::string> cells;
    for (const HoleTableRow& row : table.rows) {
        for (std::size_t column = 0; column < kHoleTableColumnCount; ++column) {
            cells.push_back(hole_cell_name(row, column));
        }
    }
    return cells;
}

std::vector<std::string> said_cells(const SeasonsTable& table) {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            cells.push_back(seasons_cell_name(table, row, column));
        }
    }
    return cells;
}

std::vector<std::string> offered(const QComboBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.push_back(std_text(list->itemText(i)));
    }
    return texts;
}

class HistoryWindowsFollowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data.copy_from(kFollowedHistory);
        ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
        registry.add(TaskWindow::HoleByHole, [](const WindowContext& c) { return new HoleByHoleWindow(c); });
        registry.add(TaskWindow::SeasonsAndCourses,
                     [](const WindowContext& c) { return new SeasonsAndCoursesWindow(c); });
        registry.add(TaskWindow::StrokesGo, [](const WindowContext& c) { return new StrokesGoWindow(c); });
        main = std::make_unique<MainWindow>(WindowContext{data.dir(), &prompter, &clock, {1280, 1024}},
                                            registry);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        main->open_task(TaskWindow::HoleByHole, std::nullopt, true, true);
        main->open_task(TaskWindow::SeasonsAndCourses, std::nullopt, true, true);
        main->open_task(TaskWindow::StrokesGo, std::nullopt, true, true);
        holes = dynamic_cast<HoleByHoleWindow*>(main->open_window(TaskWindow::HoleByHole)->widget());
        seasons = dynamic_cast<SeasonsAndCoursesWindow*>(
            main->open_window(TaskWindow::SeasonsAndCourses)->widget());
        strokes = dynamic_cast<StrokesGoWindow*>(main->open_window(TaskWindow::StrokesGo)->widget());
        ASSERT_NE(holes, nullptr);
        ASSERT_NE(seasons, nullptr);
        ASSERT_NE(strokes, nullptr);
    }

    // The Hole by Hole window as the analysis reads the files now, for the tee set and period it
    // showed before where they are still there, else the first tee set and all rounds.
    void expect_holes_as_on_file(const std::string& course, const std::string& tees,
                                 const std::string& period) {
        const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
        ASSERT_TRUE(history);
        const TeeSetIndex tee_sets = TeeSetIndex::load(data.dir());
        const std::vector<TeeSetChoice> choices = tee_set_choices(*history, tee_sets);
        ASSERT_FALSE(choices.empty());
        std::vector<std::string> choice_texts;
        TeeSetChoice kept = choices.front();
        for (const TeeSetChoice& choice : choices) {
            choice_texts.push_back(tee_set_choice_text(choice));
            if (choice.course == course && choice.tees == tees) {
                kept = choice;
            }
        }
        EXPECT_EQ(offered(holes->tee_set_list()), choice_texts);
        EXPECT_EQ(std_text(holes->tee_set_list()->currentText()), tee_set_choice_text(kept));

        const std::vector<const HistoryRound*> rounds = rounds_at(*history, kept.course, kept.tees);
        Period shown = Period::all();
        for (const Period& choice : period_choices(rounds, kFollowYear)) {
            if (period_choice_text(choice) == period) {
                shown = choice;
            }
        }
        EXPECT_EQ(std_text(holes->period_list()->currentText()), period_choice_text(shown));
        const HoleByHole figures = hole_by_hole(
            "Pat Doe", rounds, *tee_sets.find(kept.course, kept.tees, Match::Last), shown, kFollowYear);
        EXPECT_EQ(heard(holes->title_line()), hole_by_hole_title(figures));
        EXPECT_EQ(heard_cells(holes->table()), said_cells(hole_table(figures)));
    }

    void expect_seasons_as_on_file(GroupBy by) {
        const SeasonsAndCoursesResult now = seasons_and_courses(data.dir(), "Pat Doe", by, kFollowYear);
        ASSERT_TRUE(now.figures) << now.message;
        EXPECT_EQ(heard(seasons->title_line()), seasons_title(*now.figures));
        EXPECT_EQ(heard_cells(seasons->table()), said_cells(seasons_table(*now.figures)));
    }

    void expect_strokes_as_on_file(const Period& period) {
        const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
        ASSERT_TRUE(history);
        const StrokesGo now =
            strokes_go("Pat Doe", *history, TeeSetIndex::load(data.dir()), period, kFollowYear);
        EXPECT_EQ(heard(strokes->title_line()), strokes_title(now));
        EXPECT_EQ(heard(strokes->practise_line()), practise_line(now));
    }

    // Waits for the main window to notice the change and the windows to show it.
    void wait_until_shown(const QString& holes_before, const QString& seasons_before) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return holes->tee_set_list()->currentText() + holes->title_line()->text() != holes_before &&
                       seasons->title_line()->text() != seasons_before;
            },
            kFollowTimeout))
            << "the windows still show " << holes_before.toStdString() << " and "
            << seasons_before.toStdString();
    }

    test::TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"12/16/26", kFollowYear};
    // Listening, as a golfer's screen reader does while the data changes under the windows.
    test::ScreenReader reader{[](QAccessibleEvent*) {}};
    WindowRegistry registry;
    std::unique_ptr<MainWindow> main;
    HoleByHoleWindow* holes = nullptr;
    SeasonsAndCoursesWindow* seasons = nullptr;
    StrokesGoWindow* strokes = nullptr;
};

RoundRecord last_round_of_pat(const DataDir& dir) {
    PlayerRounds rounds = getrounds(dir, "Pat Doe");
    EXPECT_FALSE(rounds.rounds.empty());
    return rounds.rounds.empty() ? RoundRecord{} : rounds.rounds.back();
}

TEST_F(HistoryWindowsFollowTest, AStoredOrImportedRoundIsShownWithTheChoicesKept) {
    // Pat's rounds at the tees of the last round, the last 10 of them; courses side by side.
    const RoundRecord last = last_round_of_pat(data.dir());
    const int tee_set = holes->tee_set_list()->findText(qt_text(last.course + ", " + last.tees + " tees"),
                                                        Qt::MatchStartsWith);
    ASSERT_GE(tee_set, 0);
    holes->tee_set_list()->setCurrentIndex(tee_set);
    holes->period_list()->setCurrentIndex(holes->period_list()->findText("Last 10"));
    seasons->by_course()->setChecked(true);
    strokes->period_list()->setCurrentIndex(strokes->period_list()->findText("Last 5"));

    // Stored from the round entry, then two more as an import stores them.
    for (const int stored : {1, 2}) {
        SCOPED_TRACE(stored == 1 ? "a round stored" : "two rounds imported");
        const QString holes_before = holes->tee_set_list()->currentText() + holes->title_line()->text();
        const QString seasons_before = seasons->title_line()->text();
        RoundRecord round = last;
        round.date = "12/16/26";
        if (stored == 1) {
            ASSERT_TRUE(append_round(data.dir(), "1", round));
        } else {
            ASSERT_TRUE(store_rounds(data.dir(), "1", {round, round}));
        }
        wait_until_shown(holes_before, seasons_before);
        EXPECT_EQ(std_text(holes->player_list()->currentText()), "Pat Doe");
        expect_holes_as_on_file(last.course, last.tees, "Last 10");
        EXPECT_TRUE(seasons->by_course()->isChecked());
        expect_seasons_as_on_file(GroupBy::Course);
        EXPECT_EQ(std_text(strokes->period_list()->currentText()), "Last 5");
        expect_strokes_as_on_file(Period::last(5));
    }
    EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(HistoryWindowsFollowTest, ADeletedCourseLeavesItsTeeSetsAndItsRounds) {
    ASSERT_EQ(std_text(holes->tee_set_list()->currentText()).rfind("Oak Valley, White tees", 0), 0u);
    const QString holes_before = holes->tee_set_list()->currentText() + holes->title_line()->text();
    const QString seasons_before = seasons->title_line()->text();
    ASSERT_TRUE(delcourse(data.dir(), "Oak Valley", [](std::string_view) {}).complete);
    wait_until_shown(holes_before, seasons_before);
    EXPECT_EQ(holes->tee_set_list()->findText("Oak Valley", Qt::MatchStartsWith), -1);
    expect_holes_as_on_file("Oak Valley", "White", "All rounds");
    expect_seasons_as_on_file(GroupBy::Season);
    expect_strokes_as_on_file(Period::all());
    EXPECT_TRUE(prompter.texts().empty());
}

TEST_F(HistoryWindowsFollowTest, AWindowWhosePlayerWasRemovedSaysSo) {
    const QString holes_before = holes->tee_set_list()->currentText() + holes->title_line()->text();
    const QString seasons_before = seasons->title_line()->text();
    ASSERT_TRUE(slideplayers(data.dir(), "Pat Doe").players_rewritten);
    wait_until_shown(holes_before, seasons_before);

    for (QWidget* window : std::initializer_list<QWidget*>{holes, seasons, strokes}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        auto* players = window->findChild<QComboBox*>("player_list");
        EXPECT_EQ(players->findText("Pat Doe"), -1);
        EXPECT_EQ(players->currentIndex(), -1) << "nobody else is shown in Pat's place";
        QLabel* title = window->findChild<QLabel*>("title_line");
        EXPECT_EQ(heard(title), "No rounds for Pat Doe found");
        EXPECT_EQ(window->findChild<QTableView*>()->model()->rowCount(), 0);
        EXPECT_TRUE(test::described_lines(*window).empty()) << "the chart is gone too";
    }
    EXPECT_EQ(holes->tee_set_list()->count(), 0);
    EXPECT_TRUE(prompter.texts().empty()) << "said in the window, not in a box over it";

    // The golfer picks another player there.
    holes->player_list()->setCurrentIndex(holes->player_list()->findText("Jo Li"));
    ASSERT_TRUE(holes->figures());
    EXPECT_EQ(holes->figures()->player, "Jo Li");
}

// A task window that counts the times it was asked to read the files again.
struct CountingFollower : QWidget, DataFollower {
    void data_files_changed() override { ++changes; }
    int changes = 0;
};

TEST(DataFollowers, OnlyAChangedDataFileMakesTheWindowsReadAgain) {
    test::TempDataDir data;
    data.write("players.txt", "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n");
    RecordingPrompter prompter;
    FixedClock clock{"12/16/26", kFollowYear};
    WindowRegistry registry;
    CountingFollower* follower = nullptr;
    registry.add(TaskWindow::HoleByHole,
                 [&follower](const WindowContext&) { return follower = new CountingFollower; });
    registry.add(TaskWindow::RoundAnalysis, [](const WindowContext&) { return new QWidget; });
    MainWindow main(WindowContext{data.dir(), &prompter, &clock, {1280, 1024}}, registry);
    main.show();
    main.open_task(TaskWindow::HoleByHole, std::nullopt, false, true);
    main.open_task(TaskWindow::RoundAnalysis, std::nullopt, false, true);
    ASSERT_NE(follower, nullptr);

    // A pick, a mode handed to a window and a file on its way in are no change of the data.
    ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::NewRecord));
    data.write("pl1r.txt.tmp", "half written");
    QTest::qWait(1500);
    EXPECT_EQ(follower->changes, 0);

    // Several files changed at once are read once, after the last.
    data.write("pl1r.txt", "");
    data.write("pl1hc.txt", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return follower->changes > 0; }, kFollowTimeout));
    QTest::qWait(800);
    EXPECT_EQ(follower->changes, 1);
}

}  // namespace
}  // namespace hw
