// The "Round Analysis" window driven through its menus, list and buttons, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "analysis/round_analysis_window.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "support/accessible_controls.hpp"
#include "support/accessible_tree.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Runs the round analysis window over data files written fresh for each test. The window reads the
// current player and the player's rounds when it is constructed, so a test that needs other rounds
// writes them before that point. Menus, list and buttons then move the window on, and the tests
// read back cells, captions, accessible texts and painted pixels. Expected scores are the pars
// here plus the offsets given to round_of; the front and the back nine add up to 36 each, 72 in
// all. The prompter records messages, so a test can also show that none came.
constexpr std::array<double, kHoles> kWhitePars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4};

// Strokes par + offset, putts 2 except where the offset asks for a one-putt birdie, fairways on
// par-4 and par-5 holes of even number, sand on hole 7.
RoundRecord round_of(int number, std::string player, std::string tees, std::string date, std::string comment,
                     const std::array<int, kHoles>& offsets) {
    // Strokes are built on the pars of the White tees whatever tees are named, so the round on the
    // Gold tees has ordinary scores but no pars to look up.
    RoundRecord round;
    round.number = number;
    round.player = std::move(player);
    round.course = "Oak Valley";
    round.tees = std::move(tees);
    for (int h = 1; h <= kHoles; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        const int offset = offsets[i];
        // Putts follow the offset: below 0 gives 1, 0 and +1 give 2, +2 and more give 3.
        const int putts = offset < 0 ? 1 : (offset > 1 ? 3 : 2);
        // A fairway needs an even hole number and a par other than 3, so holes 2, 4, 6, 8, 10, 12,
        // 14 and 18 have one and 16 does not. Hole 7, the sand hole, is a par 3.
        round.holes[i] = {kWhitePars[i] != 3 && h % 2 == 0 ? 1 : 0, h == 7 ? 1 : 0, number_text(putts),
                          number_text(kWhitePars[i] + offset)};
    }
    round.date = std::move(date);
    round.comments = std::move(comment);
    return round;
}

// Both ends are included and count from 1: leaving out 10 to 18 makes a front nine. It has to run
// after round_of, which fills all eighteen holes.
void leave_out(RoundRecord& round, int first, int last) {
    for (int h = first; h <= last; ++h) {
        round.holes[static_cast<std::size_t>(h - 1)] = {0, 0, "", ""};
    }
}

// Pat Doe (1) has rounds 1, 2, 4 (front nine), 5 (back nine) and 6 (on tees no course carries);
// round 3 went with a deleted course. Jo Li (2) has one round, Sam Ito (4) none.
struct Fixture {
    // The window gets pointers to the prompter and the clock through its context, so each test
    // declares the fixture before the window; the window is then destroyed first.
    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"6/9/97"};
    // The index is the place in the file, not the round number: pat[2] is round 4 and pat[4] is
    // round 6.
    std::array<RoundRecord, 5> pat;

    Fixture() {
        // The first field is the player's number, which also names the rounds file: player 2 goes
        // with pl2r.txt.
        data.write("players.txt", encode_player({"1", "Pat", "Doe", "", "", "", "", "m"}) +
                                      encode_player({"2", "Jo", "Li", "", "", "", "", "f"}) +
                                      encode_player({"4", "Sam", "Ito", "", "", "", "", "m"}));
        TeeSetRecord white;
        white.number = 1;
        white.course = "Oak Valley";
        white.tees = "White";
        white.rating1 = 71.2;
        white.rating2 = 113;
        white.yardage.fill(400);
        // Only the White tees are written to courses.txt, which leaves the Gold round without
        // pars.
        white.par = kWhitePars;
        data.write("courses.txt", encode_tee_set(white));
        data.write("bcourse.txt", "1,\"Oak Valley\",\"\",\"\",\"\",\"\",\"\",0,0,\"\",0\r\n");

        pat[0] = round_of(1, "Pat Doe", "White", "5/3/97", "windy",
                          {0, 1, -1, 0, 2, 0, 0, 1, 0, 0, 0, 1, -1, 0, 0, 1, 0, 0});
        pat[1] = round_of(2, "Pat Doe", "White", "5/10/97", "",
                          {1, 1, 0, 0, 0, 1, 2, 0, -1, 0, 1, 0, 0, 0, 1, 0, 1, 0});
        pat[2] = round_of(4, "Pat Doe", "White", "6/1/97", "front nine, rain",
                          {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        leave_out(pat[2], 10, 18);
        pat[3] = round_of(5, "Pat Doe", "White", "6/8/97", "back nine",
                          {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, -1, 0, 2, 0, 0, 0, 0});
        leave_out(pat[3], 1, 9);
        pat[4] = round_of(6, "Pat Doe", "Gold", "6/9/97", "new tees", {});
        std::string rounds;
        for (const auto& round : pat) {
            rounds += encode_round(round);
        }
        data.write("pl1r.txt", rounds);
        data.write("pl2r.txt", encode_round(round_of(1, "Jo Li", "White", "4/20/97", "best round yet", {})));
        data.write("pl4r.txt", "");
        // This is EXPECT and not ASSERT because the fatal macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(write_current_player(data.dir(), "Pat Doe"));
    }

    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }
};

