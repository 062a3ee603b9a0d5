/*
 * Runs the habitat place: it loads sounds, tiles and pets in a fixed order, plays the camera
 * intro, and then does small per-frame work while active. Initialize leaves its findings in
 * members that Enter and Update read later. The reveal methods find or spawn a pet, place it
 * through the scroll scene and hand the rest to tweens and callbacks. Those outlive the call, so
 * they hold Refs and test them before use.
 */
#include "pets/habitat/HabitatLocation.h"

#include <cmath>

#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatScene.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/MusicHabitatControl.h"
#include "pets/habitat/SkyControl.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/navigation/Navigation_Ctrl.h"

namespace {

// A static inside the function is built on first use, so the check can be set from another file's
// start-up code whatever the initialisation order.
HabitatLocation::ColoringGiftCheck& GiftCheck() {
    static HabitatLocation::ColoringGiftCheck check;
    return check;
}

bool Alive(const engine::Component* c) {
    return c != nullptr && !c->IsDestroyPending() && c->gameObject() != nullptr && !c->gameObject()->IsDestroyPending();
}

// The constant exists for its initialiser, which adds the scene to the table before main starts
// using it.
const bool kRegistered = LocationSceneTable::Add<HabitatLocation>(
    {.Scene = "Habitat", .Background = engine::Color(0.55f, 0.78f, 0.95f, 1.0f)},
    [](HabitatLocation& habitat) { HabitatScene::Build(habitat); });

}  // namespace

void HabitatLocation::SetColoringGiftCheck(ColoringGiftCheck check) { GiftCheck() = std::move(check); }

// Falls back from the place's camera to the scroll scene's, then to the origin, so callers get a
// position even with no camera.
engine::Vector3 HabitatLocation::CameraPosition() const {
    const engine::Camera* camera = Cam();
    if (camera == nullptr && ScrollScene) camera = ScrollScene->EnvCam.Get();
    return camera != nullptr ? camera->transform()->position() : engine::Vector3::Zero();
}

// Pets being destroyed are passed over, and an empty id finds nothing, so callers can hand in an
// unset id.
PetController* HabitatLocation::FindPet(const std::string& id) const {
    if (!ScrollScene || id.empty()) return nullptr;
    for (const auto& ref : ScrollScene->Characters)
        if (Alive(ref.Get()) && ref->Id == id) return ref.Get();
    return nullptr;
}

// ---- Place protocol

engine::Routine HabitatLocation::Initialize() {
    // 1.
    LocationManager* places = Manager::LocationManager();
    // Set before the pets are spawned, because Habitat::FixedUpdate reaches them through the
    // active scroll scene.
    if (places != nullptr) places->ActiveScrollScene = ScrollScene;
    // 2.
    if (SoundManager* sounds = Manager::SoundManager())
        for (const char* label : kLabels) {
            engine::Routine load = sounds->AddLabel(label);
            co_await load;
        }
    // 3.
    _petReactOnIntro.clear();
    // Both values are cleared before the lookups so that nothing from an earlier run carries over.
    _coloringStation = false;
    LocationStateInfo().GetString(DEST, "PetReactOnHabitatIntro", _petReactOnIntro);
    LocationStateInfo().GetBool(DEST, "ColoringStation", _coloringStation);
    // 4.
    if (HabitatTileManager) {
        // The starting index has to be in place before the set-up call below, which builds the
        // ring around it.
        HabitatTileManager->StartingHabitatIndex = _coloringStation ? 3 : 2;
        HabitatTileManager->InitialHabitatSetup();
    }
    // 5.
    if (ScrollScene) {
        // Awaited to its end because the pets are spawned here; the FindPet call in step 7 would
        // come back empty if it ran earlier.
        engine::Routine scene = ScrollScene->Initialize();
        co_await scene;
    }
    // 6.
    if (SkyControl) SkyControl->Initialize();
    // 7.
    if (!_coloringStation) {
        // A pet named by the destination wins over the manager's FocusPet. If neither names a
        // living pet, the ring stays as it was set up. Coming from the colouring station skips
        // this, so the station's tile stays in view.
        std::string chosen;
        if (!_petReactOnIntro.empty()) {
            PetReactOnHabitatIntro = true;
            chosen = _petReactOnIntro;
        } else {
            PetReactOnHabitatIntro = false;
            if (places != nullptr) chosen = places->FocusPet;
        }
        if (PetController* pet = FindPet(chosen); pet != nullptr && HabitatTileManager)
            HabitatTileManager->DisplayTargetTile(pet->transform()->position());
    }
    // 8.
    _newColoringGift = GiftCheck() ? GiftCheck()() : false;
}

