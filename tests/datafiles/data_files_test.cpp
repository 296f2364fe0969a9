// The players, round and course files and the operations every window shares.
#include <gtest/gtest.h>

#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"
#include "support/temp_data_dir.hpp"

namespace hw {
namespace {

using test::TempDataDir;

// Fills the eight fields of a player in file order: number, first and last name, four empty texts
// and the closing "m". Braces without field names tie this helper to the order in which the record
// declares its fields.
PlayerRecord player(std::string number, std::string first, std::string last) {
    return {std::move(number), std::move(first), std::move(last), "", "", "", "", "m"};
}

// Builds a round in which all holes are alike, so a test can change one hole and know what its
// neighbours hold. The round number is left at its default: append_round gives its own, and tests
// that encode the round directly set it where it matters.
RoundRecord eighteen_holes(std::string player_name, std::string course = "Oak Valley") {
    RoundRecord round;
    round.player = std::move(player_name);
    round.course = std::move(course);
    round.tees = "White";
    for (auto& hole : round.holes) {
        // Two marks as bare numbers, then two texts, the last of them the strokes. The file keeps
        // this order, so a hole is written as 1,0,"2","4".
        hole = {1, 0, "2", "4"};
    }
    round.date = "5/3/97";
    round.comments = "windy";
    return round;
}

// Players 1 and 3 share a name on purpose: only a repeated name can show that Match::First and
// Match::Last pick different records.
TEST(PlayersFile, RoundTripsAndLooksUpByDisplayName) {
    TempDataDir data;
    ASSERT_TRUE(append_player(data.dir(), player("1", "Pat", "Doe")));
    ASSERT_TRUE(append_player(data.dir(), player("2", "Jo", "Li")));
    ASSERT_TRUE(append_player(data.dir(), player("3", "Pat", "Doe")));
    // The expected text runs on into the second record, so the CR LF between records and the
    // quotes around the number are checked along with the fields.
    EXPECT_TRUE(
        data.read("players.txt").starts_with("\"1\",\"Pat\",\"Doe\",\"\",\"\",\"\",\"\",\"m\"\r\n\"2\","));

    const auto players = read_players(data.dir());
    ASSERT_TRUE(players.found);
    ASSERT_EQ(players.records.size(), 3u);
    EXPECT_EQ(players.records[1].display_name(), "Jo Li");
    EXPECT_EQ(player_number_by_name(data.dir(), "Pat Doe", Match::Last), "3");
    EXPECT_EQ(player_number_by_name(data.dir(), "Pat Doe", Match::First), "1");
    EXPECT_EQ(player_number_by_name(data.dir(), "pat doe"), std::nullopt);  // exact comparison
    // Two blanks in the name asked for do not match the single blank that joins first and last
    // name.
    EXPECT_EQ(player_number_by_name(data.dir(), "Pat  Doe"), std::nullopt);
}

// The lookup spells the display name from the fields without building it: names with blanks
// inside, empty names and near misses find the player the display names of the records find.
TEST(PlayersFile, LooksUpTheNumberTheDisplayNamesOfTheRecordsGive) {
    TempDataDir data;
    // The first two pairs split differently but both spell "Mary Ann Lee", so a lookup has to
    // compare the joined name and not field by field. An empty first or last name still leaves the
    // joining blank: " Doe" and "Pat ".
    const std::pair<std::string, std::string> names[] = {{"Mary Ann", "Lee"}, {"Mary", "Ann Lee"},
                                                         {"", "Doe"},         {"Pat", ""},
                                                         {"Pat", "Doe Jr"},   {"Pa", "t Doe"}};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // Numbers follow the position in the list, from 1, so a number that comes back tells which
        // pair was found.
        ASSERT_TRUE(
            append_player(data.dir(), player(std::to_string(i + 1), names[i].first, names[i].second)));
    }
    const auto records = read_players(data.dir()).records;
    // "Pat Doe" is a near miss: the list has "Pat" with "Doe Jr" and "Pa" with "t Doe", which
    // spell "Pat Doe Jr" and "Pa t Doe". A single blank would need a player with both names empty,
    // and there is none.
    for (const std::string name : {"Mary Ann Lee", " Doe", "Pat ", "Pat Doe", "Pat Doe Jr", "Pa t Doe",
                                   "Mary Ann", "Mary Ann Le", "", " "}) {
        for (const Match match : {Match::First, Match::Last}) {
            // The lookup in the file is held against the one over records already read, so the two
            // must agree on misses as well as on hits.
            EXPECT_EQ(player_number_by_name(data.dir(), name, match),
                      player_number_by_name(records, name, match))
                << '"' << name << '"';
        }
    }
    // The loop only shows that both lookups agree. This fixes one answer outright: players 1 and 2
    // both spell this name, and the last is 2.
    EXPECT_EQ(player_number_by_name(data.dir(), "Mary Ann Lee", Match::Last), "2");
}

// An absent file is no error: the list is empty, and found is what tells it apart from a file that
// is there but has no records.
TEST(PlayersFile, AbsentFileReadsEmpty) {
    TempDataDir data;
    const auto players = read_players(data.dir());
    EXPECT_FALSE(players.found);
    EXPECT_TRUE(players.records.empty());
    EXPECT_TRUE(read_tee_sets(data.dir()).records.empty());
    EXPECT_TRUE(read_contacts(data.dir()).records.empty());
}

// The number becomes part of a path, "pl" + number + ending, so a text with anything but digits in
// it gives no path at all. Blanks around the number are dropped first, and " 7 " names the same
// file as "7".
TEST(PlayerFiles, OnlyAllDigitNumbersNameAFile) {
    TempDataDir data;
    EXPECT_EQ(player_file(data.dir(), "7", "r.txt"), data.path("pl7r.txt"));
    EXPECT_EQ(player_file(data.dir(), " 7 ", "api.txt"), data.path("pl7api.txt"));
    for (const char* hostile : {"../x", "", "1/2", "..", "7a", "-1"}) {
        EXPECT_EQ(player_file(data.dir(), hostile, "r.txt"), std::nullopt) << hostile;
    }
}

TEST(RoundFile, RecordReadsBackFieldForField) {
    RoundRecord front = eighteen_holes("Pat Doe");
    for (int h = 10; h <= 18; ++h) {
        // Holes count from 1 and the array from 0, so hole 10 is element 9. A default hole is
        // written as 0,0,"","", which is what the line ends with before the date.
        front.holes[static_cast<std::size_t>(h - 1)] = {};
    }
    front.number = 12;
    const std::string line = encode_round(front);
    EXPECT_TRUE(line.starts_with("12,\"Pat Doe\",\"Oak Valley\",\"White\",1,0,\"2\",\"4\",1,0,\"2\",\"4\","));
    EXPECT_TRUE(line.ends_with(",0,0,\"\",\"\",\"5/3/97\",\"windy\"\r\n"));
    const auto parsed = parse_rounds(line);
    ASSERT_EQ(parsed.size(), 1u);
    // The whole record is compared, so a field that is written but not read back, or read into the
    // wrong place, shows here.
    EXPECT_EQ(parsed[0], front);
}

// The three values are the first hole, the last hole and how many were played. An empty score on
// hole 10 means the front nine only, and a "0" on hole 1 means the back nine only.
TEST(RoundFile, NineDetection) {
    RoundRecord round = eighteen_holes("Pat Doe");
    EXPECT_EQ(holes_played(round), (HolesPlayed{1, 18, 18}));
    // Element 9 is hole 10, the first of the back nine. Holes 11 to 18 still have strokes, so this
    // one hole decides.
    round.holes[9].strokes = "";
    EXPECT_EQ(holes_played(round), (HolesPlayed{1, 9, 9}));
    round = eighteen_holes("Pat Doe");
    round.holes[0].strokes = "0";
    EXPECT_EQ(holes_played(round), (HolesPlayed{10, 18, 9}));
    round.holes[9].strokes = "";  // both tests hold: the back nine wins
    EXPECT_EQ(holes_played(round), (HolesPlayed{10, 18, 9}));
}

// The line with the first `from` in it replaced by `to`: a hand edit.
std::string replaced(std::string line, std::string_view from, std::string_view to) {
    // The text to replace must be in the line: find would otherwise give npos and replace would
    // throw, which fails the test instead of letting it pass on an unedited line. Only the first
    // match changes, so callers choose a text that stands once or comes first where they want it.
    line.replace(line.find(from), from.size(), to);
    return line;
}

// Every round of the content as the statistics take it.
std::vector<RoundNumbers> numbers_of(std::string_view content) {
    std::vector<RoundNumbers> rounds;
    RecordReader reader(content);
    // The reader keeps the position, and each call takes one record from it. The loop ends only
    // because next_round_numbers moves the reader on, even over a broken record.
    while (!reader.at_end()) {
        rounds.push_back(next_round_numbers(reader));
    }
    return rounds;
}

// What a hand-edited record's values count as: numbers with blanks, periods and more digits than a
// count has are taken by their numeric value, a text where a number should be is 0, and what
// follows a closing quote is no part of the field.
TEST(RoundFile, HandEditedValuesCountAsTheirNumericValue) {
    RoundRecord round = eighteen_holes("Pat Doe");
    round.number = 7;
    // Hole 3 differs from the others so that the edits below hit it alone: "10" in quotes and
    // 0,1,"3" occur nowhere else in the line.
    round.holes[2] = {0, 1, "3", "10"};
    const std::string line = encode_round(round);
    const auto edited = [&line](std::string_view from, std::string_view to) {
        return replaced(line, from, to);
    };
    struct Case {
        std::string content;
        HoleNumbers hole_3;
    };
    const Case cases[] = {
        {line, {0, 1, 3, 10}},
        {edited("\"10\"", "\"1000\""), {0, 1, 3, 1000}},
        {edited("\"10\"", "\"4.5\""), {0, 1, 3, 4.5}},
        {edited("\"10\"", "\" 10\""), {0, 1, 3, 10}},
        {edited("\"10\"", "10"), {0, 1, 3, 10}},       // strokes bare
        {edited("\"10\"", "\"10\"x"), {0, 1, 3, 10}},  // something after the closing quote
        {edited("\"10\"", "\"ten\""), {0, 1, 3, 0}},
        {edited("\"10\"", "\"\""), {0, 1, 3, 0}},
        {edited("0,1,\"3\"", "0, 1 ,\"3\""), {0, 1, 3, 10}},  // blanks around a mark
    };
    for (const Case& c : cases) {
        const auto rounds = numbers_of(c.content);
        ASSERT_EQ(rounds.size(), 1u) << c.content;
        // Hole 3 carries the edit. Hole 1 and the course stand before it and the date after it, so
        // an edit that shifted the fields behind it would show in the date.
        EXPECT_EQ(rounds[0].hole(3), c.hole_3) << c.content;
        EXPECT_EQ(rounds[0].hole(1), (HoleNumbers{1, 0, 2, 4})) << c.content;
        EXPECT_EQ(rounds[0].course, "Oak Valley");
        EXPECT_EQ(rounds[0].date, "5/3/97");
    }
}

// Records written before the line rules (LF line ends, no line end on the last record) read as the
// rounds they hold; a line end inside a text or a field too many shifts what follows but never
// reads past the content.
TEST(RoundFile, RecordsWithOtherLineEndsReadAsTheirRounds) {
    const RoundRecord round = eighteen_holes("Pat Doe");
    const std::string line = encode_round(round);
    // The last two characters of an encoded round are its CR LF. Cutting them off and adding LF
    // gives the older line end, and cutting them off alone gives a last record with no line end.
    const std::string lf_only = line.substr(0, line.size() - 2) + "\n";
    const std::string unended = line.substr(0, line.size() - 2);
    // The record without a line end comes last, since a record after it would run on in the same
    // line.
    for (const std::string& content : {line + line, line + unended, lf_only + line, lf_only + lf_only}) {
        const auto rounds = numbers_of(content);
        ASSERT_EQ(rounds.size(), 2u) << content;
        EXPECT_EQ(rounds[0], rounds[1]) << content;
        EXPECT_EQ(rounds[1].tees, "White");
        EXPECT_EQ(rounds[1].hole(18), (HoleNumbers{1, 0, 2, 4}));
    }
    std::string broken = line;
    // The line end goes inside the quoted course name, in place of its blank, so one record now
    // covers two lines.
    broken.replace(broken.find("Oak Valley"), 10, "Oak\r\nValley");
    // The other contents are a line cut by its last nine characters, which are "windy" with its
    // quotes and the CR LF, then an empty line between two records, and a quote that is not
    // closed.
    for (const std::string& content :
         {broken + line, line.substr(0, line.size() - 9), line + "\r\n" + line, line + "\"unclosed"}) {
        // Reads each beginning of the content, from nothing to the whole, so that the text ends
        // once at every position: within a number, inside quotes, between CR and LF. The values do
        // not matter here, only that reading stops at the end.
        for (std::size_t at = 0; at <= content.size(); ++at) {
            (void)numbers_of(content.substr(0, at));  // under the sanitizers: no read past the end
        }
    }
}

// The result holds the number given to the new round and how many old rounds were dropped to make
// room for it.
TEST(RoundFile, AppendNumbersOneAboveTheLastRound) {
    TempDataDir data;
    EXPECT_EQ(append_round(data.dir(), "7", eighteen_holes("Pat Doe")), (StoredRounds{1, 0}));
    RoundRecord with_gap = eighteen_holes("Pat Doe");
    with_gap.number = 4;
    // The file now holds rounds 1 and 4. The next one becomes 5, one above the last number, and
    // not 3, which counting the records would give.
    data.write("pl7r.txt", data.read("pl7r.txt") + encode_round(with_gap));
    EXPECT_EQ(append_round(data.dir(), "7", eighteen_holes("Pat Doe")), (StoredRounds{5, 0}));
    // A player number that names no file stores nothing and gives no result.
    EXPECT_EQ(append_round(data.dir(), "../7", eighteen_holes("Pat Doe")), std::nullopt);
}

TEST(RoundFile, TheHundredAndFirstRoundTrimsAndRenumbers) {
    TempDataDir data;
    std::string content;
    for (int n = 1; n <= 100; ++n) {
        RoundRecord round = eighteen_holes("Pat Doe");
        round.number = n;
        // Trimming rewrites the round numbers, so the comment keeps the old number and tells which
        // round a record was.
        round.comments = "round " + std::to_string(n);
        content += encode_round(round);
    }
    data.write("pl7r.txt", content);
    RoundRecord newest = eighteen_holes("Pat Doe");
    newest.comments = "newest";
    // With 100 rounds in the file the new one would be the 101st: the oldest is dropped, the rest
    // move down by one, and the new round is number 100.
    EXPECT_EQ(append_round(data.dir(), "7", newest), (StoredRounds{100, 1}));

    const auto rounds = read_round_file(data.dir(), "7").records;
    ASSERT_EQ(rounds.size(), 100u);
    // "round 1" is gone, so the first record is number 1 with the comment "round 2", and the 99th
    // is number 99 with "round 100".
    for (int k = 0; k < 99; ++k) {
        EXPECT_EQ(rounds[static_cast<std::size_t>(k)].number, k + 1);
        EXPECT_EQ(rounds[static_cast<std::size_t>(k)].comments, "round " + std::to_string(k + 2));
    }
    EXPECT_EQ(rounds.back().comments, "newest");
    // The temporary file of the rewrite must not stay behind in the data directory.
    EXPECT_FALSE(data.exists("pl7r.tmp"));

    EXPECT_EQ(append_round(data.dir(), "7", newest), (StoredRounds{100, 1}));  // trims again
    EXPECT_EQ(read_round_file(data.dir(), "7").records.front().comments, "round 3");
}

// Both players are called Pat Doe and only number 2 has rounds, so finding any rounds at all shows
// that the last player of the name was taken.
TEST(RoundFile, GetroundsFindsTheLastPlayerOfTheNameAndCanSkipOtherNames) {
    TempDataDir data;
    ASSERT_TRUE(append_player(data.dir(), player("1", "Pat", "Doe")));
    ASSERT_TRUE(append_player(data.dir(), player("2", "Pat", "Doe")));
    ASSERT_TRUE(append_round(data.dir(), "2", eighteen_holes("Pat Doe")));
    // Goes into the file of player 2 although the round names someone else: append_round goes by
    // the player number and does not compare names.
    ASSERT_TRUE(append_round(data.dir(), "2", eighteen_holes("Patricia Doe")));

    const auto kept = getrounds(data.dir(), "Pat Doe");
    EXPECT_EQ(kept.player_number, "2");
    EXPECT_EQ(kept.rounds.size(), 2u);
    // Skipping leaves out the round of Patricia Doe, so one of the two remains. Without the option
    // the rounds of the file come back whatever name they carry.
    EXPECT_EQ(getrounds(data.dir(), "Pat Doe", OtherNames::Skip).rounds.size(), 1u);
    const auto nobody = getrounds(data.dir(), "Nobody Here");
    EXPECT_FALSE(nobody.player_number.has_value());
    EXPECT_TRUE(nobody.rounds.empty());
}

// Tee sets of the same course and tees can be told apart by their number or by the par of hole 1,
// which is the one par that varies.
TeeSetRecord rated_tee_set(int number, std::string course, std::string tees, double par_of_first = 4) {
    TeeSetRecord record;
    record.number = number;
    record.course = std::move(course);
    record.tees = std::move(tees);
    record.rating1 = 71.3;
    record.rating2 = 113;
    record.yardage.fill(412);
    record.par.fill(4);
    record.par[0] = par_of_first;
    return record;
}

TEST(CourseFiles, TeeSetsRoundTripAndAreFoundByCourseAndTees) {
    TempDataDir data;
    ASSERT_TRUE(append_tee_set(data.dir(), rated_tee_set(6, "Pine Hills", "White", 3)));
    ASSERT_TRUE(append_tee_set(data.dir(), rated_tee_set(7, "Pine Hills", "Blue", 4)));
    ASSERT_TRUE(append_tee_set(data.dir(), rated_tee_set(8, "Pine Hills", "White", 5)));
    // Course and tees are in quotes and the numbers are bare. After the two ratings each hole
    // gives its yardage and then its par: 412,3 for hole 1 and 412,4 for hole 2.
    EXPECT_TRUE(data.read("courses.txt").starts_with("6,\"Pine Hills\",\"White\",71.3,113,412,3,412,4,"));

    const auto records = read_tee_sets(data.dir()).records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], rated_tee_set(7, "Pine Hills", "Blue", 4));
    EXPECT_EQ(find_tee_set(data.dir(), "Pine Hills", "Blue", Match::First)->number, 7);
    // Tee sets 6 and 8 are both Pine Hills White, with par 3 and par 5 on hole 1, so the par shows
    // which of the two was found.
    EXPECT_EQ(find_tee_set(data.dir(), "Pine Hills", "White", Match::First)->par_of(1), 3);
    EXPECT_EQ(find_tee_set(data.dir(), "Pine Hills", "White", Match::Last)->par_of(1), 5);
    EXPECT_EQ(find_tee_set(data.dir(), "pine hills", "White", Match::First), std::nullopt);

    const TeeSetIndex index = TeeSetIndex::load(data.dir());
    EXPECT_EQ(index.find("Pine Hills", "White", Match::First)->number, 6);
    EXPECT_EQ(index.find("Pine Hills", "White", Match::Last)->number, 8);
    // The index answers with a pointer, null when there is no such tee set, while the lookup in
    // the file gives an optional.
    EXPECT_EQ(index.find("Pine Hills", "Gold", Match::Last), nullptr);
    // The tees come in file order and a repeated one is listed again.
    EXPECT_EQ(tees_of_course(data.dir(), "Pine Hills"), (std::vector<std::string>{"White", "Blue", "White"}));
}

