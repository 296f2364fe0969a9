#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "datafiles/data_dir.hpp"

namespace hw {

// A task window that shows what the data files hold. The main window watches the data folder and
// each data file in it and, once a change has settled (a round stored, rounds imported, a player
// removed, a course deleted, a season restored, whatever window or program wrote it), calls
// data_files_changed() on every open window that is one, so that it reads the files again: the
// same choices where they still exist, the figures as they now are, or the analyses' message when
// its player is gone.
//
// A window joins by deriving from it beside QWidget and reading the files again in the override:
//     class MyWindow : public QWidget, public DataFollower { ... void data_files_changed() override; };
class DataFollower {
  public:
    virtual ~DataFollower() = default;
    virtual void data_files_changed() = 0;
};

// The data files as they stand: the name, size and time of change of each file of the folder,
// leaving out those that hand a mode or a pick between windows (io.tmp, current.plr) and the
// temporary files a change is written through. Two stamps differ when a data file changed.
struct DataFileState {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool operator==(const DataFileState&) const = default;
};
using DataFilesStamp = std::map<std::string, DataFileState>;
DataFilesStamp data_files_stamp(const DataDir& dir);

}  // namespace hw
