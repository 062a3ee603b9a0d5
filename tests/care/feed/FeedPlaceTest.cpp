#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "care/feed/FeedLocation.h"
#include "care/feed/FlavorDispenser.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatActionButton.h"
#include "care/feed/TreatDispenser.h"
#include "care/feed/TreatDropPredictor.h"
#include "care/feed/TreatTrigger.h"
#include "content/audio/AudioItem.h"
#include "core/motion/Shake.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "pets/bubbles/PetSpeechBubble.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

using engine::Vector3;

const char* kFeedPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Name": "Terry", "Asset": "Pet_Terrier", "Weight": 0,
     "FeedMapping": {"Scale": 1.38, "xOffset": 0.15, "yOffset": 0, "zOffset": 0, "yRotation": 160}}
]})";

const char* kTreatNames[] = {"Bone", "Fish", "Cookie", "Carrot", "Donut", "Cupcake", "Pretzel", "Apple"};
const char* kFlavorNames[] = {"mint", "lemon", "grape"};

std::string FeedLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The feeding place over a small table (treats on the standard treat templates, one icon for
// all), with the pet builder, the unlock meter, analytics and the onboarding manager.
class FeedPlaceTest : public CollectionTestKit {
protected:
    FeedPlaceTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "MiniGameManager",
              "SoundManager", "DialogManager", "LocationManager", "OnBoardingManager", "PetBuilder", "PetBubbleManager", "UnlockManager"});
    }

    void SetUp() override {
        CollectionTestKit::SetUp();
        UsePetCatalogue(kFeedPets);
        // The shipped animation table, so the pet's animation requests are played and remembered.
        std::ifstream file(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
        std::stringstream text;
        text << file.rdbuf();
        engine::ContentCatalog::RegisterText("PetAnimationData", text.str(), {"Data"});
    }

    void Start(int treats = 8, int flavors = 3, const std::string& flavorIcon = "Icon_A") {
        std::string table = R"({"Id": "PetTreatsData", "Treats": [)";
        for (int i = 0; i < treats; ++i)
            table += std::string(i ? "," : "") + R"({"Id": ")" + FeedLower(kTreatNames[i]) + R"(", "Icon": "Icon_A", "TreatPrefab": "Treat_)" +
                     kTreatNames[i] + R"("})";
        table += R"(], "Flavors": [)";
        for (int i = 0; i < flavors; ++i)
            table += std::string(i ? "," : "") + R"({"Id": ")" + kFlavorNames[i] +
                     R"(", "Icon": ")" + flavorIcon + R"(", "Icon2": "Icon_A", "BaseColor": "FF0000", "AccentColor": "00FF00", "ShadeColor": "0000FF"})";
        table += "]}";
        engine::ContentCatalog::RegisterText("PetTreatsData", table, {"Data"});
        engine::ContentCatalog::RegisterAsset<engine::Texture2D>("Icon_A", [] { return engine::Texture2D::Create(64, 64, "Icon_A"); });
        // 1.8 and 3.6 units tall at 100 pixels a unit.
        engine::ContentCatalog::RegisterAsset<engine::Texture2D>("Icon_180", [] { return engine::Texture2D::Create(32, 180, "Icon_180"); });
        engine::ContentCatalog::RegisterAsset<engine::Texture2D>("Icon_360", [] { return engine::Texture2D::Create(32, 360, "Icon_360"); });
        ASSERT_TRUE(InitializeAll());
        places_ = Get<LocationManager>("LocationManager");
    }

    bool Ready() const { return places_->StateName() == "Ready" && !places_->CurrentTransition(); }

    FeedLocation* Visit() {
        places_->GoTo("PetFeed");
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
        return places_->GetCurrentLocation<FeedLocation>();
    }

    void Leave() {
        places_->UnloadCurrentScene();
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
    }

    // A treat copied from its inventory template at a world point; kinematic so it stays there.
    PetTreat* Treat(FeedLocation* feed, const std::string& type, const std::string& flavor, const Vector3& at) {
        auto item = feed->GetItem<PetTreatItem>(InvType::PetTreat, type);
        if (!item || !item->TreatPrefab) return nullptr;
        engine::GameObject* made = item->TreatPrefab->Instantiate(nullptr);
        made->transform()->SetPosition(at);
        PetTreat* treat = made->GetComponent<PetTreat>();
        treat->FlavorId = flavor;
        treat->Body()->SetIsKinematic(true);
        return treat;
    }

    // Where a world point is on the screen, for the place's touch handlers.
    Vector3 ScreenOf(FeedLocation* feed, const Vector3& world) {
        Vector3 screen = feed->Cam()->WorldToScreenPoint(world);
        screen.z = 0.0f;
        return screen;
    }

    std::string OtherTreat(FeedLocation* feed) const {
        for (const std::string& id : feed->TreatOptions())
            if (id != feed->TreatRequest()) return id;
        return "";
    }
    std::string OtherFlavor(FeedLocation* feed) const {
        for (const char* id : kFlavorNames)
            if (id != feed->FlavorRequest()) return id;
        return "";
    }

    // Sound items of the place's label "Feed", so their plays show in the audio log.
    void AddFeedSounds(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            auto item = std::make_shared<AudioItem>(name);
            item->Clips.push_back(engine::AudioClip::Create(name + "_0", 1, 1000, std::vector<float>(100, 0.5f)));
            engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/Feed/" + name, [item] { return item; }, {"Feed"});
        }
    }

    LocationManager* places_ = nullptr;
};

