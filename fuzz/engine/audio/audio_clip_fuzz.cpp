// Audio clips: the bytes are a sound file (WAV, Ogg Vorbis, anything the decoder reads). A
// clip is whole (a positive format, every frame complete) and every sample is a finite number;
// a refusal gives a reason.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "audio clip: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    auto clip = engine::AudioClip::Decode("fuzz", bytes, error);
    if (!clip) {
        if (error.empty()) Fail("refused without a reason");
        return 0;
    }
    if (clip->channels() < 1 || clip->frequency() < 1 || clip->samples() < 1)
        Fail("a clip of " + std::to_string(clip->channels()) + " channels, " + std::to_string(clip->frequency()) +
             " Hz, " + std::to_string(clip->samples()) + " samples");
    if (clip->data().size() != static_cast<size_t>(clip->samples()) * static_cast<size_t>(clip->channels()))
        Fail("the values do not fill the frames");
    if (static_cast<int64_t>(clip->data().size()) > engine::AudioClip::kMaxValues) Fail("longer than the longest clip");
    for (float value : clip->data())
        if (!std::isfinite(value)) Fail("a sample is not a finite number: " + std::to_string(value));
    if (!std::isfinite(clip->length()) || clip->length() <= 0) Fail("the length is " + std::to_string(clip->length()));
    return 0;
}
