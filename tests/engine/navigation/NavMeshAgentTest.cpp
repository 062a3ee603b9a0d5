#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/navigation/NavFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavWorld.h"

namespace navtest {
namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::NavWorld;
using engine::Vector3;


// Records an agent's pathPending around the frame's navigation step.
class PendingProbe : public engine::Component {
public:
    NavMeshAgent* agent = nullptr;
    Vector3 destination;
    bool sendInUpdate = false;
    std::vector<std::string> seen;

protected:
    void Update() override {
        if (sendInUpdate) {
            agent->SetDestination(destination);
            sendInUpdate = false;
        }
        seen.push_back(std::string("update ") + (agent->pathPending() ? "pending" : "ready"));
    }
    void LateUpdate() override { seen.push_back(std::string("late ") + (agent->pathPending() ? "pending" : "ready")); }
};

TEST_F(NavTest, PathPendingUntilTheNextNavigationStepAndRemainingDistanceMeanwhile) {
    Floor(20, 20);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* a = Agent({-5, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    EXPECT_FALSE(a->pathPending());
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);

    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_EQ(a->remainingDistance(), 0.0f) << "0 before the first path";
    engine->Step();
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(a->remainingDistance(), 10.0f, 0.1f);

    engine->StepFrames(20);
    float before = a->remainingDistance();
    EXPECT_LT(before, 9.5f);
    ASSERT_TRUE(a->SetDestination({5, 0, 5}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_EQ(a->remainingDistance(), before) << "kept while the new path is pending";
    engine->Step();
    EXPECT_FALSE(a->pathPending());
    EXPECT_NEAR(a->remainingDistance(), Flat(a->nextPosition(), {5, 0, 5}), 0.05f);

    // Sent during Update: pending for the rest of that frame, planned at the next frame's
    // navigation step, which runs before its Update.
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PendingProbe>();
    probe->agent = a;
    engine->Step();
    probe->seen.clear();
    probe->destination = {-5, 0, -5};
    probe->sendInUpdate = true;
    engine->Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"update pending", "late pending"}));
    engine->Step();
    EXPECT_EQ(probe->seen,
              (std::vector<std::string>{"update pending", "late pending", "update ready", "late ready"}));
}

// Reads an agent in its Update, as a walking pet sets its animator's speed.
class AgentReader : public engine::Component {
public:
    NavMeshAgent* agent = nullptr;
    struct Read {
        int64_t frame;
        Vector3 velocity, position;
    };
    std::vector<Read> reads;

protected:
    void Update() override {
        reads.push_back({engine::Time::frameCount(), agent->velocity(), agent->transform()->position()});
    }
};

// The frame an agent first moves is the frame whose Update sees it moving: the velocity and
// position read there are those the frame ends with.
TEST_F(NavTest, AnUpdateReadsTheVelocityOfItsOwnFrame) {
    Floor(20, 20);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* a = Agent({-5, 0, 0});
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<AgentReader>();
    reader->agent = a;
    engine->Step();
    reader->reads.clear();
    const Vector3 start = a->transform()->position();
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    for (int i = 0; i < 5; ++i) {
        engine->Step();
        ASSERT_EQ(reader->reads.size(), static_cast<size_t>(i + 1));
        const AgentReader::Read& r = reader->reads.back();
        EXPECT_EQ(r.frame, engine::Time::frameCount());
        EXPECT_EQ(r.velocity, a->velocity()) << "frame " << r.frame;
        EXPECT_EQ(r.position, a->transform()->position()) << "frame " << r.frame;
    }
    const AgentReader::Read& first = reader->reads.front();
    EXPECT_GT(first.velocity.x, 0.0f) << "moving in the first frame's Update";
    EXPECT_GT(first.position.x, start.x);
}

// Arrival: within the stopping distance, standing, with and without braking; without braking
// the agent is there sooner.
TEST_F(NavTest, AgentsArriveWithinTheirStoppingDistance) {
    struct Case {
        float stop;
        bool brake;
    };
    const Case cases[] = {{0.0f, true}, {0.0f, false}, {0.5f, true}, {0.5f, false}};
    int framesWithBrake[2] = {0, 0};
    for (const Case& c : cases) {
        Restart();
        Floor(20, 20);
        ASSERT_TRUE(Surface()->BuildNavMesh());
        NavMeshAgent* a = Agent({-6, 0, 0});
        a->SetStoppingDistance(c.stop);
        a->SetAutoBraking(c.brake);
        ASSERT_TRUE(a->SetDestination({6, 0, 0}));
        int frames = 0;
        for (; frames < 600; ++frames) {
            engine->Step();
            if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance()) break;
        }
        ASSERT_LT(frames, 600) << "stop " << c.stop << " brake " << c.brake;
        if (c.brake) framesWithBrake[c.stop > 0] = frames;
        else EXPECT_LT(frames, framesWithBrake[c.stop > 0]) << "stop " << c.stop;
        if (c.stop == 0.0f) {
            EXPECT_EQ(a->remainingDistance(), 0.0f);
        }
        EXPECT_NEAR(Flat(a->transform()->position(), {6, 0, 0}), c.stop, 0.05f);
        Vector3 at = a->transform()->position();
        engine->StepFrames(30);
        EXPECT_LT(Flat(a->transform()->position(), at), 1e-4f) << "it holds its place";
        EXPECT_LT(a->velocity().Magnitude(), 1e-4f);
        EXPECT_TRUE(a->hasPath());
    }
}

