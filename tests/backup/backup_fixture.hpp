#pragma once

#include <zip.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/season_files.hpp"
#include "backup/snapshots.hpp"
#include "courses/course_fixture.hpp"
#include "datafiles/player_record.hpp"
#include "support/temp_data_dir.hpp"

namespace hw::test {

// The moment the tests take a backup or restore one at.
inline const BackupTime kNoon{2026, 12, 16, 12, 0, 0};

// Every file of the season in `data`, read as it stands.
inline SeasonFiles season_of(const TempDataDir& data) {
    SeasonFiles files;
    EXPECT_TRUE(read_season_files(data.dir(), files));
    return files;
}

// The realistic season of 8 players with up to 50 rounds each, kept beside these tests.
inline const std::filesystem::path kSampleSeason =
    std::filesystem::path(HOLTWINDER_TESTS_DIR) / "backup" / "sample_season";

// A generated season in which every player has a full round file, an archive of rounds the
// 100-round trim dropped, a starting index line and an API history, and one trim is unfinished.
inline void generated_season(const TempDataDir& data, int players = 12) {
    std::string player_lines;
    std::vector<CourseContactRecord> contacts;
    std::vector<TeeSetRecord> tee_sets;
    for (int c = 1; c <= 4; ++c) {
        contacts.push_back(contact(c, "Course " + std::to_string(c)));
        tee_sets.push_back(tee_set(c, "Course " + std::to_string(c), "White"));
    }
    data.write("bcourse.txt", contact_lines(contacts));
    data.write("courses.txt", tee_set_lines(tee_sets));
    for (int p = 1; p <= players; ++p) {
        const std::string number = std::to_string(p);
        const std::string name = "Golfer" + number + " Doe";
        player_lines += encode_player({number, "Golfer" + number, "Doe", "", "", "", "", p % 2 ? "m" : "f"});
        std::vector<RoundRecord> rounds;
        std::vector<RoundRecord> archived;
        for (int r = 1; r <= 100; ++r) {
            rounds.push_back(round_on(r, name, "Course " + std::to_string(r % 4 + 1), "White"));
        }
        for (int r = 1; r <= p * 3; ++r) {
            archived.push_back(round_on(1, name, "Course " + std::to_string(r % 4 + 1), "White"));
        }
        data.write("pl" + number + "r.txt", round_lines(rounds));
        data.write("pl" + number + "ra.txt", round_lines(archived));
        data.write("pl" + number + "hc.txt", "\"5/3/97\",36.4\r\n");
        data.write("pl" + number + "api.txt", "\"14.2\"\r\n");
    }
    data.write("players.txt", player_lines);
    data.write("current.plr", "\"Golfer1 Doe\"\r\n");
}

// A zip put together entry by entry, for the archives no backup of ours would ever be: each
// entry's name, bytes and Unix file type as given.
struct CraftedEntry {
    std::string name;
    std::string content;
    unsigned mode = 0100644;
};

inline std::string crafted_zip(const std::vector<CraftedEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         entry.mode << 16);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_stat_t status;
    zip_stat_init(&status);
    zip_source_stat(buffer, &status);
    std::string bytes(static_cast<std::size_t>(status.size), '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// Replaces every occurrence of one text by another of the same length (a name in the local
// header and in the central directory alike).
inline std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

}  // namespace hw::test
