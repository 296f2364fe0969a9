// Save Picture and Print in the File menus of the drawn windows: the picture is what the window
// shows, texts as texts, at the size of its drawing surface. The dialogs are answered by the test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <memory>

#include "analysis/line_graph_window.hpp"
#include "analysis/pie_window.hpp"
#include "analysis/report_drawing.hpp"
#include "analysis/report_window.hpp"
#include "analysis/round_analysis_window.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/version.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_window_picture.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

namespace fs = std::filesystem;
using test::TempDataDir;

// One drawn window, opened and drawing, with what its picture must show.
struct DrawnWindow {
    // Owns the window; the surface below is only a pointer into it and is valid no longer than
    // this member.
    std::unique_ptr<QWidget> window;
    CanvasWidget* surface = nullptr;
    // The exact items of the File menu, in their order.
    std::vector<QString> file_menu;
    // Texts that must each appear in the saved picture; they need not be all it contains.
    std::vector<QString> texts;
};

struct WindowCase {
    const char* name;
    // Opens a fresh window and brings it to a state where something is drawn. The context carries
    // pointers to the test's prompter and clock, which must outlive the returned window.
    std::function<DrawnWindow(const WindowContext&)> open;
};

// Shared by the report, line graph and pie windows. The round analysis window lists its own menu,
// because there Print comes first and has no dots.
const std::vector<QString> kGraphFileMenu = {"&Save Picture...", "&Print...", "E&xit"};

std::vector<WindowCase> window_cases() {
    return {
        {"report",
         [](const WindowContext& context) {
             auto window = std::make_unique<ReportWindow>(context);
             window->show();
             window->getrounds();
             // Read before the return statement, since the braces move the window away first and
             // the local pointer is null by the time the later values are evaluated. The other
             // cases keep the same order.
             CanvasWidget* surface = window->surface();
             return DrawnWindow{
                 std::move(window),
                 surface,
                 kGraphFileMenu,
                 {QString::fromLatin1(kScoreGraphTitle), "Performance Report for Pat Doe", "6/1/97"}};
         }},
        {"line graphs",
         [](const WindowContext& context) {
             auto window = std::make_unique<LineGraphWindow>(context);
             window->show();
             // Clicking OVERALL draws every curve. Two of the texts expected below, OVERALL and
             // Putting, are captions of check boxes and not drawn on the canvas, so the picture
             // has to include the window's controls too.
             QTest::mouseClick(window->curve_box(5), Qt::LeftButton);
             CanvasWidget* surface = window->surface();
             return DrawnWindow{std::move(window),
                                surface,
                                kGraphFileMenu,
                                {"Scoring details for Pat Doe,  4 rounds found", "OVERALL", "Putting"}};
         }},
        {"pie graphs",
         [](const WindowContext& context) {
             auto window = std::make_unique<PieWindow>(context);
             window->show();
             window->graph_option(0)->click();
             CanvasWidget* surface = window->surface();
             return DrawnWindow{
                 std::move(window), surface, kGraphFileMenu, {"Eagles", "PARS 48.14 %", "Scoring by Par"}};
         }},
        {"round analysis",
         [](const WindowContext& context) {
             auto window = std::make_unique<RoundAnalysisWindow>(context);
             window->show();
             window->analyze(3);
             // This cast is unchecked: it relies on the central widget of this window being its
             // drawing surface.
             auto* surface = static_cast<CanvasWidget*>(window->centralWidget());
             // The caption is copied from the drawn view instead of being written out here, so the
             // test follows whatever the first row holds for this round. It has to be taken before
             // the window is moved.
             const std::string first_row = window->drawn_view()->front().caption;
             return DrawnWindow{std::move(window),
                                surface,
                                {"&Print", "&Save Picture...", "E&xit"},
                                {QString::fromStdString(first_row), "Detail Putting", "SCORE", "Comments"}};
         }},
    };
}