// Goes through the children at every depth, hidden ones included, and returns the first one with
// the name, or null. The widget type narrows the search, so cells, check boxes and lists are
// looked up apart.
template <class Widget>
Widget* named(const QWidget& root, const QString& name) {
    for (Widget* widget : root.findChildren<Widget*>()) {
        if (widget->accessibleName() == name) {
            return widget;
        }
    }
    return nullptr;
}

QString cell_text(const QWidget& window, const QString& name) {
    const QLineEdit* cell = named<QLineEdit>(window, name);
    // A missing cell gives a marker text. An empty string instead would let a check for a blank
    // cell pass without any cell.
    return cell == nullptr ? QStringLiteral("<missing %1>").arg(name) : cell->text();
}

Rgb cell_colour(const QWidget& window, const QString& name) {
    // The base colour of the palette is the background of a line edit. The lookup result is used
    // at once, so the name must belong to an existing cell.
    const QColor colour = named<QLineEdit>(window, name)->palette().color(QPalette::Base);
    return {colour.red(), colour.green(), colour.blue()};
}

QAction* menu_action(const QMainWindow& window, const QString& text) {
    // Texts are compared with the ampersand that marks the shortcut letter, so callers ask for
    // &Next and not for Next.
    for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

void choose(RoundAnalysisWindow& window, const QString& text) {
    QComboBox* list = window.choice_list();
    // The whole text has to match, blanks included. A failed assertion below leaves only this
    // helper, and the calling test goes on.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // Setting the index does not emit activated, so the signal is sent by hand to stand for the
    // user's pick.
    emit list->activated(index);
}

// Saves what the window looks like when HOLTWINDER_SCREENSHOTS names a directory.
void keep_screenshot(QWidget& window, const char* name) {
    if (const char* directory = std::getenv("HOLTWINDER_SCREENSHOTS")) {
        window.grab().save(QString::fromUtf8(directory) + "/" + name + ".png");
    }
}

std::string caption_of(const RoundAnalysisWindow& window) {
    return std_text(window.round_frame()->title());
}

TEST(RoundAnalysisWindow, OpensOnTheCurrentPlayersCountedRound) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    EXPECT_TRUE(f.prompter.texts().empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Round Analysis"));
    EXPECT_EQ(window.player_name(), "Pat Doe");
    EXPECT_EQ(window.round_count(), 5);
    // Round 6 is later, yet the window opens on round 5: round 6 is on tees without pars and is
    // passed over here, though it is part of the count of 5 rounds.
    EXPECT_EQ(window.round_number(), 5);
    EXPECT_EQ(caption_of(window), "Pat Doe round number  5 at Oak Valley from the White tees on 6/8/97");
    EXPECT_EQ(window.comments_box()->text(), QStringLiteral("back nine"));
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(window.choice_list()->isVisible());
    EXPECT_FALSE(window.choice_label()->isVisible());

    // A back nine: the front holes stay blank, the back shows holes, pars and colours.
    EXPECT_EQ(cell_text(window, "HOLE 1"), "");
    EXPECT_EQ(cell_text(window, "PAR 1"), "");
    EXPECT_EQ(cell_text(window, "PUTTS 1"), "");
    EXPECT_EQ(cell_text(window, "HOLE 12"), "12");
    EXPECT_EQ(cell_text(window, "PAR 12"), "4");
    // Hole 12 has offset -1: 4 - 1 = 3 strokes with one putt, both green. Hole 14 has +2 and three
    // putts, both red; hole 10 has +1 and a red score; hole 11 is level par and cyan.
    EXPECT_EQ(cell_text(window, "SCORE 12"), "3");
    EXPECT_EQ(cell_colour(window, "SCORE 12"), colors::kGreen);
    EXPECT_EQ(cell_colour(window, "PUTTS 12"), colors::kGreen);
    EXPECT_EQ(cell_text(window, "PUTTS 14"), "3");
    EXPECT_EQ(cell_colour(window, "PUTTS 14"), colors::kRed);
    EXPECT_EQ(cell_colour(window, "SCORE 14"), colors::kRed);
    EXPECT_EQ(cell_colour(window, "SCORE 10"), colors::kRed);
    EXPECT_EQ(cell_colour(window, "SCORE 11"), colors::kCyan);
    EXPECT_TRUE(named<QCheckBox>(window, "FAIRWAY 12")->isChecked());
    EXPECT_FALSE(named<QCheckBox>(window, "FAIRWAY 11")->isChecked());
    EXPECT_FALSE(named<QCheckBox>(window, "SAND 7")->isChecked());
    EXPECT_EQ(cell_text(window, "OUT putts"), "0");
    EXPECT_EQ(cell_text(window, "OUT score"), "0");
    // Putts are 2 + 2 + 1 + 2 + 3 + 2 + 2 + 2 + 2 = 18 and strokes 36 + 1 - 1 + 2 = 38. The par
    // sums below are those of the course, so OUT par is 36 although the front nine was not played.
    EXPECT_EQ(cell_text(window, "IN putts"), "18");
    EXPECT_EQ(cell_text(window, "IN score"), "38");
    EXPECT_EQ(cell_text(window, "Total putts"), "18");
    EXPECT_EQ(cell_text(window, "Total score"), "38");
    EXPECT_EQ(cell_text(window, "OUT par"), "36");
    EXPECT_EQ(cell_text(window, "IN par"), "36");
    EXPECT_EQ(cell_text(window, "Total par"), "72");
    EXPECT_EQ(named<QLineEdit>(window, "Comments"), window.comments_box());
    EXPECT_NE(named<QComboBox>(window, "Player"), nullptr);
}

// The card as a screen reader meets it: each cell found by its name, what it shows heard as its
// text. The cells and marks only show the round: what an assistive tool writes into them or
// toggles there does not stay.
TEST(RoundAnalysisWindow, TheCardIsHeardAsShownAndKeepsTheRound) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    // The window is not shown in this test, as the constructor has already filled the card.
    const struct {
        const char* name;
        const char* shown;
    } cells[] = {
        {"HOLE 1", ""},
        {"PAR 1", ""},
        {"PUTTS 1", ""},
        {"HOLE 12", "12"},
        {"PAR 12", "4"},
        {"SCORE 12", "3"},
        {"PUTTS 14", "3"},
        {"OUT putts", "0"},
        {"OUT score", "0"},
        {"IN putts", "18"},
        {"IN score", "38"},
        {"Total putts", "18"},
        {"Total score", "38"},
        {"OUT par", "36"},
        {"IN par", "36"},
        {"Total par", "72"},
        {"Comments", "back nine"},
    };
    for (const auto& cell : cells) {
        QAccessibleInterface* found = test::accessible_named(window, cell.name);
        ASSERT_NE(found, nullptr) << cell.name;
        EXPECT_EQ(test::heard_value(found), cell.shown) << cell.name;
        // The text 9 works as a probe because no cell in the table shows it, so a write that
        // stayed would change the value heard.
        test::replace_text(found, "9");
        EXPECT_EQ(test::heard_value(found), cell.shown) << cell.name;
    }
    const std::pair<const char*, bool> marks[] = {
        {"FAIRWAY 12", true}, {"FAIRWAY 11", false}, {"SAND 7", false}};
    for (const auto& [name, checked] : marks) {
        QAccessibleInterface* mark = test::accessible_named(window, name);
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_EQ(bool(mark->state().checked), checked) << name;
        test::run_action(mark, QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(bool(mark->state().checked), checked) << name;
    }
}

TEST(RoundAnalysisWindow, PagesOverMissingNumbersAndStopsAtTheEnds) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    // The steps start from round 5. The step back from 4 goes to 2 because there is no round 3,
    // and a step past either end stays where it is, at 6 and at 1.
    const struct {
        const char* item;
        int number;
    } steps[] = {{"&Next", 6},     {"&Next", 6},     {"&Previous", 5}, {"&Previous", 4},
                 {"&Previous", 2}, {"&Previous", 1}, {"&Previous", 1}, {"&Next", 2}};
    for (const auto& step : steps) {
        menu_action(window, step.item)->trigger();
        EXPECT_EQ(window.round_number(), step.number) << step.item;
        // The words before the number take 22 characters with their two blanks, and the number and
        // one blank follow: for round 4 that is 22 + 1 + 1 = 24. The closing blank keeps a longer
        // number from passing as a shorter one.
        EXPECT_EQ(caption_of(window).substr(0, 23 + std::to_string(step.number).size()),
                  "Pat Doe round number  " + std::to_string(step.number) + " ");
    }
    EXPECT_EQ(caption_of(window), "Pat Doe round number  2 at Oak Valley from the White tees on 5/10/97");

    // Round 4 is a front nine: no hole numbers or pars behind hole 9, the course par in the sums.
    menu_action(window, "&Next")->trigger();
    EXPECT_EQ(window.round_number(), 4);
    EXPECT_EQ(cell_text(window, "HOLE 9"), "9");
    EXPECT_EQ(cell_text(window, "HOLE 10"), "");
    EXPECT_EQ(cell_text(window, "PAR 18"), "");
    EXPECT_EQ(cell_text(window, "SCORE 18"), "");
    EXPECT_EQ(cell_text(window, "IN putts"), "0");
    EXPECT_EQ(cell_text(window, "IN par"), "36");
    EXPECT_EQ(cell_text(window, "Total par"), "72");
    EXPECT_EQ(cell_text(window, "OUT score"), "37");
}

