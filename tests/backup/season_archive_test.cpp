// A season goes into one zip and comes back byte for byte; a zip that is not a backup of ours,
// or one that has been tampered with, is refused before a single file of the season changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "backup/backup_fixture.hpp"
#include "backup/season_restore.hpp"
#include "backup/snapshots.hpp"

namespace hw {
namespace {

using test::kNoon;
using test::season_of;
using test::TempDataDir;

// Backs one season up, restores it over another, and checks the restored season and the
// snapshot that undoes the restore.
void round_trip(const TempDataDir& source, const TempDataDir& target) {
    // Both seasons are read up front, because the restore overwrites the target and its old
    // contents are needed twice: for the list of removed files and for the undo at the end.
    const SeasonFiles original = season_of(source);
    const SeasonFiles replaced = season_of(target);
    TempDataDir elsewhere;
    // Kept in a third folder, so the zip is part of neither season.
    const auto file = elsewhere.path("season.zip");
    ASSERT_EQ(write_season_backup(source.dir(), file, kSeasonBackupReason, kNoon), std::nullopt);

    const RestoreOutcome restored = restore_season(target.dir(), file, kNoon);
    ASSERT_EQ(restored.state, RestoreOutcome::State::Restored) << restored.message;
    EXPECT_EQ(season_of(target), original);
    // The manifest is checked against counts worked out afresh from the source files, not against
    // numbers from the backup step.
    EXPECT_EQ(restored.manifest.files.size(), original.size());
    EXPECT_EQ(restored.manifest.counts.players, count_season(original).players);
    EXPECT_EQ(restored.manifest.counts.rounds, count_season(original).rounds);
    EXPECT_FALSE(target.exists(kRestoreNote));
    EXPECT_FALSE(target.exists(kRestoreFolder));
    // A file that only the target had must be reported as removed exactly once, and a file in both
    // seasons not at all. With archives in the target but not in the source, pl1ra.txt counts 1
    // while players.txt counts 0.
    for (const auto& [name, content] : replaced) {
        const bool held = original.contains(name);
        EXPECT_EQ(std::count(restored.removed.begin(), restored.removed.end(), name), held ? 0 : 1) << name;
    }

    // The "before restore" snapshot undoes it, byte for byte.
    ASSERT_FALSE(restored.snapshot.empty());
    EXPECT_NE(restored.snapshot.filename().string().find(kRestoreReason), std::string::npos);
    // The snapshot goes through the same restore call as a backup file, so it must pass the same
    // checks of manifest and contents.
    const RestoreOutcome undone = restore_season(target.dir(), restored.snapshot, kNoon);
    ASSERT_EQ(undone.state, RestoreOutcome::State::Restored) << undone.message;
    EXPECT_EQ(season_of(target), replaced);
}

TEST(SeasonBackup, TheSampleSeasonComesBackByteForByte) {
    TempDataDir sample;
    sample.copy_from(test::kSampleSeason);
    TempDataDir other;
    // Ten players against the sample's eight, with archives besides, so this restore has to remove
    // files as well as replace them.
    test::generated_season(other, 10);
    round_trip(sample, other);
    EXPECT_EQ(count_season(season_of(sample)).players, 8);
}

TEST(SeasonBackup, AGeneratedSeasonWithArchivesComesBackByteForByte) {
    TempDataDir generated;
    test::generated_season(generated, 15);
    generated.write("pl3ra.trim", "\"note\"\r\n");
    TempDataDir sample;
    sample.copy_from(test::kSampleSeason);
    round_trip(generated, sample);
    // Player p has 100 rounds and 3 * p archived ones. For 15 players that is 1500 + 3 * 120 =
    // 1860.
    EXPECT_EQ(count_season(season_of(generated)).rounds, 15 * 100 + 3 * (15 * 16) / 2);
}

TEST(SeasonBackup, OnlyTheSeasonsFilesGoIn) {
    TempDataDir data;
    data.copy_from(test::kSampleSeason);
    // Several of these are near misses of season names: a wrong ending (pl1r.tmp), a letter before
    // the number (plx1r.txt), something added at the end (pl1r.txt.bak). One let through would
    // show up as an extra entry in the opened backup.
    for (const char* other : {"holtwinder.lock", "io.tmp", "pie.tmp", "DPaDoe7.wld", "pl1r.tmp", "plx1r.txt",
                              "pl1r.txt.bak", "notes.txt", "restore.note.tmp"}) {
        data.write(other, "x");
    }
    std::filesystem::create_directory(data.path("pl9hc.txt.d"));
    ASSERT_TRUE(take_snapshot(data.dir(), "test", kNoon).written());
    const auto snapshots = list_snapshots(data.dir());
    ASSERT_EQ(snapshots.size(), 1u);
    const OpenedBackup opened = open_backup_file(snapshots.front().file);
    ASSERT_FALSE(opened.refusal) << *opened.refusal;
    // The expected season comes from a fresh copy. Reading it from the folder with the stray files
    // would let a reader that wrongly accepts them agree with itself.
    TempDataDir copy;
    copy.copy_from(test::kSampleSeason);
    EXPECT_EQ(opened.files, season_of(copy));
}

// --- Hostile files --------------------------------------------------------------------------------

std::string manifest_for(const std::vector<std::pair<std::string, std::string>>& files) {
    // Sizes and hashes are computed from the contents passed in, so the manifest is true for
    // exactly those files; a case gets a mismatch by packing something else. Names go into the
    // JSON unescaped and must not hold quotes or backslashes.
    std::string entries;
    for (const auto& [name, content] : files) {
        entries += std::string(entries.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "size": )" +
                   std::to_string(content.size()) + R"(, "sha256": ")" + sha256_hex(content) + R"("})";
    }
    // The counts are fixed at one player and no rounds, whatever files are listed.
    return R"({"format": "holtwinder-season-backup", "version": "1.2", "time": "2026-12-16T12:00:00", )"
           R"("reason": "x", "players": 1, "rounds": 0, "files": [)" +
           entries + "]}";
}

const std::string kPlayers = "\"1\",\"Eve\",\"Hack\",\"\",\"\",\"\",\"\",\"f\"\r\n";

// Builds the archive in memory with the program's own writer, giving the cases below a sound zip
// to spoil in one place.
std::string a_real_backup() {
    TempDataDir data;
    data.copy_from(test::kSampleSeason);
    SeasonFiles files;
    EXPECT_TRUE(read_season_files(data.dir(), files));
    return *season_archive(files, "2026-12-16T12:00:00", "test");
}

// Sets the "encrypted" bit of every entry, in the local headers and the central directory.
std::string marked_encrypted(std::string bytes) {
    // The flags sit 8 bytes into a central directory header but 6 bytes into a local one, since
    // the central header has an extra two-byte version field in front. Both copies are marked so
    // that they agree.
    for (const auto& [signature, flag_offset] :
         {std::pair{std::string("PK\1\2", 4), 8}, std::pair{std::string("PK\3\4", 4), 6}}) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 4)) {
            // Bit 0 of the flags means encrypted, and the low byte comes first. The contents stay
            // as they were, so the flag alone has to bring the refusal.
            bytes[at + static_cast<std::size_t>(flag_offset)] |= 1;
        }
    }
    return bytes;
}

