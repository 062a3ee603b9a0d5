// The six prop behaviours on the carrying stage: the coconut tree's taps, drops and refills, the
// float over water, the animated prop's cooldown, the switch, the door and scene-event animation.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/analytics/AnalyticsServiceClient.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "pets/habitat/HabitatHooks.h"
#include "pets/props/Clickable_GoTo.h"
#include "pets/props/ClickableAnimation.h"
#include "pets/props/SceneClickableAnim.h"
#include "pets/props/SceneFloatable.h"
#include "pets/props/SceneTapToDrop.h"
#include "pets/props/SceneToggleable.h"
#include "pets/props/SpineUtil.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

// Lines of the analytics events file that hold every text.
int PropEventCount(std::initializer_list<std::string> texts) {
    // The file is opened anew on each call, so a count takes in whatever has been written up to
    // that moment. A file that can't be opened yields no lines and counts 0.
    std::ifstream in(AnalyticsServiceClient::EventsPath());
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        bool all = true;
        // The texts must share one line, in any order, and match as plain substrings. An event
        // that holds "Habitat_Activity" and "Coconut" but not "Beach" is not counted.
        for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
        if (all) ++count;
    }
    return count;
}

// A coconut: a holder with a child that carries the scene object, its movable and a touch box.
std::shared_ptr<engine::ObjectTemplate> CoconutTemplate() {
    // The root handed back is the holder, while the SceneObject sits on its child. Code that
    // receives an instance must therefore look below the root for the scene object, and lists such
    // as Holders() hold the outer object.
    return engine::ObjectTemplate::Create("Coconut", [](engine::Transform* parent) {
        engine::GameObject* holder = engine::GameObject::Create("CoconutHolder", parent);
        engine::GameObject* nut = engine::GameObject::Create("Coconut", holder->transform());
        nut->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
        auto* box = nut->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(0.4f, 0.4f, 0.4f));
        box->SetIsTrigger(true);
        auto* object = nut->AddComponent<SceneObject>();
        object->Id = "Coconut";
        // One trigger box serves as both the touch collider and the navigation collider.
        object->ObjCollider = box;
        object->NavCollider = box;
        nut->AddComponent<SceneMovable>();
        return holder;
    });
}

// Fixture for the prop tests. Clickable builds and registers a single prop, Tree and Skeleton
// prepare the larger pieces, and Tap sends a touch through the same entry for each kind of prop.
// Time moves only when a test steps it, so the waits in the tests are chosen against the durations
// set here.
class PropBehavioursTest : public CarryStageKit {
protected:
    void SetUp() override {
        CarryStageKit::SetUp();
        AnalyticsServiceClient::SetAnalyticsCollectionEnabled(true);
    }
    void TearDown() override {
        // The door test installs a hook that refers to a local variable of its own body. That
        // variable is gone by now, so the hook is cleared before the base class takes the stage
        // down.
        HabitatHooks::SetNavigationBlocked({});
        CarryStageKit::TearDown();
    }

    // A tappable prop of class T registered with the scene.
    template <class T>
    T* Clickable(const std::string& name, const engine::Vector3& at, std::function<void(T*)> data = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so the component finds its collider,
        // Id and the fields set by `data` in place when it is switched on. Activating it before
        // the callback would start the prop with its default values.
        go->SetActive(false);
        go->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* object = go->AddComponent<SceneObject>();
        object->Id = name;
        object->ObjCollider = box;
        T* prop = go->AddComponent<T>();
        if (data) data(prop);
        go->SetActive(true);
        Step();  // announced to the scene on its first frame
        return prop;
    }

    SceneTapToDrop* Tree(int points, int taps, int maxAtOnce, std::shared_ptr<engine::ObjectTemplate> droppable) {
        // The callback runs inside Clickable, before Tree returns, so capturing the parameters by
        // reference is sound and `droppable` can be moved out in the one call it gets.
        return Clickable<SceneTapToDrop>("CoconutTree", engine::Vector3(0, 0, 3), [&](SceneTapToDrop* tree) {
            for (int i = 0; i < points; ++i) {
                engine::GameObject* point = engine::GameObject::Create("Point" + std::to_string(i), tree->transform());
                // The points hang 3 above the tree, one unit apart: a single point is at x -0.5,
                // two are at -0.5 and 0.5.
                point->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(i) - 0.5f, 3.0f, 0.0f));
                tree->DropPoints.emplace_back(point->transform());
            }
            tree->Droppables = {std::move(droppable)};
            tree->TapsToDrop = taps;
            tree->MaxAtOnce = maxAtOnce;
            // The waits in the tree tests are measured against these 2 s. Changing the value
            // shifts when a refill is hanging and when it is ready.
            tree->RefillTime = 2.0f;
        });
    }

    // The tap as the scene routes it: the base tap runs the scene data's Action.
    static void Tap(SceneClickable* prop) { prop->OnTap(engine::Vector3(), prop->transform()->position()); }

    engine::SkeletonAnimation* Skeleton(const std::string& name) {
        auto data = std::make_shared<engine::SkeletonData>(name);
        data->AddAnimation("idle", 1.0f);
        data->AddAnimation("tap", 0.5f);
        data->defaultAnimation = "idle";
        engine::GameObject* object = engine::GameObject::Create(name + "Skeleton");
        // As in Clickable, the data is set before activation, so the skeleton starts with its
        // animations known.
        object->SetActive(false);
        auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
        object->SetActive(true);
        return skeleton;
    }
};

