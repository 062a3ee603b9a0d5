#pragma once
// One play request that got a slot of the sound manager's pool, from its start until it ends.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "content/audio/SoundId.h"

struct AudioInstance {
    SoundId SoundType = SoundId::Unkknown;  // Unkknown for a raw clip
    std::string InstanceId;
    int32_t SourceIndex = -1;
    // Finished passes.
    int32_t PlayCount = 0;
    std::function<void()> EndAction;
    bool Priority = false;

    AudioInstance() = default;
    AudioInstance(SoundId sound, std::string instanceId, int32_t sourceIndex, std::function<void()> endAction,
                  bool priority)
        : SoundType(sound),
          InstanceId(std::move(instanceId)),
          SourceIndex(sourceIndex),
          EndAction(std::move(endAction)),
          Priority(priority) {}
};