// The expected wording ties each case to the check it is meant for; a refusal for some other
// reason fails the test.
struct HostileCase {
    const char* what;
    std::string bytes;
    const char* said;  // part of the refusal
};

std::vector<HostileCase> hostile_cases() {
    using test::crafted_zip;
    // True for players.txt alone, so the cases that share it differ from a good backup in their
    // entries, not in the manifest.
    const std::string players_manifest = manifest_for({{"players.txt", kPlayers}});
    const std::string real = a_real_backup();
    std::string corrupt = real;
    const std::size_t middle = real.find("pl7r.txt") + 200;
    // XOR with a nonzero value changes each of the 64 bytes for certain. The length stays the
    // same, which sets this apart from the archive cut short.
    for (std::size_t i = middle; i < middle + 64; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    }
    // libzip will not add a second entry under a name already held, so the duplicate is packed as
    // players.txx and renamed afterwards; the equal length keeps the zip's offsets right. Mode
    // 0120777 marks a symbolic link, with its target as the content. The 8 << 20 zero bytes, 8
    // MiB, shrink to a tiny entry, and their manifest states the true size and hash, so only the
    // unpacking ratio is out of line.
    return {
        {"an absolute path",
         crafted_zip({{"manifest.json", players_manifest}, {"/tmp/players.txt", kPlayers}}), "absolute path"},
        {"a path out of the folder",
         crafted_zip({{"manifest.json", players_manifest}, {"../players.txt", kPlayers}}),
         "out of its folder"},
        {"a path into a folder",
         crafted_zip({{"manifest.json", players_manifest}, {"sub/players.txt", kPlayers}}), "no season file"},
        {"a link",
         crafted_zip({{"manifest.json", players_manifest}, {"players.txt", "/etc/passwd", 0120777}}), "link"},
        {"a name that is no data file",
         crafted_zip(
             {{"manifest.json", players_manifest}, {"players.txt", kPlayers}, {".bashrc", "rm -rf ~"}}),
         "no season file"},
        {"a folder entry", crafted_zip({{"manifest.json", players_manifest}, {"pl1r.txt/", "", 040755}}),
         "no season file"},
        {"a name twice",
         test::patched(crafted_zip({{"manifest.json", players_manifest},
                                    {"players.txt", kPlayers},
                                    {"players.txx", "\"2\",\"Mal\",\"Lory\",\"\",\"\",\"\",\"\",\"m\"\r\n"}}),
                       "players.txx", "players.txt"),
         "twice"},
        {"an encrypted entry", marked_encrypted(real), "encrypted"},
        {"a file that does not match the manifest",
         crafted_zip({{"manifest.json", players_manifest}, {"players.txt", kPlayers + kPlayers}}),
         "does not match its manifest"},
        {"a manifest naming a file not held",
         crafted_zip({{"manifest.json", manifest_for({{"players.txt", kPlayers}, {"pl1r.txt", ""}})},
                      {"players.txt", kPlayers}}),
         "does not hold"},
        {"a file the manifest does not list",
         crafted_zip({{"manifest.json", players_manifest}, {"players.txt", kPlayers}, {"pl1r.txt", ""}}),
         "does not list"},
        {"no manifest", crafted_zip({{"players.txt", kPlayers}}), "no manifest"},
        {"a manifest that is no manifest",
         crafted_zip({{"manifest.json", "{\"files\": 3}"}, {"players.txt", kPlayers}}),
         "manifest cannot be read"},
        {"an entry that unpacks far beyond its size",
         crafted_zip({{"manifest.json", manifest_for({{"pl1r.txt", std::string(8 << 20, '\0')}})},
                      {"pl1r.txt", std::string(8 << 20, '\0')}}),
         "far more"},
        {"a cut short archive", real.substr(0, real.size() / 2), "damaged"},
        {"a corrupt archive", corrupt, "damaged"},
        {"a text file", "player,round\nEve Hack,1\n", "not a zip file"},
        {"an empty file", "", "not a zip file"},
    };
}

