// Contact calls after each step: trigger and collision enter, stay and exit, exits when a side
// goes, calls following the components as they come and go, silent static pairs, the layer
// matrix, and the same run twice giving the same bits.

#include "tests/engine/physics/PhysicsFixture.h"

#include <cstring>
#include <functional>
#include <utility>

#include "engine/core/Log.h"

namespace physicstest {
namespace {

// Returns the calls that do not contain part, in their old order. It matches any substring, object
// names included, so a name holding the word would be dropped as well.
std::vector<std::string> Without(const std::vector<std::string>& calls, const char* part) {
    std::vector<std::string> out;
    for (auto& c : calls)
        if (c.find(part) == std::string::npos) out.push_back(c);
    return out;
}

// A static trigger and a kinematic ball that is placed into it, both recording.
class TriggerTest : public PhysicsTest {
protected:
    // The base class has made the engine by now, so objects can be created here. The zone has no
    // Rigidbody; the ball's is what lets the pair report.
    TriggerTest() {
        zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), 0, true);
        zone->AddComponent<ContactLog>(&calls);
        ball = Ball("Ball", Vector3(10, 0, 0));
        // Kinematic, so gravity leaves the ball alone and it is only where a test puts it.
        ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<ContactLog>(&calls);
    }
    // Puts the ball, spanning x = 0 to 1, into the zone, which spans -1 to 1, and drops the enter
    // calls. The next step then starts with stay calls.
    void Enter() {
        ball->transform()->SetPosition(Vector3(0.5f, 0, 0));
        engine->Step();
        calls.clear();
    }
    GameObject* zone;
    GameObject* ball;
    std::vector<std::string> calls;
};

// Follows one pair through its whole life, with silence before and after. Within each step the
// zone's call comes before the ball's.
TEST_F(TriggerTest, EnterStayExitOnePerStep) {
    engine->Step();
    EXPECT_TRUE(calls.empty());
    ball->transform()->SetPosition(Vector3(0.5f, 0, 0));
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger enter Ball", "Ball trigger enter Zone"}));
    calls.clear();
    // One fixed step per frame makes two frames give two rounds of two calls.
    engine->StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger stay Ball", "Ball trigger stay Zone",
                                               "Zone trigger stay Ball", "Ball trigger stay Zone"}));
    calls.clear();
    ball->transform()->SetPosition(Vector3(10, 0, 0));
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger exit Ball", "Ball trigger exit Zone"}));
    calls.clear();
    engine->Step();
    EXPECT_TRUE(calls.empty());
}

// One pair ending as another begins in the same step, beside a pair that goes on: the calls
// keep the pairs' order.
TEST_F(TriggerTest, APairEndingAsAnotherBeginsBesideOneThatStays) {
    GameObject* second = Ball("Ball2", Vector3(10, 3, 0));
    // This ball touches the zone's corner but not the others: from (-0.6, -0.6) to (0.5, 0) is
    // about 1.25, more than the two radii of 0.5 together. The same distance holds later to Ball2
    // at (0, 0.5).
    GameObject* third = Ball("Ball3", Vector3(-0.6f, -0.6f, 0));
    for (GameObject* b : {second, third}) {
        b->GetComponent<Rigidbody>()->SetIsKinematic(true);
        b->AddComponent<ContactLog>(&calls);
    }
    Enter();
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger stay Ball", "Ball trigger stay Zone", "Zone trigger stay Ball3",
                                               "Ball3 trigger stay Zone"}));
    calls.clear();
    // Both moves fall between the same two steps, so one step has to report an exit, an enter and
    // a stay.
    ball->transform()->SetPosition(Vector3(10, 0, 0));
    second->transform()->SetPosition(Vector3(0, 0.5f, 0));
    engine->Step();
    // The exit is reported in its pair's place, with neither exits nor enters gathered first:
    // Ball, Ball2, Ball3.
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger exit Ball", "Ball trigger exit Zone", "Zone trigger enter Ball2",
                                               "Ball2 trigger enter Zone", "Zone trigger stay Ball3", "Ball3 trigger stay Zone"}));
    calls.clear();
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger stay Ball2", "Ball2 trigger stay Zone", "Zone trigger stay Ball3",
                                               "Ball3 trigger stay Zone"}));
}

