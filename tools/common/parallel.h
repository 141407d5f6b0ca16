#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace nuvora {

/// Calls `job(0)` to `job(count - 1)` on all cores and waits for them. An exception from a job is passed on.
template <class Job>
void InParallel(size_t count, Job job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < count;) job(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace nuvora
