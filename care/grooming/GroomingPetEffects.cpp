/*
 * Draws which kinds of dirt a pet gets, scatters their spots over marker points and reports when
 * they are all clean. The pet has to be set before Initialize, because its cleanliness, bones and
 * colours are read while spawning. Each kind keeps its own spot list; the decoration spots sit in
 * a separate set that neither completion nor clearing touches.
 */
#include "care/grooming/GroomingPetEffects.h"

#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Random.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"

namespace Grooming {

void GroomingPetEffects::PetEffect::Initialize(GroomingPetEffects& owner, float fillProbability) {
    LocationManager* places = Manager::LocationManager();
    // In any other place the set stays empty, and an empty set counts as clean.
    if (places == nullptr || places->CurrentLocationName() != "PetGrooming") return;
    SpawnAndFillEffects(owner, fillProbability);
}

void GroomingPetEffects::PetEffect::SpawnAndFillEffects(GroomingPetEffects& owner, float fill) {
    PetController* pet = owner._petController.Get();
    engine::Color primary, secondary;
    const bool colored = owner.PetColors(primary, secondary);
    // Null colours tell Spawn to leave the template's own tint.
    const engine::Color* c1 = colored ? &primary : nullptr;
    const engine::Color* c2 = colored ? &secondary : nullptr;
    const auto region = [&](const std::vector<engine::Ref<engine::Transform>>& points, engine::Transform* bone, float factor, float chance) {
        // One roll per marker point, so the number of spots varies around chance times points.
        for (const auto& point : points)
            if (engine::Random::Value() < chance) Spawn(point.Get(), bone, factor, c1, c2);
    };
    region(owner._effectHeadTransforms, pet ? pet->headBone.Get() : nullptr, 1.0f, fill * 0.5f);
    // The head gets half the fill, the body 30 % of the way from the fill to 1: a fill of 0.26
    // gives 0.13 and 0.482.
    const float body = fill + (1.0f - fill) * 0.3f;
    region(owner._effectRightArmTransforms, pet ? pet->rightArmBone.Get() : nullptr, 1.0f, body);
    region(owner._effectRightLegTransforms, pet ? pet->rightLegBone.Get() : nullptr, 2.0f, body);
    region(owner._effectBodyFrontTransforms, pet ? pet->bodyFrontBone.Get() : nullptr, 1.0f, body);
    region(owner._effectBackTransforms, pet ? pet->backBone.Get() : nullptr, 1.0f, body);
}

GroomingPetEffect* GroomingPetEffects::PetEffect::Spawn(engine::Transform* point, engine::Transform* bone, float colliderFactor,
                                                        const engine::Color* color1, const engine::Color* color2) {
    // The message reads the template's name, so it is built only when a template is set.
    GroomingPetEffect* spot =
        MakeAt(point, bone, EffectPrefab ? "[Grooming] The spot template " + EffectPrefab->Name() + " has no GroomingPetEffect." : "");
    if (spot == nullptr) return nullptr;
    spot->Initialize(point, colliderFactor);
    if (color1 != nullptr && color2 != nullptr) spot->SetColor(*color1, *color2);
    _allEffects.emplace_back(spot);
    return spot;
}

void GroomingPetEffects::PetEffect::SetupDecoration(GroomingPetEffects& owner) {
    PetController* pet = owner._petController.Get();
    // Zero alpha, passed as both colours so that the 0.7 roll makes no difference; the unlock
    // record plays no part here.
    const engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    if (GroomingPetEffect* head = Spawn(owner._accessoryHeadTransform.Get(), pet ? pet->headBone.Get() : nullptr, 1.0f, &clear, &clear)) {
        head->_toolPlacements = owner._accessoryHeadPlacements;
        head->_tools = {GroomingTool::Bowtie, GroomingTool::Flower, GroomingTool::CrayonHat, GroomingTool::FlowerHat, GroomingTool::TiaraHat};
        head->SetIsHeadEffect(true);
    }
    if (GroomingPetEffect* chest =
            Spawn(owner._accessoryChestTransform.Get(), pet ? pet->bodyFrontBone.Get() : nullptr, 1.0f, &clear, &clear)) {
        // The chest takes no hats, unlike the head.
        chest->_toolPlacements = owner._accessoryChestPlacements;
        chest->_tools = {GroomingTool::Bowtie, GroomingTool::Flower};
        chest->SetIsNeckEffect(true);
    }
}

PetController* GroomingPetEffects::GetPetController() const { return _petController.Get(); }

void GroomingPetEffects::SetPetController(PetController* pet) { _petController = pet; }

bool GroomingPetEffects::PetColors(engine::Color& primary, engine::Color& secondary) const {
    PetController* pet = _petController.Get();
    SaveManager* saves = Manager::SaveManager();
    // On false the outputs are left untouched, so callers must check the result before using them.
    PetUnlockRecord* record = pet != nullptr && saves != nullptr ? saves->GetPetUnlockRecord(pet->Id) : nullptr;
    if (record == nullptr) return false;
    primary = record->PrimaryColor;
    secondary = record->SecondaryColor;
    return true;
}

std::vector<GroomingPetEffects::PetEffect*> GroomingPetEffects::DrawSets(const std::function<float()>& value,
                                                                         const std::function<int(int)>& index) {
    std::vector<PetEffect*> kinds = {&_dirtEffect, &_leavesEffect, &_stinkEffect, _hasHair ? &_hairEffect : &_scuffEffect};
    // The chances of a removal are 0.85, 0.55 and 0.1. Rolls of 0.5, 0.3 and 0.95 remove, keep and
    // remove, leaving two of the four kinds. Three rolls can never empty the list, so at least one
    // kind remains.
    for (float threshold : {0.15f, 0.45f, 0.9f})
        if (value() > threshold && !kinds.empty()) kinds.erase(kinds.begin() + index(static_cast<int>(kinds.size())));
    return kinds;
}

void GroomingPetEffects::Initialize() {
    PetController* pet = _petController.Get();
    const float cleanliness = pet != nullptr ? pet->PersonalityController().Personality().Cleanliness() : 0.5f;
    // With the default probability of 0.26, cleanliness 0 gives 0.46, 0.5 gives 0.26 and 1 gives
    // 0.06. Without a pet the middle value applies.
    const float fill = FillFor(cleanliness, _effectProbability);
    const std::vector<PetEffect*> kinds =
        DrawSets([] { return engine::Random::Value(); }, [](int count) { return engine::Random::Range(0, count); });
    // Spawning appends to the sets, so a rig that is used again needs ClearEffects first or the
    // old spots stay in the count.
    for (PetEffect* kind : kinds) kind->Initialize(*this, fill);
}

void GroomingPetEffects::SetupDecoration() { _bowtieEffect.SetupDecoration(*this); }

bool GroomingPetEffects::IsComplete() const {
    // Kinds that were not drawn are empty and pass, so all five can be tested whatever the draw
    // was. Before Initialize this is therefore true as well.
    for (const PetEffect* kind : {&_dirtEffect, &_hairEffect, &_scuffEffect, &_stinkEffect, &_leavesEffect})
        if (!kind->IsClean()) return false;
    return true;
}

void GroomingPetEffects::ClearEffects() {
    for (PetEffect* kind : {&_stinkEffect, &_hairEffect, &_scuffEffect, &_dirtEffect, &_leavesEffect}) kind->ClearEffects();
}

}  // namespace Grooming
