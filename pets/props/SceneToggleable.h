#pragma once
// A switch prop: each activation (a tap, or the touch-down with ActOnTouch) shows its objects;
// in Toggle mode the next one hides them, otherwise they hide by themselves after DisableTime.
// After every switch it ignores the child for RefreshTime. Each activation outside Toggle mode
// schedules its own switch-off, so the first timer of two switches the objects off.

#include <functional>
#include <vector>

#include "content/audio/SoundId.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "pets/scroll/SceneClickable.h"

class SceneToggleable : public SceneClickable {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> Objects;  // empty entries are skipped
    float DisableTime = 5.0f;
    float RefreshTime = 0.5f;
    bool Toggle = false;
    bool ActOnTouch = false;
    SoundId ActivateSound = SoundId::Unkknown;
    SoundId DisableSound = SoundId::Unkknown;
    std::function<void()> OnObjsEnabled;
    std::function<void()> OnObjsDisabled;

    void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void OnTouch(const engine::Vector3& position, const engine::Vector3& hitPoint) override;

    void Activate();
    void EnableObject();
    void DisableObject();
    void RefreshTouchable() { _ready = true; }

    bool Ready() const { return _ready; }
    bool On() const { return _on; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetObjectsActive(bool active);
    void Play(SoundId sound);

    bool _ready = true;
    bool _on = false;
};
