// The navigation bar over real place changes: its layout and back-button look per place, the
// badge of newly unlocked pets (hidden at 0), the badge's pop timings, and the handlers, which
// are inert while navigation is blocked.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/AudioItem.h"
#include "content/saves/SaveManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/ui/Image.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/widgets/DoodleColorsUtil.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace navigationbartest {

// The places of these tests: name, parent, back-button look.
struct BarPlace {
    const char* Name;
    const char* Parent;
    NavigationButtonType Style;
};
// Landing is its own parent, which makes it the root. The style is what a place asks for; Landing
// asks for Back and yet the bar shows no back button there.
const BarPlace kBarPlaces[] = {
    {"Landing", "Landing", NavigationButtonType::Back},  {"Lobby", "Landing", NavigationButtonType::Back},
    {"Habitat", "Lobby", NavigationButtonType::Back},    {"PetGallery", "Lobby", NavigationButtonType::Back},
    {"PetSalon", "Habitat", NavigationButtonType::Cancel}, {"PetWash", "Habitat", NavigationButtonType::None},
    {"PetInventory", "Habitat", NavigationButtonType::Back}, {"PetFeed", "Habitat", NavigationButtonType::Cancel},
};

class NavigationBarTest : public PlaceFixture {
protected:
    NavigationBarTest() { Include("SaveManager"); }

    void SetUp() override {
        PlaceFixture::SetUp();
        for (const BarPlace& place : kBarPlaces) {
            // Captured by value, so the loader owns its data and does not depend on the loop's
            // reference when the place is opened later.
            const BarPlace copy = place;
            engine::SceneManager::Register(place.Name, [this, copy](engine::Scene&) {
                auto* made = engine::GameObject::Create(copy.Name)->AddComponent<TestPlace>();
                made->Script.Parent = copy.Parent;
                made->NavigationStyle = copy.Style;
                made->Events = &events;
            });
        }
        save = Get<SaveManager>("SaveManager");
        // The call takes a change and not a total: 3 here makes the badge read 3, and a later -3
        // brings it back to 0.
        save->SaveNewlyUnlockedPets(3, false);

        auto item = std::make_shared<AudioItem>("General_Button_Press");
        item->Clips.push_back(engine::AudioClip::Create("General_Button_Press_0", 1, 1000, std::vector<float>(100, 0.5f)));
        engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/Misc/General_Button_Press/1", [item] { return item; },
                                                         {"Misc"});
        ASSERT_TRUE(RunOn(sound, sound->AddLabel("Misc")));
        // The plays have to be written to the log, because the badge test counts them there.
        engine::AudioLog::SetEnabled(true);
    }

    void TearDown() override {
        // The blocking callback is static and one test's version refers to a local variable. It
        // has to be cleared even when that test stops early, or a later call would read a variable
        // that no longer exists.
        Navigation_Ctrl::SetNavigationBlocked({});
        PlaceFixture::TearDown();
        for (const BarPlace& place : kBarPlaces) engine::SceneManager::Unregister(place.Name);
    }

    // Goes to the place and lets the bar enter; the bar, or nullptr when it is not active.
    Navigation_Ctrl* VisitWithBar(const std::string& scene) {
        if (!Visit(scene)) return nullptr;
        // Being in the place is not enough: the bar needs some frames to enter, and
        // GetActiveDialog returns it once it is active.
        Step(4);
        return dialogs->GetActiveDialog<Navigation_Ctrl>();
    }

    // An unset reference counts as not shown, so the checks do not have to test for it first.
    static bool Shown(const engine::Ref<StandardButton>& button) { return button && button->gameObject()->activeSelf(); }

    SaveManager* save = nullptr;
};

TEST_F(NavigationBarTest, TheBarIsLaidOutForEachPlace) {
    struct Case {
        const char* place;
        bool back;
        bool red;  // the Cancel look
        bool pets;
    };
    const Case cases[] = {
        {"Landing", false, false, false}, {"Lobby", true, false, true},     {"Habitat", true, false, true},
        {"PetGallery", true, false, true}, {"PetSalon", true, true, false}, {"PetWash", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Navigation_Ctrl* bar = VisitWithBar(c.place);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Shown(bar->BackButton), c.back);
        // Colour and icon are checked even where the button is hidden, since the layout sets them
        // for those places too.
        EXPECT_EQ(bar->BackButton->Color, c.red ? StandardColor::Red : StandardColor::Gold);
        EXPECT_EQ(bar->BackButton->Icon, c.red ? ButtonIcon::Close : ButtonIcon::Back);
        EXPECT_EQ(bar->BackButton->BackgroundImg->color(),
                  DoodleColorsUtil::GetStandardColor(c.red ? StandardColor::Red : StandardColor::Gold));
        EXPECT_EQ(Shown(bar->PetsButton), c.pets);
        EXPECT_EQ(bar->NewPetsContainer->activeSelf(), c.pets) << "3 new pets: the badge goes with the pets button";
        if (c.pets) {
            EXPECT_EQ(bar->NewPetsText->text(), "3");
        }
    }
}