// One bite is judged once: both asked things met among its treats (by one or by two treats) is a
// success, one of them a puzzled look, none disgust.
TEST_F(FeedPlaceTest, BitesAreJudgedByTheShapeAndTheFlavourAmongAllTheirTreats) {
    Start(3, 2);
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    PetController* pet = feed->LivePet();
    ASSERT_NE(pet, nullptr);
    const std::string A = feed->TreatRequest(), B = OtherTreat(feed), F = feed->FlavorRequest(), G = OtherFlavor(feed);
    ASSERT_FALSE(A.empty());
    ASSERT_FALSE(B.empty());
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> bite;
        PetReactTrigger trigger;
        AnimType animation;
    };
    const Case cases[] = {
        {"shape in the wrong flavour beside another in the asked flavour", {{A, G}, {B, F}}, PetReactTrigger::TreatTasty, AnimType::Happy},
        {"one treat meets both", {{A, F}}, PetReactTrigger::TreatTasty, AnimType::Happy},
        {"shape only", {{A, G}}, PetReactTrigger::TreatMeh, AnimType::LookUp},
        {"flavour only", {{B, F}, {B, F}}, PetReactTrigger::TreatMeh, AnimType::LookUp},
        {"none", {{B, G}}, PetReactTrigger::TreatGross, AnimType::Disgust},
        {"an empty bite", {}, PetReactTrigger::TreatGross, AnimType::Disgust},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumoTween::KillTweensWithTag("NextRequest");
        feed->ShowRequestBubbles();  // tracks the activity again
        std::vector<PetTreat*> bite;
        for (const auto& [type, flavor] : c.bite) bite.push_back(Treat(feed, type, flavor, Vector3(0, 5, 0)));
        engine::LogCapture log;
        const int reactions = pet->PersonalityController().ReactionCount();
        feed->TreatReaction(bite);
        EXPECT_EQ(pet->PersonalityController().ReactionCount(), reactions + 1);
        EXPECT_EQ(pet->PersonalityController().LastTrigger(), c.trigger);
        const PetReaction& reaction = pet->PersonalityController().LastReaction();
        EXPECT_FLOAT_EQ(reaction.Offset, 5.8f);
        EXPECT_TRUE(reaction.Override.InUse);
        EXPECT_EQ(reaction.Override.Position, PetBubblePosition::Top);
        EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), c.animation);
        const bool success = c.trigger == PetReactTrigger::TreatTasty;
        EXPECT_EQ(log.Count("[ANALYTICS] Log Event: Pet_Activity"), success ? 1 : 0);
        EXPECT_EQ(log.Count("Add Progress: Med"), success ? 1 : 0);
        EXPECT_EQ(log.Contains("\"Pet_Name\":\"Terry\""), success);
        for (PetTreat* treat : bite) engine::Object::DestroyImmediate(treat->gameObject());
    }
}

