// Transform hierarchy and its math.

#include "engine/core/Ref.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Each axis has an absolute tolerance of 1e-4, because rotations and scales leave small float
// errors. The checks are non-fatal, so one wrong vector reports every axis that is off, by name.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "z";
}

// Reads the children by index, so comparing the result with a list checks sibling order as well as
// membership.
std::vector<std::string> ChildNames(Transform* t) {
    std::vector<std::string> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->name());
    return out;
}

// A Transform subclass, as a UI rectangle transform would be.
class Boxed : public Transform {
public:
    // Both counters start at zero on a new Boxed, so a hook fired while it takes over from a plain
    // Transform would show up in the later counts.
    int parentChanges = 0;
    int childrenChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
    void OnChildrenChanged() override { ++childrenChanges; }
};

}  // namespace

// The parent combines a translation, a rotation and a scale, so a step left out or done in the
// wrong order gives a different number.
TEST_F(CoreTest, WorldValuesUnderARotatedScaledParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // +z turns to +x, +x to -z
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalScale({1, 3, 1});

    // The local (1,0,0) is scaled by 2 to (2,0,0), turned to (0,0,-2), then moved by (1,2,3) to
    // give (1,2,1).
    ExpectNear(child->position(), {1, 2, 1});
    ExpectNear(child->lossyScale(), {2, 6, 2});
    ExpectNear(child->forward(), {1, 0, 0});
    // The child first makes (0,0,1) into (1,0,1) in the parent's space. The parent scales that to
    // (2,0,2), turns it to (2,0,-2) and moves it to (3,2,1). The next check takes that point back
    // again.
    ExpectNear(child->TransformPoint({0, 0, 1}), {1 + 2, 2, 1});
    ExpectNear(child->InverseTransformPoint({3, 2, 1}), {0, 0, 1});
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});  // no scale
    // A vector takes scale but no position: y is 1 * 3 * 2 = 6, and a turn about y leaves it in
    // place.
    ExpectNear(child->TransformVector({0, 1, 0}), {0, 6, 0});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), child->position());

    child->SetPosition({5, 5, 5});
    ExpectNear(child->position(), {5, 5, 5});
    // Euler angles are set in world space here, so the local yaw is 180 less the parent's 90.
    child->SetEulerAngles({0, 180, 0});
    ExpectNear(child->localEulerAngles(), {0, 90, 0});
    EXPECT_EQ(child->root(), parent);
    EXPECT_TRUE(child->IsChildOf(parent));
    // A transform counts as a child of itself, which callers must allow for when they mean strict
    // descent.
    EXPECT_TRUE(child->IsChildOf(child));
    EXPECT_FALSE(parent->IsChildOf(child));
}

// Two transforms with equal values go under the same parent, one by each mode, so the results
// differ only through the flag.
TEST_F(CoreTest, SetParentKeepsWorldOrLocalValues) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    for (Transform* t : {a, b}) {
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalScale({4, 4, 4});
    }

    a->SetParent(parent);  // world stays
    ExpectNear(a->position(), {1, 2, 3});
    EXPECT_TRUE(a->rotation() == Quaternion::Identity());
    ExpectNear(a->lossyScale(), {4, 4, 4});
    // To keep a world scale of 4 under a parent scaled by 2, the local scale becomes 4 / 2 = 2.
    ExpectNear(a->localScale(), {2, 2, 2});

    b->SetParent(parent, false);  // local stays
    ExpectNear(b->localPosition(), {1, 2, 3});
    // (1,2,3) doubles to (2,4,6), turns to (-4,2,6) and moves by 10 along x, giving (6,2,6).
    ExpectNear(b->position(), {10 - 4, 2, 6});  // z-rotation by 90 turns +x to +y, +y to -x
    ExpectNear(b->lossyScale(), {8, 8, 8});

    // Leaving the parent keeps world values too, so the position is the same as before the round
    // trip.
    a->SetParent(nullptr);
    ExpectNear(a->position(), {1, 2, 3});
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(ChildNames(parent), std::vector<std::string>{"b"});
}