TEST(RoundAnalysisWindow, EachDetailButtonDrawsItsViewAlone) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    // Three steps back from round 5 lead over 4 and 2 to 1, a full round on known tees with a sand
    // hole.
    menu_action(window, "&Previous")->trigger();
    menu_action(window, "&Previous")->trigger();
    menu_action(window, "&Previous")->trigger();
    ASSERT_EQ(window.round_number(), 1);
    // The window is held against detail_views itself, fed with the record that was written to the
    // file. The figures have their own tests; this one shows that the window reads the round,
    // passes it on and draws the result.
    const auto expected = detail_views(f.pat[0], kWhitePars);
    const DetailGeometry geometry = window.detail_geometry();
    EXPECT_GT(geometry.frame_bottom, 0.025 * 768);

    const char* shots[] = {"detail_fairways", "detail_iron_play", "detail_sand_play",
                           "detail_putting",  "detail_scoring",   "detail_overview"};
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = window.detail_button(i);
        ASSERT_EQ(std_text(button->text()), kDetailButtons[static_cast<std::size_t>(i)]);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(window.drawn_view().has_value());
        EXPECT_EQ(*window.drawn_view(), expected[static_cast<std::size_t>(i)]);
        // A screen reader walking the window hears the view's caption lines, and only this view's.
        std::vector<std::string> captions;
        for (const DetailRow& row : expected[static_cast<std::size_t>(i)]) {
            captions.push_back(row.caption);
        }
        EXPECT_EQ(test::described_lines(window), captions);
        // The fill of every row is painted in the row's colour just inside the box.
        const QImage& image = window.surface_image();
        for (std::size_t row = 0; row < expected[i].size(); ++row) {
            const DetailRow& bar = expected[i][row];
            // A bar can run to the left as well, so its width is taken as an absolute value, and
            // the middle is the same either way. A bar under 4 pixels wide leaves too little fill
            // to sample and is skipped.
            const auto [xa, xb] = drawn_bar_extent(bar, geometry);
            if (std::abs(xb - xa) < 4) {
                continue;
            }
            const int x = static_cast<int>(std::lround((xa + xb) / 2));
            const int y = static_cast<int>(std::lround(geometry.bar_top(row) + geometry.bar_height() / 2));
            const QColor pixel = image.pixelColor(x, y);
            EXPECT_EQ((Rgb{pixel.red(), pixel.green(), pixel.blue()}), bar.colour) << bar.caption;
        }
        keep_screenshot(window, shots[i]);
    }
    // Scoring has three rows: after it, the fourth row of the putting view is gone.
    QTest::mouseClick(window.detail_button(3), Qt::LeftButton);
    // Putting draws four rows and scoring three. In this order the check on row index 3 would find
    // a leftover bar if the window drew without clearing first.
    QTest::mouseClick(window.detail_button(4), Qt::LeftButton);
    const int y4 = static_cast<int>(std::lround(geometry.bar_top(3) + geometry.bar_height() / 2));
    EXPECT_EQ(window.surface_image().pixelColor(static_cast<int>(geometry.x0()) + 3, y4), QColor(Qt::white));
    EXPECT_TRUE(f.prompter.texts().empty());

    // Paging clears the drawing.
    menu_action(window, "&Next")->trigger();
    EXPECT_FALSE(window.drawn_view().has_value());
    const int y1 = static_cast<int>(std::lround(geometry.bar_top(0) + geometry.bar_height() / 2));
    EXPECT_EQ(window.surface_image().pixelColor(static_cast<int>(geometry.x0()) + 3, y1), QColor(Qt::white));
}

