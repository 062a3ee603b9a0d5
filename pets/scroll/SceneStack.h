#pragma once
// One stack of stackable props, base first. Items are Refs: a destroyed item reads as gone and
// the geometry skips it.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class SceneStackable;

class SceneStack {
public:
    std::vector<engine::Ref<SceneStackable>> Items;
    std::string Id;

    // The base item's MoveTarget position (zero when no item is left).
    engine::Vector3 Base() const;
    // A ray from 4 above the top item straight down, 40 units on layer 15: its hit, else the top
    // item's position raised by its collider's height.
    engine::Vector3 Top() const;
    // The items after that one (none when it is not listed).
    std::vector<SceneStackable*> GetItemsAboveMe(const SceneStackable* item) const;
    // The last item still present, or null.
    SceneStackable* TopItem() const;
};