// A success hides the requests; new ones come 4 s later; a second success in the pause counts
// again and starts a second round change, so the round advances twice.
TEST_F(FeedPlaceTest, ASecondSuccessInThePauseCountsAgainAndAdvancesTheRoundTwice) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    PetController* pet = feed->LivePet();
    ASSERT_NE(pet, nullptr);
    PetTreat* treat = Treat(feed, feed->TreatRequest(), feed->FlavorRequest(), Vector3(0, 5, 0));
    engine::LogCapture log;
    feed->TreatReaction({treat});
    PetSpeechBubble* bubble = pet->BubbleController().GetBubble(PetBubbleType::Treat);
    ASSERT_NE(bubble, nullptr);
    StepSeconds(0.3f);  // the hide animation
    EXPECT_FALSE(bubble->Shown());
    StepSeconds(0.7f);
    treat->TypeId = feed->TreatRequest();
    treat->FlavorId = feed->FlavorRequest();
    feed->TreatReaction({treat});  // judged against the old requests
    EXPECT_EQ(log.Count("Add Progress: Med"), 2);
    StepSeconds(3.2f);
    EXPECT_EQ(feed->Round(), 1);
    EXPECT_EQ(feed->RoundButtons(), 6);
    EXPECT_TRUE(bubble->Shown());
    StepSeconds(1.0f);
    EXPECT_EQ(feed->Round(), 2);
    EXPECT_EQ(feed->RoundButtons(), 8);
    EXPECT_EQ(log.Count("[ANALYTICS] Log Event: Pet_Activity"), 1);  // the second tracked nothing
    EXPECT_EQ(log.Count("[MiniGameManager] Start Tracking - Feed"), 2);
}

