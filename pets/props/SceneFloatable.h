#pragma once
// A draggable prop that bobs over water (physics layers 24 and 25). Dragging stops the bob; a
// drop below height 0 sinks it when Sinkable (no water test until it is dropped above the
// surface again) or lifts it to 0. The water test runs after every frame's updates, its ray
// starting 1 unit above the moving part and pointing straight down.

#include <memory>

#include "core/tween/Easing.h"
#include "engine/math/Vector3.h"
#include "pets/scroll/SceneMovable.h"

class LumoTweenSet;

class SceneFloatable : public SceneMovable {
public:
    static constexpr int WaterMask = (1 << 24) | (1 << 25);

    // Scene data.
    bool Sinkable = false;
    float YAmount = 0.1f;
    float Speed = 2.0f;
    EaseType EaseUp = EaseType::EaseOutQuad;
    EaseType EaseDown = EaseType::EaseInQuad;

    bool OnWater = false;
    bool Sunk = false;

    engine::Vector3 DropTargetOverride(const engine::Vector3& target) override;
    void EndDrop() override;
    void ToggleBobbingAnim(bool play);
    void PlaySplashFX();
    bool Bobbing() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool WaterBelow(float distance) const;
    void KillBob();

    bool _wasDragging = false;
    bool _wasOnWater = false;
    std::shared_ptr<LumoTweenSet> _anim;
    engine::Vector3 _startPos;
    bool _isPlayingAnim = false;
};
