// On a German desktop the course deletion warns, asks and reports its steps in German, and the
// course editor's boxes without a label are heard by German names.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <memory>

#include "courses/course_deletion_window.hpp"
#include "courses/course_editor_window.hpp"
#include "courses/course_fixture.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "shell/qt_translations.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::contact;
using test::contact_lines;
using test::named;
using test::tee_set;
using test::tee_set_lines;

// Two courses with one White tee set each, on a desktop set to German. The windows get pointers to
// the prompter and clock held here, so a window must not outlive the fixture; the tests keep
// theirs as local variables.
struct GermanCourses : ::testing::Test {
    GermanCourses() {
        // The prompter's messages go through the same translations as the windows, so the tests
        // can compare them with German texts.
        prompter.language = qt_wording;
        data.write("bcourse.txt", contact_lines({contact(1, "Lakeside"), contact(2, "Pine Hills")}));
        data.write("courses.txt",
                   tee_set_lines({tee_set(1, "Lakeside", "White"), tee_set(2, "Pine Hills", "White")}));
    }
    WindowContext context(DistanceUnit distances = DistanceUnit::Yards) {
        return {data.dir(), &prompter, &clock, {1280, 1024}, distances};
    }

    // No test reads this member; it is held for its effect while it lives. Being declared first,
    // it is made before the other members and destroyed after them.
    const ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    test::TempDataDir data;
    RecordingPrompter prompter;
    // A fixed date keeps the windows independent of the day the tests run.
    FixedClock clock{"12/21/97"};
};

TEST_F(GermanCourses, TheDeletionWarnsAsksAndReportsInGerman) {
    CourseDeletionWindow window(context());
    window.show();
    // The answer has to be in place before the pick, because choosing a course starts the deletion
    // at once. The yes is for the second message, the question.
    prompter.script_answers({true});
    // The box is looked up by its translated name, so this fails if the window and the
    // translations do not agree.
    ASSERT_TRUE(test::pick(named<QComboBox>(&window, qt_tr("Select Course to Delete")), "Pine Hills"));
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<std::string>{"Pine Hills wird endgültig gelöscht, die Runden der Spieler auf Pine Hills "
                                  "werden ebenfalls gelöscht. Zum Fortfahren auf OK klicken",
                                  "Pine Hills wirklich entfernen?"}));
    EXPECT_EQ(window.status_line()->text(), QStringLiteral("Entfernen abgeschlossen"));
    // The line has room for its longest step in German, which is no longer than the course list.
    const QFontMetrics metrics = window.status_line()->fontMetrics();
    // The text is measured in the line's own font, and the window was shown first so that the line
    // has its laid-out width.
    EXPECT_GT(window.status_line()->width(),
              metrics.horizontalAdvance(QStringLiteral("Abschlagsdaten der Plätze werden angepasst")));
    EXPECT_EQ(course_names(data.dir()), (std::vector<std::string>{"Lakeside"}));
}

TEST_F(GermanCourses, TheEditorsBoxesAreHeardByGermanNames) {
    const struct {
        DistanceUnit distances;
        std::vector<const char*> names;
    } cases[] = {
        {DistanceUnit::Yards,
         {"Yards 1", "Par 18", "Vordere Neun Yards", "Vordere Neun Par", "Hintere Neun Yards",
          "Hintere Neun Par"}},
        {DistanceUnit::Metres, {"Meter 1", "Par 1", "Vordere Neun Meter", "Hintere Neun Meter"}},
    };
    for (const auto& c : cases) {
        // The mode is read from the data folder, so it is written before the window is made.
        ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::NewRecord));
        CourseEditorWindow window(context(c.distances));
        for (const char* name : c.names) {
            // The names are UTF-8 literals. A box that is missing, or heard by another name, comes
            // back as null.
            EXPECT_NE(named<QLineEdit>(&window, QString::fromUtf8(name)), nullptr) << name;
        }
    }
}

TEST_F(GermanCourses, TeesNotOnFileAreToldInGerman) {
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::EditRecords));
    CourseEditorWindow window(context());
    window.show();
    // The list offers Gold although the fixture's courses have White tees alone, which is what
    // brings up the message.
    ASSERT_TRUE(test::pick(named<QComboBox>(&window, qt_tr("Tees")), "Gold"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Abschläge Gold für diesen Platz nicht gefunden"}));
}

}  // namespace
}  // namespace hw
