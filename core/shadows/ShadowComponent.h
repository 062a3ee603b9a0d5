#pragma once
// The drop shadow of a prop or pet in a side-scrolling scene: a sprite on the ground under its
// object (MyObject), fading out with the object's height above it (fully visible on it,
// invisible from 3 units up) and fadeable on demand. It also keeps a drop-target marker at its
// place, 1.25 times its size, hidden after Initialize.
//
// The owner calls Initialize when the object is set up. A fade-out hands the opacity to the
// fades (height no longer drives it) until a fade-in ends or a new fade begins while one runs.
// Each shadow kills only its own fades, also when it is destroyed.

#include <memory>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class ShadowComponent : public engine::Component {
public:
    // The ground lies on layers 14 and 15 ("EnvFloor", "EnvPlatform").
    static constexpr int GroundLayers = 0xC000;
    static constexpr float ProbeHeight = 5.0f;    // the ground ray starts this far above the object
    static constexpr float ProbeLength = 40.0f;   // ... and reaches this far down
    static constexpr float FullFadeHeight = 3.0f; // invisible from this height up
    static constexpr float DropTargetScale = 1.25f;
    static constexpr int InitializedSortingOrder = 10;
    static constexpr int OpacitySortingOrder = 50;
    static constexpr const char* FadeTag = "fadeShadow";
    static constexpr const char* DropTargetFadeTag = "fadeDropTarget";
    static constexpr float DropTargetFadeTime = 0.25f;

    // Scene data.
    engine::Ref<engine::Transform> MyObject;
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Ref<engine::SpriteRenderer> DropTarget;

    // Switches the shadow on, takes its full colour (the first time only) and footprint, hides
    // the marker, and finds MyObject on the parent or below it when it is not wired.
    void Initialize();
    // Puts the shadow on the ground under its object; loose moves it only part of the way.
    void UpdateShadow(bool loose = false);
    void SetShadow(const engine::Vector3& position);
    void SetShadow(const engine::Vector3& position, const engine::Vector3& angles, const engine::Vector3& size);
    void UpdateOpacity();
    void SetOpacity(float opacity);
    // Fades from the present opacity (and, with resetSize, scale) to full or zero over `time`.
    void FadeShadow(bool fadeIn, float time, bool resetSize);
    // Fades the marker in (switching it on) or out (switching it off at the end).
    void FadeDropTarget(bool fadeIn);

    engine::Vector3 Target() const;
    engine::Vector3 Angle() const;
    const engine::Vector3& FootPrint() const { return _footprint; }

protected:
    void OnDestroy() override;

private:
    void FollowSprite();
    static void SetScale(engine::Transform* t, const engine::Vector3& scale);
    void Colour(float opacity);

    engine::Color _shadowOriginColor;
    bool _originTaken = false;
    engine::Vector3 _footprint;
    engine::Vector3 _targetFootprint;
    std::shared_ptr<LumoTweenSet> _fade;
    float _fadeFrom = 0.0f;
    bool _manualControl = false;
    std::shared_ptr<LumoTweenSet> _fadeAnim;
};
