#pragma once

#include <vector>

namespace hw {

// The records of one data file. An absent file reads as an empty one; `found` tells the readers
// that have a message of their own for it.
template <class Record>
struct FileRecords {
    bool found = false;
    std::vector<Record> records;
};

// Which record a lookup takes when several match.
enum class Match { First, Last };

}  // namespace hw
