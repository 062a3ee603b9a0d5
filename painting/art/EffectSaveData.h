#pragma once
// One wand effect of a drawing: the id of its effect item (empty for none) and its position.

#include <string>
#include <utility>

#include "engine/math/Vector3.h"

class EffectSaveData {
public:
    EffectSaveData() = default;
    EffectSaveData(std::string effectId, const engine::Vector3& pos) : EffectId(std::move(effectId)), Pos(pos) {}
    // A bare position: no effect there.
    explicit EffectSaveData(const engine::Vector3& pos) : Pos(pos) {}

    std::string EffectId;
    engine::Vector3 Pos;
};