// An agent that has arrived on the mesh's edge and is pushed off its end point by traffic along
// the edge walks back to the same point and holds there: an end snapped to the edge, and the end
// of a partial path (the edge nearest an island out of reach).
TEST_F(NavTest, AnArrivedAgentPushedAwayWalksBackToItsEnd) {
    struct Case {
        bool island;
        Vector3 start, destination, end;
        Vector3 walkFrom, walkTo;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 6}, {0, 0, 2.5f}, {-6, 0, 2.5f}, {1.3f, 0, 2.5f}},
        {true, {-6, 0, 0}, {6, 0, 0}, {-2.5f, 0, 0}, {-2.5f, 0, -3.5f}, {-2.5f, 0, 1.3f}},
    };
    for (const Case& c : cases) {
        Restart();
        if (c.island) {
            Floor(8, 8, {-6, 0, 0});
            Floor(8, 8, {6, 0, 0});
        } else {
            Floor(20, 6);
        }
        ASSERT_TRUE(Surface()->BuildNavMesh());
        NavMeshAgent* a = Agent(c.start, "Stander");
        ASSERT_TRUE(a->SetDestination(c.destination));
        ASSERT_TRUE(RunUntilArrived(a, 600));
        EXPECT_EQ(a->pathStatus(), c.island ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
        const Vector3 end = a->transform()->position();
        ASSERT_LT(Flat(end, c.end), 0.2f) << end.ToString();
        engine->StepFrames(10);

        for (int k = -1; k <= 1; ++k) {
            const Vector3 side(c.walkTo.z - c.walkFrom.z, 0, c.walkFrom.x - c.walkTo.x);
            const Vector3 shift = side.Normalized() * (0.4f * static_cast<float>(k));
            ASSERT_TRUE(Agent(c.walkFrom + shift, "Walker", 0.7f)->SetDestination(c.walkTo + shift));
            ASSERT_TRUE(Agent(c.walkTo + shift, "Walker", 0.7f)->SetDestination(c.walkFrom + shift));
        }
        float pushed = 0.0f;
        for (int i = 0; i < 600; ++i) {
            engine->Step();
            pushed = std::max(pushed, Flat(a->transform()->position(), end));
        }
        EXPECT_GT(pushed, 0.1f) << "the walker pushes the stander";
        EXPECT_LT(Flat(a->transform()->position(), end), 0.02f) << "back at " << end.ToString();
        EXPECT_TRUE(a->hasPath());
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        EXPECT_LT(a->velocity().Magnitude(), 1e-4f);
    }
}