// Jo Li's round: eagles on every hole a fairway was hit (-2 to par on average), the other three
// par 5s four over, so the par 5s average 2.5 over par. On screen the scoring bar ends at its box,
// and the fairways bar that runs left stops short of the Detail buttons.
TEST(RoundAnalysisWindow, BarsStayInTheirBoxesAndOffTheButtons) {
    Fixture f;
    std::array<int, kHoles> offsets{};
    // These are the holes where round_of sets a fairway, so the average to par with fairways hit
    // is 8 * -2 / 8 = -2.
    for (const int h : {2, 4, 6, 8, 10, 12, 14, 18}) {
        offsets[static_cast<std::size_t>(h - 1)] = -2;
    }
    // The par 5 holes are 4, 9, 13 and 17. Hole 4 takes 5 - 2 = 3 strokes and the others 5 + 4 = 9
    // each, which makes 30 / 4 = 7.5.
    for (const int h : {9, 13, 17}) {
        offsets[static_cast<std::size_t>(h - 1)] = 4;
    }
    // Both files are replaced before the window is built, because the constructor reads them.
    f.data.write("pl2r.txt", encode_round(round_of(1, "Jo Li", "White", "4/20/97", "", offsets)));
    ASSERT_TRUE(write_current_player(f.data.dir(), "Jo Li"));
    RoundAnalysisWindow window(f.context());
    window.show();
    const DetailGeometry geometry = window.detail_geometry();
    // The reference is read again after each click below, so it has to stand for the window's live
    // image and not for a snapshot.
    const QImage& image = window.surface_image();
    const auto row_y = [&](std::size_t row) {
        return static_cast<int>(std::lround(geometry.bar_top(row) + geometry.bar_height() / 2));
    };
    const auto colour_at = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return Rgb{pixel.red(), pixel.green(), pixel.blue()};
    };
    const int box_end = static_cast<int>(std::lround(geometry.x0() + geometry.length()));

    QTest::mouseClick(window.detail_button(4), Qt::LeftButton);
    ASSERT_TRUE(window.drawn_view().has_value());
    const DetailRow& par5 = window.drawn_view()->at(2);
    ASSERT_TRUE(par5.caption.starts_with("Par 5 Scoring Avg:")) << par5.caption;
    ASSERT_DOUBLE_EQ(par5.value, 7.5);
    // Three pixels inside the end of the box the fill must still be there; from two pixels outside
    // it, every sampled point up to the image edge must be white. The gap leaves room for the
    // outline.
    EXPECT_EQ(colour_at(box_end - 3, row_y(2)), par5.colour);
    for (int x = box_end + 2; x < image.width(); x += 5) {
        EXPECT_EQ(colour_at(x, row_y(2)), colors::kWhite) << x;
    }

    QTest::mouseClick(window.detail_button(0), Qt::LeftButton);
    const DetailRow& hit = window.drawn_view()->at(3);
    ASSERT_TRUE(hit.caption.starts_with("Average to Par Hitting Fairways")) << hit.caption;
    ASSERT_DOUBLE_EQ(hit.value, -2);
    const QRect button = window.detail_button(0)->geometry();
    // QRect::right() is left + width - 1, the last column inside the button, so one is added to
    // get its edge.
    EXPECT_EQ(button.right() + 1, static_cast<int>(std::lround(geometry.buttons_right())));
    // The bar has to reach almost to the buttons and still leave the strip from the left edge
    // across them white.
    EXPECT_EQ(colour_at(button.right() + 3, row_y(3)), hit.colour);
    for (int x = 0; x <= button.right(); x += 5) {
        EXPECT_EQ(colour_at(x, row_y(3)), colors::kWhite) << x;
    }
    EXPECT_TRUE(f.prompter.texts().empty());
}

