#pragma once
// React: take the pending reaction request, play its animation, stop and turn (to the camera or
// toward the source) for a while, then let the brain choose again.

#include <memory>
#include <optional>

#include "pets/brain/CharacterAction.h"
#include "pets/brain/ReactInfo.h"

class ReactAction : public CharacterAction {
public:
    float Wait = 1.0f;

    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<ReactAction>(*this); }
    const char* KindName() const override { return "ReactAction"; }
    // Always one entry: the stored target (none before the first choice).
    void GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) override;
    void SetTarget(const std::shared_ptr<ActionTarget>& target) override;
    void Begin(PetController* pet) override;
    void UpdateAction() override;
    void End() override;

    const ReactInfo* Info() const { return _info ? &*_info : nullptr; }
    float Duration() const { return _duration; }

private:
    std::optional<ReactInfo> _info;
    float _startTime = 0.0f;
    float _duration = 0.0f;
    std::shared_ptr<ActionTarget> _target;
};
