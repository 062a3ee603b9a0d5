/*
 * Picks and spawns the variants of a wand effect from one hash. Init only stores the draw order;
 * Start computes the hash and spawns both children, so Init has to come first for them to get the
 * right order.
 */
#include "painting/surfaces/RandomizedEffect.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"
#include "painting/surfaces/EffectSurface.h"

uint32_t RandomizedEffect::CellHash(int cell) {
    constexpr uint32_t kMix = 0x45D9F3Bu;
    // Signed right shifts sign-extend and unsigned-to-signed conversions wrap (C++20).
    int32_t i = cell;
    // For -1 the shift gives -1 again and the xor gives 0, which the later steps keep, so a point
    // outside the grid chooses like cell 0.
    i ^= i >> 16;
    // Multiplied as unsigned because signed overflow is undefined.
    i = static_cast<int32_t>(static_cast<uint32_t>(i) * kMix);
    i ^= i >> 16;
    i = static_cast<int32_t>(static_cast<uint32_t>(i) * kMix);
    i ^= i >> 16;
    // Subtracting from 0u also handles the lowest int32_t, whose negation would overflow.
    return i < 0 ? 0u - static_cast<uint32_t>(i) : static_cast<uint32_t>(i);
}

engine::Vector2 RandomizedEffect::LatticeFraction(uint32_t hash) {
    // Hash 38 gives 38 % 25 = 13, so x is 3 / 5 = 0.6 and y is 2 / 5 = 0.4.
    const uint32_t cell = hash % 25u;
    return engine::Vector2(static_cast<float>(cell % 5u) / 5.0f, static_cast<float>(cell / 5u) / 5.0f);
}

void RandomizedEffect::Start() {
    uint32_t hash = 0;
    if (const EffectSurface* surface = EffectSurface::Active())
        hash = CellHash(surface->GetGridIndex(transform()->localPosition()));
    else
        hash = static_cast<uint32_t>(engine::Random::Range(0, 2147483647));
    // The same modulo as in Spawn, so the index names the entry chosen there, even when that entry
    // is null.
    _variantIndex = EffectPrefabs.empty() ? -1 : static_cast<int>(hash % EffectPrefabs.size());
    _spawnedEffectObj = Spawn(EffectPrefabs, hash, engine::Vector2(), 0);
    _spawnedSubEffectObj = Spawn(SubEffectPrefabs, hash, SubEffectOffsetRange, 1);
}

engine::GameObject* RandomizedEffect::Spawn(const std::vector<std::shared_ptr<engine::ObjectTemplate>>& list, uint32_t hash,
                                             const engine::Vector2& offsetRange, int drawOrderOffset) {
    if (list.empty()) return nullptr;
    const std::shared_ptr<engine::ObjectTemplate>& chosen = list[hash % list.size()];
    if (!chosen) return nullptr;
    engine::GameObject* child = chosen->Instantiate(transform());
    if (child == nullptr) return nullptr;
    if (offsetRange.x != 0.0f || offsetRange.y != 0.0f) {
        const engine::Vector2 f = LatticeFraction(hash);
        // With a range of 10, fractions 0.6 and 0.4 move the child by 2 and -2. The largest
        // fraction is 0.8, so offsets run from -10 to 6.
        const engine::Vector3 offset(engine::Mathf::Lerp(-offsetRange.x, offsetRange.x, f.x),
                                     engine::Mathf::Lerp(-offsetRange.y, offsetRange.y, f.y), 0.0f);
        child->transform()->SetPosition(child->transform()->position() + offset);
    }
    // The child gets this object's point, not its own shifted one, so it stays tied to the same
    // cell.
    if (auto* spawn = child->GetComponent<BaseSpawnEffect>()) spawn->Init(transform()->localPosition(), _drawOrder + drawOrderOffset);
    return child;
}
