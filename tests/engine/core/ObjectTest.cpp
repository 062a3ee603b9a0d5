// Weak handles and destruction.

#include <unordered_set>

#include "engine/core/Ref.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::AddQuietProbe;
using coretest::Calls;
using coretest::CallsWith;
using coretest::CoreTest;
using coretest::Probe;

// Checks object identity, weak handles and the rules of destruction. Destroy queues a request that
// is carried out at the end of a frame, so tests check that the object is still reachable, step
// the engine, and then expect its handles to read as gone; DestroyImmediate does the work inside
// the call. Probes write their callbacks as "name.Callback" into a shared log, which shows the
// order and number of calls. Handles are taken before the destruction, because a raw pointer can't
// tell whether its object still exists.
TEST_F(CoreTest, InstanceIdsAreUniqueAndIncreasing) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Probe* p = a->AddComponent<Probe>();
    EXPECT_LT(a->GetInstanceID(), b->GetInstanceID());
    // The probe sits on a but was made after b, so ids follow the order of creation across objects
    // and components alike.
    EXPECT_LT(b->GetInstanceID(), p->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    EXPECT_EQ(p->name(), "a");
    EXPECT_EQ(p->TypeName(), "coretest::Probe");
    EXPECT_EQ(a->transform()->TypeName(), "Transform");
}

TEST_F(CoreTest, RefReadsGoneOnlyAfterRealDestruction) {
    GameObject* go = GameObject::Create("go");
    Probe* probe = AddQuietProbe(go, "P");
    Ref<GameObject> goRef = go;
    Ref<Component> asComponent = Ref<Probe>(probe);  // converts to a base handle
    Ref<Probe> copy = probe;
    std::unordered_set<Ref<Probe>> set{copy};

    Object::Destroy(go);
    EXPECT_TRUE(goRef);
    EXPECT_TRUE(go->IsDestroyPending());
    EXPECT_EQ(GameObject::Find("go"), go);  // still there until the end of the frame
    engine->Step();

    EXPECT_FALSE(goRef);
    EXPECT_EQ(goRef.Get(), nullptr);
    EXPECT_TRUE(goRef == nullptr);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(copy, asComponent);          // identity survives the object
    EXPECT_EQ(set.count(copy), 1u);        // and so does the hash
    // A dead handle equals nullptr but not an empty handle: the null test asks whether the object
    // is alive, while comparing two handles compares which object they were made for.
    EXPECT_NE(copy, Ref<Probe>());
    EXPECT_EQ(GameObject::Find("go"), nullptr);
}

TEST_F(CoreTest, DestroyInUpdateWaitsForTheEndOfTheFrame) {
    GameObject* target = GameObject::Create("target");
    Probe* targetProbe = AddQuietProbe(target, "T");
    Ref<GameObject> targetRef = target;
    GameObject* other = GameObject::Create("other");
    Probe* watcher = AddQuietProbe(other, "W");
    bool seenInLateUpdate = false;
    watcher->onUpdate = [&] {
        // The callback runs again in the second step, when the target is gone, so the handle has
        // to be tested before use.
        if (targetRef) {
            Object::Destroy(targetRef.Get());
            Object::Destroy(targetRef.Get());  // twice is harmless
        }
    };
    watcher->onLateUpdate = [&] {
        // Limited to frame 1, because the second step would overwrite the result with false once
        // the target is gone.
        if (Time::frameCount() == 1) seenInLateUpdate = targetRef && targetRef->GetComponent<Probe>() == targetProbe;
    };
    engine->Step();
    EXPECT_TRUE(seenInLateUpdate);
    EXPECT_FALSE(targetRef);
    EXPECT_EQ(CallsWith("T.OnDestroy").size(), 1u);
    // A further frame shows that the doubled request left nothing behind that would call OnDestroy
    // again.
    engine->Step();
    EXPECT_EQ(CallsWith("T.OnDestroy").size(), 1u);
}

TEST_F(CoreTest, DestroyingAnObjectDestroysChildrenDisableFirstThenDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    GameObject* sleeping = GameObject::Create("sleeping", parent->transform());
    sleeping->SetActive(false);  // never awake: no OnDestroy
    AddQuietProbe(sleeping, "S");
    AddQuietProbe(parent, "P");
    AddQuietProbe(child, "C")->SetEnabled(false);  // awake but disabled: OnDestroy, no OnDisable
    AddQuietProbe(grandchild, "G");
    Ref<GameObject> childRef = child, grandchildRef = grandchild, sleepingRef = sleeping;
    GameObject* sibling = GameObject::Create("sibling");
    engine->Step();
    // Drops the callbacks from set-up and the first frame, so the log holds just those of the
    // destruction.
    Calls().clear();

    Object::Destroy(parent);
    engine->Step();
    // Two passes over the whole tree, each with parents before children: first OnDisable, then
    // OnDestroy. C was disabled already and so appears in the second pass alone; S was never awake
    // and appears in neither.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"P.OnDisable", "G.OnDisable", "P.OnDestroy", "C.OnDestroy", "G.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    // The object is freed with its parent even though its probe got no callback.
    EXPECT_FALSE(sleepingRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects(), std::vector<GameObject*>{sibling});
}

