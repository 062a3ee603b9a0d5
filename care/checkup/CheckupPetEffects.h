#pragma once
// A pet's check-up marks rig: six groups of marks spawned at the rig's points and moved with the
// pet's bones. It lives under the pet (from the pet's check-up template) or in the place (the
// default rig, which is cleared but kept between pets). Marks are held by weak handle: a mark
// destroyed meanwhile counts as done and is skipped.
//
// A rig with fewer than two eye points, no bandage point or no bandage bone spawns what it can
// and logs a warning naming the rig; a point that is not set spawns nothing.

#include <memory>
#include <string>
#include <vector>

#include "care/checkup/CheckupPetEffect.h"
#include "care/tools/CareEffectGroup.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PetController;

namespace Checkup {

class CheckupPetEffects : public engine::Component {
public:
    enum class BoneAttach { Head = 0, RightArm = 1, RightLeg = 2, BodyFront = 3, Back = 4 };

    struct Spawn {
        engine::Transform* Point = nullptr;
        engine::Transform* Bone = nullptr;
    };

    // One group of marks.
    class PetEffect : public CareEffectGroup<CheckupPetEffect> {
    public:
        // Spawns a mark per pair only in the place "PetCheckup".
        void Initialize(CheckupPetEffects& rig, const std::vector<Spawn>& spawns);
        CheckupPetEffect* SpawnEffectLocally(engine::Transform* point, engine::Transform* bone, float colliderScaleModifier);
        bool IsComplete() const { return AllClean(); }
    };

    // Template data.
    engine::Ref<engine::Transform> _headTemperaturePosition;
    engine::Ref<engine::Transform> _nosePosition;
    std::vector<engine::Ref<engine::Transform>> _eyesPositions;
    engine::Ref<engine::Transform> _headMeasuringPosition;
    engine::Ref<engine::Transform> _bottomMeasuringPosition;
    std::vector<engine::Ref<engine::Transform>> _bandaidPositions;
    engine::Ref<engine::Transform> _heartPosition;
    std::vector<BoneAttach> _bandaidAttachBones{BoneAttach::BodyFront, BoneAttach::Back, BoneAttach::Back};
    bool _attachHeartToChest = false;

    PetEffect& NoseEffect() { return _noseEffect; }
    PetEffect& TemperatureEffect() { return _temperatureEffect; }
    PetEffect& EyesEffect() { return _eyesEffect; }
    PetEffect& BandaidEffect() { return _bandaidEffect; }
    PetEffect& HeartEffect() { return _heartEffect; }
    PetEffect& MeasuringEffect() { return _measuringEffect; }

    PetController* GetPetController() const { return _petController.Get(); }
    void SetPetController(PetController* pet);
    bool IsComplete() const;

    void Initialize();
    void ClearEffects();
    engine::Transform* GetBone(BoneAttach bone) const;

private:
    PetEffect _noseEffect, _temperatureEffect, _eyesEffect, _bandaidEffect, _heartEffect, _measuringEffect;
    engine::Ref<PetController> _petController;
};

}  // namespace Checkup