TEST(CourseFiles, TheIndexFindsWhatTheListFinds) {
    // Many courses, some tee sets listed twice, and keys that run together alike ("ab" + "c",
    // "a" + "bc").
    std::vector<TeeSetRecord> tee_sets;
    // The course names repeat after 120 and 120 is a multiple of 3, so a repeated course has the
    // same tees again. Course 5 White is tee sets 5, 125 and 245: the first match is 5 and the
    // last 245.
    for (int n = 1; n <= 300; ++n) {
        tee_sets.push_back(
            rated_tee_set(n, "Course " + std::to_string(n % 120), n % 3 == 0 ? "Blue" : "White", 4));
    }
    tee_sets.push_back(rated_tee_set(301, "ab", "c", 4));
    tee_sets.push_back(rated_tee_set(302, "a", "bc", 4));
    // Names alike up to their last character or but for one in the middle, and none at all.
    tee_sets.push_back(rated_tee_set(303, "Royal Highland Links", "Championship", 4));
    tee_sets.push_back(rated_tee_set(304, "Royal Highland Linkz", "Championship", 4));
    tee_sets.push_back(rated_tee_set(305, "", "", 4));
    const TeeSetIndex index(tee_sets);
    // Courses 120 to 130 and the Gold tees are not in the list, so misses are compared too.
    for (int n = 0; n <= 130; ++n) {
        for (const char* tees : {"Blue", "White", "Gold"}) {
            const std::string course = "Course " + std::to_string(n);
            for (const Match match : {Match::First, Match::Last}) {
                // Pointers are compared, not contents: the index has to give the very element of
                // its own records that a search from the front or the back finds.
                EXPECT_EQ(index.find(course, tees, match), find_tee_set(index.records(), course, tees, match))
                    << course << " " << tees;
            }
        }
    }
    // Joined without a separator, both keys would read "abc". Each still has to find its own tee
    // set.
    EXPECT_EQ(index.find("ab", "c", Match::First)->number, 301);
    EXPECT_EQ(index.find("a", "bc", Match::First)->number, 302);
    EXPECT_EQ(index.find("Royal Highland Links", "Championship", Match::Last)->number, 303);
    EXPECT_EQ(index.find("Royal Highland Linkz", "Championship", Match::Last)->number, 304);
    EXPECT_EQ(index.find("Royal Highland Link", "Championship", Match::Last), nullptr);
    EXPECT_EQ(index.find("Royal Highlond Links", "Championship", Match::Last), nullptr);  // in the middle
    EXPECT_EQ(index.find("Royal Highland Links", "Champion ship", Match::Last), nullptr);
    EXPECT_EQ(index.find("", "", Match::First)->number, 305);
    // An index with no records can be asked as well and finds nothing.
    EXPECT_EQ(TeeSetIndex().find("ab", "c", Match::First), nullptr);
}

