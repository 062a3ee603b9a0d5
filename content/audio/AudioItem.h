#pragma once
// AudioItem: what a sound sounds like: its clips, volume, clip choice, loop flag and placement.
// An item is a content-catalogue asset of kind "audioitem", a JSON file whose asset name (the
// file name) is the SoundId member name it plays for:
//
//     {"Clips": ["Audio/Clips/Pop.ogg"], "Volume": 0.8, "ClipType": 0, "Loop": false,
//      "SpatialData": {"Enabled": true, "SpatialBlend": 1, "MinDist": 1, "MaxDist": 40,
//                      "RolloffMode": 1}}
//
// Clip paths are relative to the catalogue's root and may not leave it. ClipType and
// RolloffMode are integers; every field but Clips may be left out. A file that is not of that
// form fails the load with the reason.
//
// Clips are opened at load and decoded when the item is first played (PrepareClips). A clip that
// cannot be used fails only the items that use it, never the load of their label: a missing file
// is found at load, a file that cannot be decoded at the item's first play; either way Failure
// says why and the item is not played (SoundManager leaves it out with a warning).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/audio/ClipSelectionType.h"
#include "content/audio/SpatializeInfo.h"
#include "engine/audio/AudioClip.h"

class AudioItem {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    float Volume = 1.0f;
    ClipSelectionType ClipType = ClipSelectionType::PlayFirst;
    bool Loop = false;
    std::optional<SpatializeInfo> SpatialData;
    // Requests for the item that reached a clip choice, while it is loaded.
    int32_t PlayCount = 0;
    // Why the item cannot be played ("has a clip that cannot be used: ..."); empty while it can.
    std::string Failure;

    AudioItem() = default;
    explicit AudioItem(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // Reads an item from its JSON text; clips are opened from clipRoot + "/" + each path. Null
    // with the reason in `error` when the text is unusable; an item with Failure set when a clip
    // file is missing.
    static std::shared_ptr<AudioItem> Parse(const std::string& name, const std::string& json,
                                            const std::string& clipRoot, std::string& error);

    // Decodes every clip not decoded yet. False, with Failure set, when one cannot be (or a clip
    // was missing at load).
    bool PrepareClips();

private:
    std::string _name;
};
