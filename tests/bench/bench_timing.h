#pragma once
// Timing for the benchmark programs: a case is run a number of times, each
// time after an untimed preparation, and reported as its first run (which
// also grows the heap and warms the caches) and the median of all runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zb {

struct figures {
    double first_ms = 0;
    double median_ms = 0;
    double max_ms = 0;
};

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline figures time_runs(int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& timed) {
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        const auto t0 = std::chrono::steady_clock::now();
        timed(run);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    figures f;
    if (ms.empty()) return f;
    f.first_ms = ms.front();
    f.median_ms = median(ms);
    f.max_ms = *std::max_element(ms.begin(), ms.end());
    return f;
}

inline void print(const char* what, const figures& f) {
    std::printf("%-28s first %8.3f ms   median %8.3f ms   max %8.3f ms\n", what, f.first_ms, f.median_ms, f.max_ms);
    std::fflush(stdout);
}

// Runs `body` in a process of its own, so that no case inherits the heap, the
// caches or the application object of an earlier one.
inline void in_own_process(const std::function<void()>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return;
    }
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
        return;
    }
    body();
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace zb
