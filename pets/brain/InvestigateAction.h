#pragma once
// Investigate: walk to the pending request's source, look at it for a while, and let the brain
// choose again. Offered only for a source that carries an EnvObject and an InvestigateComponent
// within the request's range.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "pets/brain/CharacterAction.h"
#include "pets/brain/InvestigateInfo.h"

namespace engine {
class Transform;
}
class EnvObject;
class EnvObjectTarget;

class InvestigateAction : public CharacterAction {
public:
    AnimType InvestigateAnim = AnimType::Investigate;
    float Wait = 4.0f;
    float ArriveDist = 2.0f;

    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<InvestigateAction>(*this); }
    const char* KindName() const override { return "InvestigateAction"; }
    void GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) override;
    void SetTarget(const std::shared_ptr<ActionTarget>& target) override;
    void Begin(PetController* pet) override;
    void UpdateAction() override;
    bool Interruptible() const override;
    void End() override;

    bool IsInvestigating() const { return _investigating; }
    bool IsDone() const { return _done; }
    const InvestigateInfo* Info() const { return _info ? &*_info : nullptr; }
    // The point the walk heads for: the target moved 0.25 toward the pet, on the mesh when one
    // lies within the search radius.
    engine::Vector3 WalkPoint() const;

private:
    void WalkToTarget() const;
    void Investigate();
    EnvObject* EngagedObject() const;

    std::optional<InvestigateInfo> _info;
    bool _investigating = false;
    bool _done = false;
    engine::Ref<engine::Transform> _target;  // the object's position node
    engine::Ref<EnvObject> _targetObject;
    float _startTime = 0.0f;
    float _duration = 0.0f;
    std::shared_ptr<EnvObjectTarget> _offered;  // kept, so a pass offering the same object allocates nothing
};
