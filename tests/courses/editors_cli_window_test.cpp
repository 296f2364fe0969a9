// The editors driven like a user on an empty data directory, then holtwinder-cli reading the
// players and course files they wrote, compared with checked-in references. Run with
// HOLTWINDER_UPDATE_GOLDEN=1 to rewrite the references after an intended change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "courses/course_deletion_window.hpp"
#include "courses/course_editor_window.hpp"
#include "datafiles/flag_files.hpp"
#include "players/player_editor_window.hpp"
#include "players/player_removal_window.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::captioned;
using test::named;
using test::pick;
using test::retype;
using test::settle;
using test::TempDataDir;

const std::filesystem::path kGolden = std::filesystem::path(HOLTWINDER_TESTS_DIR) / "courses" / "golden";

// Several windows write to one data directory in turn, and the command line tool then reads it in
// a process of its own, so what they stored can reach it only through the files.
class EditorsThroughTheCli : public ::testing::Test {
  protected:
    // The distance unit is left out and takes its default. type_tee_set relies on that being
    // yards, as it looks for boxes named Yards 1 to 18.
    WindowContext context() { return {data.dir(), &prompter, &clock, {1024, 768}}; }

    // Suits window classes that are built from a WindowContext and find their mode in the data
    // directory, which is why the mode is written first. The window has no parent to delete it.
    template <class Window>
    Window* open(WindowMode mode) {
        EXPECT_TRUE(write_window_mode(data.dir(), mode));
        auto* window = new Window(context());
        window->show();
        return window;
    }
    static void type(QWidget* window, const char* box, const std::string& text) {
        QLineEdit* found = named<QLineEdit>(window, QString::fromUtf8(box));
        ASSERT_NE(found, nullptr) << box;
        retype(found, QString::fromStdString(text));
    }

    void new_player(const char* first, const char* last, bool female, const char* nickname) {
        auto* editor = open<PlayerEditorWindow>(WindowMode::NewRecord);
        type(editor, "First Name", first);
        type(editor, "Last Name", last);
        type(editor, "Nickname", nickname);
        if (female) {
            QTest::mouseClick(named<QRadioButton>(editor, "Female"), Qt::LeftButton);
        }
        QTest::mouseClick(captioned(editor, "Save Player"), Qt::LeftButton);
        // Lets the window finish its work before the caller opens another on the same files.
        settle();
    }