// Ends one contact in five ways. A side that is only switched off can still be named and still
// hears its own exit; a destroyed one is passed as null, and its log went with it, so the zone's
// call is the only one left.
TEST_F(TriggerTest, APairEndedByDisableDeactivateOrDestroyStillExits) {
    struct Row {
        const char* how;
        std::function<void(GameObject*)> end;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"collider disabled", [](GameObject* b) { b->GetComponent<Collider>()->SetEnabled(false); },
         {"Zone trigger exit Ball", "Ball trigger exit Zone"}},
        {"body disabled", [](GameObject* b) { b->GetComponent<Rigidbody>()->SetEnabled(false); },
         {"Zone trigger exit Ball", "Ball trigger exit Zone"}},
        {"object deactivated", [](GameObject* b) { b->SetActive(false); },
         {"Zone trigger exit Ball", "Ball trigger exit Zone"}},
        {"object destroyed", [](GameObject* b) { Object::Destroy(b); }, {"Zone trigger exit null"}},
        {"destroyed at once", [](GameObject* b) { Object::DestroyImmediate(b); }, {"Zone trigger exit null"}},
    };
    for (const Row& r : rows) {
        // The rows that destroy the ball leave this pointer null, and the next row needs a new
        // one. It starts outside the zone, so Enter makes a new contact.
        if (!ball) {
            ball = Ball("Ball", Vector3(10, 0, 0));
            ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
            ball->AddComponent<ContactLog>(&calls);
        }
        // Undoes whatever the row before switched off; all three are set because the loop does not
        // know which one it was.
        ball->SetActive(true);
        ball->GetComponent<Collider>()->SetEnabled(true);
        ball->GetComponent<Rigidbody>()->SetEnabled(true);
        Enter();
        // Taken before the contact is ended, since the raw pointer cannot tell whether its object
        // still exists afterwards. The Ref turns empty on destruction, which is what the check at
        // the loop's end relies on.
        Ref<GameObject> ref(ball);
        r.end(ball);
        engine->Step();  // a deferred destroy happens at the end of this frame
        engine->Step();
        // With a deferred destroy the ball is still there during the first of these steps and may
        // report a stay; filtering lets all rows share one form of expectation.
        EXPECT_EQ(Without(calls, "stay"), r.expected) << r.how;
        calls.clear();
        // A further step shows that the exit is not repeated.
        engine->Step();
        EXPECT_TRUE(calls.empty()) << r.how;
        if (!ref) ball = nullptr;
    }
}

// The zone's log was added before Destroyer, so it still records the ball's name. The ball is then
// destroyed in the middle of the calls: its own enter never comes, and the zone's exit has null
// for the other side.
TEST_F(TriggerTest, AHandlerThatDestroysTheOtherSideIsSafe) {
    struct Destroyer : Component {
        void OnTriggerEnter(Collider* other) override {
            if (other) Object::DestroyImmediate(other->gameObject());
        }
    };
    zone->AddComponent<Destroyer>();
    ball->transform()->SetPosition(Vector3(0.5f, 0, 0));
    engine->Step();
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger enter Ball", "Zone trigger exit null"}));
}

TEST_F(TriggerTest, ACallAfterAnotherDestroyedTheOtherSideGetsNull) {
    struct Destroyer : Component {
        void OnTriggerEnter(Collider* other) override {
            // The check is needed because a handler can be given null when an earlier one has
            // destroyed the other side.
            if (other) Object::DestroyImmediate(other->gameObject());
        }
    };
    GameObject* gate = Box("Gate", Vector3(20, 0, 0), Vector3(2, 2, 2), 0, true);
    // Added before the log, the reverse of the test above, so the ball is already gone when the
    // gate's log gets the same enter call.
    gate->AddComponent<Destroyer>();
    gate->AddComponent<ContactLog>(&calls);
    ball->transform()->SetPosition(Vector3(20.5f, 0, 0));
    engine->Step();
    engine->Step();
    // The ball existed before the gate and is called first here, so it can still name the gate
    // before Destroyer runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"Ball trigger enter Gate", "Gate trigger enter null",
                                               "Gate trigger exit null"}));
}

// The touching zone becomes a collider of Holder's body. The contact goes on as a stay, without an
// exit and a new enter, and Holder gets a call of its own between the zone's and the ball's.
TEST_F(TriggerTest, AZoneMovedUnderABodyWhileTouchingTellsTheBodyToo) {
    Enter();
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
    holder->AddComponent<ContactLog>(&calls);
    zone->transform()->SetParent(holder->transform());
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone trigger stay Ball", "Holder trigger stay Ball",
                                               "Ball trigger stay Zone"}));
}

