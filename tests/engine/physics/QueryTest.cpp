// Scene queries: rays (nearest, all), shape casts, overlaps, masks, trigger rules, bounds.

#include "tests/engine/physics/PhysicsFixture.h"

#include <array>

namespace physicstest {
namespace {

// A row of unit boxes along +z from the origin, each showing one rule.
class RayRowTest : public PhysicsTest {
protected:
    // Each unit box reaches half a unit either side of its centre, so its near face lies at z -
    // 0.5: 1.5, 2.5, 4.5, 6.5 and 9.5 for the boxes from IgnoreRaycast on. The inactive and
    // disabled boxes stand in front of the rest, so a query that wrongly saw one would return its
    // name instead of the expected one. The tests' distances rest on these positions.
    RayRowTest() {
        // The name must be registered before a test calls LayerMask::GetMask("Shelf"), which turns
        // it back into the bit for layer 9.
        LayerMask::SetLayerName(9, "Shelf");
        Box("Inactive", Vector3(0, 0, 1))->SetActive(false);
        Box("Disabled", Vector3(0, 0, 1.2f))->GetComponent<Collider>()->SetEnabled(false);
        Box("IgnoreRaycast", Vector3(0, 0, 2), Vector3::One(), 2);
        Box("Trigger", Vector3(0, 0, 3), Vector3::One(), 0, true);
        Box("Near", Vector3(0, 0, 5));
        Box("Shelf", Vector3(0, 0, 7), Vector3::One(), 9);
        Box("Far", Vector3(0, 0, 10));
    }
};

// The rays run along +z over the row built by the fixture; a table row varies the start, reach,
// mask and trigger rule and states which box must come first.
TEST_F(RayRowTest, NearestHitByMaskTriggerRuleAndDistance) {
    using Q = QueryTriggerInteraction;
    struct Row {
        const char* what;
        Vector3 origin;
        float maxDistance;
        int mask;
        Q trigger;
        // An empty string means that no hit is expected; the distance of such a row is not
        // checked.
        const char* expected;
        float distance;
    };
    const int shelfByName = LayerMask::GetMask("Shelf");
    // The two rows that start away from the origin show what is skipped. From z = 5 the ray begins
    // inside Near (4.5 to 5.5), so Shelf's face at 6.5 is next, 1.5 away. From z = 4.5 it begins
    // on Near's face; mask 1 admits layer 0 alone, which rules out Shelf, and Far's face at 9.5 is
    // 5.0 away.
    const Row rows[] = {
        {"triggers hit by default; layer 2, disabled, inactive unseen", {}, Physics::Infinity,
         Physics::DefaultRaycastLayers, Q::UseGlobal, "Trigger", 2.5f},
        {"triggers ignored", {}, Physics::Infinity, Physics::DefaultRaycastLayers, Q::Ignore, "Near", 4.5f},
        {"a hit at exactly the maximum distance counts", {}, 4.5f, Physics::DefaultRaycastLayers, Q::Ignore, "Near",
         4.5f},
        {"just short of it nothing", {}, 4.49f, Physics::DefaultRaycastLayers, Q::Ignore, "", 0},
        {"mask by name", {}, Physics::Infinity, shelfByName, Q::UseGlobal, "Shelf", 6.5f},
        {"mask by number", {}, Physics::Infinity, 1 << 9, Q::UseGlobal, "Shelf", 6.5f},
        {"every layer, triggers forced", {}, Physics::Infinity, Physics::AllLayers, Q::Collide, "IgnoreRaycast", 1.5f},
        {"starting inside a box skips it", {0, 0, 5}, Physics::Infinity, Physics::DefaultRaycastLayers, Q::UseGlobal,
         "Shelf", 1.5f},
        {"starting on a face, pointing in, skips it", {0, 0, 4.5f}, Physics::Infinity, 1, Q::Ignore, "Far", 5.0f},
        {"nothing on an empty layer", {}, Physics::Infinity, 1 << 20, Q::Collide, "", 0},
    };
    for (const Row& r : rows) {
        // Starts at a value no hit can give, so a distance that was not written fails the
        // comparison.
        float d = -1;
        EXPECT_EQ(Hit(r.origin, Vector3::Forward(), r.maxDistance, r.mask, r.trigger, &d), r.expected) << r.what;
        if (*r.expected) {
            EXPECT_NEAR(d, r.distance, 1e-5f) << r.what;
        }
    }
}

TEST_F(RayRowTest, GlobalTriggerRuleAndRaycastAllNearestFirst) {
    // Queries with UseGlobal, the rule Hit takes when none is passed, now pass through Trigger to
    // Near at 4.5. An explicit Collide still overrides the setting.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Hit({}, Vector3::Forward()), "Near");
    EXPECT_EQ(Hit({}, Vector3::Forward(), Physics::Infinity, Physics::DefaultRaycastLayers,
                  QueryTriggerInteraction::Collide),
              "Trigger");
    // Must be switched back on before RaycastAll below: that call names no trigger rule, and its
    // expected list begins with Trigger.
    Physics::SetQueriesHitTriggers(true);

    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(Ray({}, Vector3::Forward()))) names.push_back(h.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Shelf", "Far"}));
    // The row begins at z = 0.5, so a ray from the origin along -z meets none of it.
    EXPECT_TRUE(Physics::RaycastAll(Ray({}, Vector3::Back())).empty());
}

// No engine step runs in this test, so each changed result can only come from the query taking up
// the change itself.
TEST_F(PhysicsTest, AMovedColliderIsHitByTheNextQueryWithoutAStep) {
    GameObject* box = Box("Box", Vector3(0, 0, 10));
    float d = 0;
    EXPECT_EQ(Hit({}, Vector3::Forward(), Physics::Infinity, Physics::DefaultRaycastLayers,
                  QueryTriggerInteraction::UseGlobal, &d),
              "Box");
    EXPECT_NEAR(d, 9.5f, 1e-5f);
    box->transform()->SetPosition(Vector3(0, 0, 3));
    // The limit of 5 makes this prove the new pose: the face is now at 2.5, while the old one at
    // 9.5 would be out of reach.
    EXPECT_EQ(Hit({}, Vector3::Forward(), 5.0f), "Box");
    box->SetLayer(2);
    EXPECT_EQ(Hit({}, Vector3::Forward()), "") << "a layer change is seen by the next query";
    box->SetLayer(0);
    box->transform()->SetPosition(Vector3(10, 0, 3));
    EXPECT_EQ(Hit({}, Vector3::Forward()), "");
    // A parent's move carries its child's collider along.
    GameObject* parent = GameObject::Create("Parent");
    box->transform()->SetParent(parent->transform());
    // The box stood at x = 10, clear of the ray, and the parent's shift of -10 brings it back to x
    // = 0 with z still 3.
    parent->transform()->SetPosition(Vector3(-10, 0, 0));
    EXPECT_EQ(Hit({}, Vector3::Forward()), "Box");
    EXPECT_NEAR(box->GetComponent<Collider>()->bounds().center.z, 3.0f, 1e-5f);
}

// The shapes stand 10 apart along x, so each ray can meet only its own shape.
TEST_F(PhysicsTest, ShapesHitWhereTheirSurfacesAre) {
    struct Row {
        const char* what;
        Vector3 origin, direction;
        float distance;
        Vector3 normal;
    };
    GameObject* sphere = GameObject::Create("Sphere");
    sphere->transform()->SetPosition(Vector3(0, 0, 5));
    // Radius 0.5 times 2 gives 1, so the surface facing the ray is at z = 4 although the z scale
    // is 1.
    sphere->transform()->SetLocalScale(Vector3(2, 1, 1));  // the largest axis scales the radius
    sphere->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform()->SetPosition(Vector3(10, 0, 5));
    auto* cap = capsule->AddComponent<CapsuleCollider>();
    // The height includes the round ends: 4 puts the top at y = 2, which is 8 below the ray's
    // start at y = 10.
    cap->SetHeight(4);
    cap->SetRadius(0.5f);
    GameObject* turned = Box("Turned", Vector3(20, 0, 5));
    turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    GameObject* offset = Box("Offset", Vector3(30, 0, 5));
    // The offset moves the collider and not the object: its centre lies at z = 6 and its near face
    // at 5.5.
    offset->GetComponent<BoxCollider>()->SetCenter(Vector3(0, 0, 1));
    const Row rows[] = {
        {"sphere, scaled", {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
        {"capsule side", {10, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
        {"capsule end from above", {10, 10, 5}, {0, -1, 0}, 8.0f, {0, 1, 0}},
        {"box turned 45 degrees: its edge", {20, 0, 0}, {0, 0, 1}, 5.0f - 0.70710678f, {0, 0, -1}},
        {"box with a centre offset", {30, 0, 0}, {0, 0, 1}, 5.5f, {0, 0, -1}},
    };
    for (const Row& r : rows) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(r.origin, r.direction, hit)) << r.what;
        EXPECT_NEAR(hit.distance, r.distance, 1e-4f) << r.what;
        // The direction has unit length, so projecting the hit point onto it must give the
        // reported distance; this ties the two outputs together.
        EXPECT_NEAR(Vector3::Dot(hit.point - r.origin, r.direction), r.distance, 1e-4f) << r.what;
        // On an edge two faces meet and neither normal is the right one, so that row skips the
        // check. It is picked by the word "edge" in its description, so rewording a row can switch
        // its normal check on or off.
        if (std::string(r.what).find("edge") == std::string::npos) {
            EXPECT_LT((hit.normal - r.normal).Magnitude(), 1e-4f) << r.what;
        }
    }
}

// Covers one collider through four states: one-sided mesh, convex mesh, edited mesh and no mesh.
// The mask -1 has every bit set, so layers play no part.
TEST_F(PhysicsTest, MeshCollidersOneSidedOrConvexAndRebuiltWhenTheMeshChanges) {
    auto mesh = Mesh::Box(Vector3::One());
    GameObject* go = GameObject::Create("Mesh");
    go->transform()->SetPosition(Vector3(0, 0, 5));
    auto* collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    float d = 0;
    EXPECT_EQ(Hit({}, Vector3::Forward(), Physics::Infinity, -1, QueryTriggerInteraction::UseGlobal, &d), "Mesh");
    EXPECT_NEAR(d, 4.5f, 1e-4f);
    // The ray starts at the centre of the mesh and leaves through the face at z = 5.5, which it
    // meets from behind.
    EXPECT_EQ(Hit(Vector3(0, 0, 5), Vector3::Forward()), "") << "back faces are not hit";
    collider->SetConvex(true);
    EXPECT_EQ(Hit(Vector3(0, 0, 5), Vector3::Forward()), "") << "a convex mesh starting inside";
    EXPECT_EQ(Hit({}, Vector3::Forward(), Physics::Infinity, -1, QueryTriggerInteraction::UseGlobal, &d), "Mesh");
    EXPECT_NEAR(d, 4.5f, 1e-4f);

    std::vector<Vector3> bigger = mesh->vertices();
    for (Vector3& v : bigger) v = v * 3.0f;
    // The collider is not given the mesh again; it must notice the new vertices itself. Three
    // times the size makes the half extent 1.5, so the near face moves from 4.5 to 3.5.
    mesh->SetVertices(bigger);
    EXPECT_EQ(Hit({}, Vector3::Forward(), Physics::Infinity, -1, QueryTriggerInteraction::UseGlobal, &d), "Mesh");
    EXPECT_NEAR(d, 3.5f, 1e-4f);
    EXPECT_NEAR(collider->bounds().extents.x, 1.5f, 1e-4f);

    // Without a mesh the collider stays on the object but cannot be hit, and its bounds shrink to
    // zero.
    collider->SetSharedMesh(nullptr);
    EXPECT_EQ(Hit({}, Vector3::Forward()), "");
    EXPECT_EQ(collider->bounds().extents, Vector3::Zero());
}

TEST_F(PhysicsTest, BoundsFollowTheShapeAndAreEmptyWhileDisabledOrInactive) {
    GameObject* go = Box("Box", Vector3(1, 2, 3), Vector3(2, 1, 1));
    // A quarter turn about y swaps the x and z sizes: half extents (1, 0.5, 0.5) become (0.5, 0.5,
    // 1).
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* box = go->GetComponent<BoxCollider>();
    Bounds b = box->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.extents, Vector3(0.5f, 0.5f, 1.0f));
    box->SetEnabled(false);
    // The centre is zero too, not the object's position, so a caller cannot use it to locate a
    // disabled collider.
    EXPECT_EQ(box->bounds().center, Vector3::Zero());
    EXPECT_EQ(box->bounds().extents, Vector3::Zero());
    box->SetEnabled(true);
    go->SetActive(false);
    EXPECT_EQ(box->bounds().extents, Vector3::Zero());
    go->SetActive(true);
    EXPECT_EQ(box->bounds().extents, Vector3(0.5f, 0.5f, 1.0f));
}

TEST_F(PhysicsTest, BoxAndSphereCasts) {
    Box("Target", Vector3(0, 0, 10));
    // The plate fills z from -0.1 to 0.1. The box casts below start beyond it, while the first
    // sphere cast starts in it.
    Box("Around", Vector3(0, 0, 0), Vector3(4, 4, 0.2f));
    RaycastHit hit;
    // A box turned 45 degrees about y leads with its edge: 0.5 x sqrt 2 ahead of its centre.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f), Vector3::Forward(), hit,
                                 Quaternion::Euler(0, 45, 0), 20));
    EXPECT_EQ(hit.collider->name(), "Target");
    EXPECT_NEAR(hit.distance, 9.5f - 1.0f - 0.70710678f, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-2f);
    ASSERT_TRUE(Physics::BoxCast(Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f), Vector3::Forward(), hit));
    // Unturned, the box leads by 0.5, so it travels 9.5 - 1 - 0.5 = 8.0; the limit of 7.9 below
    // falls just short of that.
    EXPECT_NEAR(hit.distance, 8.0f, 2e-3f);
    EXPECT_FALSE(Physics::BoxCast(Vector3(0, 0, 1), Vector3(0.5f, 0.5f, 0.5f), Vector3::Forward(), hit,
                                  Quaternion::Identity(), 7.9f));
    // Starting inside the thin plate: the plate is not reported, the target is.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3::Forward(), hit, 20));
    EXPECT_EQ(hit.collider->name(), "Target");
    EXPECT_NEAR(hit.distance, 9.0f, 2e-3f);
    ASSERT_TRUE(Physics::SphereCast(Ray(Vector3(0, 0, 20), Vector3::Back()), 0.5f, hit, 20));
    EXPECT_NEAR(hit.distance, 9.0f, 2e-3f);
    // The point lies on the target's far face at 10.5, not at the sphere's centre, which has
    // stopped at z = 11.
    EXPECT_NEAR(hit.point.z, 10.5f, 2e-3f);
}

