/*
 * Runs a party from two light switches. ToggleLight keeps the two dimmed flags and calls Begin
 * when both are set, or End when a running party loses one. While Active, Update drives the flares
 * and the clock and gathers nearby pets into _partyPets, turning their behaviour off. Those
 * records are the debt to the pets: ResetPartyPets settles it, from End or from OnDestroy, so
 * whatever path stops the party has to pass through it. Start must run first, since it derives the
 * ball's two positions and hides the darkening sprites.
 */
#include "pets/habitat/PartyModeFX.h"

#include <span>
#include <string>

#include "core/tween/LumoTween.h"
#include "engine/animation/Animator.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "core/managers/Manager.h"
#include "pets/habitat/BathroomBehaviour.h"
#include "pets/habitat/HabitatActivity.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

namespace {

SceneMovable* MovableOf(PetController* pet) { return pet->Object ? pet->Object->Movable.Get() : nullptr; }

// The drop target holding the pet, or null.
DragIntercept* HolderOf(PetController* pet) {
    // Both links may be missing: a pet without a scene object, or one without a movable, counts as
    // free.
    SceneMovable* movable = MovableOf(pet);
    return movable != nullptr ? movable->InterceptedBy.Get() : nullptr;
}

void Animate(PetController* pet, AnimType kind) {
    if (pet->AnimationController) pet->AnimationController->GoToState(kind, 1.0f);
}

// Does nothing for a null object or one without an animator, so End can pass PartyLights
// unchecked.
void Fire(engine::GameObject* object, const char* trigger) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// 1. The ball hidden, the room lit, the lights off.
void PartyModeFX::Start() {
    if (DiscoBallGroup) {
        // The scene places the ball where it hangs during a party, so that position has to be read
        // before the ball is moved to the hidden one.
        _discoBallShownPosition = DiscoBallGroup->transform()->localPosition();
        _discoBallHiddenPosition = _discoBallShownPosition + DiscoBallHideOffset;
        DiscoBallGroup->transform()->SetLocalPosition(_discoBallHiddenPosition);
    }
    // Alpha 0 on both sides matches the two dimmed flags, which start false.
    HideSprites(LeftSwitchDarkenSprites);
    HideSprites(RightSwitchDarkenSprites);
    if (PartyLights) PartyLights->SetActive(false);
    _flareDelay = FlareDelay;
    _partyPets.reserve(2 * kFindSlots);
}

void PartyModeFX::OnDestroy() {
    // The move set targets the ball, so it is stopped before the component goes; the pets then get
    // their behaviour back even if the party was still running.
    if (discoGroup) discoGroup->Kill();
    ResetPartyPets();
}

void PartyModeFX::HideSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites) {
    for (const auto& sprite : sprites)
        if (sprite) {
            engine::Color c = sprite->color();
            c.a = 0.0f;
            sprite->SetColor(c);
        }
}

void PartyModeFX::FadeDarkenSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, float alpha) {
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        auto set = LumoTween::CreateSet("darkenSprite");
        set->Track(0)->AddSpriteFadeTo(sprite.Get(), alpha, DarkenFadeDuration, EaseType::EaseInOutQuad);
        set->Play();
    }
}

void PartyModeFX::DisablePartyLightsObject() {
    if (PartyLights) PartyLights->SetActive(false);
}

// 2. A switch flips its half of the room; both dimmed start the party, a lit one ends it.
void PartyModeFX::ToggleLight(LightSwitchSide side) {
    const bool left = side == LightSwitchSide::Left;
    // A reference, so the flip below is written to the member of the chosen side.
    bool& dimmed = left ? _leftDimmed : _rightDimmed;
    dimmed = !dimmed;
    if (engine::GameObject* knob = (left ? LeftSwitch : RightSwitch).Get())
        LumoTween::RotateTo(knob, dimmed ? engine::Vector3(0, 0, 0) : engine::Vector3(0, 0, 80), 0.25f,
                            EaseType::EaseInOutQuint, {}, 0.0f, "Switch");
    FadeDarkenSprites(left ? LeftSwitchDarkenSprites : RightSwitchDarkenSprites, dimmed ? 1.0f : 0.0f);
    // Left then right dimmed begins the party on the second tap. Lighting left then ends it, and
    // lighting right after that finds Active false and just brightens its half.
    if (_leftDimmed && _rightDimmed)
        Begin();
    else if (Active)
        End();
}