// Records "<tag> stay <other>" at each trigger stay; at its first it may change its object's
// components.
class StayTag : public Component {
public:
    // DestroyNext waits for the end of the frame, DestroyNextNow acts inside the call; the rows
    // below depend on that difference.
    enum class Then { Nothing, AddOne, DestroyNext, DestroyNextNow };
    // The vector is borrowed and has to outlive the component's calls.
    StayTag(std::vector<std::string>* out, std::string tag, Then then = Then::Nothing)
        : out(out), tag(std::move(tag)), then(then) {}

protected:
    void OnTriggerStay(Collider* other) override {
        out->push_back(tag + " stay " + (other ? other->name() : std::string("null")));
        Then now = then;
        // Cleared before acting, so the change happens at the first stay only and later ones just
        // record.
        then = Then::Nothing;
        Component* next = Next();
        switch (now) {
            case Then::Nothing: break;
            // The new component gets the default Nothing, so it adds no further one. Tag A gives
            // A'.
            case Then::AddOne: gameObject()->AddComponent<StayTag>(out, tag + "'"); break;
            case Then::DestroyNext: Object::Destroy(next); break;
            case Then::DestroyNextNow: Object::DestroyImmediate(next); break;
        }
    }

private:
    // Finds the component right after this one on the same object, or null if this is the last.
    // Writing the bound as i + 1 < size keeps an empty list from wrapping around, as size - 1
    // would.
    Component* Next() const {
        const auto& all = gameObject()->components();
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].get() == this) return all[i + 1].get();
        return nullptr;
    }
    std::vector<std::string>* out;
    std::string tag;
    Then then;
};

// Changes a trigger's components during or between stay calls and compares two steps. One added in
// a call is called in that same step, after those already there; one destroyed at the frame's end
// still gets its call, while one destroyed at once misses it.
TEST_F(TriggerTest, StayCallsFollowTheComponentsAsTheyComeAndGo) {
    using Then = StayTag::Then;
    std::vector<std::string> tags;
    struct Row {
        const char* how;
        Then then;
        // May be empty; it is tested before use, since calling an empty std::function throws.
        std::function<void(GameObject*)> between;
        std::vector<std::string> first, second;
    };
    const std::vector<Row> rows = {
        {"nothing changes", Then::Nothing, nullptr, {"A stay Ball", "B stay Ball"}, {"A stay Ball", "B stay Ball"}},
        {"one added in a call", Then::AddOne, nullptr,
         {"A stay Ball", "B stay Ball", "A' stay Ball"}, {"A stay Ball", "B stay Ball", "A' stay Ball"}},
        {"the next destroyed at the frame's end", Then::DestroyNext, nullptr, {"A stay Ball", "B stay Ball"},
         {"A stay Ball"}},
        {"the next destroyed at once in a call", Then::DestroyNextNow, nullptr, {"A stay Ball"}, {"A stay Ball"}},
        {"one added between steps", Then::Nothing,
         [&tags](GameObject* pad) { pad->AddComponent<StayTag>(&tags, "C"); },
         {"A stay Ball", "B stay Ball"}, {"A stay Ball", "B stay Ball", "C stay Ball"}},
        {"one destroyed between steps", Then::Nothing,
         [](GameObject* pad) { Object::DestroyImmediate(pad->GetComponents<StayTag>()[0]); },
         {"A stay Ball", "B stay Ball"}, {"B stay Ball"}},
    };
    // The ball stays here for all rows, inside each pad (x from 19 to 21) and far from the
    // fixture's zone.
    ball->transform()->SetPosition(Vector3(20.5f, 0, 0));
    for (const Row& r : rows) {
        // Rows add and remove components, so each gets its own pad.
        GameObject* pad = Box("Pad", Vector3(20, 0, 0), Vector3(2, 2, 2), 0, true);
        pad->AddComponent<StayTag>(&tags, "A", r.then);
        pad->AddComponent<StayTag>(&tags, "B");
        // StayTag does not record enters, so this step leaves tags empty and the next one gives
        // the first stays.
        engine->Step();  // enter
        engine->Step();
        EXPECT_EQ(tags, r.first) << r.how;
        tags.clear();
        if (r.between) r.between(pad);
        engine->Step();
        EXPECT_EQ(tags, r.second) << r.how;
        tags.clear();
        Object::DestroyImmediate(pad);
        // Lets the old pad's contact end before the next pad appears in the same place.
        engine->Step();
    }
}

// Zone and Wall overlap with no Rigidbody on either. Body and Part overlap too, but parenting
// makes Part a second collider of Body's own Rigidbody. Neither pair may report in three steps.
TEST_F(PhysicsTest, StaticPairsAndTheCollidersOfOneBodyStaySilent) {
    std::vector<std::string> calls;
    Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), 0, true)->AddComponent<ContactLog>(&calls);
    Box("Wall", Vector3(0.5f, 0, 0))->AddComponent<ContactLog>(&calls);
    GameObject* body = Box("Body", Vector3(10, 0, 0), Vector3::One(), 0, true);
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<ContactLog>(&calls);
    Box("Part", Vector3(10.2f, 0, 0))->transform()->SetParent(body->transform());
    engine->StepFrames(3);
    EXPECT_TRUE(calls.empty());
}

