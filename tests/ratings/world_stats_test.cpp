// The world stats record byte by byte, the proposed ID, the ID checks and the preparation.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "datafiles/file_io.hpp"
#include "ratings/character_text.hpp"
#include "ratings/world_stats.hpp"
#include "ratings_fixture.hpp"

namespace hw {
namespace {

using test::even_round;
using test::even_tee_set;
using test::TempDataDir;

// Rebuilds a double from eight bytes stored least significant first. The loop starts at offset + 7
// and shifts towards offset, so the result does not depend on the byte order of the machine. It
// reads past the end if the record is shorter than offset + 8, so check the size first.
double double_at(const std::string& record, std::size_t offset) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        // Without the cast, a byte such as 0x9A could be a negative char, and its sign bits would
        // overwrite the bytes already gathered.
        bits = (bits << 8) | static_cast<unsigned char>(record[offset + static_cast<std::size_t>(i)]);
    }
    return std::bit_cast<double>(bits);
}

// A record that ends early gives a shorter piece, which then compares unequal; an offset beyond
// the end throws.
std::string bytes_at(const std::string& record, std::size_t offset, std::size_t size) {
    return record.substr(offset, size);
}

// The values are positional: ID, name, country, state, rounds, then the six figures in the order
// the record stores them. The ID has letters in it, so its numeric field becomes 0.
WorldStatsBoxes pat_boxes() {
    return {"DPaDoe7", "Pat Doe", "USA", "CA", "12", "16.1", "57.14", "55.55", "0", "1.722", "81"};
}

TEST(WorldStatsRecord, LayoutOfTheNinetyThreeBytes) {
    const std::string record = world_stats_record(pat_boxes());
    ASSERT_EQ(record.size(), kWorldStatsRecordSize);
    EXPECT_EQ(double_at(record, 0), 0);  // an ID that is not a number
    EXPECT_EQ(bytes_at(record, 8, 30), "Pat Doe" + std::string(23, ' '));
    EXPECT_EQ(bytes_at(record, 38, 3), "USA");
    EXPECT_EQ(bytes_at(record, 41, 2), "CA");
    // Twelve rounds as a two-byte integer, low byte first. The length is passed because the
    // literal contains a zero byte, which would otherwise end the string.
    EXPECT_EQ(bytes_at(record, 43, 2), std::string("\x0C\x00", 2));
    // The fields leave no gaps: 38 + 3 = 41 for the state, + 2 = 43 for the rounds, + 2 = 45 for
    // the first figure, then steps of 8 up to 85 + 8 = 93, the end of the record.
    const std::pair<std::size_t, double> doubles[] = {{45, 16.1}, {53, 57.14}, {61, 55.55},
                                                      {69, 0},    {77, 1.722}, {85, 81}};
    for (const auto& [offset, value] : doubles) {
        EXPECT_EQ(double_at(record, offset), value) << offset;
    }
    // Little-endian whatever the machine: 16.1 is 0x403019999999999A.
    EXPECT_EQ(bytes_at(record, 45, 8), std::string("\x9A\x99\x99\x99\x99\x19\x30\x40", 8));
}