// Leaving ends the tracking: a round tracked for more than 5 s is reported as not completed;
// a shorter one, or leaving in the pause after a success, reports nothing more.
TEST_F(FeedPlaceTest, LeavingReportsOnlyARoundTrackedForMoreThanFiveSeconds) {
    struct Case {
        const char* name;
        bool success;
        float seconds;
        int events;
    };
    for (const Case c : {Case{"within 5 s", false, 3.0f, 0}, Case{"after 6 s", false, 6.0f, 1}, Case{"in the pause", true, 2.0f, 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start();
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        engine::LogCapture log;
        if (c.success) feed->TreatReaction({Treat(feed, feed->TreatRequest(), feed->FlavorRequest(), Vector3(0, 5, 0))});
        StepSeconds(c.seconds);
        Leave();
        StepSeconds(5.0f);
        EXPECT_EQ(log.Count("[ANALYTICS] Log Event: Pet_Activity"), c.events);
        EXPECT_EQ(log.Contains("\"Completed\":\"False\""), !c.success && c.events == 1);
        EXPECT_EQ(log.Count("[MiniGameManager] Start Tracking - Feed"), 0);  // no new round after leaving
    }
}

// The button count of a round: ButtonsPerRound[round] capped at the buttons, the last entry
// after the last round, 0 as 1 and an empty list as every button (each with a warning).
TEST_F(FeedPlaceTest, RoundsShowTheirButtonCountWithinTheButtonsThereAre) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    ASSERT_EQ(feed->TreatButtons.size(), 8u);
    struct Case {
        std::vector<int> perRound;
        int round;
        int expected;
        bool warns;
    };
    const Case cases[] = {{{4, 6, 8}, 0, 4, false}, {{4, 6, 8}, 1, 6, false}, {{4, 6, 20}, 2, 8, false},
                          {{4, 6, 8}, 7, 8, false}, {{0, 6}, 0, 1, true},   {{}, 0, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        feed->ButtonsPerRound = c.perRound;
        engine::LogCapture log;
        EXPECT_EQ(feed->RoundButtonCount(c.round), c.expected);
        EXPECT_EQ(log.Count("ButtonsPerRound"), c.warns ? 1 : 0);
    }
    // Rounds stop at the last entry; buttons beyond the count hide, hidden ones pop back in.
    feed->ButtonsPerRound = {4, 6, 8};
    for (int i = 0; i < 5; ++i) feed->NextRound();
    EXPECT_EQ(feed->Round(), 2);
    feed->SetupRound();
    for (const auto& button : feed->TreatButtons) EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(feed->TreatButtons[7]->transform()->localScale().x, 0.5f);  // popping in
    StepSeconds(1.0f);
    EXPECT_NEAR(feed->TreatButtons[7]->transform()->localScale().x, 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(feed->TreatButtons[0]->transform()->localScale().x, 1.0f);  // never hidden
}

// The first request is drawn among the buttons round 0 shows, and so is every later draw.
TEST_F(FeedPlaceTest, TreatRequestsAreDrawnAmongTheButtonsShown) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    ASSERT_EQ(feed->RoundButtons(), 4);
    const std::vector<std::string>& options = feed->TreatOptions();
    ASSERT_EQ(options.size(), 8u);
    const std::vector<std::string> shown(options.begin(), options.begin() + 4);
    auto amongShown = [&] { return std::find(shown.begin(), shown.end(), feed->TreatRequest()) != shown.end(); };
    EXPECT_TRUE(amongShown());
    for (int i = 0; i < 60; ++i) {
        feed->PickRequests();
        ASSERT_TRUE(amongShown()) << feed->TreatRequest();
    }
}

// Without treat rows no button is filled and no treat is asked for; without flavour rows no
// flavour is asked for, its bubble stays hidden and the flavour buttons do nothing.
TEST_F(FeedPlaceTest, ShortTablesLeaveTheRequestsEmptyWithOneErrorEach) {
    struct Case {
        int treats, flavors;
        const char* error;
    };
    for (const Case c : {Case{0, 2, "[Feed] No treats to put behind the treat buttons."}, Case{2, 0, "Error: could not load flavors."}}) {
        SCOPED_TRACE(c.error);
        TearDown();
        SetUp();
        engine::LogCapture log;
        Start(c.treats, c.flavors);
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_EQ(feed->TreatRequest().empty(), c.treats == 0);
        EXPECT_EQ(feed->FlavorRequest().empty(), c.flavors == 0);
        if (c.treats == 0) {
            EXPECT_TRUE(feed->TreatOptions().empty());
            for (const auto& button : feed->TreatButtons) EXPECT_TRUE(button->TreatId.empty());
        }
        PetSpeechBubble* flavor = feed->LivePet()->BubbleController().GetBubble(PetBubbleType::Flavor);
        ASSERT_NE(flavor, nullptr);
        EXPECT_EQ(flavor->Shown(), c.flavors > 0);
        feed->NextFlavor(nullptr);
        feed->ApplyFlavor(nullptr);
        StepSeconds(3.5f);
        EXPECT_EQ(feed->Flavor->Current(), c.flavors > 0 ? 1 : 0);
        EXPECT_EQ(engine::GameObject::Find("SplatCopy"), nullptr);  // gone after 3 s, or never made
    }
}

// Pressing next twice within the change turns by one flavour; a single flavour slides in again.
TEST_F(FeedPlaceTest, TheFlavourMachineTurnsOnceAChange) {
    for (const int flavors : {3, 1}) {
        SCOPED_TRACE(flavors);
        TearDown();
        SetUp();
        Start(2, flavors);
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        FlavorDispenser* machine = feed->Flavor.Get();
        machine->GoToNextFlavor();
        StepSeconds(0.2f);
        EXPECT_FALSE(machine->IsReady());
        machine->GoToNextFlavor();
        StepSeconds(0.3f);
        EXPECT_TRUE(machine->IsReady());
        EXPECT_EQ(machine->Current(), flavors > 1 ? 1 : 0);
        ASSERT_NE(machine->CurrentItem(), nullptr);
        EXPECT_EQ(machine->CurrentItem()->Id, kFlavorNames[flavors > 1 ? 1 : 0]);
        machine->GoToPrevFlavor();
        StepSeconds(0.5f);
        EXPECT_EQ(machine->Current(), 0);
        EXPECT_EQ(machine->CurrentItem()->Id, kFlavorNames[0]);
    }
}

// A treat dispensed while the container fills ends the fill: fewer than thirty treats drop.
TEST_F(FeedPlaceTest, ADispenseDuringTheFillEndsIt) {
    for (const bool dispense : {false, true}) {
        SCOPED_TRACE(dispense ? "dispensed at 1 s" : "left alone");
        TearDown();
        SetUp();
        Start();
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        StepSeconds(1.5f);  // the fill started 0.5 s after entry
        if (dispense) feed->SpawnSelection(feed->TreatButtons[0].Get());
        StepSeconds(3.0f);
        const size_t held = feed->Treats->ContainerTreats().size();
        if (dispense) {
            EXPECT_LT(held, 30u);
            EXPECT_EQ(held % 3, 0u);
            EXPECT_EQ(feed->TreatCount(), 1);
        } else {
            EXPECT_EQ(held, 30u);
        }
        for (PetTreat* treat : feed->Treats->ContainerTreats()) EXPECT_EQ(treat->gameObject()->layer(), 0);
    }
}

// The toss: a drag that never moved drops the treat; an upward flick is capped at 20 upward
// while the sideways part is not.
TEST_F(FeedPlaceTest, TossesUseHalfTheMeanDragDeltaWithTheUpwardPartCapped) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    struct Case {
        const char* name;
        std::vector<Vector3> deltas;
        Vector3 velocity;
    };
    const Case cases[] = {{"still", {}, Vector3(0, 0, 0)},
                          {"upward flick", {{90, 200, 0}, {90, 120, 0}, {90, 60, 0}}, Vector3(45, 20, 0)},
                          {"more than five deltas", {{500, 0, 0}, {10, 10, 0}, {10, 10, 0}, {10, 10, 0}, {10, 10, 0}, {10, 10, 0}}, Vector3(5, 5, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetTreat* treat = Treat(feed, "bone", "", Vector3(-2.0f, -2.5f, -2.0f));
        const Vector3 at = ScreenOf(feed, treat->transform()->position());
        engine::LogCapture log;
        feed->OnDragStart(at);
        ASSERT_TRUE(feed->Dragging());
        Vector3 p = at;
        for (const Vector3& d : c.deltas) {
            p += Vector3(d.x * 0.01f, d.y * 0.01f, 0);
            feed->OnDragUpdate(p, d);
        }
        feed->OnDragEnd(p);
        EXPECT_FALSE(feed->Dragging());
        const Vector3 v = treat->Body()->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3);
        EXPECT_FALSE(treat->Body()->isKinematic());
        EXPECT_EQ(log.Count("Toss Velocity = "), 1);
        EXPECT_TRUE(feed->CheckingChomp());
        engine::Object::DestroyImmediate(treat->gameObject());
    }
}

// A treat entering the mouth in its first 1.5 s is held without a chomp; a release inside the
// mouth whose landing point is there too chomps at once, edible or not, and eats it.
TEST_F(FeedPlaceTest, AnInedibleTreatInTheMouthWaitsUntilAnInstantChomp) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    TreatTrigger* mouth = feed->ChompTrigger.Get();
    // High in the mouth, so the landing point 0.125 s ahead is still inside it.
    const Vector3 centre = mouth->Collider->bounds().center + Vector3(0.0f, 0.4f, 0.0f);
    engine::LogCapture log;
    PetTreat* treat = Treat(feed, "bone", "", centre);
    Step(3);
    EXPECT_FALSE(treat->IsEatable());
    EXPECT_TRUE(mouth->ContainsTreat(treat));
    EXPECT_FALSE(log.Contains("START CHOMP!"));
    const Vector3 at = ScreenOf(feed, centre);
    feed->OnDragStart(at);
    ASSERT_TRUE(feed->Dragging());
    feed->OnDragEnd(at);
    EXPECT_EQ(log.Count("InstantChomp"), 1);
    EXPECT_EQ(log.Count("START CHOMP!"), 1);
    EXPECT_TRUE(feed->Chomping());
    StepSeconds(0.3f);
    EXPECT_FALSE(treat->gameObject()->activeSelf());  // eaten
    EXPECT_FALSE(mouth->ContainsTreat(treat));
    engine::Ref<PetTreat> held(treat);
    StepSeconds(3.5f);
    EXPECT_FALSE(feed->Chomping());
    EXPECT_FALSE(held);  // destroyed after the bite was judged
}

// Two treats in one bite: both eaten, the bite judged once, and each treat's own judged sound
// 2 s after it was eaten.
TEST_F(FeedPlaceTest, TwoTreatsInOneBiteAreJudgedOnce) {
    AddFeedSounds({"Feeding_Correct", "Feeding_WrongShape", "Feeding_WrongFlavor", "Feeding_Wrong"});
    engine::AudioLog::SetEnabled(true);
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    PetController* pet = feed->LivePet();
    const Vector3 centre = feed->ChompTrigger->Collider->bounds().center;
    PetTreat* first = Treat(feed, feed->TreatRequest(), "", centre);
    PetTreat* second = Treat(feed, OtherTreat(feed), feed->FlavorRequest(), centre + Vector3(0.2f, 0, 0));
    Step(3);
    const int reactions = pet->PersonalityController().ReactionCount();
    engine::LogCapture log;
    feed->TriggerChomp(nullptr);  // the landing marker
    feed->TriggerChomp(nullptr);  // ignored: one chomp at a time
    EXPECT_EQ(log.Count("START CHOMP!"), 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(feed->TreatCount(), -2);  // these two were never dispensed
    EXPECT_FALSE(log.Contains("Feeding_Wrong"));
    StepSeconds(2.4f);
    EXPECT_EQ(pet->PersonalityController().ReactionCount(), reactions + 1);
    EXPECT_EQ(pet->PersonalityController().LastTrigger(), PetReactTrigger::TreatTasty);
    EXPECT_EQ(log.Count("[Audio] play Feeding_WrongFlavor_"), 1);  // the asked shape, unsprayed
    EXPECT_EQ(log.Count("[Audio] play Feeding_WrongShape_"), 1);  // the other shape in the asked flavour
    EXPECT_EQ(log.Count("[Audio] play Feeding_Correct_"), 0);
    engine::AudioLog::SetEnabled(false);
}

// A second spray replaces the first flavour; the landing marker starts a chomp only in the mouth.
TEST_F(FeedPlaceTest, SpraysReplaceTheFlavourAndOnlyTheMouthBitesAtTheMarker) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    const Vector3 nozzle = feed->FlavorTargetArea->Collider->bounds().center;
    PetTreat* treat = Treat(feed, "bone", "", nozzle);
    Step(3);
    ASSERT_TRUE(feed->FlavorTargetArea->ContainsTreat(treat));
    feed->ApplyFlavor(nullptr);
    EXPECT_EQ(treat->FlavorId, kFlavorNames[0]);
    feed->NextFlavor(nullptr);
    StepSeconds(0.5f);
    feed->ApplyFlavor(nullptr);
    EXPECT_EQ(treat->FlavorId, kFlavorNames[1]);

    engine::LogCapture log;
    feed->Predictor->SetActive(true);
    // Inside each zone, and for the interest zone outside the mouth within it.
    const struct {
        const char* zone;
        Vector3 offset;
    } spots[] = {{"FlavorTargetArea", {0, 0, 0}}, {"InterestTrigger", {-1.5f, -1.5f, 0}}, {"ChompTrigger", {0, 0, 0}}};
    for (const auto& [zone, offset] : spots) {
        SCOPED_TRACE(zone);
        TreatTrigger* trigger = engine::GameObject::Find(zone)->GetComponent<TreatTrigger>();
        const Vector3 at = trigger->Collider->bounds().center + offset;
        ASSERT_TRUE(trigger->ContainsPos(at));
        ASSERT_EQ(feed->ChompTrigger->ContainsPos(at), std::string(zone) == "ChompTrigger");
        feed->Predictor->transform()->SetPosition(at);
        Step(3);
        EXPECT_EQ(log.Count("Drop Chomp"), std::string(zone) == "ChompTrigger" ? 1 : 0);
        feed->Predictor->transform()->SetPosition(Vector3(0, 20, 0));
        Step(3);
    }
    EXPECT_EQ(log.Count("START CHOMP!"), 1);
}

// At 250 live treats a button dispenses nothing; eating one allows one more.
TEST_F(FeedPlaceTest, TwoHundredFiftyLiveTreatsAreTheLimit) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    TreatActionButton* button = feed->TreatButtons[0].Get();
    for (int i = 0; i < 260; ++i) feed->SpawnSelection(button);
    EXPECT_EQ(feed->TreatCount(), 250);
    EXPECT_EQ(feed->DispensedTreats().size(), 250u);
    StepSeconds(3.0f);  // all of them down on the floor, below the mouth
    PetTreat* first = feed->DispensedTreats().front();
    first->Body()->SetIsKinematic(true);
    first->transform()->SetPosition(feed->ChompTrigger->Collider->bounds().center);
    Step(2);
    feed->TriggerChomp(nullptr);
    StepSeconds(0.3f);
    // That one and any other lying in the mouth were eaten; as many may be dispensed again.
    const int eaten = 250 - feed->TreatCount();
    EXPECT_GE(eaten, 1);
    for (int i = 0; i < eaten + 3; ++i) feed->SpawnSelection(button);
    EXPECT_EQ(feed->TreatCount(), 250);
    EXPECT_EQ(feed->DispensedTreats().size(), 250u + eaten);  // the eaten ones still wait for their judgement
}

