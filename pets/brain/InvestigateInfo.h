#pragma once
// A request to come and look (the signal TriggerInvestigate's payload).

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class PetController;

struct InvestigateInfo {
    // The interesting thing; it must carry an EnvObject and an InvestigateComponent to become a
    // target. None: no source.
    engine::Ref<engine::GameObject> Source;
    // Only this pet may investigate; none means any pet in range, by chance.
    engine::Ref<PetController> TargetCharacter;
    // Pets farther than this from Source ignore the request; also the navigation search radius.
    float Range = 0.0f;
    // Distance at which the pet has arrived; 0 or less keeps the action's own.
    float ArriveDist = 0.0f;
    AnimType InvestigateAnimOverride = AnimType::Happy;
    // Investigation length in seconds; 0 or less keeps the action's own.
    float WaitOverride = -1.0f;
};
