// zed_artgen: draws all of the game's pictures and synthesises its sounds into an asset folder.
// Usage: zed_artgen <asset-root> [heroes|zombies|maps|ui|sounds ...]
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "output.h"

// Exit codes are 2 for a missing asset root, 1 if the font library won't start or a file failed,
// and 0 otherwise.
int main(int argc, char** argv) {
    using namespace artgen;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <asset-root> [heroes|zombies|maps|ui|sounds ...]\n", argv[0]);
        return 2;
    }
    // Naming no family means all of them; an unknown word matches none and simply adds no jobs.
    auto wanted = [&](const char* family) {
        if (argc == 2) return true;
        for (int i = 2; i < argc; ++i)
            if (std::strcmp(argv[i], family) == 0) return true;
        return false;
    };
    std::vector<Job> jobs;
    if (wanted("heroes")) addHeroJobs(jobs);
    if (wanted("zombies")) addZombieJobs(jobs);
    if (wanted("maps")) addMapJobs(jobs);
    if (wanted("ui")) addUiJobs(jobs);
    if (wanted("sounds")) addSoundJobs(jobs);

    // Started before the pool because the logo job opens a font on a worker, and shut down once
    // the threads are joined.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "zed_artgen: %s\n", TTF_GetError());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    AssetSink sink(argv[1]);
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0, which the clamp raises to 1.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // The atomic counter hands each index to exactly one worker. The job list no longer
            // changes by now, while the sink is shared between the threads.
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i](sink);
        });
    for (std::thread& t : pool) t.join();
    TTF_Quit();

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("zed_artgen: wrote %d files into %s in %.1f s\n", sink.written(), argv[1], secs);
    return sink.failures() == 0 ? 0 : 1;
}
