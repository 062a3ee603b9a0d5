#pragma once
// The content of the scene "PetInventory": the orthographic shelf camera with a background camera
// under it (the background pairs lie on their own layer, drawn first, so the pets stand in front
// of them), the light, the shelf with its parents, limit markers and templates, and the scroll
// list. The stand-in art comes from assets/Resources/Shelf/ (scripts/make-shelf-art.py).

class PetInventoryLocation;

class ShelfScene {
public:
    static constexpr int kBackgroundLayer = 29;
    static constexpr const char* kArt = "Shelf/";

    ShelfScene() = delete;

    static void Build(PetInventoryLocation& place);
};