TEST(WorldStatsRecord, IdNamesAndTexts) {
    struct Case {
        const char* what;
        WorldStatsBoxes boxes;
        double id;
        std::string name;
        std::string rounds;
    };
    // Starts from the valid boxes and swaps the three texts under test, so a failing case points
    // at one of them.
    auto boxes = [](std::string id, std::string name, std::string rounds) {
        WorldStatsBoxes b = pat_boxes();
        b.id = std::move(id);
        b.name = std::move(name);
        b.rounds = std::move(rounds);
        return b;
    };
    const std::string thirty_five = "Maximilian-Alexander Featherstone-H";
    // 300 rounds is 0x012C, stored as 2C 01, which shows the byte order that smaller counts
    // cannot. "12a" gives 0, not 12. The name field is 30 bytes: the long name is cut to
    // "Maximilian-Alexander Featherst", and the accented one takes 10 bytes plus 20 spaces. A
    // character with no single-byte form becomes "?", while the euro sign has one, 0x80. The
    // accented literal is split before "ez" because the e would be read as another hex digit of
    // \xF1.
    const Case cases[] = {
        {"numeric ID", boxes("12345", "Pat Doe", "12"), 12345, "Pat Doe" + std::string(23, ' '),
         std::string("\x0C\x00", 2)},
        {"ID with a fraction", boxes("-12.5", "Pat Doe", "100"), -12.5, "Pat Doe" + std::string(23, ' '),
         std::string("\x64\x00", 2)},
        {"ID partly a number", boxes("12a", "Pat Doe", "0"), 0, "Pat Doe" + std::string(23, ' '),
         std::string("\x00\x00", 2)},
        {"name of 35 characters", boxes("1", thirty_five, "1"), 1, thirty_five.substr(0, 30),
         std::string("\x01\x00", 2)},
        {"accented name in one byte each", boxes("1", "José Núñez", "300"), 1,
         "Jos\xE9 N\xFA\xF1"
         "ez" +
             std::string(20, ' '),
         std::string("\x2C\x01", 2)},
        {"characters outside the set", boxes("1", "Li 李 €", "1"), 1, "Li ? \x80" + std::string(24, ' '),
         std::string("\x01\x00", 2)},
    };
    for (const auto& c : cases) {
        const std::string record = world_stats_record(c.boxes);
        ASSERT_EQ(record.size(), kWorldStatsRecordSize) << c.what;
        EXPECT_EQ(double_at(record, 0), c.id) << c.what;
        EXPECT_EQ(bytes_at(record, 8, 30), c.name) << c.what;
        EXPECT_EQ(bytes_at(record, 43, 2), c.rounds) << c.what;
    }
    // Guards the premise of the cut: with a literal of 30 characters or fewer, that case would
    // prove nothing.
    ASSERT_EQ(thirty_five.size(), 35u);
}

TEST(WorldStatId, Proposal) {
    struct Case {
        PlayerRecord player;
        std::optional<std::string> id;
    };
    // The ID is D, two characters of the first name, three of the last name and the number: D + Pa
    // + Doe + 7. Shorter names give what they have, as in DAB99. Ørs counts as three characters
    // although it takes four bytes. Number 99 still gets a proposal; 100 and the non-numeric x1
    // get none.
    const Case cases[] = {
        {test::player("7", "Pat", "Doe"), "DPaDoe7"},
        {test::player("42", "Jo", "Li"), "DJoLi42"},
        {test::player("9", "Alexandra", "Featherstone"), "DAlFea9"},
        {test::player("99", "A", "B"), "DAB99"},
        {test::player("5", "Zoë", "Ørsted"), "DZoØrs5"},
        {test::player("100", "Pat", "Doe"), std::nullopt},
        {test::player("x1", "Pat", "Doe"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(proposed_world_stat_id(c.player), c.id) << c.player.number;
    }
}

TEST(WorldStatId, OnlyPlainFileNames) {
    // The ID becomes the stem of a file name, so both kinds of slash and the dot names are
    // refused, as are an empty ID, a control character and a text of 16 characters, one over the
    // limit.
    for (const char* bad : {"", ".", "..", "../pl1r", "a/b", "a\\b", "ABCDEFGHIJKLMNOP", "a\tb"}) {
        EXPECT_TRUE(world_stat_id_problem(bad)) << bad;
    }
    // Dots are refused as exactly "." or "..", not wherever they occur, so "..." and ".x" pass.
    // The long one has 15 characters, the most accepted.
    for (const char* good : {"DPaDoe7", "12345", "...", ".x", "ABCDEFGHIJKLMNO", "Ünïcödé"}) {
        EXPECT_FALSE(world_stat_id_problem(good)) << good;
    }
}

// The ë takes two bytes, so a count or cut made in bytes would give 4 or split the letter. A lead
// byte with nothing after it turns into one question mark, and the three-byte curly quotes become
// the single bytes 0x93 and 0x94.
TEST(CharacterText, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(character_count("Zoë"), 3u);
    EXPECT_EQ(first_characters("Zoë", 3), "Zoë");
    EXPECT_EQ(first_characters("Ørsted", 1), "Ø");
    EXPECT_EQ(single_byte_text("\xC3"), "?");  // a broken sequence
    EXPECT_EQ(single_byte_text("a\xE2\x80\x9Cq\xE2\x80\x9D"), "a\x93q\x94");
}

// The three players cover a full history of twelve rounds, a single round, and a rounds file with
// nothing in it. GoogleTest builds a new fixture for each test, so files written by one test are
// not seen by the next.
class WorldStatsData : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_players(data, {test::player("7", "Pat", "Doe"), test::player("42", "Jo", "Li"),
                                   test::player("100", "Sam", "Ito")});
        test::write_tee_sets(data, {even_tee_set("Oak Valley", "White")});
        std::vector<RoundRecord> twelve;
        // Twelve equal rounds keep the expected averages easy to follow: the scoring average of 90
        // is 18 times 5.
        for (int i = 0; i < 12; ++i) {
            twelve.push_back(even_round("Pat Doe", "Oak Valley", "White", 5));
        }
        test::write_rounds(data, "7", twelve);
        test::write_rounds(data, "42", {even_round("Jo Li", "Oak Valley", "White", 4)});
        test::write_rounds(data, "100", {});
    }

    // Fills just what a user types. The name and the figures stay at their defaults, so whatever
    // stands there afterwards came from the preparation.
    WorldStatsBoxes typed(std::string country, std::string state, std::string id = "DPaDoe7") const {
        WorldStatsBoxes boxes;
        boxes.id = std::move(id);
        boxes.country = std::move(country);
        boxes.state = std::move(state);
        return boxes;
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.dir().root)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDataDir data;
};

