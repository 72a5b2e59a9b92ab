// Small synthesis kit for the game's sounds: oscillators, noise, envelopes and filters that
// write into sample buffers at kSampleRate.
#pragma once

#include <cmath>
#include <vector>

#include "geometry.h"
#include "sound.h"

namespace artgen::synth {

using Buffer = std::vector<float>;

inline size_t samplesFor(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(kSampleRate)); }
inline float timeOf(size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }
inline float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Phase-accumulating oscillator; frequency may change every sample.
class Osc {
public:
    enum class Wave { Sine, Square, Triangle, Saw };
    explicit Osc(Wave w, float duty = 0.5f) : wave_(w), duty_(duty) {}
    float next(float hz);

private:
    Wave wave_;
    float duty_;
    double phase_ = 0;
};

// Resonant state-variable filter (Chamberlin), cutoff settable per sample.
class Svf {
public:
    explicit Svf(float q = 0.7f) : damp_(1.0f / q) {}
    void run(float in, float cutoffHz);
    float low() const { return low_; }
    float band() const { return band_; }
    float high() const { return high_; }

private:
    float damp_, low_ = 0, band_ = 0, high_ = 0;
};

// Exponential decay to 1/1000 in `seconds`.
inline float decay(float t, float seconds) { return std::exp(-6.9f * t / seconds); }
// Attack then exponential release.
inline float pluck(float t, float attack, float release) {
    return t < attack ? t / attack : decay(t - attack, release);
}

// A chiptune note: `wave` at `hz` with a short attack, a soft decay to a sustain level and a
// release at the end; `vibrato` is the depth of a 6 Hz wobble. With `wrap`, see mixInto.
void playNote(Buffer& b, float start, float duration, float hz, Osc::Wave wave, float duty, float gain,
              float vibrato = 0, bool wrap = false);
// A one-pole low-pass over a whole buffer; with `loop`, the filter state carries over the seam.
void smooth(Buffer& b, float cutoffHz, bool loop);

// Adds `src` scaled by `gain` into `dst` starting at sample `at`; with `wrap`, writes past the
// end continue at the start (for seamless loops).
void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap = false);
// Scales so the largest magnitude is `peak`.
void normalize(Buffer& b, float peak);
// Short fades at both ends so a one-shot never clicks.
void edgeFades(Buffer& b, float inSeconds, float outSeconds);

}  // namespace artgen::synth
