#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <cstdlib>
#include <string_view>

#include "app/task_windows.hpp"
#include "backup/program_backup.hpp"
#include "backup/season_restore.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/version.hpp"
#include "shell/main_window.hpp"
#include "shell/preferences_window.hpp"
#include "shell/program_start.hpp"
#include "shell/qt_running_program.hpp"
#include "shell/qt_translations.hpp"
#include "shell/splash_window.hpp"
#include "shell/window_registry.hpp"
#include "ui/prompter.hpp"
#include "ui/qt_prompter.hpp"

namespace {

void name_program() {
    QCoreApplication::setApplicationName(QStringLiteral("Holtwinder"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(hw::kProgramVersion));
}

QCommandLineOption data_option() {
    return {QStringLiteral("data"), QStringLiteral("Open the season kept in the folder <DIR>."),
            QStringLiteral("DIR")};
}

void describe_command_line(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Holtwinder keeps the statistics of your own golf game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(data_option());
}

// --help and --version answer on the terminal, also where no display can be opened: they are
// answered before the windowing system is started.
bool asks_for_help_or_version(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-h" || argument == "-?" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}

[[noreturn]] void answer_help_or_version(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    name_program();
    QCommandLineParser parser;
    describe_command_line(parser);
    parser.process(core);  // prints the help or the version and ends the program
    std::exit(0);
}

// The data directory named by --data, or the usual place; nothing when the named folder is no
// directory, after telling the golfer so.
std::optional<hw::DataDir> data_dir_from_command_line(const QApplication& app, hw::Prompter& prompter) {
    QCommandLineParser parser;
    describe_command_line(parser);
    parser.process(app);

    if (!parser.isSet(data_option())) {
        return hw::program_data_dir();
    }
    const std::filesystem::path directory(QFile::encodeName(parser.value(data_option())).toStdString());
    if (const auto problem = hw::data_dir_problem(directory, hw::wording_of(prompter))) {
        prompter.stop_notice(*problem);
        return std::nullopt;
    }
    return hw::DataDir{directory};
}

}  // namespace

int main(int argc, char** argv) {
    if (asks_for_help_or_version(argc, argv)) {
        answer_help_or_version(argc, argv);
    }
    QApplication app(argc, argv);
    name_program();
    // The windows speak the desktop's language where the program has a translation for it.
    const hw::ProgramTranslations translations;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/courses.svg")));

    hw::QtPrompter prompter;
    const auto data_dir = data_dir_from_command_line(app, prompter);
    if (!data_dir) {
        return 1;
    }
    // One program at a time writes a data directory; a second start hands over to the first
    // before it reads or writes a single file.
    const auto hold = hw::take_hold_or_hand_over(
        *data_dir, [&] { return hw::raise_running_program(*data_dir); }, prompter);
    if (!hold) {
        return 0;
    }
    // A restore cut short by a crash is finished (or, not yet decided, undone) before anything
    // reads the season; a round stored just before a crash is on file before any window shows it.
    if (!hw::finish_pending_restore(*data_dir)) {
        prompter.stop_notice(
            hw::fill_in(prompter.wording(HW_TR("Holtwinder",
                                               "A restore of the season in %1 was cut short and "
                                               "could not be finished: check that the folder can "
                                               "be written to")),
                        {data_dir->root.string()}));
        return 1;
    }
    hw::finish_round_trims(*data_dir);

    const QSize screen_pixels = QGuiApplication::primaryScreen()->geometry().size();
    const hw::ScreenSize screen{screen_pixels.width(), screen_pixels.height()};

    // The splash stays up only while the main window is built.
    hw::SplashWindow splash(screen);
    splash.show();
    QApplication::processEvents();

    hw::WindowRegistry registry;
    hw::register_task_windows(registry);
    hw::SystemClock clock;
    const QSettings settings(QStringLiteral("Holtwinder"), QStringLiteral("Holtwinder"));
    const hw::WindowContext context{*data_dir, &prompter, &clock, screen,
                                    hw::saved_distance_unit(settings, QLocale())};

    hw::MainWindow main_window(context, registry);
    // Message boxes sit over the main window once it exists.
    prompter = hw::QtPrompter(&main_window);
    hw::RunningProgramDoor door(*data_dir, &main_window);
    // `holtwinder-cli backup` asks this program for the backup: written between two of its steps,
    // it never holds half of a change. Behind an open message box a step may be under way.
    door.set_request_handler([&](std::string_view line) {
        return hw::answer_backup_request(*data_dir, line, QApplication::activeModalWidget() != nullptr);
    });

    main_window.show();
    splash.close();
    return QApplication::exec();
}