// Only the floor records, so each contact gives one line per step. The ball's bottom has 1.5 units
// to fall, and 60 steps are 1.2 s, enough to land and rest.
TEST_F(PhysicsTest, CollisionsEnterStayAndExitWhenTheFloorGoes) {
    std::vector<std::string> calls;
    GameObject* floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    floor->AddComponent<ContactLog>(&calls);
    GameObject* ball = Ball("Ball", Vector3(0, 2, 0));
    struct Contacts : Component {
        Vector3 normal;
        void OnCollisionEnter(const Collision& c) override {
            // An enter without contacts leaves the normal as it was; reading contact 0 needs the
            // count checked first.
            if (c.contactCount() > 0) normal = c.GetContact(0).normal;
        }
    };
    auto* contacts = ball->AddComponent<Contacts>();
    engine->StepFrames(60);
    ASSERT_FALSE(calls.empty());
    // Only the first and last calls are compared, so the test does not depend on the step in which
    // the ball lands.
    EXPECT_EQ(calls.front(), "Floor collision enter Ball");
    EXPECT_EQ(calls.back(), "Floor collision stay Ball");
    EXPECT_GT(contacts->normal.y, 0.9f) << "the ball's contact normal points from the floor to the ball";
    calls.clear();
    floor->GetComponent<Collider>()->SetEnabled(false);
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Floor collision exit Ball"}));
    // 20 steps give the ball 0.4 s to sink from its resting height of 0.5 to below 0, which it can
    // do only if it was woken.
    engine->StepFrames(20);
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "a resting body wakes when its floor goes";
}

// Sets the pair as (8, 9) and reads it as (9, 8), since the order of the layers must not matter;
// layer 8 against itself is unchanged. Floor and Zone are on layer 9, Ghost on 8 and Solid on the
// default layer, so only Ghost falls through.
TEST_F(PhysicsTest, TheLayerMatrixLetsLayersPassThroughEachOther) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    std::vector<std::string> calls;
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), 9);
    Box("Zone", Vector3(5, 0, 0), Vector3(2, 2, 2), 9, true)->AddComponent<ContactLog>(&calls);
    GameObject* ghost = Ball("Ghost", Vector3(0, 2, 0));
    ghost->SetLayer(8);
    // Falls at x = 5, through the zone and onto the same floor, which shows that layer 9 still
    // stops other layers.
    GameObject* solid = Ball("Solid", Vector3(5, 2, 0));
    engine->StepFrames(60);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(calls.front(), "Zone trigger enter Solid");

    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    ghost->transform()->SetPosition(Vector3(0, 2, 0));
    // Without this the ball would keep the speed of its long fall when it is put back above the
    // floor.
    ghost->GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
    engine->StepFrames(60);
    EXPECT_NEAR(ghost->transform()->position().y, 0.5f, 0.05f);
}

// A pile of balls and boxes through a trigger: the digest of every pose and the call log.
std::string RunPile() {
    // Runs its own Engine, so the caller drops the fixture's first.
    Engine engine;
    std::vector<std::string> calls;
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetSize(Vector3(4, 1, 4));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>(&calls);
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("B" + std::to_string(i));
        // Poses come from i alone, so both runs start alike. For i = 7: x = 2 * 0.45 - 1 = -0.1, y
        // = 1 + 4.2 = 5.2, z = 0, and being odd it is a box.
        go->transform()->SetPosition(Vector3((i % 5) * 0.45f - 1, 1 + i * 0.6f, (i % 3) * 0.4f - 0.4f));
        go->transform()->SetRotation(Quaternion::Euler(i * 7.0f, i * 11.0f, 0));
        if (i % 2) go->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.4f, 0.6f));
        else go->AddComponent<SphereCollider>()->SetRadius(0.3f);
        go->AddComponent<Rigidbody>();
        bodies.push_back(go);
    }
    engine.StepFrames(120);
    std::string digest;
    for (GameObject* go : bodies) {
        Vector3 p = go->transform()->position();
        Quaternion q = go->transform()->rotation();
        float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
        // Appends the raw bytes, 28 for each body, so a difference in the last bit of one float
        // shows. The length is passed because the bytes may contain zeros.
        digest.append(reinterpret_cast<const char*>(values), sizeof values);
    }
    for (auto& c : calls) digest += c + "\n";
    return digest;
}

TEST_F(PhysicsTest, TheSameRunGivesTheSameBits) {
    engine.reset();
    std::string first = RunPile();
    std::string second = RunPile();
    // The pose part has a fixed length, so differing sizes point to the call log.
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
    // Two runs in which nothing touched would agree as well; this makes sure the zone did report.
    EXPECT_NE(first.find("Zone trigger enter B0"), std::string::npos);
}

}  // namespace
}  // namespace physicstest
