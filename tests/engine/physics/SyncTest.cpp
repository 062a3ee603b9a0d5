// The world follows only the colliders and bodies that changed since the last query: every kind
// of change to one object among many, made between queries, is seen by the next query.

#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>

namespace physicstest {
namespace {

// The fixture syncs its whole scene in the constructor, so a test that then changes one object
// exercises the partial update rather than the first build.
class PartialSyncTest : public PhysicsTest {
public:
    // A wall of boxes at z = 10 (x = 2, 4, ... 40) that the probes must not disturb, and the
    // box under test at x = 0 on a parent; the first query syncs them all.
    PartialSyncTest() {
        // The boxes leave gaps one unit wide between them, for instance from 2.5 to 3.5, so rays
        // at x = 0, 3 and -5 pass the wall by.
        for (int i = 1; i <= 20; ++i) Box("Wall", Vector3(2.0f * static_cast<float>(i), 0, 10));
        parent = GameObject::Create("Parent");
        box = Box("Box", Vector3(0, 0, 10));
        box->transform()->SetParent(parent->transform());
        EXPECT_EQ(Hit({}, Vector3::Forward()), "Box");
    }

    // The nearest hit straight ahead, after a query elsewhere has synced the world again.
    std::string Ahead() {
        (void)Hit(Vector3(4, 0, 0), Vector3::Forward());
        // By now the query at x = 4 has taken up the pending changes, so this one must find the
        // result in the world as it stands.
        return Hit({}, Vector3::Forward());
    }