TEST_F(CoreTest, SiblingOrderOfChildrenAndRoots) {
    Transform* parent = GameObject::Create("parent")->transform();
    for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, parent);
    Transform* c = parent->Find("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    struct Case {
        const char* child;
        int index;  // clamped to the valid range
        std::vector<std::string> order;
    } cases[] = {
        {"c", 0, {"c", "a", "b", "d"}},
        {"c", 99, {"a", "b", "d", "c"}},
        {"a", -5, {"a", "b", "d", "c"}},
        {"d", 1, {"a", "d", "b", "c"}},
    };
    // The cases share one parent and build on each other: each order listed starts from the one
    // before it. After c goes to 99 the order is a, b, d, c, so moving a to -5 clamps to 0 and
    // changes nothing.
    for (auto& tc : cases) {
        parent->Find(tc.child)->SetSiblingIndex(tc.index);
        EXPECT_EQ(ChildNames(parent), tc.order) << tc.child << " -> " << tc.index;
    }
    // From a, d, b, c the first call gives c, a, d, b and the second gives c, d, b, a.
    parent->Find("c")->SetAsFirstSibling();
    parent->Find("a")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "d", "b", "a"}));

    // Roots keep an order too.
    GameObject* second = GameObject::Create("second");
    // The parent above is the only other root, so a new root is appended at index 1.
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().front(), second);
}

TEST_F(CoreTest, FindWalksPathsIncludingInactiveChildren) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* panel = GameObject::Create("Panel", root)->transform();
    GameObject* button = GameObject::Create("Button", panel);
    // Switched off before the lookups, so a search that skipped inactive objects would fail on the
    // first one.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("Panel/Button"), button->transform());
    EXPECT_EQ(root->Find("Button"), nullptr);  // direct children only
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(CoreTest, ParentingIntoOwnSubtreeIsRefused) {
    LogCapture log;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // Both forms of cycle are tried: under its own child, and under itself. Each logs once and
    // leaves the hierarchy as it was.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count("Cannot make 'a' a child"), 2);
    // An index past the last child gives null; a has one child here.
    EXPECT_EQ(a->GetChild(5), nullptr);
}

TEST_F(CoreTest, ReparentingUnderAnInactiveParentDisablesAndMovesScenes) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    coretest::AddQuietProbe(go, "P");
    // Drops what the probe recorded while it was added, so the list below holds only what
    // reparenting causes.
    coretest::Calls().clear();
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(coretest::Calls(), std::vector<std::string>{"P.OnDisable"});

    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    // Only off is moved, yet go must follow: a change of scene applies to the whole subtree.
    off->transform()->SetParent(keeper->transform());
    EXPECT_EQ(go->scene(), keeper->scene());
}

TEST_F(CoreTest, TransformSubclassReplacesThePlainTransform) {
    LogCapture log;
    GameObject* parent = GameObject::Create("parent");
    // Siblings on both sides of go make its index 1, so a replacement that was appended or put
    // first would be noticed.
    GameObject::Create("before", parent->transform());
    GameObject* go = GameObject::Create("go", parent->transform());
    GameObject::Create("after", parent->transform());
    GameObject* kid = GameObject::Create("kid", go->transform());
    go->transform()->SetLocalPosition({1, 2, 3});
    // Taken before the replacement, this Ref shows whether the old component is still alive
    // afterwards.
    Ref<Transform> plain = go->transform();

    Boxed* boxed = go->AddComponent<Boxed>();
    ASSERT_NE(boxed, nullptr);
    // The plain Transform is not freed: it acts on the same pose and hierarchy.
    ASSERT_TRUE(plain);
    EXPECT_NE(plain.Get(), boxed);
    // Written through the old component and read through the new one, which proves that they share
    // one pose. The original value is put back below.
    plain->SetLocalPosition({4, 5, 6});
    ExpectNear(boxed->localPosition(), {4, 5, 6});
    EXPECT_EQ(plain->parent(), parent->transform());
    plain->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(go->transform(), boxed);
    EXPECT_EQ(go->components().front().get(), boxed);
    EXPECT_EQ(go->GetComponent<Boxed>(), boxed);
    ExpectNear(boxed->localPosition(), {1, 2, 3});
    EXPECT_EQ(boxed->parent(), parent->transform());
    EXPECT_EQ(boxed->GetSiblingIndex(), 1);
    EXPECT_EQ(kid->transform()->parent(), boxed);
    EXPECT_EQ(boxed->GetChild(0), kid->transform());

    // A second transform is refused whether it is the subclass or the plain type. Each call
    // returns null, and each of the two messages appears once.
    EXPECT_EQ(go->AddComponent<Boxed>(), nullptr);
    EXPECT_EQ(go->AddComponent<Transform>(), nullptr);
    EXPECT_EQ(log.Count("cannot be added"), 1);
    EXPECT_EQ(log.Count("already has a Transform"), 1);

    // Hierarchy hooks.
    GameObject* other = GameObject::Create("other");
    Boxed* otherBox = other->AddComponent<Boxed>();
    kid->transform()->SetParent(otherBox);
    // Moving kid tells both the parent it left and the one it joined. The count of exactly 1 also
    // shows that taking over the existing child called no hook.
    EXPECT_EQ(boxed->childrenChanges, 1);
    EXPECT_EQ(otherBox->childrenChanges, 1);
    GameObject::Create("second", otherBox);
    kid->transform()->SetAsLastSibling();
    // Kid joining made 1, creating "second" makes 2, and reordering kid makes 3: a change of order
    // counts even when the set of children is the same.
    EXPECT_EQ(otherBox->childrenChanges, 3);
    boxed->SetParent(otherBox);
    // Boxed already had a parent when it replaced the Transform, and that did not count; only this
    // move does.
    EXPECT_EQ(boxed->parentChanges, 1);
    Object::DestroyImmediate(kid);
    // Boxed joining made 4 and destroying kid makes 5.
    EXPECT_EQ(otherBox->childrenChanges, 5);
}

