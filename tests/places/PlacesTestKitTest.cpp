// The places kit builds the managers of the layer's "Main" as the start-up does, and its options
// leave managers out or replace them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "tests/places/PlacesTestKit.h"

namespace {

// A type of its own, so that finding one under the name "DialogManager" proves the replacement was
// built and not the stock class.
class KitDialogManager : public DialogManager {};

class PlacesKitTest : public PlacesTestKit {
protected:
    // Keeps the director's order, so the comparisons below check the sequence of the groups as
    // well as their names.
    std::vector<std::string> GroupNames() const {
        std::vector<std::string> names;
        for (const auto& group : director_->InitializationSequence.Groups) names.push_back(group.GroupName);
        return names;
    }
};

TEST_F(PlacesKitTest, BuildsEveryManagerOfTheLayerUnderManagersInTheStartupGroups) {
    const char* names[] = {"InputManager",        "KeystrokeManager",       "AssetManager",     "DataManager",
                           "SaveManager",         "AnalyticsManager",       "SessionManager",   "MiniGameManager",
                           "LocalizationManager", "SeasonalContentManager", "SoundManager",     "MusicManager",
                           "PermissionsManager",  "DialogManager",          "LocationManager",  "OnboardingManager",
                           "OnBoardingManager"};
    for (const char* name : names) {
        // Looked up through the base class, so one loop serves managers of unrelated types.
        ManagerBase* manager = Get<ManagerBase>(name);
        ASSERT_NE(manager, nullptr) << name;
        EXPECT_EQ(manager->transform()->parent(), managersRoot_) << name;
    }
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Core", "Data", "Services", "Screens", "Features"}));
    EXPECT_EQ(Manager::DialogManager(), Get<DialogManager>("DialogManager"));
    EXPECT_EQ(Get<SaveManager>("SaveManager")->PhotoSaveLimit, 60);
    // The listener is made in the location manager's set-up function, so finding it shows that the
    // function ran.
    EXPECT_NE(engine::GameObject::Find("DefaultAudioListener"), nullptr);
}

class PlacesKitOptionsTest : public PlacesKitTest {
protected:
    // The options are set in the constructor because gtest runs it before SetUp.
    PlacesKitOptionsTest() {
        Only({"AssetManager", "SaveManager", "DialogManager"});
        // SaveManager is also in the Only list: leaving out wins, and the test expects null for
        // it. Include works the other way and adds LocationManager, which Only does not name.
        LeaveOut("SaveManager");
        Include("LocationManager");
        Replace("DialogManager", [](engine::GameObject* object) { return object->AddComponent<KitDialogManager>(); });
    }
};

TEST_F(PlacesKitOptionsTest, OnlyLeaveOutIncludeAndReplaceChooseTheManagers) {
    EXPECT_NE(Get<AssetManager>("AssetManager"), nullptr);
    EXPECT_EQ(Get<SaveManager>("SaveManager"), nullptr);
    EXPECT_EQ(Get<SoundManager>("SoundManager"), nullptr);
    EXPECT_NE(Get<LocationManager>("LocationManager"), nullptr);
    EXPECT_NE(Get<KitDialogManager>("DialogManager"), nullptr);
    // Groups left without a manager are dropped.
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Core", "Screens"}));
    // The static accessor has to agree with the kit's lookup and give null for a manager left out.
    EXPECT_EQ(Manager::SaveManager(), nullptr);
    UseEmptyAssets();
    EXPECT_TRUE(InitializeAll());
    EXPECT_TRUE(director_->Initialized);
}

}  // namespace
