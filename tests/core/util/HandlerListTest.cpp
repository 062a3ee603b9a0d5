/*
 * Drives a HandlerList with objects that add a callback to themselves when built and remove it
 * when destroyed. Each handler call appends its name and the delivered number to the global log
 * g_handled, and the tests compare that log after each Deliver. The During hook runs inside a
 * handler, so a test can delete, add, clear or deliver again while the list is still being walked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Callback.h"
#include "core/util/HandlerList.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

std::vector<std::string> g_handled;

using IntHandlers = HandlerList<Callback<int>>;

// A handler object that takes its handler out of the list when it is deleted.
struct HandlerOwner {
    IntHandlers& List;
    std::string Name;
    std::function<void()> During;

    // The callback is bound to this object's address and List is kept as a reference, so the list
    // has to outlive the owner. The fixture holds the list as a member, which outlasts the owners
    // local to a test.
    HandlerOwner(IntHandlers& list, std::string name) : List(list), Name(std::move(name)) {
        List.Add(Callback<int>(this, &HandlerOwner::On));
    }
    ~HandlerOwner() { List.Remove(Callback<int>(this, &HandlerOwner::On)); }
    void On(int n) {
        // Logged before During runs, so a nested delivery shows up after the call that started it:
        // a1, then a9.
        g_handled.push_back(Name + std::to_string(n));
        if (During) During();
    }
    void Other(int n) { g_handled.push_back(Name + ".Other" + std::to_string(n)); }
};

class HandlerListTest : public ::testing::Test {
protected:
    void SetUp() override { g_handled.clear(); }
    // Empties the log as it returns it, so each check sees just the calls made since the previous
    // one.
    std::vector<std::string> Handled() {
        auto out = g_handled;
        g_handled.clear();
        return out;
    }
    using Strings = std::vector<std::string>;
    IntHandlers list;
};

TEST_F(HandlerListTest, OrderDuplicatesAndRemovalOfTheLastEqualEntry) {
    HandlerOwner a(list, "a");
    HandlerOwner b(list, "b");
    list.Add(Callback<int>(&a, &HandlerOwner::On));  // twice: heard twice
    list.Add(Callback<int>());                       // empty: not added
    EXPECT_EQ(list.Count(), 3);
    list.Deliver(1);
    EXPECT_EQ(Handled(), (Strings{"a1", "b1", "a1"}));

    // The entries are a, b, a. Taking out the last a leaves a, b, which the next delivery shows as
    // a2, b2; taking out the first would give b2, a2.
    EXPECT_TRUE(list.Remove(Callback<int>(&a, &HandlerOwner::On)));
    EXPECT_FALSE(list.Remove(Callback<int>(&a, &HandlerOwner::Other)));  // same target, other method
    list.Deliver(2);
    EXPECT_EQ(Handled(), (Strings{"a2", "b2"}));
    EXPECT_TRUE(list.Contains(Callback<int>(&b, &HandlerOwner::On)));
}

TEST_F(HandlerListTest, HandlerDeletedByAnotherDuringADeliveryIsNotCalled) {
    auto* first = new HandlerOwner(list, "first");
    auto* second = new HandlerOwner(list, "second");
    HandlerOwner third(list, "third");
    // The delete runs second's destructor, which calls Remove on the list in the middle of
    // Deliver. The walk must skip second and still reach third.
    first->During = [&second] {
        delete second;
        second = nullptr;
    };
    list.Deliver(1);
    EXPECT_EQ(Handled(), (Strings{"first1", "third1"}));
    EXPECT_EQ(list.Count(), 2);
    delete first;
    list.Deliver(2);
    EXPECT_EQ(Handled(), (Strings{"third2"}));
}

TEST_F(HandlerListTest, HandlerThatDeletesItselfRemovesItselfInItsDestructor) {
    auto* once = new HandlerOwner(list, "once");
    HandlerOwner after(list, "after");
    once->During = [once] { delete once; };
    list.Deliver(1);
    // A second delivery shows that the entry is really gone: just after2 joins the log.
    list.Deliver(2);
    EXPECT_EQ(Handled(), (Strings{"once1", "after1", "after2"}));
}

TEST_F(HandlerListTest, AddedDuringADeliveryHearsFromTheNextOneAndDeliveriesNest) {
    HandlerOwner a(list, "a");
    std::unique_ptr<HandlerOwner> late;
    int depth = 0;
    a.During = [&] {
        if (!late) late = std::make_unique<HandlerOwner>(list, "late");
        // The counter stops endless recursion, as the nested delivery calls this hook again. late
        // was added before Deliver(9) began, so it hears 9, but it misses the outer 1 that was
        // already under way.
        if (depth++ == 0) list.Deliver(9);
    };
    list.Deliver(1);
    EXPECT_EQ(Handled(), (Strings{"a1", "a9", "late9"}));
    list.Deliver(2);
    EXPECT_EQ(Handled(), (Strings{"a2", "late2"}));
}

TEST_F(HandlerListTest, ClearDuringADeliverySkipsTheRest) {
    HandlerOwner a(list, "a");
    HandlerOwner b(list, "b");
    // b is dropped before its turn. Both owners still call Remove when they go out of scope, and
    // by then the list no longer holds them.
    a.During = [this] { list.Clear(); };
    list.Deliver(1);
    EXPECT_EQ(Handled(), (Strings{"a1"}));
    EXPECT_TRUE(list.Empty());
}

// Unlike HandlerOwner, this component never removes its own handler, so the list itself has to
// notice that the target is destroyed.
class HandlerListPet : public engine::Component {
public:
    void On(int n) { g_handled.push_back("pet" + std::to_string(n)); }
};

TEST_F(HandlerListTest, HandlerOfADestroyedObjectIsSkippedAndDropped) {
    engine::Engine eng;
    auto* pet = engine::GameObject::Create("Pet")->AddComponent<HandlerListPet>();
    HandlerOwner a(list, "a");
    list.Add(Callback<int>(pet, &HandlerListPet::On));
    a.During = [pet] { engine::Object::DestroyImmediate(pet->gameObject()); };
    EXPECT_EQ(list.Count(), 2);
    list.Deliver(1);  // the pet goes before its turn
    EXPECT_EQ(Handled(), (Strings{"a1"}));
    // Delivering also dropped the dead entry, so the count falls from 2 to 1.
    EXPECT_EQ(list.Count(), 1);
    // The hook would otherwise use the destroyed pet again on the next delivery.
    a.During = nullptr;
    list.Deliver(2);
    EXPECT_EQ(Handled(), (Strings{"a2"}));
}

}  // namespace
