// The three history windows on a German desktop: every line they show and every cell, bar and
// line a screen reader hears is put together from German patterns, none is left in English, and
// the same windows on an English desktop say what they always said.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <regex>

#include "datafiles/clock.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/hole_table.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_drawing.hpp"
#include "insights/strokes_go_window.hpp"
#include "shell/qt_translations.hpp"
#include "support/accessible_tree.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_canvas.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

const std::filesystem::path kGermanHistoryFixture =
    std::filesystem::path(HOLTWINDER_TESTS_DIR) / "cli" / "history_fixture";
const QLocale kGermanDesktop(QLocale::German, QLocale::Germany);

// What a golfer reads and hears of a history window: its title line, its list items, every cell
// of its table as a screen reader names it, and every line its chart says.
struct HeardWindow {
    std::string title;
    std::vector<std::string> list_items;
    std::vector<std::string> cells;
    std::vector<std::string> chart;
};

HeardWindow heard_window(QWidget& window, QLabel* title, std::initializer_list<QComboBox*> lists,
                         QTableView* table) {
    HeardWindow said;
    said.title = std_text(title->text());
    for (const QComboBox* list : lists) {
        for (int i = 0; i < list->count(); ++i) {
            said.list_items.push_back(std_text(list->itemText(i)));
        }
    }
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(table)->tableInterface();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            said.cells.push_back(std_text(grid->cellAt(row, column)->text(QAccessible::Name)));
        }
    }
    said.chart = test::described_lines(window);
    return said;
}

class GermanHistoryWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        data.copy_from(kGermanHistoryFixture);
        context = WindowContext{data.dir(), &prompter, &clock, {1280, 1024}};
    }

    // The window opened and heard in English, then again on a German desktop.
    template <typename Window>
    std::pair<HeardWindow, HeardWindow> heard_in_both(const std::function<HeardWindow(Window&)>& listen,
                                                      const std::function<void(Window&)>& choose = {}) {
        const auto open_and_listen = [&] {
            Window window(context);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            if (choose) {
                choose(window);
            }
            return listen(window);
        };
        HeardWindow english = open_and_listen();
        const ProgramTranslations german(kGermanDesktop);
        EXPECT_EQ(german.language(), QStringLiteral("de"));
        return {english, open_and_listen()};
    }

    // Each German line differs from the English one it stands for: none is left untranslated.
    // A line of figures and names only (the OUT and IN rows, a bare year) reads the same in both.
    static void expect_all_german(const std::vector<std::string>& english,
                                  const std::vector<std::string>& german,
                                  const std::regex& same_in_both = std::regex("$^")) {
        ASSERT_EQ(english.size(), german.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            if (std::regex_match(english[i], same_in_both)) {
                continue;
            }
            EXPECT_NE(german[i], english[i]) << "left in English";
        }
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"12/16/26", 2026};
    WindowContext context;
};

TEST_F(GermanHistoryWindows, HoleByHoleSaysItsTitleListsTableAndChartInGerman) {
    const auto [english, german] = heard_in_both<HoleByHoleWindow>([](HoleByHoleWindow& window) {
        return heard_window(window, window.title_line(), {window.tee_set_list(), window.period_list()},
                            window.table());
    });
    EXPECT_NE(german.title, english.title);
    // "Oak Valley, Abschläge White (12 Runden)", a season stays its year.
    expect_all_german(english.list_items, german.list_items, std::regex("\\d{4}"));
    EXPECT_TRUE(
        std::regex_match(german.list_items.front(), std::regex(".+, Abschläge .+ \\(\\d+ Runden?\\)")))
        << german.list_items.front();
    expect_all_german(english.cells, german.cells, std::regex("(OUT|IN), .*"));
    expect_all_german(english.chart, german.chart);
    EXPECT_TRUE(german.chart.back().starts_with("Schwerste: ")) << german.chart.back();
    // The hardest hole keeps its mark in German, on the Hole cell and the Rank cell.
    EXPECT_TRUE(std::any_of(german.cells.begin(), german.cells.end(),
                            [](const std::string& cell) { return cell.ends_with("1 (schwerstes)"); }));
}

TEST_F(GermanHistoryWindows, SeasonsAndCoursesSaysBothViewsInGerman) {
    for (const bool by_course : {false, true}) {
        SCOPED_TRACE(by_course ? "by course" : "by season");
        const auto [english, german] = heard_in_both<SeasonsAndCoursesWindow>(
            [](SeasonsAndCoursesWindow& window) {
                HeardWindow said = heard_window(window, window.title_line(), {}, window.table());
                said.list_items.push_back(std_text(window.gir_note()->text()));
                return said;
            },
            [by_course](SeasonsAndCoursesWindow& window) {
                if (by_course) {
                    window.by_course()->click();
                }
            });
        EXPECT_NE(german.title, english.title);
        expect_all_german(english.list_items, german.list_items);
        // Fairways % and GIR % are the German golfer's words too.
        expect_all_german(english.cells, german.cells, std::regex("[^,]+, (Fairways|GIR) %: [^,]+"));
        expect_all_german(english.chart, german.chart, std::regex("[^,]+, (Fairways|GIR) %: [^,]+"));
    }
}

TEST_F(GermanHistoryWindows, WhereTheStrokesGoSaysItsTableChartAndPractiseLineInGerman) {
    const auto [english, german] = heard_in_both<StrokesGoWindow>([](StrokesGoWindow& window) {
        HeardWindow said = heard_window(window, window.title_line(), {window.period_list()}, window.table());
        said.list_items.push_back(std_text(window.practise_line()->text()));
        return said;
    });
    EXPECT_NE(german.title, english.title);
    expect_all_german(english.list_items, german.list_items, std::regex("\\d{4}"));
    EXPECT_TRUE(german.list_items.back().starts_with("Zuerst üben: ")) << german.list_items.back();
    expect_all_german(english.cells, german.cells);
    expect_all_german(english.chart, german.chart);
}

TEST_F(GermanHistoryWindows, APictureDrawnForTheWindowSpeaksItsLanguageOneForAFileEnglish) {
    const auto history = PlayerHistory::read(data.dir(), "Pat Doe");
    ASSERT_TRUE(history);
    const StrokesGo figures =
        strokes_go("Pat Doe", *history, TeeSetIndex::load(data.dir()), Period::all(), 2026);
    const ProgramTranslations german(kGermanDesktop);
    RecordingCanvas for_a_file;
    RecordingCanvas for_the_window;
    for_the_window.language = qt_wording;
    draw_strokes_picture(for_a_file, figures, {1280, 1024});
    draw_strokes_picture(for_the_window, figures, {1280, 1024});
    const std::vector<std::string> english = for_a_file.description().spoken_lines();
    const std::vector<std::string> worded = for_the_window.description().spoken_lines();
    ASSERT_FALSE(english.empty());
    EXPECT_TRUE(english.front().starts_with("Where the Strokes Go: Pat Doe, ")) << english.front();
    EXPECT_TRUE(worded.front().starts_with("Wo die Schläge bleiben: Pat Doe, ")) << worded.front();
}

}  // namespace
}  // namespace hw
