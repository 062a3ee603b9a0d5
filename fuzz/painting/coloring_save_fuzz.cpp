// The colouring save reader: bytes as a save file holds them (gzip, then JSON; bytes that are
// not gzip go straight to the JSON step). A record that reads must write, compress, decompress
// and read back to the same text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/art/ColoringSerialization.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& text) {
    std::fprintf(stderr, "coloring save round trip: %s\n  written: %s\n", what.c_str(), text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = new engine::Engine();
    (void)engine;
    const std::vector<uint8_t> bytes(data, data + size);
    std::string text;
    std::string why;
    if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) {
        if (!ColoringSerialization::Decompress(bytes, text, why)) return 0;
    } else {
        text.assign(reinterpret_cast<const char*>(data), size);
    }
    ColoringSaveData first;
    if (!ColoringSaveData::FromJson(text, first, why)) return 0;

    const std::string written = first.ToJson();
    const std::vector<uint8_t> compressed = ColoringSerialization::Compress(written, why);
    if (compressed.empty()) Fail("the record does not compress: " + why, written);
    std::string inflated;
    if (!ColoringSerialization::Decompress(compressed, inflated, why)) Fail("the save does not decompress: " + why, written);
    if (inflated != written) Fail("decompression changed the text", written);
    ColoringSaveData second;
    if (!ColoringSaveData::FromJson(inflated, second, why)) Fail("the written save does not parse: " + why, written);
    const std::string rewritten = second.ToJson();
    if (rewritten != written) Fail("a second round trip changed the text to " + rewritten, written);
    return 0;
}
