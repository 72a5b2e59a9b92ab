/*
 * Resolves each relative path under the root, creates its directory, writes the file and tallies
 * the outcome. Atomic counters and a lock around directory creation let parallel jobs share one
 * sink.
 */
#include "output.h"

#include <cstdio>

#include "sound.h"

namespace artgen {

std::filesystem::path AssetSink::prepare(const std::string& relative) {
    const std::filesystem::path path = root_ / relative;
    const std::lock_guard<std::mutex> lock(dirs_);
    // The error-code overload keeps a file-system error from throwing; the outcome is judged by
    // the writer's result, passed to report.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return path;
}

void AssetSink::report(bool ok, const std::filesystem::path& path) {
    if (ok) {
        ++written_;
    } else {
        ++failures_;
        std::fprintf(stderr, "zed_artgen: could not write %s\n", path.string().c_str());
    }
}

void AssetSink::fail(const std::string& relative, const std::string& why) {
    ++failures_;
    std::fprintf(stderr, "zed_artgen: could not make %s: %s\n", relative.c_str(), why.c_str());
}

void AssetSink::png(const std::string& relative, const Canvas& canvas) {
    const std::filesystem::path path = prepare(relative);
    report(canvas.savePng(path.string()), path);
}

void AssetSink::wav(const std::string& relative, const Sound& sound) {
    const std::filesystem::path path = prepare(relative);
    report(writeWav(path.string(), sound), path);
}

}  // namespace artgen