TEST_F(PropBehavioursTest, ThreeTapsShakeAndCountThenTheDropsFallAtTheEndOfTheThirdShake) {
    SceneTapToDrop* tree = Tree(1, 3, 2, CoconutTemplate());
    // Tap only runs the Action, so without this link the taps would never reach the tree's
    // counter.
    tree->Action = [tree] { tree->Select(); };
    // MaxAtOnce is 2, but a tree with one drop point hangs only one coconut.
    ASSERT_EQ(tree->Hanging(), 1);
    StepSeconds(0.7f);
    ASSERT_TRUE(tree->DropReady());
    for (int tap = 1; tap <= 3; ++tap) {
        Tap(tree);
        EXPECT_EQ(tree->Taps(), tap);
        // Each round lasts 0.2 + 0.4 = 0.6 s, so the next tap comes after the 0.5 s shake has
        // ended. On the third tap the coconut still hangs at 0.2 s and is gone by 0.6 s.
        StepSeconds(0.2f);  // inside the 0.5 s shake
        EXPECT_EQ(tree->Hanging(), 1) << "tap " << tap;
        StepSeconds(0.4f);
    }
    EXPECT_EQ(tree->Hanging(), 0);
    EXPECT_EQ(tree->Dropped(), 1);
    EXPECT_EQ(tree->Taps(), 0);
    // Three taps led to one drop and one event: the activity is reported for the drop, not for
    // each tap.
    EXPECT_EQ(PropEventCount({"Habitat_Activity", "Coconut", "Beach"}), 1);
    const std::vector<std::string> lines =
        engine::StateTable::Lines(*engine::StateTable::Find("SceneTapToDrop"), *tree->gameObject(), "CoconutTree");
    EXPECT_EQ(lines, std::vector<std::string>{"state CoconutTree SceneTapToDrop taps=0 dropped=1"});
    // The coconut lies on the floor once its 0.95 s fall is over, a child of the tree's parent.
    StepSeconds(1.0f);
    engine::GameObject* holder = tree->Holders().front();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent(), tree->transform()->parent());
    EXPECT_LT(holder->transform()->position().y, 1.0f);

    // A tap while nothing hangs, and one during the refill's 0.55 s, only shake.
    Tap(tree);
    EXPECT_EQ(tree->Taps(), 0);
    // The drop came 0.5 s after the third tap, so 0.1 s had passed when the loop ended. With the
    // two waits of 1 s that makes 2.1 s: the refill began at 2.0 s and is 0.1 s into its 0.55 s,
    // hanging but not ready.
    StepSeconds(1.0f);  // the refill starts RefillTime after the drop
    ASSERT_EQ(tree->Hanging(), 1);
    ASSERT_FALSE(tree->DropReady());
    Tap(tree);
    EXPECT_EQ(tree->Taps(), 0);
    StepSeconds(0.7f);
    EXPECT_TRUE(tree->DropReady());
    Tap(tree);
    EXPECT_EQ(tree->Taps(), 1);
}

TEST_F(PropBehavioursTest, TheThirdDropOfTwoPointsClearsTheTwoOldestLyingDrops) {
    SceneTapToDrop* tree = Tree(2, 1, 2, CoconutTemplate());
    // The references don't keep the holders alive. They turn false once the object is destroyed,
    // which lets the test tell the cleared drops from those that remain.
    std::vector<engine::Ref<engine::GameObject>> first;
    for (int drop = 0; drop < 3; ++drop) {
        StepSeconds(0.7f);
        ASSERT_TRUE(tree->DropReady()) << drop;
        // At the start of the second round the first two coconuts lie on the floor and the next
        // two hang, so the list holds four, oldest first.
        if (drop == 1)
            for (engine::GameObject* holder : tree->Holders()) first.emplace_back(holder);
        // The tree is driven directly here, without Tap, and one selection is enough because
        // TapsToDrop is 1.
        tree->Select();  // counts to 1
        ASSERT_TRUE(tree->CheckDrop());
        StepSeconds(2.2f);  // lands; the refill hangs two more
    }
    Step();
    // Three drops of two made six; the two oldest went.
    EXPECT_EQ(tree->Spawned(), 6);  // four lying and the two of the last refill
    // Dropped() gives the coconuts still lying, not a running total: six fell and two were
    // cleared, which leaves four.
    EXPECT_EQ(tree->Dropped(), 4);
    ASSERT_EQ(first.size(), 4u);  // the first drop's two, lying, then the second's two, hanging
    EXPECT_FALSE(first[0]);
    EXPECT_FALSE(first[1]);
    EXPECT_TRUE(first[2]);
    EXPECT_TRUE(first[3]);
}

