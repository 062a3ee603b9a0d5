/*
 * Puts the signal table through adding, sending, removing and clearing, and checks both who was
 * called and what was logged. A listener is a target plus a method, kept in a list per signal
 * kind; the first one in a list fixes the argument types, and later adds, sends and removals must
 * match them. Listeners write their calls to one shared record, while a log capture holds the
 * messages, and both are emptied between checks. Hooks that run inside a call change the table,
 * send again or delete targets in the middle of a send. The table lives in the engine, so one must
 * exist before the first listener is added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::LogLevel;

namespace {

// Outlives every listener, so a call stays on record even when its target is deleted during the
// send.
std::vector<std::string> g_calls;

// One method per argument shape. OnNone and OnOther share a shape, and so do OnBrush and
// OnBrushCopy, which lets tests change the method and keep the types.
struct Listener {
    std::string Name;
    std::function<void()> During;  // run inside OnNone, after recording the call

    explicit Listener(std::string name) : Name(std::move(name)) {}

    void OnNone() {
        // Recorded before the hook runs, so in nested sends the outer call stands ahead of the
        // calls it causes.
        g_calls.push_back(Name + ".OnNone");
        if (During) During();
    }
    void OnOther() { g_calls.push_back(Name + ".OnOther"); }
    void OnBrush(const std::string& id) { g_calls.push_back(Name + ".OnBrush(" + id + ")"); }
    // Takes by value what OnBrush takes by const reference; both fit the same list, since the
    // shape is the plain std::string.
    void OnBrushCopy(std::string id) { g_calls.push_back(Name + ".OnBrushCopy(" + id + ")"); }
    void OnNumber(int n) { g_calls.push_back(Name + ".OnNumber(" + std::to_string(n) + ")"); }
    void OnColor(const SwatchData&) { g_calls.push_back(Name + ".OnColor"); }
    void OnObject(SceneObject*) { g_calls.push_back(Name + ".OnObject"); }
    // The enum is printed as its number, so type 12 with loop true reads OnAnim(12,loop).
    void OnAnim(AnimType type, bool loop) {
        g_calls.push_back(Name + ".OnAnim(" + std::to_string(static_cast<int>(type)) + "," + (loop ? "loop" : "once") +
                          ")");
    }
};

// The table belongs to the engine: every test starts with none.
class SignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        g_calls.clear();
    }
    // Runs after the locals of a test body are gone, so listeners that remove themselves in their
    // destructor still find the engine.
    void TearDown() override { eng.reset(); }

    // The capture holds exactly one line, of that level and text.
    void ExpectOnlyLine(LogLevel level, const std::string& text) {
        // The assertion guards the index 0 below. When it fails only this helper returns, the log
        // is not cleared, and the test goes on.
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
        EXPECT_EQ(log.Lines()[0].level, level);
        EXPECT_EQ(log.Lines()[0].text, text);
        log.Clear();
    }

    // Hands over the calls and empties the record, so each check sees only what happened since the
    // one before.
    std::vector<std::string> Calls() {
        auto calls = g_calls;
        g_calls.clear();
        return calls;
    }

    using Strings = std::vector<std::string>;
    std::unique_ptr<engine::Engine> eng;
    // Built with the fixture, before SetUp makes the engine, and still there when TearDown
    // destroys it.
    engine::LogCapture log;
};

// Followed by the name of the kind. Tests use this message as proof that a kind has no entry left,
// since it is logged only then.
const std::string kMissingEntry = "Cannot Remove Listener. Event Table does not contain the event name: ";

TEST_F(SignalTest, SendWithoutListenersDoesNothingAndLogsNothing) {
    Signal::Send<SignalType::GameStartUpComplete>();
    // The typed form knows the kind's argument types, so a literal can stand for a std::string
    // here.
    Signal::Send<SignalType::SelectBrush>("crayon");
    Signal::Send(SignalType::TracingRedrawComplete, 3);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, ListenersAreEqualByTargetAndMethod) {
    Listener a("a"), b("b");
    Signal::AddListener<SignalType::SelectBrush>(&a, &Listener::OnBrush);
    Signal::AddListener<SignalType::SelectBrush>(&b, &Listener::OnBrush);      // same method, other target
    Signal::AddListener<SignalType::SelectBrush>(&a, &Listener::OnBrushCopy);  // same target, other method
    EXPECT_TRUE(log.Lines().empty());

    Signal::Send<SignalType::SelectBrush>("pen");
    // Calls come in the order of adding, and all three listeners were kept as different ones.
    EXPECT_EQ(Calls(), (Strings{"a.OnBrush(pen)", "b.OnBrush(pen)", "a.OnBrushCopy(pen)"}));

    Signal::RemoveListener<SignalType::SelectBrush>(&b, &Listener::OnBrush);
    Signal::Send<SignalType::SelectBrush>(std::string("marker"));
    EXPECT_EQ(Calls(), (Strings{"a.OnBrush(marker)", "a.OnBrushCopy(marker)"}));

    // A removal builds a new callback; it matches the stored one.
    Signal::RemoveListener(SignalType::SelectBrush, Callback<std::string>(&a, &Listener::OnBrush));
    // The removal was given a Callback of plain std::string, yet it matched a listener added
    // through the typed form from a const reference method.
    Signal::Send<SignalType::SelectBrush>("chalk");
    EXPECT_EQ(Calls(), (Strings{"a.OnBrushCopy(chalk)"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, TwoArgumentsArriveInOrder) {
    Listener a("a");
    Signal::AddListener<SignalType::SelectPetAnimation>(&a, &Listener::OnAnim);
    // The number only has to pass through unchanged; it need not match a named value.
    Signal::Send<SignalType::SelectPetAnimation>(static_cast<AnimType>(12), true);
    EXPECT_EQ(Calls(), (Strings{"a.OnAnim(12,loop)"}));
}

TEST_F(SignalTest, SafeFormRefusesADuplicateListener) {
    Listener a("a");
    // With the method as a template argument its name is known at compile time, and the warning
    // can print OnBrush.
    Signal::AddListener<SignalType::SelectBrush, &Listener::OnBrush>(&a);
    Signal::AddListener<SignalType::SelectBrush, &Listener::OnBrush>(&a);
    ExpectOnlyLine(LogLevel::Warning,
                   "Error - You are trying to register the same signal Listener twice: SelectBrush-OnBrush");

    // Without a compile-time name the method is shown by its type.
    Signal::AddListener<SignalType::SelectBrush>(&a, &Listener::OnBrush);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    // A search with rfind from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(log.Lines()[0].text.rfind(
                  "Error - You are trying to register the same signal Listener twice: SelectBrush-", 0),
              0u);
    // How a compiler spells a method type varies, so only the part that marks a member pointer of
    // Listener is looked for.
    EXPECT_NE(log.Lines()[0].text.find("Listener::*"), std::string::npos) << log.Lines()[0].text;
    log.Clear();

    Signal::Send<SignalType::SelectBrush>("pen");
    // A single call after three adds: both refused ones left the list alone, and the pointer form
    // was recognised as the same listener as the template form.
    EXPECT_EQ(Calls(), (Strings{"a.OnBrush(pen)"}));

    // One removal empties the kind.
    Signal::RemoveListener<SignalType::SelectBrush, &Listener::OnBrush>(&a);
    Signal::Send<SignalType::SelectBrush>("pen");
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, UnsafeFormAddsTwiceAndRemovalTakesTheLastOccurrence) {
    Listener a("a"), b("b");
    // The last argument false turns off the check for duplicates, so the same listener can be in
    // the list twice.
    Signal::AddListener<SignalType::GameStartUpComplete>(&a, &Listener::OnNone, false);
    Signal::AddListener<SignalType::GameStartUpComplete>(&b, &Listener::OnNone, false);
    Signal::AddListener<SignalType::GameStartUpComplete>(&a, &Listener::OnNone, false);
    Signal::Send<SignalType::GameStartUpComplete>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone", "b.OnNone", "a.OnNone"}));

    Signal::RemoveListener<SignalType::GameStartUpComplete>(&a, &Listener::OnNone);
    Signal::Send<SignalType::GameStartUpComplete>();
    // From a, b, a the last a is taken, which leaves a, b; taking the first would have left b, a.
    EXPECT_EQ(Calls(), (Strings{"a.OnNone", "b.OnNone"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, RemovingAListenerThatIsNotThereChangesNothing) {
    Listener a("a"), b("b");
    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    // The kind has an entry but neither pair is in it: b has the right method on the wrong target,
    // and OnOther is the wrong method on the right target. Both removals are silent, unlike one
    // for a kind with no entry.
    Signal::RemoveListener<SignalType::Undo>(&b, &Listener::OnNone);
    Signal::RemoveListener<SignalType::Undo>(&a, &Listener::OnOther);
    EXPECT_TRUE(log.Lines().empty());
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
}

TEST_F(SignalTest, RemovingTheLastListenerDropsTheKindsEntry) {
    Listener a("a");
    Signal::AddListener<SignalType::Redo>(&a, &Listener::OnNone);
    EXPECT_TRUE(Signal::HasListenerType(SignalType::Redo, Callback<>(&a, &Listener::OnNone)));
    Signal::RemoveListener<SignalType::Redo>(&a, &Listener::OnNone);
    EXPECT_TRUE(log.Lines().empty());

    // Asked of the listing first, because it shows the state without logging; the second removal
    // then proves the same by its message.
    EXPECT_EQ(Signal::RegisteredListeners().find("Redo"), std::string::npos);
    Signal::RemoveListener<SignalType::Redo>(&a, &Listener::OnNone);
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Redo");

    // A new first listener may have any shape again.
    Signal::AddListener(SignalType::Redo, Callback<int>(&a, &Listener::OnNumber));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, ListenerRemovedDuringASendIsNotCalledByIt) {
    Listener a("a"), b("b"), once("once");
    // Runs again in the second send, when b is already gone. That stays silent because a itself
    // keeps the entry alive.
    a.During = [&] { Signal::RemoveListener<SignalType::AddPetOpened>(&b, &Listener::OnNone); };
    once.During = [&] { Signal::RemoveListener<SignalType::AddPetOpened>(&once, &Listener::OnNone); };
    Signal::AddListener<SignalType::AddPetOpened>(&once, &Listener::OnNone);
    Signal::AddListener<SignalType::AddPetOpened>(&a, &Listener::OnNone);
    Signal::AddListener<SignalType::AddPetOpened>(&b, &Listener::OnNone);

    Signal::Send<SignalType::AddPetOpened>();
    // The first listener leaves the list during its own call and a still gets its turn, while b is
    // removed before its turn and is not called.
    EXPECT_EQ(Calls(), (Strings{"once.OnNone", "a.OnNone"}));
    Signal::Send<SignalType::AddPetOpened>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignalTest, ClearingDuringASendSkipsTheRestOfThatSend) {
    Listener a("a"), b("b");
    // The whole table is emptied while this list is being walked, so the send must notice that b
    // is no longer registered.
    a.During = [] { Signal::ClearAll(); };
    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    Signal::AddListener<SignalType::Undo>(&b, &Listener::OnNone);
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
    Signal::Send<SignalType::Undo>();
    EXPECT_TRUE(Calls().empty());
}

// Listeners that remove themselves when they are deleted, as components do.
struct SignalSelfRemover {
    std::string Name;
    std::function<void()> During;

    // Registers itself under its own address, so the object has to stay where it was built until
    // its destructor removes it.
    explicit SignalSelfRemover(std::string name) : Name(std::move(name)) {
        Signal::AddListener<SignalType::Undo>(this, &SignalSelfRemover::OnUndo);
    }
    ~SignalSelfRemover() { Signal::RemoveListener<SignalType::Undo>(this, &SignalSelfRemover::OnUndo); }
    void OnUndo() {
        // The name goes on record first because During may delete this object.
        g_calls.push_back(Name);
        if (During) During();
    }
};

TEST_F(SignalTest, ListenerDeletedByAnotherDuringASendIsNotCalled) {
    auto* first = new SignalSelfRemover("first");
    auto* second = new SignalSelfRemover("second");
    SignalSelfRemover third("third");
    // Captures the pointer by reference so that it can be set to null; a further run would then
    // delete null, which does nothing.
    first->During = [&second] {
        delete second;
        second = nullptr;
    };
    Signal::Send<SignalType::Undo>();
    // The second is deleted before its turn, and its destructor shortens the list during the walk;
    // the third must be neither skipped nor called twice.
    EXPECT_EQ(Calls(), (Strings{"first", "third"}));
    // The destructor takes the first listener out as well, so the next send finds only the third.
    delete first;
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(Calls(), (Strings{"third"}));
}

TEST_F(SignalTest, ListenerThatDeletesItselfRemovesItselfInItsDestructor) {
    auto* once = new SignalSelfRemover("once");
    SignalSelfRemover after("after");
    once->During = [once] { delete once; };
    Signal::Send<SignalType::Undo>();
    Signal::Send<SignalType::Undo>();
    // Losing the entry that is being called does not make the send pass over the one behind it,
    // and the second send reaches only the listener that is left.
    EXPECT_EQ(Calls(), (Strings{"once", "after", "after"}));
    EXPECT_TRUE(log.Lines().empty());
}

// An engine component that never removes its listener.
class SignalForgetfulPet : public engine::Component {
public:
    // Writes a fixed word and uses no member of its own.
    void OnUndo() { g_calls.push_back("pet"); }
};

TEST_F(SignalTest, ListenerOfADestroyedObjectIsSkippedAndDropped) {
    engine::GameObject* go = engine::GameObject::Create("Pet");
    auto* pet = go->AddComponent<SignalForgetfulPet>();
    Listener a("a");
    // Destroys the pet's object at once, inside the call to a. Since a was added first, the pet is
    // still waiting for its turn.
    a.During = [go] { engine::Object::DestroyImmediate(go); };
    // Given as a template argument so that the listing further down can print the method by name.
    Signal::AddListener<SignalType::Undo, &Listener::OnNone>(&a);
    Signal::AddListener<SignalType::Undo>(pet, &SignalForgetfulPet::OnUndo);

    Signal::Send<SignalType::Undo>();  // the pet goes before its turn
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
    // The object is gone after the first send, so the hook must not run again with its old
    // pointer.
    a.During = nullptr;
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
    // The pet never removed itself, yet only a is listed: its entry was dropped once the object
    // was found to be gone.
    EXPECT_EQ(Signal::RegisteredListeners(),
              "-------------- SIGNAL LISTENERS -------------\n"
              "\n"
              "    Undo - Callback\n"
              "         (anonymous namespace)::Listener / OnNone\n");

    // A kind whose only listener is gone loses its entry at the next send.
    auto* other = engine::GameObject::Create("Other")->AddComponent<SignalForgetfulPet>();
    Signal::AddListener<SignalType::Redo>(other, &SignalForgetfulPet::OnUndo);
    engine::Object::DestroyImmediate(other->gameObject());
    Signal::Send<SignalType::Redo>();
    EXPECT_TRUE(Calls().empty());
    // Nothing of a is registered for this kind; the call is only a probe, and its message shows
    // that the entry itself has gone.
    Signal::RemoveListener<SignalType::Redo>(&a, &Listener::OnNone);
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Redo");

    // Before any send, such a kind takes a listener of any shape again.
    auto* third = engine::GameObject::Create("Third")->AddComponent<SignalForgetfulPet>();
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<>(third, &SignalForgetfulPet::OnUndo));
    engine::Object::DestroyImmediate(third->gameObject());
    // The old list had no arguments and this listener takes an int. It is accepted without a
    // warning because the only listener that fixed the old shape is dead.
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<int>(&a, &Listener::OnNumber));
    EXPECT_TRUE(log.Lines().empty());
    Signal::Send(SignalType::TracingRedrawComplete, 4);
    EXPECT_EQ(Calls(), (Strings{"a.OnNumber(4)"}));
}

TEST_F(SignalTest, NewEngineStartsWithAnEmptyTable) {
    Listener a("a");
    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    // The old engine has to go before the new one is built; a plain assignment would construct the
    // second while the first still exists.
    eng.reset();
    eng = std::make_unique<engine::Engine>();
    Signal::Send<SignalType::Undo>();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Signal::RegisteredListeners(), "-------------- SIGNAL LISTENERS -------------\n\n");
}

TEST_F(SignalTest, ListenerAddedDuringASendHearsOnlyLaterSends) {
    Listener a("a"), late("late");
    bool added = false;
    a.During = [&] {
        // The hook runs on each send, and a second add of the same listener would log a duplicate
        // warning.
        if (added) return;
        added = true;
        Signal::AddListener<SignalType::ScanDialogOpened>(&late, &Listener::OnNone);
    };
    Signal::AddListener<SignalType::ScanDialogOpened>(&a, &Listener::OnNone);

    Signal::Send<SignalType::ScanDialogOpened>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
    Signal::Send<SignalType::ScanDialogOpened>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone", "late.OnNone"}));
}

TEST_F(SignalTest, ListenerMaySendTheSameKindAgain) {
    Listener a("a"), b("b");
    int depth = 0;
    a.During = [&] {
        // Only the first call sends again; without the counter each nested call would send once
        // more without end.
        if (depth++ == 0) Signal::Send<SignalType::StartSlideRace>();
    };
    Signal::AddListener<SignalType::StartSlideRace>(&a, &Listener::OnNone);
    Signal::AddListener<SignalType::StartSlideRace>(&b, &Listener::OnNone);
    Signal::Send<SignalType::StartSlideRace>();
    // The outer call to a comes first, then the whole nested send to a and b, and only then the
    // outer send goes on to b.
    EXPECT_EQ(Calls(), (Strings{"a.OnNone", "a.OnNone", "b.OnNone", "b.OnNone"}));
}

TEST_F(SignalTest, ListOfAnotherShapeRefusesTheListener) {
    Listener a("a"), b("b");
    // Fixes the list to one SwatchData argument, against which the cases below are refused.
    Signal::AddListener<SignalType::SelectColor>(&a, &Listener::OnColor);

    struct Case {
        std::function<void()> add;
        std::string expected;
    };
    // The names in the messages count arguments and leave out their types. A std::string listener
    // therefore reads the same on both sides of the first message, although the types differ and
    // it is refused.
    const Case cases[] = {
        {[&] { Signal::AddListener(SignalType::SelectColor, Callback<std::string>(&b, &Listener::OnBrush)); },
         "Error - Attempting to add listener of type: Callback`1, shoudl be type: Callback`1"},
        {[&] { Signal::AddListener(SignalType::SelectColor, Callback<>(&b, &Listener::OnNone)); },
         "Error - Attempting to add listener of type: Callback, shoudl be type: Callback`1"},
        {[&] { Signal::AddListener(SignalType::SelectColor, Callback<AnimType, bool>(&b, &Listener::OnAnim)); },
         "Error - Attempting to add listener of type: Callback`2, shoudl be type: Callback`1"},
    };
    for (const auto& c : cases) {
        c.add();
        ExpectOnlyLine(LogLevel::Warning, c.expected);
    }

    // The list still holds just the first listener.
    Signal::RemoveListener<SignalType::SelectColor>(&a, &Listener::OnColor);
    // The first removal took out the only listener and the entry with it. Had one of the refused
    // listeners slipped in, the entry would still exist and this message would not come.
    Signal::RemoveListener<SignalType::SelectColor>(&a, &Listener::OnColor);
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "SelectColor");
}

TEST_F(SignalTest, ListFixedByAnUntypedFirstListenerRefusesTypedCalls) {
    Listener a("a"), b("b");
    // The untyped form does not hold the callback to the kind's own argument type, so an int
    // listener can start the list of a kind whose typed calls carry a string.
    Signal::AddListener(SignalType::SelectBrush, Callback<int>(&a, &Listener::OnNumber));

    Signal::AddListener<SignalType::SelectBrush>(&b, &Listener::OnBrush);
    ExpectOnlyLine(LogLevel::Warning, "Error - Attempting to add listener of type: Callback`1, shoudl be type: Callback`1");

    // The typed send brings a std::string to a list of int callbacks. It logs one warning and
    // calls nobody.
    Signal::Send<SignalType::SelectBrush>("pen");
    ExpectOnlyLine(LogLevel::Warning, "Signal Error - Callback is Null.");
    EXPECT_TRUE(Calls().empty());

    // There is an entry, so the complaint is about the type and is a warning, not the Info line
    // for a missing entry.
    Signal::RemoveListener<SignalType::SelectBrush>(&b, &Listener::OnBrush);
    ExpectOnlyLine(LogLevel::Warning, "Warning - Type signature does not match when attempting to remove listener.");

    // The untyped send deduces int from the literal 7, which is the shape the list has.
    Signal::Send(SignalType::SelectBrush, 7);
    EXPECT_EQ(Calls(), (Strings{"a.OnNumber(7)"}));
}

TEST_F(SignalTest, SendOfAnotherShapeReachesNoListener) {
    Listener a("a");
    Signal::AddListener<SignalType::NewEnvObject>(&a, &Listener::OnObject);

    // Types are compared as given and no pointer conversion is tried, so only a SceneObject
    // pointer reaches this list.
    Signal::Send(SignalType::NewEnvObject, static_cast<SceneMovable*>(nullptr));
    ExpectOnlyLine(LogLevel::Warning, "Signal Error - Callback is Null.");
    Signal::Send(SignalType::NewEnvObject);
    ExpectOnlyLine(LogLevel::Warning, "Signal Error - Callback is Null.");
    EXPECT_TRUE(Calls().empty());

    // A null argument is delivered like any other value; what counts is its static type.
    Signal::Send(SignalType::NewEnvObject, static_cast<SceneObject*>(nullptr));
    EXPECT_EQ(Calls(), (Strings{"a.OnObject"}));
    EXPECT_TRUE(log.Lines().empty());

    // The untyped send takes the argument types as given: a literal is no std::string.
    Signal::AddListener<SignalType::SelectBrush>(&a, &Listener::OnBrush);
    // Here the argument is deduced as a character pointer, where the typed send would have made a
    // string of it.
    Signal::Send(SignalType::SelectBrush, "pen");
    ExpectOnlyLine(LogLevel::Warning, "Signal Error - Callback is Null.");
    Signal::Send(SignalType::SelectBrush, std::string("pen"));
    EXPECT_EQ(Calls(), (Strings{"a.OnBrush(pen)"}));
}

TEST_F(SignalTest, EmptyListenersAreRefused) {
    Listener a("a");
    // A listener can be empty in three ways, and each is refused with the same warning: no target,
    // no method, or a callback built from nothing.
    void (Listener::*noMethod)() = nullptr;

    Signal::AddListener<SignalType::Undo>(static_cast<Listener*>(nullptr), &Listener::OnNone);
    ExpectOnlyLine(LogLevel::Warning, "Error - Listener Delegate is null");
    Signal::AddListener<SignalType::Undo>(&a, noMethod);
    ExpectOnlyLine(LogLevel::Warning, "Error - Listener Delegate is null");
    Signal::AddListener(SignalType::Undo, Callback<>());
    ExpectOnlyLine(LogLevel::Warning, "Error - Listener Delegate is null");

    // Nothing was added, so removal finds no entry before it looks at the listener.
    Signal::RemoveListener(SignalType::Undo, Callback<>());
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Undo");

    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    // Now that the kind has an entry, removal gets as far as the listener and warns that it is
    // null. The send after it shows that the list was left alone.
    Signal::RemoveListener(SignalType::Undo, Callback<>());
    ExpectOnlyLine(LogLevel::Warning, "warning - Listener is Null");
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));
}

TEST_F(SignalTest, ShapelessKindTakesTheShapeOfItsFirstListener) {
    Listener a("a"), b("b");
    // The kind itself sets no argument types, so this first listener makes it a list of one int.
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<int>(&a, &Listener::OnNumber));
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<>(&b, &Listener::OnNone));
    ExpectOnlyLine(LogLevel::Warning, "Error - Attempting to add listener of type: Callback, shoudl be type: Callback`1");

    Signal::Send(SignalType::TracingRedrawComplete, 5);
    EXPECT_EQ(Calls(), (Strings{"a.OnNumber(5)"}));
    // A send without arguments no longer fits, although the kind was free to take that shape
    // before its first listener.
    Signal::Send(SignalType::TracingRedrawComplete);
    ExpectOnlyLine(LogLevel::Warning, "Signal Error - Callback is Null.");
}

TEST_F(SignalTest, HasListenerTypeAnswersForListenersWithoutArguments) {
    Listener a("a");
    // OnOther is never added in this test, so a true answer can only come from the shape.
    const Callback<> probe(&a, &Listener::OnOther);

    // A query on a kind with no entry is false and also logs the line that removal uses, so asking
    // is not silent.
    EXPECT_FALSE(Signal::HasListenerType(SignalType::Undo, probe));
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Undo");

    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    EXPECT_TRUE(Signal::HasListenerType(SignalType::Undo, probe));  // any listener of the shape counts
    EXPECT_FALSE(Signal::HasListenerType(SignalType::Undo, Callback<>()));
    // Exactly one line also means that the successful query before it logged nothing.
    ExpectOnlyLine(LogLevel::Warning, "warning - Listener is Null");

    Signal::AddListener<SignalType::SelectBrush>(&a, &Listener::OnBrush);
    // The list takes a string and the probe takes nothing, so the answer is false with a warning
    // of its own, not the one for a missing entry.
    EXPECT_FALSE(Signal::HasListenerType(SignalType::SelectBrush, probe));
    ExpectOnlyLine(LogLevel::Warning, "Warning - Type signature does not match the requested type");
}

TEST_F(SignalTest, ClearingDropsEntries) {
    Listener a("a");
    Signal::AddListener<SignalType::Undo>(&a, &Listener::OnNone);
    Signal::AddListener<SignalType::Redo>(&a, &Listener::OnNone);

    Signal::ClearAllListenersForSignal(SignalType::Undo);
    // Clearing a kind that has no entry is silent, while removing a listener from such a kind logs
    // a line.
    Signal::ClearAllListenersForSignal(SignalType::SelectPet);  // no entry: nothing happens
    EXPECT_TRUE(log.Lines().empty());
    Signal::Send<SignalType::Undo>();
    Signal::Send<SignalType::Redo>();
    // The one call belongs to the Redo send; if the Undo list had survived, the same text would be
    // here twice.
    EXPECT_EQ(Calls(), (Strings{"a.OnNone"}));

    Signal::ClearAll();
    Signal::Send<SignalType::Redo>();
    EXPECT_TRUE(Calls().empty());
    Signal::RemoveListener<SignalType::Redo>(&a, &Listener::OnNone);
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Redo");

    // Before any send, such a kind takes a listener of any shape again.
    auto* third = engine::GameObject::Create("Third")->AddComponent<SignalForgetfulPet>();
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<>(third, &SignalForgetfulPet::OnUndo));
    // Destroying the object does not touch the table. The list stays with a dead listener in it
    // until the next add has to deal with it.
    engine::Object::DestroyImmediate(third->gameObject());
    Signal::AddListener(SignalType::TracingRedrawComplete, Callback<int>(&a, &Listener::OnNumber));
    EXPECT_TRUE(log.Lines().empty());
    // The int reaches its listener, so the list now has the new shape and the old one is not in
    // the way.
    Signal::Send(SignalType::TracingRedrawComplete, 4);
    EXPECT_EQ(Calls(), (Strings{"a.OnNumber(4)"}));
}

TEST_F(SignalTest, RegisteredListenersListsKindsInValueOrder) {
    Listener a("a"), b("b");
    // Added first but listed last: kinds are sorted by their enum value, and listeners within a
    // kind keep the order of adding. The listing names the type and method of a listener but not
    // its object, so a and b look alike in it.
    Signal::AddListener<SignalType::SelectBrush, &Listener::OnBrush>(&a);
    Signal::AddListener<SignalType::GameStartUpComplete, &Listener::OnNone>(&a);
    Signal::AddListener<SignalType::GameStartUpComplete, &Listener::OnOther>(&b);

    EXPECT_EQ(Signal::RegisteredListeners(),
              "-------------- SIGNAL LISTENERS -------------\n"
              "\n"
              "    GameStartUpComplete - Callback\n"
              "         (anonymous namespace)::Listener / OnNone\n"
              "         (anonymous namespace)::Listener / OnOther\n"
              "    SelectBrush - Callback`1\n"
              "         (anonymous namespace)::Listener / OnBrush\n");

    Signal::ClearAll();
    EXPECT_EQ(Signal::RegisteredListeners(), "-------------- SIGNAL LISTENERS -------------\n\n");
}

// A target reached through different pointers to the same object is one target.
struct Padding {
    // The virtual destructor and the field give this base a size, which moves the next base away
    // from the start of the object.
    virtual ~Padding() = default;
    int Value = 0;
};
struct Handler {
    // Stores the address the method was really called with, so a wrongly adjusted pointer would
    // show up in Seen.
    void OnNone() { Seen.push_back(this); }
    std::vector<const Handler*> Seen;
};
// Handler is the second base, so a pointer to it differs from a pointer to the whole object.
struct Component : Padding, Handler {};

TEST_F(SignalTest, TargetIsTheObjectWhateverPointerNamesIt) {
    Component component;
    Handler* asHandler = &component;
    // Everything below depends on the two addresses being different; were they equal, even a plain
    // comparison of pointers would pass.
    ASSERT_NE(static_cast<void*>(asHandler), static_cast<void*>(&component));

    Signal::AddListener<SignalType::Undo>(&component, &Handler::OnNone);
    Signal::AddListener<SignalType::Undo>(asHandler, &Handler::OnNone);
    // One warning: the second add was seen as a duplicate although its pointer has another type
    // and another address.
    ASSERT_EQ(log.Lines().size(), 1u);
    log.Clear();

    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(component.Seen, (std::vector<const Handler*>{asHandler}));

    // Added through the whole object and removed through the base. The second removal then finds
    // no entry, which shows that the first one matched.
    Signal::RemoveListener<SignalType::Undo>(asHandler, &Handler::OnNone);
    Signal::RemoveListener<SignalType::Undo>(&component, &Handler::OnNone);
    ExpectOnlyLine(LogLevel::Info, kMissingEntry + "Undo");
}

}  // namespace
