#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace hw::bench {

// What no program reading these files can beat: each file read whole with plain read calls,
// nothing parsed. Returns the bytes read; a file that cannot be opened is passed over.
std::size_t read_raw(const std::vector<std::filesystem::path>& files);

// The middle value of the timings (the mean of the middle two for an even count).
double median(std::vector<double> values);

}  // namespace hw::bench
