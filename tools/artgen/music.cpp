// The looping background track: a cheerful chiptune in C major at 150 beats a minute, 16 bars.
// Every note and drum tail that runs past the end is folded back onto the start, so the loop
// point is seamless.
#include <iterator>
#include <sstream>
#include <string>

#include "synth.h"

namespace artgen {

namespace {

using namespace synth;

constexpr float kBeat = 60.0f / 150.0f;
constexpr float kEighth = kBeat / 2;
constexpr int kBars = 16;

struct Chord {
    float root;  // MIDI note of the bass root
    float tones[3];
};

const Chord kC{48, {60, 64, 67}}, kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}}, kF{41, {60, 65, 69}};
const Chord* const kProgression[kBars] = {&kC, &kG, &kAm, &kF, &kC, &kG, &kF, &kG, &kAm, &kF, &kC, &kG, &kAm, &kF, &kG, &kG};

// One bar of melody per line, eight eighth-notes each: a note name, "-" to hold, "." to rest.
const char* const kMelody[kBars] = {
    "E5 - G5 - C6 - B5 A5", "G5 - D5 - G5 A5 B5 G5", "A5 - E5 - A5 - G5 E5", "F5 - A5 G5 F5 - E5 D5",
    "E5 G5 C6 - D6 - C6 B5", "B5 - G5 - D6 - B5 G5", "A5 - C6 A5 F5 - A5 C6", "B5 - D6 - G5 - . .",
    "C6 - B5 A5 E5 - A5 -",  "A5 - G5 F5 C5 - F5 -", "G5 - E5 G5 C6 - G5 E5", "D5 - G5 - B5 - D6 -",
    "E6 - D6 C6 B5 - A5 -",  "C6 - A5 - F5 G5 A5 C6", "D6 - B5 - G5 - A5 B5", "D6 - - - B5 - G5 -",
};

// Turns a name such as E5 into a MIDI note: 12 * (5 + 1) + 4 = 76. Expects an uppercase letter A
// to G, an optional # or b, then a single-digit octave.
float noteNumber(const std::string& name) {
    // Semitones count from C, where the octave number changes, so A and B sit at 9 and 11 instead
    // of below C.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = semis[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++n;
        ++i;
    } else if (name[i] == 'b') {
        --n;
        ++i;
    }
    return static_cast<float>(12 * (name[i] - '0' + 1) + n);
}

void melody(Buffer& lead) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream in(kMelody[bar]);
        std::vector<std::string> steps{std::istream_iterator<std::string>(in), {}};
        for (size_t i = 0; i < steps.size(); ++i) {
            // Holds are counted by the note before them, so one met here is already dealt with. A
            // hold cannot reach across a bar line, since each bar is split on its own.
            if (steps[i] == "-" || steps[i] == ".") continue;
            size_t len = 1;
            while (i + len < steps.size() && steps[i + len] == "-") ++len;
            const float start = (static_cast<float>(bar) * 8 + static_cast<float>(i)) * kEighth;
            // The sounding part is 92% of the slot, so a single eighth lasts 0.184 s before its
            // release. Only held notes get vibrato.
            playNote(lead, start, static_cast<float>(len) * kEighth * 0.92f, midiHz(noteNumber(steps[i])), Osc::Wave::Square, 0.25f, 1.0f,
                     len > 1 ? 0.004f : 0.0f, true);
        }
    }
}

// Renders one hit into its own buffer and adds it to the mix with wrapping. Kind 0 is a falling
// sine thump, 1 is band-passed noise with a 190 Hz tone, and other values give a short high-passed
// tick.
void drumHit(Buffer& mix, float at, int kind, float gain, Rng& rng) {
    const float len = kind == 0 ? 0.3f : (kind == 1 ? 0.2f : 0.05f);
    Buffer b(samplesFor(len));
    Osc tone(Osc::Wave::Sine);
    Svf band(kind == 1 ? 1.2f : 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        switch (kind) {
            case 0: b[i] = tone.next(45 + 110 * decay(t, 0.06f)) * decay(t, 0.25f); break;
            case 1:
                band.run(rng.range(-1, 1), 2200);
                b[i] = band.band() * decay(t, 0.12f) * 1.6f + tone.next(190) * decay(t, 0.05f) * 0.5f;
                break;
            default:
                band.run(rng.range(-1, 1), 7500);
                b[i] = band.high() * decay(t, 0.03f);
                break;
        }
    }
    mixInto(mix, b, samplesFor(at), gain, true);
}

}  // namespace

Sound backgroundMusic() {
    const float barLen = 8 * kEighth;
    Buffer mix(samplesFor(kBars * barLen));
    Rng rng(99);

    // The lead is rendered apart from the mix so the same samples can be added twice, once direct
    // and once quieter 0.3 s later.
    Buffer lead(mix.size());
    melody(lead);
    mixInto(mix, lead, 0, 0.2f, true);
    mixInto(mix, lead, samplesFor(3 * kEighth / 2), 0.07f, true);  // a dotted-eighth echo

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& ch = *kProgression[bar];
        const float t0 = static_cast<float>(bar) * barLen;
        // Root, octave, fifth, octave, played twice a bar: over C that is 48, 60, 55, 60.
        const float bassSteps[] = {0, 12, 7, 12};
        for (int e = 0; e < 8; ++e)
            playNote(mix, t0 + static_cast<float>(e) * kEighth, kEighth * 0.8f, midiHz(ch.root + bassSteps[e % 4]), Osc::Wave::Triangle, 0.5f,
                     0.3f, 0, true);
        for (int s = 0; s < 16; ++s) {
            // Three chord tones, then the same three an octave up: C gives 60, 64, 67, 72, 76, 79.
            // The pattern restarts with each bar, after 16 steps.
            const float note = ch.tones[s % 3] + (s % 6 >= 3 ? 12.0f : 0.0f);
            playNote(mix, t0 + static_cast<float>(s) * kEighth / 2, kEighth * 0.4f, midiHz(note), Osc::Wave::Square, 0.125f, 0.045f, 0, true);
        }
        const bool fill = bar % 8 == 7;
        for (int beat = 0; beat < 4; ++beat) {
            const float tb = t0 + static_cast<float>(beat) * kBeat;
            if (beat % 2 == 0) drumHit(mix, tb, 0, 0.55f, rng);
            // In bars 7 and 15, counted from 0, the last backbeat gives way to the four rising
            // sixteenth hits added below.
            if (beat % 2 == 1 && !(fill && beat == 3)) drumHit(mix, tb, 1, 0.22f, rng);
            drumHit(mix, tb, 2, 0.05f, rng);
            drumHit(mix, tb + kEighth, 2, 0.09f, rng);
        }
        if (bar % 2 == 1) drumHit(mix, t0 + 2.5f * kBeat, 0, 0.4f, rng);
        if (fill)
            for (int k = 0; k < 4; ++k) drumHit(mix, t0 + 3 * kBeat + static_cast<float>(k) * kEighth / 2, 1, 0.12f + 0.04f * static_cast<float>(k), rng);
    }
    // Filtering alters the peaks, so normalizing has to come last for the result to reach 0.75.
    smooth(mix, 7500, true);
    normalize(mix, 0.75f);
    return Sound{1, std::move(mix)};
}

}  // namespace artgen