// The place's gravity holds inside it only: leaving puts back the gravity it found.
TEST_F(FeedPlaceTest, GravityIsRestoredWhenThePlaceTerminates) {
    Start();
    engine::Physics::SetGravity(Vector3(1.0f, -2.0f, 3.0f));
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0.0f, -50.0f, 0.0f));
    Leave();
    EXPECT_EQ(engine::Physics::gravity(), Vector3(1.0f, -2.0f, 3.0f));
}

// The pet gone: bites, the chomp, the head look and the exit skip it.
TEST_F(FeedPlaceTest, APetDestroyedMeanwhileIsSkipped) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(feed->LivePet(), nullptr);
    const Vector3 centre = feed->ChompTrigger->Collider->bounds().center;
    PetTreat* treat = Treat(feed, feed->TreatRequest(), feed->FlavorRequest(), centre);
    feed->TriggerInterest(treat);
    Step(2);
    engine::Object::DestroyImmediate(feed->LivePet()->gameObject());
    EXPECT_EQ(feed->LivePet(), nullptr);
    engine::LogCapture log;
    feed->TriggerChomp(nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(treat->gameObject()->activeSelf());  // no pet: nothing is eaten
    feed->TreatReaction({treat});
    feed->TriggerInterestExit(treat);
    feed->ShowRequestBubbles();
    Leave();
    EXPECT_EQ(log.Count("Add Progress"), 0);
}

