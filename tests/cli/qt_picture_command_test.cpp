// holtwinder-cli picture on the fixture data: the files it writes hold what the windows draw, texts
// as texts, and a failure writes nothing.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/pie_figures.hpp"
#include "analysis/pie_summary.hpp"
#include "analysis/report.hpp"
#include "analysis/report_drawing.hpp"
#include "analysis/round_analysis.hpp"
#include "analysis/round_card.hpp"
#include "analysis/round_statistics_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/value_text.hpp"
#include "insights/hole_chart_drawing.hpp"
#include "insights/hole_table.hpp"
#include "insights/seasons_drawing.hpp"
#include "insights/seasons_table.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::TempDataDir;

// Every text of an SVG's <text> elements, in drawing order.
std::vector<std::string> svg_texts(const fs::path& file) {
    // A file that cannot be read counts as empty and gives an empty list, so the failure shows up
    // in the caller's holds() checks.
    const QString svg = QString::fromStdString(read_file(file).value_or(""));
    std::vector<std::string> texts;
    // The capture ends at the first opening angle bracket, so a text element with further elements
    // inside it does not match. Character entities are not decoded: a text with an ampersand would
    // come back in its escaped form and would not equal the plain string.
    static const QRegularExpression text_element(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (const auto& match : text_element.globalMatch(svg)) {
        texts.push_back(match.captured(1).toStdString());
    }
    return texts;
}

// The match is on a whole text element, not on a part of one. A caption drawn in two pieces is
// therefore not found, even if both pieces are in the file.
bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Runs of blanks as one, as a PDF reader gives them back.
std::string single_blanks(const std::string& text) {
    // simplified() also trims both ends and turns line breaks into blanks, so a text that
    // pdftotext breaks over two lines can still be found.
    return QString::fromStdString(text).simplified().toStdString();
}

// The text goes through a file beside the PDF with the same stem, kind0.pdf to kind0.txt, and is
// read back from there. The function returns a value, so it cannot use a fatal ASSERT: it records
// the failure and returns an empty string, and the caller's searches then fail too.
std::string pdf_text(const fs::path& file) {
    // replace_extension changes the path it is called on, hence the copy of the const argument.
    const fs::path text_file = fs::path(file).replace_extension(".txt");
    // The command passes through a shell, so both paths are quoted; a blank in the temporary
    // folder's name would otherwise split one argument in two.
    const std::string command =
        "pdftotext " + test::shell_quote(file.string()) + " " + test::shell_quote(text_file.string());
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "pdftotext (Debian's poppler-utils, a test package) could not read " << file;
        return "";
    }
    return single_blanks(read_file(text_file).value_or(""));
}

// Runs the command on a private copy of the fixture data and keeps the pictures in a second
// folder. The two must stay apart: the last test compares the data folder before and after a
// drawing, and a picture written there would count as a change. GoogleTest makes a new fixture
// object for each test, so nothing carries over.
class PictureCommandTest : public ::testing::Test {
  protected:
    void SetUp() override { data.copy_from(test::kCliFixture); }

    CliRun run(std::vector<std::string> arguments) {
        // The data folder goes in front of the command word, so the callers' lists start at
        // "picture" and the tests can index them from there.
        arguments.insert(arguments.begin(), {"--data", data.dir().root.string()});
        return test::run_cli(arguments);
    }

