#pragma once
// The bathroom on the house tile, a drop target. A dropped pet hops in, walks inside, the door
// shuts and its light goes on; it flushes after 4 to 5 s, lets the pet out at 6 s (recording
// "Bathroom" and a Med award) and releases it 3 s after it starts walking out. Door taps are
// refused while the bathroom is in use or the door moves (_inUse, _locked).
//
// Every timer and tween holds Refs to the bathroom and the pet: a pet gone mid-visit empties
// the bathroom (light off, doorway open, door left as it is); a bathroom gone stops the visit.

#include <functional>
#include <memory>

#include "content/audio/SoundId.h"
#include "engine/core/Ref.h"
#include "pets/scroll/DragIntercept.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BathroomDoorFX;
class PetController;

class BathroomBehaviour : public DragIntercept {
public:
    // Scene data.
    engine::Ref<engine::Transform> BathroomTarget;  // where the pet stands inside
    engine::Ref<engine::GameObject> Door;           // the door's pivot
    engine::Ref<engine::GameObject> DoorBlocker;    // lowered into the doorway to close it
    engine::Ref<BathroomDoorFX> DoorLight;
    SoundId openDoorSFX = SoundId::House_Door_Open;
    SoundId toiletFlushSFX = SoundId::House_Toilet_Flush;

    static constexpr float kOpenYaw = 260.0f;
    static constexpr float kClosedYaw = 359.0f;

    bool IsOpen() const { return _open; }
    bool IsLocked() const { return _locked; }
    bool InUse() const { return _inUse; }

    void InterceptObject(SceneMovable* movable) override;
    // Bound to the door's tap: opens or closes the empty, still door.
    void HandleDoorClick();
    // Turns the door to the wanted state, then runs endAction; nothing when it already is there.
    void ToggleDoor(bool open, std::function<void()> endAction = {});

private:
    PetController* HeldPet() const;
    void GoToBathroom();
    void PetInside();
    void PetOut();
    void PetWalksOut();
    void ReleasePet();
    // The pet went away mid-visit.
    void Abandon();
    void SetBlocker(float y);
    void SetLight(bool on);
    // Runs the step after that time unless the bathroom is gone or the visit ended meanwhile.
    void Later(float seconds, std::function<void()> step);

    bool _open = false;
    bool _locked = false;
    bool _inUse = false;
    engine::Ref<PetController> _visitor;
    int _visit = 0;  // counts visits, so a step of an ended visit never reaches the next
};
