#include "content/parallel_draw.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace clay::content {
namespace {

// A phone has four or more cores; more threads than that buy little for pictures
// this size.
int workerCount(int jobs) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the page's one thread draws everything.
    (void)jobs;
    return 1;
#endif
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min(cores, 4), 1, std::max(1, jobs));
}

void runOnWorkers(int workers, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();  // the calling thread takes a share too
    for (auto& t : threads) t.join();
}

}  // namespace

std::vector<Image> drawAll(const std::vector<std::function<Image()>>& jobs) {
    std::vector<Image> out(jobs.size());
    std::atomic<size_t> next{0};
    runOnWorkers(workerCount(static_cast<int>(jobs.size())), [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) out[i] = jobs[i]();
    });
    return out;
}

void forSlices(int count, const std::function<void(int, int)>& body) {
    const int workers = workerCount(count);
    std::atomic<int> next{0};
    runOnWorkers(workers, [&] {
        const int slice = (count + workers - 1) / workers;
        for (int i = next++; i * slice < count; i = next++)
            body(i * slice, std::min(count, (i + 1) * slice));
    });
}

}  // namespace clay::content