    // The picture's file in the output folder, after checking what the command printed.
    fs::path draw(const std::string& what, const std::string& file, std::vector<std::string> options = {},
                  int width = 1280, int height = 1024) {
        // The player is fixed as Pat Doe, so a test with its own rounds has to write them under
        // that name. The options come last.
        std::vector<std::string> arguments = {"picture", what, "Pat Doe", "--out", out.path(file).string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        // With exceptions turned off, output that is not JSON becomes a discarded value, which
        // fails the comparison below instead of ending the test with a parse error.
        const nlohmann::json printed = nlohmann::json::parse(result.out, nullptr, false);
        // Equality of whole objects also refuses a key too many. The format is the extension
        // without its dot, "svg" for report.svg, so the file name given to draw() needs an
        // extension: substr(1) throws on an empty one.
        EXPECT_EQ(printed, (nlohmann::json{{"file", out.path(file).string()},
                                           {"format", fs::path(file).extension().string().substr(1)},
                                           {"width", width},
                                           {"height", height}}));
        return out.path(file);
    }

    TempDataDir data;
    TempDataDir out;
};

TEST_F(PictureCommandTest, ReportSvgHoldsEveryCellAndTheTitleAsText) {
    // A season long enough for every column of the table: 25 rounds that get better by a stroke.
    test::write_players(data, {{"1", "Pat Doe"}});
    // The tee set must bear the course, tees and pars the rounds are made with, as the report is
    // worked out from both.
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    std::vector<RoundRecord> rounds;
    // Months run from 1 to 12 and start again: k = 0, 12 and 24 all give 1/3/98, so the 25 rounds
    // share twelve dates.
    for (int k = 0; k < 25; ++k) {
        RoundRecord round =
            test::par_round(test::kOakValleyPars, "Pat Doe", std::to_string(k % 12 + 1) + "/3/98");
        // The number of holes played one over par falls by one every second round, because k / 2
        // is a whole-number division: 14 holes for k = 0 and 1, 13 for k = 2 and 3, down to 2 for
        // k = 24. Strokes are kept as text, so they are read as a number, raised and written back.
        for (int h = 1; h <= 14 - k / 2; ++h) {
            test::hole_of(round, h).strokes = number_text(test::hole_of(round, h).strokes_value() + 1);
        }
        // Nine of the 25 rounds (k = 0, 3, up to 24) get a 1 here and the other sixteen a 0, so
        // the sand entries are mixed.
        test::hole_of(round, 3).sand = k % 3 == 0 ? 1 : 0;
        rounds.push_back(round);
    }
    test::write_rounds(data, "1", rounds);

    const auto texts = svg_texts(draw("report", "report.svg"));
    // The expected cells come from the report code itself, read from the same data folder. The
    // test thus checks that the drawing leaves nothing out, not that the figures are right.
    const PerformanceReport report = performance_report(read_report_rounds(data.dir(), "Pat Doe"));
    int cells = 0;
    for (const auto& row : report.cells) {
        for (const auto& cell : row) {
            EXPECT_FALSE(cell.text.empty());
            EXPECT_TRUE(holds(texts, cell.text)) << "cell [" << cell.text << "]";
            ++cells;
        }
    }
    // The count guards the loops above: with an empty or shortened table they would check little
    // or nothing and still pass.
    EXPECT_EQ(cells, 48);
    EXPECT_TRUE(holds(texts, std::string(kScoreGraphTitle)));
    // The graph is optional, and the loop below dereferences it, so the test has to stop here if
    // there is none.
    ASSERT_TRUE(report.graph.has_value());
    for (const auto& label : report.graph->labels) {
        EXPECT_TRUE(holds(texts, label)) << label;
    }
}

// What each kind of picture must show as text, in SVG and in PDF alike.
struct KindCase {
    std::string what;
    std::vector<std::string> options;
    // One list serves both formats, but the test is stricter for SVG, where an entry must equal a
    // whole text element; in the PDF it may stand anywhere in the page's text.
    std::vector<std::string> texts;
};

// Builds the expected texts with the title and caption functions of the analysis and insights
// code, so a change of wording there needs no change here. The optionals are dereferenced
// unchecked: the fixture must keep Pat Doe's rounds, a round number 1 with its tee set, and rounds
// at Oak Valley from the White tees.
std::vector<KindCase> kind_cases(const DataDir& dir) {
    const RoundList rounds = list_rounds(dir, "Pat Doe");
    const LoadedRound opening = load_round(*opening_round(rounds.rounds), TeeSetIndex::load(dir));
    const LoadedRound first = load_round(*round_numbered(rounds.rounds, 1), TeeSetIndex::load(dir));
    // The index counts from 0 and the command's --view from 1, so [3] here goes with "--view 4"
    // below.
    const auto putting_view = detail_views(first.record, *first.pars)[3];
    const PieFigures figures = pie_figures(*pie_summary(dir, "Pat Doe"));
    const auto overall = six_legend_texts(kScoringLabels, *figures.overall);
    const HoleByHole holes =
        *hole_by_hole(dir, "Pat Doe", "Oak Valley", "White", Period::all(), SystemClock().current_year())
             .figures;
    const SeasonsAndCourses courses =
        *seasons_and_courses(dir, "Pat Doe", GroupBy::Course, SystemClock().current_year()).figures;
    // Two entries of one kind show the default and an option: the card without --round is the
    // opening round, and the pie without --graph is kPieGraphs[0]. The two blanks in the trends
    // title are part of the text, and the SVG must hold them both.
    return {
        {"card", {}, {round_card(opening).caption, "Comments", "OUT", "IN", "SCORE"}},
        {"card",
         {"--round", "1", "--view", "4"},
         {round_card(first).caption, putting_view.front().caption, putting_view.back().caption}},
        {"report", {}, {report_title("Pat Doe"), std::string(kScoreGraphTitle), "LAST 20", "Fairways"}},
        {"trends",
         {"--curves", "fairways,putting"},
         {"Scoring details for Pat Doe,  4 rounds found", "5/3/97"}},
        {"pie", {}, {pie_graph_title(kPieGraphs[0], "Pat Doe"), overall.front(), overall.back(), "Eagles"}},
        {"pie",
         {"--graph", "sand"},
         {pie_graph_title(kPieGraphs[4], "Pat Doe"),
          two_part_texts("Saves ", "Miss ", figures.sand).success}},
        {"holes",
         {"--course", "Oak Valley", "--tees", "White"},
         {"Hole by Hole: " + hole_by_hole_title(holes), hardest_line(holes), "Fairways %", "TOTAL",
          std::string(kHoleChartTitle)}},
        {"seasons",
         {"--by", "course"},
         {"Seasons and Courses: " + seasons_title(courses), "Oak Valley", "Strokes per 18", "Best 18 date",
          std::string(kCourseBarsTitle)}},
    };
}

// The running number keeps the files of two entries of the same kind apart: the cards are kind0
// and kind1. Each entry is drawn twice, once per format, with the same options.
TEST_F(PictureCommandTest, EveryKindKeepsItsTextsInSvgAndPdf) {
    int n = 0;
    for (const auto& kind : kind_cases(data.dir())) {
        SCOPED_TRACE(kind.what + " " + std::to_string(n));
        const auto texts = svg_texts(draw(kind.what, "kind" + std::to_string(n) + ".svg", kind.options));
        const fs::path pdf = draw(kind.what, "kind" + std::to_string(n) + ".pdf", kind.options);
        // A PDF file begins with these four characters, so another format under a .pdf name is
        // caught before its text is looked at.
        EXPECT_TRUE(read_file(pdf).value_or("").starts_with("%PDF"));
        const std::string pdf_texts = pdf_text(pdf);
        for (const auto& text : kind.texts) {
            EXPECT_TRUE(holds(texts, text)) << "SVG lacks [" << text << "]";
            // Blanks are reduced on both sides, or the trends title with its two blanks could not
            // be found in the reduced PDF text.
            EXPECT_NE(pdf_texts.find(single_blanks(text)), std::string::npos) << "PDF lacks [" << text << "]";
        }
        ++n;
    }
}

// A round whose bars run past their boxes: the par 5s played 2.5 over par on average, and an eagle
// the one hole a fairway was hit on (-2 to par). Drawn over the same card, a detail view adds
// nothing past its boxes' far end, the scoring view nothing left of them either, and the fairways
// view nothing over the column where the window has its Detail buttons (0.01 to 0.15 of the width).
TEST_F(PictureCommandTest, DetailBarsStayInTheirBoxesAndOffTheButtons) {
    test::write_players(data, {{"1", "Pat Doe"}});
    test::write_tee_sets(data, {test::make_tee_set("Oak Valley", "White", test::kOakValleyPars)});
    RoundRecord round = test::par_round(test::kOakValleyPars);
    // Clearing the fairways has to come before hole 1 is set, since that assignment replaces the
    // whole hole, its fairway hit included; the other way round no fairway would be left.
    for (auto& hole : round.holes) {
        hole.fairway = 0;
    }
    test::hole_of(round, 1) = {1, 0, "1", "2"};
    // The four holes are 2, 3, 2 and 3 over their par of 5, ten strokes in all, which gives the
    // average of 2.5.
    for (const auto& [h, strokes] : {std::pair{4, "7"}, {9, "8"}, {13, "7"}, {17, "8"}}) {
        test::hole_of(round, h).strokes = strokes;
    }
    test::write_rounds(data, "1", {round});

    const auto picture = [this](const std::string& file, std::vector<std::string> options) {
        const QImage image(QString::fromStdString(draw("card", file, std::move(options)).string()));
        EXPECT_EQ(image.size(), QSize(1280, 1024));
        // Both pictures are brought to one pixel format, so that a difference found below is one
        // of colour and not of how the PNG was loaded.
        return image.convertToFormat(QImage::Format_RGB32);
    };
    // The card without a view is the background: pixels that differ from it are taken as drawn by
    // the view.
    const QImage card = picture("card.png", {});
    // The columns where the view put anything: leftmost and rightmost.
    const auto drawn_columns = [&card](const QImage& view) {
        // If nothing differs, the result stays at 1280 and -1. A view that drew nothing therefore
        // fails: -1 is short of the box's end, and 1280 is far right of the buttons.
        int left = view.width();
        int right = -1;
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                if (view.pixel(x, y) != card.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    const int box_start = 320;  // 0.25 W
    const int box_end = 960;    // 0.75 W
    // 0.15 of the width of 1280. The checks below allow one pixel either way for the edges of the
    // bars.
    const int buttons_end = 192;

    const auto [scoring_left, scoring_right] = drawn_columns(picture("scoring.png", {"--view", "5"}));
    EXPECT_GE(scoring_left, box_start - 1);
    EXPECT_LE(scoring_right, box_end + 1);
    EXPECT_GE(scoring_right, box_end - 1);  // the par 5 bar reaches the box's end

    const auto [fairways_left, fairways_right] = drawn_columns(picture("fairways.png", {"--view", "1"}));
    EXPECT_GE(fairways_left, buttons_end - 1);
    EXPECT_LE(fairways_left, buttons_end + 1);  // the eagle's bar runs left as far as it may
    EXPECT_LE(fairways_right, box_end + 1);
}

TEST_F(PictureCommandTest, PngHasTheAskedSizeAndIsNotBlank) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
        {"card", {"--view", "6"}},
        {"report", {}},
        {"trends", {"--curves", "overall"}},
        {"pie", {"--graph", "by-par"}},
        {"holes", {"--course", "Oak Valley", "--tees", "Blue"}},
        {"seasons", {}}};
    for (const auto& [what, options] : kinds) {
        SCOPED_TRACE(what);
        std::vector<std::string> sized = options;
        // draw() is told 640 by 480 as well, so the printed size is checked along with the image's
        // own.
        sized.insert(sized.end(), {"--size", "640x480"});
        const QImage image(QString::fromStdString(draw(what, what + ".png", sized, 640, 480).string()));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(640, 480));
        QSet<QRgb> colours;
        // Every second pixel in both directions is enough to tell a drawing from an empty page, at
        // a quarter of the work.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                colours.insert(image.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 3) << "a blank picture";
        EXPECT_TRUE(colours.contains(qRgb(255, 255, 255)));
    }
}

