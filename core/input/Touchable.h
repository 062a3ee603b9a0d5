#pragma once
// A scene object that answers a tap, a touch (press) or a drag handed to it by another
// component: it can squash and stretch its bounce object first, plays its sound, and raises the
// events wired in the scene data. A bounced activation comes 0.05 s after the tap, at the end of
// the squash; the sound starts at the tap. Each tap starts a bounce of its own, tagged "bounce",
// beside any still running; destroying the touchable stops its own bounces (and their pending
// activations) where they stand, never those of other touchables.
//
// Its sound is played through a hook that the start-up wires to the sound manager
// (core/startup/SoundHooks.cpp; the sound ids belong to a higher layer); without the hook
// nothing plays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"

class LumoTweenSet;

class Touchable : public engine::Component {
public:
    enum class ActivateType { Tap = 0, Touch = 1, Swipe = 2 };

    using MyTouchableEvent = engine::UIEvent<Touchable*>;
    using MyStartDragEvent = engine::UIEvent<engine::Vector3>;
    using MyDragEvent = engine::UIEvent<engine::Vector3, engine::Vector3>;
    // Plays a sound (a SoundId of the sound manager) at a world position.
    using SoundHook = std::function<void(int soundId, const engine::Vector3& position)>;

    // A sound id of 0 (the sound manager's Unkknown) plays nothing.
    static constexpr int kNoSound = 0;
    static constexpr float kSquashTime = 0.05f;

    // The start-up wires it once; an empty hook plays nothing.
    static void SetSoundHook(SoundHook hook);

    // Scene data.
    std::string Tag;          // free label for the handlers of Action
    int Id = 0;               // free number for the handlers of Action
    bool ActOnTouch = false;  // activate on Touch (press) instead of on Tap
    bool AllowDrag = false;   // forward drags to the drag events
    MyTouchableEvent Action;  // raised on activation with the touchable
    MyStartDragEvent OnStartDrag;
    MyDragEvent OnDrag;
    MyStartDragEvent OnEndDrag;
    bool Bounce = false;                       // squash and stretch before activating
    engine::Ref<engine::GameObject> BounceObj;  // the object that bounces
    int ActivateSound = kNoSound;              // a SoundId

    // Activates with Tap when ActOnTouch is off; else nothing.
    virtual void Tap(const engine::Vector3& screenPosition, const engine::Vector3& hitPoint);
    // Activates with Touch when ActOnTouch is on; else nothing.
    virtual void Touch(const engine::Vector3& screenPosition, const engine::Vector3& hitPoint);
    // Raise the drag events when AllowDrag is on.
    virtual void StartDrag(const engine::Vector3& position);
    virtual void Drag(const engine::Vector3& position, const engine::Vector3& delta);
    virtual void EndDrag(const engine::Vector3& position);
    // With listeners on Action: stores the position and the type, then raises Action; without
    // any, nothing (the stores included).
    virtual void Activate(const engine::Vector3& position, const engine::Vector3& hitPoint, ActivateType type);
    // Plays ActivateSound at the touchable's world position.
    virtual void PlayActivateSound();
    // A hook for subclasses; does nothing.
    virtual void ApplySaveSettings(const std::string& settings);

    // Where and how the last activation came.
    const engine::Vector3& TouchPosition() const { return _position; }
    ActivateType ActivatedBy() const { return _type; }

protected:
    // Takes the bounce object's rest scale.
    void Start() override;
    void OnDestroy() override;

private:
    void Respond(const engine::Vector3& position, const engine::Vector3& hitPoint, ActivateType type);

    engine::Vector3 _position;
    ActivateType _type = ActivateType::Tap;
    engine::Vector3 _originalScale;
    std::vector<std::shared_ptr<LumoTweenSet>> _bounces;  // this touchable's bounce sets
};