TEST(CourseFiles, OneTeeSetLookedUpInTheFileIsTheOneTheWholeFileGives) {
    // Tee sets as this program writes them and as a hand edit leaves them: blanks around fields,
    // a name without quotes, LF line ends, a record over two lines, a short last record.
    const std::string written = encode_tee_set(rated_tee_set(6, "Pine Hills", "White", 3)) +
                                encode_tee_set(rated_tee_set(7, "Pine Hills", "Blue", 4)) +
                                encode_tee_set(rated_tee_set(8, "Pine Hills", "White", 5));
    // Gives the hole fields of one record, each with a comma before it: yardages 301 to 318, all
    // with the same par.
    const auto holes = [](int par) {
        std::string fields;
        for (int h = 1; h <= kHoles; ++h) {
            fields += "," + std::to_string(300 + h) + "," + std::to_string(par);
        }
        return fields;
    };
    // Record 10 breaks off after its ratings. The line end there already parts two fields, so
    // substr(1) drops the comma that would add an empty one. Record 11 ends after its first hole.
    const std::string edited = "9, \"Oak Valley\" ,Gold,70.1,120" + holes(4) + "\n" +
                               "10,\"Oak Valley\",\"Gold\",71,121\r\n" + holes(3).substr(1) + "\r\n" +
                               "11,\"Elm Park\",\"Red\",69,110,200,3";
    // Oak Valley Gold is in the edited text twice, as 9 and 10, so first and last match differ
    // there too. The last two pairs are in none of the contents: one has the wrong tees, the other
    // differs only in case.
    const std::pair<std::string_view, std::string_view> looked_for[] = {
        {"Pine Hills", "White"}, {"Pine Hills", "Blue"}, {"Oak Valley", "Gold"},
        {"Elm Park", "Red"},     {"Oak Valley", "Blue"}, {"Pine Hills", "white"}};
    // The empty text is a file that exists but has nothing in it, which is not the same as no
    // file.
    for (const std::string& content : {written, edited, written + edited, std::string()}) {
        TempDataDir data;
        data.write("courses.txt", content);
        const auto whole_file = read_tee_sets(data.dir()).records;
        for (const auto& [course, tees] : looked_for) {
            for (const Match match : {Match::First, Match::Last}) {
                const TeeSetRecord* in_whole_file = find_tee_set(whole_file, course, tees, match);
                // Reading the whole file sets the expected answer, whatever it makes of the odd
                // records. The pointer becomes an optional so that the contents are compared, or
                // the absence of both.
                EXPECT_EQ(find_tee_set(data.dir(), course, tees, match),
                          in_whole_file ? std::optional<TeeSetRecord>(*in_whole_file) : std::nullopt)
                    << content << course << " " << tees;
            }
        }
    }
}