TEST(RoundAnalysisWindow, RoundOnUnknownTeesShowsNoParsAndRefusesTheAnalysis) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    menu_action(window, "&Next")->trigger();
    ASSERT_EQ(window.round_number(), 6);
    EXPECT_EQ(cell_text(window, "HOLE 1"), "");
    EXPECT_EQ(cell_text(window, "PAR 1"), "");
    EXPECT_EQ(cell_text(window, "SCORE 1"), "4");
    // The 4 strokes on hole 1 are still shown, but there is no par to judge them by, so the cell
    // stays white.
    EXPECT_EQ(cell_colour(window, "SCORE 1"), colors::kWhite);
    EXPECT_EQ(cell_text(window, "Total par"), "0");
    QTest::mouseClick(window.detail_button(0), Qt::LeftButton);
    EXPECT_FALSE(window.drawn_view().has_value());
    ASSERT_EQ(f.prompter.texts().size(), 1u);
    EXPECT_EQ(f.prompter.texts()[0],
              "No pars for Oak Valley from the Gold tees ... this round cannot be analyzed");
}

TEST(RoundAnalysisWindow, SelectsARoundFromTheList) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    // A view is drawn first so that there is something for &Select to clear.
    QTest::mouseClick(window.detail_button(1), Qt::LeftButton);
    menu_action(window, "&Select")->trigger();
    EXPECT_EQ(window.list_mode(), RoundAnalysisWindow::ListMode::Rounds);
    EXPECT_FALSE(window.drawn_view().has_value());
    EXPECT_TRUE(window.choice_list()->isVisible());
    EXPECT_EQ(window.choice_label()->text(), QStringLiteral("Select Round"));
    EXPECT_FALSE(window.round_frame()->isVisible());
    EXPECT_FALSE(window.comments_box()->isVisible());
    ASSERT_EQ(window.choice_list()->count(), 5);
    EXPECT_EQ(window.choice_list()->itemText(0), QStringLiteral(" 1  5/3/97 Oak Valley windy"));
    EXPECT_EQ(window.choice_list()->itemText(2), QStringLiteral(" 4  6/1/97 Oak Valley front nine, rain"));

    // The blank at the end is part of the entry: it divides the course from the comment, and
    // findText needs it to match.
    choose(window, " 2  5/10/97 Oak Valley ");
    EXPECT_EQ(window.round_number(), 2);
    EXPECT_EQ(caption_of(window), "Pat Doe round number  2 at Oak Valley from the White tees on 5/10/97");
    EXPECT_FALSE(window.choice_list()->isVisible());
    EXPECT_FALSE(window.choice_label()->isVisible());
    EXPECT_TRUE(window.round_frame()->isVisible());
    EXPECT_TRUE(window.comments_box()->isVisible());
}