// Returns the contents of the text elements in file order. A file that cannot be read counts as
// empty and gives no texts, so the caller's search fails instead of throwing.
std::vector<QString> svg_texts(const fs::path& file) {
    const QString svg = QString::fromStdString(read_file(file).value_or(""));
    std::vector<QString> texts;
    // Matches only elements that hold plain characters with no nested element. Escaped characters
    // are not decoded, so an ampersand would come back in its escaped form.
    static const QRegularExpression text_element(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (const auto& match : text_element.globalMatch(svg)) {
        texts.push_back(match.captured(1));
    }
    return texts;
}

// Keeps a copy of a saved picture when HOLTWINDER_SCREENSHOTS names a folder, to look at by eye.
void keep_picture(const QString& file) {
    const QByteArray folder = qgetenv("HOLTWINDER_SCREENSHOTS");
    if (!folder.isEmpty()) {
        const fs::path path = file.toStdString();
        // The prefix sets the copy apart from other files in the folder, and a copy left by an
        // earlier run is replaced. If the picture was not written, copy_file throws and the test
        // fails here.
        fs::copy_file(path, fs::path(folder.toStdString()) / ("picture " + path.filename().string()),
                      fs::copy_options::overwrite_existing);
    }
}

// Takes the first menu of the menu bar to be File, so it depends on the order in which the windows
// build their menus.
QMenu* file_menu(QWidget& window) {
    return window.findChild<QMenuBar*>()->actions().front()->menu();
}

// Compares the whole text, access-key mark and dots included: "&Print" does not find "&Print...".
// The tests use the result directly, so the text must be one the window really has.
QAction* file_item(QWidget& window, const QString& text) {
    for (QAction* action : file_menu(window)->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

class PictureMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data.copy_from(test::kCliFixture);
        // The dialogs are shared by the whole process, so the present ones are kept before they
        // are replaced.
        saved = picture_dialogs();
        // Stands in for the file dialog: notes the suggested name and returns the path the test
        // has put in answer. An empty answer acts as a cancel.
        picture_dialogs().picture_file = [this](QWidget*, const QString& suggested) {
            suggestions.push_back(suggested);
            return answer;
        };
        // Stands in for the printer dialog: the printer is pointed at a PDF file in the output
        // folder, so no printer is needed.
        picture_dialogs().choose_printer = [this](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(out.path("printed.pdf").string()));
            return true;
        };
    }
    // The replacements capture this fixture, so they have to be gone before it is destroyed;
    // otherwise a later test would call into a dead object.
    void TearDown() override { picture_dialogs() = saved; }

    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }

    TempDataDir data;
    // Kept apart from the data folder so that a test can check that nothing at all was written.
    TempDataDir out;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    PictureDialogs saved;
    // Has to be set before Save Picture is triggered, because the dialog replacement reads it at
    // that moment.
    QString answer;
    std::vector<QString> suggestions;
};

TEST_F(PictureMenuTest, FileMenusOfferThePictureAboveExitWithTheirOwnAccessKeys) {
    for (const auto& kind : window_cases()) {
        SCOPED_TRACE(kind.name);
        DrawnWindow drawn = kind.open(context());
        std::vector<QString> items;
        QSet<QChar> keys;
        for (QAction* action : file_menu(*drawn.window)->actions()) {
            items.push_back(action->text());
            // The access key is the character after the mark, so "E&xit" gives x. Keys are
            // compared in lower case because the keyboard does not tell them apart, and two equal
            // keys in one menu would make the choice ambiguous.
            const auto key = action->text().indexOf('&');
            ASSERT_GE(key, 0) << action->text().toStdString();
            EXPECT_FALSE(keys.contains(action->text()[key + 1].toLower())) << action->text().toStdString();
            keys.insert(action->text()[key + 1].toLower());
        }
        EXPECT_EQ(items, drawn.file_menu);
    }
}

