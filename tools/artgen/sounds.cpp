// The sound effects: three swooshes, three hits with grunts, two metal clangs and the game-over
// jingle, all synthesised.
#include <algorithm>

#include "output.h"
#include "synth.h"

namespace artgen {

Sound backgroundMusic();

namespace {

using namespace synth;

// Filtered noise whose band sweeps up to `peakHz` and back down, shaped like a blade through air.
Buffer swoosh(float seconds, float fromHz, float peakHz, float toHz, float q, uint64_t seed) {
    Buffer b(samplesFor(seconds));
    Rng rng(seed);
    Svf first(q), second(q);
    for (size_t i = 0; i < b.size(); ++i) {
        const float u = timeOf(i) / seconds;
        // The cutoff moves by equal ratios, and both halves give peakHz at u = 0.4. From 700 to
        // 3400 Hz, u = 0.2 gives about 1543 Hz.
        const float cutoff = u < 0.4f ? fromHz * std::pow(peakHz / fromHz, u / 0.4f) : peakHz * std::pow(toHz / peakHz, (u - 0.4f) / 0.6f);
        // Zero at both ends and loudest near u = 0.37, just before the sweep peaks, because the
        // inner power pulls the sine's crest forward.
        const float env = std::pow(std::sin(kPi * std::pow(u, 0.7f)), 1.6f);
        first.run(rng.range(-1, 1), cutoff);
        second.run(first.band(), cutoff);
        b[i] = second.band() * env;
    }
    smooth(b, 9000, false);
    return b;
}

// A bright ringing of a blade edge: a few high partials fading fast.
Buffer shing(float seconds, float hz) {
    Buffer b(samplesFor(seconds));
    Osc a(Osc::Wave::Sine), c(Osc::Wave::Sine), d(Osc::Wave::Sine);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        // Each partial has its own oscillator because the phase is kept inside it. The last factor
        // ramps in over about 3 ms to avoid a click.
        b[i] = (a.next(hz) * 0.6f + c.next(hz * 1.47f) * 0.3f + d.next(hz * 2.03f) * 0.2f) * decay(t, seconds) * std::min(1.0f, t * 300);
    }
    return b;
}

// The final step of the effects. Fades only lower samples, so the peak set first still holds as an
// upper bound.
Sound finish(Buffer b, float peak) {
    normalize(b, peak);
    edgeFades(b, 0.002f, 0.02f);
    return Sound{1, std::move(b)};
}

Sound slash(int kind) {
    switch (kind) {
        case 1: return finish(swoosh(0.26f, 700, 3400, 1200, 3.0f, 1), 0.8f);
        case 2: {
            Buffer b = swoosh(0.38f, 380, 1700, 520, 2.6f, 2);
            // The second swoosh spans 0.15 to 0.35 s and so fits in the 0.38 s buffer; mixing
            // without wrap drops what runs past the end.
            mixInto(b, swoosh(0.2f, 600, 2600, 900, 2.8f, 3), samplesFor(0.15f), 0.6f);
            return finish(std::move(b), 0.8f);
        }
        default: {
            Buffer b = swoosh(0.2f, 1600, 6800, 2600, 3.5f, 4);
            // Lengthened so the ringing outlasts the 0.2 s swoosh. The ringing would end at 0.35
            // s, so its last 0.01 s is cut, by then decayed almost to nothing.
            b.resize(samplesFor(0.34f));
            mixInto(b, shing(0.28f, 3300), samplesFor(0.07f), 0.25f);
            return finish(std::move(b), 0.8f);
        }
    }
}

// The grunt's pitch glides from fromHz to toHz over seconds; f1 and f2 are the centre frequencies
// of the two band filters that colour it.
struct Grunt {
    float fromHz, toHz, f1, f2, seconds;
};

// A body blow: a dropping thump, a burst of noise, and a short voiced grunt through two formants.
Sound hit(float thumpHi, float thumpLo, float noiseHz, bool highNoise, const Grunt& g, uint64_t seed) {
    Buffer b(samplesFor(0.42f));
    Rng rng(seed);
    Osc thump(Osc::Wave::Sine), voice(Osc::Wave::Saw);
    Svf noise(0.9f), f1(4.0f), f2(5.0f);
    const float gruntAt = 0.035f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float hz = thumpLo + (thumpHi - thumpLo) * decay(t, 0.09f);
        float s = thump.next(hz) * decay(t, 0.2f) * 0.9f;
        noise.run(rng.range(-1, 1), noiseHz);
        s += (highNoise ? noise.high() : noise.low()) * decay(t, 0.05f) * 0.7f;
        const float gt = t - gruntAt;
        if (gt > 0 && gt < g.seconds) {
            const float u = gt / g.seconds;
            const float pitch = g.fromHz + (g.toHz - g.fromHz) * u + rng.range(-3, 3);
            // Rises over 15 ms, then 1 - u * u reaches zero as the grunt's window closes, so it
            // ends without a step.
            const float env = std::min(1.0f, gt / 0.015f) * (1 - u * u);
            const float src = voice.next(pitch) + rng.range(-0.15f, 0.15f);
            f1.run(src, g.f1);
            f2.run(src, g.f2);
            s += (f1.band() * 0.9f + f2.band() * 0.5f) * env * 0.55f;
        }
        b[i] = s;
    }
    smooth(b, 5000, false);
    return finish(std::move(b), 0.85f);
}

