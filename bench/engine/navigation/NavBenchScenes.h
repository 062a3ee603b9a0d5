#pragma once
// Scenes shared by the navigation benchmarks.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Mesh.h"

namespace navbench {

inline engine::GameObject* Box(const std::string& name, const engine::Vector3& center, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(center);
    go->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(size));
    return go;
}

// Three habitat tiles side by side: each a 40 x 14 floor, a back wall, side walls and 10
// blockers (30 in all) at fixed scattered places. Returns the surface: default agent settings,
// tiles of 96 voxels (16 units), as deep as the strip, as the habitat scene sets them.
inline engine::NavMeshSurface* Habitat() {
    for (int t = 0; t < 3; ++t) {
        float cx = (static_cast<float>(t) - 1.0f) * 40.0f;
        Box("Floor", {cx, -0.5f, 0.0f}, {40.0f, 1.0f, 14.0f});
        Box("BackWall", {cx, 1.5f, 7.25f}, {40.0f, 3.0f, 0.5f});
        Box("SideWall", {cx - 19.75f, 1.5f, -5.0f}, {0.5f, 3.0f, 4.0f});
        for (int b = 0; b < 10; ++b) {
            float x = cx - 17.0f + static_cast<float>(b) * 3.7f;
            float z = -5.0f + static_cast<float>((b * 7 + t * 3) % 10);
            Box("Blocker", {x, 0.75f, z}, {1.0f + 0.1f * static_cast<float>(b % 3), 1.5f, 1.0f});
        }
    }
    auto* surface = engine::GameObject::Create("Habitat")->AddComponent<engine::NavMeshSurface>();
    surface->SetTileSize(96);
    return surface;
}

}  // namespace navbench
