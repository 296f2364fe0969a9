// Rounds beyond the hundredth: the round file keeps the last 100 as ever, and every round the
// trim drops goes, byte for byte, to the end of the player's archive, exactly once, whatever
// stops a store part-way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/course_deletion.hpp"
#include "courses/course_fixture.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "players/player_removal.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::round_on;
using test::TempDataDir;

// Round k of Pat's season: played on day k, so that no two rounds are alike.
RoundRecord pats_round(int k, const std::string& course = "Lakeside") {
    RoundRecord round = round_on(k, "Pat Doe", course, "White");
    round.date = std::to_string(1 + (k - 1) / 28 % 12) + "/" + std::to_string(1 + (k - 1) % 28) + "/97";
    round.comments = "round " + std::to_string(k);
    return round;
}

// Pat with rounds 1 to 100 on file, each one line as the program writes it.
std::vector<std::string> season_of_100(const TempDataDir& data) {
    data.write("players.txt", encode_player({"1", "Pat", "Doe", "", "", "", "", "m"}));
    std::vector<std::string> lines;
    std::string content;
    for (int k = 1; k <= kMaxRoundsOnFile; ++k) {
        lines.push_back(encode_round(pats_round(k)));
        content += lines.back();
    }
    data.write("pl1r.txt", content);
    return lines;
}

// A record as it stands on file under another round number.
std::string renumbered(RoundRecord round, int number) {
    round.number = number;
    return encode_round(round);
}

TEST(RoundArchive, EveryRoundBeyondTheHundredthKeepsTheOldestInTheArchive) {
    TempDataDir data;
    const auto original = season_of_100(data);
    constexpr int kMore = 5;
    for (int k = 101; k <= 100 + kMore; ++k) {
        ASSERT_EQ(append_round(data.dir(), "1", pats_round(k)), (StoredRounds{kMaxRoundsOnFile, 1}));
    }

    // The first dropped round is the very line that was on file; each later one was round 1
    // of the file when it went.
    std::string archive = original.front();
    for (int k = 2; k <= kMore; ++k) {
        archive += renumbered(pats_round(k), 1);
    }
    EXPECT_EQ(data.read("pl1ra.txt"), archive);
    std::string rounds;
    for (int k = kMore + 1; k <= 100 + kMore; ++k) {
        rounds += renumbered(pats_round(k), k - kMore);
    }
    EXPECT_EQ(data.read("pl1r.txt"), rounds);
    EXPECT_FALSE(data.exists("pl1ra.trim"));

    const auto archived = read_archive_file(data.dir(), "1");
    ASSERT_TRUE(archived.found);
    ASSERT_EQ(archived.records.size(), static_cast<std::size_t>(kMore));
    for (int k = 1; k <= kMore; ++k) {
        EXPECT_EQ(archived.records[static_cast<std::size_t>(k - 1)].comments, "round " + std::to_string(k));
    }
    EXPECT_FALSE(read_archive_file(data.dir(), "2").found);
}

// A store cut short right after its note was written (a crash): the files are as before, and the
// next start finishes the trim once; finishing again or storing the next round adds nothing twice.
TEST(RoundArchive, TrimCutShortIsFinishedFromItsNoteExactlyOnce) {
    TempDataDir data;
    const auto original = season_of_100(data);
    {
        // Nothing after the note reaches the disk, and the note cannot be taken back either.
        struct CutAfterNote : FileFaultInjector {
            bool should_fail(FileStep step, const std::filesystem::path& path) override {
                const auto name = path.filename().string();
                return (step == FileStep::Open && name != "pl1ra.trim.tmp") ||
                       (step == FileStep::Remove && name == "pl1ra.trim");
            }
        } cut;
        set_file_fault_injector(&cut);
        const auto stored = append_round(data.dir(), "1", pats_round(101));
        set_file_fault_injector(nullptr);
        EXPECT_FALSE(stored);
    }
    ASSERT_TRUE(data.exists("pl1ra.trim"));
    EXPECT_FALSE(data.exists("pl1ra.txt"));

    finish_round_trims(data.dir());
    EXPECT_TRUE(finish_round_trim(data.dir(), "1"));
    EXPECT_FALSE(data.exists("pl1ra.trim"));
    EXPECT_EQ(data.read("pl1ra.txt"), original.front());
    EXPECT_EQ(read_round_file(data.dir(), "1").records.back().comments, "round 101");

    ASSERT_EQ(append_round(data.dir(), "1", pats_round(102)), (StoredRounds{kMaxRoundsOnFile, 1}));
    EXPECT_EQ(data.read("pl1ra.txt"), original.front() + renumbered(pats_round(2), 1));
}

TEST(RoundArchive, ArchiveFollowsThePlayerAndTheCourses) {
    TempDataDir data;
    data.write("players.txt", encode_player({"1", "Pat", "Doe", "", "", "", "", "m"}));
    data.write("bcourse.txt",
               test::contact_lines({test::contact(1, "Lakeside"), test::contact(2, "Pine Hills")}));
    data.write("courses.txt", test::tee_set_lines({test::tee_set(1, "Lakeside", "White"),
                                                   test::tee_set(2, "Pine Hills", "White")}));
    data.write("pl1r.txt", encode_round(pats_round(1, "Pine Hills")));
    data.write("pl1ra.txt", renumbered(pats_round(1, "Lakeside"), 1) +
                                renumbered(pats_round(2, "Pine Hills"), 1) +
                                renumbered(pats_round(3, "Lakeside"), 1));

    RecordingPrompter prompter;
    ASSERT_TRUE(delete_course(data.dir(), prompter, "Pine Hills", [](std::string_view) {}));
    EXPECT_EQ(data.read("pl1ra.txt"),
              renumbered(pats_round(1, "Lakeside"), 1) + renumbered(pats_round(3, "Lakeside"), 1));
    EXPECT_EQ(data.read("pl1r.txt"), "");

    data.write("pl1ra.trim", "0\r\n");
    ASSERT_TRUE(remove_player(data.dir(), prompter, "Pat Doe"));
    for (const char* name : {"pl1r.txt", "pl1ra.txt", "pl1ra.trim"}) {
        EXPECT_FALSE(data.exists(name)) << name;
    }
}

}  // namespace
}  // namespace hw
