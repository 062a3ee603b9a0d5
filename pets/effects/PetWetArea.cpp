/*
 * Compares the pets a sphere query finds with a kept list and turns the differences into enter and
 * exit events. CheckForPets runs from FixedUpdate and alone changes the list; entering runs
 * reaction, splash, shadow, wet feet and award in that order, and leaving stops the reaction,
 * restores the shadow and lets the wet feet linger. The wet feet are separate objects under the
 * pet, and GiveWetFeet leaves at most one of them in use.
 */
#include "pets/effects/PetWetArea.h"

#include <algorithm>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/saves/ProgressType.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/habitat/HabitatHooks.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

namespace {

PetController* PetOf(const engine::Collider* collider) {
    return collider != nullptr ? collider->GetComponentInParent<PetController>(true) : nullptr;
}

}  // namespace

void PetWetArea::CheckForPets() {
    // A destroyed pet leaves the list without its exit.
    std::erase_if(_petsInArea, [](const engine::Ref<PetController>& pet) { return !pet; });
    // 1. The colliders within the radius. A pet's collider on these layers is its touch box, a
    // trigger, so triggers count; what is not a pet is skipped below.
    const std::vector<engine::Ref<engine::Collider>> found = engine::Physics::OverlapSphere(
        transform()->position(), Radius, PetMask, engine::QueryTriggerInteraction::Collide);
    // A pet with two colliders in range appears twice here; the second entry is skipped below
    // because the first has already listed the pet.
    std::vector<PetController*> pets;
    for (const auto& collider : found)
        if (PetController* pet = PetOf(collider.Get())) pets.push_back(pet);
    // 2. and 3. Listed pets no longer found leave.
    const std::vector<engine::Ref<PetController>> listed = _petsInArea;
    // Walks a copy, because the loop erases from _petsInArea. A listed pet that is picked up stays
    // listed while its collider is still in range; being carried only prevents entering.
    for (const auto& pet : listed) {
        if (!pet || std::find(pets.begin(), pets.end(), pet.Get()) != pets.end()) continue;
        // Erased before the exit runs, so an OnPetExit handler sees the list without this pet.
        std::erase(_petsInArea, pet);
        OnPetExitArea(pet.Get());
    }
    // 4. Found pets standing (not carried) that are not listed yet enter.
    for (PetController* pet : pets) {
        if (!pet->Object || !pet->Object->Movable || pet->Object->Movable->IsDragged()) continue;
        const bool listedNow = std::any_of(_petsInArea.begin(), _petsInArea.end(),
                                           [pet](const engine::Ref<PetController>& p) { return p.Get() == pet; });
        if (listedNow) continue;
        _petsInArea.emplace_back(pet);
        OnPetEnterArea(pet);
    }
}

void PetWetArea::OnPetEnterArea(PetController* pet) {
    if (pet == nullptr) return;
    // The steps below run code of other classes; keep turns empty if the pet is destroyed on the
    // way, and the wet feet and the award are then left out.
    engine::Ref<PetController> keep(pet);
    // 1. The reaction.
    pet->PersonalityController().ReactTo(_petReactTrigger, nullptr);
    // 2. The splash at ground height.
    if (SplashFXOnEnter && pet->Object && pet->Object->Scene) {
        const engine::Vector3 at = pet->transform()->position();
        // A pet at (3, 1.2, 5) over a ground height of 0.1 splashes at (3, 0.1, 5).
        const float ground = SplashFXGroundPos ? SplashFXGroundPos->position().y : transform()->position().y;
        pet->Object->Scene->PlaySplashFX(engine::Vector3(at.x, ground, at.z), SplashFXColor);
    }
    // 3. The shadow goes.
    if (HideShadowOnEnter && pet->Object)
        if (ShadowComponent* shadow = pet->Object->Shadow()) shadow->FadeShadow(false, 0.2f, false);
    // 4. Wet feet.
    if (WetFeetFX && keep) GiveWetFeet(pet);
    // 5. The award, unless it wandered in.
    if (keep) LogActivity(pet);
    // 6.
    if (OnPetEnter) OnPetEnter();
}

