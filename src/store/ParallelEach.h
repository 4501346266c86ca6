#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace store {

// Calls work(i) once for each i below count, spread over a few threads when there are at least
// perThread calls for each: for work whose time goes to the file system's calls, which run side
// by side. work must be safe to run on several threads at once; each call has its own i.
template <typename Work>
void forEachIndexInParallel(std::size_t count, std::size_t perThread, const Work& work) {
    constexpr std::size_t kMaxThreads = 4;
    constexpr std::size_t kChunk = 32;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min({kMaxThreads, cores, count / std::max<std::size_t>(perThread, 1)});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t first; (first = next.fetch_add(kChunk)) < count;) {
            for (std::size_t i = first; i < std::min(first + kChunk, count); ++i) {
                work(i);
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) {
            // Without another thread the calls still all run, on those there are.
            try {
                helpers.emplace_back(run);
            } catch (const std::system_error&) {
                break;
            }
        }
        run();
    }
}

}  // namespace store
