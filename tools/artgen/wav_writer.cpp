/*
 * Saves a Sound as a 16-bit PCM WAV file: a 44-byte header, then the samples. Numbers are split
 * into bytes by hand, lowest first, so the result does not depend on the machine's byte order.
 */
#include <cmath>
#include <cstdint>
#include <fstream>

#include "sound.h"

namespace artgen {

namespace {

void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const std::string& path, const Sound& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<uint16_t>(sound.channels);
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * channels * 2u);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : sound.samples) {
        const float c = s > 1 ? 1 : (s < -1 ? -1 : s);
        // Passing through int16_t keeps the sign bits: -1.0 becomes -32767, stored as 0x8001.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace artgen
