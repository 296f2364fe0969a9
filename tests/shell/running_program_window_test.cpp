// Two programs on one data directory: the second brings the first to the front and ends without
// touching a file; after the first is killed, a new start comes up at once; another folder is
// free. Driven with the real program, offscreen.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>

#include "datafiles/data_dir_hold.hpp"
#include "datafiles/version.hpp"
#include "shell/qt_running_program.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// The desktop program sits beside holtwinder-cli in the build.
QString program_path() {
    const char* cli = std::getenv("HOLTWINDER_CLI");
    return cli == nullptr
               ? QString()
               : QString::fromStdString((std::filesystem::path(cli).parent_path() / "holtwinder").string());
}

void start_program(QProcess& program, const TempDataDir& data) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(program_path(),
                  {QStringLiteral("--data"), QString::fromStdString(data.dir().root.string())});
}

// Waits until a started program holds the directory and has opened its door.
bool comes_up(const TempDataDir& data) {
    return QTest::qWaitFor(
        [&] {
            return DataDirHold(data.dir()).state() == HoldState::Busy &&
                   std::async(std::launch::async, [&] {
                       return raise_running_program(data.dir(), 200);
                   }).get();
        },
        20000);
}

void kill_hard(QProcess& program) {
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished(5000);
}

TEST(RunningProgram, KnockRaisesTheWindowOfTheHolder) {
    TempDataDir data;
    TempDataDir other;
    QWidget window;
    window.show();
    const RunningProgramDoor door(data.dir(), &window);
    ASSERT_TRUE(door.is_open());
    int raised = 0;
    QObject::connect(&door, &RunningProgramDoor::raised, [&] { ++raised; });

    // The knock blocks while it waits for the answer, so it comes from another thread, as it
    // would come from another program.
    auto knock = std::async(std::launch::async, [&] { return raise_running_program(data.dir()); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return knock.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(knock.get());
    EXPECT_EQ(raised, 1);

    EXPECT_FALSE(
        std::async(std::launch::async, [&] { return raise_running_program(other.dir(), 200); }).get());
}

TEST(RunningProgram, SecondStartHandsOverAndAKilledFirstIsTakenOver) {
    ASSERT_FALSE(program_path().isEmpty());
    TempDataDir data;
    TempDataDir other;
    data.write("players.txt", "\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n");

    QProcess first;
    start_program(first, data);
    ASSERT_TRUE(comes_up(data));
    const auto before = data.files();

    QProcess second;
    start_program(second, data);
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second program must not stay open";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(data.files(), before);
    EXPECT_EQ(first.state(), QProcess::Running);

    QProcess elsewhere;
    start_program(elsewhere, other);
    EXPECT_TRUE(comes_up(other));
    elsewhere.kill();
    elsewhere.waitForFinished(5000);

    kill_hard(first);
    QProcess next;
    start_program(next, data);
    EXPECT_TRUE(comes_up(data));
    EXPECT_EQ(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished(5000);
}

TEST(RunningProgram, VersionAndHelpFromTheCommandLine) {
    const struct {
        const char* option;
        const char* expected;
    } cases[] = {{"--version", kProgramTitle}, {"--help", "--data <DIR>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(program_path(), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(program.readAllStandardOutput().contains(c.expected));
    }
}

}  // namespace
}  // namespace hw