// A tee set's ratings, yardages and pars as numbers, however a hand edit left them.
TEST(CourseFiles, HandEditedTeeSetValuesCountAsTheirNumericValue) {
    // The values to be edited, 70.4 and 1234.5, stand once each in the line, so an edit cannot hit
    // another field. The 5 on hole 9 comes between them and shows whether the fields have shifted.
    TeeSetRecord rated = rated_tee_set(12, "Pine Hills", "White", 3);
    rated.rating1 = 70.4;
    rated.yardage[17] = 1234.5;
    rated.par[8] = 5;
    const std::string line = encode_tee_set(rated);
    ASSERT_EQ(parse_tee_sets(line + line), (std::vector<TeeSetRecord>{rated, rated}));
    const auto edited = [&line](std::string_view from, std::string_view to) {
        return replaced(line, from, to);
    };
    struct Case {
        std::string content;
        double rating1;
        double last_yardage;
    };
    // Blanks and quotes around a number do not change it, a word counts as 0, and letters after a
    // number are dropped. The 19 digits are more than a double holds exactly, so the value
    // expected is the nearest double, the same one the literal gives.
    const Case cases[] = {
        {edited("70.4", " 70.4 "), 70.4, 1234.5},
        {edited("70.4", "\"70.4\""), 70.4, 1234.5},
        {edited("70.4", "seventy"), 0, 1234.5},
        {edited("1234.5", "1234.5x"), 70.4, 1234.5},
        {edited("1234.5", "1234567890123456789"), 70.4, 1234567890123456789.0},
    };
    for (const Case& c : cases) {
        const auto tee_sets = parse_tee_sets(c.content);
        ASSERT_EQ(tee_sets.size(), 1u) << c.content;
        EXPECT_EQ(tee_sets[0].rating1, c.rating1) << c.content;
        EXPECT_EQ(tee_sets[0].yardage_of(18), c.last_yardage) << c.content;
        EXPECT_EQ(tee_sets[0].par_of(9), 5) << c.content;
        EXPECT_EQ(tee_sets[0].tees, "White") << c.content;
    }
}

