/*
 * Checks deleting a course across the contact, tee set and round files, using delcourse for the
 * bare work and delete_course for the same work behind a warning and a question. A shared fixture
 * writes a small data directory, a deletion runs on it, and the files are then read back as
 * records or compared as whole text. StatusTrail collects the progress texts and RecordingPrompter
 * the messages. The failure test first runs one clean deletion, whose result is the yardstick for
 * the interrupted ones.
 */
#include "courses/course_deletion.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "courses/course_fixture.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::contact;
using test::contact_lines;
using test::round_lines;
using test::round_on;
using test::ScopedFileFault;
using test::tee_set;
using test::tee_set_lines;
using test::TempDataDir;

// Builds one line of eight quoted fields, four of them empty, ended by CR LF. The values go in
// unescaped, so a quote inside a name would break the line.
std::string player_line(const std::string& number, const std::string& first, const std::string& last) {
    return "\"" + number + "\",\"" + first + "\",\"" + last + "\",\"\",\"\",\"\",\"\",\"m\"\r\n";
}

// Contact records 1, 2, 4, 5 (Pine Hills is 2) with White and Blue at Pine Hills; Pat played rounds
// 1 to 5 with round 3 at Pine Hills, Ann played once there and once at "pine hills", Bo has no
// round file, and Cy never played Pine Hills.
void courses_and_rounds(const TempDataDir& data) {
    data.write("bcourse.txt", contact_lines({contact(1, "Lakeside"), contact(2, "Pine Hills"),
                                             contact(4, "Oak Valley"), contact(5, "Hawk's Nest")}));
    // The tee set numbers repeat 2 and jump from 3 to 7, so renumbering shows: without Pine Hills
    // the numbers 1, 2, 7 must become 1, 2, 3.
    data.write("courses.txt",
               tee_set_lines({tee_set(1, "Lakeside", "White"), tee_set(2, "Pine Hills", "White"),
                              tee_set(2, "Oak Valley", "Red"), tee_set(3, "Pine Hills", "Blue"),
                              tee_set(7, "Hawk's Nest", "Gold")}));
    data.write("players.txt", player_line("1", "Pat", "Doe") + player_line("2", "Ann", "Lee") +
                                  player_line("3", "Bo", "Kim") + player_line("4", "Cy", "Ray"));
    data.write("pl1r.txt",
               round_lines(
                   {round_on(1, "Pat Doe", "Lakeside", "White"), round_on(2, "Pat Doe", "Oak Valley", "Red"),
                    round_on(3, "Pat Doe", "Pine Hills", "Blue"), round_on(4, "Pat Doe", "Lakeside", "White"),
                    round_on(5, "Pat Doe", "Hawk's Nest", "Gold")}));
    data.write("pl2r.txt", round_lines({round_on(1, "Ann Lee", "Pine Hills", "White"),
                                        round_on(2, "Ann Lee", "pine hills", "White")}));
    data.write("pl4r.txt", "1,\"Cy Ray\",\"Lakeside\",\"White\"\n");  // an old file, not in our own layout
}

// Lists pl3r.txt although the fixture never writes it, so rounds written for Bo by mistake would
// show up when two snapshots are compared.
const char* const kDataFiles[] = {"bcourse.txt", "courses.txt", "players.txt", "pl1r.txt",
                                  "pl2r.txt",    "pl3r.txt",    "pl4r.txt"};

// Maps each file name to its full text, so comparing two snapshots compares bytes and not parsed
// records.
std::map<std::string, std::string> snapshot(const TempDataDir& data) {
    std::map<std::string, std::string> files;
    for (const char* file : kDataFiles) {
        files[file] = data.read(file);
    }
    return files;
}

// Status texts in order, each run of one text counted once, as the status line shows them.
struct StatusTrail {
    std::vector<std::string> texts;
    // The returned callback holds a pointer to this trail, so the trail must stay alive and in
    // place while the callback is in use. Each text is copied out of its view because the view may
    // not outlive the call.
    StatusLine line() {
        return [this](std::string_view text) {
            if (texts.empty() || texts.back() != text) {
                texts.emplace_back(text);
            }
        };
    }
};