TEST_F(PictureMenuTest, SavedPicturesShowWhatTheWindowShows) {
    for (const auto& kind : window_cases()) {
        SCOPED_TRACE(kind.name);
        DrawnWindow drawn = kind.open(context());
        // The prompter serves all the windows of the loop, so it must be empty here for the check
        // at the end of the pass to speak of saving alone.
        ASSERT_TRUE(prompter.messages().empty());

        // The ending of the chosen name decides the format, so the same menu item is used for SVG,
        // PNG and PDF in turn.
        answer = QString::fromStdString(out.path(std::string(kind.name) + ".svg").string());
        file_item(*drawn.window, "&Save Picture...")->trigger();
        keep_picture(answer);
        const auto texts = svg_texts(answer.toStdString());
        for (const QString& text : drawn.texts) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text.toStdString();
        }
        // The suggestion is the window's title with .svg.
        EXPECT_EQ(suggestions.back(), drawn.window->windowTitle() + ".svg");

        answer = QString::fromStdString(out.path(std::string(kind.name) + ".png").string());
        file_item(*drawn.window, "&Save Picture...")->trigger();
        keep_picture(answer);
        const QImage image(answer);
        EXPECT_EQ(image.size(), drawn.surface->size());
        // A pixel close to the bottom edge must be white, so the background is painted and not
        // left transparent or black.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 2), QColor(255, 255, 255));
        // pixelColor returns an invalid colour for a point outside the image, so this holds once
        // the picture has loaded and has a pixel there.
        EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 3), QColor());

        answer = QString::fromStdString(out.path(std::string(kind.name) + ".pdf").string());
        file_item(*drawn.window, "&Save Picture...")->trigger();
        keep_picture(answer);
        EXPECT_TRUE(read_file(answer.toStdString()).value_or("").starts_with("%PDF"));
        EXPECT_TRUE(prompter.messages().empty());
    }
}

TEST_F(PictureMenuTest, APictureThatCannotBeWrittenIsSaidAndACancelWritesNothing) {
    DrawnWindow drawn = window_cases().front().open(context());
    answer = QString();
    file_item(*drawn.window, "&Save Picture...")->trigger();
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_TRUE(fs::is_empty(out.dir().root));

    // The folder in this path does not exist, so writing fails. The user is told the path, and the
    // last check shows that the missing folder is not created either.
    answer = QString::fromStdString(out.path("no folder/report.svg").string());
    file_item(*drawn.window, "&Save Picture...")->trigger();
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{picture_not_written_message(answer.toStdString())}));
    EXPECT_TRUE(fs::is_empty(out.dir().root));
}

TEST_F(PictureMenuTest, APictureInTheWorkspaceIsNamedForItsOwnWindow) {
    QMainWindow main;
    // The main window has a title of its own, which must not end up in the suggested file name.
    main.setWindowTitle(QString::fromLatin1(kProgramTitle));
    auto* workspace = new QMdiArea(&main);
    main.setCentralWidget(workspace);
    auto* report = new ReportWindow(context());
    // The workspace takes ownership of the report, and the main window owns the workspace, so
    // nothing is deleted by hand.
    workspace->addSubWindow(report)->showMaximized();
    main.resize(1024, 768);
    main.show();
    // Waiting until the window is on screen lets the layout settle, so the report is drawn at its
    // final size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    report->getrounds();
    answer = QString::fromStdString(out.path("report.png").string());
    file_item(*report, "&Save Picture...")->trigger();
    EXPECT_EQ(suggestions, (std::vector<QString>{"Player Performance Report.svg"}));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    // An image that failed to load has an empty size, so a surface that is empty too would make
    // the next comparison pass for nothing.
    EXPECT_FALSE(report->surface()->size().isEmpty());
    EXPECT_EQ(QImage(answer).size(), report->surface()->size());
}

TEST_F(PictureMenuTest, PrintingToAPdfFileKeepsTheDrawnTexts) {
    DrawnWindow drawn = window_cases().front().open(context());
    file_item(*drawn.window, "&Print...")->trigger();
    const fs::path printed = out.path("printed.pdf");
    keep_picture(QString::fromStdString(printed.string()));
    ASSERT_TRUE(read_file(printed).value_or("").starts_with("%PDF"));
    const fs::path text = out.path("printed.txt");
    // An outside program reads the page back. It finds only real text, not letters painted as an
    // image, so this shows that printing keeps the texts. The quotes hold the paths together if
    // they contain spaces.
    ASSERT_EQ(std::system(("pdftotext '" + printed.string() + "' '" + text.string() + "'").c_str()), 0)
        << "pdftotext comes with Debian's poppler-utils, a test package";
    const std::string printed_text = out.read("printed.txt");
    EXPECT_NE(printed_text.find(std::string(kScoreGraphTitle)), std::string::npos);
    EXPECT_NE(printed_text.find("LAST 20"), std::string::npos);
    EXPECT_TRUE(prompter.messages().empty());
}

}  // namespace
}  // namespace hw