// Only a 1 means yes. An empty field, a 0 or another number reads as no, and an empty fee stays an
// empty text.
TEST(CourseFiles, ContactsWithEmptyYesNoFieldsReadAsNo) {
    TempDataDir data;
    data.write("bcourse.txt",
               "3,\"Oak Valley\",\"Town\",\"CA\",\"555\",\"Pro\",\"$40\",1,2,\"$10\",1\r\n"
               "5,\"Pine Hills\",\"\",\"\",\"\",\"\",\"\",,,,\r\n"
               "9,\"Elm Park\",\"\",\"\",\"\",\"\",\"\",0,0,\"\",0");  // no line end at the very end
    const auto contacts = read_contacts(data.dir()).records;
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_TRUE(contacts[0].carts_available);
    EXPECT_FALSE(contacts[0].carts_mandatory);  // 2 is not 1
    EXPECT_TRUE(contacts[0].tee_times_required);
    EXPECT_FALSE(contacts[1].carts_available || contacts[1].carts_mandatory ||
                 contacts[1].tee_times_required);
    EXPECT_EQ(contacts[1].cart_fee, "");
    EXPECT_EQ(course_names(data.dir()), (std::vector<std::string>{"Oak Valley", "Pine Hills", "Elm Park"}));
    EXPECT_EQ(contact_by_number(data.dir(), 5)->name, "Pine Hills");
    EXPECT_EQ(contact_by_number(data.dir(), 4), std::nullopt);
    // The numbers have gaps, so the span from first to last, 3 to 9, covers numbers with no
    // contact: 4 finds none.
    const auto numbers = first_and_last_contact_numbers(data.dir());
    EXPECT_EQ(numbers.first, 3);
    EXPECT_EQ(numbers.last, 9);
    // The 2 that was read as no is written back as 0, so a rewrite does not keep the odd value of
    // the file.
    EXPECT_EQ(encode_contact(contacts[0]),
              "3,\"Oak Valley\",\"Town\",\"CA\",\"555\",\"Pro\",\"$40\",1,0,\"$10\",1\r\n");
}

