// On a German desktop the start-up and the main window say in German what they put together from
// a folder or a name: a data directory held by another program, the main window's status line,
// and the name a screen reader gives the splash.
#include <gtest/gtest.h>

#include "datafiles/data_dir_hold.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/version.hpp"
#include "shell/current_player_status.hpp"
#include "shell/program_start.hpp"
#include "shell/qt_translations.hpp"
#include "shell/splash_window.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

struct GermanShell : ::testing::Test {
    GermanShell() { prompter.language = qt_wording; }

    const ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    TempDataDir data;
    RecordingPrompter prompter;
};

TEST_F(GermanShell, ADirectoryHeldElsewhereIsToldInGerman) {
    const DataDirHold running(data.dir());
    const auto hold = take_hold_or_hand_over(
        data.dir(), [] { return false; }, prompter, std::chrono::milliseconds(0));
    EXPECT_FALSE(hold);
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Holtwinder ist bereits mit dem Ordner " +
                                        canonical_data_dir(data.dir()).string() + " geöffnet"}));
}

TEST_F(GermanShell, TheStatusLineNamesTheCurrentPlayerInGerman) {
    EXPECT_EQ(current_player_status(data.dir(), qt_wording), "Kein aktueller Spieler");
    ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
    EXPECT_EQ(current_player_status(data.dir(), qt_wording), "Aktueller Spieler: Pat Doe");
    EXPECT_EQ(current_player_status(data.dir()), "Current player: Pat Doe");
}

TEST_F(GermanShell, TheSplashIsNamedInGerman) {
    const SplashWindow splash(ScreenSize{1280, 1024});
    EXPECT_EQ(splash.accessibleName(), QString::fromLatin1(kProgramTitle) + QStringLiteral(" startet"));
}

}  // namespace
}  // namespace hw
