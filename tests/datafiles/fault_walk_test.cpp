// Every write a golfer can start, made to fail at each of its file steps in turn (open, write,
// sync, rename, remove): afterwards every data file is exactly as before or exactly as after a
// clean run, nothing is left lying about, and the golfer was told, never shown a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backup/snapshots.hpp"
#include "courses/course_deletion.hpp"
#include "courses/course_fixture.hpp"
#include "courses/course_store.hpp"
#include "datafiles/clock.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "players/player_editor.hpp"
#include "players/player_removal.hpp"
#include "ratings/api_index.hpp"
#include "ratings/world_stats.hpp"
#include "roundentry/round_entry.hpp"
#include "support/file_fault.hpp"
#include "support/temp_data_dir.hpp"
#include "ui/recording_prompter.hpp"

namespace hw {
namespace {

using test::contact;
using test::round_on;
using test::StepWalker;
using test::tee_set;
using test::TempDataDir;

// --- The data directory every operation starts from -------------------------------------------

std::string player_line(const std::string& number, const std::string& first, const std::string& last) {
    return encode_player({number, first, last, "", "", "", "", "m"});
}

// Pat (1) and Ann (2) have played Pine Hills; Cy (3) has exactly 100 rounds on file, none there.
// Every player has a round file, a starting index line and an API history; Ann and Cy have
// archived rounds, Ann's partly from Pine Hills. Number 4 belonged to a player whose removal
// could not delete the files: the next new player gets that number.
void golfers_and_courses(const TempDataDir& data) {
    data.write("players.txt", player_line("1", "Pat", "Doe") + player_line("2", "Ann", "Lee") +
                                  player_line("3", "Cy", "Ray"));
    data.write("bcourse.txt", test::contact_lines({contact(1, "Lakeside"), contact(2, "Pine Hills"),
                                                   contact(3, "Oak Valley")}));
    data.write("courses.txt",
               test::tee_set_lines({tee_set(1, "Lakeside", "White"), tee_set(2, "Pine Hills", "White"),
                                    tee_set(3, "Pine Hills", "Blue"), tee_set(4, "Oak Valley", "Red")}));
    data.write("pl1r.txt", test::round_lines({round_on(1, "Pat Doe", "Lakeside", "White"),
                                              round_on(2, "Pat Doe", "Pine Hills", "Blue"),
                                              round_on(3, "Pat Doe", "Oak Valley", "Red")}));
    data.write("pl2r.txt", test::round_lines({round_on(1, "Ann Lee", "Pine Hills", "White"),
                                              round_on(2, "Ann Lee", "Lakeside", "White")}));
    std::vector<RoundRecord> hundred;
    for (int number = 1; number <= kMaxRoundsOnFile; ++number) {
        hundred.push_back(round_on(number, "Cy Ray", number % 2 == 0 ? "Lakeside" : "Oak Valley",
                                   number % 2 == 0 ? "White" : "Red"));
    }
    data.write("pl3r.txt", test::round_lines(hundred));
    data.write("pl2ra.txt", test::round_lines({round_on(1, "Ann Lee", "Pine Hills", "Blue"),
                                               round_on(1, "Ann Lee", "Lakeside", "White")}));
    data.write("pl3ra.txt", test::round_lines({round_on(1, "Cy Ray", "Oak Valley", "Red")}));
    data.write("pl4r.txt", test::round_lines({round_on(1, "Al Old", "Lakeside", "White")}));
    data.write("pl4ra.txt", test::round_lines({round_on(1, "Al Old", "Lakeside", "White")}));
    data.write("pl4hc.txt", "\"5/1/97\",22.1\r\n");
    data.write("pl4api.txt", "\"9.9\"\r\n");
    for (const char* number : {"1", "2", "3"}) {
        data.write(std::string("pl") + number + "hc.txt", "\"5/3/97\",36.4\r\n");
        data.write(std::string("pl") + number + "api.txt", "\"14.2\"\r\n");
    }
}

using Snapshot = std::map<std::string, std::string>;

constexpr const char* kAbsent = "<absent>";

std::string state_of(const Snapshot& files, const std::string& name) {
    const auto found = files.find(name);
    return found == files.end() ? kAbsent : found->second;
}

// --- The operations ----------------------------------------------------------------------------

struct Outcome {
    bool succeeded = false;
    std::vector<std::string> messages;  // every message box, questions included
    std::vector<std::string> status;    // the status line's texts, where the operation has one
};

// How the files of an operation may stand after a failure.
enum class Commit {
    // All or nothing: every file as before.
    Whole,
    // players.txt decides: as before with everything else, or as after with each per-player file
    // as before or after, and every file left named to the golfer.
    PlayersFirst,
    // A cascade over many files that can run again: each file as before or after, the course still
    // listed (so that the golfer can pick it again), and running it again finishes the work.
    Resumable,
};

struct Operation {
    const char* name;
    Commit commit;
    std::function<Outcome(const DataDir&)> run;
    std::string success;  // the message or status text of a stored change ("" where there is none)
    std::string failure;  // part of the message that tells the golfer the change was not made
    // Files of nobody (a removed player's leftovers) that a failed run may have deleted already.
    std::set<std::string> may_vanish = {};
};

Outcome told(const RecordingPrompter& prompter, bool succeeded) {
    return {succeeded, prompter.texts(), {}};
}

CourseForm pine_hills_blue_with_a_new_pro() {
    CourseForm form = test::valid_form("2", "Pine Hills", "Blue");
    form.pro = "Dee Marsh";
    return form;
}

// A whole round of pars entered on the card and stored.
Outcome store_round(const DataDir& dir, const std::string& player) {
    RecordingPrompter prompter;
    RoundEntry entry(dir, prompter, "5/3/97");
    entry.load_lists();
    entry.set_player(player);
    entry.choose_player();
    entry.set_course("Lakeside");
    entry.choose_course();
    entry.set_tees("White");
    entry.choose_tees();
    entry.click_holes(HolesChoice::Eighteen);
    while (entry.hole_to_enter()) {
        entry.set_putts("2");
        entry.set_score(entry.panel().par);
        entry.next_hole();
    }
    const bool stored = entry.saveround();
    return told(prompter, stored);
}

Outcome show_all(const std::vector<std::string>& messages, bool succeeded) {
    RecordingPrompter prompter;
    for (const auto& message : messages) {
        prompter.notice(message);
    }
    return told(prompter, succeeded);
}

WorldStatsBoxes world_stats_boxes() {
    WorldStatsBoxes boxes;
    boxes.id = "DPaDoe1";
    boxes.country = "USA";
    boxes.state = "OR";
    return boxes;
}

std::vector<Operation> operations() {
    return {
        {"saving a new player",
         Commit::Whole,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             const FixedClock clock("5/4/97");
             const auto save = saveplayer(dir, prompter, clock, PlayerEditorMode::NewPlayer,
                                          {"4", "Bo", "Kim", "", "", "", "", "f"});
             return told(prompter, save.stored);
         },
         "Player Bo Kim added to files",
         "could not be",
         {"pl4r.txt", "pl4ra.txt", "pl4hc.txt", "pl4api.txt"}},
        {"saving an edited player", Commit::Whole,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             const FixedClock clock("5/4/97");
             const auto save = saveplayer(dir, prompter, clock, PlayerEditorMode::EditPlayers,
                                          {"2", "Ann", "Lee", "Annie", "Lakeside", "", "", "f"});
             return told(prompter, save.stored);
         },
         "", "could not be"},
        {"removing a player", Commit::PlayersFirst,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             const bool removed = remove_player(dir, prompter, "Ann Lee");
             return told(prompter, removed);
         },
         "Ann Lee deleted", "could not be"},
        {"saving a new course tee set", Commit::Whole,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             const auto saved =
                 save_new_tee_set(dir, prompter, test::valid_form("4", "Birch Run", "White"), false);
             return told(prompter, saved == NewTeeSetSave::AnotherSet || saved == NewTeeSetSave::Finished);
         },
         std::string(kCourseArchived), "could not be"},
        {"saving changes to a course", Commit::Whole,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             const auto number = save_course_changes(dir, prompter, pine_hills_blue_with_a_new_pro());
             return told(prompter, number.has_value());
         },
         std::string(kCourseChangesArchived), "could not be"},
        {"deleting a course", Commit::Resumable,
         [](const DataDir& dir) {
             RecordingPrompter prompter;
             std::vector<std::string> status;
             const bool deleted =
                 delete_course(dir, prompter, "Pine Hills", [&status](std::string_view text) {
                     if (status.empty() || status.back() != text) {
                         status.emplace_back(text);
                     }
                 });
             return Outcome{deleted, prompter.texts(), status};
         },
         std::string(kRemovalComplete), "could not be"},
        {"storing a round", Commit::Whole, [](const DataDir& dir) { return store_round(dir, "Pat Doe"); },
         std::string(round_entry_texts::kStored), "round NOT stored"},
        {"storing the 101st round", Commit::Whole,
         [](const DataDir& dir) { return store_round(dir, "Cy Ray"); },
         std::string(round_entry_texts::kStored), "round NOT stored"},
        {"choosing the current player", Commit::Whole,
         [](const DataDir& dir) {
             const bool written = write_current_player(dir, "Ann Lee");
             return show_all(written ? std::vector<std::string>{}
                                     : std::vector<std::string>{"current.plr cannot be written"},
                             written);
         },
         "", "cannot be written"},
        {"opening an editor for a new record", Commit::Whole,
         [](const DataDir& dir) {
             const bool written = write_window_mode(dir, WindowMode::NewRecord);
             return show_all(
                 written ? std::vector<std::string>{} : std::vector<std::string>{"io.tmp cannot be written"},
                 written);
         },
         "", "cannot be written"},
        {"recording the API history", Commit::Whole,
         [](const DataDir& dir) {
             const ApiPick pick = pick_api_player(dir, "Pat Doe", ApiHistory::Record);
             return show_all(pick.message.empty() ? std::vector<std::string>{} : std::vector{pick.message},
                             pick.outcome == ApiPick::Outcome::Computed && pick.message.empty());
         },
         "", "could not be"},
        {"preparing the world stats file", Commit::Whole,
         [](const DataDir& dir) {
             const auto prepared =
                 prepare_world_stats(dir, "Pat Doe", world_stats_boxes(), kDefaultSubmissionAddress);
             return show_all(prepared.messages, prepared.file_prepared);
         },
         prepared_message(world_stats_file_name(world_stats_boxes().id), kDefaultSubmissionAddress),
         "could not be"},
    };
}

