/*
 * Builds navigation meshes from small box scenes and checks the result by sampling points, from
 * which geometry a surface gathers to how long a built mesh can be found. The usual path is to
 * make a floor and a surface through the fixture, change them, call BuildNavMesh and then sample a
 * point that lies clearly inside or outside the expected mesh. Scene changes have to come before
 * the build, since a mesh does not follow its floor afterwards. The last test also reads the log,
 * so it switches logging on and starts its capture before the first build.
 */
#include <functional>

#include "tests/engine/navigation/NavFixture.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavWorld.h"

namespace navtest {
namespace {

using engine::GameObject;
using engine::NavMeshCollectGeometry;
using engine::NavMeshGeometry;
using engine::NavMeshModifier;
using engine::NavMeshSurface;
using engine::Vector3;

// Which geometry a build takes: one 6 x 6 floor, changed by each case, sampled at its middle.
TEST_F(NavTest, OnlyEnabledSourcesOfTheSurfacesKindAndLayersBuild) {
    // change runs once floor and surface exist but before the build; built is the answer expected
    // from both the sample and the polygon count.
    struct Case {
        const char* name;
        std::function<void(GameObject* floor, NavMeshSurface* surface)> change;
        bool built;
    };
    const std::vector<Case> cases = {
        {"enabled on an active object", [](GameObject*, NavMeshSurface*) {}, true},
        {"component disabled", [](GameObject* f, NavMeshSurface*) { f->GetComponent<NavMeshGeometry>()->SetEnabled(false); }, false},
        {"object inactive", [](GameObject* f, NavMeshSurface*) { f->SetActive(false); }, false},
        {"parent inactive",
         [](GameObject* f, NavMeshSurface*) {
             // The floor's own active flag stays set, so this row holds only if the build looks at
             // the state inherited from the parent.
             GameObject* p = GameObject::Create("Parent");
             f->transform()->SetParent(p->transform());
             p->SetActive(false);
         },
         false},
        {"a collider stand-in, render meshes wanted",
         [](GameObject* f, NavMeshSurface*) { f->GetComponent<NavMeshGeometry>()->SetSourceKind(NavMeshCollectGeometry::PhysicsColliders); },
         false},
        {"a collider stand-in, colliders wanted",
         [](GameObject* f, NavMeshSurface* s) {
             // The floor's kind and the kind the surface asks for must match: the row above
             // changes the floor alone and gets no mesh, this one changes both.
             f->GetComponent<NavMeshGeometry>()->SetSourceKind(NavMeshCollectGeometry::PhysicsColliders);
             s->SetUseGeometry(NavMeshCollectGeometry::PhysicsColliders);
         },
         true},
        {"layer left out", [](GameObject* f, NavMeshSurface* s) { f->SetLayer(5); s->SetLayerMask(~(1 << 5)); }, false},
        {"layer included", [](GameObject* f, NavMeshSurface* s) { f->SetLayer(5); s->SetLayerMask(1 << 5); }, true},
        {"ignored by a parent's modifier",
         [](GameObject* f, NavMeshSurface*) {
             // The modifier sits on the parent, so the build has to look up the hierarchy from the
             // floor to find it.
             GameObject* p = GameObject::Create("Parent");
             f->transform()->SetParent(p->transform());
             p->AddComponent<NavMeshModifier>()->SetIgnoreFromBuild(true);
         },
         false},
        {"the nearest modifier wins",
         [](GameObject* f, NavMeshSurface*) {
             GameObject* p = GameObject::Create("Parent");
             f->transform()->SetParent(p->transform());
             p->AddComponent<NavMeshModifier>()->SetIgnoreFromBuild(true);
             // A modifier left at its defaults does not ask to be ignored; being on the floor
             // itself, it counts instead of the parent's.
             f->AddComponent<NavMeshModifier>();
         },
         true},
        {"a disabled modifier does nothing",
         [](GameObject* f, NavMeshSurface*) {
             auto* m = f->AddComponent<NavMeshModifier>();
             m->SetIgnoreFromBuild(true);
             m->SetEnabled(false);
         },
         true},
        {"children only, outside them",
         [](GameObject*, NavMeshSurface* s) { s->SetCollectObjects(engine::CollectObjects::Children); }, false},
        {"children only, under the surface",
         [](GameObject* f, NavMeshSurface* s) {
             // The row above has the same setting with the floor outside the surface's hierarchy;
             // parenting is the only difference.
             s->SetCollectObjects(engine::CollectObjects::Children);
             f->transform()->SetParent(s->transform());
         },
         true},
        {"volume elsewhere",
         [](GameObject*, NavMeshSurface* s) {
             s->SetCollectObjects(engine::CollectObjects::Volume);
             // The size is a full extent, so 4 around x = 20 covers 18 to 22, while the 6-wide
             // floor ends at x = 3.
             s->SetCenter({20, 0, 0});
             s->SetSize({4, 4, 4});
         },
         false},
        {"volume around it",
         [](GameObject*, NavMeshSurface* s) {
             s->SetCollectObjects(engine::CollectObjects::Volume);
             // With the centre left alone, 8 x 8 reaches 4 each way and covers the floor's 3 with
             // room to spare.
             s->SetSize({8, 4, 8});
         },
         true},
        {"not walkable area", [](GameObject* f, NavMeshSurface*) {
             auto* m = f->AddComponent<NavMeshModifier>();
             m->SetOverrideArea(true);
             m->SetArea(engine::NavMesh::NotWalkableArea);
         },
         false},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh start: a floor or mesh left by an earlier row could answer the
        // sample and hide a row that should build nothing.
        Restart();
        GameObject* floor = Floor(6, 6);
        NavMeshSurface* surface = Surface();
        c.change(floor, surface);
        // A build that finds nothing to use still returns true, so this holds for the rows that
        // expect no mesh too.
        ASSERT_TRUE(surface->BuildNavMesh()) << c.name;
        EXPECT_EQ(Sample({0, 0, 0}, 0.5f), c.built) << c.name;
        EXPECT_EQ(surface->polygonCount() > 0, c.built) << c.name;
    }
}

// A volume bounds the mesh: the part of a floor outside it is left out.
TEST_F(NavTest, AVolumeClipsTheMesh) {
    // The floor runs from x = -10 to 10 and the volume from -5 to 5, so x = 3 is inside both and x
    // = 8 is on the floor but outside the volume.
    Floor(20, 4);
    NavMeshSurface* s = Surface();
    s->SetCollectObjects(engine::CollectObjects::Volume);
    s->SetSize({10, 4, 10});
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(Sample({3, 0, 0}, 0.5f));
    EXPECT_FALSE(Sample({8, 0, 0}, 0.5f));
}

// A not-walkable box on a floor cuts a hole (widened by the agent radius); the floor around
// stays.
TEST_F(NavTest, NotWalkableGeometryBlocksTheFloorUnderIt) {
    Floor(10, 10);
    // Centred at y = 1 and 2 high, the block stands on the floor and its top is at y = 2. Both its
    // foot and its top are sampled, as neither may carry mesh; z = 3 is 2 units from its side.
    auto* m = Block("Pillar", {0, 1, 0}, {2, 2, 2})->AddComponent<NavMeshModifier>();
    m->SetOverrideArea(true);
    m->SetArea(engine::NavMesh::NotWalkableArea);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    EXPECT_FALSE(Sample({0, 0, 0}, 1.0f));
    EXPECT_FALSE(Sample({0, 2, 0}, 1.0f));
    EXPECT_TRUE(Sample({0, 0, 3}, 0.5f));
}

// BuildNavMesh replaces the surface's mesh; RemoveData and disabling take it away; a surface
// with buildOnEnable builds when enabled; every build is logged under --log-nav.
TEST_F(NavTest, BuildReplacesAndRemoveDataDrops) {
    engine::NavWorld::Get().logNav = true;
    engine::LogCapture log;
    GameObject* floor = Floor(6, 6);
    NavMeshSurface* s = Surface(0.5f, "Ground");
    EXPECT_FALSE(s->hasData());
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(s->hasData());
    EXPECT_TRUE(log.Contains("[Nav] built Ground: " + std::to_string(s->polygonCount()) + " polygons"));
    floor->transform()->SetPosition({20, -0.5f, 0});
    EXPECT_TRUE(Sample({0, 0, 0}, 0.5f)) << "the mesh stays where it was built";
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_EQ(log.Count("[Nav] built Ground:"), 2);
    EXPECT_FALSE(Sample({0, 0, 0}, 0.5f));
    EXPECT_TRUE(Sample({20, 0, 0}, 0.5f));

    // Disabling hides the mesh but keeps its data: enabling brings it back with no call to
    // BuildNavMesh in between. After RemoveData there is nothing left to bring back.
    s->SetEnabled(false);
    EXPECT_FALSE(Sample({20, 0, 0}, 0.5f));
    s->SetEnabled(true);
    EXPECT_TRUE(Sample({20, 0, 0}, 0.5f));
    s->RemoveData();
    EXPECT_FALSE(s->hasData());
    EXPECT_FALSE(Sample({20, 0, 0}, 0.5f));

    auto* later = GameObject::Create("Later");
    // The object is inactive while the component is added, so the flag is set before the surface
    // is first enabled. On an active object that moment would already have passed.
    later->SetActive(false);
    auto* s2 = later->AddComponent<NavMeshSurface>();
    s2->SetBuildOnEnable(true);
    later->SetActive(true);
    // The first surface's mesh is gone and the floor still lies at x = 20, so a hit here can only
    // come from the new surface's build.
    EXPECT_TRUE(Sample({20, 0, 0}, 0.5f));
    EXPECT_TRUE(log.Contains("[Nav] built Later: "));
}

}  // namespace
}  // namespace navtest