    GameObject* parent = nullptr;
    // Tests may replace the box; it is null while the test has destroyed it and not yet made
    // another.
    GameObject* box = nullptr;
};

TEST_F(PartialSyncTest, EachKindOfChangeToOneObjectIsSeen) {
    struct Row {
        const char* what;
        // Takes the fixture as an argument because the box is replaced after each row: the pointer
        // has to be read when the change runs, not when the table is built.
        std::function<void(PartialSyncTest&)> change;
        float probeX;          // the ray runs along +z at this x
        const char* expected;  // nearest hit, "" for none
        float distance;        // of the hit
    };
    // Unless a row says otherwise the box's near face is at 9.5. In the grown parent row the z
    // scale of 2 doubles both the box's distance and its depth: centre 20, half depth 1, face at
    // 19.
    const Row rows[] = {
        {"own move away", [](PartialSyncTest& t) { t.box->transform()->SetPosition(Vector3(1, 0, 10)); }, 0, "", 0},
        {"own move nearer", [](PartialSyncTest& t) { t.box->transform()->SetPosition(Vector3(0, 0, 4)); }, 0, "Box", 3.5f},
        {"parent move away", [](PartialSyncTest& t) { t.parent->transform()->SetPosition(Vector3(-1, 0, 0)); }, 0, "", 0},
        {"parent turn away",
         [](PartialSyncTest& t) {
             // The box sits 10 along the parent's z axis, so the quarter turn swings it 10 units
             // out along x, off the probe's line.
             t.parent->transform()->SetPosition(Vector3(0, 0, 9));
             t.parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
         },
         0, "", 0},
        {"grown parent", [](PartialSyncTest& t) { t.parent->transform()->SetLocalScale(Vector3(1, 1, 2)); }, 0, "Box", 19},
        {"layer", [](PartialSyncTest& t) { t.box->SetLayer(2); }, 0, "", 0},
        {"layer while its pose is unread",
         [](PartialSyncTest& t) {
             // The move alone would leave the box in the ray's path, so the miss must come from
             // the layer change. Neither change may hide the other while both are waiting.
             t.box->transform()->SetPosition(Vector3(0, 0, 11));
             t.box->SetLayer(2);
         },
         0, "", 0},
        {"moved twice while unread",
         [](PartialSyncTest& t) {
             // The moves add up: 6 on the box and -2 on the parent put the centre at z = 4 and the
             // face at 3.5. Keeping only one of them would give another distance.
             t.box->transform()->SetPosition(Vector3(0, 0, 6));
             t.parent->transform()->SetPosition(Vector3(0, 0, -2));
         },
         0, "Box", 3.5f},
        {"collider disabled", [](PartialSyncTest& t) { t.box->GetComponent<Collider>()->SetEnabled(false); }, 0, "", 0},
        {"object inactive", [](PartialSyncTest& t) { t.box->SetActive(false); }, 0, "", 0},
        {"shrunk", [](PartialSyncTest& t) { t.box->GetComponent<BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f)); },
         0, "Box", 9.95f},
        {"centre moved into the gap", [](PartialSyncTest& t) { t.box->GetComponent<BoxCollider>()->SetCenter(Vector3(3, 0, 0)); },
         3, "Box", 9.5f},
        {"reparented under a moved object",
         [](PartialSyncTest& t) {
             GameObject* other = GameObject::Create("Other");
             other->transform()->SetPosition(Vector3(-5, 0, 0));
             // With false the box keeps its local pose (0, 0, 10) instead of its world pose, so it
             // jumps to x = -5 under the new parent.
             t.box->transform()->SetParent(other->transform(), false);
         },
         -5, "Box", 9.5f},
        {"destroyed",
         [](PartialSyncTest& t) {
             Object::DestroyImmediate(t.box);
             // Cleared so that the clean-up after the probe does not destroy the box a second
             // time.
             t.box = nullptr;
         },
         0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        parent->transform()->SetPosition(Vector3::Zero());
        parent->transform()->SetRotation(Quaternion::Identity());
        parent->transform()->SetLocalScale(Vector3::One());
        row.change(*this);
        // A query elsewhere syncs the world first; the probe then reads it.
        (void)Hit(Vector3(4, 0, 0), Vector3::Forward());
        float d = -1;
        EXPECT_EQ(Hit(Vector3(row.probeX, 0, 0), Vector3::Forward(), Physics::Infinity, Physics::DefaultRaycastLayers,
                      QueryTriggerInteraction::UseGlobal, &d),
                  row.expected);
        if (*row.expected) {
            EXPECT_NEAR(d, row.distance, 1e-4f);
        }
        // The next row starts from a fresh box.
        if (box) Object::DestroyImmediate(box);
        // The parent must be back at the identity before the new box is attached. Attaching keeps
        // the world pose, so a parent still moved or scaled would give the box another local pose
        // and spoil the next row's numbers.
        parent->transform()->SetPosition(Vector3::Zero());
        parent->transform()->SetRotation(Quaternion::Identity());
        parent->transform()->SetLocalScale(Vector3::One());
        box = Box("Box", Vector3(0, 0, 10));
        box->transform()->SetParent(parent->transform());
        // Checks the starting state and also syncs the new box, so the next row changes an object
        // the world already knows.
        ASSERT_EQ(Ahead(), "Box");
    }
}

TEST_F(PartialSyncTest, AColliderAddedToAnObjectMovedBeforeIsPlacedWhereItIs) {
    GameObject* late = GameObject::Create("Late");
    late->transform()->SetPosition(Vector3(0, 0, 5));
    // Late has no collider yet, so the ray passes it and reaches Box. The query also comes between
    // Late's two moves, so the second move happens after a sync.
    EXPECT_EQ(Ahead(), "Box");
    late->transform()->SetPosition(Vector3(0, 0, 6));
    late->AddComponent<SphereCollider>();
    EXPECT_EQ(Hit({}, Vector3::Forward()), "Late");
    float d = 0;
    Hit({}, Vector3::Forward(), Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, &d);
    // The sphere's radius is 0.5, so 5.5 matches the latest position z = 6; the earlier one at z =
    // 5 would give 4.5.
    EXPECT_NEAR(d, 5.5f, 1e-4f);
}

// The owner is read directly after each change, with no step between, and the changes are made to
// objects above the collider as well as to its own parent.
TEST_F(PartialSyncTest, TheBodyAColliderBelongsToFollowsTheHierarchy) {
    Collider* collider = box->GetComponent<Collider>();
    GameObject* carrier = GameObject::Create("Carrier");
    auto* rb = carrier->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    box->transform()->SetParent(carrier->transform());
    EXPECT_EQ(collider->attachedRigidbody(), rb) << "moved under a body";
    carrier->transform()->SetPosition(Vector3(0, 0, 1));
    EXPECT_EQ(collider->attachedRigidbody(), rb) << "carried along";
    EXPECT_EQ(Ahead(), "Box");
    box->transform()->SetParent(parent->transform());
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "taken out again";
    // Nothing on the box itself changes here, so the collider has to learn of the new body from
    // above.
    auto* own = parent->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), own) << "a body added above it";
    own->SetEnabled(false);
    // Moving the parent after disabling its body must not attach the collider to that body again.
    parent->transform()->SetPosition(Vector3(0, 0, 1));
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "that body disabled";
}

TEST_F(PartialSyncTest, ABodyUnderAMovedBodyFollowsItAfterTheStep) {
    // A falling body carrying a kinematic child body with its own collider.
    GameObject* carrier = Ball("Carrier", Vector3(-10, 5, 0));
    GameObject* rider = GameObject::Create("Rider");
    rider->transform()->SetParent(carrier->transform(), false);
    // The rider starts 2 above the carrier, at world height 7, the height the later check compares
    // against.
    rider->transform()->SetLocalPosition(Vector3(0, 2, 0));
    rider->AddComponent<SphereCollider>()->SetRadius(0.25f);
    // Gravity does not move a kinematic body, so the rider can come down only by following its
    // parent.
    rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 10; ++i) engine->Step();
    const float y = rider->transform()->position().y;
    ASSERT_LT(y, 7.0f) << "the carrier fell";
    float d = 0;
    EXPECT_EQ(Hit(Vector3(-10, 20, 0), Vector3::Down(), Physics::Infinity, Physics::DefaultRaycastLayers,
                  QueryTriggerInteraction::UseGlobal, &d),
              "Rider");
    // The rider's top is 0.25 above its centre. The ray must meet it where the transform says it
    // is, which fails if the world kept the rider's pose from before the carrier's last move.
    EXPECT_NEAR(d, 20 - (y + 0.25f), 1e-3f);
}

}  // namespace
}  // namespace physicstest
