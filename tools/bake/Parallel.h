/// Spreads independent jobs over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace verdantia::bake {

/// Calls job(0) to job(count - 1). An exception from a job comes out of this call once the workers have stopped.
template <typename Job>
void inParallel(size_t count, const Job& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) job(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

} // namespace verdantia::bake
