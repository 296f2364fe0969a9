// On a German desktop a screen reader hears the Round Entry card's cells by German names put
// together from a pattern and the hole's number, and the window tells in German where a first
// course comes from.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <memory>

#include "datafiles/clock.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "round_entry_fixture.hpp"
#include "roundentry/round_entry_window.hpp"
#include "shell/qt_translations.hpp"
#include "support/accessible_controls.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

// Members are destroyed in reverse order: the window goes first, while the clock, prompter and
// data folder it was given still exist, and the translations, built before everything else here,
// go last.
struct GermanRoundEntry : ::testing::Test {
    // Replaces the window of an earlier call, so a pointer that call returned is no longer valid.
    RoundEntryWindow* open(DistanceUnit distances) {
        window = std::make_unique<RoundEntryWindow>(
            WindowContext{data.dir(), &prompter, &clock, ScreenSize{1280, 1024}, distances});
        return window.get();
    }

    // The locale is given outright, so the test runs in German whatever language the machine is
    // set to.
    const ProgramTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    test::TempDataDir data;
    RecordingPrompter prompter;
    FixedClock clock{"5/3/97"};
    std::unique_ptr<RoundEntryWindow> window;
};

// The records are appended before a window is opened, and both windows of the table read the same
// folder.
TEST_F(GermanRoundEntry, TheCardsCellsAreHeardByGermanNames) {
    ASSERT_TRUE(append_player(data.dir(), {"1", "Pat", "Doe", "", "", "", "", "m"}));
    ASSERT_TRUE(append_contact(data.dir(), {1, "Oak Valley", "", "", "", "", "", false, false, "", false}));
    ASSERT_TRUE(append_tee_set(data.dir(), test::white_tees()));
    const struct {
        DistanceUnit distances;
        std::vector<const char*> heard;
        std::vector<const char*> gone;
    } cases[] = {
        {DistanceUnit::Yards,
         {"Loch 1", "Yards 7", "Par 9", "Fairway 10", "Sand 12", "Putts 17", "Schläge 18", "OUT Putts",
          "OUT Schläge", "IN Putts", "IN Schläge", "Putts gesamt", "Schläge gesamt", "Par gesamt",
          "Score zu Par"},
         {"Hole 1", "Strokes 18", "SCORE to par", "ALL putts"}},
        {DistanceUnit::Metres, {"Meter 7", "Loch 18"}, {"Metres 7", "Yards 7"}},
    };
    for (const auto& c : cases) {
        RoundEntryWindow* shown = open(c.distances);
        for (const char* name : c.heard) {
            EXPECT_NE(test::accessible_named(*shown, QString::fromUtf8(name)), nullptr) << name;
        }
        // Names that must be absent: the English ones, and in metres also the German "Yards 7",
        // since that row is now heard as "Meter 7".
        for (const char* name : c.gone) {
            EXPECT_EQ(test::accessible_named(*shown, QString::fromUtf8(name)), nullptr) << name;
        }
    }
}

// No course is put on file here, because the hint is for a folder without one.
TEST_F(GermanRoundEntry, AFirstRoundInANewFolderSaysInGermanWhereACourseComesFrom) {
    RoundEntryWindow* shown = open(DistanceUnit::Yards);
    const auto* hint = shown->findChild<QLabel*>(QStringLiteral("no_course_hint"));
    // A fatal check, since the next line reads through the pointer.
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Noch kein Platz erfasst: mit Platz > Neu einen anlegen"));
}

}  // namespace
}  // namespace hw
