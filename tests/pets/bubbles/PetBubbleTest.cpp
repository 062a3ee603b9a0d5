// The bubbles round a pet's head: the care options of a never-coloured pet, the slots the kinds
// take (and a full slot order), blocking, the hide that a display does not interrupt, custom
// sides, the clouds' life and directions, the first tap only, and one bubble destroyed while
// another hides.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/saves/SaveManager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/bubbles/PetButtonBubble.h"
#include "pets/bubbles/PetCloudBubble.h"
#include "pets/live/PetController.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// A single pet is built under a plain stage object, and the tests drive its bubble controller
// directly, apart from the care options, which go through the pet. Displaying a bubble gives it a
// slot round the head, sets the animator's side from that slot and starts a show animation. Hiding
// runs an animation of its own, and its end deactivates the object and gives the slot back. The
// bubble object outlives the hide and is used again by the next display, so the tests keep
// pointers to it across both. Since the animations need time, most checks follow a few steps.
const char* kBubblePets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"}
]})";

// A place named as the feeding place, where clouds sit higher.
class BubbleFeedStand : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}
};
// The setup lambda is empty because the place needs no content: the test that travels here depends
// on the name PetFeed alone.
const bool kFeedStand = LocationSceneTable::Add<BubbleFeedStand>({.Scene = "PetFeed"}, [](BubbleFeedStand&) {});

class PetBubbleTest : public PetsTestKit {
protected:
    PetBubbleTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kBubblePets);
        ASSERT_TRUE(InitializeAll());
        // The pet stands outside any scroll scene, so no request manager takes part in these
        // tests.
        stage = engine::GameObject::Create("Stage");
        pet = BuildPet("terrier", stage->transform());
        ASSERT_NE(pet, nullptr);
        // Points into the pet, so it is valid for as long as the pet is.
        bubbles = &pet->BubbleController();
    }
    // Fixes the display arguments the tests share. The 0.8 is the scale a shown bubble ends at and
    // the 1.35 is its distance from the head; later tests check against both numbers.
    PetBubble* Show(PetBubbleType type, float delay = 0.0f) {
        return bubbles->DisplayBubble(type, delay, 0.8f, 1.35f, true, false);
    }
    // Keeps the controller's order, so comparing the result with a list checks the order as well
    // as the contents.
    std::vector<PetBubbleType> ShowingTypes() const {
        std::vector<PetBubbleType> out;
        for (const PetBubble* b : bubbles->ShowingBubbles()) out.push_back(b->Type);
        return out;
    }

    engine::GameObject* stage = nullptr;
    PetController* pet = nullptr;
    PetBubbleController* bubbles = nullptr;
    // Being a fixture member, it exists before SetUp runs, so the message counts below cover the
    // set-up too.
    engine::LogCapture log;
};

TEST_F(PetBubbleTest, ANeverColouredPetOffersColourAndAColouredOneTheWash) {
    EXPECT_TRUE(pet->ShowOptions());
    EXPECT_EQ(ShowingTypes(), (std::vector<PetBubbleType>{PetBubbleType::Feed, PetBubbleType::Color,
                                                          PetBubbleType::Groom, PetBubbleType::Checkup}));
    // Colour stands in for the wash here, and no wash bubble has been made at all.
    EXPECT_EQ(bubbles->GetBubble(PetBubbleType::Wash).Get(), nullptr);
    PetBubble* color = bubbles->GetBubble(PetBubbleType::Color);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->gameObject()->name(), "Bubble_Color");
    EXPECT_EQ(color->transform()->parent(), pet->transform());
    EXPECT_EQ(color->ClassType(), PetBubbleClassType::Button);
    // The options leave the showing list once the hide has had its time, hence the steps before
    // the check.
    pet->HideOptions(false);
    StepSeconds(0.3f);
    EXPECT_TRUE(ShowingTypes().empty());

    SaveManager* save = Get<SaveManager>("SaveManager");
    // Creates the unlock record that is fetched and dereferenced below. Being unlocked does not
    // bring the wash back; the HasBeenColored flag does.
    save->UnlockPet("terrier", UnlockMethod::Debug, "", 1, false);
    EXPECT_EQ(bubbles->ShownType(PetBubbleType::Wash), PetBubbleType::Color);  // unlocked, never coloured
    save->GetPetUnlockRecord("terrier")->HasBeenColored = true;
    EXPECT_TRUE(pet->ShowOptions());
    // The wash leads the list, whereas colour came second after the feed.
    EXPECT_EQ(ShowingTypes(), (std::vector<PetBubbleType>{PetBubbleType::Wash, PetBubbleType::Feed,
                                                          PetBubbleType::Groom, PetBubbleType::Checkup}));
}

