#pragma once
// The hat and necklace objects of a live pet (scene data; either may be unset).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PetAccessories {
public:
    engine::Ref<engine::GameObject> _hat;
    engine::Ref<engine::GameObject> _neck;

    void ShowHat();
    void HideHat();
    void ShowNecklace();
    void HideNecklace();
    // Moves the hat and necklace objects (when set) to that layer.
    void SetAllLayers(int layer);
};
