// Stacking in a scroll scene: snowmen judged at their finished size, snapping over a free
// compatible item, landing on a stack's top (also while the snap still runs), pulling an item out
// of the middle, forced drops over the item's own collider, destroyed items, unknown ids, and the
// counters behind stack ids and the depth rule's base order.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "core/shadows/ShadowComponent.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/live/PetReaction.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/StackManager.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

// Keeps the triggers in arrival order and discards the reaction passed with them. It hears nothing
// until a test registers it as a listener.
struct StackTriggerSpy {
    std::vector<PetReactTrigger> seen;
    void On(PetReactTrigger trigger, const PetReaction&) { seen.push_back(trigger); }
};

class StackTest : public CarryStageKit {
protected:
    // Runs after every test, including those that never registered the spy. The spy is a member of
    // the fixture, so its listener has to go before the fixture does, or a later signal would call
    // into a dead object.
    void TearDown() override {
        Signal::RemoveListener<SignalType::PetReactTrigger>(&spy, &StackTriggerSpy::On);
        CarryStageKit::TearDown();
    }

    // A unit prop with its stacking collider on a child, joined to the scene.
    SceneStackable* Item(const std::string& name, const engine::Vector3& at, StackType type = StackType::Snowman,
                         int order = 0, int finished = 3) {
        // The item is built on two levels: the root carries the scene object, the movable and the
        // collider used for dragging, while a child carries the stackable and a second collider on
        // its own layer.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer("SceneObject"));
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        // Boxes are one unit high, so an item resting on another has its centre exactly 1 above
        // the one below: 0.5, 1.5, 2.5.
        box->SetSize(engine::Vector3(1, 1, 0.6f));
        box->SetIsTrigger(true);
        auto* object = go->AddComponent<SceneObject>();
        object->Id = name;
        object->ObjCollider = box;
        go->AddComponent<SceneMovable>();
        engine::GameObject* part = engine::GameObject::Create(name + "Stack", go->transform());
        part->SetLayer(engine::LayerMask::NameToLayer("SceneStackable"));
        auto* collider = part->AddComponent<engine::BoxCollider>();
        collider->SetSize(engine::Vector3(1, 1, 0.6f));
        collider->SetIsTrigger(true);
        // The shadow is a root object of its own, just above the floor under the item, and is tied
        // to it only through MyObject.
        engine::GameObject* shadowObject = engine::GameObject::Create(name + "Shadow");
        shadowObject->transform()->SetPosition(engine::Vector3(at.x, 0.01f, at.z));
        auto* sprite = engine::GameObject::Create(name + "ShadowSprite", shadowObject->transform())
                           ->AddComponent<engine::SpriteRenderer>();
        auto* shadow = shadowObject->AddComponent<ShadowComponent>();
        shadow->MyObject = go->transform();
        shadow->Sprite = sprite;
        object->SetShadow(shadow);
        auto* stackable = part->AddComponent<SceneStackable>();
        stackable->CompatibleType = type;
        stackable->CorrectOrder = order;
        stackable->FinishedSize = finished;
        // Registration comes after all the parts are wired, and one step then runs, so a test
        // never gets an item that has not been through a frame.
        scroll->RegisterEnvObject(object);
        Step();
        return stackable;
    }
    static SceneMovable* Mov(SceneStackable* s) { return s->MyObject()->Movable.Get(); }
    // Reads the object that is moved, not the child that holds the stackable.
    static engine::Vector3 Pos(SceneStackable* s) { return s->MoveTarget()->transform()->position(); }
    // The interaction is set to Drag before the pick-up, and the pointer is placed on the item's
    // own current position.
    void PickUp(SceneStackable* s) {
        scroll->SetEnvObjectInteraction(InteractType::Drag, s->MyObject());
        scroll->PickUpObject(Screen(Pos(s)), Mov(s));
    }
    // Turns a world point into a pointer position with z zeroed. The second argument is the same
    // for every call, so only the target varies between tests.
    void CarryOver(const engine::Vector3& world) {
        const engine::Vector3 p = Screen(world);
        scroll->MoveObject(engine::Vector3(p.x, p.y, 0), engine::Vector3(1, 0, 0));
    }
    void Release(const engine::Vector3& world) {
        const engine::Vector3 p = Screen(world);
        scroll->DropObject(engine::Vector3(p.x, p.y, 0));
    }
    // Lists a stack from its base upwards. An unknown id gives an empty list, and an entry whose
    // item is gone shows as "-", so a stale entry would fail a comparison and not be skipped.
    std::vector<std::string> Names(const std::string& id) {
        std::vector<std::string> names;
        if (SceneStack* stack = scroll->StackMgr().Find(id))
            for (const auto& item : stack->Items) names.push_back(item ? item->MyObject()->Id : "-");
        return names;
    }
    // Three items stacked by hand at x, base at y 0.5.
    std::vector<SceneStackable*> Three(float x) {
        // Goes straight to the stack manager, with no pick-up or snap. Orders 0, 1, 2 with a
        // finished size of 3 make this a complete, correctly ordered snowman.
        std::vector<SceneStackable*> items;
        for (int i = 0; i < 3; ++i)
            items.push_back(Item("S" + std::to_string(i), engine::Vector3(x, 0.5f + static_cast<float>(i), 3), StackType::Snowman, i, 3));
        const std::string id = scroll->StackMgr().CreateStack(items[0]);
        scroll->StackMgr().AddItemToStack(id, items[1]);
        scroll->StackMgr().AddItemToStack(id, items[2]);
        return items;
    }

