#pragma once
// Shared helpers of the navigation tests: a fresh engine per test, box geometry, surfaces and
// agents.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Application.h"
#include "engine/render/Mesh.h"

namespace navtest {

// Distance in the ground plane.
inline float Flat(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine.reset(); }

    // A new engine in place of the old one (for table cases).
    void Restart() {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
    }

    // A box of stand-in geometry centred at `center`.
    static engine::GameObject* Block(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                                     engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(center);
        go->AddComponent<engine::NavMeshGeometry>(engine::Mesh::Box(size));
        return go;
    }
    // A floor whose top is at y 0.
    static engine::GameObject* Floor(float sizeX, float sizeZ, const engine::Vector3& center = engine::Vector3::Zero()) {
        return Block("Floor", center + engine::Vector3(0.0f, -0.5f, 0.0f), {sizeX, 1.0f, sizeZ});
    }
    static engine::NavMeshSurface* Surface(float agentRadius = 0.5f, const std::string& name = "Surface") {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::NavMeshSurface>();
        s->SetAgentRadius(agentRadius);
        return s;
    }
    static engine::NavMeshAgent* Agent(const engine::Vector3& at, const std::string& name = "Agent", float radius = 0.5f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<engine::NavMeshAgent>();
        a->SetRadius(radius);
        return a;
    }
    static bool Sample(const engine::Vector3& at, float radius, int mask = engine::NavMesh::AllAreas,
                       engine::NavMeshHit* out = nullptr) {
        engine::NavMeshHit hit;
        bool found = engine::NavMesh::SamplePosition(at, hit, radius, mask);
        if (out) *out = hit;
        return found;
    }
    // Runs frames until the agent has arrived (no path pending, within its stopping distance);
    // false when it has not after `maxFrames`.
    bool RunUntilArrived(engine::NavMeshAgent* a, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine->Step();
            if (!a->pathPending() && a->hasPath() && a->remainingDistance() <= a->stoppingDistance()) return true;
        }
        return false;
    }

    std::unique_ptr<engine::Engine> engine;
};

}  // namespace navtest