    static void type_tee_set(QWidget* editor, const char* tees, const char* rating, int base_yards) {
        QComboBox* list = named<QComboBox>(editor, "Tees");
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), QString::fromUtf8(tees));
        type(editor, "Rating 1", rating);
        type(editor, "Rating 2", "113");
        for (int h = 1; h <= 18; ++h) {
            type(editor, ("Yards " + std::to_string(h)).c_str(), std::to_string(base_yards + 10 * h));
            // The test for 6 comes first, so hole 12 is a par 5 although 4 divides it too. Holes
            // 6, 12 and 18 are par 5, holes 4, 8 and 16 par 3 and the rest par 4, 72 in all.
            type(editor, ("Par " + std::to_string(h)).c_str(), h % 6 == 0 ? "5" : (h % 4 == 0 ? "3" : "4"));
        }
    }

    // Returns the tool's standard output unchanged. A missing program name, a run over 30 seconds
    // or a non-zero exit code is recorded as a failure, but the function still returns, so a
    // comparison may fail after it.
    std::string cli(const char* command) {
        const QString program = qEnvironmentVariable("HOLTWINDER_CLI");
        EXPECT_FALSE(program.isEmpty()) << "HOLTWINDER_CLI names the holtwinder-cli to run";
        QProcess process;
        process.start(program, {QStringLiteral("--data"), QString::fromStdString(data.dir().root.string()),
                                QString::fromUtf8(command)});
        EXPECT_TRUE(process.waitForFinished(30000)) << command;
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    static void compare_with_golden(const std::string& actual, const char* name) {
        const auto path = kGolden / name;
        // In update mode the output becomes the new reference and nothing is compared, so such a
        // run can't reveal a difference.
        if (qEnvironmentVariableIsSet("HOLTWINDER_UPDATE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        // Binary mode on both paths keeps line ends as they are, so the comparison is byte for
        // byte.
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(actual, expected.str()) << name;
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
};

TEST_F(EditorsThroughTheCli, PlayersAndCoursesShowWhatTheEditorsWrote) {
    // Players: three added, the second removed, the first edited after browsing past the gap.
    new_player("Pat", "Doe", false, "Birdie");
    // The spaces around the first name must not be stored: the messages and the removal list have
    // plain "Jo Li".
    new_player(" Jo ", "Li", true, "");
    new_player("Sam", "Ito", false, "");
    auto removal = std::unique_ptr<PlayerRemovalWindow>(open<PlayerRemovalWindow>(WindowMode::RemovePlayer));
    // No answer is scripted yet, so the prompter's default answers the question; "Jo Li deleted"
    // in the list below shows that it counts as yes.
    ASSERT_TRUE(pick(removal->player_list(), "Jo Li"));
    removal.reset();
    auto* player_editor = open<PlayerEditorWindow>(WindowMode::EditRecords);
    QTest::mouseClick(named<QToolButton>(player_editor, "Previous"), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(player_editor, "Previous"), Qt::LeftButton);
    type(player_editor, "Phone Number", "555-0101");
    // The comma and the double quotes would clash with the separators of the data file if they
    // were stored without care.
    type(player_editor, "Strengths / Weaknesses", "steady putter, \"no\" quotes");
    QTest::mouseClick(captioned(player_editor, "Save Changes"), Qt::LeftButton);
    settle();

    // Courses: Oak Valley with White and Blue tees, Pine Hills with Red, Hawk's Nest with Gold;
    // Oak Valley's White tees changed; Pine Hills deleted.
    prompter.script_answers({true, false, false, false});
    auto* course_editor = open<CourseEditorWindow>(WindowMode::NewRecord);
    type(course_editor, "Course Name", "Oak Valley");
    type(course_editor, "Town", "Ashford");
    type(course_editor, "State", "OR");
    type(course_editor, "Greens Fees", "$18, $25 weekends");
    QTest::mouseClick(captioned<QRadioButton>(course_editor, "Yes"), Qt::LeftButton);
    type_tee_set(course_editor, "White", "71.2", 300);
    QTest::mouseClick(captioned(course_editor, "Save Course"), Qt::LeftButton);
    type_tee_set(course_editor, "Blue", "72.5", 320);
    QTest::mouseClick(captioned(course_editor, "Save Course"), Qt::LeftButton);
    settle();
    for (const auto& [name, tees] : {std::pair{"Pine Hills", "Red"}, std::pair{"Hawk's Nest", "Gold"}}) {
        course_editor = open<CourseEditorWindow>(WindowMode::NewRecord);
        type(course_editor, "Course Name", name);
        type_tee_set(course_editor, tees, "68", 250);
        QTest::mouseClick(captioned(course_editor, "Save Course"), Qt::LeftButton);
        settle();
    }
    course_editor = open<CourseEditorWindow>(WindowMode::EditRecords);
    // The editor opens on the last course, Hawk's Nest, so two clicks go past Pine Hills to Oak
    // Valley. On another course, picking White would add a "not found" message to the list below.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(named<QToolButton>(course_editor, "Previous"), Qt::LeftButton);
    }
    ASSERT_TRUE(pick(named<QComboBox>(course_editor, "Tees"), "White"));
    type(course_editor, "Phone Number", "555-0100");
    type(course_editor, "Yards 1", "412");
    QTest::mouseClick(captioned(course_editor, "Save Changes"), Qt::LeftButton);
    // An editor in this mode stays open after a save, so it has to be deleted here.
    delete course_editor;
    prompter.script_answers({true});
    auto deletion = std::make_unique<CourseDeletionWindow>(context());
    ASSERT_TRUE(pick(deletion->course_list(), "Pine Hills"));
    EXPECT_EQ(deletion->status_line()->text(), "Removal complete");

    // The prompter is never cleared, so this is the whole run in order, and an extra or missing
    // message at any step fails the test.
    EXPECT_EQ(
        prompter.texts(),
        (std::vector<std::string>{
            "Player Pat Doe added to files", "Player Jo Li added to files", "Player Sam Ito added to files",
            "Really remove Jo Li?", "Jo Li deleted", "Course information archived",
            "Enter another set of tees for this course ?", "Course information archived",
            "Enter another set of tees for this course ?", "Course information archived",
            "Enter another set of tees for this course ?", "Course information archived",
            "Enter another set of tees for this course ?", "Course changes archived",
            "Pine Hills will be permanently deleted, player rounds at Pine Hills will also be deleted, click "
            "OK to continue",
            "Really remove Pine Hills?"}));
    // Read last, so the output reflects the additions, edits and removals together.
    compare_with_golden(cli("players"), "editors_players.json");
    compare_with_golden(cli("courses"), "editors_courses.json");
}

}  // namespace
}  // namespace hw
