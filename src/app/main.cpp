#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "app/task_windows.hpp"
#include "datafiles/clock.hpp"
#include "shell/main_window.hpp"
#include "shell/splash_window.hpp"
#include "shell/window_registry.hpp"
#include "ui/qt_prompter.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Holtwinder"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/courses.svg")));

    const QSize screen_pixels = QGuiApplication::primaryScreen()->geometry().size();
    const hw::ScreenSize screen{screen_pixels.width(), screen_pixels.height()};

    // The splash settles the data directory and stays up only while the main window is built.
    hw::SplashWindow splash(screen);
    splash.show();
    QApplication::processEvents();

    hw::WindowRegistry registry;
    hw::register_task_windows(registry);
    hw::SystemClock clock;
    hw::QtPrompter prompter;
    const hw::WindowContext context{splash.data_dir(), &prompter, &clock, screen};

    hw::MainWindow main_window(context, registry);
    // Message boxes sit over the main window once it exists.
    prompter = hw::QtPrompter(&main_window);

    main_window.show();
    splash.close();
    return QApplication::exec();
}
