/*
 * Draws a box or ball on an object by baking the light into the mesh's vertex colours. Both entry
 * points get a mesh, the box from the engine and the ball from the rings built here, and pass it
 * to one shared step that shades it, attaches it and picks a shader by alpha. The object gains a
 * mesh filter and a mesh renderer, and the renderer is returned.
 */
#include "runner/probes/ProbeShapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

// Each vertex coloured by how much it faces the light.
void Shade(engine::Mesh& mesh, const engine::Color& color) {
    // The loop below adds one colour per normal, so there must be as many normals as vertices. The
    // ball brings its own and keeps them.
    if (mesh.normals().size() != mesh.vertices().size()) mesh.RecalculateNormals();
    const engine::Vector3 light = engine::Vector3(-0.4f, 0.8f, -0.45f).Normalized();
    std::vector<engine::Color> colors;
    colors.reserve(mesh.vertices().size());
    for (const engine::Vector3& n : mesh.normals()) {
        // Brightness runs from 0.45 for a face turned away to 1.0 for one facing the light: a red
        // of 0.9 becomes 0.405 at the darkest. Alpha is left unscaled.
        const float k = 0.45f + 0.55f * std::max(0.0f, engine::Vector3::Dot(n.Normalized(), light));
        colors.emplace_back(color.r * k, color.g * k, color.b * k, color.a);
    }
    mesh.SetColors(std::move(colors));
}

engine::MeshRenderer* Show(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    Shade(*mesh, color);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // The colour is in the vertices; a see-through shape blends.
    const char* shader = color.a < 1.0f ? "Sprites/Default" : "Unlit/Color";
    renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find(shader), go->name() + "Shape"));
    return renderer;
}

std::shared_ptr<engine::Mesh> Ball(float radius) {
    constexpr int kRings = 12, kSegments = 20;
    constexpr float kPi = 3.14159265f;
    auto mesh = std::make_shared<engine::Mesh>("ProbeBall");
    std::vector<engine::Vector3> vertices, normals;
    for (int r = 0; r <= kRings; ++r) {
        const float polar = kPi * static_cast<float>(r) / kRings;
        // The last step repeats the first position to close the seam, giving 21 vertices a ring.
        for (int s = 0; s <= kSegments; ++s) {
            const float around = 2.0f * kPi * static_cast<float>(s) / kSegments;
            const engine::Vector3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
            normals.push_back(n);
            vertices.push_back(n * radius);
        }
    }
    std::vector<int> triangles;
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // The vertex one ring down is 21 further on: r 1, s 2 gives a 23 and b 44, so
            // triangles 23, 44, 24 and 24, 44, 45.
            const int a = r * (kSegments + 1) + s, b = a + kSegments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

engine::MeshRenderer* ProbeShapes::AddBox(engine::GameObject* go, const engine::Vector3& size, const engine::Color& color) {
    return Show(go, engine::Mesh::Box(size), color);
}

engine::MeshRenderer* ProbeShapes::AddBall(engine::GameObject* go, float radius, const engine::Color& color) {
    return Show(go, Ball(radius), color);
}