TEST_F(WorldStatsData, PreparesTheFileFromTheBoxes) {
    const WorldStatsPreparation done =
        prepare_world_stats(data.dir(), "Pat Doe", typed("USA", "CA"), "zrk@x.example");
    EXPECT_TRUE(done.computing_api);
    EXPECT_TRUE(done.compiling_stats);
    EXPECT_TRUE(done.file_prepared);
    EXPECT_EQ(done.file_name, "DPaDoe7.wld");
    EXPECT_EQ(done.boxes,
              (WorldStatsBoxes{"DPaDoe7", "Pat Doe", "USA", "CA", "12", "19.3", "0", "0", "0", "2", "90"}));
    ASSERT_EQ(done.messages.size(), 1u);
    EXPECT_EQ(
        done.messages[0],
        "Send file named DPaDoe7.wld to ZRK (zrk@x.example) for inclusion in world stats .. updated weekly");
    const std::string record = data.read("DPaDoe7.wld");
    // The file is exactly the record of the returned boxes, so the figures shown and the figures
    // sent cannot differ. The API is therefore stored as the rounded 19.3.
    EXPECT_EQ(record, world_stats_record(done.boxes));
    EXPECT_EQ(bytes_at(record, 43, 2), std::string("\x0C\x00", 2));
    EXPECT_EQ(double_at(record, 45), 19.3);
}

TEST_F(WorldStatsData, PreparingTwiceLeavesOneFileWithTheSecondRecord) {
    (void)prepare_world_stats(data.dir(), "Pat Doe", typed("USA", "CA"), kDefaultSubmissionAddress);
    const auto second =
        prepare_world_stats(data.dir(), "Pat Doe", typed("CAN", "BC"), kDefaultSubmissionAddress);
    EXPECT_TRUE(second.file_prepared);
    const std::string record = data.read("DPaDoe7.wld");
    // Appending would give 186 bytes here. The folder listing below also shows that no temporary
    // file stays behind.
    ASSERT_EQ(record.size(), 93u);
    EXPECT_EQ(bytes_at(record, 38, 5), "CANBC");
    EXPECT_EQ(files(), (std::vector<std::string>{"DPaDoe7.wld", "courses.txt", "pl100r.txt", "pl42r.txt",
                                                 "pl7r.txt", "players.txt"}));
}

TEST_F(WorldStatsData, NumericIdStoredAsItsValue) {
    const auto done = prepare_world_stats(data.dir(), "Jo Li", typed("USA", "OR", "12345"), "a");
    ASSERT_TRUE(done.file_prepared);
    EXPECT_EQ(double_at(data.read("12345.wld"), 0), 12345);
}