TEST_F(PetBubbleTest, FourButtonsTakeTheSidesAndACloudTheTop) {
    struct Case {
        PetBubbleType type;
        PetBubblePosition slot;
        const char* side;
    };
    const Case cases[] = {
        {PetBubbleType::Feed, PetBubblePosition::TopLeft, "IsLeft"},
        {PetBubbleType::Groom, PetBubblePosition::TopRight, "IsRight"},
        {PetBubbleType::Checkup, PetBubblePosition::Left, "IsLeft"},
        {PetBubbleType::Color, PetBubblePosition::Right, "IsRight"},
        {PetBubbleType::Happy, PetBubblePosition::Top, "IsTop"},  // the only free slot of either order
    };
    // Each bubble stays up while the next is shown, so the order of the table matters: Feed finds
    // everything free and takes TopLeft, while Checkup comes third and has to settle for Left.
    for (const Case& c : cases) {
        PetBubble* bubble = Show(c.type);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->Position(), c.slot) << EnumUtils::ToString(c.type);
        EXPECT_EQ(bubble->AnimatorSide(), c.side) << EnumUtils::ToString(c.type);
        EXPECT_EQ(bubbles->InSlot(c.slot), bubble);
    }
    // The animator's flags are read after two steps, not straight after the display.
    Step(2);
    PetBubble* feed = bubbles->GetBubble(PetBubbleType::Feed);
    EXPECT_TRUE(feed->_bubbleAnimator->GetBool("IsLeft"));
    // Buttons are drawn as speech and clouds as thoughts; the side flag is set separately from
    // that.
    EXPECT_TRUE(feed->_bubbleAnimator->GetBool("IsSpeech"));
    EXPECT_TRUE(bubbles->GetBubble(PetBubbleType::Happy)->_bubbleAnimator->GetBool("IsThought"));

    // Every slot taken: a further cloud takes Any, a later one takes Any over; the older stays
    // where it is, unregistered, and both still hide and free what they hold.
    PetBubble* love = Show(PetBubbleType::Love);
    EXPECT_EQ(love->Position(), PetBubblePosition::Any);
    EXPECT_EQ(bubbles->InSlot(PetBubblePosition::Any), love);
    PetBubble* sleepy = Show(PetBubbleType::Sleepy);
    EXPECT_EQ(bubbles->InSlot(PetBubblePosition::Any), sleepy);
    // The older cloud still reports Any although the slot now belongs to the newer one, so
    // Position and InSlot can disagree for it.
    EXPECT_EQ(love->Position(), PetBubblePosition::Any);
    // Has to reach the cloud that no slot points to any more, or it would stay in the two lists
    // checked below.
    bubbles->HideAllBubbles(0.0f);
    StepSeconds(0.3f);
    EXPECT_TRUE(ShowingTypes().empty());
    EXPECT_TRUE(bubbles->ActiveBubbles().empty());
}

TEST_F(PetBubbleTest, ARegisteredBubbleBlocksItsClassAndADisplayDuringTheHideIsIgnored) {
    PetBubble* feed = Show(PetBubbleType::Feed);
    // Set on a bubble that is already registered. It holds back clouds, so Happy is refused, while
    // Groom, a button, still appears.
    feed->_preventsClassType = PetBubbleClassType::Cloud;
    PetBubble* happy = Show(PetBubbleType::Happy);
    ASSERT_NE(happy, nullptr);  // made and returned, not shown
    EXPECT_FALSE(happy->IsActive());
    EXPECT_NE(Show(PetBubbleType::Groom), nullptr);
    EXPECT_TRUE(bubbles->GetBubble(PetBubbleType::Groom)->IsActive());
    feed->_preventsClassType = PetBubbleClassType::None;

    bubbles->HideBubble(PetBubbleType::Feed, 0.0f);
    // The hide animation exists after a step, and the assertion below relies on it.
    Step();
    ASSERT_TRUE(feed->HideAnim());
    const auto hide = feed->HideAnim();
    // The call still returns the bubble although it changes nothing, so a non-null result does not
    // prove that a display took place.
    EXPECT_EQ(Show(PetBubbleType::Feed), feed);
    EXPECT_EQ(feed->HideAnim(), hide);  // still hiding, not shown again
    StepSeconds(0.3f);
    EXPECT_FALSE(feed->IsActive());
    EXPECT_FALSE(feed->gameObject()->activeSelf());
    // The finished hide has cleared the slot, and the next display is accepted again.
    EXPECT_EQ(feed->Position(), PetBubblePosition::None);
    Show(PetBubbleType::Feed);
    EXPECT_TRUE(feed->IsActive());
}

