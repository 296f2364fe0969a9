#pragma once

#include <string>
#include <string_view>

#include "datafiles/data_dir.hpp"

namespace hw {

// The lock file that marks a data directory as held. Its name is no data file's name: data files
// are named by the program ("players.txt", "pl7r.txt", ...) or end in ".wld", and nothing reads
// the directory by listing it.
inline constexpr std::string_view kHoldFile = "holtwinder.lock";

enum class HoldState {
    Held,    // this process may write the data directory
    Busy,    // another process holds it
    Failed,  // the lock file could not be opened (a read-only folder, a directory in its place)
};

// One program at a time writes a data directory. The hold is an advisory lock on the lock file,
// taken without waiting; the kernel lets go of it when the holder ends in any way, so after a
// crash or a kill the next program takes the directory over at once, with nothing to clean up.
// The lock belongs to this object's own open file: a second hold in the same process is busy
// as well. The lock file itself is never deleted (deleting it would let two holders lock two
// different files of the same name).
class DataDirHold {
  public:
    explicit DataDirHold(const DataDir& dir);
    ~DataDirHold();
    DataDirHold(DataDirHold&& other) noexcept;
    DataDirHold& operator=(DataDirHold&& other) noexcept;
    DataDirHold(const DataDirHold&) = delete;
    DataDirHold& operator=(const DataDirHold&) = delete;

    HoldState state() const { return state_; }
    bool held() const { return state_ == HoldState::Held; }

    // Lets go of the hold before the object ends.
    void release();

  private:
    int fd_ = -1;
    HoldState state_ = HoldState::Failed;
};

// What the desktop program says when another program holds its data directory, worded by
// `wording` where a window says it.
std::string already_open_message(std::string_view directory, const TextWording& wording = as_written);
// What a writing command says when a program holds its data directory.
std::string held_elsewhere_message(std::string_view directory);

}  // namespace hw
