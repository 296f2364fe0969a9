// The windows in the desktop's language: German where the desktop asks for it, the program's own
// English texts everywhere else, and Qt's own dialogs in German alongside.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <memory>

#include "datafiles/clock.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_go_window.hpp"
#include "shell/main_window.hpp"
#include "shell/qt_translations.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Handed to ProgramTranslations explicitly, so the outcome does not hang on the language of the
// machine running the tests.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Holds what a window needs around it. The tests keep their windows as locals or temporaries, so
// these are gone before the fixture's members are destroyed. A test that wants German creates its
// ProgramTranslations before the window and keeps it for the rest of the scope.
class TranslatedWindows : public ::testing::Test {
  protected:
    // The context keeps the addresses of prompter and clock, so both must outlive every window
    // built from it. It is filled in the constructor body, when all the members exist.
    TranslatedWindows() { context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}}; }

    // The failure here is an EXPECT because a gtest ASSERT returns without a value, which a
    // function with a result does not allow.
    std::unique_ptr<MainWindow> main_window() {
        auto main = std::make_unique<MainWindow>(context, registry);
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        return main;
    }

    // Each menu of the bar with its items, as shown.
    static std::vector<std::pair<QString, QStringList>> menus_of(const MainWindow& main) {
        std::vector<std::pair<QString, QStringList>> menus;
        for (QAction* top : main.menuBar()->actions()) {
            QStringList items;
            // Every entry of the bar must have a menu, since the pointer is used unchecked.
            // Separators are left out, so the expected lists hold only texts.
            for (QAction* action : top->menu()->actions()) {
                if (!action->isSeparator()) {
                    items << action->text();
                }
            }
            menus.emplace_back(top->text(), items);
        }
        return menus;
    }

    // The kind is the icon's own number, not its position in the strip: 11 is Hole by Hole, 13 is
    // Where the Strokes Go.
    static QString icon_name(const MainWindow& main, int kind) {
        return main.toolbar()->icon(kind)->accessibleName();
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    WindowRegistry registry;
    WindowContext context;
};

TEST_F(TranslatedWindows, AGermanDesktopGetsGermanMenusIconsAndStatusLine) {
    const ProgramTranslations german(kGerman);
    ASSERT_EQ(german.language(), QStringLiteral("de"));
    const auto main = main_window();

    // The comparison covers order and wording, and also the ampersands, which mark the access
    // keys.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&Datei",
         {"&Worldstats-Datei erstellen", "Alle Daten &sichern...", "Alle Daten wieder&herstellen...",
          "&Einstellungen...", "&Beenden"}},
        {"&Spieler", {"&Neu", "&Bearbeiten", "&Entfernen", "&Aktueller Spieler"}},
        {"&Platz", {"&Neu", "&Ansehen / Bearbeiten", "&Entfernen"}},
        {"S&tatistik", {"&Loch für Loch", "&Saisons und Plätze", "&Wo die Schläge bleiben"}},
        {"&Hilfe", {"Hilfe mit <F1> &aufrufen"}},
    };
    EXPECT_EQ(menus_of(*main), expected);
    EXPECT_EQ(icon_name(*main, 11), QStringLiteral("Loch für Loch"));
    EXPECT_EQ(icon_name(*main, 13), QStringLiteral("Wo die Schläge bleiben"));
    EXPECT_EQ(main->current_player_line()->text(), QStringLiteral("Kein aktueller Spieler"));
}

TEST_F(TranslatedWindows, GermanAccessKeysDoNotCollideWithinAMenu) {
    const ProgramTranslations german(kGerman);
    const auto main = main_window();
    // Gives the letter after the first ampersand in lower case, because access keys ignore case:
    // "S&tatistik" has its ampersand at 1 and gives 't'. Without an ampersand, or with one at the
    // very end, the result is a null QChar.
    const auto key_of = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
    };
    QSet<QChar> top_keys;
    for (const auto& [menu, items] : menus_of(*main)) {
        EXPECT_FALSE(top_keys.contains(key_of(menu))) << menu.toStdString();
        top_keys.insert(key_of(menu));
        // Starts empty for each menu, as a key need only be unique among items shown together:
        // "&Neu" may stand under both Spieler and Platz. The titles share one set across the whole
        // bar, which is why Statistik takes 't' while Spieler has 's'.
        QSet<QChar> item_keys;
        for (const QString& item : items) {
            ASSERT_FALSE(key_of(item).isNull()) << item.toStdString() << " has no access key";
            EXPECT_FALSE(item_keys.contains(key_of(item))) << item.toStdString();
            item_keys.insert(key_of(item));
        }
    }
}

TEST_F(TranslatedWindows, TheHistoryAnalysesAreTitledInGerman) {
    const ProgramTranslations german(kGerman);
    // Each window is a temporary that lives for one statement. Building it with no current player
    // is enough to send the message examined below to the prompter.
    EXPECT_EQ(HoleByHoleWindow(context).windowTitle(), QStringLiteral("Loch für Loch"));
    EXPECT_EQ(SeasonsAndCoursesWindow(context).windowTitle(), QStringLiteral("Saisons und Plätze"));
    EXPECT_EQ(StrokesGoWindow(context).windowTitle(), QStringLiteral("Wo die Schläge bleiben"));
    // The message the windows give without a current player is German on the screen; what the
    // computations hand over stays English.
    ASSERT_FALSE(prompter.texts().empty());
    EXPECT_EQ(prompter.texts().front(), "Select Current Player from Main Window");
    EXPECT_EQ(qt_tr(prompter.texts().front()), QStringLiteral("Aktuellen Spieler im Hauptfenster wählen"));
}

TEST_F(TranslatedWindows, OtherDesktopsKeepTheProgramsEnglish) {
    // French stands for a language the program has no texts for; it must fall back to English just
    // as the C locale does.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                  QLocale(QLocale::French, QLocale::France)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const ProgramTranslations none(locale);
        EXPECT_TRUE(none.language().isEmpty());
        const auto main = main_window();
        EXPECT_EQ(main->menuBar()->actions().front()->text(), QStringLiteral("&File"));
        EXPECT_EQ(icon_name(*main, 11), QStringLiteral("Hole by Hole"));
        EXPECT_EQ(main->current_player_line()->text(), QStringLiteral("No current player"));
        EXPECT_EQ(HoleByHoleWindow(context).windowTitle(), QStringLiteral("Hole by Hole"));
    }
}

// The inner block ends the life of the translations object, and its destructor must take the
// German texts away again. Otherwise one test's language would leak into the next.
TEST_F(TranslatedWindows, GermanGoesAgainWithItsTranslations) {
    {
        const ProgramTranslations german(kGerman);
        EXPECT_EQ(qt_tr("Hole by Hole"), QStringLiteral("Loch für Loch"));
    }
    EXPECT_EQ(qt_tr("Hole by Hole"), QStringLiteral("Hole by Hole"));
}

TEST_F(TranslatedWindows, QtsOwnDialogsSpeakGermanToo) {
    // The catalogue belongs to the Qt installation, not to this program, so its absence skips the
    // test instead of failing it.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "Qt's own German translation (qt6-translations-l10n) is not installed";
    }
    const ProgramTranslations german(kGerman);
    // QPlatformTheme is the context under which Qt looks up the texts of its standard buttons.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace hw
