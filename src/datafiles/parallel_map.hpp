#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace hw {

// How many threads read data files at once: one per core, at least one and at most eight (past
// that the disk, not the parsing, sets the pace).
inline std::size_t reading_threads() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// `work(i)` for every i below `count` on up to `threads` threads, the calling one among them.
// Each thread takes the next index nobody has taken yet, so that a thread the system holds back
// holds nobody else back, and keeps its results in a list of its own; the lists are merged in
// index order once every thread has finished. When threads cannot be started, the calling thread
// does the work of the missing ones. The first exception thrown by `work` stops the other threads
// at their next index and is thrown again here.
template <class Result, class Work>
std::vector<Result> map_in_parallel(std::size_t count, std::size_t threads, Work work) {
    struct Done {
        std::size_t index;
        Result result;
    };
    const std::size_t workers = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1));
    std::vector<std::vector<Done>> done(workers);
    std::vector<std::exception_ptr> errors(workers);
    std::atomic<std::size_t> next_index{0};
    std::atomic<bool> failed{false};
    const auto run = [&](std::size_t worker) {
        try {
            for (std::size_t i = next_index++; i < count && !failed; i = next_index++) {
                done[worker].push_back({i, work(i)});
            }
        } catch (...) {
            errors[worker] = std::current_exception();
            failed = true;
        }
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(workers - 1);
        for (std::size_t worker = 1; worker < workers; ++worker) {
            try {
                pool.emplace_back(run, worker);
            } catch (const std::system_error&) {
                break;
            }
        }
        run(0);
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
    std::vector<Result> results(count);
    for (std::vector<Done>& list : done) {
        for (Done& item : list) {
            results[item.index] = std::move(item.result);
        }
    }
    return results;
}

}  // namespace hw