void HabitatLocation::Enter() {
    // 1.
    LocationStateInfo().GetBool(DEST, "ColoringStation", _coloringStation);
    // The camera's present position is the default target, so with neither a station nor a focus
    // point the intro has nowhere else to go.
    engine::Vector3 target = CameraPosition();
    if (_coloringStation && ColorStation)
        target = ColorStation->position();
    else if (_focusTransform)
        target = _focusTransform->position();
    // Without a scroll scene there is no intro to wait for, so the place counts as entered at once
    // and the start music is not triggered.
    if (!ScrollScene) {
        Entered(true);
        return;
    }
    ScrollScene->SetIntroCameraTarget(target, nullptr);
    // 2, 3.
    engine::Ref<HabitatLocation> self(this);
    ScrollScene->Enter(
        [self] {
            // The intro takes time, and the place may be gone when it ends.
            if (!self) return;
            self->Entered(true);
            if (self->MusicHabitatControl) self->MusicHabitatControl->InitializeStartMusic();
        },
        0.35f, 10.0f);
}

void HabitatLocation::Exit(bool) {
    if (ScrollScene) ScrollScene->Exit({});
    Exited(true);
}

void HabitatLocation::Terminate() {
    // Gives back the labels that Initialize added, from the same list, so the two stay paired.
    if (SoundManager* sounds = Manager::SoundManager())
        for (const char* label : kLabels) sounds->RemoveLabel(label);
    LumoTween::KillTweensWithTag("NewPetReveal");
}

// ---- Per frame

void HabitatLocation::Update() {
    if (!IsActive()) return;
    UpdatePetFollow();
    UpdateColoringGift(engine::Time::deltaTime());
}

void HabitatLocation::UpdatePetFollow() {
    const engine::Vector3 cam = CameraPosition();
    // Within 0.1 of _refCamPosition the camera counts as resting and the pet is left alone.
    if (engine::Vector3::Distance(cam, _refCamPosition) <= 0.1f) return;
    SaveManager* save = Manager::SaveManager();
    if (save == nullptr) return;
    PetController* pet = FindPet(save->GetLastColoredPet());
    if (pet == nullptr || !pet->gameObject()->activeInHierarchy()) return;
    const engine::Vector3 p = pet->transform()->position();
    const float d = std::fabs(cam.x - p.x);
    if (d <= 2.0f) return;
    // The goal is 1.5 from the camera on the pet's own side, which is inside the 2 that starts the
    // chase, so an arriving pet is not sent off again. With the camera at 10 and the pet at 4, d
    // is 6, the goal is 8.5 and the second argument is 4.5; that argument shrinks as the pet
    // closes in.
    const float side = p.x - cam.x < 0.0f ? -1.0f : 1.0f;
    pet->SetDestination(engine::Vector3(cam.x + 1.5f * side, p.y, 1.5f), 0.75f * d, {});
}

void HabitatLocation::UpdateColoringGift(float deltaTime) {
    if (!_newColoringGift || _coloringStationViewed || !ColorStation || !HabitatTileManager) return;
    const Habitat* middle = HabitatTileManager->CurrentHabitat();
    if (middle == nullptr || middle->HabitatIndex < 3) return;
    if (std::fabs(ColorStation->position().x - CameraPosition().x) >= 4.0f) return;
    // The time adds up across looks, as moving away does not reset it: 1.2 seconds, a walk
    // elsewhere and another 0.8 are enough. The reminder is marked as viewed even when there is no
    // sound manager.
    _coloringStationViewTicker += deltaTime;
    if (_coloringStationViewTicker < 2.0f) return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::SkB_1_LookAGift);
    _coloringStationViewTicker = 0.0f;
    _coloringStationViewed = true;
}

// ---- The reveal's entry points

void HabitatLocation::TurnToCamera(PetController* pet) {
    engine::Ref<PetController> petRef(pet);
    // The pet must not be null here. The yaw is read once and blended plainly to 180 without
    // taking the shorter way round: from 270, the halfway value is 225.
    const float startYaw = pet->transform()->localEulerAngles().y;
    LumoTween::StepFunction(
        [petRef, startYaw](float v) {
            if (!petRef) {
                LumoTween::KillTweensWithTag("FocusPet");
                return;
            }
            petRef->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, engine::Mathf::Lerp(startYaw, 180.0f, v), 0.0f));
        },
        0.75f, EaseType::EaseInOutQuad, {}, 0.0f, "FocusPet");
}

void HabitatLocation::SpawnUnlockedPet(const std::string& petId) {
    // Noted before the early return, so SpawnedPet() tells what was asked for even if nothing
    // could be spawned.
    _spawnedPet = petId;
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr || !ScrollScene || !ScrollScene->PetsContainer) return;
    engine::Ref<HabitatLocation> self(this);
    // 1. Far above, out of sight while it loads.
    builder->StartRoutine(builder->InstantiatePet(
        petId, ScrollScene->PetsContainer.Get(), engine::Vector3(0.0f, 10000.0f, 0.0f),
        [self](PetController* pet) {
            // 2.
            if (!self || pet == nullptr || !self->ScrollScene) return;
            // Scaled to nothing before it is brought into view; the scale-up in RevealPet makes it
            // appear.
            pet->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
            SceneMovable* movable = pet->Object ? pet->Object->Movable.Get() : nullptr;
            const engine::Vector3 point = self->ScrollScene->VerifyDestination(movable, self->CameraPosition(), true);
            self->RevealPet(pet, point);
            self->ScrollScene->RegisterPet(pet);
        },
        false, false));
}

