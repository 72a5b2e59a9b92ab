// Where generated files go: paths relative to the asset root, directories made on demand,
// and the list of jobs the generator runs in parallel.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

struct Sound;

class AssetSink {
public:
    explicit AssetSink(std::filesystem::path root) : root_(std::move(root)) {}
    void png(const std::string& relative, const Canvas& canvas);
    void wav(const std::string& relative, const Sound& sound);
    // Counts a file that could not be made, with the reason on stderr.
    void fail(const std::string& relative, const std::string& why);
    int failures() const { return failures_; }
    int written() const { return written_; }

private:
    std::filesystem::path prepare(const std::string& relative);
    void report(bool ok, const std::filesystem::path& path);

    std::filesystem::path root_;
    std::mutex dirs_;
    std::atomic<int> failures_{0}, written_{0};
};

using Job = std::function<void(AssetSink&)>;

void addHeroJobs(std::vector<Job>& jobs);
void addZombieJobs(std::vector<Job>& jobs);
void addMapJobs(std::vector<Job>& jobs);
void addUiJobs(std::vector<Job>& jobs);
void addSoundJobs(std::vector<Job>& jobs);

}  // namespace artgen