// ratio multiplies the clang's base frequency, gain is the starting level, and seconds is the time
// to fall to about a thousandth.
struct Partial {
    float ratio, gain, seconds;
};

// A struck piece of metal: inharmonic partials with their own decays over a sharp click.
Sound clang(float baseHz, std::initializer_list<Partial> partials, float seconds, float thunkHz, uint64_t seed) {
    Buffer b(samplesFor(seconds));
    Rng rng(seed);
    std::vector<Osc> oscs(partials.size(), Osc(Osc::Wave::Sine));
    Osc thunk(Osc::Wave::Sine);
    Svf click(0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        float s = 0;
        size_t k = 0;
        for (const Partial& p : partials) s += oscs[k++].next(baseHz * p.ratio) * p.gain * decay(t, p.seconds);
        click.run(rng.range(-1, 1), 5000);
        s += click.high() * decay(t, 0.012f) * 1.2f;
        s += thunk.next(thunkHz) * decay(t, 0.08f) * 0.6f;
        b[i] = s * std::min(1.0f, t * 2000);
    }
    return finish(std::move(b), 0.8f);
}

// Quick falling arpeggio, then three sinking "wah" notes and a long wobbly last one.
Sound gameOver() {
    // Longer than needed: the last notes start at 1.75 s, and the buffer is trimmed to 2.9 s
    // further down. Samples beyond the buffer are dropped, so a longer tune needs more room here.
    Buffer b(samplesFor(3.0f));
    const float step = 0.13f;
    float t = 0;
    for (float n : {84.0f, 79.0f, 76.0f, 72.0f}) {
        playNote(b, t, step * 0.9f, midiHz(n), Osc::Wave::Square, 0.25f, 0.32f);
        t += step;
    }
    t += 0.15f;
    const float wah[] = {71, 70, 69};
    for (float n : wah) {
        playNote(b, t, 0.3f, midiHz(n), Osc::Wave::Square, 0.5f, 0.3f, 0.004f);
        playNote(b, t, 0.3f, midiHz(n - 12), Osc::Wave::Triangle, 0.5f, 0.35f);
        t += 0.36f;
    }
    playNote(b, t, 1.0f, midiHz(68), Osc::Wave::Square, 0.5f, 0.3f, 0.018f);
    playNote(b, t, 1.0f, midiHz(56), Osc::Wave::Triangle, 0.5f, 0.4f);
    b.resize(samplesFor(t + 1.15f));
    // Fades the last 0.65 s to zero, from t + 0.5 to the trimmed end at t + 1.15; the three
    // constants must agree.
    for (size_t i = samplesFor(t + 0.5f); i < b.size(); ++i) b[i] *= 1 - (timeOf(i) - t - 0.5f) / 0.65f;
    smooth(b, 6000, false);
    return finish(std::move(b), 0.8f);
}

}  // namespace

// Queues two jobs: one writes the effects in turn, the other the music, so the long track can
// render alongside them.
void addSoundJobs(std::vector<Job>& jobs) {
    jobs.push_back([](AssetSink& sink) {
        for (int k = 1; k <= 3; ++k) sink.wav("GameSounds/slash" + std::to_string(k) + ".wav", slash(k));
        sink.wav("GameSounds/damaged1.wav", hit(120, 50, 1500, false, {170, 120, 650, 1100, 0.2f}, 11));
        sink.wav("GameSounds/damaged2.wav", hit(95, 38, 2800, false, {215, 140, 480, 850, 0.16f}, 12));
        sink.wav("GameSounds/damaged3.wav", hit(165, 70, 4200, true, {245, 165, 850, 1350, 0.22f}, 13));
        // The partials at 1 and 1.004 lie about 2 Hz apart at 523 Hz, so they beat slowly against
        // each other.
        sink.wav("GameSounds/metalHit1.wav",
                 clang(523, {{1, 1, 0.9f}, {1.004f, 0.5f, 0.8f}, {2.76f, 0.6f, 0.55f}, {5.40f, 0.4f, 0.32f}, {8.93f, 0.25f, 0.18f}}, 1.0f, 160, 21));
        sink.wav("GameSounds/metalHit2.wav",
                 clang(880, {{1, 1, 0.42f}, {1.48f, 0.7f, 0.32f}, {2.33f, 0.5f, 0.24f}, {3.61f, 0.3f, 0.15f}, {5.1f, 0.2f, 0.1f}}, 0.6f, 220, 22));
        sink.wav("GameSounds/gameover.wav", gameOver());
    });
    jobs.push_back([](AssetSink& sink) { sink.wav("Music/background.wav", backgroundMusic()); });
}

}  // namespace artgen
