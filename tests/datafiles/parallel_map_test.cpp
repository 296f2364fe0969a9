// The pool of threads that reads data files on every core.
#include "datafiles/parallel_map.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace hw {
namespace {

TEST(MapInParallel, EveryIndexOnceAndTheResultsInIndexOrder) {
    const struct {
        std::size_t count;
        std::size_t threads;
    } cases[] = {{0, 4}, {1, 4}, {3, 8}, {5, 1}, {1000, 2}, {1000, 3}, {97, 16}, {10, 0}};
    for (const auto& c : cases) {
        std::vector<std::atomic<int>> calls(c.count);
        const std::vector<std::string> results =
            map_in_parallel<std::string>(c.count, c.threads, [&calls](std::size_t i) {
                ++calls[i];
                return "file " + std::to_string(i);
            });
        ASSERT_EQ(results.size(), c.count) << c.count << " on " << c.threads;
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(calls[i], 1) << i << " of " << c.count << " on " << c.threads;
            EXPECT_EQ(results[i], "file " + std::to_string(i));
        }
    }
}

TEST(MapInParallel, AFailureStopsTheWorkAndReachesTheCaller) {
    for (const std::size_t threads : {1, 2, 4}) {
        std::atomic<int> calls = 0;
        const auto fail_at_7 = [&calls](std::size_t i) {
            ++calls;
            if (i == 7) {
                throw std::runtime_error("cannot total file 7");
            }
            // Work that takes a while, so that the whole list takes a second unless it stops.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return static_cast<int>(i);
        };
        try {
            map_in_parallel<int>(10000, threads, fail_at_7);
            ADD_FAILURE() << "no exception on " << threads << " threads";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "cannot total file 7");
        }
        // The others stop at their next index instead of finishing the list.
        EXPECT_LT(calls, 10000) << threads;
    }
}

}  // namespace
}  // namespace hw
