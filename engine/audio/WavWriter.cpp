/*
 * Converts float samples to 16-bit ones and builds a whole WAV file in memory, a 44-byte header
 * followed by the samples; Writer only appends, so the order of the calls in Encode is the file's
 * layout.
 */
#include "engine/audio/WavWriter.h"

#include <cmath>

namespace engine {
namespace {

// Little-endian writes into a buffer sized beforehand.
struct Writer {
    std::vector<uint8_t>& out;
    size_t at = 0;
    void U16(uint32_t v) {
        out[at++] = static_cast<uint8_t>(v & 0xFF);
        out[at++] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(tag[i]);
    }
};

}  // namespace

int16_t WavWriter::ToPcm16(float sample) {
    if (!(sample > -1.0f)) return -32767;  // NaN reads as the low end
    if (sample >= 1.0f) return 32767;
    // Scaling by 32767 keeps the range symmetric, so -32768 is never produced; 0.5 gives 16384.
    return static_cast<int16_t>(std::lround(sample * 32767.0f));
}

std::vector<uint8_t> WavWriter::Encode(const std::vector<int16_t>& samples, int channels, int frequency) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    Writer w{out};
    w.Tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(static_cast<uint32_t>(channels));
    w.U32(static_cast<uint32_t>(frequency));
    // Bytes per second: 48000 Hz stereo gives 48000 * 4 = 192000.
    w.U32(static_cast<uint32_t>(frequency) * blockAlign);
    w.U16(blockAlign);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