// Each write replaces what the file held, so there is one value to read however many were written.
TEST(FlagFiles, HoldOnlyTheNewestValue) {
    TempDataDir data;
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::NewRecord));
    ASSERT_TRUE(write_window_mode(data.dir(), WindowMode::RemovePlayer));
    EXPECT_EQ(data.read("io.tmp"), "3\r\n");
    // Taking the mode also removes its file, so a mode is acted on once and the second call finds
    // nothing.
    EXPECT_EQ(take_window_mode(data.dir()), 3);
    EXPECT_FALSE(data.exists("io.tmp"));
    EXPECT_EQ(take_window_mode(data.dir()), std::nullopt);

    EXPECT_EQ(read_current_player(data.dir()), std::nullopt);
    ASSERT_TRUE(write_current_player(data.dir(), "Pat Doe"));
    ASSERT_TRUE(write_current_player(data.dir(), "Jo Li"));
    EXPECT_EQ(data.read("current.plr"), "\"Jo Li\"\r\n");
    EXPECT_EQ(read_current_player(data.dir()), "Jo Li");
}

TEST(MalformedFiles, AreReadWithoutACrash) {
    // The first text gives its length because it begins with zero bytes, where a plain C string
    // would end. The 9 takes in the closing zero as well.
    const std::string junk[] = {
        std::string("\0\0\0\xff\xfe,,\"", 9),
        "\"1\",\"Pat\"",                           // short record
        std::string(100000, '\n'),                 // empty lines only
        "1,2,3,4,5,6,7,8,9,10,11,12,13\r\n\"x\"",  // long record
        std::string(1 << 20, 'x'),                 // one long line
        "   \t  ",
        "\"a\"\"b\",\"c",
    };
    for (const auto& content : junk) {
        TempDataDir data;
        // Each text stands in for each file in turn, so every reader called below meets every kind
        // of damage.
        for (const char* name : {"players.txt", "courses.txt", "bcourse.txt", "pl1r.txt", "current.plr"}) {
            data.write(name, content);
        }
        // No result is checked, since there is no right reading of these texts. The readers only
        // have to come back without throwing.
        EXPECT_NO_THROW({
            read_players(data.dir());
            read_tee_sets(data.dir());
            read_contacts(data.dir());
            for (const auto& round : read_round_file(data.dir(), "1").records) {
                // Rounds read from damaged records may have holes with no usable strokes, and
                // finding the nine has to cope with them too.
                holes_played(round);
            }
            read_current_player(data.dir());
        });
    }
}