    StackTriggerSpy spy;
};

TEST_F(StackTest, ASnowmanIsJudgedAtItsFinishedSizeByTheOrderOfItsItems) {
    Signal::AddListener<SignalType::PetReactTrigger>(&spy, &StackTriggerSpy::On);
    struct Case {
        std::vector<int> orders;
        PetReactTrigger trigger;
        int events;
    };
    // The wrong build has to come first: the log is not cleared between cases, so the expected
    // activity counts are running totals, 0 and then 1.
    const Case cases[] = {{{1, 0, 2}, PetReactTrigger::SnowmanBuildWrong, 0},
                          {{0, 1, 2}, PetReactTrigger::SnowmanBuildCorrect, 1}};
    // Runs on across both cases so that names stay unique: Ball0 to Ball2, then Ball3 to Ball5.
    int n = 0;
    for (const Case& c : cases) {
        std::vector<SceneStackable*> items;
        for (int order : c.orders)
            items.push_back(Item("Ball" + std::to_string(n++), engine::Vector3(0, 0.5f, 3), StackType::Snowman, order, 3));
        spy.seen.clear();
        const std::string id = scroll->StackMgr().CreateStack(items[0]);
        scroll->StackMgr().AddItemToStack(id, items[1]);
        EXPECT_TRUE(spy.seen.empty()) << "judged before its finished size";
        scroll->StackMgr().AddItemToStack(id, items[2]);
        ASSERT_EQ(spy.seen.size(), 1u);
        EXPECT_EQ(spy.seen[0], c.trigger);
        EXPECT_TRUE(log.Contains("Added Item Stack: " + id + " - Item Count: 3"));
        EXPECT_EQ(log.Count("\"Activity_Name\":\"Snowman\""), c.events);
        for (SceneStackable* item : items) EXPECT_EQ(item->CurrentStack, id);
    }
    EXPECT_TRUE(log.Contains("\"Habitat\":\"Arctic\""));
    EXPECT_TRUE(log.Contains("Creating Stack: 0"));
    EXPECT_TRUE(log.Contains("Creating Stack: 1"));
}

TEST_F(StackTest, PullingTheMiddleOutPushesTheTopOffAndLeavesTheBaseAlone) {
    std::vector<SceneStackable*> items = Three(0.0f);
    StepSeconds(0.1f);
    const engine::Vector3 topFrom = Pos(items[2]);
    PickUp(items[1]);
    EXPECT_TRUE(log.Contains("Removing Item: S1 from stack: 0"));
    EXPECT_EQ(Names("0"), std::vector<std::string>{"S0"});
    EXPECT_EQ(items[0]->CurrentStack, "0");
    EXPECT_TRUE(items[1]->CurrentStack.empty());
    EXPECT_TRUE(items[2]->CurrentStack.empty());
    // While the push-off runs, the item can neither be moved nor hit by its collider; both are
    // restored by the time it has landed.
    EXPECT_FALSE(Mov(items[2])->AllowMovement);
    EXPECT_FALSE(items[2]->Collider->enabled());
    StepSeconds(0.7f);
    const engine::Vector3 topTo = Pos(items[2]);
    // The push may go either way on each axis, so only its size is checked: between 0.75 and 2
    // units along x and along z, with a small tolerance.
    for (float d : {topTo.x - topFrom.x, topTo.z - topFrom.z}) {
        EXPECT_GE(std::abs(d), 0.75f - 1e-3f);
        EXPECT_LE(std::abs(d), 2.0f + 1e-3f);
    }
    EXPECT_NEAR(topTo.y, 0.0f, 0.1f);  // on the floor
    EXPECT_TRUE(Mov(items[2])->AllowMovement);
    EXPECT_TRUE(items[2]->Collider->enabled());
    // Taking the base out ends the stack; its id is not reused.
    scroll->CheckDisturbStack(items[0]);
    EXPECT_EQ(scroll->StackMgr().Find("0"), nullptr);
    // No stack is left at this point, yet the next id is 1, because ids come from a counter and
    // not from the number of live stacks.
    EXPECT_EQ(scroll->StackMgr().CreateStack(items[0]), "1");
}