// A flavour icon taller than 1.8 units shrinks the flavour bubble's icon to fit 1.8 units.
TEST_F(FeedPlaceTest, TallFlavourIconsAreScaledToFit) {
    struct Case {
        const char* icon;
        float scale;
    };
    for (const Case c : {Case{"Icon_A", 0.3f}, Case{"Icon_180", 0.3f}, Case{"Icon_360", 0.15f}}) {
        SCOPED_TRACE(c.icon);
        TearDown();
        SetUp();
        Start(2, 1, c.icon);
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        PetSpeechBubble* bubble = feed->LivePet()->BubbleController().GetBubble(PetBubbleType::Flavor);
        ASSERT_NE(bubble, nullptr);
        EXPECT_NEAR(bubble->IconScale(), c.scale, 1e-5);
        EXPECT_TRUE(bubble->Shown());
        ASSERT_NE(bubble->Icon(), nullptr);
        EXPECT_EQ(bubble->IconColor(), engine::Color(1, 0, 0, 1));  // the flavour's base colour
    }
}

// The hand prompts chain: the first dispensed treat completes the tap step and queues the spray
// step, a spray reaching a treat completes it and queues the feed step, an eaten treat completes
// that; a later visit in the run shows none of them again.
TEST_F(FeedPlaceTest, TheHandPromptsChainAndAreNotShownAgainOnceDone) {
    using FeedStep = FeedLocation::PetFeedOnboardingStep;
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->PromptPending(FeedStep::TapForTreat));
    feed->SpawnSelection(feed->TreatButtons[0].Get());
    EXPECT_TRUE(feed->StepCompleted(FeedStep::TapForTreat));
    EXPECT_FALSE(feed->PromptPending(FeedStep::TapForTreat));
    EXPECT_TRUE(feed->PromptPending(FeedStep::DragAndTapSpray));
    EXPECT_FALSE(feed->PromptPending(FeedStep::DragTreatToFeed));
    feed->ApplyFlavor(nullptr);  // nothing under the nozzle
    EXPECT_FALSE(feed->StepCompleted(FeedStep::DragAndTapSpray));
    PetTreat* treat = Treat(feed, "bone", "", feed->FlavorTargetArea->Collider->bounds().center);
    Step(3);
    feed->ApplyFlavor(nullptr);
    EXPECT_TRUE(feed->StepCompleted(FeedStep::DragAndTapSpray));
    EXPECT_TRUE(feed->PromptPending(FeedStep::DragTreatToFeed));
    treat->transform()->SetPosition(feed->ChompTrigger->Collider->bounds().center);
    Step(3);
    feed->TriggerChomp(nullptr);
    StepSeconds(0.3f);
    EXPECT_TRUE(feed->StepCompleted(FeedStep::DragTreatToFeed));
    EXPECT_FALSE(feed->PromptPending(FeedStep::DragTreatToFeed));
    Leave();
    feed = Visit();
    ASSERT_NE(feed, nullptr);
    for (const FeedStep step : {FeedStep::TapForTreat, FeedStep::DragAndTapSpray, FeedStep::DragTreatToFeed}) EXPECT_FALSE(feed->PromptPending(step));
}

