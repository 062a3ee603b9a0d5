#include "pets/habitat/BathroomBehaviour.h"

#include <string>
#include <vector>

#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "content/audio/SoundManager.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/habitat/BathroomDoorFX.h"
#include "pets/habitat/HabitatActivity.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"

namespace {

void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

SceneMovable* MovableOf(PetController* pet) { return pet != nullptr && pet->Object ? pet->Object->Movable.Get() : nullptr; }

}  // namespace

PetController* BathroomBehaviour::HeldPet() const {
    auto* drag = dynamic_cast<PetDrag*>(Load());
    return drag != nullptr ? drag->Pet.Get() : nullptr;
}

void BathroomBehaviour::ToggleDoor(bool open, std::function<void()> endAction) {
    if (_open == open) return;
    _open = open;
    _locked = true;
    Play(openDoorSFX);
    engine::Ref<BathroomBehaviour> self(this);
    engine::Ref<engine::GameObject> door = Door;
    const float from = door ? door->transform()->localEulerAngles().y : 0.0f;
    const float to = open ? kOpenYaw : kClosedYaw;
    auto set = LumoTween::CreateSet("bathroomDoor", [self, endAction] {
        if (!self) return;
        self->_locked = false;
        if (endAction) endAction();
    });
    set->Track(0)->AddStepFunction(
        [door, from, to](float v) {
            if (!door) {
                LumoTween::KillTweensWithTag("bathroomDoor");
                return;
            }
            const engine::Vector3 angles = door->transform()->localEulerAngles();
            door->transform()->SetLocalEulerAngles(engine::Vector3(angles.x, from + (to - from) * v, angles.z));
        },
        0.75f, EaseType::EaseInOutCubic);
    set->Play();
}

void BathroomBehaviour::HandleDoorClick() {
    if (_locked || _inUse) return;
    ToggleDoor(!_open);
}

void BathroomBehaviour::SetBlocker(float y) {
    if (DoorBlocker) DoorBlocker->transform()->SetLocalPosition(engine::Vector3(0, y, 0));
}

void BathroomBehaviour::SetLight(bool on) {
    if (DoorLight && DoorLight->Active != on) DoorLight->Toggle();
}

// 1. The drop: held, doorway open, door open, hop-in.
void BathroomBehaviour::InterceptObject(SceneMovable* movable) {
    if (movable == nullptr) return;
    SetObject(movable);
    _visitor = HeldPet();
    _inUse = true;
    if (!_open) ToggleDoor(true);
    SetBlocker(4.0f);
    movable->InterceptedBy = this;
    ++_visit;
    engine::Ref<BathroomBehaviour> self(this);
    const int visit = _visit;
    InterceptAnimation([self, visit] {
        if (self && self->_visit == visit) self->GoToBathroom();
    });
}

// 2. The pet walks in; the door shuts 2 s later.
void BathroomBehaviour::GoToBathroom() {
    PetController* pet = _visitor.Get();
    SceneMovable* movable = MovableOf(pet);
    if (movable == nullptr) return Abandon();
    engine::Log::Info("Pet goes to bathroom");
    movable->AllowMovement = false;
    pet->EnablePetCollider(false);
    pet->SetNavigationEnabled(true);
    if (BathroomTarget) pet->SetDestination(BathroomTarget->position(), 1.5f, {});
    pet->AllowPetInteractNavMeshArea();
    engine::Ref<BathroomBehaviour> self(this);
    const int visit = _visit;
    Later(2.0f, [self, visit] {
        self->ToggleDoor(false, [self, visit] {
            if (self && self->_visit == visit) self->PetInside();
        });
    });
}

// 3. Inside, facing +x, light on; the flush after 4 to 5 s, out at 6 s.
void BathroomBehaviour::PetInside() {
    PetController* pet = _visitor.Get();
    if (pet == nullptr) return Abandon();
    pet->SetNavigationEnabled(false);
    pet->transform()->SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    pet->FaceDirection(engine::Vector3(1, 0, 0));
    if (BathroomTarget) pet->transform()->SetPosition(BathroomTarget->position());
    SetBlocker(0.0f);
    SetLight(true);
    _locked = true;
    engine::Ref<BathroomBehaviour> self(this);
    Later(engine::Random::Range(4.0f, 5.0f), [self] {
        if (self->_visitor) Play(self->toiletFlushSFX);
    });
    Later(6.0f, [self] { self->PetOut(); });
}

// 4. Light off, doorway open, the activity and its award; the door opens.
void BathroomBehaviour::PetOut() {
    PetController* pet = _visitor.Get();
    if (pet == nullptr) return Abandon();
    SetLight(false);
    SetBlocker(4.0f);
    HabitatActivity::Record("Bathroom", pet, HabitatActivity::Points(ProgressType::Med));
    HabitatActivity::AddProgress(ProgressType::Med, transform()->position());
    engine::Ref<PetController> petRef(pet);
    LumoTween::Wait(0.1f, [petRef] {
        if (petRef) petRef->SetNavigationEnabled(true);
    }, "bathroom");
    engine::Ref<BathroomBehaviour> self(this);
    const int visit = _visit;
    ToggleDoor(true, [self, visit] {
        if (self && self->_visit == visit) self->PetWalksOut();
    });
}

// 5. The pet walks out; released 3 s later.
void BathroomBehaviour::PetWalksOut() {
    PetController* pet = _visitor.Get();
    if (pet == nullptr) return Abandon();
    if (InterceptTarget) pet->SetDestination(InterceptTarget->position(), 1.5f, {});
    _inUse = false;
    engine::Ref<BathroomBehaviour> self(this);
    Later(3.0f, [self] { self->ReleasePet(); });
}

void BathroomBehaviour::ReleasePet() {
    PetController* pet = _visitor.Get();
    SetBlocker(0.0f);
    if (SceneMovable* movable = MovableOf(pet)) {
        pet->EnablePetCollider(true);
        pet->SetBehaviorEnabled(true);
        movable->AllowMovement = true;
        pet->ResetNavMeshAreas();
        DragIntercept::ReleaseObject(movable);
    } else {
        DragIntercept::ReleaseObject(nullptr);
    }
    _visitor = nullptr;
    ToggleDoor(false);
}

void BathroomBehaviour::Later(float seconds, std::function<void()> step) {
    engine::Ref<BathroomBehaviour> self(this);
    const int visit = _visit;
    LumoTween::Wait(seconds, [self, visit, step] {
        if (self && self->_visit == visit) step();
    }, "bathroom");
}

void BathroomBehaviour::Abandon() {
    engine::Log::Warning("Bathroom: its pet is gone; the visit ends");
    ++_visit;  // the visit's pending steps do nothing
    _inUse = false;
    _locked = false;
    _visitor = nullptr;
    SetLight(false);
    SetBlocker(0.0f);
    DragIntercept::ReleaseObject(nullptr);
}

namespace {
const bool kState = engine::StateTable::Add({"BathroomBehaviour", [](engine::GameObject& object,
                                                                     std::vector<engine::StateFields>& out) {
    for (auto* bathroom : object.GetComponents<BathroomBehaviour>()) {
        auto* drag = dynamic_cast<PetDrag*>(bathroom->Load());
        const PetController* pet = drag != nullptr ? drag->Pet.Get() : nullptr;
        out.emplace_back()
            .Word("load", pet != nullptr ? pet->Id : "none")
            .Word("door", bathroom->IsOpen() ? "open" : "shut");
    }
}});
}  // namespace