// Across 400 pixels the seasons' columns go in blocks, too tall for a page of 300 with the line
// below them: the picture is as tall as it needs, and the command says how tall.
TEST_F(PictureCommandTest, ASeasonsPictureTooShortForItsTableIsMadeTaller) {
    const fs::path file = out.path("seasons.png");
    // draw() is no use here, as it expects the printed height to be the one it was given.
    const CliRun result = run({"picture", "seasons", "Pat Doe", "--out", file.string(), "--size", "400x300"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json printed = nlohmann::json::parse(result.out, nullptr, false);
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 400);
    EXPECT_GT(image.height(), 300);
    // A missing height reads as 0, which cannot equal an image taller than 300.
    EXPECT_EQ(printed.value("height", 0), image.height());
}

TEST_F(PictureCommandTest, FailuresWriteNothing) {
    struct Failure {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const std::string file = out.path("picture.svg").string();
    // These requests are well formed but cannot be met, hence status 1; a faulty command line
    // gives 2, as in the next test. The wording differs by kind: the pie says "No rounds found
    // for", and the trends message has two lines. The last two rows fail on the output file,
    // through a folder that was not made and an extension that is not offered.
    const std::vector<Failure> failures = {
        {{"picture", "report", "Sam Ito", "--out", file}, 1, "No rounds for Sam Ito found\n"},
        {{"picture", "card", "Sam Ito", "--out", file}, 1, "No rounds for Sam Ito found\n"},
        {{"picture", "pie", "Sam Ito", "--out", file}, 1, "No rounds found for Sam Ito\n"},
        {{"picture", "trends", "Sam Ito", "--out", file},
         1,
         " 0 rounds for Sam Ito found\nInsufficient rounds to graph for Sam Ito select another player from "
         "top "
         "menu\n"},
        {{"picture", "holes", "Sam Ito", "--course", "Oak Valley", "--tees", "White", "--out", file},
         1,
         "No rounds for Sam Ito at Oak Valley from the White tees\n"},
        {{"picture", "seasons", "Sam Ito", "--out", file}, 1, "No rounds for Sam Ito found\n"},
        {{"picture", "card", "Pat Doe", "--round", "9", "--out", file},
         1,
         "No round number 9 for Pat Doe found\n"},
        {{"picture", "report", "Pat Doe", "--out", out.path("no folder/picture.svg").string()},
         1,
         out.path("no folder/picture.svg").string() +
             " cannot be written ... check the folder and give the name .svg, .png or .pdf\n"},
        {{"picture", "report", "Pat Doe", "--out", out.path("picture.gif").string()},
         1,
         out.path("picture.gif").string() +
             " cannot be written ... check the folder and give the name .svg, .png or .pdf\n"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.arguments[1] + " " + failure.arguments[2]);
        const CliRun result = run(failure.arguments);
        EXPECT_EQ(result.status, failure.status);
        EXPECT_EQ(result.err, failure.err);
        EXPECT_EQ(result.out, "");
        // The folder is shared by all the rows, so a file left by one row would fail the later
        // ones too; the trace names the kind and player of the row being run.
        EXPECT_FALSE(out.exists("picture.svg"));
        EXPECT_FALSE(out.exists("picture.gif"));
    }
}

TEST_F(PictureCommandTest, BadOptionsAreUsageErrors) {
    const std::string file = out.path("picture.svg").string();
    // Some rows give a bad value, such as a view past 6 or one unknown name in a list of curves.
    // Others give an option to a kind that does not take it, such as --view to the report, or
    // leave out a needed one: --out, or --course and --tees for the holes.
    const std::vector<std::vector<std::string>> bad = {
        {"picture", "report", "Pat Doe", "--out", file, "--size", "0x480"},
        {"picture", "report", "Pat Doe", "--out", file, "--size", "640 by 480"},
        {"picture", "report", "Pat Doe", "--out", file, "--view", "2"},
        {"picture", "card", "Pat Doe", "--out", file, "--view", "7"},
        {"picture", "trends", "Pat Doe", "--out", file, "--curves", "scoring,birdies"},
        {"picture", "pie", "Pat Doe", "--out", file, "--graph", "eagles"},
        {"picture", "scorecard", "Pat Doe", "--out", file},
        {"picture", "report", "Pat Doe"},
        {"picture", "holes", "Pat Doe", "--out", file},
        {"picture", "holes", "Pat Doe", "--out", file, "--course", "Oak Valley"},
        {"picture", "report", "Pat Doe", "--out", file, "--course", "Oak Valley", "--tees", "White"},
        {"picture", "holes", "Pat Doe", "--out", file, "--course", "Oak Valley", "--tees", "White", "--last",
         "7"},
        {"picture", "holes", "Pat Doe", "--out", file, "--course", "Oak Valley", "--tees", "White", "--last",
         "5", "--season", "1997"},
        {"picture", "seasons", "Pat Doe", "--out", file, "--by", "year"},
        {"picture", "pie", "Pat Doe", "--out", file, "--by", "course"},
    };
    for (const auto& arguments : bad) {
        const CliRun result = run(arguments);
        // Word 5 is the first option after the output file, "--size" in the first row. Rows of
        // three or five words have no such word and are named by their kind.
        EXPECT_EQ(result.status, 2) << arguments[5 < arguments.size() ? 5 : 1];
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(out.exists("picture.svg"));
    }
}

TEST_F(PictureCommandTest, OnlyThePictureIsWritten) {
    const auto before = data.files();
    draw("pie", "pie.svg", {"--graph", "putting"});
    EXPECT_EQ(data.files(), before);
    // The picture's name with .tmp added must not remain in the output folder after a run that
    // succeeded.
    EXPECT_FALSE(out.exists("pie.svg.tmp"));
}

}  // namespace
}  // namespace hw
