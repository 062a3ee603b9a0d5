#pragma once
// A sprite that drifts and fades in an endless loop (the clouds, the window light beams): each
// loop lives BaseLife plus a random RandomLifeAdd seconds, moves by a random MoveRange along x
// and fades out at its end; later loops start again from the default position after a random
// LoopDelay, fading in. Cloud and WindowLightBeamFX set the differences.

#include <memory>

#include "core/util/MinMax.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class SpriteRenderer;
}
class LumoTweenSet;

class DriftingSprite : public engine::Component {
public:
    // Scene data.
    float FadeDuration = 2.0f;
    float BaseLife = 15.0f;
    MinMax RandomLifeAdd;
    MinMax MoveRange;
    MinMax LoopDelay = MinMax(1.0f, 3.0f);

    const std::shared_ptr<LumoTweenSet>& Loop() const { return _animSet; }
    bool FirstTime() const { return _firstTime; }
    const engine::Vector3& PositionDefault() const { return _positionDefault; }
    const engine::Vector3& PositionTarget() const { return _positionTarget; }
    float LifeDuration() const { return _actualLifeDuration; }
    engine::SpriteRenderer* Sprite() const { return _sprite.Get(); }

protected:
    void KillLoop();

    engine::Ref<engine::SpriteRenderer> _sprite;
    float _actualLifeDuration = 0.0f;
    engine::Vector3 _positionDefault;
    engine::Vector3 _positionTarget;
    engine::Color _colorDefault = engine::Color::White();
    std::shared_ptr<LumoTweenSet> _animSet;
    bool _firstTime = true;
};
