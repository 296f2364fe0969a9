/*
 * Stores two single values, each in a file of its own that is replaced whole through a ".new" file
 * beside it. The window mode is consumed by reading it, while the current player stays until the
 * next write.
 */
#include "datafiles/flag_files.hpp"

#include "datafiles/file_io.hpp"
#include "datafiles/record_codec.hpp"

namespace hw {

namespace {

bool write_flag(const DataDir& dir, std::string_view name, const std::string& record) {
    return replace_file(dir.file(name), dir.file(std::string(name) + ".new"), record);
}

}  // namespace

bool write_window_mode(const DataDir& dir, WindowMode mode) {
    return write_flag(dir, kWindowModeFile, RecordWriter().number(static_cast<int>(mode)).finish());
}

std::optional<int> take_window_mode(const DataDir& dir) {
    const auto content = read_file(dir.file(kWindowModeFile));
    if (!content) {
        return std::nullopt;
    }
    (void)remove_file(dir.file(kWindowModeFile));
    RecordReader reader(*content);
    // The file is already removed here, so content without a record is not met again on the next
    // call.
    if (reader.at_end()) {
        return std::nullopt;
    }
    // The number is not compared with WindowMode here, so the caller must be ready for one that
    // names no mode.
    return reader.next().integer();
}

bool write_current_player(const DataDir& dir, std::string_view display_name) {
    return write_flag(dir, kCurrentPlayerFile, RecordWriter().text(display_name).finish());
}

std::optional<std::string> read_current_player(const DataDir& dir) {
    const auto content = read_file(dir.file(kCurrentPlayerFile));
    if (!content) {
        return std::nullopt;
    }
    RecordReader reader(*content);
    return reader.next().text();
}

}  // namespace hw
