#pragma once
// 16-bit PCM WAV files.

#include <cstdint>
#include <vector>

namespace engine {

class WavWriter {
public:
    // A float sample (-1..1, clipped) as a 16-bit one.
    static int16_t ToPcm16(float sample);
    // The whole file for interleaved samples.
    static std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int channels, int frequency);
};

}  // namespace engine
