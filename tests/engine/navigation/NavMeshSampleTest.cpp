/*
 * Checks point queries on the mesh and the table of areas behind their masks. The sampling tests
 * build small floors, then run tables of queries whose radii lie just inside and just outside the
 * distance to the mesh. The hit is checked along with the returned bool, since callers read both.
 * The area test needs no mesh.
 */
#include <cmath>
#include <limits>

#include "tests/engine/navigation/NavFixture.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshModifier.h"

namespace navtest {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

// The nearest point within the true distance: exactly at the radius counts, just beyond does
// not, above the floor and beside its edge alike.
TEST_F(NavTest, SampleFindsPointsWithinTheRadiusInclusive) {
    Floor(10, 10);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshHit probe;
    // The built mesh need not lie exactly at y 0, so its height is measured first; the cases at
    // exactly the radius would fail on a guessed one.
    ASSERT_TRUE(Sample({1, 0, 1}, 1.0f, NavMesh::AllAreas, &probe));
    const float h = probe.position.y;  // the mesh's height over the floor
    // Asked at the mesh's own height, so the distance to the edge is purely horizontal.
    ASSERT_TRUE(Sample({20, h, 1}, 20.0f, NavMesh::AllAreas, &probe));
    const float edge = probe.position.x;
    EXPECT_NEAR(edge, 4.5f, 0.2f) << "the floor's edge less the agent radius";

    struct Case {
        Vector3 from;
        float radius;
        bool found;
    };
    // From 1 above the mesh, radius 1 reaches and 0.999 does not; the edge rows repeat this
    // sideways over 2 units. Radius 0 still finds a point lying on the mesh, while a negative
    // radius or a NaN coordinate finds nothing.
    const Case cases[] = {
        {{1, h + 1.0f, 1}, 1.0f, true},    {{1, h + 1.0f, 1}, 0.999f, false}, {{1, h + 1.001f, 1}, 1.0f, false},
        {{edge + 2.0f, h, 1}, 2.0f, true}, {{edge + 2.0f, h, 1}, 1.999f, false},
        {{1, h, 1}, 0.0f, true},           {{1, h + 0.5f, 1}, -1.0f, false},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, 5.0f, false},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.from, hit, c.radius, NavMesh::AllAreas), c.found)
            << c.from.ToString() << " radius " << c.radius;
        // A miss must be readable from the hit too: its flag is false and its distance infinite.
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_LE(hit.distance, c.radius + 1e-4f);
        }
        else EXPECT_TRUE(std::isinf(hit.distance));
    }
}

// Masks pick areas: from the middle of an area-3 strip, -1 and 8 find the strip, 7 only the
// floor beside it (1 unit away), 0 nothing.
TEST_F(NavTest, SampleKeepsToTheMasksAreas) {
    Floor(20, 20);
    // The block's top lies at y 0, level with the floor, so the strip changes the area without
    // making a step.
    auto* m = Block("Strip", {0, -0.5f, 0}, {2, 1, 20})->AddComponent<engine::NavMeshModifier>();
    m->SetOverrideArea(true);
    m->SetArea(3);
    ASSERT_TRUE(Surface(0.3f)->BuildNavMesh());
    struct Case {
        int mask;
        float radius;
        bool found;
    };
    // A mask has one bit per area: 8 is 1 << 3, and 7 holds areas 0 to 2. The strip's edge is 1
    // away, so with mask 7 radius 0.5 stays inside the strip and 1.1 gets past it.
    const Case cases[] = {{-1, 0.25f, true}, {8, 0.25f, true}, {7, 0.5f, false}, {7, 1.1f, true}, {0, 5.0f, false}};
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, hit, c.radius, c.mask), c.found) << "mask " << c.mask;
        if (c.found && c.mask == 7) {
            EXPECT_NEAR(std::fabs(hit.position.x), 1.0f, 0.1f);
        }
    }
}

// Every live surface is searched; the nearest point wins.
TEST_F(NavTest, SampleSearchesEveryLiveSurface) {
    auto* west = Floor(4, 4, {-10, 0, 0});
    auto* sw = Surface(0.5f, "West");
    // Each surface collects just its own child floor. If one mesh held both floors, switching East
    // off would not show which surface answered.
    sw->SetCollectObjects(engine::CollectObjects::Children);
    west->transform()->SetParent(sw->transform());
    auto* east = Floor(4, 4, {10, 0, 0});
    auto* se = Surface(0.5f, "East");
    se->SetCollectObjects(engine::CollectObjects::Children);
    east->transform()->SetParent(se->transform());
    ASSERT_TRUE(sw->BuildNavMesh());
    ASSERT_TRUE(se->BuildNavMesh());
    NavMeshHit hit;
    // East's mesh begins near x 8.5, 5.5 away, and West's ends near -8.5, 11.5 away. Both are
    // within 20, so distance has to decide.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 20.0f, -1));
    EXPECT_GT(hit.position.x, 0.0f);
    ASSERT_TRUE(NavMesh::SamplePosition({-3, 0, 0}, hit, 20.0f, -1));
    EXPECT_LT(hit.position.x, 0.0f);
    // Takes effect at once, with no step before the next query.
    se->SetEnabled(false);
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 20.0f, -1));
    EXPECT_LT(hit.position.x, 0.0f);
}

TEST_F(NavTest, AreaTable) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("Grass"), -1);
    engine::LogCapture log;
    EXPECT_TRUE(NavMesh::SetArea(3, "Grass", 2.5f));
    EXPECT_EQ(NavMesh::GetAreaFromName("Grass"), 3);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 2.5f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(4), 1.0f);
    struct Bad {
        int area;
        const char* name;
        float cost;
    };
    // The first two rows are refused for their area number alone. Area 3 already holds "Grass",
    // and a cost of 0.5 is below 1.
    const Bad bad[] = {{2, "Hop", 1}, {16, "Far", 1}, {4, "", 1}, {4, "Grass", 1}, {4, "Mud", 0.5f}};
    for (const Bad& b : bad) EXPECT_FALSE(NavMesh::SetArea(b.area, b.name, b.cost)) << b.area << " " << b.name;
    EXPECT_EQ(log.Count("[Nav] SetArea"), 5);
    // Refused for its cost, the call must not leave its name behind.
    EXPECT_EQ(NavMesh::GetAreaFromName("Mud"), -1);
}

}  // namespace
}  // namespace navtest
