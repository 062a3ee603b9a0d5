#pragma once
// A request to react (the signal TriggerReaction's payload). Senders make it; brains read it.

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class PetController;

struct ReactInfo {
    // Where the stimulus is: gates by distance and is faced. None: no source.
    engine::Ref<engine::GameObject> Source;
    // The reacting pet turns toward Source.
    bool FaceSource = false;
    // The reacting pet turns to face the camera instead.
    bool FaceForward = false;
    // Only this pet reacts; none means any pet in range.
    engine::Ref<PetController> Target;
    // Pets farther than this from Source ignore the request.
    float Range = 0.0f;
    AnimType ReactAnimOverride = AnimType::None;
    // Reaction length in seconds; 0 or less keeps the action's own.
    float WaitOverride = -1.0f;
};