TEST_F(PetBubbleTest, CustomSidesTurnPastThreeTenthsAndCustomTakesTheFirstFreeSlot) {
    struct Case {
        engine::Vector3 direction;
        const char* side;
    };
    // The limit itself does not count: 0.3 still points up, while 0.31 turns to the side. The left
    // mirrors this.
    const Case cases[] = {{{0.31f, 1, 0}, "IsRight"}, {{0.3f, 1, 0}, "IsTop"}, {{-0.3f, 1, 0}, "IsTop"},
                          {{-0.31f, 1, 0}, "IsLeft"}};
    // Loads the bubble without displaying it, which is enough for giving it positions.
    PetBubble* treat = bubbles->LoadBubble(PetBubbleType::Treat, 0.65f, 4.0f, false);
    ASSERT_NE(treat, nullptr);
    for (const Case& c : cases) {
        bubbles->SetBubbleCustomPosition(treat, PetBubblePosition::Top, c.direction);
        // The side comes from the direction passed in and not from the slot, which stays Top in
        // all four cases.
        EXPECT_EQ(treat->AnimatorSide(), c.side) << c.direction.x;
        EXPECT_EQ(treat->Position(), PetBubblePosition::Top);
    }
    bubbles->SetBubbleCustomPosition(treat, PetBubblePosition::Custom, engine::Vector3(0, 1, 0));
    // Custom is a request and not a slot: the bubble is registered under the first free numbered
    // one. Moving there also releases Top.
    EXPECT_EQ(treat->Position(), PetBubblePosition::Custom1);
    EXPECT_EQ(bubbles->InSlot(PetBubblePosition::Top), nullptr);
    PetBubble* flavor = bubbles->LoadBubble(PetBubbleType::Flavor, 0.65f, 4.0f, false);
    bubbles->SetBubbleCustomPosition(flavor, PetBubblePosition::Custom, engine::Vector3(0, 1, 0));
    // Custom1 is still held by the treat bubble, so the next one in line is taken.
    EXPECT_EQ(flavor->Position(), PetBubblePosition::Custom2);
    PetSpeechBubble* speech = bubbles->GetBubble(PetBubbleType::Treat);
    EXPECT_NE(speech, nullptr);
    // The result converts to the pointer type it is assigned to and gives null when the bubble is
    // of another class, so callers must check it. Feed is a button, hence null.
    PetSpeechBubble* notSpeech = bubbles->LoadBubble(PetBubbleType::Feed, 1, 1, true);
    EXPECT_EQ(notSpeech, nullptr);
}

TEST_F(PetBubbleTest, ADelayedCloudHidesTwoToTwoAndAHalfSecondsAfterItsShow) {
    PetBubble* cloud = Show(PetBubbleType::Dizzy, 1.0f);
    ASSERT_NE(cloud, nullptr);
    // The time of the display call, with the 1 s delay still to run.
    const float shown = engine::Time::time();
    auto* dizzy = dynamic_cast<PetCloudBubble*>(cloud);
    ASSERT_NE(dizzy, nullptr);
    EXPECT_GE(dizzy->LifeTime(), 2.0f);
    EXPECT_LE(dizzy->LifeTime(), 2.5f);
    float hideStart = -1.0f;
    while (engine::Time::time() - shown < 4.0f) {
        Step();
        // Records the first step on which a hide animation exists; later steps leave the value
        // alone.
        if (hideStart < 0.0f && cloud->HideAnim()) hideStart = engine::Time::time() - shown;
    }
    // The life counts from the call, so the delay is not added: the hide starts between 2 and 2.5
    // s and not between 3 and 3.5 s. The margins allow for seeing it one step at a time. If no
    // hide started, the value is still -1 and fails here.
    EXPECT_GE(hideStart, 2.0f - 0.02f);
    EXPECT_LE(hideStart, 2.5f + 0.05f);
    EXPECT_FALSE(cloud->IsActive());
}

