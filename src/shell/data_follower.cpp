/*
 * Takes a snapshot of the regular files in the data folder, so that comparing two snapshots shows
 * a change. File errors go into an error code, and a folder that cannot be opened gives an empty
 * stamp.
 */
#include "shell/data_follower.hpp"

#include <system_error>

#include "datafiles/flag_files.hpp"

namespace hw {

DataFilesStamp data_files_stamp(const DataDir& dir) {
    DataFilesStamp stamp;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir.root, error)) {
        const std::string name = entry.path().filename().string();
        if (name == kWindowModeFile || name == kCurrentPlayerFile || name.ends_with(".tmp") ||
            !entry.is_regular_file(error)) {
            continue;
        }
        DataFileState state;
        state.size = entry.file_size(error);
        state.changed = entry.last_write_time(error);
        stamp.emplace(name, state);
    }
    return stamp;
}

}  // namespace hw