TEST(RoundAnalysisWindow, ChangesThePlayer) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    menu_action(window, "&Change")->trigger();
    EXPECT_EQ(window.list_mode(), RoundAnalysisWindow::ListMode::Players);
    // Opening the player list already lets go of the round and the count, before a new player is
    // picked.
    EXPECT_EQ(window.round_number(), 0);
    EXPECT_EQ(window.round_count(), 0);
    EXPECT_EQ(window.choice_label()->text(), QStringLiteral("Select Player"));
    EXPECT_EQ(window.choice_list()->accessibleName(), QStringLiteral("Player"));
    ASSERT_EQ(window.choice_list()->count(), 3);
    EXPECT_EQ(window.choice_list()->itemText(1), QStringLiteral("Jo Li"));

    choose(window, "Jo Li");
    EXPECT_EQ(window.player_name(), "Jo Li");
    EXPECT_EQ(window.round_count(), 1);
    EXPECT_EQ(caption_of(window), "Jo Li round number  1 at Oak Valley from the White tees on 4/20/97");
    EXPECT_EQ(cell_text(window, "Total score"), "72");
    EXPECT_TRUE(window.round_frame()->isVisible());

    // A player without rounds: the message, a card of zeros, and no analysis.
    menu_action(window, "&Change")->trigger();
    choose(window, "Sam Ito");
    // The whole list of messages is compared, so this also shows that picking Jo Li raised none.
    ASSERT_EQ(f.prompter.texts(), std::vector<std::string>{"No rounds for Sam Ito found"});
    EXPECT_EQ(caption_of(window), " round number  0 at  from the  tees on ");
    EXPECT_EQ(cell_text(window, "PUTTS 5"), "0");
    EXPECT_EQ(cell_text(window, "HOLE 5"), "");
    QTest::mouseClick(window.detail_button(3), Qt::LeftButton);
    EXPECT_FALSE(window.drawn_view().has_value());
    EXPECT_EQ(f.prompter.texts().back(), "No rounds for Sam Ito found");

    // Back to Pat: the most recent counted round again.
    menu_action(window, "&Change")->trigger();
    choose(window, "Pat Doe");
    EXPECT_EQ(window.round_number(), 5);
    EXPECT_EQ(window.round_count(), 5);
}

