/*
 * Checks when a manager can be reached through the static Manager accessors. The accessors are
 * read first with no director in place, then with a director whose sequence holds two managers,
 * before and after RegisterManagers. The last step destroys the director and expects the lookup to
 * go back to null, so callers must be ready for null at both ends of a director's life.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "StartupTestKit.h"
#include "core/StartManager.h"
#include "places/DialogManager.h"

using namespace startup_test;

namespace {

class ManagerLocatorTest : public StartupFixture {};

TEST_F(ManagerLocatorTest, EveryPropertyIsEmptyWithoutADirector) {
    // The accessors return different pointer types. Each converts to const void*, which lets one
    // vector hold them all and one loop compare them with null.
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
    ASSERT_EQ(properties.size(), 22u);
    // The null results below mean something only while no director exists, so that is asserted
    // first.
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
    // The manager is found while still Uninitialized: being registered is enough, and a caller may
    // get one that has not started yet.
    EXPECT_EQ(start->InitState(), InitState::Uninitialized);
    EXPECT_EQ(Manager::DialogManager(), dialogs);
    EXPECT_EQ(director->GetManager<ManagerBase>(), nullptr);  // no lookup by base class

    engine::Object::Destroy(director->gameObject());
    // The lookup is read again only after a frame has been stepped past the Destroy call.
    eng->Step();
    EXPECT_EQ(Manager::StartManager(), nullptr);
}

}  // namespace