TEST(CourseDeletion, RemovesContactsTeeSetsAndRoundsAndRenumbers) {
    TempDataDir data;
    courses_and_rounds(data);
    // Kept as raw text because the line is not in the program's own layout: reading and rewriting
    // it could change the bytes even with no round removed.
    const std::string untouched = data.read("pl4r.txt");
    StatusTrail status;
    ASSERT_TRUE(delcourse(data.dir(), "Pine Hills", status.line()).complete);

    std::vector<std::pair<int, std::string>> contacts;
    // Contacts 1, 4 and 5 remain once 2 is gone, and they close up to 1, 2, 3 in file order.
    for (const auto& record : read_contacts(data.dir()).records) {
        contacts.emplace_back(record.number, record.name);
    }
    EXPECT_EQ(contacts, (std::vector<std::pair<int, std::string>>{
                            {1, "Lakeside"}, {2, "Oak Valley"}, {3, "Hawk's Nest"}}));
    std::vector<std::pair<int, std::string>> tee_sets;
    for (const auto& record : read_tee_sets(data.dir()).records) {
        tee_sets.emplace_back(record.number, record.course + " " + record.tees);
    }
    EXPECT_EQ(tee_sets, (std::vector<std::pair<int, std::string>>{
                            {1, "Lakeside White"}, {2, "Oak Valley Red"}, {3, "Hawk's Nest Gold"}}));
    // The other courses keep every hole of their tee sets.
    EXPECT_EQ(find_tee_set(data.dir(), "Hawk's Nest", "Gold", Match::First)->yardage,
              tee_set(0, "", "").yardage);

    // Rounds are not renumbered, unlike contacts and tee sets: Pat loses round 3 and keeps 1, 2,
    // 4, 5 with the gap.
    std::vector<int> pat_rounds;
    for (const auto& round : read_round_file(data.dir(), "1").records) {
        pat_rounds.push_back(round.number);
        EXPECT_NE(round.course, "Pine Hills");
    }
    EXPECT_EQ(pat_rounds, (std::vector<int>{1, 2, 4, 5}));
    // The course name is compared with its case, so Ann's "Pine Hills" round goes while "pine
    // hills" stays and keeps its number 2.
    const auto ann_rounds = read_round_file(data.dir(), "2").records;
    ASSERT_EQ(ann_rounds.size(), 1u);
    EXPECT_EQ(ann_rounds[0].course, "pine hills");
    EXPECT_EQ(ann_rounds[0].number, 2);
    // A player without a round file must not be given an empty one by the cascade.
    EXPECT_FALSE(data.exists("pl3r.txt"));
    EXPECT_EQ(data.read("pl4r.txt"), untouched);
    EXPECT_EQ(course_names(data.dir()), (std::vector<std::string>{"Lakeside", "Oak Valley", "Hawk's Nest"}));
    for (const char* temporary : {"bc.tmp", "c.tmp", "pl1r.bak", "pl2r.bak"}) {
        EXPECT_FALSE(data.exists(temporary)) << temporary;
    }

    // The order of these texts is the order of the work: contacts, then tee sets, then rounds. Two
    // round files are rewritten, yet their text appears once because the trail merges repeats.
    EXPECT_EQ(status.texts, (std::vector<std::string>{
                                "Deleting Course", "Adjusting Course Contact Information Database",
                                "Adjusting Course Tee Settings Information Database",
                                "Removing rounds for players on selected course", "Removal complete"}));
}

TEST(CourseDeletion, TwoContactRecordsOfTheNameBothGoAndAGoneNameOnlyRenumbers) {
    TempDataDir data;
    // Both records named Pine Hills must go, and the remaining 3 becomes 1. No players.txt is
    // written here, and the deletion must still count as complete.
    data.write("bcourse.txt",
               contact_lines({contact(3, "Lakeside"), contact(5, "Pine Hills"), contact(9, "Pine Hills")}));
    data.write("courses.txt", tee_set_lines({tee_set(4, "Lakeside", "White")}));
    StatusTrail status;
    ASSERT_TRUE(delcourse(data.dir(), "Pine Hills", status.line()).complete);
    EXPECT_EQ(data.read("bcourse.txt"), contact_lines({contact(1, "Lakeside")}));
    // Repeating the deletion with no match left must succeed and change nothing, since 1 is
    // already the right number. Finishing an interrupted deletion by running it again depends on
    // this.
    ASSERT_TRUE(delcourse(data.dir(), "Pine Hills", status.line()).complete);
    EXPECT_EQ(data.read("bcourse.txt"), contact_lines({contact(1, "Lakeside")}));
    EXPECT_EQ(data.read("courses.txt"), tee_set_lines({tee_set(1, "Lakeside", "White")}));
}