TEST_F(NavigationBarTest, TheBadgeHidesAtACountOfZero) {
    Navigation_Ctrl* bar = VisitWithBar("Lobby");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->NewPetsContainer->activeSelf());
    save->SaveNewlyUnlockedPets(-3, false);  // the pets have been seen
    // The open bar still shows the old count after the save has changed; this call makes it read
    // the amount again.
    bar->UpdateNewPetAmount();
    EXPECT_FALSE(bar->NewPetsContainer->activeSelf()) << "no stale \"0\"";

    // Goes through a place without the pets button, so that coming back lays the bar out anew. The
    // layout shows the button again but must not bring back the empty badge with it.
    ASSERT_NE(VisitWithBar("PetSalon"), nullptr);
    bar = VisitWithBar("Lobby");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Shown(bar->PetsButton));
    EXPECT_FALSE(bar->NewPetsContainer->activeSelf());
}

TEST_F(NavigationBarTest, TheBadgePopsAfterAQuarterSecondWithThePressSoundAndCallsBackHalfASecondLater) {
    Navigation_Ctrl* bar = VisitWithBar("Lobby");
    ASSERT_NE(bar, nullptr);
    engine::Transform* badge = bar->NewPetsContainer->transform();
    int calls = 0;
    // Drops what the visit has logged, so the counts below cover this animation alone.
    log.Clear();
    bar->AnimateNewPetAmount([&] { ++calls; });
    // Checked before any frame has passed: the badge is shrunk at once and does not stay visible
    // during the wait.
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.0f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.0f) << "still waiting";
    // 0.2 + 0.45 = 0.65 s in total, while the pop is under way. The sound has not played yet; the
    // next check, at 0.8 s, finds it played once.
    StepSeconds(0.45f);
    EXPECT_GT(badge->localScale().x, 0.9f) << "EaseOutBack reaches past 1 before it settles";
    EXPECT_EQ(log.Count("[Audio] play General_Button_Press_"), 0);
    StepSeconds(0.15f);  // 0.8 s
    EXPECT_FLOAT_EQ(badge->localScale().x, 1.0f);
    EXPECT_EQ(log.Count("[Audio] play General_Button_Press_"), 1);
    // The callback is pinned between two checks: not yet at 1.2 s, done at 1.3 s.
    StepSeconds(0.4f);  // 1.2 s
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1f);  // 1.3 s
    EXPECT_EQ(calls, 1);
    // One more second shows that the callback is not repeated.
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);

    // Calling an empty std::function throws, so the animation has to check for one before it calls
    // back. The badge must still reach full size.
    bar->AnimateNewPetAmount({});  // no callback
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(badge->localScale().x, 1.0f);
}

TEST_F(NavigationBarTest, TheHandlersGoBackOpenTheShelfAndTheFeedingAndAreInertWhileBlocked) {
    Navigation_Ctrl* bar = VisitWithBar("Habitat");
    ASSERT_NE(bar, nullptr);
    bool blocked = true;
    // The callback reads the variable each time it is asked, so changing it below lifts the block
    // without setting a new callback.
    Navigation_Ctrl::SetNavigationBlocked([&] { return blocked; });
    log.Clear();
    bar->HandleBackButton();
    bar->HandleMyPetsButton();
    bar->HandlePetFeedButton();
    Step(5);
    // This also proves that no line with \"Pressed\" exists yet, so the button lines found further
    // down must come from the calls made after the block.
    EXPECT_FALSE(log.Contains("Pressed"));
    EXPECT_FALSE(log.Contains("Attempt Transition"));
    EXPECT_EQ(CurrentName(), "Habitat");

    blocked = false;
    bar->HandleMyPetsButton();
    ASSERT_TRUE(UntilReady());
    EXPECT_TRUE(log.Contains("MyPets Button Pressed"));
    EXPECT_EQ(CurrentName(), "PetInventory");
    std::string returnTo;
    // Opening the shelf leaves the place to return to in Habitat's own saved state, so that is
    // where it is read back from.
    places->GetLocationStateSave("Habitat", true)->GetString(LocationController::DEST, "ReturnLocation", returnTo);
    EXPECT_EQ(returnTo, "Habitat");

    Step(4);
    // The bar is fetched again after a change of place, once it has entered there, instead of
    // relying on the earlier pointer.
    bar = dialogs->GetActiveDialog<Navigation_Ctrl>();
    ASSERT_NE(bar, nullptr);
    bar->HandleBackButton();
    ASSERT_TRUE(UntilReady());
    EXPECT_TRUE(log.Contains("Back Button Pressed"));
    EXPECT_EQ(CurrentName(), "Habitat") << "the parent of the test shelf";

    Step(4);
    bar = dialogs->GetActiveDialog<Navigation_Ctrl>();
    ASSERT_NE(bar, nullptr);
    bar->HandlePetFeedButton();
    ASSERT_TRUE(UntilReady());
    EXPECT_TRUE(log.Contains("PetFeed Button Pressed"));
    EXPECT_EQ(CurrentName(), "PetFeed");
}

TEST_F(NavigationBarTest, AShowWithoutDataKeepsTheLastLook) {
    Navigation_Ctrl* bar = VisitWithBar("PetSalon");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ButtonType(), NavigationButtonType::Cancel);
    // Hiding does not destroy the bar: the same object is shown again and the old pointer is still
    // used below.
    dialogs->Hide<Navigation_Ctrl>();
    Step(2);
    dialogs->Show<Navigation_Ctrl>();
    Step(4);
    EXPECT_EQ(bar->ButtonType(), NavigationButtonType::Cancel);
    EXPECT_EQ(bar->BackButton->Color, StandardColor::Red);
    // Passing null explicitly differs from a show without data: the first resets the look to Back,
    // the second leaves it as it was.
    bar->SetData(nullptr);
    EXPECT_EQ(bar->ButtonType(), NavigationButtonType::Back) << "no data means Back";
}

}  // namespace navigationbartest