// A destination beyond reach gives a partial path to the nearest reachable point; one with no
// mesh near it an invalid path.
TEST_F(NavTest, PartialAndInvalidPaths) {
    Floor(8, 8, {-6, 0, 0});
    Floor(8, 8, {6, 0, 0});  // an island 4 units away
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    engine->Step();
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
    bool arrived = RunUntilArrived(a, 600);
    EXPECT_TRUE(arrived) << a->remainingDistance() << " " << a->nextPosition().ToString() << " " << a->hasPath();
    EXPECT_NEAR(a->transform()->position().x, -2.5f, 0.2f);

    ASSERT_TRUE(a->SetDestination({0, 40, 0}));
    engine->Step();
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathInvalid);
}

// Warps and enabling: onto the mesh within 2 units, else off it with one warning; an agent off
// the mesh or inactive refuses destinations.
TEST_F(NavTest, WarpsOntoAndOffTheMesh) {
    Floor(10, 10);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    engine::LogCapture log;
    NavMeshAgent* a = Agent({0, 0, 0});
    ASSERT_TRUE(a->SetDestination({3, 0, 0}));

    struct Case {
        Vector3 to;
        bool on;
    };
    const Case cases[] = {{{2, 1.5f, 2}, true}, {{2, 0, 7}, false}, {{100, 0, 0}, false}, {{-6, 0, 0}, true}};
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(a->Warp(c.to), c.on) << c.to.ToString();
        EXPECT_EQ(a->isOnNavMesh(), c.on);
        EXPECT_FALSE(a->hasPath()) << "a warp drops the path";
        EXPECT_FALSE(a->pathPending());
        if (c.on) {
            EXPECT_LE(Flat(a->transform()->position(), c.to), 2.0f);
            EXPECT_LT(a->transform()->position().y, 0.2f) << "on the floor";
            EXPECT_EQ(log.Count("WARNING"), 0);
        } else {
            EXPECT_EQ(a->transform()->position().x, c.to.x) << "off the mesh it stands at the point";
            EXPECT_EQ(log.Count("off the mesh"), 1);
            engine->StepFrames(5);
            EXPECT_EQ(log.Count("off the mesh"), 1) << "one warning";
            EXPECT_FALSE(a->SetDestination({0, 0, 0}));
            EXPECT_TRUE(log.Contains("SetDestination on Agent: the agent is not on a navigation mesh"));
        }
    }
    a->SetEnabled(false);
    log.Clear();
    EXPECT_FALSE(a->SetDestination({0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetDestination on Agent: the agent is not active"));
    EXPECT_FALSE(a->Warp({0, 0, 0}));

    log.Clear();
    NavMeshAgent* far = Agent({0, 5, 0}, "High");
    EXPECT_FALSE(far->isOnNavMesh());
    engine->StepFrames(5);
    EXPECT_EQ(log.Count("[Nav] High is not within 2 units of a navigation mesh"), 1);
}

// With updatePosition, updateRotation and updateUpAxis off the agent walks (nextPosition) and
// leaves its transform alone; with updateRotation it turns toward its motion.
TEST_F(NavTest, AnAgentCanLeaveItsTransformAlone) {
    Floor(20, 20);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* still = Agent({-5, 0, -2}, "Still");
    still->SetUpdatePosition(false);
    still->SetUpdateRotation(false);
    still->SetUpdateUpAxis(false);
    NavMeshAgent* turning = Agent({-5, 0, 2}, "Turning");
    Vector3 stillAt = still->transform()->position();
    engine::Quaternion stillRot = still->transform()->rotation();
    ASSERT_TRUE(still->SetDestination({5, 0, -2}));
    ASSERT_TRUE(turning->SetDestination({5, 0, 2}));
    engine->StepFrames(60);
    EXPECT_GT(still->nextPosition().x, -3.0f);
    Vector3 now = still->transform()->position();
    EXPECT_TRUE(now.x == stillAt.x && now.y == stillAt.y && now.z == stillAt.z);
    engine::Quaternion r = still->transform()->rotation();
    EXPECT_TRUE(r.x == stillRot.x && r.y == stillRot.y && r.z == stillRot.z && r.w == stillRot.w);
    EXPECT_GT(turning->transform()->position().x, -3.0f);
    Vector3 f = turning->transform()->forward();
    EXPECT_GT(f.x, 0.99f) << "faces east, the way it walks";

    // Handing the position back: the transform joins the agent, the agent is not moved to it.
    still->SetUpdatePosition(true);
    engine->Step();
    EXPECT_LT(Flat(still->transform()->position(), still->nextPosition()), 1e-5f);
    EXPECT_GT(still->transform()->position().x, -3.0f);
}

// A transform moved by others moves its agent there; the agent goes on to its destination.
TEST_F(NavTest, AMovedTransformPlacesItsAgentAgain) {
    Floor(20, 20);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* a = Agent({-5, 0, 0});
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    engine->StepFrames(10);
    a->transform()->SetPosition({0, 0, 6});
    engine->Step();
    EXPECT_LT(Flat(a->nextPosition(), {0, 0, 6}), 0.2f);
    ASSERT_TRUE(RunUntilArrived(a, 600));
    EXPECT_LT(Flat(a->transform()->position(), {5, 0, 0}), 0.02f);
}

// A rebuild places agents again near where they stand and asks for their destinations again; an
// agent that was off every mesh is placed by the first build.
TEST_F(NavTest, AgentsAcrossARebuild) {
    Floor(20, 20);
    engine::NavMeshSurface* s = Surface();
    NavMeshAgent* early = Agent({0, 0, -5}, "Early");
    EXPECT_FALSE(early->isOnNavMesh());
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(early->isOnNavMesh());

    NavMeshAgent* a = Agent({-6, 0, 0});
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    engine->StepFrames(40);
    Vector3 at = a->nextPosition();
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_LT(Flat(a->nextPosition(), at), 0.05f);
    EXPECT_TRUE(a->pathPending());
    engine->Step();
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    ASSERT_TRUE(RunUntilArrived(a, 600));
    EXPECT_LT(Flat(a->transform()->position(), {6, 0, 0}), 0.02f);
}

// Mask 7 walks round an area-3 strip that -1 crosses; with a high cost for area 3, -1 walks
// round it too.
TEST_F(NavTest, AreaMasksAndCostsShapeThePath) {
    struct Case {
        int mask;
        float cost;
        bool crosses;
    };
    const Case cases[] = {{-1, 1.0f, true}, {7, 1.0f, false}, {-1, 10.0f, false}};
    for (const Case& c : cases) {
        Restart();
        Floor(20, 20);
        // The strip runs across the floor from its south edge to z 2, leaving a way round.
        auto* m = Block("Strip", {0, -0.5f, -4}, {2, 1, 12})->AddComponent<engine::NavMeshModifier>();
        m->SetOverrideArea(true);
        m->SetArea(3);
        ASSERT_TRUE(NavMesh::SetArea(3, "Strip", c.cost));
        ASSERT_TRUE(Surface(0.3f)->BuildNavMesh());
        NavMeshAgent* a = Agent({-6, 0, -4}, "Agent", 0.3f);
        a->SetAreaMask(c.mask);
        ASSERT_TRUE(a->SetDestination({6, 0, -4}));
        engine->Step();
        EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
        bool entered = false;
        for (int i = 0; i < 900 && a->remainingDistance() > 0.0f; ++i) {
            engine->Step();
            Vector3 p = a->nextPosition();
            if (std::fabs(p.x) < 0.9f && p.z < 0.0f) entered = true;
        }
        EXPECT_EQ(entered, c.crosses) << "mask " << c.mask << " cost " << c.cost;
        EXPECT_LT(Flat(a->nextPosition(), {6, 0, -4}), 0.02f);
    }
}

TEST_F(NavTest, TimeScaleZeroStopsEveryAgent) {
    Floor(20, 20);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    NavMeshAgent* a = Agent({-6, 0, 0});
    NavMeshAgent* b = Agent({-6, 0, 3}, "B");
    ASSERT_TRUE(a->SetDestination({6, 0, 0}));
    ASSERT_TRUE(b->SetDestination({6, 0, 3}));
    engine->StepFrames(20);
    engine::Time::SetTimeScale(0.0f);
    Vector3 pa = a->transform()->position(), pb = b->transform()->position();
    engine->StepFrames(30);
    EXPECT_TRUE(Flat(a->transform()->position(), pa) == 0.0f && Flat(b->transform()->position(), pb) == 0.0f);
    engine::Time::SetTimeScale(1.0f);
    engine->StepFrames(5);
    EXPECT_GT(a->transform()->position().x, pa.x);
}

// Others standing round an agent (radius 0.5): three or more within 9 radii make it crowded;
// others within the usual 12 radii but farther than 9 do not. When they walk away it steers as
// usual again.
TEST_F(NavTest, AnAgentIsCrowdedWhileOthersStandNearIt) {
    struct Case {
        int others;
        float distance;
        bool crowded;
    };
    const Case cases[] = {{2, 2.0f, false}, {3, 2.0f, true}, {5, 2.0f, true}, {5, 4.3f, true}, {5, 5.5f, false}};
    for (const Case& c : cases) {
        Restart();
        Floor(40, 40);
        ASSERT_TRUE(Surface()->BuildNavMesh());
        NavMeshAgent* centre = Agent({0, 0, 0}, "Centre");
        std::vector<NavMeshAgent*> others;
        for (int i = 0; i < c.others; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.others);
            others.push_back(Agent({c.distance * std::cos(angle), 0, c.distance * std::sin(angle)}, "Other"));
        }
        engine->StepFrames(3);
        const std::string what = std::to_string(c.others) + " at " + std::to_string(c.distance);
        EXPECT_EQ(NavWorld::Get().Crowded(centre), c.crowded) << what;
        if (!c.crowded) continue;

        for (size_t i = 0; i < others.size(); ++i)
            ASSERT_TRUE(others[i]->SetDestination({16, 0, -8.0f + 4.0f * static_cast<float>(i)}));
        bool gone = false;
        for (int frame = 0; frame < 600 && !gone; ++frame) {
            engine->Step();
            gone = std::all_of(others.begin(), others.end(), [&](NavMeshAgent* o) {
                return Flat(o->transform()->position(), centre->transform()->position()) > 4.6f;
            });
        }
        ASSERT_TRUE(gone) << what;
        engine->StepFrames(2);
        EXPECT_FALSE(NavWorld::Get().Crowded(centre)) << what;
    }
}

// Two files of agents walk through each other: they steer as crowded on the way, and no two
// agents' centres come closer than one radius.
TEST_F(NavTest, CrowdedAgentsKeepApartWhileCrossing) {
    Floor(30, 30);
    ASSERT_TRUE(Surface()->BuildNavMesh());
    std::vector<NavMeshAgent*> walkers;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 8; ++i) {
            const float x = (side == 0 ? -7.0f : 7.0f) + (i % 2 == 0 ? 0.0f : (side == 0 ? -1.5f : 1.5f));
            const float z = -3.0f + 1.5f * static_cast<float>(i / 2) + (side == 0 ? 0.0f : 0.6f);
            walkers.push_back(Agent({x, 0, z}, "Walker"));
            ASSERT_TRUE(walkers.back()->SetDestination({-x, 0, z}));
        }
    const float radius = walkers[0]->radius();
    int crowdedWalking = 0;
    float closest = 1e9f;
    for (int frame = 0; frame < 600; ++frame) {
        engine->Step();
        for (size_t i = 0; i < walkers.size(); ++i) {
            if (NavWorld::Get().Crowded(walkers[i]) && walkers[i]->velocity().Magnitude() > 1.0f) ++crowdedWalking;
            for (size_t j = i + 1; j < walkers.size(); ++j)
                closest = std::min(closest, Flat(walkers[i]->transform()->position(), walkers[j]->transform()->position()));
        }
    }
    EXPECT_GT(crowdedWalking, 0);
    EXPECT_GE(closest, radius);
}

}  // namespace
}  // namespace navtest