TEST_F(CoreTest, TranslateRotateAndLookAt) {
    Transform* t = GameObject::Create("t")->transform();
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 1});  // along its own forward (+x in the world)
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    // Adds 90 degrees to the yaw of 90 about its own up axis, so forward goes from +x to -z.
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {0, 0, -1});
    t->Rotate({0, 0, 1}, 90, Space::World);  // turns the world about +z; forward (0,0,-1) stays
    ExpectNear(t->forward(), {0, 0, -1});
    // The target is level with the transform at (1,0,1), so the direction is (3,0,0), or +x once
    // normalised.
    t->LookAt({4, 0, 1});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), Vector3::Cross(t->up(), t->forward()));
}

namespace {

// Each change raises the shared latest stamp, but a transform's own stamp rises only for itself or
// something above it. Comparing the two tells a cache whether it is stale.
TEST(TransformStamps, ChangeWithTheTransformOrAnAncestorOnly) {
    engine::Engine e;
    auto* parent = engine::GameObject::Create("p")->transform();
    auto* child = engine::GameObject::Create("c", parent)->transform();
    auto* other = engine::GameObject::Create("o")->transform();
    uint64_t childStamp = child->worldChangeStamp();
    uint64_t latest = engine::Transform::LatestChangeStamp();
    other->SetLocalPosition(engine::Vector3(1, 0, 0));
    EXPECT_EQ(child->worldChangeStamp(), childStamp);
    EXPECT_GT(engine::Transform::LatestChangeStamp(), latest);
    parent->Rotate(engine::Vector3(0, 10, 0));
    EXPECT_GT(child->worldChangeStamp(), childStamp);
    // Taken again after the rotation, so the last check sees only the effect of leaving the
    // parent.
    childStamp = child->worldChangeStamp();
    child->SetParent(nullptr);
    EXPECT_GT(child->worldChangeStamp(), childStamp);
}

TEST(TransformStamps, TheWatchedStampFollowsOnlyWatchedTransformsAndTheirAncestors) {
    engine::Engine e;
    auto* grand = engine::GameObject::Create("g")->transform();
    auto* parent = engine::GameObject::Create("p", grand)->transform();
    auto* watched = engine::GameObject::Create("w", parent)->transform();
    auto* other = engine::GameObject::Create("o")->transform();
    watched->WatchChanges();
    // The lambda keeps the last stamp it saw, hence mutable. Each call answers for the time since
    // the previous call and starts a new interval, so the order of calls matters.
    auto changes = [last = engine::Transform::WatchedChangeStamp()]() mutable {
        const uint64_t now = engine::Transform::WatchedChangeStamp();
        const bool changed = now != last;
        last = now;
        return changed;
    };
    // Swallows any change left from the setup, so the first real check starts from a known point.
    changes();
    (void)watched->position();  // its pose read: clean again
    other->SetLocalPosition(engine::Vector3(1, 0, 0));
    EXPECT_FALSE(changes()) << "an unwatched transform";
    grand->SetLocalPosition(engine::Vector3(0, 1, 0));
    EXPECT_TRUE(changes()) << "an ancestor";
    parent->SetLocalScale(engine::Vector3(2, 2, 2));  // still dirty: counted already
    (void)watched->position();
    parent->Rotate(engine::Vector3(0, 10, 0));
    EXPECT_TRUE(changes()) << "an ancestor again after the pose was read";
    (void)watched->position();
    // The layer is no part of the pose, but a watcher is told of it as well.
    watched->gameObject()->SetLayer(3);
    EXPECT_TRUE(changes()) << "its layer";
    (void)watched->position();
    // The watched transform keeps its direct parent; the change is one level up and still reaches
    // it.
    parent->SetParent(other);
    EXPECT_TRUE(changes()) << "a new parent above it";
}

}  // namespace