TEST_F(CoreTest, DestroyOfAChildTellsTheParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject::Create("b", parent->transform());
    Object::DestroyImmediate(a);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->name(), "b");
}

TEST_F(CoreTest, DestroyWithDelayUsesGameTime) {
    GameObject* go = GameObject::Create("go");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 0.5f);
    // A frame lasts 1/60 s, so 29 frames give about 0.483 s, just short of the delay; the 30th
    // reaches 0.5 s.
    engine->StepFrames(29);
    EXPECT_TRUE(ref);
    engine->Step();  // time 0.5
    EXPECT_FALSE(ref);

    // An earlier request wins over a later, longer one.
    GameObject* again = GameObject::Create("again");
    Ref<GameObject> againRef = again;
    Object::Destroy(again, 0.1f);
    Object::Destroy(again, 5.0f);
    // Six frames reach 0.1 s. Had the second request replaced the first, the object would have
    // lived for about 300 frames.
    engine->StepFrames(6);
    EXPECT_FALSE(againRef);
}

// Queued destructions whose objects go another way first, and ones queued while the queue is
// worked through.
TEST_F(CoreTest, QueuedDestructionsSurviveObjectsFreedMeanwhile) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Probe* onChild = AddQuietProbe(child, "C");
    GameObject* later = GameObject::Create("later");
    Ref<GameObject> laterRef = later;
    Object::Destroy(later, 0.5f);
    Object::Destroy(child);
    // The queue now holds three requests: later, child and the component on child. The last two
    // lose their targets before the queue is worked through.
    Object::Destroy(onChild);
    Object::DestroyImmediate(parent);  // frees the queued child and its queued component
    GameObject* chained = GameObject::Create("chained");
    Ref<GameObject> chainedRef = chained;
    GameObject* trigger = GameObject::Create("trigger");
    // The lambda holds a handle by value, so it doesn't depend on the raw pointer or on this
    // scope's variable when it runs.
    AddQuietProbe(trigger, "T")->onDestroy = [chainedRef] { Object::Destroy(chainedRef.Get()); };
    Object::Destroy(trigger);
    engine->Step();
    EXPECT_FALSE(chainedRef);  // queued from OnDestroy, gone in the same frame
    ASSERT_TRUE(laterRef);
    // A delayed request counts as pending while it is still waiting.
    EXPECT_TRUE(later->IsDestroyPending());
    // One frame has already run, so 28 more make 29, and the step after them is the 30th.
    engine->StepFrames(28);
    EXPECT_TRUE(laterRef);
    engine->Step();  // time 0.5
    EXPECT_FALSE(laterRef);
}

TEST_F(CoreTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("go");
    Probe* first = AddQuietProbe(go, "A");
    Probe* second = AddQuietProbe(go, "B");
    Object::Destroy(first);
    // A component waiting for destruction is still found by lookups, and being first it still
    // hides the second one.
    EXPECT_EQ(go->GetComponent<Probe>(), first);
    engine->Step();
    EXPECT_EQ(go->GetComponent<Probe>(), second);
    // What remains is the transform and the second probe.
    EXPECT_EQ(go->components().size(), 2u);
    EXPECT_EQ(CallsWith("A.On"), (std::vector<std::string>{"A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(CoreTest, TransformCannotBeDestroyedAlone) {
    LogCapture log;
    GameObject* go = GameObject::Create("go");
    Object::Destroy(go->transform());
    Object::DestroyImmediate(go->transform());
    engine->Step();
    EXPECT_EQ(go->transform()->gameObject(), go);
    // Each of the two calls is refused with its own message, and the object keeps its transform.
    EXPECT_EQ(log.Count("Destroying the Transform"), 2);
}

TEST_F(CoreTest, OnDestroyMayDestroyOthers) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> bRef = b;
    // The request for b arrives while a is being destroyed, so the end of the frame must also work
    // off requests added during it.
    AddQuietProbe(a, "A")->onDestroy = [bRef] { Object::Destroy(bRef.Get()); };
    Object::Destroy(a);
    engine->Step();
    EXPECT_FALSE(bRef);  // carried out in the same frame
}

TEST_F(CoreTest, DontDestroyOnLoadOnlyForRoots) {
    LogCapture log;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("only works for root GameObjects"));
    EXPECT_EQ(child->scene(), SceneManager::GetActiveScene());

    Object::DontDestroyOnLoad(root->transform());  // a component on a root works too
    EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
    // Children move to the other scene together with their root.
    EXPECT_EQ(child->scene(), root->scene());
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    // The active scene is now empty but still counted, while the scene holding the kept objects is
    // not part of the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(CoreTest, DestroyingTheParentFromAChildsOnDestroyIsSafe) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    AddQuietProbe(parent, "P");
    Ref<GameObject> parentRef = parent;
    // The parent is destroyed while its child's destruction is still under way. The parent's own
    // destruction covers its children, so it must cope with one that is half gone.
    AddQuietProbe(child, "C")->onDestroy = [parentRef] { Object::DestroyImmediate(parentRef.Get()); };
    Ref<GameObject> childRef = child;
    Object::DestroyImmediate(child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    // One entry for each probe shows that the nested call didn't run the child's OnDestroy a
    // second time.
    EXPECT_EQ(CallsWith("OnDestroy"), (std::vector<std::string>{"C.OnDestroy", "P.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}
