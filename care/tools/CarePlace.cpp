/*
 * Free functions that keep no state of their own: flags, blend targets and label lists belong to
 * the calling place and come in by reference. A touch goes from a screen point through Cast to a
 * physics hit, and CheckTouch and DragWallCast differ in the layer they test and in what they hand
 * back. LoadTemplate and AddSoundLabels are routines that wait across frames, so whatever they
 * refer to must outlive the wait. AddPetEntrance takes the pet's angles at the call as its goal,
 * so a turn set by ApplyWashPlacement has to come first.
 */
#include "care/tools/CarePlace.h"

#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/MiniGameManager.h"
#include "content/assets/AssetManager.h"
#include "content/assets/AssetRelease.h"
#include "content/audio/SoundManager.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/MathUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetReaction.h"
#include "places/framework/LocationController.h"

namespace CarePlace {

namespace {

// Gives a layer index, not a mask; callers shift it, so index 8 becomes 1 << 8 = 256. The fallback
// also keeps a negative index for an unknown name out of that shift, which would be undefined.
int Layer(const char* name, int fallback) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? fallback : layer;
}

}  // namespace

int ObjectLayer() { return Layer("SceneObject", 8); }
int WallLayer() { return Layer("SceneWall", 10); }

// Without a camera `hit` is left untouched, so callers must test the result before reading it.
bool Cast(const LocationController& place, const engine::Vector3& position, int layerMask, float length, engine::RaycastHit& hit) {
    engine::Camera* camera = place.Cam();
    if (camera == nullptr) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, length, layerMask);
}

engine::GameObject* CheckTouch(const LocationController& place, const engine::Vector3& position, int layerMask,
                               engine::Vector3& hitPoint) {
    engine::RaycastHit hit;
    // Cleared before the cast so that a miss never leaves the caller's earlier point in place.
    hitPoint = engine::Vector3();
    if (!Cast(place, position, layerMask, kTouchRayLength, hit) || !hit.collider) return nullptr;
    hitPoint = hit.point;
    return hit.collider->gameObject();
}

bool DragWallCast(const LocationController& place, const engine::Vector3& position, engine::RaycastHit& hit) {
    return Cast(place, position, 1 << WallLayer(), kTouchRayLength, hit);
}

void LogNoBuilder(const std::string& tag, const std::string& petId) {
    engine::Log::Error(tag + " Could not build the pet '" + petId + "': no pet builder.");
}

// A row that is not filled in leaves the transform as it is. Otherwise the local values are
// replaced, not added to, and x and z turns become 0.
void ApplyWashPlacement(PetController& pet) {
    const MappingData& mapping = pet.Data().WashMapping;
    if (!mapping.Initialized()) return;
    engine::Transform* t = pet.transform();
    t->SetLocalPosition(engine::Vector3(mapping.xOffset, mapping.yOffset, mapping.zOffset));
    t->SetLocalScale(engine::Vector3(mapping.Scale, mapping.Scale, mapping.Scale));
    t->SetLocalEulerAngles(engine::Vector3(0.0f, mapping.yRotation, 0.0f));
}

void AddPetEntrance(LumoTweenSet& set, PetController& pet, float drop) {
    engine::Transform* t = pet.transform();
    // Read before the quarter turn below, because these angles are the goal of the second tween. A
    // pet at y = 200 jumps to 290 and turns back to 200, ending 0.1 s after the move.
    const engine::Vector3 angles = t->eulerAngles();
    t->SetPosition(t->position() + engine::Vector3(0.0f, -drop, 0.0f));
    t->SetEulerAngles(angles + engine::Vector3(0.0f, 90.0f, 0.0f));
    set.Track(1)->AddLocalMoveTo(pet.gameObject(), engine::Vector3(), 1.5f, EaseType::EaseOutCubic);
    set.Track(2)->AddRotateTo(pet.gameObject(), angles, 1.6f, EaseType::EaseOutCubic);
}