TEST(RoundAnalysisWindow, ChangingPlayerWithoutPlayersFile) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    // The file goes after the window is open, so the message shows that &Change reads players.txt
    // anew. The list still appears, with no entries.
    std::filesystem::remove(f.data.path("players.txt"));
    menu_action(window, "&Change")->trigger();
    EXPECT_EQ(f.prompter.texts(),
              std::vector<std::string>{"Error reading players.txt file ... check installation"});
    EXPECT_EQ(window.choice_list()->count(), 0);
    EXPECT_TRUE(window.choice_list()->isVisible());
}

TEST(RoundAnalysisWindow, ClosesItselfWithoutACurrentPlayer) {
    Fixture f;
    std::filesystem::remove(f.data.path("current.plr"));
    RoundAnalysisWindow window(f.context());
    window.show();
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Select Current Player from Main Window"});
    // Waiting lets the event loop run, so a close that arrives as an event can take effect. The
    // test allows 50 steps of 10 ms and stops as soon as the window is gone.
    for (int wait = 0; wait < 50 && window.isVisible(); ++wait) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(window.isVisible());
}

TEST(RoundAnalysisWindow, ExitClosesTheWindow) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    // The list is opened first so that leaving the window has a list mode to reset.
    menu_action(window, "&Select")->trigger();
    menu_action(window, "E&xit")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.list_mode(), RoundAnalysisWindow::ListMode::Nothing);
}

TEST(RoundAnalysisWindow, PrintsTheWindowToAPdfFile) {
    Fixture f;
    RoundAnalysisWindow window(f.context());
    window.show();
    QTest::mouseClick(window.detail_button(5), Qt::LeftButton);
    keep_screenshot(window, "printed");
    const auto pdf = f.data.path("round.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // With the PDF format and a file name the printer object writes to a file, so the test needs
    // no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(window.print_window_image(printer));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // A PDF file begins with %PDF, so this tells a real document from a file that merely has the
    // size.
    EXPECT_TRUE(f.data.read("round.pdf").starts_with("%PDF"));
}

}  // namespace
}  // namespace hw