TEST_F(PhysicsTest, OverlapsInCreationOrderAndIntoABuffer) {
    // Created from the far end, so creation order is not distance order.
    for (int i = 19; i >= 0; --i) Box("B" + std::to_string(i), Vector3(static_cast<float>(i) * 0.5f, 0, 0), Vector3(0.2f, 0.2f, 0.2f), 9);
    Box("Trigger", Vector3(0, 0, 0), Vector3::One(), 9, true);
    Box("Elsewhere", Vector3(100, 0, 0), Vector3::One(), 9);

    // Fewer slots than the 20 boxes in reach, so the query must stop at the end of the buffer and
    // return the number written.
    std::array<Ref<Collider>, 15> slots;
    // The mask 768 is 256 + 512, the bits of layers 8 and 9; everything here is on layer 9.
    int n = Physics::OverlapSphereNonAlloc(Vector3(5, 0, 0), 9, slots, 768, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(n, 15);
    // The buffer holds the first colliders created, B19 down to B5, and not the nearest ones.
    for (int i = 0; i < n; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)]->name(), "B" + std::to_string(19 - i));

    auto all = Physics::OverlapSphere(Vector3(5, 0, 0), 9, 768);
    // The 20 small boxes plus the trigger, which the default rule lets in; Elsewhere at x = 100 is
    // beyond the sphere's reach of x = 14.
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all.back()->name(), "Trigger");
    EXPECT_EQ(Physics::OverlapSphere(Vector3(5, 0, 0), 9, 1 << 8).size(), 0u);

    // The box covers x from 0.05 to 0.45, which cuts into B0 (-0.1 to 0.1) and B1 (0.4 to 0.6).
    auto boxed = Physics::OverlapBox(Vector3(0.25f, 0, 0), Vector3(0.2f, 0.5f, 0.5f), Quaternion::Identity(), 768,
                                     QueryTriggerInteraction::Ignore);
    ASSERT_EQ(boxed.size(), 2u);  // B1 (made first) and B0, not B2 at 0.9..1.1
    EXPECT_EQ(boxed[0]->name(), "B1");
    // Elsewhere ends at z = 0.5. The first sphere reaches down to 0.4 and touches it; the second
    // reaches only 1.6.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(100, 0, 1), 0.6f, 768));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(100, 0, 2), 0.4f, 768));
}

}  // namespace
}  // namespace physicstest
