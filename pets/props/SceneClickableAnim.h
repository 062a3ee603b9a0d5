#pragma once
// An animated prop: a tap plays the base tap, makes nearby pets react (signal PetReactTrigger),
// logs the habitat activity of its trigger, plays its tap animation and then ignores taps for
// Cooldown seconds. Without a skeleton there is no animation and no cooldown.

#include <functional>
#include <string>

#include "content/audio/SoundId.h"
#include "engine/core/Ref.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/props/SpineUtil.h"
#include "pets/scroll/SceneClickable.h"

class SceneClickableAnim : public SceneClickable {
public:
    // Scene data.
    engine::Ref<SpineUtil> SpineAnim;
    std::string TapAnim;
    std::string IdleAnim;
    bool Loop = true;
    float TimeScale = 1.0f;
    float Cooldown = 0.0f;
    SoundId PlaySound = SoundId::Unkknown;
    std::function<void()> OnAnimDone;
    PetReactTrigger _petReactTrigger = PetReactTrigger::None;

    void Initialize() override;
    void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) override;

    void StartCooldown();
    void EndCooldown() { _inputAllowed = true; }
    void OnAnimEnded();
    bool InputAllowed() const { return _inputAllowed; }

protected:
    // A pending EndCooldown is dropped while the object is inactive: taps open again.
    void OnDisable() override;

private:
    bool _inputAllowed = true;
};
