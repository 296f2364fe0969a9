/*
 * Reads files as bare bytes for callers to time, and condenses such timings into a median.
 */
#include "raw_reading.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace hw::bench {

std::size_t read_raw(const std::vector<std::filesystem::path>& files) {
    static char buffer[1 << 16];
    std::size_t bytes = 0;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // One read may return less than the file, so it repeats until 0 (end of file) or -1
        // (error).
        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
            bytes += static_cast<std::size_t>(count);
        }
        ::close(fd);
    }
    return bytes;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Needs at least one value; 1, 2, 3, 4 give (2 + 3) / 2 = 2.5.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace hw::bench