// A held button is let go without its action once the touch moves more than 10 units.
TEST_F(FeedPlaceTest, AButtonHeldAndDraggedAwayDispensesNothing) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    TreatActionButton* button = feed->TreatButtons[0].Get();
    struct Case {
        float move;
        int dispensed;
    };
    int before = 0;
    for (const Case c : {Case{10.5f, 0}, Case{9.5f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.move);
        const Vector3 at = ScreenOf(feed, button->transform()->position());
        feed->OnDown(at);
        EXPECT_EQ(button->Button->sprite(), button->Pressed);
        feed->OnDragUpdate(at + Vector3(c.move, 0, 0), Vector3(c.move, 0, 0));
        feed->OnUp(at + Vector3(c.move, 0, 0));
        EXPECT_EQ(button->Button->sprite(), button->Normal);
        EXPECT_EQ(feed->TreatCount(), before + c.dispensed);
        before = feed->TreatCount();
        StepSeconds(0.3f);  // the container's kick is over: ready to shake again
    }
}

// The machines move apart on wide screens, by at most a unit each; the floor guard shows only
// beyond an aspect of 2.
TEST_F(FeedPlaceTest, TheMachinesAreLaidOutForTheScreensShape) {
    struct Case {
        int width, height;
        float shift;
        bool guard;
    };
    for (const Case c : {Case{1024, 1024, 0.0f, false}, Case{2048, 1536, 0.0333f, false}, Case{2000, 1000, 0.7f, false},
                         Case{2436, 1125, 0.8654f, true}, Case{3000, 1000, 1.0f, true}}) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        engine::Screen::SetResolution(c.width, c.height);
        Start();
        FeedLocation* feed = Visit();
        ASSERT_NE(feed, nullptr);
        EXPECT_NEAR(feed->Treats->transform()->position().x, -3.6f - c.shift, 1e-3);
        EXPECT_NEAR(feed->Flavor->transform()->position().x, 3.6f + c.shift, 1e-3);
        EXPECT_EQ(feed->iPhoneXFloorGuard->activeSelf(), c.guard);
    }
}

