/*
 * Lets a test build a small scene in a few calls, step it and compare what happened as plain
 * strings. Objects can share one vector through their ContactLog components, which then holds
 * their calls in the order they were made. The base constructor makes the engine before a derived
 * test's constructor runs, so that one can already create objects.
 */
#pragma once
// Shared helpers of the physics tests: a fresh Engine per test that runs exactly one fixed step
// (0.02 s) per frame, shape builders, and a component that records its contact calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Application.h"

namespace physicstest {

using namespace engine;

// "<own name> <call> <other name or null>" for every contact call.
class ContactLog : public Component {
public:
    // The vector belongs to the test and is written through without a null check, so it must exist
    // for as long as calls can come.
    explicit ContactLog(std::vector<std::string>* out) : out(out) {}
    std::vector<std::string>* out;

protected:
    void Add(const char* what, const Collider* other) {
        // The other side is null once it has been destroyed, which gives lines such as "Zone
        // trigger exit null".
        out->push_back(name() + " " + what + " " + (other ? other->name() : std::string("null")));
    }
    void OnTriggerEnter(Collider* other) override { Add("trigger enter", other); }
    void OnTriggerStay(Collider* other) override { Add("trigger stay", other); }
    void OnTriggerExit(Collider* other) override { Add("trigger exit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("collision enter", c.collider()); }
    void OnCollisionStay(const Collision& c) override { Add("collision stay", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Add("collision exit", c.collider()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        engine = std::make_unique<Engine>();
        // 50 frames a second make a frame 0.02 s long, which lets tests count frames as steps.
        Application::SetTargetFrameRate(50);
    }
    ~PhysicsTest() override { engine.reset(); }

    // Adds no Rigidbody, so the box is static until a test gives it one. The size is the full
    // extent around the centre.
    GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size = Vector3::One(), int layer = 0,
                    bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    // Falls under gravity by default; pass body = false for a static sphere.
    GameObject* Ball(const std::string& name, const Vector3& at, float radius = 0.5f, bool body = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        if (body) go->AddComponent<Rigidbody>();
        return go;
    }
    // The name of the nearest hit, or "" for none.
    static std::string Hit(const Vector3& origin, const Vector3& direction, float maxDistance = Physics::Infinity,
                           int mask = Physics::DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal, float* distance = nullptr) {
        RaycastHit hit;
        // On a miss the caller's distance is left as it was.
        if (!Physics::Raycast(origin, direction, hit, maxDistance, mask, q)) return "";
        if (distance) *distance = hit.distance;
        return hit.collider ? hit.collider->name() : "?";
    }

    // Held by pointer so that a test can drop the engine and make another midway.
    std::unique_ptr<Engine> engine;

private:
};

}  // namespace physicstest
