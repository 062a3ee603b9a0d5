/*
 * Checks what obstacles do to a built mesh and to the agents on it. The fixture lays a floor split
 * by a wall with one gap, and the tests put an obstacle into that gap or elsewhere, then read the
 * mesh through Sample and the agents through their path and position. Changes to a carving
 * obstacle reach the mesh in the navigation step, so a check of their effect needs an engine step
 * first. Restart does not bring the fixture's layout back, so a test that calls it lays out its
 * own floor.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/engine/navigation/NavFixture.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace navtest {
namespace {

using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::NavMeshObstacleShape;
using engine::NavMeshPathStatus;
using engine::Vector3;



// A floor with a wall along x 0 and a gap at z 6 to 10.
class NavObstacleTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        Floor(20, 20);
        // Centre z -2 and length 16 span z -10 to 6, so the wall starts at the floor's south edge
        // and its north end is the only way across.
        Block("Wall", {0, 1, -2}, {1, 2, 16});
        ASSERT_TRUE(Surface(0.3f)->BuildNavMesh());
    }
    // Centre z 8 and length 4 span z 6 to 10, the whole gap, at the wall's own thickness. Size and
    // carving are set before any step runs, so navigation first meets the finished obstacle.
    NavMeshObstacle* Gate(bool carving) {
        engine::GameObject* go = engine::GameObject::Create("Gate");
        go->transform()->SetPosition({0, 1, 8});
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->SetSize({1, 2, 4});
        o->SetCarving(carving);
        return o;
    }
};

// A carving obstacle closes the gap from the next navigation step; the path becomes partial;
// disabled, it opens again and the path is complete.
TEST_F(NavObstacleTest, ACarvingObstacleClosesAndReopensAGap) {
    NavMeshAgent* a = Agent({-5, 0, 0}, "Agent", 0.3f);
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    engine->Step();
    ASSERT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);

    NavMeshObstacle* gate = Gate(true);
    EXPECT_TRUE(Sample({0, 0, 8}, 0.5f)) << "not before the next navigation step";
    engine->Step();
    EXPECT_FALSE(Sample({0, 0, 8}, 0.5f));
    // No new destination was sent: the path the agent already had is planned again when the mesh
    // changes.
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);

    // Moved along the gap, it still closes it; moved away, the gap opens.
    gate->transform()->SetPosition({0, 1, 8.5f});
    // The box now spans z 6.5 to 10.5. The slit of 0.5 left beside the wall's end is narrower than
    // an agent of radius 0.3, which needs 0.6.
    engine->Step();
    EXPECT_FALSE(Sample({0, 0, 8.5f}, 0.5f));
    gate->transform()->SetPosition({5, 1, -5});
    // One step has to do both halves of a move: give back the mesh at the old place and cut it at
    // the new one.
    engine->Step();
    EXPECT_TRUE(Sample({0, 0, 8}, 0.5f));
    EXPECT_FALSE(Sample({5, 0, -5}, 0.5f));
    gate->transform()->SetPosition({0, 1, 8});
    engine->Step();
    EXPECT_FALSE(Sample({0, 0, 8}, 0.5f));

    gate->SetEnabled(false);
    EXPECT_FALSE(Sample({0, 0, 8}, 0.5f)) << "not before the next navigation step";
    engine->Step();
    EXPECT_TRUE(Sample({0, 0, 8}, 0.5f));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    // The way round the wall's end is at least 15.6 units, against 10 straight across.
    ASSERT_TRUE(RunUntilArrived(a, 900));
    EXPECT_LT(Flat(a->transform()->position(), {5, 0, 0}), 0.02f);

    // Destroyed with its object, it is gone as well.
    gate->SetEnabled(true);
    engine->Step();
    EXPECT_FALSE(Sample({0, 0, 8}, 0.5f));
    engine::Object::Destroy(gate->gameObject());
    engine->StepFrames(2);
    EXPECT_TRUE(Sample({0, 0, 8}, 0.5f));
}

// A non-carving obstacle leaves the mesh alone; walking agents go round it.
TEST_F(NavObstacleTest, OthersAreAvoided) {
    struct Case {
        NavMeshObstacleShape shape;
        float clearance;  // obstacle half width
    };
    const Case cases[] = {{NavMeshObstacleShape::Capsule, 0.5f}, {NavMeshObstacleShape::Box, 0.5f}};
    for (const Case& c : cases) {
        // This drops the fixture's wall, which would otherwise stand on the agent's straight line.
        Restart();
        Floor(20, 20);
        ASSERT_TRUE(Surface(0.3f)->BuildNavMesh());
        engine::GameObject* go = engine::GameObject::Create("Post");
        // Set 0.1 off the agent's line, the post leaves one side slightly shorter to pass.
        go->transform()->SetPosition({0, 1, 0.1f});
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->SetShape(c.shape);
        // Radius 0.5 and a size of 1 give the same half width, so one clearance holds for both
        // shapes.
        o->SetRadius(0.5f);
        o->SetSize({1, 2, 1});
        NavMeshAgent* a = Agent({-5, 0, 0}, "Agent", 0.3f);
        ASSERT_TRUE(a->SetDestination({5, 0, 0}));
        // Until this step plans the path, remainingDistance is 0 and the loop below would end at
        // once.
        engine->Step();
        EXPECT_TRUE(Sample({0, 0, 0.1f}, 0.2f)) << "the mesh is not cut";
        float closest = 100.0f;
        for (int i = 0; i < 600 && a->remainingDistance() > 0.0f; ++i) {
            engine->Step();
            closest = std::min(closest, Flat(a->nextPosition(), {0, 0, 0.1f}));
        }
        // Half width 0.5 plus agent radius 0.3, less 0.05 of tolerance: the centres stay more than
        // 0.75 apart.
        EXPECT_GT(closest, c.clearance + 0.3f - 0.05f);
        EXPECT_LT(Flat(a->nextPosition(), {5, 0, 0}), 0.02f);
    }
}

// 30 agents over 600 frames, twice from nothing: the same positions, bit for bit.
std::vector<Vector3> Walk(NavTest& t, std::unique_ptr<engine::Engine>& engine) {
    (void)t;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        // Start, speed and destination depend on i alone, so two calls set up identical crowds.
        // Agent 0 starts at z -8.4 and heads for z 7; the signs differ, so the agents' ways cross.
        float z = -14.0f + static_cast<float>(i) * 0.95f;
        auto* go = engine::GameObject::Create("A" + std::to_string(i));
        go->transform()->SetPosition({-8.0f + static_cast<float>(i % 3), 0, z * 0.6f});
        auto* a = go->AddComponent<NavMeshAgent>();
        a->SetRadius(0.3f);
        a->SetSpeed(2.5f + 0.05f * static_cast<float>(i));
        a->SetDestination({6.0f - static_cast<float>(i % 4), 0, -z * 0.5f});
        agents.push_back(a);
    }
    engine->StepFrames(600);
    std::vector<Vector3> out;
    for (NavMeshAgent* a : agents) out.push_back(a->transform()->position());
    return out;
}

TEST_F(NavObstacleTest, ThirtyAgentsWalkAlikeInTwoRuns) {
    Gate(false)->transform()->SetPosition({4, 1, -4});
    std::vector<Vector3> first = Walk(*this, engine);
    // Everything SetUp made is laid out again by hand, in the same order, so that the second run
    // starts from the same state.
    Restart();
    Floor(20, 20);
    Block("Wall", {0, 1, -2}, {1, 2, 16});
    ASSERT_TRUE(Surface(0.3f)->BuildNavMesh());
    Gate(false)->transform()->SetPosition({4, 1, -4});
    std::vector<Vector3> second = Walk(*this, engine);
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes allows no rounding difference at all, and even 0 and -0 would differ. The
    // size check above keeps the read within both vectors.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
    int across = 0;
    // x 0.5 is the wall's far face; all start at x -6 or less.
    for (const Vector3& p : first) across += p.x > 0.5f;
    EXPECT_EQ(across, 30) << "every agent went through the gap";
}

}  // namespace
}  // namespace navtest
