// The real geometry providers of navigation builds: mesh renderers and physics colliders.

#include <functional>

#include "tests/engine/navigation/NavFixture.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace navtest {
namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::NavMeshCollectGeometry;
using engine::NavMeshSources;
using engine::NavMeshSurface;
using engine::Vector3;

TEST_F(NavTest, TheRendererAndColliderProvidersAreRegistered) {
    // The lists are compared whole, so order counts and a newly registered provider has to be
    // added here. NavMeshGeometry serves both kinds of geometry, the other two one kind each.
    EXPECT_EQ(NavMeshSources::Names(NavMeshCollectGeometry::RenderMeshes),
              (std::vector<std::string>{"MeshRenderer", "NavMeshGeometry"}));
    EXPECT_EQ(NavMeshSources::Names(NavMeshCollectGeometry::PhysicsColliders),
              (std::vector<std::string>{"Collider", "NavMeshGeometry"}));
}

// A 6 x 6 floor (top at y 0) drawn by a mesh renderer, changed by each case.
TEST_F(NavTest, AMeshRendererFloorBuildsWhileItsRendererIsEnabled) {
    // Each change runs after the scene is set up and before the build, so a row tests what the
    // build reads at that moment.
    struct Case {
        const char* name;
        std::function<void(GameObject* floor, NavMeshSurface* surface)> change;
        bool built;
    };
    // The row that moves the floor has to stay last: the check after the loop samples the scene it
    // leaves behind, at x 20.
    const std::vector<Case> cases = {
        {"enabled", [](GameObject*, NavMeshSurface*) {}, true},
        {"renderer disabled", [](GameObject* f, NavMeshSurface*) { f->GetComponent<MeshRenderer>()->SetEnabled(false); }, false},
        {"object inactive", [](GameObject* f, NavMeshSurface*) { f->SetActive(false); }, false},
        {"no mesh in the filter", [](GameObject* f, NavMeshSurface*) { f->GetComponent<MeshFilter>()->SetSharedMesh(nullptr); }, false},
        {"colliders wanted", [](GameObject*, NavMeshSurface* s) { s->SetUseGeometry(NavMeshCollectGeometry::PhysicsColliders); }, false},
        {"moved by its transform",
         [](GameObject* f, NavMeshSurface*) { f->transform()->SetPosition(Vector3(20, -0.5f, 0)); }, false},
    };
    for (const Case& c : cases) {
        Restart();
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high and centred on its object, so lowering the object by 0.5 puts the top
        // at y 0.
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Box(Vector3(6, 1, 6)));
        floor->AddComponent<MeshRenderer>();
        NavMeshSurface* surface = Surface();
        c.change(floor, surface);
        // The build succeeds even when it collects no floor, so only the sample below tells
        // whether there is one.
        ASSERT_TRUE(surface->BuildNavMesh()) << c.name;
        EXPECT_EQ(Sample({0, 0, 0}, 0.5f), c.built) << c.name;
    }
    // Where the transform took it.
    EXPECT_TRUE(Sample({20, 0, 0}, 0.5f));
}