TEST_F(PropBehavioursTest, ARefillStoppedByATemplateWithoutASceneObjectTakesBackWhatItHung) {
    // Builds a coconut, then a bare holder, in turn.
    auto good = CoconutTemplate();
    // The counter is shared with the builder, which outlives this scope's copy inside the
    // template. Even calls give a coconut and odd calls a bare holder, so each refill of two
    // points hangs one good object before it fails: calls 0 and 1 first, then 2 and 3 on the
    // retry.
    auto calls = std::make_shared<int>(0);
    auto mixed = engine::ObjectTemplate::Create("Shell", [good, calls](engine::Transform* parent) {
        return (*calls)++ % 2 == 0 ? good->Instantiate(parent) : engine::GameObject::Create("Shell", parent);
    });
    SceneTapToDrop* tree = Tree(2, 1, 2, mixed);
    // The first refill has already been tried by the time Tree returns.
    EXPECT_EQ(log.Count("The object: Shell is not an SceneObject"), 1);
    EXPECT_EQ(tree->Spawned(), 0);
    EXPECT_EQ(tree->Hanging(), 0);
    StepSeconds(0.7f);
    EXPECT_FALSE(tree->DropReady());
    // 2.7 s have now passed, enough for one retry after RefillTime but not for a second, hence
    // exactly two messages.
    StepSeconds(2.0f);  // the timed retry fails the same way and leaves nothing behind
    EXPECT_EQ(log.Count("The object: Shell is not an SceneObject"), 2);
    EXPECT_EQ(tree->Spawned(), 0);
    // The good coconut must be destroyed, not merely dropped from the tree's lists.
    EXPECT_EQ(engine::GameObject::Find("CoconutHolder"), nullptr);
}

TEST_F(PropBehavioursTest, AFloatDroppedBelowTheSurfaceSinksOrLandsAtZeroAndBobs) {
    // Water on layer 24 with its surface just below the floor's top.
    engine::GameObject* water = engine::GameObject::Create("Water");
    water->SetLayer(24);
    // The box is 1 high and centred at -0.55, so the surface lies at -0.05. It covers x -3 to 3
    // and z 1 to 5, which includes the drop point.
    water->transform()->SetPosition(engine::Vector3(0, -0.55f, 3));
    water->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(6, 1, 4));
    Step();
    struct Case {
        bool sinkable;
        float y;
        bool sunk;
        bool bobs;
    };
    // Both floats are aimed at y -1, below the surface. The sinkable one keeps that target and is
    // marked sunk; the other is raised to 0 and bobs there.
    const Case cases[] = {{true, -1.0f, true, false}, {false, 0.0f, false, true}};
    int n = 0;
    for (const Case& c : cases) {
        auto* floatable = Clickable<SceneFloatable>("Tube" + std::to_string(n++), engine::Vector3(0, 0, 3),
                                                    [&c](SceneFloatable* f) { f->Sinkable = c.sinkable; });
        engine::GameObject* go = floatable->gameObject();
        const engine::Vector3 target = floatable->DropTargetOverride(engine::Vector3(0, -1, 3));
        EXPECT_FLOAT_EQ(target.y, c.y) << c.sinkable;
        // Sunk is decided while the target is worked out, before EndDrop is called.
        EXPECT_EQ(floatable->Sunk, c.sunk) << c.sinkable;
        go->transform()->SetPosition(target);
        floatable->EndDrop();
        StepSeconds(0.5f);
        EXPECT_EQ(floatable->Bobbing(), c.bobs) << c.sinkable;
        // Dragged, the bob stops.
        floatable->OnDragStart(target);
        Step();
        EXPECT_FALSE(floatable->Bobbing());
        floatable->OnDragEnd(target);
        // Both cases use the same spot, so the first float is removed, and a frame run, before the
        // second is made.
        engine::Object::Destroy(go);
        Step();
    }
}

