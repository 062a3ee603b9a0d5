// Listener lists that other listeners change while they deliver (run under ASan).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"

namespace {

using engine::ListenerList;

// A listener object that removes its entry when it is destroyed.
struct Subscriber {
    Subscriber(ListenerList<int>& list, std::vector<std::string>& calls, std::string name)
        : list(list), calls(calls), name(std::move(name)) {
        // The callable captures this, so the entry must not outlive the object, and the object
        // must stay at its address.
        id = list.Add([this](int v) { this->calls.push_back(this->name + std::to_string(v)); });
    }
    ~Subscriber() { list.Remove(id); }
    // Held by reference and used in the destructor, so the list has to outlive its subscribers.
    ListenerList<int>& list;
    std::vector<std::string>& calls;
    std::string name;
    int id = 0;
};

TEST(ListenerListTest, ListenerDeletedByAnotherDuringASendIsNotCalled) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    std::unique_ptr<Subscriber> victim;
    // Added first, so it runs before the victim's entry. It captures the pointer by reference
    // because the victim is created afterwards.
    list.Add([&](int v) {
        calls.push_back("killer" + std::to_string(v));
        victim.reset();  // its destructor takes its entry out mid-send
    });
    victim = std::make_unique<Subscriber>(list, calls, "victim");
    auto after = std::make_unique<Subscriber>(list, calls, "after");
    list.Send(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer1", "after1"}));
    // Three entries were added and the victim's is gone, which leaves the killer and after.
    EXPECT_EQ(list.size(), 2u);

    // Deleted again before its first call: never called.
    calls.clear();
    std::unique_ptr<Subscriber> self;
    // Runs just before self's own entry in the same send, so self is removed without ever being
    // called. In the second send the pointer is already null and the reset does nothing.
    list.Add([&](int) { self.reset(); });
    self = std::make_unique<Subscriber>(list, calls, "self");
    list.Send(2);
    list.Send(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer2", "after2", "killer3", "after3"}));
}

TEST(ListenerListTest, SelfRemovalAdditionsAndNestedSends) {
    ListenerList<> list;
    std::vector<std::string> calls;
    int self = 0;
    // The id is captured by reference: it is assigned when Add returns, before the first Send
    // reads it.
    self = list.Add([&] {
        calls.push_back("self");
        list.Remove(self);  // its callable stays alive until the send ends
        calls.push_back("self still running");
    });
    // An entry added during a send waits for the next one. The first send therefore records no
    // "added", and the second records one although the adder has put in another by then.
    list.Add([&] {
        calls.push_back("adder");
        if (calls.size() < 10) list.Add([&] { calls.push_back("added"); });
    });
    list.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "self still running", "adder"}));
    calls.clear();
    list.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
    // Removing an id a second time returns false, and an empty callable is not accepted: Add
    // returns 0 for it.
    EXPECT_FALSE(list.Remove(self));
    EXPECT_EQ(list.Add(nullptr), 0);
}

TEST(ListenerListTest, ListenerOfADestroyedObjectIsSkipped) {
    engine::Engine engine;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    ListenerList<bool> list;
    int calls = 0;
    // Tied to the owner, so the entry needs no explicit Remove when the owner is destroyed.
    list.Add(owner, [&](bool) { ++calls; });
    engine::Ref<engine::GameObject> ref(owner);
    // Added second, so the owner's listener has already run once when the owner is destroyed; that
    // is the single call counted.
    list.Add([&](bool) { engine::Object::DestroyImmediate(ref.Get()); });
    list.Send(true);
    EXPECT_EQ(calls, 1);
    list.Send(true);  // the owner is gone: its listener is dropped
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.size(), 1u);
}

TEST(ListenerListTest, EngineListsSurviveRemovalDuringDelivery) {
    engine::Engine engine;
    std::vector<std::string> calls;
    int second = 0;
    // Registered before the second listener and reads its id by reference, so the id is set by the
    // time SetPaused delivers.
    engine::Application::AddPauseListener([&](bool) {
        calls.push_back("first");
        engine::Application::RemovePauseListener(second);
    });
    second = engine::Application::AddPauseListener([&](bool) { calls.push_back("second"); });
    engine::Application::SetPaused(true);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    // A log sink that removes another sink while a line is delivered.
    std::vector<std::string> seen;
    int other = 0;
    // Registered first, so it takes the other sink out before the line reaches it, and nothing is
    // seen.
    int remover = engine::Log::AddSink([&](const engine::LogLine&) { engine::Log::RemoveSink(other); });
    other = engine::Log::AddSink([&](const engine::LogLine& line) { seen.push_back(line.text); });
    engine::Log::Info("one");
    EXPECT_TRUE(seen.empty());
    // This sink refers to a local variable, so it has to be removed before the test returns.
    engine::Log::RemoveSink(remover);
}

}  // namespace
