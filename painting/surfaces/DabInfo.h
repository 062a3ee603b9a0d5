#pragma once
// One placed dab: where, turned by how many degrees, at what scale of the brush size.

#include "engine/math/Vector2.h"

struct DabInfo {
    engine::Vector2 Pos;
    float Rot = 0.0f;
    float Scale = 0.0f;

    DabInfo() = default;
    DabInfo(const engine::Vector2& pos, float rot, float scale) : Pos(pos), Rot(rot), Scale(scale) {}
};
