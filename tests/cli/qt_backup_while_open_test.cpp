// `holtwinder-cli backup` while the desktop program holds the data directory: the program itself
// writes the backup between two of its steps, so it is whole; the CLI reads nothing beside it.
// Driven with the real program, offscreen.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "backup/program_backup.hpp"
#include "backup/season_archive.hpp"
#include "datafiles/data_dir_hold.hpp"
#include "shell/qt_running_program.hpp"
#include "support/cli_run.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::kCliFixture;
using test::TempDataDir;

// Starts the desktop program offscreen on a temporary data directory, lets the command line ask it
// for a backup, then checks the archive against the season files and the folder for changes. The
// path below takes the program to lie beside the command named in HOLTWINDER_CLI and is empty when
// that is not set. Two smaller tests check, without starting the program, the name both sides meet
// at and the answers given to a request.
QString program_path() {
    const char* cli = std::getenv("HOLTWINDER_CLI");
    return cli == nullptr
               ? QString()
               : QString::fromStdString((std::filesystem::path(cli).parent_path() / "holtwinder").string());
}

TEST(BackupWhileOpen, TheCliFindsTheProgramsDoorByTheSameName) {
    TempDataDir data;
    EXPECT_EQ(running_program_name(data.dir()).toStdString(), running_program_socket_name(data.dir()));
}

TEST(BackupWhileOpen, TheRunningProgramWritesTheBackupForTheCli) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    TempDataDir elsewhere;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(program_path(),
                  {QStringLiteral("--data"), QString::fromStdString(data.dir().root.string())});
    // Holding the folder is not enough: the program must also answer a raise request before a
    // backup is asked for. That request runs on another thread, and the whole wait ends after 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return DataDirHold(data.dir()).state() == HoldState::Busy &&
                   std::async(std::launch::async, [&] {
                       return raise_running_program(data.dir(), 200);
                   }).get();
        },
        20000))
        << "the program did not come up";
    const auto before = data.files();

    const std::string file = elsewhere.path("while open.zip").string();
    auto run = std::async(std::launch::async, [&] {
        return test::run_cli({"--data", data.dir().root.string(), "backup", "--out", file});
    });
    // The command runs in a worker thread while this one keeps Qt's events going.
    while (run.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QTest::qWait(10);
    }
    const test::CliRun backup = run.get();
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the program writes nothing on its way out and the final
    // comparison sees only what happened while it ran.
    program.waitForFinished(5000);

    ASSERT_EQ(backup.status, 0) << backup.err;
    EXPECT_NE(backup.out.find("\"reason\":\"season backup\""), std::string::npos) << backup.out;
    const OpenedBackup opened = open_backup_file(file);
    ASSERT_FALSE(opened.refusal) << *opened.refusal;
    SeasonFiles season;
    ASSERT_TRUE(read_season_files(data.dir(), season));
    EXPECT_EQ(opened.files, season);
    EXPECT_EQ(data.files(), before);
}

TEST(BackupWhileOpen, AProgramWaitingForTheGolferIsNotAskedToReadMidStep) {
    TempDataDir data;
    data.copy_from(kCliFixture);
    TempDataDir elsewhere;
    // The program's answer while a message box is open.
    EXPECT_EQ(answer_backup_request(data.dir(), "backup " + elsewhere.path("x.zip").string(), true),
              std::string(kProgramBusy));
    EXPECT_FALSE(elsewhere.exists("x.zip"));
    // Text that is no backup request yields no answer, which leaves it to the caller.
    EXPECT_EQ(answer_backup_request(data.dir(), "raise", false), std::nullopt);
    EXPECT_EQ(answer_backup_request(data.dir(), "backup " + elsewhere.path("x.zip").string(), false),
              std::string(kBackedUp));
    EXPECT_TRUE(open_backup_file(elsewhere.path("x.zip")).files.size() > 0);
}

}  // namespace
}  // namespace hw
