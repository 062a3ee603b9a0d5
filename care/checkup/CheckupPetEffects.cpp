/*
 * Builds a pet's marks from the rig's points and answers whether all six groups are done.
 * SetPetController has to come before Initialize, which reads the pet's bones once, pairs them
 * with points and hands the pairs to the groups. Each group keeps its marks in one list that the
 * completion test and ClearEffects work on. Initialize only adds to those lists, so ClearEffects
 * belongs between two pets on the same rig.
 */
#include "care/checkup/CheckupPetEffects.h"

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"

namespace Checkup {

void CheckupPetEffects::PetEffect::Initialize(CheckupPetEffects&, const std::vector<Spawn>& spawns) {
    LocationManager* places = Manager::LocationManager();
    // With no place manager, or in another place, the group simply gains no marks.
    if (places == nullptr || places->CurrentLocationName() != "PetCheckup") return;
    for (const Spawn& spawn : spawns)
        if (CheckupPetEffect* mark = SpawnEffectLocally(spawn.Point, spawn.Bone, 1.0f)) _allEffects.emplace_back(mark);
}

CheckupPetEffect* CheckupPetEffects::PetEffect::SpawnEffectLocally(engine::Transform* point, engine::Transform* bone,
                                                                     float colliderScaleModifier) {
    CheckupPetEffect* mark =
        MakeAt(point, nullptr, EffectPrefab ? "[Checkup] The mark template " + EffectPrefab->Name() + " has no CheckupPetEffect." : "");
    if (mark == nullptr) return nullptr;
    if (mark->DoesMoveWithPet() && bone != nullptr) {
        // Keeping the world pose leaves the mark at its rig point while it starts to follow the
        // bone. That adjusts its local scale to offset the bone's, so the reset to 1 makes it take
        // on the bone's scale instead.
        mark->transform()->SetParent(bone, true);
        mark->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    mark->Initialize(point, colliderScaleModifier);
    return mark;
}

void CheckupPetEffects::SetPetController(PetController* pet) { _petController = pet; }

bool CheckupPetEffects::IsComplete() const {
    for (const PetEffect* group : {&_noseEffect, &_temperatureEffect, &_eyesEffect, &_bandaidEffect, &_heartEffect, &_measuringEffect})
        if (!group->IsComplete()) return false;
    return true;
}

engine::Transform* CheckupPetEffects::GetBone(BoneAttach bone) const {
    PetController* pet = _petController.Get();
    if (pet == nullptr) return nullptr;
    switch (bone) {
        case BoneAttach::Head: return pet->headBone.Get();
        case BoneAttach::RightArm: return pet->rightArmBone.Get();
        case BoneAttach::RightLeg: return pet->rightLegBone.Get();
        case BoneAttach::BodyFront: return pet->bodyFrontBone.Get();
        // Covers Back and also a stored number outside the enum.
        default: return pet->backBone.Get();
    }
}

void CheckupPetEffects::Initialize() {
    PetController* pet = _petController.Get();
    engine::Transform* head = pet ? pet->headBone.Get() : nullptr;
    engine::Transform* leg = pet ? pet->rightLegBone.Get() : nullptr;
    // Without a pet the bones are null, so marks are still made but not moved onto a bone.
    engine::Transform* heartBone = pet ? (_attachHeartToChest ? pet->bodyFrontBone.Get() : pet->backBone.Get()) : nullptr;
    if (_eyesPositions.size() < 2 || _bandaidPositions.empty() || _bandaidAttachBones.empty())
        engine::Log::Warning("[Checkup] The marks rig " + gameObject()->name() + " needs two eye points, a bandage point and a bandage bone (has " +
                             std::to_string(_eyesPositions.size()) + ", " + std::to_string(_bandaidPositions.size()) + ", " +
                             std::to_string(_bandaidAttachBones.size()) + ").");
    _measuringEffect.Initialize(*this, {{_headMeasuringPosition.Get(), head}, {_bottomMeasuringPosition.Get(), leg}});
    std::vector<Spawn> eyes;
    // Points past the second are ignored; a single point gives a single eye mark.
    for (size_t i = 0; i < _eyesPositions.size() && i < 2; ++i) eyes.push_back({_eyesPositions[i].Get(), head});
    _eyesEffect.Initialize(*this, eyes);
    _temperatureEffect.Initialize(*this, {{_headTemperaturePosition.Get(), head}});
    _noseEffect.Initialize(*this, {{_nosePosition.Get(), head}});
    _heartEffect.Initialize(*this, {{_heartPosition.Get(), heartBone}});
    std::vector<Spawn> bandage;
    // Calling front on an empty list is undefined, hence both tests. Only the first pair counts:
    // the default bones BodyFront, Back, Back put the bandage mark on BodyFront.
    if (!_bandaidPositions.empty() && !_bandaidAttachBones.empty())
        bandage.push_back({_bandaidPositions.front().Get(), GetBone(_bandaidAttachBones.front())});
    _bandaidEffect.Initialize(*this, bandage);
}

void CheckupPetEffects::ClearEffects() {
    for (PetEffect* group : {&_eyesEffect, &_temperatureEffect, &_noseEffect, &_measuringEffect, &_heartEffect, &_bandaidEffect})
        group->ClearEffects();
}

}  // namespace Checkup
