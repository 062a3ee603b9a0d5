#pragma once
// One wand effect of a saved drawing or of the wand's undo: the effect item's id (empty for a
// bare position) and where it stands.

#include <string>
#include <utility>

#include "engine/math/Vector3.h"

struct EffectSaveData {
    std::string EffectId;
    engine::Vector3 Pos;

    EffectSaveData() = default;
    EffectSaveData(std::string effectId, const engine::Vector3& pos) : EffectId(std::move(effectId)), Pos(pos) {}
    explicit EffectSaveData(const engine::Vector3& pos) : Pos(pos) {}
};
