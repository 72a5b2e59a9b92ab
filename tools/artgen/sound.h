// A block of audio samples, floating point in [-1, 1], interleaved when stereo.
#pragma once

#include <string>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 44100;

struct Sound {
    int channels = 1;
    std::vector<float> samples;

    float seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channels * kSampleRate);
    }
};

// RIFF/WAVE, 16-bit PCM at kSampleRate. Samples are clamped; callers keep their peaks below 1.
bool writeWav(const std::string& path, const Sound& sound);

}  // namespace artgen
