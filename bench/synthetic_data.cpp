/*
 * Generates the made-up players, courses, tee sets and rounds that the benchmarks read, and keeps
 * them in the temporary directory between runs. Contacts and tee sets are built first, because
 * each round picks a tee set and takes its pars and names from it. A long history is a second pass
 * over a finished folder: it reads back the tee sets and the first player, then replaces that
 * player's round file and adds an archive. Both passes use generators with fixed seeds, and the
 * folder functions skip the writing when a certain file already exists.
 */
#include "synthetic_data.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw::bench {

namespace {

constexpr std::array<const char*, 8> kFirstNames = {"Pat",  "Jo",  "Alex", "Chris",
                                                    "Dana", "Kim", "Sam",  "Max"};
constexpr std::array<const char*, 8> kLastNames = {"Doe",   "Li",     "Brown", "Garcia",
                                                   "Lopez", "Nguyen", "Ito",   "Smith"};

std::string course_name(int course) {
    return "Course " + std::to_string(course);
}

// Replaces whatever the file held; binary mode keeps the encoded bytes as they are, without
// line-end translation.
void write_whole(const DataDir& dir, std::string_view name, const std::string& content) {
    std::ofstream out(dir.file(name), std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace

void write_synthetic_data(const DataDir& dir, const DataShape& shape) {
    std::filesystem::create_directories(dir.root);
    // The values depend on the order of the draws as well as on the seed: one more or one fewer
    // call to `random` changes everything generated after it.
    std::mt19937 random(12345);
    // Two tee sets share a course, so 20 tee sets give 10 courses; the lower bound keeps one
    // course when the division gives 0.
    const int courses = std::max(1, shape.tee_sets / 2);

    std::string contacts;
    for (int c = 1; c <= courses; ++c) {
        CourseContactRecord contact;
        contact.number = c;
        contact.name = course_name(c);
        contact.town = "Ashford";
        contact.state = "OR";
        contact.fees = "$25";
        contacts += encode_contact(contact);
    }
    write_whole(dir, kContactsFile, contacts);

    std::vector<TeeSetRecord> tee_sets;
    std::string tee_file;
    for (int t = 0; t < shape.tee_sets; ++t) {
        TeeSetRecord tee_set;
        tee_set.number = t + 1;
        // Tee sets 0 and 1 are the White and Blue tees of Course 1, 2 and 3 those of Course 2, and
        // so on.
        tee_set.course = course_name(t / 2 + 1);
        tee_set.tees = t % 2 == 0 ? "White" : "Blue";
        tee_set.rating1 = 70 + (t % 5) * 0.4;
        tee_set.rating2 = 113 + t % 20;
        for (std::size_t h = 0; h < kHoles; ++h) {
            // Pars cycle through 3, 4 and 5, starting one step later for each tee set: 3, 4, 5, 3
            // for t = 0 and 4, 5, 3, 4 for t = 1. A par 4 is then 400 to 479 yards long.
            tee_set.par[h] = 3 + static_cast<double>((h * 7 + static_cast<std::size_t>(t)) % 3);
            tee_set.yardage[h] = tee_set.par[h] * 100 + static_cast<double>(random() % 80);
        }
        tee_file += encode_tee_set(tee_set);
        tee_sets.push_back(tee_set);
    }
    write_whole(dir, kTeeSetsFile, tee_file);

    std::string players;
    for (int p = 1; p <= shape.players; ++p) {
        // The 64 pairs of first and last names repeat among many players, so the number is added
        // to the last name to keep them apart: player 9 is Jo with the last name Li9.
        PlayerRecord player{
            std::to_string(p),
            kFirstNames[static_cast<std::size_t>(p) % kFirstNames.size()],
            std::string(kLastNames[static_cast<std::size_t>(p / 8) % kLastNames.size()]) + std::to_string(p),
            "",
            "Course 1",
            "555-0100",
            "",
            p % 2 == 0 ? "f" : "m"};
        players += encode_player(player);

        std::string rounds;
        for (int r = 1; r <= shape.rounds_per_player; ++r) {
            // Needs at least one tee set, since the remainder by zero is undefined.
            const TeeSetRecord& tee_set = tee_sets[random() % tee_sets.size()];
            RoundRecord round;
            round.number = r;
            round.player = player.display_name();
            round.course = tee_set.course;
            round.tees = tee_set.tees;
            const int kind = r % 10;  // every tenth round a front nine, the next a back nine
            for (int h = 1; h <= kHoles; ++h) {
                if ((kind == 0 && h > 9) || (kind == 1 && h <= 9)) {
                    continue;
                }
                const double par = tee_set.par_of(h);
                HoleEntry& hole = round.holes[static_cast<std::size_t>(h - 1)];
                // On a par 3 the test stops before drawing a number, so the count of draws per
                // round depends on the pars.
                hole.fairway = par != 3 && random() % 2 == 0 ? 1 : 0;
                hole.sand = random() % 5 == 0 ? 1 : 0;
                const int putts = static_cast<int>(random() % 4);
                hole.putts = std::to_string(putts);
                // Strokes are at least one more than the putts, leaving a shot to reach the green.
                // A par 3 with 3 putts and a draw of 0 gives max(4, 2) = 4.
                hole.strokes =
                    number_text(std::max<double>(putts + 1, par - 1 + static_cast<double>(random() % 4)));
            }
            // Days stop at 28 so that the date exists in every month; round 30 is dated 7/3/97.
            round.date = std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 28) + "/97";
            round.comments = r % 7 == 0 ? "windy" : "";
            rounds += encode_round(round);
        }
        write_whole(dir, "pl" + player.number + "r.txt", rounds);
    }
    // Written last, because `synthetic_data_dir` takes this file as the sign that the folder is
    // there.
    write_whole(dir, kPlayersFile, players);
}

// Needs a folder that `write_synthetic_data` has filled with at least one tee set and one player,
// and overwrites the rounds that player had.
void write_long_history(const DataDir& dir, int rounds) {
    std::mt19937 random(1997);
    const std::vector<TeeSetRecord> tee_sets = read_tee_sets(dir).records;
    const std::size_t tee_sets_played = std::min<std::size_t>(kLongHistoryTeeSets, tee_sets.size());
    const std::string name = read_players(dir).records.front().display_name();
    std::string archive;
    std::string on_file;
    const int archived = std::max(0, rounds - kMaxRoundsOnFile);
    for (int r = 0; r < rounds; ++r) {
        // A golfer plays the same tees several rounds running.
        const TeeSetRecord& tee_set = tee_sets[static_cast<std::size_t>(r / 7) % tee_sets_played];
        RoundRecord round;
        // Archived rounds all carry number 1, while those on file count up from 1: with 900 of
        // 1,000 archived, r = 900 becomes 1 and r = 999 becomes 100.
        round.number = r < archived ? 1 : r - archived + 1;
        round.player = name;
        round.course = tee_set.course;
        round.tees = tee_set.tees;
        const int kind = r % 10;
        for (int h = 1; h <= kHoles; ++h) {
            if ((kind == 0 && h > 9) || (kind == 1 && h <= 9)) {
                continue;
            }
            const double par = tee_set.par_of(h);
            HoleEntry& hole = round.holes[static_cast<std::size_t>(h - 1)];
            hole.fairway = par != 3 && random() % 2 == 0 ? 1 : 0;
            hole.sand = random() % 8 == 0 ? 1 : 0;
            const int putts = static_cast<int>(random() % 4);
            hole.putts = std::to_string(putts);
            hole.strokes =
                number_text(std::max<double>(putts + 1, par - 1 + static_cast<double>(random() % 4)));
        }
        // Multiplying before the integer division spreads the rounds evenly over the seasons: with
        // 1,000 rounds, r = 0 to 39 fall in 2000 and r = 999 in 2024.
        const int year = 2000 + r * kLongHistorySeasons / std::max(rounds, 1);
        // Even rounds get a two-digit year and odd ones four digits, so readers meet both forms.
        // Dates are not in order within a season: 12/12/2000 is followed by 1/13/00.
        round.date = std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 28) + "/" +
                     (r % 2 == 0 ? std::to_string(year).substr(2) : std::to_string(year));
        (r < archived ? archive : on_file) += encode_round(round);
    }
    write_whole(dir, "pl1ra.txt", archive);
    write_whole(dir, "pl1r.txt", on_file);
}

DataDir synthetic_data_dir(const DataShape& shape) {
    DataDir dir{std::filesystem::temp_directory_path() /
                ("holtwinder-bench-" + std::to_string(shape.players) + "x" +
                 std::to_string(shape.rounds_per_player) + "x" + std::to_string(shape.tee_sets))};
    if (!std::filesystem::exists(dir.file(kPlayersFile))) {
        write_synthetic_data(dir, shape);
    }
    return dir;
}

DataDir long_history_data_dir(int rounds) {
    // The name spells out the 9 tee sets and 25 seasons as plain text. If those constants or the
    // generated content change, change the name too, or an existing folder with the old data is
    // used again.
    DataDir dir{std::filesystem::temp_directory_path() /
                ("holtwinder-bench-history-9x25-" + std::to_string(rounds))};
    if (!std::filesystem::exists(dir.file("pl1ra.txt"))) {
        write_synthetic_data(dir, {8, 100, 20});
        write_long_history(dir, rounds);
    }
    return dir;
}

}  // namespace hw::bench