// The parameters are taken by value because the routine outlives the call that starts it. Without
// an asset manager it ends and `loaded` is never called; after a failed load `loaded` still runs,
// with a null template it must handle.
engine::Routine LoadTemplate(std::string key, engine::Ref<engine::Component> owner, std::string tag, std::string what,
                             std::function<void(std::shared_ptr<engine::ObjectTemplate>)> loaded) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) co_return;
    // Shared with the callback, which may still fire after the routine itself has been dropped.
    auto done = std::make_shared<bool>(false);
    assets->LoadAsset<engine::ObjectTemplate>(key, [owner, done, key, tag, what, loaded](AsyncResult, std::shared_ptr<engine::ObjectTemplate> made) {
        *done = true;
        // With the owner gone nobody would take the template over, so its load is released here
        // and `loaded`, which may point into the owner, is not called.
        if (!owner) {
            AssetRelease::Release(made);
            return;
        }
        if (!made) engine::Log::Warning(tag + " Could not load the " + what + " '" + key + "'.");
        loaded(made);
    });
    while (!*done) co_await engine::NextFrame();
}

// `loaded` is a reference held across waits, so the caller's list must live until the routine
// ends.
engine::Routine AddSoundLabels(std::vector<std::string> labels, std::vector<std::string>& loaded) {
    for (const std::string& label : labels) {
        // Looked up again for each label, since the manager may have gone during the previous
        // wait.
        SoundManager* sounds = Manager::SoundManager();
        if (sounds == nullptr) co_return;
        engine::Routine add = sounds->AddLabel(label);
        co_await add;
        // Noted only after the wait, so a routine stopped midway leaves the label in progress off
        // the list.
        loaded.push_back(label);
    }
}

std::vector<std::string> CareLabels(const std::string& activity, PetController* pet) {
    std::vector<std::string> labels = {"Wash", "Lobby", activity};
    const std::string size = pet != nullptr ? pet->GetLabelAudioAddressables() : std::string();
    if (!size.empty()) labels.push_back(size);
    return labels;
}

// Only the heading of `direction` counts, since it is normalised. The reaction is a local passed
// by pointer, valid only during the call.
void ReactToCare(PetController* pet, const engine::Vector3& direction, float scale, engine::Transform* anchor) {
    if (pet == nullptr) return;
    PetReaction reaction;
    reaction.Override.InUse = true;
    reaction.Override.Position = PetBubblePosition::Custom;
    reaction.Override.Direction = direction.Normalized();
    if (scale > 0.0f) reaction.Scale = scale;
    reaction.AttachTransform = anchor;
    pet->PersonalityController().ReactTo(PetReactTrigger::Groomed, &reaction);
}

// The current effect is not reset, so a look that is still fading out rises again from where it
// is.
void EnableHeadLook(HeadLookController* look, engine::Transform* target, float strength, bool& enabled, float& strengthTarget) {
    if (look == nullptr) return;
    enabled = true;
    look->SetTargetTransform(target);
    look->SetEnabled(true);
    strengthTarget = strength;
}

// To fade a look out, the caller lowers `strengthTarget` to 0 and leaves `enabled` set; clearing
// the flag directly would stop the blend partway. Easing comes before the threshold test, as a
// look starting at 0 would otherwise be switched off before it could rise.
void StepHeadLook(HeadLookController* look, bool& enabled, float strengthTarget, float dt) {
    if (!enabled || look == nullptr) return;
    look->effect = MathUtils::SmoothedFloat(look->effect, strengthTarget, 0.4f, dt);
    if (look->effect < 0.01f) {
        enabled = false;
        look->SetEnabled(false);
        look->effect = 0.0f;
        look->SetTargetTransform(nullptr);
    }
}

void EndActivity(const std::string& activity) {
    if (MiniGameManager* tracker = Manager::MiniGameManager()) {
        AnalyticsParameters parameters{{AnalyticsStrings::ACTIVITY_NAME, activity}};
        tracker->EndTracking(activity, false, &parameters);
    }
}

}  // namespace CarePlace