void PetWetArea::GiveWetFeet(PetController* pet) {
    // Taken before the new effect is built under the pet, so the list holds only older ones.
    const std::vector<PetWetFeetFX*> carried = pet->GetComponentsInChildren<PetWetFeetFX>(true);
    // The area's own effect, built first so that its type is known.
    engine::GameObject* made = WetFeetFX->Instantiate(pet->transform());
    if (made == nullptr) return;
    made->transform()->SetPosition(pet->transform()->position());
    made->transform()->SetLocalEulerAngles(engine::Vector3());
    PetWetFeetFX* fresh = made->GetComponentInChildren<PetWetFeetFX>(true);
    PetWetFeetFX* same = nullptr;
    for (PetWetFeetFX* fx : carried) {
        // An effect already marked for destruction can still be found under the pet and must not
        // be picked for renewal.
        if (fx->gameObject()->IsDestroyPending()) continue;
        if (same == nullptr && fresh != nullptr && fx->FXType == fresh->FXType) {
            same = fx;
            continue;
        }
        // Reached by effects of other types and by further ones of this type after the first.
        fx->StopFadeOutFX();
        fx->Despawn();
    }
    // No effect of this type was carried, so the new one stays; its own Start begins the fade-in.
    if (same == nullptr) return;
    // One of this type is there already: it is renewed, the new copy goes.
    engine::Object::Destroy(made);
    same->Renew();
}

void PetWetArea::LogActivity(PetController* pet) {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr || !places->ActiveScrollScene) return;
    ScrollScene* scene = places->ActiveScrollScene.Get();
    if (!scene->VerifyInFrustum(transform())) return;
    // A pet without a Brain passes this test and earns the award.
    if (pet->Brain && pet->Brain->GetCurrentActionName() == "WanderAction") return;
    AnalyticsParameters parameters{{AnalyticsStrings::PET_NAME, pet->Data().Name},
                                   {AnalyticsStrings::POINTS_AWARDED, HabitatHooks::ProgressPoints(ProgressType::Small)}};
    // Other triggers still send the event, but without an activity name and habitat.
    if (_petReactTrigger == PetReactTrigger::Mud) {
        parameters.Set(AnalyticsStrings::ACTIVITY_NAME, std::string(AnalyticsStrings::MUD));
        parameters.Set(AnalyticsStrings::HABITAT, std::string(AnalyticsStrings::SAFARI));
    } else if (_petReactTrigger == PetReactTrigger::RainbowFountain) {
        parameters.Set(AnalyticsStrings::ACTIVITY_NAME, std::string(AnalyticsStrings::WATER_FOUNTAIN));
        parameters.Set(AnalyticsStrings::HABITAT, std::string(AnalyticsStrings::WHIMSY));
    }
    if (AnalyticsManager* analytics = Manager::AnalyticsManager())
        analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY, parameters, AnalyticsFlags::ALL);
    if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
    // Stays at this value when there is no current place or no camera.
    engine::Vector2 point(0.5f, 0.5f);
    if (LocationController* place = places->CurrentLocation())
        if (engine::Camera* camera = place->Cam()) {
            const engine::Vector3 viewport = camera->WorldToViewportPoint(transform()->position());
            point = engine::Vector2(viewport.x, viewport.y);
        }
    // Uses the same ProgressType as the points reported in the event above, so the two have to
    // change together.
    HabitatHooks::AddProgress(ProgressType::Small, point, false);
}

void PetWetArea::OnPetExitArea(PetController* pet) {
    if (pet == nullptr) return;
    // 1. The reaction stops.
    pet->PersonalityController().StopReactTo(_petReactTrigger);
    // 2. Its wet feet linger, last first.
    std::vector<PetWetFeetFX*> carried = pet->GetComponentsInChildren<PetWetFeetFX>(true);
    // Each wet-feet effect on the pet is told to fade, whatever its type.
    for (auto it = carried.rbegin(); it != carried.rend(); ++it) (*it)->FadeOutFX();
    // 3. The shadow returns.
    if (HideShadowOnEnter && pet->Object)
        if (ShadowComponent* shadow = pet->Object->Shadow()) shadow->FadeShadow(true, 0.2f, false);
    // 4.
    if (OnPetExit) OnPetExit();
}
