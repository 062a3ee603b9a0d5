/*
 * Adapts a bare point to the ActionTarget interface; GetPos gives the stored point until Position
 * itself is assigned again.
 */
#pragma once
// A fixed position as a target.

#include "pets/brain/ActionTarget.h"

class PositionTarget : public ActionTarget {
public:
    explicit PositionTarget(const engine::Vector3& position) : Position(position) {}

    engine::Vector3 Position;

    engine::Vector3 GetPos() const override { return Position; }
    std::string ToString() const override { return "PositionTarget"; }
};
