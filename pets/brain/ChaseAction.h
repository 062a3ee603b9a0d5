#pragma once
// Chase: run after another pet at a buffed speed; on the catch, tell the quarry (a reaction
// request), celebrate, and let the brain choose again 4 s later. A quarry that is gone ends the
// chase at once and the brain chooses again.

#include "engine/core/Ref.h"
#include "pets/brain/CharacterAction.h"

class ChaseAction : public CharacterAction {
public:
    float CatchDist = 2.0f;
    float SpeedBuff = 2.0f;

    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<ChaseAction>(*this); }
    const char* KindName() const override { return "ChaseAction"; }
    void SetTarget(const std::shared_ptr<ActionTarget>& target) override;
    void ChaseTarget(PetController* pet) { _target = pet; }
    void Begin(PetController* pet) override;
    void UpdateAction() override;
    void End() override;

    PetController* Target() const { return _target.Get(); }
    float ChaseSpeed() const { return _chaseSpeed; }

private:
    void Catch();

    engine::Ref<PetController> _target;
    float _chaseSpeed = 0.0f;
};
