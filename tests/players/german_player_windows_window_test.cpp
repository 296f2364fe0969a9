// On a German desktop the player editor and the removal speak German also where a sentence names
// the player or a file: the questions and outcomes come from their patterns, and a removed
// player's gap in the editor says so in German.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "players/player_editor.hpp"
#include "players/player_editor_window.hpp"
#include "players/player_removal.hpp"
#include "shell/qt_translations.hpp"
#include "support/temp_data_dir.hpp"
#include "support/widget_lookup.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::TempDataDir;

std::string german_player_line(int number, const std::string& first, const std::string& last) {
    return "\"" + std::to_string(number) + "\",\"" + first + "\",\"" + last +
           "\",\"\",\"\",\"\",\"\",\"m\"\r\n";
}

struct GermanPlayers : ::testing::Test {
    GermanPlayers() {
        prompter.language = qt_wording;
        data.write("players.txt", german_player_line(1, "Pat", "Doe") + german_player_line(2, "Ann", "Lee"));
    }

    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"12/21/97"};
    const ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};
};

TEST_F(GermanPlayers, ARemovalAsksAndTellsInGerman) {
    ASSERT_TRUE(remove_player(data.dir(), prompter, "Ann Lee"));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"Ann Lee wirklich entfernen?", "Ann Lee gelöscht"}));
}

// The reason inside the message is worded too: a snapshot that cannot be written is told whole.
TEST_F(GermanPlayers, ARemovalStoppedByTheSnapshotSaysWhyInGerman) {
    data.write("backups", "a file where the snapshot folder belongs");
    EXPECT_FALSE(remove_player(data.dir(), prompter, "Ann Lee"));
    ASSERT_EQ(prompter.texts().size(), 2u);
    EXPECT_EQ(prompter.texts()[1],
              "Ann Lee wurde nicht entfernt: Ein Schnappschuss aller Daten konnte nicht in " +
                  data.path("backups").string() +
                  " geschrieben werden (der Ordner konnte nicht angelegt werden), daher wurde "
                  "nichts geändert");
}

TEST_F(GermanPlayers, ANewPlayerIsToldInGerman) {
    PlayerRecord boxes;
    boxes.number = "3";
    boxes.first_name = "Bo";
    boxes.last_name = "Kim";
    boxes.sex = "m";
    ASSERT_TRUE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer, boxes).stored);
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"Spieler Bo Kim wurde angelegt"}));
}

TEST_F(GermanPlayers, TheGapOfARemovedPlayerSaysSoInGerman) {
    data.write("players.txt", german_player_line(1, "Pat", "Doe") + german_player_line(3, "Bo", "Kim"));
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::EditRecords));
    PlayerEditorWindow window(WindowContext{data.dir(), &prompter, &clock, {1024, 768}});
    window.show();
    QTest::mouseClick(test::named<QToolButton>(&window, qt_tr("Previous")), Qt::LeftButton);
    QStringList shown;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        shown << box->text();
    }
    EXPECT_EQ(shown.count(QStringLiteral("Spieler gelöscht")), 5)
        << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Neuen Spieler unter Spieler > Neu anlegen")));
}

}  // namespace
}  // namespace hw
