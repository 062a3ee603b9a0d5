// The 2D physics world: sorted ray casts by layer, trigger pairs of each kind of body with their
// exits when a side goes, and a fall against the closed form.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Application.h"

namespace physics2dtest {
namespace {

using namespace engine;

// The mask bit is 1 << 11. Objects the tests build without a layer sit on layer 0, so a floor mask
// leaves the shelf and the gate out of a cast.
constexpr int kFloorLayer = 11;

// "<own name> enter|exit <other name or null>" for every trigger call.
class TriggerLog2D : public Component {
public:
    explicit TriggerLog2D(std::vector<std::string>* out) : out(out) {}
    std::vector<std::string>* out;

protected:
    // The other side's name is read at the moment of the call. A collider that has been destroyed
    // arrives as null and is logged as "Zone exit null".
    void Add(const char* what, const Collider2D* other) {
        out->push_back(name() + " " + what + " " + (other ? other->name() : std::string("null")));
    }
    void OnTriggerEnter2D(Collider2D* other) override { Add("enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("exit", other); }
};

class Physics2DTest : public ::testing::Test {
protected:
    // The tests count frames as fixed steps, so the rate must stay at 50: at 4 units a second, 200
    // frames carry a body 4 * 200 * 0.02 = 16 units.
    Physics2DTest() {
        engine = std::make_unique<Engine>();
        Application::SetTargetFrameRate(50);  // one fixed step of 0.02 s per frame
    }
    ~Physics2DTest() override { engine.reset(); }

    // Points are local to the object, which stays where it was created. Moving it later shifts the
    // whole edge: a shelf at 4.5 with its object at y 3 lies at 7.5.
    static GameObject* Edge(const std::string& name, const std::vector<Vector2>& points, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->AddComponent<EdgeCollider2D>()->SetPoints(points);
        return go;
    }
    // The size is centred on the position, so a box at y 1.5 with height 4 spans -0.5 to 3.5. No
    // body is added here; a test that needs one attaches it to the returned object.
    static GameObject* Box(const std::string& name, const Vector2& at, const Vector2& size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(at.x, at.y, 0));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    std::unique_ptr<Engine> engine;
};

// "Name distance" for each hit, two decimals, joined by ", ".
std::string Describe(const std::vector<RaycastHit2D>& hits) {
    // The hits keep the order they came in, so comparing the text checks order and count as well
    // as names. No hits give an empty string.
    std::string out;
    for (const RaycastHit2D& h : hits) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.2f", static_cast<double>(h.distance));
        if (!out.empty()) out += ", ";
        // The buffer already starts with the space that parts name and distance. A hit without a
        // collider shows as "?" instead of dereferencing null.
        out += (h.collider ? h.collider->name() : std::string("?")) + buf;
    }
    return out;
}

// Three edges on the floor layer (the top one of three spans meeting at x 0), a shelf on
// Default and a trigger box, as the cave race's track stacks them.
class Cast2DTest : public Physics2DTest {
protected:
    // The base constructor has run by now, so the engine that Build needs exists.
    Cast2DTest() { Build(); }
    // A fresh engine with the scene again.
    void Rebuild() {
        // The old engine goes before the new one is made. Assigning make_unique straight away
        // would construct the second while the first still lived. The object pointers below are
        // stale from here until Build sets them again.
        engine.reset();
        engine = std::make_unique<Engine>();
        Application::SetTargetFrameRate(50);
        Build();
    }
    // A ray down from y 10 meets these at 4, 5.5, 7 and 10, and over x 8 the top of the gate at
    // 6.5. The expected distances in the tables come from these heights, so moving one object
    // changes many rows.
    void Build() {
        low = Edge("EdgeLow", {{-20, 0}, {20, 0}}, kFloorLayer);
        mid = Edge("EdgeMid", {{-20, 3}, {20, 3}}, kFloorLayer);
        // The inner points at x 0 and x 10 are shared by two spans, so a ray through either
        // touches both and must still report the collider once.
        high = Edge("EdgeHigh", {{-20, 6}, {0, 6}, {10, 6}, {20, 6}}, kFloorLayer);
        shelf = Edge("Shelf", {{-5, 4.5f}, {5, 4.5f}});
        gate = Box("Gate", Vector2(8, 1.5f), Vector2(1, 4), true);
    }

public:
    // Public because the table's lambdas reach these through a Cast2DTest reference, which
    // protected access from a test class derived from it would not allow.
    GameObject *low, *mid, *high, *shelf, *gate;
};

// Each row runs twice: RaycastAll against the full list, then Raycast against the first entry of
// that list, so the two queries cannot drift apart.
TEST_F(Cast2DTest, RaycastAllTable) {
    struct Row {
        const char* what;
        Vector2 origin, direction;
        float distance;
        int mask;
        // Runs on the freshly built scene just before the cast, with no engine step between, so
        // the cast has to see the change by itself. Null leaves the scene as built.
        std::function<void(Cast2DTest&)> setup;
        const char* expected;
    };
    const int all = Physics2D::AllLayers;
    const int floor = 1 << kFloorLayer;
    // Distances are chosen to cut between objects. Over x 8 a length of 6.8 takes in the gate at
    // 6.5 but not EdgeMid at 7. With direction (0, -250) and distance 5 the ray still ends at y 5,
    // which shows that the direction is normalised and the distance is in world units.
    const std::vector<Row> rows = {
        {"stacked edges nearest first, the vertex at x 0 once", {0, 10}, {0, -1}, 1000, all, nullptr,
         "EdgeHigh 4.00, Shelf 5.50, EdgeMid 7.00, EdgeLow 10.00"},
        {"a mask leaving the shelf out", {0, 10}, {0, -1}, 1000, floor, nullptr,
         "EdgeHigh 4.00, EdgeMid 7.00, EdgeLow 10.00"},
        {"a hit at exactly the distance counts", {0, 10}, {0, -1}, 10, floor, nullptr,
         "EdgeHigh 4.00, EdgeMid 7.00, EdgeLow 10.00"},
        {"just short of it does not", {0, 10}, {0, -1}, 9.99f, floor, nullptr, "EdgeHigh 4.00, EdgeMid 7.00"},
        {"a direction of any length", {1, 10}, {0, -250}, 5, all, nullptr, "EdgeHigh 4.00"},
        {"a ray along a span's vertex at x 10", {10, 10}, {0, -1}, 5, floor, nullptr, "EdgeHigh 4.00"},
        {"a disabled collider unseen", {0, 10}, {0, -1}, 1000, all,
         [](Cast2DTest& t) { t.shelf->GetComponent<EdgeCollider2D>()->SetEnabled(false); },
         "EdgeHigh 4.00, EdgeMid 7.00, EdgeLow 10.00"},
        {"an inactive object unseen", {0, 10}, {0, -1}, 1000, all, [](Cast2DTest& t) { t.mid->SetActive(false); },
         "EdgeHigh 4.00, Shelf 5.50, EdgeLow 10.00"},
        {"a collider moved without a step", {0, 10}, {0, -1}, 1000, all,
         [](Cast2DTest& t) { t.shelf->transform()->SetPosition(Vector3(0, 3, 0)); },
         "Shelf 2.50, EdgeHigh 4.00, EdgeMid 7.00, EdgeLow 10.00"},
        {"points set again", {0, 10}, {0, -1}, 1000, floor,
         [](Cast2DTest& t) { t.low->GetComponent<EdgeCollider2D>()->SetPoints({{-1, -2}, {1, -2}}); },
         "EdgeHigh 4.00, EdgeMid 7.00, EdgeLow 12.00"},
        {"edges hit from below", {0, -5}, {0, 1}, 1000, all, nullptr,
         "EdgeLow 5.00, EdgeMid 8.00, Shelf 9.50, EdgeHigh 11.00"},
        {"a trigger is hit", {8, 10}, {0, -1}, 6.8f, all, nullptr, "EdgeHigh 4.00, Gate 6.50"},
        {"a ray from inside a box misses it", {8, 1}, {0, -1}, 2, all, nullptr, "EdgeLow 1.00"},
        {"equal fractions by instance id", {-10, -1}, {0, -1}, 5, all,
         [](Cast2DTest&) {
             // TwinB is created first and must come first although its name sorts second, so
             // ordering by name would fail here. The ray starts at y -1, below EdgeLow, and meets
             // both twins 2 units down.
             Edge("TwinB", {{-12, -3}, {-8, -3}});
             Edge("TwinA", {{-12, -3}, {-8, -3}});
         },
         "TwinB 2.00, TwinA 2.00"},
        {"a zero direction hits nothing", {0, 10}, {0, 0}, 1000, all, nullptr, ""},
        {"a distance of 0 hits nothing", {0, 6}, {0, -1}, 0, all, nullptr, ""},
    };
    for (const Row& r : rows) {
        // Setups disable, move and add objects, so each row needs its own scene.
        Rebuild();
        if (r.setup) r.setup(*this);
        EXPECT_EQ(Describe(Physics2D::RaycastAll(r.origin, r.direction, r.distance, r.mask)), r.expected) << r.what;
        RaycastHit2D first = Physics2D::Raycast(r.origin, r.direction, r.distance, r.mask);
        std::vector<RaycastHit2D> one;
        // A miss converts to false and leaves the list empty, which Describe turns into the empty
        // string that the two rows without hits expect.
        if (first) one.push_back(first);
        std::string expected = r.expected;
        // Keeps the text before the first comma: "EdgeHigh 4.00, Shelf 5.50" becomes "EdgeHigh
        // 4.00". With a single hit find gives npos and the whole string stays.
        expected = expected.substr(0, expected.find(','));
        EXPECT_EQ(Describe(one), expected) << r.what << " (first hit)";
    }
}

TEST_F(Cast2DTest, AHitCarriesPointNormalFractionAndBody) {
    // Gives the hit a body to report; the edges are built without one.
    auto* body = shelf->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
    // Mask 1 is the bit of layer 0, so the ray passes EdgeHigh at y 6 and stops at the shelf at
    // 4.5.
    RaycastHit2D hit = Physics2D::Raycast(Vector2(1, 10), Vector2(0, -1), 100, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), shelf->GetComponent<EdgeCollider2D>());
    EXPECT_EQ(hit.rigidbody.Get(), body);
    EXPECT_FLOAT_EQ(hit.point.x, 1.0f);
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-5f);
    EXPECT_FLOAT_EQ(hit.normal.y, 1.0f);
    // The fraction is the distance over the length of the cast: 5.5 / 100 = 0.055.
    EXPECT_NEAR(hit.fraction, 0.055f, 1e-6f);
    RaycastHit2D up = Physics2D::Raycast(Vector2(1, 0), Vector2(0, 1), 100, 1);
    ASSERT_TRUE(up);
    EXPECT_FLOAT_EQ(up.normal.y, -1.0f);  // facing the ray on the edge's other side
}

TEST_F(Cast2DTest, TriggersAsTheQueryAndTheGlobalSettingSay) {
    // The length of 6.8 ends before EdgeMid at 7, so the gate is the only thing that can come or
    // go between these calls.
    auto names = [](QueryTriggerInteraction q) { return Describe(Physics2D::RaycastAll(Vector2(8, 10), Vector2(0, -1), 6.8f, Physics2D::AllLayers, q)); };
    EXPECT_EQ(names(QueryTriggerInteraction::UseGlobal), "EdgeHigh 4.00, Gate 6.50");
    EXPECT_EQ(names(QueryTriggerInteraction::Ignore), "EdgeHigh 4.00");
    // The global setting decides only for UseGlobal; an explicit Collide still finds the gate
    // while it is off.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(names(QueryTriggerInteraction::UseGlobal), "EdgeHigh 4.00");
    EXPECT_EQ(names(QueryTriggerInteraction::Collide), "EdgeHigh 4.00, Gate 6.50");
}

TEST_F(Cast2DTest, BoundsFollowTheTransformAndAreEmptyWhileDisabled) {
    auto* box = gate->GetComponent<BoxCollider2D>();
    gate->transform()->SetLocalScale(Vector3(2, 1, 1));
    // Read without a step after the scaling. The width of 1 doubles around x 8 to give 7 to 9,
    // while the height of 4 around y 1.5 still ends at 3.5.
    Bounds b = box->bounds();
    EXPECT_NEAR(b.Min().x, 7.0f, 1e-5f);
    EXPECT_NEAR(b.Max().x, 9.0f, 1e-5f);
    EXPECT_NEAR(b.Max().y, 3.5f, 1e-5f);
    box->SetEnabled(false);
    EXPECT_EQ(box->bounds().Size().x, 0.0f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(Physics2DTest, BadShapesAreRefusedAndKeepTheLastOnes) {
    GameObject* go = Edge("Edge", {{0, 0}, {1, 0}});
    auto* edge = go->GetComponent<EdgeCollider2D>();
    // One point makes no span and a NaN has no place, so both calls are refused whole. The count
    // of 2 below shows that the earlier points survived.
    EXPECT_FALSE(edge->SetPoints({{0, 0}}));
    EXPECT_FALSE(edge->SetPoints({{0, 0}, {std::nanf(""), 1}}));
    EXPECT_EQ(edge->pointCount(), 2);
    // Repeated points make no span; a box of no width no shape: neither breaks a cast.
    EXPECT_TRUE(edge->SetPoints({{0, 0}, {0, 0}, {1, 0}}));
    Box("Flat", Vector2(0, -1), Vector2(0, 1));
    EXPECT_EQ(Describe(Physics2D::RaycastAll(Vector2(0.5f, 5), Vector2(0, -1), 10)), "Edge 5.00");
    // Steps the simulation with the degenerate shapes in it; getting through the frames is the
    // whole check.
    engine->StepFrames(2);
}

// A trigger "Zone" at the origin and a unit box "Visitor" placed into it, of the kinds in the table.
enum class Kind { None, Static, Kinematic, Dynamic };

// Both objects of a pair write to the same list, so a test sees not only that each side was called
// but also which side came first.
class Trigger2DTest : public Physics2DTest {
protected:
    // Kind::None leaves a collider without any body, which behaves as static in the pairs below.
    // The log goes on every object, so one meeting gives two lines.
    GameObject* Make(const std::string& name, Kind kind, const Vector2& at, bool trigger) {
        GameObject* go = Box(name, at, Vector2(1, 1), trigger);
        if (kind != Kind::None) {
            auto* rb = go->AddComponent<Rigidbody2D>();
            // Without this a dynamic visitor would fall between being placed and being checked,
            // and the overlaps would depend on timing.
            rb->SetGravityScale(0);
            rb->SetBodyType(kind == Kind::Static      ? RigidbodyType2D::Static
                            : kind == Kind::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Dynamic);
        }
        go->AddComponent<TriggerLog2D>(&calls);
        return go;
    }
    std::vector<std::string> calls;
};

// A pair reports when at least one side has a kinematic or dynamic body; two static sides stay
// silent even when they overlap. Each row goes through apart, overlapping and apart again.
TEST_F(Trigger2DTest, PairsOfEachKindEnterAndExit) {
    struct Row {
        const char* what;
        Kind zone, visitor;
        bool visitorTrigger;
        bool pairs;
    };
    const std::vector<Row> rows = {
        {"kinematic meets static trigger", Kind::None, Kind::Kinematic, false, true},
        {"kinematic meets a static body's trigger", Kind::Static, Kind::Kinematic, false, true},
        {"dynamic meets static trigger", Kind::None, Kind::Dynamic, false, true},
        {"kinematic trigger meets static collider", Kind::None, Kind::Kinematic, true, true},
        {"kinematic meets kinematic trigger", Kind::Kinematic, Kind::Kinematic, false, true},
        {"dynamic meets kinematic trigger", Kind::Kinematic, Kind::Dynamic, false, true},
        {"static and static stay silent", Kind::None, Kind::None, false, false},
        {"a static body and a static collider stay silent", Kind::Static, Kind::None, false, false},
    };
    for (const Row& r : rows) {
        calls.clear();
        GameObject* zone = Make("Zone", r.zone, Vector2(0, 0), true);
        GameObject* visitor = Make("Visitor", r.visitor, Vector2(10, 0), r.visitorTrigger);
        // Ten units apart, so anything logged in this step is a false contact.
        engine->Step();
        EXPECT_TRUE(calls.empty()) << r.what;
        // Unit boxes at the origin and at (0.5, 0.2) share an area of 0.5 by 0.8, well clear of a
        // mere touch.
        visitor->transform()->SetPosition(Vector3(0.5f, 0.2f, 0));
        engine->Step();
        // A second step with nothing moved would reveal an enter that is sent again while the
        // overlap lasts.
        engine->Step();
        std::vector<std::string> entered = {"Zone enter Visitor", "Visitor enter Zone"};
        EXPECT_EQ(calls, r.pairs ? entered : std::vector<std::string>{}) << r.what;
        calls.clear();
        visitor->transform()->SetPosition(Vector3(-10, 0, 0));
        engine->Step();
        engine->Step();
        std::vector<std::string> left = {"Zone exit Visitor", "Visitor exit Zone"};
        EXPECT_EQ(calls, r.pairs ? left : std::vector<std::string>{}) << r.what;
        EXPECT_EQ(zone->GetComponent<BoxCollider2D>()->touchingCount(), 0) << r.what;
        // Both go at once, before the next row puts a new zone at the same spot; a leftover zone
        // would log contacts of its own.
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(visitor);
    }
}

// The visitor never moves away, so the exit has to come from the change to the visitor itself. If
// it still exists both sides are told; if it was destroyed only the zone is, with null for the
// other.
TEST_F(Trigger2DTest, APairEndedByDisableDeactivateOrDestroyStillExits) {
    struct Row {
        const char* how;
        std::function<void(GameObject*)> end;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"collider disabled", [](GameObject* v) { v->GetComponent<BoxCollider2D>()->SetEnabled(false); },
         {"Zone exit Visitor", "Visitor exit Zone"}},
        {"body disabled", [](GameObject* v) { v->GetComponent<Rigidbody2D>()->SetEnabled(false); },
         {"Zone exit Visitor", "Visitor exit Zone"}},
        {"body not simulated", [](GameObject* v) { v->GetComponent<Rigidbody2D>()->SetSimulated(false); },
         {"Zone exit Visitor", "Visitor exit Zone"}},
        {"object deactivated", [](GameObject* v) { v->SetActive(false); }, {"Zone exit Visitor", "Visitor exit Zone"}},
        {"object destroyed", [](GameObject* v) { Object::Destroy(v); }, {"Zone exit null"}},
        {"destroyed at once", [](GameObject* v) { Object::DestroyImmediate(v); }, {"Zone exit null"}},
    };
    // One zone serves all the rows, so a contact left behind by one row would spoil the next. That
    // is why the touching count is checked each time.
    GameObject* zone = Make("Zone", Kind::None, Vector2(0, 0), true);
    for (const Row& r : rows) {
        // Created already overlapping, so the enter comes in the first step without any movement.
        GameObject* visitor = Make("Visitor", Kind::Kinematic, Vector2(0.5f, 0), false);
        engine->Step();
        ASSERT_EQ(calls, (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"})) << r.how;
        calls.clear();
        // Tells later whether the visitor still exists, which the raw pointer cannot once the
        // object is destroyed.
        Ref<GameObject> left(visitor);
        r.end(visitor);
        engine->Step();  // a deferred destroy happens at the end of this frame
        // Lets an exit arrive that follows from a destroy at the end of the frame before.
        engine->Step();
        EXPECT_EQ(calls, r.expected) << r.how;
        EXPECT_EQ(zone->GetComponent<BoxCollider2D>()->touchingCount(), 0) << r.how;
        calls.clear();
        // The rows that only disable or deactivate leave the visitor alive. Destroying it now must
        // stay silent, since its exit has already been delivered; the step and the check below
        // confirm that.
        if (left) Object::DestroyImmediate(left.Get());
        engine->Step();
        EXPECT_TRUE(calls.empty()) << r.how;
    }
}

// The collider appears inside the zone instead of moving into it, so the contact has to be found
// without any change of position.
TEST_F(Trigger2DTest, AColliderEnabledInsideATriggerEntersOnce) {
    struct Row {
        const char* what;
        Kind visitor;
    };
    for (const Row& r : {Row{"kinematic", Kind::Kinematic}, Row{"dynamic", Kind::Dynamic}}) {
        calls.clear();
        GameObject* zone = Make("Zone", Kind::None, Vector2(0, 0), true);
        GameObject* visitor = Make("Visitor", r.visitor, Vector2(0.5f, 0), false);
        auto* box = visitor->GetComponent<BoxCollider2D>();
        // Switched off before the first step, so the world never steps with it active and no enter
        // comes early.
        box->SetEnabled(false);
        engine->Step();
        ASSERT_TRUE(calls.empty()) << r.what;
        box->SetEnabled(true);
        engine->Step();
        // Three more frames of unchanged overlap must add no second enter.
        engine->StepFrames(3);
        EXPECT_EQ(calls, (std::vector<std::string>{"Zone enter Visitor", "Visitor enter Zone"})) << r.what;
        EXPECT_EQ(box->touchingCount(), 1) << r.what;
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(visitor);
    }
}

TEST_F(Trigger2DTest, AHandlerThatDestroysTheOtherSideIsSafe) {
    struct Destroyer2D : Component {
        void OnTriggerEnter2D(Collider2D* other) override {
            // Destroys the visitor while the enter calls for this pair are still being delivered.
            if (other) Object::DestroyImmediate(other->gameObject());
        }
    };
    GameObject* zone = Make("Zone", Kind::None, Vector2(0, 0), true);
    // Added after the log that Make attached, so "Zone enter Visitor" is written while the visitor
    // still has a name. The visitor's own enter never comes, because it is gone before its turn.
    zone->AddComponent<Destroyer2D>();
    Make("Visitor", Kind::Kinematic, Vector2(0.5f, 0), false);
    engine->Step();
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone enter Visitor", "Zone exit null"}));
}

TEST_F(Trigger2DTest, AKinematicBoxCrossesGatesInOrderByVelocity) {
    // The gates stand at x 2, 6 and 10. The unit-wide mover overlaps Gate1 while its centre is
    // between 1 and 3, and Gate2 between 5 and 7, so it always leaves one before it reaches the
    // next.
    for (int i = 0; i < 3; ++i) Make("Gate" + std::to_string(i + 1), Kind::None, Vector2(2.0f + 4 * i, 1), true);
    GameObject* mover = Make("Mover", Kind::Kinematic, Vector2(-2, 1), false);
    mover->GetComponent<Rigidbody2D>()->SetVelocity(Vector2(4, 0));
    engine->StepFrames(200);
    std::vector<std::string> mine;
    // The gates log their side into the same list; rfind at position 0 keeps only the lines that
    // start with "Mover".
    for (const std::string& c : calls)
        if (c.rfind("Mover", 0) == 0) mine.push_back(c);
    EXPECT_EQ(mine, (std::vector<std::string>{"Mover enter Gate1", "Mover exit Gate1", "Mover enter Gate2",
                                              "Mover exit Gate2", "Mover enter Gate3", "Mover exit Gate3"}));
    // From -2 at 4 units a second for 4 seconds the mover ends at 14, past the last gate.
    EXPECT_NEAR(mover->transform()->position().x, -2.0f + 4 * 200 * 0.02f, 1e-3f);
}

TEST_F(Physics2DTest, AFallFollowsTheClosedFormAndRestsOnAnEdge) {
    GameObject* box = Box("Faller", Vector2(-10, 10), Vector2(1, 1));
    // The body type is left alone: a new body is dynamic and falls under gravity.
    auto* body = box->AddComponent<Rigidbody2D>();
    const float g = 9.81f, dt = 0.02f;
    const int steps = 25;
    engine->StepFrames(steps);
    const float t = steps * dt;
    // Box2D integrates velocity first (semi-implicit Euler): y = y0 - g dt^2 n(n+1)/2.
    const float stepped = 10.0f - g * dt * dt * steps * (steps + 1) / 2.0f;
    EXPECT_NEAR(box->transform()->position().y, stepped, 1e-3f);
    // The stepped fall runs ahead of the exact one by g dt t / 2. After 25 steps that is 8.7247
    // against 8.7738, a gap of 0.049, which is why the tolerance is built from that term.
    EXPECT_NEAR(box->transform()->position().y, 10.0f - g * t * t / 2.0f, g * dt * t / 2.0f + 1e-3f);
    EXPECT_NEAR(body->velocity().y, -g * t, 1e-3f);
    EXPECT_NEAR(box->transform()->position().x, -10.0f, 1e-6f);

    body->SetGravityScale(0);
    // Gravity off is not enough: the body would coast on at about 4.9 units a second and drop
    // almost half a unit in the five frames.
    body->SetVelocity(Vector2());
    float held = box->transform()->position().y;
    engine->StepFrames(5);
    EXPECT_NEAR(box->transform()->position().y, held, 1e-6f);

    body->SetGravityScale(1);
    // Made only now, below the hovering box, whose x of -10 lies well within the first span. The
    // box has about 2.2 units to fall, so the 3 seconds that follow leave ample time to settle.
    Edge("Floor", {{-20, 6}, {0, 6}, {20, 6}});
    engine->StepFrames(150);
    // Half the height of the box above the edge at 6.
    EXPECT_NEAR(box->transform()->position().y, 6.5f, 0.02f);  // Box2D keeps a skin of 0.01
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
}

TEST_F(Physics2DTest, MovePositionTakesAKinematicBodyThereInOneStep) {
    GameObject* box = Box("Mover", Vector2(0, 0), Vector2(1, 1));
    auto* body = box->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // A jump of about 3.16 units, the longer of the two moves in this test.
    body->MovePosition(Vector2(3, 1));
    engine->Step();
    EXPECT_NEAR(box->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 1e-4f);
    // The move must leave no velocity behind, or the body would drift on in later steps.
    EXPECT_EQ(body->velocity().x, 0.0f);
    // The top of the box is now at 1.5, so a ray from y 5 travels 3.5: the collider went along
    // with the transform.
    EXPECT_EQ(Describe(Physics2D::RaycastAll(Vector2(3, 5), Vector2(0, -1), 10)), "Mover 3.50");
    body->MovePosition(Vector2(4, 1));  // within one step's reach: swept, the velocity kept
    engine->Step();
    EXPECT_NEAR(box->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_EQ(body->velocity().x, 0.0f);
}

TEST_F(Physics2DTest, TheWorldStepsAfterThe3DWorldWhicheverIsMadeFirst) {
    // The 2D world is made first on purpose, against the order in which the two must run.
    Physics2DWorld::Get();
    Physics::gravity();  // makes the 3D world
    // Looks for the two names side by side, so a stage placed between them fails as well as a
    // swapped order.
    EXPECT_NE(engine->DescribeStage(FrameStage::FixedStep).find("Physics, Physics2D"), std::string::npos)
        << engine->DescribeStage(FrameStage::FixedStep);
}

}  // namespace
}  // namespace physics2dtest