// A 6 x 6 box collider floor (top at y 0), changed by each case.
TEST_F(NavTest, ABoxColliderFloorBuildsAsThePhysicsWorldHoldsIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject* floor, BoxCollider* box, NavMeshSurface* surface)> change;
        Vector3 probe;
        bool built;
    };
    // A box 6 long reaches x 3 and its mesh about 2.5, too far from x 5 for a sample of 0.5.
    // Scaled by 2 it reaches 6 and its mesh about 5.5, so the same probe hits. The last two rows
    // belong together: the second shows that the scale is what made the first succeed.
    const std::vector<Case> cases = {
        {"enabled", [](GameObject*, BoxCollider*, NavMeshSurface*) {}, {0, 0, 0}, true},
        {"collider disabled", [](GameObject*, BoxCollider* b, NavMeshSurface*) { b->SetEnabled(false); }, {0, 0, 0}, false},
        {"a trigger", [](GameObject*, BoxCollider* b, NavMeshSurface*) { b->SetIsTrigger(true); }, {0, 0, 0}, false},
        {"render meshes wanted",
         [](GameObject*, BoxCollider*, NavMeshSurface* s) { s->SetUseGeometry(NavMeshCollectGeometry::RenderMeshes); },
         {0, 0, 0}, false},
        {"its centre moves it", [](GameObject*, BoxCollider* b, NavMeshSurface*) { b->SetCenter(Vector3(10, -0.5f, 0)); },
         {10, 0, 0}, true},
        {"scaled twice as long along x", [](GameObject* f, BoxCollider*, NavMeshSurface*) {
             f->transform()->SetLocalScale(Vector3(2, 1, 1));
         }, {5, 0, 0}, true},
        {"unscaled, not that far", [](GameObject*, BoxCollider*, NavMeshSurface*) {}, {5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Restart();
        GameObject* floor = GameObject::Create("Floor");
        auto* box = floor->AddComponent<BoxCollider>();
        box->SetSize(Vector3(6, 1, 6));
        // Here the collider's centre lowers the box and the object stays at the origin, so the
        // build has to apply the centre to get the top at y 0.
        box->SetCenter(Vector3(0, -0.5f, 0));
        NavMeshSurface* surface = Surface();
        // Needed because a surface takes render meshes unless told otherwise, and this floor has
        // no renderer. One row sets it back and finds nothing.
        surface->SetUseGeometry(NavMeshCollectGeometry::PhysicsColliders);
        c.change(floor, box, surface);
        // No frame runs between the change and the build, so collider settings made just before
        // must already count.
        ASSERT_TRUE(surface->BuildNavMesh()) << c.name;
        EXPECT_EQ(Sample(c.probe, 0.5f), c.built) << c.name;
    }
}

// Spheres, capsules and mesh colliders on a box floor as blockers, each too low for an agent to
// pass under (the build sees surfaces, not volumes: a hollow taller than an agent would be
// walkable inside).
TEST_F(NavTest, RoundAndMeshCollidersBlockTheFloorUnderThem) {
    GameObject* floor = GameObject::Create("Floor");
    auto* box = floor->AddComponent<BoxCollider>();
    box->SetSize(Vector3(30, 1, 10));
    box->SetCenter(Vector3(0, -0.5f, 0));
    GameObject* ball = GameObject::Create("Ball");
    // Centre 0.5 and radius 0.9 sink the ball 0.4 into the floor and put its top at 1.4, so there
    // is no room beneath it.
    ball->transform()->SetPosition(Vector3(-8, 0.5f, 0));
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.9f);
    GameObject* log = GameObject::Create("Log");
    log->transform()->SetPosition(Vector3(0, 0.5f, 0));
    auto* capsule = log->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(0);  // lying along x
    capsule->SetRadius(0.8f);
    capsule->SetHeight(6);
    GameObject* rock = GameObject::Create("Rock");
    // The box spans y 0.25 to 1.75: it hangs clear of the floor, but the space of 0.25 is too low
    // to walk in.
    rock->transform()->SetPosition(Vector3(8, 1, 0));
    rock->AddComponent<engine::MeshCollider>()->SetSharedMesh(Mesh::Box(Vector3(3, 1.5f, 3)));
    NavMeshSurface* surface = Surface(0.3f);
    surface->SetUseGeometry(NavMeshCollectGeometry::PhysicsColliders);
    ASSERT_TRUE(surface->BuildNavMesh());
    // The radii here stay well below the blockers' tops (1.3 to 1.75), so a walkable top cannot
    // answer in place of the floor.
    EXPECT_FALSE(Sample({-8, 0, 0}, 0.5f));   // under the ball
    // This point also tests the direction: an upright capsule would cover only 0.8 around the
    // origin and leave x 2.5 open.
    EXPECT_FALSE(Sample({2.5f, 0, 0}, 0.3f));  // under the log, near its end
    EXPECT_FALSE(Sample({8, 0, 0}, 0.5f));    // under the rock
    // These three show that the floor itself was built; on an empty mesh the checks above would
    // pass as well.
    EXPECT_TRUE(Sample({-8, 0, 4}, 0.5f));
    EXPECT_TRUE(Sample({2.5f, 0, 3}, 0.5f));
    EXPECT_TRUE(Sample({4, 0, 0}, 0.5f));     // beyond the log's end, before the rock
}

}  // namespace
}  // namespace navtest
