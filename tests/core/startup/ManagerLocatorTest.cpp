/*
 * Checks how the static Manager properties find their managers through the ManagerDirector. A
 * property gives null without a director, before registration and after the director is destroyed.
 * Registration walks the initialization groups in order and stops at the first class seen twice,
 * which leaves the managers before it findable and those after it unknown. Being listed for
 * activation alone makes a manager active but not findable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "core/startup/StartManager.h"
#include "places/dialogs/DialogManager.h"
#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

class ManagerLocatorTest : public StartupFixture {};

TEST_F(ManagerLocatorTest, EveryPropertyIsEmptyWithoutADirector) {
    // The lambdas delay each lookup until the loop below runs, and const void* gives pointers to
    // unrelated classes one common type.
    const std::vector<std::function<const void*()>> properties = {
        [] { return Manager::StartManager(); },       [] { return Manager::DialogManager(); },
        [] { return Manager::AssetManager(); },       [] { return Manager::ArtOrganizer(); },
        [] { return Manager::LocationManager(); },    [] { return Manager::PermissionsManager(); },
        [] { return Manager::SoundManager(); },       [] { return Manager::MusicManager(); },
        [] { return Manager::InputManager(); },       [] { return Manager::KeystrokeManager(); },
        [] { return Manager::PetBuilder(); },         [] { return Manager::DataManager(); },
        [] { return Manager::OnBoardingManager(); },  [] { return Manager::SaveManager(); },
        [] { return Manager::UnlockManager(); },      [] { return Manager::LocalizationManager(); },
        [] { return Manager::PetBubbleManager(); },   [] { return Manager::AnalyticsManager(); },
        [] { return Manager::SessionManager(); },     [] { return Manager::MiniGameManager(); },
        [] { return Manager::SeasonalContentManager(); }, [] { return Manager::OnboardingManager(); },
    };
    // Guards the list itself: whoever adds or drops a row has to change this number knowingly.
    ASSERT_EQ(properties.size(), 22u);
    // Without this precondition the null results below could come from an empty director and would
    // prove less.
    ASSERT_EQ(ManagerDirector::Inst(), nullptr);
    for (size_t i = 0; i < properties.size(); ++i) EXPECT_EQ(properties[i](), nullptr) << i;
}

TEST_F(ManagerLocatorTest, RegisteredManagerIsFoundAtOnceByItsExactClassOnly) {
    ManagerDirector* director = MakeDirector();
    auto* start = Make<StartManager>("StartManager");
    auto* dialogs = Make<DialogManager>("DialogManager");
    director->InitializationSequence.Groups = {{"One", {start, dialogs}}};
    EXPECT_EQ(Manager::StartManager(), nullptr);  // not before registration
    director->RegisterManagers();
    EXPECT_EQ(Manager::StartManager(), start);
    // Registering makes a manager findable but does not start it, so callers may get one that is
    // still uninitialized.
    EXPECT_EQ(start->InitState(), InitState::Uninitialized);
    EXPECT_EQ(Manager::DialogManager(), dialogs);
    // Both registered managers can be held as ManagerBase, yet asking for that class finds
    // neither, as the lookup goes by exact class.
    EXPECT_EQ(director->GetManager<ManagerBase>(), nullptr);  // no lookup by base class

    engine::Object::Destroy(director->gameObject());
    // Destroy takes effect with the frame, so the locator is checked after a step.
    eng->Step();
    EXPECT_EQ(Manager::StartManager(), nullptr);
}

TEST_F(ManagerLocatorTest, DuplicateEndsRegistrationAndTheLocatorFindsOnlyThoseBefore) {
    ManagerDirector* director = MakeDirector();
    auto* start = Make<StartManager>("StartManager");
    auto* dialogs = Make<DialogManager>("DialogManager");
    auto* dialogsAgain = Make<DialogManager>("DialogManager (2)");
    auto* sound = Make<SoundManager>("SoundManager");
    // The order carries the test: start and dialogs are accepted, dialogsAgain ends the walk, and
    // sound behind it is never reached.
    director->InitializationSequence.Groups = {{"One", {start, dialogs}}, {"Two", {dialogsAgain, sound}}};
    director->RegisterManagers();

    EXPECT_EQ(log.Count("[MgrDirector] Attempting to Register a duplicate Managers. This is forbidden."), 1);
    EXPECT_FALSE(log.Contains("Initializing Manager: SoundManager"));
    // The class is reported, not the object's name, which would be "DialogManager (2)".
    EXPECT_EQ(director->DuplicateManagerClass(), "DialogManager");
    EXPECT_EQ(Manager::StartManager(), start);
    EXPECT_EQ(Manager::DialogManager(), dialogs);
    EXPECT_EQ(Manager::SoundManager(), nullptr);
    // Registration ended before "Left Overs" was formed.
    EXPECT_TRUE(director->ActivationSequence.Groups.empty());
}

TEST_F(ManagerLocatorTest, ManagerOnlyInTheActivationSequenceIsActivatedButNotFound) {
    ManagerDirector* director = MakeDirector();
    auto* a = Make<TestMgr<1>>("A");
    auto* music = Make<MusicManager>("MusicManager");
    director->InitializationSequence.Groups = {{"One", {a}}};
    // The music manager is left out of the initialization groups on purpose, so registration does
    // not see it.
    director->ActivationSequence.Groups = {{"Act", {music}}};
    director->RegisterManagers();
    EXPECT_EQ(Manager::MusicManager(), nullptr);

    bool initialized = false;
    // Activation may start only after initialization has reported, hence two flags and two waits.
    // The callbacks write to locals by reference, so the routines must end within this test.
    director->StartRoutine(director->InitializeManagers([&](InitResult, const std::string&) { initialized = true; }));
    ASSERT_TRUE(StepUntil([&] { return initialized; }));
    bool done = false;
    director->StartRoutine(director->ActivateManagers([&](InitResult, const std::string&) { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // Active although the locator returned null for it above: activation works from its own
    // sequence and not from the registered managers alone.
    EXPECT_EQ(music->InitState(), InitState::Active);
    EXPECT_EQ(a->InitState(), InitState::Active);  // via "Left Overs"
    EXPECT_TRUE(director->Activated);
}

}  // namespace