TEST(ReadFile, ReadsEveryByteOfFilesOfAnySize) {
    TempDataDir data;
    // One text read file after file, as the ratings do, holds each file and nothing of the one
    // before, whether that was longer or shorter.
    std::string reused;
    // The sizes lie just below, at and above 65536 and well beyond it. A short file follows a long
    // one, to show that nothing of the longer text is left over.
    for (const std::size_t size : {0, 1, 65535, 65536, 65537, 300001, 10, 70000, 0}) {
        std::string content(size, 'x');
        for (std::size_t i = 0; i < size; i += 7) {
            // Every seventh byte is a digit made from its position and the size, so bytes missing,
            // moved or kept from another file show up. For size 10 the text is 0xxxxxx7xx.
            content[i] = static_cast<char>('0' + (i + size) % 10);
        }
        data.write("pl1r.txt", content);
        EXPECT_EQ(read_file(data.path("pl1r.txt")), content) << size;
        EXPECT_TRUE(read_file_into(data.path("pl1r.txt"), reused));
        EXPECT_EQ(reused, content) << size;
    }
    // An absent file gives false, and the text is empty afterwards.
    EXPECT_FALSE(read_file_into(data.path("pl2r.txt"), reused));
    EXPECT_EQ(reused, "");
    // A file whose length the system gives as 0 is read to its end all the same.
    const std::filesystem::path unsized = "/proc/self/cmdline";
    // The path exists only on systems with a Linux style /proc, so elsewhere this part is left
    // out. There it holds the command line of the running test, which has at least the program
    // name in it.
    if (std::filesystem::exists(unsized)) {
        const auto whole = read_file(unsized);
        ASSERT_TRUE(whole);
        EXPECT_FALSE(whole->empty());
    }
}

