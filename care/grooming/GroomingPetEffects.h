#pragma once
// A groomed pet's effect sets: which kinds of dirt it gets (dirt, leaves, stink, and hair for a
// pet with hair or scuffs for one without; each kind survives three removal rolls), how many
// spots of each at the rig's marker points (more the less clean the pet is), and the two
// decoration spots on the head and chest where accessories snap. It lives under the pet (from the
// pet's grooming template) or in the place (the default rig, cleared but kept between pets).
// Spots are held by weak handle: a destroyed spot is skipped.
//
// Spots take the pet's primary colour on about 70 % of their pieces and its secondary colour on
// the rest; a pet without unlock record keeps the templates' own colours.

#include <functional>
#include <memory>
#include <vector>

#include "care/grooming/GroomingPetEffect.h"
#include "care/tools/CareEffectGroup.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

class PetController;

namespace Grooming {

class GroomingPetEffects : public engine::Component {
public:
    // One kind of spot.
    class PetEffect : public CareEffectGroup<GroomingPetEffect> {
    public:
        // Spawns this kind's spots, only in the place "PetGrooming".
        void Initialize(GroomingPetEffects& owner, float fillProbability);
        void SpawnAndFillEffects(GroomingPetEffects& owner, float fillProbability);
        void SetupDecoration(GroomingPetEffects& owner);
        // Every spot is clean (an empty set is); a destroyed spot reads as its last flag, i.e. is skipped.
        bool IsClean() const { return AllClean(); }

    private:
        GroomingPetEffect* Spawn(engine::Transform* point, engine::Transform* bone, float colliderFactor,
                                 const engine::Color* color1, const engine::Color* color2);
    };

    // Template data.
    float _effectProbability = 0.26f;
    bool _hasHair = true;
    std::vector<engine::Ref<engine::Transform>> _effectHeadTransforms, _effectRightArmTransforms, _effectRightLegTransforms,
        _effectBodyFrontTransforms, _effectBackTransforms;
    engine::Ref<engine::Transform> _accessoryHeadTransform, _accessoryChestTransform;
    std::vector<GroomingPetEffect::ToolPlacement> _accessoryHeadPlacements{
        GroomingPetEffect::ToolPlacement(GroomingTool::Bowtie), GroomingPetEffect::ToolPlacement(GroomingTool::Flower),
        GroomingPetEffect::ToolPlacement(GroomingTool::CrayonHat), GroomingPetEffect::ToolPlacement(GroomingTool::FlowerHat),
        GroomingPetEffect::ToolPlacement(GroomingTool::TiaraHat)};
    std::vector<GroomingPetEffect::ToolPlacement> _accessoryChestPlacements{GroomingPetEffect::ToolPlacement(GroomingTool::Bowtie),
                                                                           GroomingPetEffect::ToolPlacement(GroomingTool::Flower)};

    PetEffect& DirtEffect() { return _dirtEffect; }
    PetEffect& LeavesEffect() { return _leavesEffect; }
    PetEffect& HairEffect() { return _hairEffect; }
    PetEffect& ScuffEffect() { return _scuffEffect; }
    PetEffect& StinkEffect() { return _stinkEffect; }
    PetEffect& BowtieEffect() { return _bowtieEffect; }
    bool HasHair() const { return _hasHair; }
    PetController* GetPetController() const;
    void SetPetController(PetController* pet);

    // The fill chance of the marker points for a cleanliness 0..1.
    static float FillFor(float cleanliness, float probability) { return probability + (cleanliness - 0.5f) * -2.0f * 0.2f; }
    // The kinds kept by the three removal rolls: `value` gives a roll in 0..1, `index` an index
    // below its argument.
    std::vector<PetEffect*> DrawSets(const std::function<float()>& value, const std::function<int(int)>& index);

    // The dirt draw over the shared generator and the spawning of its spots.
    void Initialize();
    void SetupDecoration();
    // The five dirt sets are clean.
    bool IsComplete() const;
    // Clears the five dirt sets (not the decoration set).
    void ClearEffects();

private:
    // The pet's colours, or false when it has no unlock record.
    bool PetColors(engine::Color& primary, engine::Color& secondary) const;

    PetEffect _dirtEffect, _leavesEffect, _hairEffect, _scuffEffect, _stinkEffect, _bowtieEffect;
    engine::Ref<PetController> _petController;
};

}  // namespace Grooming
