#include "core/util/SceneLayers.h"

#include "engine/physics/LayerMask.h"

// Layers 8 and 9 hold the pets' colliders (8 also the tappable props), 11 the floor dropped
// things land on, 14 and 15 the ground shadows lie on (15 the tops of stacks), 20 the painting
// surfaces' brush meshes, 21 a colouring page's region map. The water layers 24 and 25 and the
// shelf's touch markers on 17 are used by number only.
const std::vector<std::pair<int, std::string>>& SceneLayers::Table() {
    static const std::vector<std::pair<int, std::string>> table = {
        {8, "SceneObject"},   {10, "SceneWall"},   {11, "SceneFloor"},     {12, "SceneIntercept"},
        {13, "SceneNavCollider"}, {14, "EnvFloor"}, {15, "EnvPlatform"}, {16, "SceneStackable"},
        {20, "BrushLayer"},   {21, "PageRegions"},
    };
    return table;
}

void SceneLayers::Register() {
    for (const auto& [layer, name] : Table()) engine::LayerMask::SetLayerName(layer, name);
}