TEST_F(PetBubbleTest, CloudDirectionsLeanOutAndRiseInTheFeedingPlace) {
    // About 0.707, the x and y of a unit vector at 45 degrees.
    const float r = std::sqrt(0.5f);
    const float offset = 1.35f;
    // Bubbles are placed from the head bone, or from the pet itself when it has none.
    engine::Transform* head = pet->headBone ? pet->headBone.Get() : pet->transform();
    struct Case {
        PetBubblePosition slot;
        engine::Vector3 direction;
    };
    // TopLeft leans out by a further 0.5 that TopRight does not have. At an offset of 1.35 its x
    // is (-0.5 - 0.707) * 1.35 = -1.63, against 0.707 * 1.35 = 0.95 for TopRight. Left gives -1.5
    // * 1.35 = -2.03.
    const Case cases[] = {{PetBubblePosition::TopLeft, {-0.5f - r, r, 0}}, {PetBubblePosition::TopRight, {r, r, 0}},
                          {PetBubblePosition::Left, {-1.5f, 0, 0}}};
    PetBubble* cloud = Show(PetBubbleType::Love);
    PetBubble* button = Show(PetBubbleType::Feed);
    for (const Case& c : cases) {
        bubbles->SetBubblePosition(cloud, c.slot, PetBubbleClassType::Cloud);
        const engine::Vector3 expected = head->position() + c.direction * offset;
        EXPECT_NEAR((cloud->transform()->position() - expected).Magnitude(), 0.0f, 1e-4f) << EnumUtils::ToString(c.slot);
    }
    // Taken relative to the head before travelling, so a head that moves in the meantime drops out
    // of the comparison.
    const engine::Vector3 buttonAt = button->transform()->position() - head->position();
    const engine::Vector3 cloudAt = cloud->transform()->position() - head->position();
    Get<LocationManager>("LocationManager")->GoTo("PetFeed");
    for (int i = 0; i < 200 && Get<LocationManager>("LocationManager")->CurrentLocationName() != "PetFeed"; ++i) Step();
    ASSERT_EQ(Get<LocationManager>("LocationManager")->CurrentLocationName(), "PetFeed");
    // Positions are worked out again here with the new place current. The cloud is still in Left,
    // the last slot of the loop, so the earlier measurement applies to it.
    cloud->CalculatePosition();
    button->CalculatePosition();
    // The rise is a flat 1.0 and is not multiplied by the offset of 1.35; the button in the same
    // place does not move.
    EXPECT_NEAR(cloud->transform()->position().y - head->position().y - cloudAt.y, 1.0f, 1e-4f);
    EXPECT_NEAR(button->transform()->position().y - head->position().y - buttonAt.y, 0.0f, 1e-4f);
}

TEST_F(PetBubbleTest, OnlyTheFirstTapOfACareButtonCountsAndItLeadsToItsPlace) {
    PetBubble* feed = Show(PetBubbleType::Feed);
    auto* button = dynamic_cast<PetButtonBubble*>(feed);
    ASSERT_NE(button, nullptr);
    // Lets the button finish appearing before it is tapped.
    StepSeconds(0.5f);
    button->OnTouched();
    StepSeconds(0.2f);
    button->OnTouched();  // the second tap
    // The tap acts after a pause and not at once: 0.2 s on, the icon is pressed but nothing has
    // been selected.
    EXPECT_FALSE(log.Contains("SelectFeed"));
    EXPECT_TRUE(button->_iconAnimator->GetBool("IsPressed"));
    StepSeconds(0.4f);
    // This is 0.6 s after the first tap and 0.4 s after the second. The selection has happened
    // once.
    EXPECT_EQ(log.Count("SelectFeed"), 1);
    EXPECT_EQ(log.Count("Attempt Transition to: PetFeed"), 1);
    // The pet is handed to the location manager, so the place being entered knows whom the visit
    // is for.
    EXPECT_EQ(Get<LocationManager>("LocationManager")->FocusPet, "terrier");
    // A second tap that had merely been queued would have acted by now and raised the count to
    // two.
    StepSeconds(1.0f);
    EXPECT_EQ(log.Count("SelectFeed"), 1);
}

TEST_F(PetBubbleTest, DestroyingOneBubbleLeavesTheOthersShowAndHideRunning) {
    PetBubble* feed = Show(PetBubbleType::Feed);
    PetBubble* groom = Show(PetBubbleType::Groom);
    // Both bubbles are fully shown first, so Groom's hide starts from rest.
    StepSeconds(0.6f);
    bubbles->HideBubble(PetBubbleType::Groom, 0.0f);
    Show(PetBubbleType::Checkup);
    // A checked reference, so the assertion below can tell whether the bubble is still alive
    // before using it.
    engine::Ref<PetBubble> checkup = bubbles->GetBubble(PetBubbleType::Checkup).Get();
    Step();
    // At this moment one bubble is hiding and another is appearing, so both animations have to
    // survive the removal of a third bubble.
    engine::Object::Destroy(feed->gameObject());
    StepSeconds(0.6f);
    EXPECT_FALSE(groom->IsActive());  // its hide ran to its end
    EXPECT_FALSE(groom->gameObject()->activeSelf());
    ASSERT_TRUE(checkup);
    EXPECT_FALSE(checkup->ShowAnim());  // its show ran to its end
    // The full display scale passed by Show; a show cut short would have left a smaller one.
    EXPECT_NEAR(checkup->transform()->localScale().x, 0.8f, 1e-4f);
    // The finished hide has left Groom in a state from which it can be displayed again.
    Show(PetBubbleType::Groom);
    EXPECT_TRUE(groom->IsActive());
}

}  // namespace
