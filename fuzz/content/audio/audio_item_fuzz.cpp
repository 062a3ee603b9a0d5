// Audio items: the text is an item's JSON, its clips read from the shipped assets. An item that
// reads has only finite numbers, choices in their range and a clip for every path (or says why it
// cannot be played); a refusal gives a reason.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/audio/AudioItem.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "audio item: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto item = AudioItem::Parse("Fuzz", text, PETAPP_ASSETS_DIR, error);
    if (!item) {
        if (error.empty()) Fail("refused without a reason");
        return 0;
    }
    if (!std::isfinite(item->Volume)) Fail("the volume is not finite");
    const int type = static_cast<int>(item->ClipType);
    if (type < 0 || type > 3) Fail("clip type " + std::to_string(type));
    for (const auto& clip : item->Clips)
        if (!clip) Fail("a clip path read as no clip");
    if (item->SpatialData) {
        const SpatializeInfo& info = *item->SpatialData;
        if (!std::isfinite(info.SpatialBlend) || !std::isfinite(info.MinDist) || !std::isfinite(info.MaxDist))
            Fail("a placement number is not finite");
        const int mode = static_cast<int>(info.RolloffMode);
        if (mode < 0 || mode > 2) Fail("roll-off mode " + std::to_string(mode));
    }
    return 0;
}
