#pragma once
// The scale on the house tile, a drop target: a dropped pet hops on, the scale shows its weight
// class, the pet settles 0.1 down and sits; "Scale" and a Med award are recorded at most once
// every _scaleCooldown seconds, the compress sound plays every time. Taken off, the scale springs
// back, with the decompress sound once it has ever weighed.

#include <memory>

#include "content/audio/SoundId.h"
#include "engine/core/Ref.h"
#include "pets/scroll/DragIntercept.h"

class LumoTweenSet;
class ScaleFX;

class ScaleBehaviour : public DragIntercept {
public:
    // Scene data.
    engine::Ref<::ScaleFX> ScaleFX;
    SoundId compressSFX = SoundId::House_Scale_Compress;
    SoundId decompressSFX = SoundId::House_Scale_Decompress;
    float _scaleCooldown = 8.0f;

    float CoolDownTime() const { return _coolDownTime; }

    void ReleaseObject(SceneMovable* movable) override;
    void OnInterceptAnimationDone() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _coolDownTime = 0.0f;
    std::shared_ptr<LumoTweenSet> _animPet;  // the weighing; stays set once started
};
