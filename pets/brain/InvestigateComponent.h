#pragma once
// Marks a prop that pets may come and look at. Its drop (or the runner's `investigate`) sends
// TriggerInvestigate with a request made from its values.

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Component.h"
#include "pets/brain/InvestigateInfo.h"

namespace engine {
class GameObject;
}
class PetController;

class InvestigateComponent : public engine::Component {
public:
    float Range = 5.0f;
    float ArriveDist = 2.0f;
    AnimType InvestigateAnimOverride = AnimType::Happy;
    float WaitOverride = -1.0f;

    // A request for the source, for that pet only (none: any pet in range, by chance).
    InvestigateInfo CreateInvestigateInfo(engine::GameObject* source, PetController* pet) const;
    // Sends TriggerInvestigate with that request.
    void TriggerInvestigate(engine::GameObject* source, PetController* pet) const;
};