TEST(SeasonBackup, EveryHostileArchiveIsRefusedAndNothingChanges) {
    for (const auto& hostile : hostile_cases()) {
        SCOPED_TRACE(hostile.what);
        // Each case gets its own folder, so nothing left by one can hide or cause a failure in the
        // next.
        TempDataDir data;
        data.copy_from(test::kSampleSeason);
        const auto before = data.files();
        TempDataDir elsewhere;
        elsewhere.write("hostile.zip", hostile.bytes);

        // The check without a restore must come to the same verdict as the real attempt that
        // follows on the same file.
        const RestoreOutcome dry = check_restore(data.dir(), elsewhere.path("hostile.zip"));
        EXPECT_EQ(dry.state, RestoreOutcome::State::Refused);
        const RestoreOutcome outcome = restore_season(data.dir(), elsewhere.path("hostile.zip"), kNoon);
        EXPECT_EQ(outcome.state, RestoreOutcome::State::Refused);
        EXPECT_NE(outcome.message.find(hostile.said), std::string::npos) << outcome.message;
        EXPECT_NE(outcome.message.find("Nothing was changed"), std::string::npos) << outcome.message;
        // Compares the folder's files, not just the season's, so a stray leftover would show too.
        EXPECT_EQ(data.files(), before);
        EXPECT_FALSE(data.exists(kRestoreFolder));
        EXPECT_TRUE(list_snapshots(data.dir()).empty()) << "a snapshot before a restore that never ran";
    }
}

TEST(SeasonBackup, AnArchiveLargerThanAnySeasonIsRefusedUnread) {
    TempDataDir data;
    TempDataDir elsewhere;
    {
        // The stream lives in its own block so that it is closed, and its last byte written out,
        // before the file is checked.
        std::ofstream big(elsewhere.path("big.zip"), std::ios::binary);
        // Seeking past the end and writing one byte gives a file of kMaxUnpackedBytes + 2 bytes
        // without producing its contents in memory.
        big.seekp(static_cast<std::streamoff>(kMaxUnpackedBytes) + 1);
        big.put('\0');
    }
    const RestoreOutcome outcome = check_restore(data.dir(), elsewhere.path("big.zip"));
    EXPECT_EQ(outcome.state, RestoreOutcome::State::Refused);
    // The file is no zip at all, so this message, rather than "not a zip file", shows that the
    // size is checked first.
    EXPECT_NE(outcome.message.find("larger than any season"), std::string::npos) << outcome.message;
}

}  // namespace
}  // namespace hw