void PartyModeFX::MoveBall(const engine::Vector3& to, EaseType ease) {
    if (!DiscoBallGroup) return;
    // A ball still moving is stopped first, or two sets would drive its position at once when the
    // party is toggled quickly.
    if (discoGroup) discoGroup->Kill();
    discoGroup = LumoTween::CreateSet("DiscoGroup");
    discoGroup->Track(0)->AddLocalMoveTo(DiscoBallGroup.Get(), to, DiscoBallTransitionDuration, ease);
    discoGroup->Play();
}

// 3.
void PartyModeFX::Begin() {
    Active = true;
    if (PartyLights) {
        PartyLights->SetActive(true);
        Fire(PartyLights.Get(), "On");
    }
    if (Confetti) Confetti->Play(true);
    MoveBall(_discoBallShownPosition, EaseType::EaseOutQuad);
}

// 4.
void PartyModeFX::End() {
    Active = false;
    // The lights' object stays active here so that its "Off" animation can play;
    // DisablePartyLightsObject switches it off afterwards.
    Fire(PartyLights.Get(), "Off");
    if (Confetti) Confetti->Stop(true);
    MoveBall(_discoBallHiddenPosition, EaseType::EaseInQuad);
    ResetPartyPets();
    if (ResetToOriginal) ResetToOriginal(MusicId::Music_House);
}

// 5. Flares, the party clock, the dancers.
void PartyModeFX::Update() {
    if (!Active) return;
    // Begin leaves _lastFlareTime alone, so a party that starts later than the delay after the
    // last flare flashes on its first update.
    if (engine::Time::time() >= _lastFlareTime + _flareDelay) ShowFlare();
    _activeTime += engine::Time::deltaTime();
    if (_activeTime >= kPartyTime) {
        // With both sides dimmed, the first toggle lights the left and runs End; the second finds
        // the party over and just lights the right. Both switches are then back up for the next
        // party.
        ToggleLight(LightSwitchSide::Left);
        ToggleLight(LightSwitchSide::Right);
        _activeTime = 0.0f;
        _showingFlare = false;
    }
    // Tested again because the time-out above may have ended the party; gathering now would switch
    // off the behaviour of pets just released.
    if (Active) CheckForPartyPets();
}

// 6.
void PartyModeFX::ShowFlare() {
    if (!LightFlares.empty()) {
        // The list is public and may have become shorter since the last flare, so the index is
        // brought back into range before use.
        if (_currentFlare >= static_cast<int>(LightFlares.size())) _currentFlare = 0;
        if (engine::SpriteRenderer* flare = LightFlares[static_cast<size_t>(_currentFlare)].Get()) {
            // Up in 0.2 s, held 0.1 s, down in 0.2 s: 0.5 s in all, which fits inside the default
            // 0.6 s delay, so flares do not overlap.
            auto set = LumoTween::CreateSet("Flare");
            set->Track(0)->AddSpriteFadeTo(flare, 0.85f, 0.2f, EaseType::EaseOutQuad);
            set->Track(0)->AddWait(0.1f);
            set->Track(0)->AddSpriteFadeTo(flare, 0.0f, 0.2f, EaseType::EaseInQuad);
            set->Play();
        }
        // An empty slot is stepped over too: it costs one turn without a flash. With three flares
        // the index goes 0, 1, 2, 0.
        _currentFlare = (_currentFlare + 1) % static_cast<int>(LightFlares.size());
    }
    _lastFlareTime = engine::Time::time();
    // With the default 0.6 the next wait lies between 0.6 and 0.9 s.
    _flareDelay = FlareDelay + engine::Random::Range(0.0f, FlareDelay * 0.5f);
    if (_showingFlare) return;
    HabitatActivity::Record("Disco", nullptr, HabitatActivity::Points(ProgressType::Med));
    // Progress comes from the place's camera if there is one, otherwise from this object.
    engine::Vector3 from = transform()->position();
    if (LocationManager* places = Manager::LocationManager())
        if (LocationController* place = places->CurrentLocation())
            if (engine::Camera* camera = place->Cam()) from = camera->transform()->position();
    HabitatActivity::AddProgress(ProgressType::Med, from);
    if (SwapCurrentTrack) SwapCurrentTrack(MusicId::Music_House, MusicId::Music_PartyMode);
    _showingFlare = true;
}