TEST(CourseDeletion, WarningQuestionAndNo) {
    TempDataDir data;
    courses_and_rounds(data);
    const auto before = snapshot(data);
    RecordingPrompter prompter;
    // The single answer declines the question, and the stop message ahead of it is recorded as
    // well.
    prompter.script_answers({false});
    StatusTrail status;
    EXPECT_FALSE(delete_course(data.dir(), prompter, "Pine Hills", status.line()));
    // A name that is no course here is refused without a message: the first call accounts for both
    // messages counted below.
    EXPECT_FALSE(delete_course(data.dir(), prompter, "P", status.line()));
    EXPECT_EQ(snapshot(data), before);
    EXPECT_TRUE(status.texts.empty());
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].kind, RecordingPrompter::Kind::Stop);
    EXPECT_EQ(prompter.messages()[0].text,
              "Pine Hills will be permanently deleted, player rounds at Pine Hills will also be deleted, "
              "click OK to "
              "continue");
    EXPECT_EQ(prompter.messages()[0].title, "Permanent Record Deletion");
    EXPECT_EQ(prompter.messages()[1].kind, RecordingPrompter::Kind::Question);
    EXPECT_EQ(prompter.messages()[1].text, "Really remove Pine Hills?");
    EXPECT_EQ(prompter.messages()[1].title, "OK to delete?");
}

// Every rewrite of the cascade made to fail at each of its steps: every data file is afterwards
// either exactly as before or exactly as after a whole deletion, the user is told which file
// stopped it, and deleting again finishes the work.
TEST(CourseDeletion, AFailureAnywhereLeavesEveryFileWholeAndIsTold) {
    // An undisturbed deletion supplies the two permitted states of each file, before and after.
    TempDataDir reference;
    courses_and_rounds(reference);
    const auto before = snapshot(reference);
    StatusTrail ignored;
    ASSERT_TRUE(delcourse(reference.dir(), "Pine Hills", ignored.line()).complete);
    const auto after = snapshot(reference);

    struct Rewrite {
        const char* data_file;
        const char* temporary;
    };
    // Each data file is paired with the temporary its new content is written to. With four steps
    // for each pair, the loops make 16 separate runs.
    const Rewrite rewrites[] = {{"bcourse.txt", "bc.tmp"},
                                {"courses.txt", "c.tmp"},
                                {"pl1r.txt", "pl1r.bak"},
                                {"pl2r.txt", "pl2r.bak"}};
    for (const auto& rewrite : rewrites) {
        // Opening, writing and syncing are made to fail on the temporary, but renaming on the data
        // file, because the rename fault is registered under the name being replaced.
        for (const auto& [step, file] :
             {std::pair{FileStep::Open, rewrite.temporary}, std::pair{FileStep::Write, rewrite.temporary},
              std::pair{FileStep::Sync, rewrite.temporary}, std::pair{FileStep::Rename, rewrite.data_file}}) {
            SCOPED_TRACE(std::string(file) + " step " + std::to_string(static_cast<int>(step)));
            TempDataDir data;
            courses_and_rounds(data);
            // No answer is scripted, yet the run has to get past the question, or the fault would
            // never be reached.
            RecordingPrompter prompter;
            StatusTrail status;
            {
                // The inner block ends the fault's lifetime before the checks and the second
                // deletion, which has to write the same file successfully.
                ScopedFileFault fault(step, file);
                EXPECT_FALSE(delete_course(data.dir(), prompter, "Pine Hills", status.line()));
                // Exactly one failure means the cascade stops at the first one and does not try
                // the step again.
                EXPECT_EQ(fault.failures(), 1);
            }
            // Files earlier in the cascade may already be new while later ones are still old; what
            // is ruled out is a file holding part of each.
            for (const auto& [name, content] : snapshot(data)) {
                EXPECT_TRUE(content == before.at(name) || content == after.at(name)) << name;
            }
            // The file whose rewrite failed has to be the old one, not merely one of the two
            // permitted states.
            EXPECT_EQ(data.read(rewrite.data_file), before.at(rewrite.data_file));
            EXPECT_FALSE(data.exists(rewrite.temporary));
            EXPECT_NE(status.texts.back(), "Removal complete");
            EXPECT_EQ(prompter.texts().back(),
                      "Deleting Pine Hills stopped: " + std::string(rewrite.data_file) +
                          " could not be written. The files rewritten before it hold the "
                          "change; delete Pine Hills again to finish.");

            // The retry meets a mix of finished and unfinished files and must reach the same bytes
            // as the undisturbed run, so files already done must come through unchanged.
            EXPECT_TRUE(delete_course(data.dir(), prompter, "Pine Hills", status.line()));
            EXPECT_EQ(snapshot(data), after);
        }
    }
}

}  // namespace
}  // namespace hw
