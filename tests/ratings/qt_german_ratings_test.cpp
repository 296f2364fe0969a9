// The world stats and API windows under a German desktop: the messages put together from names
// come out German, "no API on file" is said in German, and no caption is cut.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "datafiles/clock.hpp"
#include "ratings/api_index.hpp"
#include "ratings/api_window.hpp"
#include "ratings/player_ratings_window.hpp"
#include "ratings/world_stats_window.hpp"
#include "ratings_fixture.hpp"
#include "ratings_window_support.hpp"
#include "shell/qt_translations.hpp"
#include "ui/qt_text.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::even_round;
using test::TempDataDir;

// The country and state boxes among the upload boxes.
constexpr std::size_t kCountryBox = 1;
constexpr std::size_t kStateBox = 2;

// Fixture with one player, one tee set and one round, all in a temporary data directory that each
// test gets anew. The windows reach the data, the recorder and the fixed clock through the one
// context.
class GermanRatings : public ::testing::Test {
  protected:
    GermanRatings() {
        // Without this the recorder would not word messages through Qt's translations, and the
        // German texts expected below would not match.
        prompter.language = qt_wording;
        context = WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}};
        test::write_players(data, {test::player("7", "Pat", "Doe")});
        test::write_tee_sets(data, {test::even_tee_set("Oak Valley", "White")});
        // Eighteen holes of 5 strokes on par 4s: 90 strokes against par 72.
        test::write_rounds(data, "7", {even_round("Pat Doe", "Oak Valley", "White", 5)});
    }

    // Clears first, since key clicks add to what the box already holds; real key events also reach
    // the box's typing handlers, which setText would bypass.
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // windows, local to each test, live wholly within its lifetime.
    ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    // Keeps the addresses of the prompter and the clock, so it must not outlive the fixture.
    WindowContext context;
};

TEST_F(GermanRatings, WorldStatsMessagesNameThePlayerAndTheFileInGerman) {
    WorldStatsWindow window(context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::pick(window.player_list(), QStringLiteral("Pat Doe"));
    QTest::mouseClick(window.prepare_button(), Qt::LeftButton);  // no country yet
    type(window.boxes()[kCountryBox], QStringLiteral("USA"));
    type(window.boxes()[kStateBox], QStringLiteral("CA"));
    QTest::mouseClick(window.prepare_button(), Qt::LeftButton);
    // The whole list is compared, so an extra, missing or reordered message fails too.
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "Geben Sie Land und Region von Pat Doe ein und klicken Sie dann auf DATEIEN ERSTELLEN",
                  "LAND UND REGION VON Pat Doe EINGEBEN", "LAND UND REGION VON Pat Doe EINGEBEN",
                  "Senden Sie die Datei DPaDoe7.wld an ZRK (" + submission_address() +
                      ") zur Aufnahme in die Worldstats .. wöchentlich aktualisiert"}));

    // Each caption of the upload frame shows whole beside its box.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A label with a buddy is the caption of a box; other labels and hidden ones are passed
        // over.
        if (label->buddy() != nullptr && label->isVisible()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << std_text(label->text());
        }
    }
}

TEST_F(GermanRatings, TheApiWindowSaysNoLastApiInGermanAndWordsItsWriteFailure) {
    ApiWindow window(context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    test::pick(window.player_list(), QStringLiteral("Pat Doe"));
    EXPECT_EQ(window.last_api_box()->text(), QStringLiteral("k. A."));
    EXPECT_TRUE(prompter.texts().empty());

    // The history file cannot be replaced while a folder stands in its place.
    std::filesystem::remove(data.dir().file("pl7api.txt"));
    // The removal comes first because a directory cannot be created where a file of that name
    // stands; removing an absent file is no error.
    std::filesystem::create_directory(data.dir().file("pl7api.txt"));
    // Called without the window, so the wording is handed in directly and the message comes back
    // in the result.
    const ApiPick pick = pick_api_player(data.dir(), "Pat Doe", ApiHistory::Record, qt_wording);
    EXPECT_EQ(pick.message,
              "Der API konnte nicht in pl7api.txt gespeichert werden: der letzte gespeicherte API bleibt "
              "unverändert");
}

TEST_F(GermanRatings, TheRatingBoxesAreNamedAsOnePhraseOfRowAndCategory) {
    PlayerRatingsWindow window(context);
    EXPECT_EQ(window.rank_boxes()[4]->accessibleName(), QStringLiteral("Rang in SCORE"));
    // The index counts from 0 but the spoken name from 1: row 1 reads as "Vergleich 2".
    EXPECT_EQ(window.reference_boxes()[1][0]->accessibleName(),
              QStringLiteral("Vergleich 2 Fairway-Treffer"));
    EXPECT_EQ(window.average_boxes()[1]->accessibleName(), QStringLiteral("Grüns"));
}

}  // namespace
}  // namespace hw