// The pointer leads into _partyPets and is good until the next emplace_back, which may move the
// records.
PetPartyRecord* PartyModeFX::RecordOf(const PetController* pet) {
    for (PetPartyRecord& record : _partyPets)
        if (record._pet.Get() == pet) return &record;
    return nullptr;
}

// 7. The pets' colliders round the ball (pet colliders are touch triggers, so triggers count).
void PartyModeFX::CheckForPartyPets() {
    const engine::Vector3 centre = transform()->position() - engine::Vector3(0, kFindDrop, 0);
    // The buffer bounds the search: at most 15 colliders are handled in a frame, and found tells
    // how many slots are filled.
    const int found = engine::Physics::OverlapSphereNonAlloc(centre, kFindRadius, std::span(_findPets), kPetLayers,
                                                             engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < found; ++i) {
        engine::Collider* collider = _findPets[static_cast<size_t>(i)].Get();
        // Several colliders may belong to one pet; the first adds its record and the others find
        // it, so a pet is not added twice.
        PetController* pet = collider != nullptr ? collider->GetComponentInParent<PetController>() : nullptr;
        if (pet == nullptr) continue;
        DragIntercept* holder = HolderOf(pet);
        const bool inBathroom = dynamic_cast<BathroomBehaviour*>(holder) != nullptr;
        if (PetPartyRecord* record = RecordOf(pet)) {
            if (holder != nullptr) {
                if (inBathroom) {
                    // A pet in the bathroom keeps its animation and behaviour; the flag tells
                    // ResetPartyPets to leave it alone as well.
                    record->_inBathroom = true;
                } else if (record->_inParty && pet->AnimationController &&
                           pet->AnimationController->GetLastRequestedState() != AnimType::Excited) {
                    Animate(pet, AnimType::Excited);
                    record->_inBathroom = false;
                }
            } else if (pet->IsBehaviorEnabled() && record->_inParty) {
                // Behaviour being on again means something gave the free pet back its own will, so
                // it is taken into the dance once more. While it is still off nothing is
                // requested, which keeps Excited from restarting each frame.
                pet->SetBehaviorEnabled(false);
                Animate(pet, AnimType::Excited);
                record->_inBathroom = false;
            }
        } else if (inBathroom) {
            // Recorded as in the party though untouched, so that the branches above can make it
            // dance once it leaves the bathroom.
            _partyPets.emplace_back(pet, true, true);
        } else {
            // Reached by free pets and by those held by a target other than the bathroom.
            pet->SetBehaviorEnabled(false);
            Animate(pet, AnimType::Excited);
            _partyPets.emplace_back(pet, true, false);
        }
    }
    for (int i = 0; i < found; ++i) _findPets[static_cast<size_t>(i)] = nullptr;
}

// 8. Pets held by a target stay as they are in the bathroom, else keep still; free pets go on.
void PartyModeFX::ResetPartyPets() {
    for (PetPartyRecord& record : _partyPets) {
        PetController* pet = record._pet.Get();
        if (pet == nullptr) continue;
        // The holder is looked up now, while the bathroom flag dates from the last gathering.
        if (HolderOf(pet) != nullptr) {
            if (record._inBathroom) continue;
            pet->SetBehaviorEnabled(false);
        } else {
            pet->SetBehaviorEnabled(true);
        }
        Animate(pet, AnimType::Idle);
    }
    // With the list empty a second call does nothing, so OnDestroy may follow End.
    _partyPets.clear();
}

namespace {
// The initialiser of this constant does the registering, during static initialisation; the value
// itself is not read here.
const bool kState = engine::StateTable::Add({"PartyModeFX", [](engine::GameObject& object,
                                                               std::vector<engine::StateFields>& out) {
    for (auto* party : object.GetComponents<PartyModeFX>())
        out.emplace_back()
            .Flag("active", party->Active)
            .Number("time", party->ActiveTime())
            .Flag("flare", party->ShowingFlare())
            .Whole("pets", static_cast<long long>(party->PartyPets().size()));
}});
}  // namespace