TEST_F(WorldStatsData, ChecksStopBeforeAnythingIsComputedOrWritten) {
    // An existing file under the ID most cases use makes an overwrite visible as well as a new
    // file.
    data.write("DPaDoe7.wld", "old");
    struct Case {
        const char* what;
        const char* list_text;
        WorldStatsBoxes boxes;
        std::vector<std::string> messages;
    };
    const std::string enter = "Enter COUNTRY & STATE OF Pat Doe";
    // Country and state are checked separately, so two bad boxes give the same message twice.
    // Texts that are too long fail like short ones. "Pa" is the start of a name, not a pick. The
    // ID messages come from the check itself, which must return a text for these IDs or the
    // dereference is invalid.
    const Case cases[] = {
        {"country of 2", "Pat Doe", typed("US", "CA"), {enter}},
        {"state of 1", "Pat Doe", typed("USA", "C"), {enter}},
        {"both wrong", "Pat Doe", typed("", ""), {enter, enter}},
        {"longer than the boxes", "Pat Doe", typed("USAA", "CAL"), {enter, enter}},
        {"no player picked", "Pa", typed("USA", "CA"), {"Select Player from List"}},
        {"empty ID", "Pat Doe", typed("USA", "CA", ""), {*world_stat_id_problem("")}},
        {"ID leading out", "Pat Doe", typed("USA", "CA", "../x"), {*world_stat_id_problem("../x")}},
        {"ID of two dots", "Pat Doe", typed("USA", "CA", ".."), {*world_stat_id_problem("..")}},
        {"no rounds", "Sam Ito", typed("USA", "CA", "DSaIto"), {"No rounds for Sam Ito found"}},
    };
    const auto before = files();
    for (const auto& c : cases) {
        const auto done = prepare_world_stats(data.dir(), c.list_text, c.boxes, "a");
        EXPECT_EQ(done.messages, c.messages) << c.what;
        EXPECT_FALSE(done.compiling_stats) << c.what;
        EXPECT_FALSE(done.file_prepared) << c.what;
        EXPECT_EQ(files(), before) << c.what;
        EXPECT_EQ(data.read("DPaDoe7.wld"), "old") << c.what;
    }
    // "../x" would put its file one level above the data folder, where files() does not look.
    EXPECT_FALSE(std::filesystem::exists(data.dir().root.parent_path() / "x.wld"));
}

// Fails the write step and lets the other file steps through.
class FailWrite : public FileFaultInjector {
  public:
    bool should_fail(FileStep step, const std::filesystem::path&) override { return step == FileStep::Write; }
};

TEST_F(WorldStatsData, AFailedWriteIsToldAndLeavesTheOldFile) {
    data.write("DPaDoe7.wld", "old");
    FailWrite fail;
    set_file_fault_injector(&fail);
    const auto done = prepare_world_stats(data.dir(), "Pat Doe", typed("USA", "CA"), "a");
    // The injector is held by pointer outside the test, so it is cleared before the local object
    // goes away. Keep fatal assertions out of the lines between setting and clearing it, since
    // they would return early.
    set_file_fault_injector(nullptr);
    EXPECT_FALSE(done.file_prepared);
    EXPECT_EQ(done.messages, (std::vector<std::string>{"The file DPaDoe7.wld could not be written"}));
    EXPECT_EQ(data.read("DPaDoe7.wld"), "old");
    EXPECT_FALSE(data.exists("wld.tmp"));
}

TEST_F(WorldStatsData, ProposalTakesTheFirstPlayerOfThatName) {
    // Replaces the fixture's players with two of the same name. The one listed first decides the
    // number in the ID, and a name not on file gives no proposal.
    test::write_players(data, {test::player("7", "Pat", "Doe"), test::player("8", "Pat", "Doe")});
    EXPECT_EQ(proposed_world_stat_id(data.dir(), "Pat Doe"), "DPaDoe7");
    EXPECT_EQ(proposed_world_stat_id(data.dir(), "Nobody Here"), std::nullopt);
}

}  // namespace
}  // namespace hw
