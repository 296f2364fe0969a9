// The round analysis, the report and the graphs under a German desktop: every caption, sentence
// and spoken line German, put together from translated patterns, and the report's heads never
// running into each other where the German words are longer.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "analysis/line_graph_drawing.hpp"
#include "analysis/pie_drawing.hpp"
#include "analysis/report.hpp"
#include "analysis/report_drawing.hpp"
#include "analysis/round_analysis.hpp"
#include "analysis/round_analysis_window.hpp"
#include "analysis/round_card.hpp"
#include "analysis/round_card_drawing.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "shell/qt_translations.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_canvas.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::hole_of;
using test::kOakValleyPars;
using test::par_round;
using test::TempDataDir;

// Builds the round analysis, the report and the graphs from small fixture rounds and compares
// their German texts word for word. Functions that compose a caption or message take qt_wording as
// an argument, while the drawings get it through GermanCanvas, which translates before it records.
// drawn_texts() then reads the recorded calls back for what is seen and where, and says() searches
// the canvas description for what is spoken. The last test runs a real window over data files, its
// messages caught by a RecordingPrompter.
const QLocale kGermanDesktop(QLocale::German, QLocale::Germany);

// A recording surface that shows what the window's surfaces show: every text it is given and
// measures in the desktop's language, the patterns worded in it too.
class GermanCanvas : public RecordingCanvas {
  public:
    // A pattern has to be worded before its values go in, so translating finished texts in text()
    // cannot do this part.
    GermanCanvas() { language = qt_wording; }
    void text(double x, double y, std::string_view text, Rgb colour) override {
        RecordingCanvas::text(x, y, qt_wording(text), colour);
    }
    // Drawing code that places a text by its width needs the width of the German words, or it
    // would leave room for the English ones.
    double text_width(std::string_view text) const override {
        return RecordingCanvas::text_width(qt_wording(text));
    }
};

// The drawn texts of a recording: "text X Y COLOUR [TEXT]".
struct DrawnText {
    double x = 0;
    double y = 0;
    std::string text;
};
// Takes the recorded calls apart in drawing order: "text 250 260 0,0,0 [OUT]" gives x 250, y 260
// and the text OUT. A call without two numbers and a colour is left out.
std::vector<DrawnText> drawn_texts(const RecordingCanvas& canvas) {
    std::vector<DrawnText> texts;
    for (const std::string& call : canvas.calls_of("text")) {
        DrawnText drawn;
        // Read only to get past the colour, which has no blanks, as in 0,0,0; %31s leaves the last
        // byte for the terminating zero.
        char colour[32];
        if (std::sscanf(call.c_str(), "text %lf %lf %31s", &drawn.x, &drawn.y, colour) == 3) {
            const auto open = call.find('[');
            // The 2 stands for the pair of brackets: with [OUT] opening at 19 in a call of 24
            // characters, 24 - 19 - 2 leaves 3. Trailing blanks inside the brackets are kept.
            drawn.text = call.substr(open + 1, call.size() - open - 2);
            texts.push_back(drawn);
        }
    }
    return texts;
}