TEST_F(StackTest, CarryingOverAFreeCompatibleItemSnapsAndTheDropLandsOnItsTop) {
    SceneStackable* base = Item("Base", engine::Vector3(1, 0.5f, 3));
    SceneStackable* other = Item("Sand", engine::Vector3(-2, 0.5f, 3), StackType::Sandcastle);
    SceneStackable* carried = Item("Carried", engine::Vector3(-1, 0.5f, 2));
    PickUp(carried);
    StepSeconds(0.3f);
    // A snowman part held over a sandcastle part must neither snap nor leave an empty stack
    // behind.
    CarryOver(Pos(other));
    EXPECT_FALSE(carried->SnappedToStack) << "another kind";
    EXPECT_TRUE(scroll->StackMgr().Stacks().empty());
    CarryOver(Pos(base));
    EXPECT_TRUE(log.Contains("Creating Stack: 0"));
    EXPECT_EQ(base->CurrentStack, "0");
    EXPECT_TRUE(carried->SnappedToStack);
    EXPECT_TRUE(log.Contains("Snapping to the stack!"));
    ASSERT_TRUE(scroll->StackMgr().DragAnim());
    EXPECT_EQ(scroll->StackMgr().DragAnim()->Tag(), "snapToStack");
    // Dropping is held back until the snap has finished; 0.35 seconds later it is allowed again.
    EXPECT_FALSE(Mov(carried)->IsAbleToDrop());
    StepSeconds(0.35f);
    EXPECT_TRUE(log.Contains("Done positioning for the stack!"));
    EXPECT_TRUE(log.Contains("Enabling object drop!"));
    EXPECT_TRUE(Mov(carried)->IsAbleToDrop());
    // The snapped item hovers 0.7 above its resting place: base centre 0.5, plus one item height,
    // plus 0.7 gives 2.2. After the release it settles at 1.5.
    EXPECT_NEAR(Pos(carried).y, 0.5f + 1.0f + 0.7f, 1e-3f);
    EXPECT_NEAR(Pos(carried).x, 1.0f, 1e-3f);
    Release(Pos(base));
    EXPECT_EQ(Names("0"), (std::vector<std::string>{"Base", "Carried"}));
    StepSeconds(1.0f);
    EXPECT_NEAR(Pos(carried).y, 1.5f, 1e-3f);
    EXPECT_TRUE(carried->Collider->enabled());
}

TEST_F(StackTest, ADropWhileTheSnapRunsStopsItAndLandsOnTheTop) {
    SceneStackable* base = Item("Base", engine::Vector3(1, 0.5f, 3));
    SceneStackable* carried = Item("Carried", engine::Vector3(-1, 0.5f, 2));
    PickUp(carried);
    StepSeconds(0.3f);
    CarryOver(Pos(base));
    ASSERT_TRUE(scroll->StackMgr().DragAnim());
    // One step puts the snap under way without letting it finish, so the release interrupts it.
    Step();
    Release(Pos(base));
    EXPECT_FALSE(scroll->StackMgr().DragAnim());
    EXPECT_EQ(Names("0"), (std::vector<std::string>{"Base", "Carried"}));
    StepSeconds(1.0f);
    EXPECT_NEAR(Pos(carried).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Pos(carried).y, 1.5f, 1e-3f);
    // The snap's closing message must be absent, which shows that it was stopped and not run to
    // its end.
    EXPECT_FALSE(log.Contains("Enabling object drop!"));
    EXPECT_TRUE(carried->Collider->enabled());
}

