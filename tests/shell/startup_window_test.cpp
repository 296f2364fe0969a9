// Start-up as the program does it: the splash, then the main window. Alone in its program, so
// the time since the process started is the program's own start-up time (offscreen, with the
// sanitizers of the test build).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "datafiles/clock.hpp"
#include "shell/main_window.hpp"
#include "shell/splash_window.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

// Seconds since this process started, from the kernel's record of it (10 ms steps).
double seconds_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) {  // field 22: start time in clock ticks after boot
        fields >> field;
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream uptime("/proc/uptime");
    double now = 0;
    uptime >> now;
    return now - started;
}

TEST(Startup, SplashThenTheMainWindowAtOnce) {
    test::TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock("5/3/97");
    WindowRegistry registry;
    const auto before = std::chrono::steady_clock::now();

    SplashWindow splash({1280, 1024});
    splash.show();
    QApplication::processEvents();
    MainWindow main(WindowContext{data.dir(), &prompter, &clock, {1280, 1024}}, registry);
    main.show();
    splash.close();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    const double shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    std::cout << "splash shown to main window shown: " << shown * 1000 << " ms\n"
              << "process start to main window shown: " << seconds_since_process_start() * 1000 << " ms\n";
    EXPECT_FALSE(splash.isVisible());
    EXPECT_LT(shown, 2.0);
}

TEST(Startup, SplashSitsInTheMiddleAndDataLivesBesideTheProgram) {
    SplashWindow splash({1280, 1024});
    EXPECT_EQ(splash.geometry().center(), QRect(0, 0, 1280, 1024).center());
    EXPECT_EQ(program_data_dir().root,
              std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
}

}  // namespace
}  // namespace hw
