#pragma once

// The course the round entry windows are tested on: Oak Valley from the White tees.
#include <cstddef>

#include "datafiles/course_records.hpp"

namespace hw::test {

inline constexpr int kPars[kHoles] = {4, 4, 5, 3, 4, 4, 3, 5, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4};

inline TeeSetRecord white_tees() {
    TeeSetRecord record{1, "Oak Valley", "White", 70.1, 120, {}, {}};
    for (int hole = 1; hole <= kHoles; ++hole) {
        record.yardage[static_cast<std::size_t>(hole - 1)] = 300 + 10 * hole;
        record.par[static_cast<std::size_t>(hole - 1)] = kPars[hole - 1];
    }
    return record;
}

}  // namespace hw::test