// The prediction steps a free fall with the fixed step and the body's drag; a time it never
// reaches within 100 steps gives the origin.
TEST(FeedPredictTest, ThePredictionFollowsAFreeFallAndGivesUpAfterAHundredSteps) {
    const float dt = engine::Time::fixedDeltaTime();
    const Vector3 g = engine::Physics::gravity();
    Vector3 p(1, 2, 3), s = Vector3(4, 5, 0) * dt;
    for (int n = 1; n <= 8; ++n) {
        s = s + g * (dt * dt);
        p = p + s;
        if ((n - 1) * dt >= 0.125f) break;
    }
    const Vector3 predicted = FeedLocation::Predict(nullptr, Vector3(1, 2, 3), Vector3(4, 5, 0), 0.125f);
    EXPECT_NEAR(predicted.x, p.x, 1e-4);
    EXPECT_NEAR(predicted.y, p.y, 1e-4);
    EXPECT_EQ(FeedLocation::Predict(nullptr, Vector3(1, 2, 3), Vector3(4, 5, 0), 100.0f * dt), Vector3(0, 0, 0));
}

// A touch on the pet's treat bubble shakes the requested treat's button.
TEST_F(FeedPlaceTest, ATouchOnTheTreatBubbleShakesTheRequestedButton) {
    Start();
    FeedLocation* feed = Visit();
    ASSERT_NE(feed, nullptr);
    PetController* pet = feed->LivePet();
    ASSERT_NE(pet, nullptr);
    StepSeconds(1.0f);
    PetSpeechBubble* bubble = pet->BubbleController().GetBubble(PetBubbleType::Treat);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->TouchCollider(), nullptr);
    TreatActionButton* button = feed->GetTreatButton(feed->TreatRequest());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ShakeFX && button->ShakeFX->Target);
    engine::Transform* shaken = button->ShakeFX->Target->transform();
    const Vector3 rest = shaken->localPosition();
    feed->OnDown(ScreenOf(feed, bubble->TouchCollider()->transform()->position()));
    feed->OnUp(ScreenOf(feed, bubble->TouchCollider()->transform()->position()));
    StepSeconds(0.1f);
    EXPECT_NE(shaken->localPosition(), rest);
}

}  // namespace
