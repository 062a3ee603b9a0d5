#pragma once
// A racing pet's flag: it starts folded away (the closed pose: its open pose moved by
// HiddenPositionOffset, turned by HiddenRotationOffset and scaled by HiddenScale), folds out on
// Show, waves on Wave (the animator's trigger "Wave") and folds away on Hide. Show and Hide also
// carry it between the closed and the open position.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}
class LumoTweenSet;

class PetRaceFlagWave : public engine::Component {
public:
    // Scene data.
    float ShowDuration = 0.5f;
    engine::Ref<engine::GameObject> ObjectGroup;
    engine::Ref<engine::Animator> FlagAnimator;  // may be empty
    engine::Vector3 HiddenPositionOffset;
    engine::Vector3 HiddenRotationOffset;  // Euler degrees
    float HiddenScale = 0.0f;

    void Show();
    void Hide();
    void Wave();
    void StopAnimations();
    bool Animating() const;

protected:
    void Start() override;
    void OnDestroy() override { StopAnimations(); }

private:
    engine::Vector3 _openPosition, _closedPosition;
    engine::Vector3 _openScale, _closedScale;
    engine::Vector3 _openRotation, _closedRotation;
    std::shared_ptr<LumoTweenSet> _anim;
};