bool contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool any_mentions(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

// The clean run's result: the files before and after it, and the steps it took.
struct CleanRun {
    Snapshot before;
    Snapshot after;
    std::vector<std::string> steps;
};

CleanRun clean_run(const Operation& operation) {
    TempDataDir data;
    golfers_and_courses(data);
    CleanRun run{data.files(), {}, {}};
    Outcome outcome;
    {
        StepWalker counter(0);
        outcome = operation.run(data.dir());
        run.steps = counter.steps();
    }
    EXPECT_TRUE(outcome.succeeded);
    if (!operation.success.empty()) {
        EXPECT_TRUE(contains(outcome.messages, operation.success) ||
                    contains(outcome.status, operation.success));
    }
    run.after = data.files();
    EXPECT_NE(run.after, run.before) << "the operation changed nothing";
    return run;
}

// What a failure at one step may leave, by the operation's kind of commit.
void check_after_failure(const Operation& operation, const CleanRun& clean, const TempDataDir& data,
                         const Outcome& outcome) {
    const Snapshot now = data.files();
    std::set<std::string> names;
    for (const Snapshot* files : {&clean.before, &clean.after, &now}) {
        for (const auto& [name, content] : *files) {
            names.insert(name);
        }
    }
    std::vector<std::string> old_files;
    for (const auto& name : names) {
        const std::string state = state_of(now, name);
        const bool old = state == state_of(clean.before, name);
        const bool changed = state == state_of(clean.after, name);
        const bool vanished = state == kAbsent && operation.may_vanish.count(name) > 0;
        EXPECT_TRUE(old || changed || vanished)
            << name << " is neither as before nor as after: a file left behind or half written";
        if (vanished) {
            continue;
        }
        if (old && !changed) {
            old_files.push_back(name);
        }
    }

    Snapshot kept_before = clean.before;
    for (const auto& name : operation.may_vanish) {
        if (!now.count(name)) {
            kept_before.erase(name);
        }
    }
    const bool all_old = now == kept_before;
    EXPECT_FALSE(contains(outcome.messages, operation.success) && !operation.success.empty())
        << "success shown";
    EXPECT_FALSE(contains(outcome.status, operation.success) && !operation.success.empty())
        << "success shown on the status line";
    EXPECT_TRUE(any_mentions(outcome.messages, operation.failure)) << "the golfer was not told";

    switch (operation.commit) {
        case Commit::Whole:
            EXPECT_TRUE(all_old) << "part of the change was kept";
            EXPECT_FALSE(outcome.succeeded);
            break;
        case Commit::PlayersFirst:
            if (contains(old_files, kPlayersFile)) {
                EXPECT_TRUE(all_old) << "a player's files went while the player stayed";
                EXPECT_FALSE(outcome.succeeded);
            } else {
                EXPECT_TRUE(outcome.succeeded);
                for (const auto& name : old_files) {
                    EXPECT_TRUE(any_mentions(outcome.messages, name)) << name << " was left without a word";
                }
            }
            break;
        case Commit::Resumable:
            EXPECT_FALSE(outcome.succeeded);
            EXPECT_EQ(state_of(now, std::string(kContactsFile)),
                      state_of(clean.before, std::string(kContactsFile)))
                << "the course no longer listed, so its deletion cannot be finished";
            break;
    }
}

TEST(FaultWalk, EveryStepOfEveryWriteLeavesWholeFilesAndTellsTheGolfer) {
    // Every run names its snapshot by the same time, so that the runs' steps can be compared.
    struct FixedBackupTime {
        FixedBackupTime() { fix_backup_time(BackupTime{2026, 12, 16, 17, 40, 5}); }
        ~FixedBackupTime() { fix_backup_time(std::nullopt); }
    } fixed_time;
    std::size_t positions = 0;
    const auto walked = operations();
    for (const auto& operation : walked) {
        SCOPED_TRACE(operation.name);
        const CleanRun clean = clean_run(operation);
        ASSERT_FALSE(clean.steps.empty()) << "the operation took no file step";
        std::cout << "[ fault walk ] " << operation.name << ": " << clean.steps.size() << " steps\n";
        positions += clean.steps.size();

        for (int n = 1; n <= static_cast<int>(clean.steps.size()); ++n) {
            SCOPED_TRACE("step " + std::to_string(n) + " of " + std::to_string(clean.steps.size()) + ": " +
                         clean.steps[static_cast<std::size_t>(n - 1)]);
            TempDataDir data;
            golfers_and_courses(data);
            Outcome outcome;
            {
                StepWalker walker(n);
                outcome = operation.run(data.dir());
                ASSERT_GE(walker.steps().size(), static_cast<std::size_t>(n)) << "the fault never struck";
                EXPECT_EQ(walker.steps()[static_cast<std::size_t>(n - 1)],
                          clean.steps[static_cast<std::size_t>(n - 1)]);
            }
            check_after_failure(operation, clean, data, outcome);

            if (!outcome.succeeded) {
                // The golfer tries again: the work is done exactly once, nothing stored twice.
                const Outcome again = operation.run(data.dir());
                EXPECT_TRUE(again.succeeded);
                EXPECT_EQ(data.files(), clean.after) << "trying again did not end as a clean run";
            }
        }
    }
    std::cout << "[ fault walk ] " << positions << " positions over " << walked.size() << " operations\n";
}

// Number 4 is handed out again while its former player's files are still there (their removal
// failed): the new player starts with an empty round file, no archive, no API history and only
// its own starting index line.
TEST(FaultWalk, NewPlayerOnAFreedNumberStartsWithNothingOfTheFormerOne) {
    TempDataDir data;
    golfers_and_courses(data);
    RecordingPrompter prompter;
    const FixedClock clock("5/4/97");
    ASSERT_TRUE(saveplayer(data.dir(), prompter, clock, PlayerEditorMode::NewPlayer,
                           {"4", "Bo", "Kim", "", "", "", "", "f"})
                    .stored);
    EXPECT_EQ(data.read("pl4r.txt"), "");
    EXPECT_FALSE(data.exists("pl4ra.txt"));
    EXPECT_FALSE(data.exists("pl4api.txt"));
    EXPECT_EQ(data.read("pl4hc.txt"), starting_index_line("5/4/97", "f"));
}

}  // namespace
}  // namespace hw