TEST_F(StackTest, AForcedDropNeverStacksAnItemOntoItself) {
    SceneStackable* alone = Item("Alone", engine::Vector3(-2, 0.5f, 3));
    scroll->ForceDropObject(Mov(alone));
    EXPECT_TRUE(scroll->StackMgr().Stacks().empty());
    EXPECT_TRUE(alone->CurrentStack.empty());
    // Over a free item, with its own collider still on: a stack of two, each listed once.
    SceneStackable* base = Item("Base", engine::Vector3(1, 0.5f, 3));
    // At 1.6 the item sits 0.1 above the height of 1.5 where it would rest on the base.
    SceneStackable* above = Item("Above", engine::Vector3(1, 1.6f, 3));
    StepSeconds(1.0f);
    scroll->ForceDropObject(Mov(above));
    EXPECT_EQ(Names(base->CurrentStack), (std::vector<std::string>{"Base", "Above"}));
}

TEST_F(StackTest, UnknownIdsDoNothingAndADestroyedItemLeavesItsStack) {
    SceneStackable* item = Item("Lone", engine::Vector3(0, 0.5f, 3));
    scroll->StackMgr().AddItemToStack("7", item);
    EXPECT_TRUE(item->CurrentStack.empty());
    // Starts at -1 so that a callback that never ran can be told from one that answered false,
    // which gives 0. No step runs before the check, so the answer must come within the call
    // itself.
    int answered = -1;
    EXPECT_FALSE(scroll->StackMgr().SnapToStack("", item, [&](bool ok) { answered = ok ? 1 : 0; }));
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(scroll->StackMgr().SnapToStack("7", item));
    // A stack that is gone: the item just forgets its id.
    item->CurrentStack = "9";
    scroll->CheckDisturbStack(item);
    EXPECT_TRUE(item->CurrentStack.empty());

    std::vector<SceneStackable*> items = Three(2.0f);
    engine::Object::Destroy(items[2]->MyObject()->gameObject());
    Step(2);
    // The id is still 0, so the failed calls above used up no ids. The destroyed item is removed
    // from the list, not left as an empty entry.
    EXPECT_EQ(Names("0"), (std::vector<std::string>{"S0", "S1"}));
    EXPECT_TRUE(log.Contains("Removing Item: S2 from stack: 0"));
}

TEST_F(StackTest, TerminatingStopsThePushOffsWhereTheyAre) {
    std::vector<SceneStackable*> items = Three(-1.0f);
    StepSeconds(0.1f);
    scroll->CheckDisturbStack(items[0]);  // the base leaves: both above are pushed off
    EXPECT_EQ(scroll->StackMgr().Find("0"), nullptr);
    // Stops partway: the pull-out test above allows 0.7 seconds for a push-off to finish.
    StepSeconds(0.2f);
    const engine::Vector3 mid = Pos(items[1]), top = Pos(items[2]);
    scroll->StackMgr().Terminate();
    StepSeconds(1.0f);
    // Compared exactly, since a single further tween update would shift the item. Movement also
    // stays disallowed, because the end of the push, which would restore it, is never reached.
    EXPECT_EQ(Pos(items[1]), mid);
    EXPECT_EQ(Pos(items[2]), top);
    EXPECT_FALSE(Mov(items[2])->AllowMovement);
}

TEST_F(StackTest, StackIdsOnlyGrowAndTheBaseOrderRoundsHalvesToEven) {
    // Both prefixes draw on one counter, which is why Sand gets 2 and not 1. These ids start at 1,
    // whereas those from CreateStack start at 0.
    EXPECT_EQ(scroll->GetStackId("Snow"), "Snow1");
    EXPECT_EQ(scroll->GetStackId("Sand"), "Sand2");
    struct Case {
        float z;
        int order;
    };
    // The back wall is at 8: (8 - z) * 5 of 2.5, 7.5, 2.4 and -2.5.
    const Case cases[] = {{7.5f, 10}, {6.5f, 40}, {7.52f, 10}, {8.5f, -10}};
    // Steps are rounded and then multiplied by 5: 2.5 becomes 2 and gives 10, 7.5 becomes 8 and
    // gives 40, 2.4 becomes 2 and gives 10, and -2.5 becomes -2 and gives -10. A z beyond the back
    // wall therefore yields a negative order.
    for (const Case& c : cases) EXPECT_EQ(scroll->GetSpriteOrder(engine::Vector3(0, 0, c.z)), c.order) << c.z;
}

}  // namespace
