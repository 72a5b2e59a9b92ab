/*
 * Generates and shapes sample buffers. playNote runs an oscillator through an envelope into a
 * scratch buffer and hands it to mixInto, which adds it to the target; smooth, normalize and
 * edgeFades rework a buffer in place. Osc and Svf keep state between calls, so each needs one call
 * per sample, in order, and one object per voice.
 */
#include "synth.h"

#include <algorithm>

namespace artgen::synth {

namespace {

// Band-limited step correction, so square and saw waves do not alias into grit.
float polyBlep(float t, float dt) {
    // Just after a jump the correction climbs from -1 to 0 within one sample, and just before it
    // from 0 to 1, so the two sides meet halfway.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Osc::next(float hz) {
    phase_ += static_cast<double>(hz) / kSampleRate;
    phase_ -= std::floor(phase_);
    const auto p = static_cast<float>(phase_);
    const float dt = hz / static_cast<float>(kSampleRate);
    switch (wave_) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: {
            const float shifted = p + 1 - duty_ >= 1 ? p - duty_ : p + 1 - duty_;
            return (p < duty_ ? 1.0f : -1.0f) + polyBlep(p, dt) - polyBlep(shifted, dt);
        }
        case Wave::Triangle: return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case Wave::Saw: return 2.0f * p - 1.0f - polyBlep(p, dt);
    }
    return 0;
}

void Svf::run(float in, float cutoffHz) {
    // Two passes per sample keep the filter stable up to high cutoffs.
    const float f = 2.0f * std::sin(kPi * std::min(cutoffHz, 18000.0f) / (2.0f * kSampleRate));
    // Each pass is half a sample step, hence the doubled rate in f. low_ uses the old band_ and
    // high_ the new low_, so the order matters.
    for (int k = 0; k < 2; ++k) {
        low_ += f * band_;
        high_ = in - low_ - damp_ * band_;
        band_ += f * high_;
    }
}

void playNote(Buffer& b, float start, float duration, float hz, Osc::Wave wave, float duty, float gain, float vibrato,
              bool wrap) {
    Osc osc(wave, duty);
    const float release = 0.04f;
    const size_t n = samplesFor(duration + release);
    Buffer note(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = timeOf(i);
        float env = t < 0.005f ? t / 0.005f : 0.7f + 0.3f * decay(t - 0.005f, 0.12f);
        if (t > duration) env *= 1 - (t - duration) / release;
        const float f = hz * (1 + vibrato * std::sin(2 * kPi * 6 * t) * std::min(1.0f, t * 4));
        note[i] = osc.next(f) * env;
    }
    mixInto(b, note, samplesFor(start), gain, wrap);
}

void smooth(Buffer& b, float cutoffHz, bool loop) {
    const float a = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
    float y = 0;
    // A first pass without writing brings y to its state at the loop's end, so the start continues
    // from there.
    if (loop)
        for (float x : b) y += a * (x - y);
    for (float& x : b) {
        y += a * (x - y);
        x = y;
    }
}

void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain, bool wrap) {
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = at + i;
        if (j >= dst.size()) {
            if (!wrap) break;
            // The remainder also handles a src longer than dst, but dst must not be empty.
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

void normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::fabs(v));
    // Silence is left as it is, which avoids dividing by zero.
    if (m <= 0) return;
    for (float& v : b) v *= peak / m;
}

void edgeFades(Buffer& b, float inSeconds, float outSeconds) {
    const size_t in = std::min(b.size(), samplesFor(inSeconds)), out = std::min(b.size(), samplesFor(outSeconds));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace artgen::synth