TEST_F(PropBehavioursTest, TapsDuringACooldownDoNothingAtAllAndCooldownZeroAcceptsAtOnce) {
    const struct {
        float cooldown;
        int taps;  // base taps out of two quick ones
    } cases[] = {{0.0f, 2}, {1.0f, 1}};
    int n = 0;
    for (const auto& c : cases) {
        engine::SkeletonAnimation* skeleton = Skeleton("Ant" + std::to_string(n));
        int done = 0;
        auto* prop = Clickable<SceneClickableAnim>("AntMound" + std::to_string(n++), engine::Vector3(0, 0, 3),
                                                   [&](SceneClickableAnim* p) {
                                                       auto* spine = p->gameObject()->AddComponent<SpineUtil>();
                                                       spine->Animation = skeleton;
                                                       p->SpineAnim = spine;
                                                       p->TapAnim = "tap";
                                                       p->IdleAnim = "idle";
                                                       p->Cooldown = c.cooldown;
                                                       p->_petReactTrigger = PetReactTrigger::AntHill;
                                                       p->OnAnimDone = [&done] { ++done; };
                                                   });
        // The log is emptied so that the count below covers this case's two taps alone.
        log.Clear();
        Tap(prop);
        StepSeconds(0.1f);
        Tap(prop);
        EXPECT_EQ(log.Count("Clicked on Object."), c.taps) << c.cooldown;
        // 1.3 s after the first tap, both the 1 s cooldown and the 0.5 s tap animation are over,
        // so input is open again and the idle animation is back.
        StepSeconds(1.2f);
        EXPECT_TRUE(prop->InputAllowed());
        // With no cooldown the second tap interrupts the first one's animation, so the test asks
        // for at least one finished run, not one per tap.
        EXPECT_GE(done, 1);
        EXPECT_EQ(skeleton->GetCurrent(0)->animation().name, "idle");
    }
    // The events of both cases add up in one file: 2 + 1 = 3. The refused tap therefore reports
    // nothing.
    EXPECT_EQ(PropEventCount({"Habitat_Activity", "Ant_Mound", "Safari"}), 3);
}

TEST_F(PropBehavioursTest, ASwitchShowsItsObjectsByToggleOrUntilItsTimer) {
    const struct {
        bool toggle;
        bool onAfterSecondTap;
    } cases[] = {{true, false}, {false, true}};
    int n = 0;
    for (const auto& c : cases) {
        engine::GameObject* light = engine::GameObject::Create("Light" + std::to_string(n));
        auto* lamp = Clickable<SceneToggleable>("Lamp" + std::to_string(n++), engine::Vector3(0, 0, 3), [&](SceneToggleable* t) {
            // The empty entry checks that a gap in the list is skipped when the objects are
            // switched.
            t->Objects = {light, nullptr};
            t->Toggle = c.toggle;
            t->RefreshTime = 0.5f;
            t->DisableTime = 3.0f;
        });
        Step();
        // The light was created active; the lamp itself has hidden it at the start.
        EXPECT_FALSE(light->activeSelf());
        Tap(lamp);
        EXPECT_TRUE(light->activeSelf());
        Tap(lamp);  // not ready yet: ignored
        EXPECT_TRUE(light->activeSelf());
        StepSeconds(0.6f);
        Tap(lamp);
        // At 0.6 s the 0.5 s refresh is over and the tap counts. A toggling lamp goes off, while a
        // timed one stays on.
        EXPECT_EQ(light->activeSelf(), c.onAfterSecondTap) << c.toggle;
        StepSeconds(3.0f);  // the first timer switches a timed lamp off
        EXPECT_FALSE(light->activeSelf()) << c.toggle;
    }
}

TEST_F(PropBehavioursTest, ADoorDoesNothingWhileNavigationIsBlockedAndNamesAMissingTarget) {
    int actions = 0;
    auto* door = Clickable<Clickable_GoTo>("Door", engine::Vector3(0, 0, 3), [&](Clickable_GoTo* d) {
        d->Action = [&actions] { ++actions; };
    });
    bool blocked = true;
    // The hook reads the variable on each call, so changing `blocked` below takes effect without
    // installing it again.
    HabitatHooks::SetNavigationBlocked([&blocked] { return blocked; });
    Tap(door);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(log.Count("The Target Scene is Empty."), 0);
    blocked = false;
    Tap(door);
    EXPECT_EQ(actions, 1);
    // No target scene was set. The Action still runs, and the empty target is logged once, by the
    // unblocked tap only.
    EXPECT_EQ(log.Count("The Target Scene is Empty."), 1);
}

TEST_F(PropBehavioursTest, ASceneEventTriggerPlaysOnceUntilReset) {
    engine::GameObject* go = engine::GameObject::Create("Seagull");
    auto* clickable = go->AddComponent<ClickableAnimation>();
    Step();
    clickable->TriggerAnimation("Fly");
    EXPECT_TRUE(clickable->Animating());
    // The reset is sent by name, so a renamed handler would show up here as a wrong result, not as
    // a compile error.
    EXPECT_EQ(clickable->SendMessage("ResetTrigger"), 1);
    EXPECT_FALSE(clickable->Animating());
    clickable->TriggerParticles();  // no emitter: nothing
}

}  // namespace