// Compares whole lines, so a sentence that is only part of a spoken line, or differs by a trailing
// blank, is not found.
bool says(const RecordingCanvas& canvas, std::string_view line) {
    const auto lines = canvas.description().spoken_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Par golf at Oak Valley with two birdies, a bunker on hole 3 saved, and the fairway missed on 4.
RoundRecord birdie_round() {
    // Holes 1 and 5 are par 4s, so 3 strokes put each one under and the round comes to 70.
    RoundRecord round = par_round(kOakValleyPars);
    round.number = 3;
    hole_of(round, 1).strokes = "3";
    hole_of(round, 1).putts = "1";
    hole_of(round, 5).strokes = "3";
    hole_of(round, 5).putts = "1";
    hole_of(round, 3).sand = 1;
    hole_of(round, 4).fairway = 0;
    return round;
}

class GermanAnalysis : public ::testing::Test {
  protected:
    // Built anew for each test and destroyed after the test body, so it outlasts the canvases and
    // windows made there.
    ProgramTranslations german{kGermanDesktop};
};

TEST_F(GermanAnalysis, ComputedTextsComeOutInTheWordsTheyAreGiven) {
    // Without the German translation the comparisons below would fail one by one, so the test
    // stops here at the cause.
    ASSERT_EQ(german.language(), QStringLiteral("de"));
    const RoundRecord round = birdie_round();
    const auto views = detail_views(round, kOakValleyPars, qt_wording);
    const LoadedRound loaded{round, holes_played(round), kOakValleyPars};
    RoundRecord elsewhere = round;
    elsewhere.tees = "Gold";
    // The figures follow from birdie_round(): 13 of 14 fairways is 92.857, cut to 92.8 and not
    // rounded; two under on 13 hit fairways is -0.15; ten par 4s in 38 strokes average 3.8.
    const std::pair<std::string, std::string> cases[] = {
        {views[0][0].caption, "Alle Fairways %:  92.8  13 von 14 "},
        {views[0][3].caption, "Schnitt zu Par, Fairway getroffen: -0.15"},
        {views[2][0].caption, "Sand Save %: 100 1 von 1 "},
        {views[4][1].caption, "Score-Schnitt Par 4: 3.8"},
        {views[5][2].caption, "Up & Down %:  0  0 von 0 "},
        {round_card(loaded, qt_wording).caption,
         "Pat Doe Runde Nummer  3 auf Oak Valley von den Abschlägen White am 5/3/97"},
        {no_pars_message(elsewhere, qt_wording),
         "Keine Pars für Oak Valley von den Abschlägen Gold ... diese Runde kann nicht analysiert werden"},
        {report_title("Pat Doe", qt_wording), "Leistungsbericht für Pat Doe"},
        {trend_messages(1, "Pat Doe", qt_wording).back(),
         "Zu wenige Runden für ein Diagramm von Pat Doe, wählen Sie oben im Menü einen anderen Spieler"},
        {pie_graph_title(kPieGraphs[2], "Pat Doe", qt_wording), "Diagramm Fairways für Pat Doe"},
        {par_average_text(4, 4.25, qt_wording), "Par 4 Score-Schnitt:4.25"},
    };
    for (const auto& [german_text, expected] : cases) {
        EXPECT_EQ(german_text, expected);
    }
    // The command line's English stays as it always was.
    EXPECT_EQ(detail_views(round, kOakValleyPars)[0][0].caption, "All Fairways %:  92.8  13 of 14 ");
    EXPECT_EQ(pie_graph_title(kPieGraphs[2], "Pat Doe"), "Fairways Graph for Pat Doe");
}

TEST_F(GermanAnalysis, DrawingsShowAndSayTheirTextsInGerman) {
    GermanCanvas card;
    draw_round_card(card,
                    round_card(LoadedRound{birdie_round(), holes_played(birdie_round()), kOakValleyPars}),
                    {1024, 768});
    const auto card_texts = drawn_texts(card);
    for (const char* word : {"LOCH", "PAR", "FAIRWAY", "SAND", "PUTTS", "SCORE", "OUT", "IN", "Kommentare"}) {
        EXPECT_TRUE(std::any_of(card_texts.begin(), card_texts.end(), [&](const DrawnText& drawn) {
            return drawn.text == word;
        })) << word;
    }

    std::vector<ReportRound> rounds;
    // Scores fall from 100 to 76, the ends of the spoken scale. The last five, 80 to 76, average
    // 78, below the 88 of all 25, hence the words for better than average.
    for (int k = 0; k < 25; ++k) {
        rounds.push_back({"5/3/97", {18, 14, 7, 9, 0, 0, 36, 100.0 - k, 72}});
    }
    const PerformanceReport report = performance_report(rounds);
    GermanCanvas sheet;
    draw_report_title(sheet, "Pat Doe", true, {1024, 768});
    draw_report_table(sheet, report, {1024, 768});
    draw_score_graph(sheet, report.scores, *report.graph, {1024, 768});
    EXPECT_TRUE(says(sheet, "Leistungsbericht für Pat Doe"));
    EXPECT_TRUE(says(sheet, "Datum, ERSTE: 5/3/97"));
    EXPECT_TRUE(says(sheet, "Score, LETZTE 5: 78, besser als der Schnitt"));
    EXPECT_TRUE(says(sheet, "Score-Skala von 76.00 bis 100.00"));

    // With two rounds the first and last values are also the lowest and highest: fairways go from
    // 50 to 60.
    std::vector<RoundTrend> trends = {{"5/3/97", 50, 40, 0, 34, 90}, {"5/10/97", 60, 30, 100, 32, 86}};
    GermanCanvas lines;
    draw_line_graphs(lines, trends, {true, false, false, false, true}, "Pat Doe", {1024, 768});
    EXPECT_TRUE(says(lines, "Score-Details für Pat Doe,  2 Runden gefunden"));
    EXPECT_TRUE(says(lines, "Fairways %: erste 50, letzte 60, niedrigste 50, höchste 60"));
    EXPECT_TRUE(says(lines, "Runden vom 5/3/97 bis 5/10/97"));

    PieFigures figures;
    // The fractions add up to 1; the second is the share of birdies, spoken as 25 %.
    figures.overall = SixFractions{0, 0.25, 0.5, 0.25, 0, 0};
    figures.fairways = 0.5;
    GermanCanvas overall;
    draw_pie_graph(overall, PieGraph::Overall, figures, {}, "Titel");
    EXPECT_TRUE(says(overall,
                     "Farben: Eagles cyan, Birdies grün, Pars blau, Bogeys magenta, "
                     "Doppelbogeys gelb, Andere rot"));
    EXPECT_TRUE(says(overall, "BIRDIES 25 %"));
    GermanCanvas fairways;
    draw_pie_graph(fairways, PieGraph::Fairways, figures, {}, "Titel");
    EXPECT_TRUE(says(fairways, "GETROFFEN 50 %"));
    EXPECT_TRUE(says(fairways, "Verfehlt 50 %"));
}

// The heads stand a tenth of the screen apart; on a small screen the German ones are wider than
// that, and a head drawn over its neighbour could not be read.
TEST_F(GermanAnalysis, ReportHeadsNeverRunIntoEachOther) {
    const PerformanceReport report = performance_report({{"5/3/97", {18, 14, 7, 9, 0, 0, 36, 90, 72}}});
    // A tenth of the width is 64 pixels on the small screen and about 102 on the large one.
    for (const ScreenSize screen : {ScreenSize{640, 480}, ScreenSize{1024, 768}}) {
        GermanCanvas canvas;
        draw_report_table(canvas, report, screen);
        std::vector<DrawnText> heads;
        for (const DrawnText& drawn : drawn_texts(canvas)) {
            if (std::any_of(kReportColumns.begin(), kReportColumns.end(),
                            [&](std::string_view column) { return qt_wording(column) == drawn.text; })) {
                heads.push_back(drawn);
            }
        }
        // With no heads found, the loops below would pass without comparing anything.
        ASSERT_EQ(heads.size(), kReportColumns.size());
        for (std::size_t a = 0; a < heads.size(); ++a) {
            for (std::size_t b = a + 1; b < heads.size(); ++b) {
                // Heads less than one text height apart still overlap vertically, so they count as
                // one line even when their y differs.
                const bool same_line = std::abs(heads[a].y - heads[b].y) < canvas.text_height();
                // Heads are taken in drawing order, so those on one line have to come left to
                // right: the earlier one may end where the later one starts, but not beyond.
                EXPECT_FALSE(same_line && heads[a].x + canvas.text_width(heads[a].text) > heads[b].x)
                    << heads[a].text << " runs into " << heads[b].text << " at " << screen.width;
            }
            EXPECT_GE(heads[a].y, canvas.text_height()) << "below the title line";
        }
    }
}

TEST_F(GermanAnalysis, TheRoundAnalysisWindowSpeaksGerman) {
    TempDataDir data;
    test::write_players(data, {{"1", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", kOakValleyPars)});
    RoundRecord gold = birdie_round();
    gold.tees = "Gold";
    // write_rounds() numbers by position, so the White round becomes 1 and the Gold one 2,
    // whatever number birdie_round() set.
    test::write_rounds(data, "1", {birdie_round(), gold});
    ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
    // The window is given the addresses of the prompter and the clock, so both are declared before
    // it and destroyed after it.
    RecordingPrompter prompter;
    prompter.language = qt_wording;
    FixedClock clock{"6/9/97"};
    RoundAnalysisWindow window(WindowContext{data.dir(), &prompter, &clock, {1024, 768}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.detail_button(1)->text(), QStringLiteral("Detail Eisenspiel"));
    QStringList names;
    for (const QLineEdit* cell : window.round_frame()->findChildren<QLineEdit*>()) {
        names << cell->accessibleName();
    }
    for (const char* name : {"LOCH 1", "SCORE 18", "OUT Par", "Score gesamt"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
    // The window opens on the last round, number 2 from the Gold tees.
    EXPECT_EQ(std_text(window.round_frame()->title()),
              "Pat Doe Runde Nummer  2 auf Oak Valley von den Abschlägen Gold am 5/3/97");
    // Only White has a tee set in courses.txt, so this round has no pars and analysing it ends in
    // one message.
    window.analyze(0);
    ASSERT_EQ(prompter.texts().size(), 1u);
    EXPECT_EQ(
        prompter.texts()[0],
        "Keine Pars für Oak Valley von den Abschlägen Gold ... diese Runde kann nicht analysiert werden");

    // Back to round 1 from the White tees, whose pars are on file, so a view can be drawn.
    window.previous_round();
    window.analyze(5);
    ASSERT_TRUE(window.drawn_view().has_value());
    EXPECT_EQ(window.drawn_view()->front().caption, "Fairway %:  92.8  13 von 14 ");
}

}  // namespace
}  // namespace hw