void HabitatLocation::RevealPet(PetController* pet, const engine::Vector3& at) {
    // 3.
    engine::Ref<engine::GameObject> effect;
    if (PetSpawnEffect) {
        engine::GameObject* made = PetSpawnEffect->Instantiate(nullptr);
        if (made != nullptr) {
            made->transform()->SetPosition(at);
            effect = made;
        }
    }
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Award_Pet);
    pet->transform()->SetPosition(at);
    TurnToCamera(pet);
    engine::Ref<PetController> petRef(pet);
    auto set = LumoTween::CreateSet("NewPetReveal");
    // The animation waits a second, while the scale-up on the other track takes half a second. The
    // pet is held by Ref because it may be destroyed during the wait.
    set->Track(0)->AddWait(1.0f, [petRef] {
        if (petRef && petRef->AnimationController) petRef->AnimationController->GoToState(AnimType::Reveal, 1.0f);
    });
    set->Track(1)->AddScaleTo(pet->gameObject(), 1.0f, 0.5f, EaseType::EaseOutBack, [effect] {
        if (DialogManager* dialogs = Manager::DialogManager())
            if (Navigation_Ctrl* navigation = dialogs->GetActiveDialog<Navigation_Ctrl>()) {
                navigation->UpdateNewPetAmount();
                navigation->AnimateNewPetAmount({});
            }
        if (engine::GameObject* fx = effect.Get()) {
            if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Stop();
            // The effect is stopped first and destroyed 8 seconds later, so particles already in
            // the air can fade out.
            engine::Object::Destroy(fx, 8.0f);
        }
    });
    set->Play();
}

void HabitatLocation::FocusUpgradedPet(const std::string& petId) {
    _focusedPet = petId;
    // 1.
    PetController* pet = FindPet(petId);
    if (pet == nullptr || !ScrollScene) return;
    // 2.
    if (pet->gameObject()->activeInHierarchy()) {
        // Keeps the pet from wandering off while the camera slides to the position read below; the
        // behaviour comes back when the Reveal animation ends.
        pet->SetBehaviorEnabled(false);
        TurnToCamera(pet);
    } else {
        SceneMovable* movable = pet->Object ? pet->Object->Movable.Get() : nullptr;
        const engine::Vector3 cam = ScrollScene->EnvCam ? ScrollScene->EnvCam->transform()->position() : CameraPosition();
        // A hidden pet is asked to appear 15 to the left of the camera, at 5 when the camera is at
        // 20, and VerifyDestination has the last word on the spot. It is placed and turned before
        // being activated, so it is never seen at its old pose.
        pet->transform()->SetPosition(ScrollScene->VerifyDestination(movable, cam - engine::Vector3(15.0f, 0.0f, 0.0f), true));
        pet->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
        pet->gameObject()->SetActive(true);
    }
    // 3.
    engine::Ref<HabitatLocation> self(this);
    engine::Ref<PetController> petRef(pet);
    // The steps are chained by callbacks: the slide ends, the upgrade effect and animation start,
    // and the animation's end switches on the behaviour and the tile manager. The pet is tested
    // again at each stage since it can vanish between them.
    ScrollScene->SlideCameraToTarget(pet->transform()->position(), 1.25f, [self, petRef] {
        if (!petRef) return;
        petRef->SetUpgradeEffect(TierEffectQuality::Medium);
        if (!petRef->AnimationController) return;
        petRef->AnimationController->GoToState(AnimType::Reveal, 1.0f, [self, petRef] {
            if (petRef) petRef->SetBehaviorEnabled(true);
            if (self && self->HabitatTileManager) self->HabitatTileManager->SetActive(true);
        });
    });
}

void HabitatLocation::GoToGroomingTruck() {
    // 1.
    LumoTween::KillTweensWithTag("petLoop");
    // Input goes off before the slide, so a swipe cannot pull the camera away from the truck.
    if (ScrollScene) ScrollScene->ToggleEnableInputs(false);
    // 2.
    if (ScrollScene && _groomingTruck) ScrollScene->SlideCameraToTarget(_groomingTruck->position(), 1.25f);
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::House_Door_Open);
    // 3.
    LumoTween::Wait(1.0f, [] {
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Section_Select);
        if (LocationManager* places = Manager::LocationManager()) places->GoTo("PetGrooming");
    });
}
