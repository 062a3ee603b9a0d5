#pragma once
// A wand effect that shows one of several variants and one of several sub-effects, chosen by a
// hash of its grid cell, so the same cell always shows the same pair. The sub-effect moves by a
// point of a 5 x 5 lattice over SubEffectOffsetRange, also chosen by the hash. Without an active
// stack with an effect surface the hash is drawn from the shared generator.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "painting/surfaces/BaseSpawnEffect.h"

class RandomizedEffect : public BaseSpawnEffect {
public:
    std::vector<std::shared_ptr<engine::ObjectTemplate>> EffectPrefabs;     // entries may be null
    std::vector<std::shared_ptr<engine::ObjectTemplate>> SubEffectPrefabs;  // entries may be null
    engine::Vector2 SubEffectOffsetRange;

    void Init(const engine::Vector3& /*screenPos*/, int drawOrder) override { _drawOrder = drawOrder; }

    // The mix of a cell index: xor-shift and multiply by 0x45D9F3B twice, with 32-bit wrapping
    // products and sign-extending shifts, then the magnitude. Cells 0 and -1 give 0.
    static uint32_t CellHash(int cell);
    // The lattice fractions of a hash: ((h mod 25) mod 5) / 5 and ((h mod 25) div 5) / 5.
    static engine::Vector2 LatticeFraction(uint32_t hash);

    int DrawOrder() const { return _drawOrder; }
    // The index of the main variant chosen, -1 before the first frame or for an empty list.
    int VariantIndex() const { return _variantIndex; }
    engine::GameObject* SpawnedEffect() const { return _spawnedEffectObj.Get(); }
    engine::GameObject* SpawnedSubEffect() const { return _spawnedSubEffectObj.Get(); }

protected:
    void Start() override;

private:
    // The template at hash mod the list's length as a child, moved by the offset lattice when
    // the range is not zero; nothing for an empty list or a missing entry.
    engine::GameObject* Spawn(const std::vector<std::shared_ptr<engine::ObjectTemplate>>& list, uint32_t hash,
                              const engine::Vector2& offsetRange, int drawOrderOffset);

    engine::Ref<engine::GameObject> _spawnedEffectObj;
    engine::Ref<engine::GameObject> _spawnedSubEffectObj;
    int _drawOrder = 0;
    int _variantIndex = -1;
};