// On Linux a directory can be opened for reading and fails only when it is read, so a successful
// open alone does not prove that a file is there.
TEST(MalformedFiles, ADirectoryWhereADataFileShouldBeReadsAsAbsent) {
    TempDataDir data;
    std::filesystem::create_directory(data.path("players.txt"));
    std::filesystem::create_directory(data.path("pl1r.txt"));
    EXPECT_FALSE(read_players(data.dir()).found);
    EXPECT_FALSE(read_round_file(data.dir(), "1").found);
    EXPECT_EQ(read_file(data.path("players.txt")), std::nullopt);
}

// Fails every step of one kind, to show that a failed rewrite leaves the old file whole.
class FailingStep : public FileFaultInjector {
  public:
    explicit FailingStep(FileStep step) : step_(step) {}
    // The path is not looked at: while this object is set, the chosen step fails for whatever file
    // it is done on.
    bool should_fail(FileStep step, const std::filesystem::path&) override { return step == step_; }

  private:
    FileStep step_;
};

// The new content goes to plrs.tmp and replaces players.txt only by the rename at the end, so a
// failure at any earlier step has not touched the old file.
TEST(Rewrite, AFailureAtAnyStepLeavesTheOldFileWhole) {
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        TempDataDir data;
        ASSERT_TRUE(append_player(data.dir(), player("1", "Pat", "Doe")));
        const std::string before = data.read("players.txt");
        FailingStep failing(step);
        // The injector is shared by all file operations and is held by pointer. It is set after
        // the first player is stored, which has to succeed, and taken away before the object goes
        // out of scope.
        set_file_fault_injector(&failing);
        // The result is kept and checked only after the injector is gone, so no check can leave
        // the test while the pointer is still set.
        const bool written = rewrite_players(data.dir(), {player("1", "Jo", "Li")}, "plrs.tmp");
        set_file_fault_injector(nullptr);
        EXPECT_FALSE(written);
        EXPECT_EQ(data.read("players.txt"), before);
        // The temporary file is cleared away after a failure too, including a failed rename, when
        // it was already written in full.
        EXPECT_FALSE(data.exists("plrs.tmp"));
    }
}

}  // namespace
}  // namespace hw
