/*
 * Runs the check-up place and its tools inside a test kit that steps game frames by hand and
 * compares the results with elapsed game time. The fixture loads a small pet catalogue, unlocks
 * pets and travels to the place; the tests then call drags and trigger contacts directly on the
 * tools and read the marks, the card and the pet's reactions. Most timings are checked from both
 * sides, shortly before and shortly after the expected moment. The plain tests at the middle check
 * static helper functions with tables of values and need no place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "care/checkup/Bandaid.h"
#include "care/checkup/CheckupItem.h"
#include "care/checkup/CheckupLocation.h"
#include "care/checkup/CheckupPetEffect.h"
#include "care/checkup/CheckupPetEffects.h"
#include "care/checkup/Clipboard.h"
#include "care/checkup/EyeChecker.h"
#include "care/checkup/HeartMonitor.h"
#include "care/checkup/MeasuringTape.h"
#include "care/checkup/Thermometer.h"
#include "content/saves/SaveManager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

using namespace Checkup;
using engine::Vector3;

// Only the terrier names a CheckupAsset, so it brings its own rig, while the poodle and the
// dalmatian fall back to the place's default rig. Its weight of 0 also matters: the heart test
// expects the light pet's beat of 105 from it. Changing either field changes what several tests
// exercise.
const char* kCheckupPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Name": "Terry", "Asset": "Pet_Terrier", "Weight": 0, "CheckupAsset": "Pet_Terrier_Checkup",
     "WashMapping": {"Scale": 1.33, "xOffset": 0, "yOffset": 0, "zOffset": 0, "yRotation": 200}},
    {"Id": "poodle", "Name": "Poe", "Asset": "Pet_Poodle", "Weight": 2},
    {"Id": "dalmatian", "Name": "Dot", "Asset": "Pet_Dalmatian", "Weight": 1}
]})";

// The check-up place over three catalogue pets, with the unlock meter and analytics.
class CheckupPlaceTest : public CollectionTestKit {
protected:
    // The manager list is set in the constructor, so it is in place before SetUp initialises
    // anything.
    CheckupPlaceTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "MiniGameManager",
              "SoundManager", "DialogManager", "LocationManager", "PetBuilder", "PetBubbleManager", "UnlockManager"});
    }

    // The catalogue is put in before InitializeAll so that the managers start with these three
    // pets. If initialising fails, the fatal assertion ends SetUp, GoogleTest skips the test body,
    // and places_ stays null.
    void SetUp() override {
        CollectionTestKit::SetUp();
        UsePetCatalogue(kCheckupPets);
        ASSERT_TRUE(InitializeAll());
        places_ = Get<LocationManager>("LocationManager");
    }

    // Both conditions are needed: the state name must be "Ready" and no transition may still be
    // running.
    bool Ready() const { return places_->StateName() == "Ready" && !places_->CurrentTransition(); }

    // Goes through the save manager, so a pet must be unlocked here before the place can pick it
    // as the next one. Calls add up: a test may unlock a second pet halfway through.
    void Unlock(const std::vector<std::string>& ids) {
        auto* saves = Get<SaveManager>("SaveManager");
        for (const std::string& id : ids) saves->UnlockPet(id, UnlockMethod::Debug, "", 0, false);
    }

    // The pet id is handed over as destination data before GoTo, so it is there when the place
    // loads. An id outside the catalogue is accepted too, which the "ghost" test uses.
    CheckupLocation* Visit(const std::string& pet = "terrier") {
        places_->SetDestinationData("pet", pet);
        places_->GoTo("PetCheckup");
        // The wait is capped at 900 frames so that a stuck load cannot hang the run. Reaching the
        // cap raises no failure here, which is why the tests check the returned pointer first.
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
        auto* place = places_->GetCurrentLocation<CheckupLocation>();
        StepSeconds(2.0f);  // the entrance
        return place;
    }

    // Unloads the scene and waits with the same cap as Visit. A CheckupLocation pointer obtained
    // earlier must not be used afterwards.
    void Leave() {
        places_->UnloadCurrentScene();
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
    }

    // Steps frames until `at` seconds of game time have passed since `start`.
    void Until(float start, float at) {
        while (engine::Time::time() - start < at) Step();
    }

    // Set by SetUp after the managers are initialised; Visit, Leave and Ready all depend on it.
    LocationManager* places_ = nullptr;
};

TEST_F(CheckupPlaceTest, ThePetComesInWithNineMarksInSixGroups) {
    Unlock({"terrier", "poodle"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    ASSERT_NE(place->Pet(), nullptr);
    EXPECT_EQ(place->GetCheckupState(), CheckupState::Cleaning);
    CheckupPetEffects* rig = place->PetEffects();
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->gameObject(), place->PetEffectsPrefab.Get()) << "the terrier has its own check-up template";
    EXPECT_EQ(rig->MeasuringEffect().TotalEffectCount(), 2);
    EXPECT_EQ(rig->EyesEffect().TotalEffectCount(), 2);
    // The four groups are listed by address because an initialiser list cannot hold references;
    // each of them has a single mark, unlike the tape and eye groups with two.
    for (auto* group : {&rig->TemperatureEffect(), &rig->NoseEffect(), &rig->HeartEffect(), &rig->BandaidEffect()})
        EXPECT_EQ(group->TotalEffectCount(), 1);
    EXPECT_FALSE(rig->IsComplete());
    EXPECT_FALSE(place->ButtonIn());
}

// The card over finished sets: the checkmarks 0.3 s apart, the star 0.2 s after the last, the
// reward 0.3 s after the star, opening until 1 s after it, the next pet 3.5 s after it.
TEST_F(CheckupPlaceTest, TheCardsTimingsFollowTheFinishedChecks) {
    Unlock({"terrier", "poodle"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    Clipboard* card = place->Card();
    ASSERT_NE(card, nullptr);
    struct Case {
        const char* name;
        int finished;  // how many of the six, in the card's order
        float star, reward, opened, next;
        Clipboard::Grade grade;
        const char* award;
    };
    // The times count from the call to Open. With six checks the star comes at 6 * 0.3 + 0.2 = 2.0
    // s, the reward at 2.3 s, the opening ends at 3.0 s and the next pet follows at 5.5 s. With no
    // checks the first term is 0, so everything happens 1.8 s earlier.
    const Case cases[] = {
        {"all six", 6, 2.0f, 2.3f, 3.0f, 5.5f, Clipboard::Grade::Gold, "Add Progress: Med"},
        {"none", 0, 0.2f, 0.5f, 1.2f, 3.7f, Clipboard::Grade::Bronze, "Add Progress: Small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card is shared by both cases, so its marks and star are cleared and any pending
        // "continue" tween is dropped; otherwise a leftover could change the pet in the middle of
        // this case.
        card->Reset();
        LumoTween::KillTweensWithTag("continue");
        card->gameObject()->SetActive(true);
        const bool all = c.finished == 6;
        // Created anew in each pass and before Open, so the exact counts below cover this opening
        // alone.
        engine::LogCapture log;
        // The pet is read from the place again in each case, because the first case ends with a
        // change of pet and a pointer kept from before would be stale.
        card->Open(all, all, all, all, all, all, place->Pet());
        std::vector<engine::GameObject*> marks = {card->_measureCheckmark.Get(), card->_heartCheckmark.Get(), card->_bandaidCheckmark.Get(),
                                                  card->_eyeCheckmark.Get(),     card->_noseCheckmark.Get(),  card->_temperatureCheckmark.Get()};
        // The checkmarks' active flags are already set when Open returns; only the star's flag
        // switches on later, so the star is what the timing checks watch.
        for (engine::GameObject* mark : marks) EXPECT_EQ(mark->activeSelf(), all);
        engine::GameObject* star = c.grade == Clipboard::Grade::Gold ? card->_goldStar.Get() : card->_bronzeStar.Get();
        // No frame runs between Open and this reading, so it is the opening's own start time.
        // Until stops at the first frame at or past its target and can overshoot by up to one
        // frame, so a frame has to be shorter than the 0.05 s margin.
        const float t0 = engine::Time::time();
        Until(t0, c.star - 0.05f);
        EXPECT_FALSE(star->activeSelf());
        Until(t0, c.star + 0.05f);
        EXPECT_TRUE(star->activeSelf());
        EXPECT_EQ(card->LastGrade(), c.grade);
        Until(t0, c.reward - 0.05f);
        EXPECT_FALSE(log.Contains(c.award));
        Until(t0, c.reward + 0.05f);
        EXPECT_EQ(log.Count(c.award), 1);
        EXPECT_EQ(log.Count("[ANALYTICS] Log Event: Pet_Activity"), 1);
        EXPECT_TRUE(log.Contains("\"Points_Awarded\":"));
        Until(t0, c.opened - 0.05f);
        EXPECT_TRUE(card->IsOpening());
        Until(t0, c.opened + 0.05f);
        EXPECT_FALSE(card->IsOpening());
        Until(t0, c.next - 0.05f);
        EXPECT_FALSE(place->IsTransitioning());
        Until(t0, c.next + 0.05f);
        EXPECT_TRUE(place->IsTransitioning());
        StepSeconds(3.0f);  // the next pet is set up
        EXPECT_FALSE(place->IsTransitioning());
    }
}

// Five of six is silver whichever is missing; opening again for the same pet pops nothing new and
// runs the reward again.
TEST_F(CheckupPlaceTest, FiveChecksAreSilverWhicheverIsMissingAndASecondOpeningRewardsAgain) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    Clipboard* card = place->Card();
    // Grade and count are read straight after Open without stepping a frame, so they are settled
    // inside the call and not by the animation.
    for (int missing = 0; missing < 6; ++missing) {
        SCOPED_TRACE(missing);
        card->Reset();
        bool f[6];
        for (int i = 0; i < 6; ++i) f[i] = i != missing;
        card->Open(f[0], f[1], f[2], f[3], f[4], f[5], place->Pet());
        EXPECT_EQ(card->LastGrade(), Clipboard::Grade::Silver);
        EXPECT_EQ(card->Checks(), 5);
        // Game time stands still in this loop, so the delayed steps of six openings would
        // otherwise pile up and fire together once frames run again.
        LumoTween::KillTweensWithTag("reward");
        LumoTween::KillTweensWithTag("continue");
    }
    card->Reset();
    engine::LogCapture log;
    card->Open(true, true, true, true, true, true, place->Pet());
    // By 3.0 s the star (2.0 s) and the first reward (2.3 s) are done, while the next pet (5.5 s)
    // is still pending, so the "continue" tween can be killed in time to keep this pet.
    StepSeconds(3.0f);
    ASSERT_TRUE(card->_goldStar->activeSelf());
    LumoTween::KillTweensWithTag("continue");
    card->Open(true, true, true, true, true, true, place->Pet());
    EXPECT_FLOAT_EQ(card->_goldStar->transform()->localScale().x, 1.0f) << "a shown star does not pop again";
    // The wait of 0.6 s is enough only because marks and star already shown take no time again; on
    // a freshly reset card the reward would need 2.3 s.
    StepSeconds(0.6f);
    LumoTween::KillTweensWithTag("continue");
    EXPECT_EQ(log.Count("Add Progress: Med"), 2);
}

// Covers both ends of the choice: the current pet may return only when there is no other unlocked
// one.
TEST_F(CheckupPlaceTest, OneUnlockedPetComesBackAndOfTwoTheOtherAlwaysComes) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    // The draws are repeated so that a choice that is right just some of the time would be caught.
    // Asking does not change the place: the pet stays the terrier until NextPet is called.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(place->ChooseNextPet(), "terrier");
    Unlock({"poodle"});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(place->ChooseNextPet(), "poodle");
    place->NextPet();
    StepSeconds(4.0f);
    EXPECT_EQ(place->PetId(), "poodle");
    ASSERT_NE(place->Pet(), nullptr);
    // The poodle names no template: the default rig, cleared and kept.
    EXPECT_EQ(place->PetEffects()->gameObject(), place->PetEffectsPrefab.Get());
    EXPECT_EQ(place->PetEffects()->EyesEffect().TotalEffectCount(), 2);
    EXPECT_FALSE(place->IsTransitioning());
}

// The default rig over two pets: the first pet's marks are gone, the second has its own nine.
TEST_F(CheckupPlaceTest, TheDefaultRigServesTwoPetsInTurn) {
    Unlock({"poodle", "dalmatian"});
    CheckupLocation* place = Visit("poodle");
    ASSERT_NE(place, nullptr);
    CheckupPetEffects* rig = place->PetEffects();
    ASSERT_EQ(rig->gameObject(), place->PetEffectsPrefab.Get());
    // Held as Refs and not as raw pointers: a Ref tests false once its object is destroyed, so the
    // marks can still be asked about after the pet has changed.
    std::vector<engine::Ref<CheckupPetEffect>> first;
    for (CheckupPetEffect* mark : rig->NoseEffect().LiveEffects()) first.emplace_back(mark);
    ASSERT_EQ(first.size(), 1u);
    place->NextPet();
    StepSeconds(4.0f);
    EXPECT_EQ(place->PetId(), "dalmatian");
    EXPECT_EQ(place->PetEffects(), rig);
    EXPECT_FALSE(first.front()) << "the first pet's mark is destroyed";
    // A count of 1 shows that the old mark was dropped from the group; had it been kept, the same
    // rig would report 2.
    EXPECT_EQ(rig->NoseEffect().TotalEffectCount(), 1);
    EXPECT_FALSE(rig->NoseEffect().IsComplete());
}

// "ghost" is not in the catalogue, so the visit ends with no pet and no marks, yet the card must
// still open and lead on to a real pet.
TEST_F(CheckupPlaceTest, APetThatCannotBeBuiltLeavesThePlaceUsableAndTheNextPetStillComes) {
    Unlock({"terrier", "poodle"});
    engine::LogCapture log;
    CheckupLocation* place = Visit("ghost");
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(log.Contains("ghost"));
    EXPECT_EQ(place->Pet(), nullptr);
    place->OpenClipboard();
    StepSeconds(1.2f);
    EXPECT_EQ(place->Card()->LastGrade(), Clipboard::Grade::Gold) << "a place without marks has every check done";
    // Together with the 1.2 s above this gives 10.2 s. A gold card needs 5.5 s before the next pet
    // starts, and the remainder leaves room for its set-up.
    StepSeconds(9.0f);
    EXPECT_NE(place->PetId(), "ghost");
    EXPECT_NE(place->Pet(), nullptr);
}

// A drag that ends with the group complete brings the button in; the finished check makes the
// pet react.
TEST_F(CheckupPlaceTest, ABandageDroppedOnTheBooBooBringsTheButtonIn) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    Bandaid* first = place->_bandaids[0].Get();
    Bandaid* second = place->_bandaids[1].Get();
    CheckupPetEffects::PetEffect& group = place->PetEffects()->BandaidEffect();
    CheckupPetEffect* booboo = group.LiveEffects().front();
    // A baseline, since the pet may have reacted before; the check below then asks for exactly one
    // more reaction.
    const int reactions = place->Pet()->PersonalityController().ReactionCount();

    // The drag and the contact are called by hand, without physics or a finger. No frame runs
    // before the checks, so sticking, completing the group and the pet's reaction all happen
    // inside DragEnd or earlier.
    first->DragStart(Vector3(), Vector3());
    first->TriggerEnter(booboo->_collider.Get());
    first->DragEnd(Vector3());
    EXPECT_TRUE(group.IsComplete());
    EXPECT_EQ(first->StuckOn(), booboo);
    EXPECT_EQ(first->transform()->parent(), booboo->transform());
    EXPECT_EQ(place->Pet()->PersonalityController().ReactionCount(), reactions + 1);
    EXPECT_EQ(place->Pet()->PersonalityController().LastTrigger(), PetReactTrigger::Groomed);
    StepSeconds(0.6f);
    EXPECT_TRUE(place->ButtonIn());

    // A second bandage on the mark sends the first home.
    second->DragStart(Vector3(), Vector3());
    // The mark is already covered here. The newcomer takes it over and the group stays complete,
    // so one mark holds one bandage at a time.
    second->TriggerEnter(booboo->_collider.Get());
    second->DragEnd(Vector3());
    EXPECT_EQ(first->StuckOn(), nullptr);
    EXPECT_NE(first->transform()->parent(), booboo->transform());
    EXPECT_EQ(second->StuckOn(), booboo);
    EXPECT_TRUE(group.IsComplete());

    // Peeled off, the check is open again; dropped nowhere it stays open.
    second->DragStart(Vector3(), Vector3());
    // Picking a stuck bandage up undoes its cleaning at once, before it is dropped anywhere.
    EXPECT_FALSE(group.IsComplete());
    EXPECT_FLOAT_EQ(booboo->CleanPercent(), 0.0f);
    second->DragEnd(Vector3());
    EXPECT_FALSE(group.IsComplete());
    EXPECT_EQ(second->StuckOn(), nullptr);
}

// The thermometer reads after 2 s of contact though its mark is clean after about 0.67 s; the
// next drag reads again.
TEST_F(CheckupPlaceTest, TheThermometerReadsAfterTwoSecondsInEachDrag) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    Thermometer* thermometer = place->_thermometer.Get();
    CheckupPetEffect* mark = place->PetEffects()->TemperatureEffect().LiveEffects().front();
    engine::Collider* collider = mark->_collider.Get();
    // The second drag shows that the reading timer starts again: the mark is clean by then, yet a
    // reading must still take 2 s of new contact.
    for (int drag = 0; drag < 2; ++drag) {
        SCOPED_TRACE(drag);
        PetPersonalityController& pet = place->Pet()->PersonalityController();
        const int reactions = pet.ReactionCount();
        thermometer->DragStart(Vector3(), Vector3());
        thermometer->TriggerEnter(collider);
        float contact = 0.0f, cleanAt = -1.0f, readAt = -1.0f;
        int before = reactions;
        // Each pass steps a frame, adds its length to the contact time and then reports the
        // contact, as physics would frame by frame. If no reading comes within 150 frames, readAt
        // stays at -1 and the check after the loop fails.
        for (int frame = 0; frame < 150 && readAt < 0.0f; ++frame) {
            Step();
            contact += engine::Time::deltaTime();
            thermometer->TriggerStay(collider);
            if (cleanAt < 0.0f && mark->IsClean()) cleanAt = contact;
            if (pet.ReactionCount() > before) readAt = contact;
        }
        if (drag == 0) {
            // Checked in the first drag only, because that drag has already cleaned the mark.
            EXPECT_NEAR(cleanAt, 0.67f, 0.05f);
        }
        EXPECT_NEAR(readAt, 2.0f, 0.05f);
        thermometer->DragEnd(Vector3());
        StepSeconds(1.0f);  // past the pet's reaction cool-down
    }
}

TEST_F(CheckupPlaceTest, TheTapesBottomMarkIsCleanAtPickUpAndTheCheckEndsAtTheOther) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    MeasuringTape* tape = place->_measuringTape.Get();
    CheckupPetEffects::PetEffect& group = place->PetEffects()->MeasuringEffect();
    std::vector<CheckupPetEffect*> marks = group.LiveEffects();
    ASSERT_EQ(marks.size(), 2u);
    // Sorted by height so that marks[0] is the lower one; the test does not rely on the order in
    // which the group lists its marks.
    std::sort(marks.begin(), marks.end(), [](auto* a, auto* b) { return a->transform()->position().y < b->transform()->position().y; });
    tape->DragStart(Vector3(), Vector3());
    // No contact has been reported yet, so picking the tape up is what cleans the lower mark. The
    // upper one still needs the touch below.
    EXPECT_TRUE(marks[0]->IsClean());
    EXPECT_FALSE(group.IsComplete());
    tape->TriggerEnter(marks[1]->_collider.Get());
    EXPECT_TRUE(group.IsComplete());
    EXPECT_NE(tape->Text().find("- - "), std::string::npos);
    tape->DragEnd(Vector3());
    EXPECT_EQ(tape->Text(), "");
}

TEST(CheckupTape, TheReadingHasOneDecimalBelowTenAndWholeUnitsAbove) {
    const std::string shortRuler = "- - - - - - - - - - - - - ";
    const std::string longRuler = "- - - - - - - - - - - - -  ";
    // The two rulers differ only by one trailing space, which is easy to lose in an edit, so their
    // lengths are checked first.
    ASSERT_EQ(shortRuler.size(), 26u);
    ASSERT_EQ(longRuler.size(), 27u);
    // The unrounded length picks the format: 9.96 is below ten, so it keeps the short ruler and
    // one decimal and reads "10.0", while 10.0 itself takes the long ruler and reads "10". Whole
    // units are rounded and not cut, as 123.6 gives 124.
    const struct {
        float length;
        std::string text;
    } cases[] = {{3.04f, shortRuler + "3.0"}, {9.96f, shortRuler + "10.0"}, {10.0f, longRuler + "10"},
                 {12.4f, longRuler + "12"}, {0.0f, shortRuler + "0.0"},    {123.6f, longRuler + "124"}};
    for (const auto& c : cases) EXPECT_EQ(MeasuringTape::Reading(c.length), c.text) << c.length;
}

TEST(CheckupHeart, TheBeatFollowsThePetsSizeClass) {
    // Light and heavy pets share 105, so the beat does not fall steadily with size. The cast value
    // 7 matches no listed class and checks the fallback of 100.
    const struct {
        PetWeight weight;
        float beat;
    } cases[] = {{PetWeight::Light, 105.0f}, {PetWeight::Medium, 75.0f}, {PetWeight::Heavy, 105.0f},
                 {PetWeight::ExtraHeavy, 30.0f}, {static_cast<PetWeight>(7), 100.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(HeartMonitor::BeatFor(c.weight), c.beat) << static_cast<int>(c.weight);
}

TEST(CheckupReturn, TheFlightScalesWithTheDistanceWithinItsBounds) {
    // The expected values fit distance / 10 held between 0.25 and 1: 5 units give 0.5, while 0 is
    // raised to 0.25 and 25 is cut to 1.
    const struct {
        float distance, c;
    } cases[] = {{0.0f, 0.25f}, {2.5f, 0.25f}, {5.0f, 0.5f}, {10.0f, 1.0f}, {25.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CheckupItem::ReturnScale(c.distance), c.c) << c.distance;
}

// Let go at its spot a tool is home in 0.125 s; let go 10 units away, in 0.5 s; the set ends after
// as long again (the shadow settles).
TEST_F(CheckupPlaceTest, AToolsReturnFlightTakesHalfItsScale) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    CheckupItem* tool = place->_eyeChecker.Get();
    // The flight time is half of ReturnScale: 0.25 / 2 = 0.125 s at the spot and 1.0 / 2 = 0.5 s
    // from 10 units away.
    const struct {
        float away, flight;
    } cases[] = {{0.0f, 0.125f}, {10.0f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        tool->DragStart(Vector3(), Vector3());
        // A tool's home is the origin of its local space, so a local offset of 10 is also its
        // distance from home.
        tool->transform()->SetLocalPosition(Vector3(-c.away, 0.0f, 0.0f));
        tool->DragEnd(Vector3());
        const float t0 = engine::Time::time();
        EXPECT_TRUE(tool->Returning());
        // Skipped for the tool let go at its spot, which has no distance left to cover.
        if (c.away > 0.0f) {
            Until(t0, c.flight - 0.05f);
            EXPECT_GT(std::fabs(tool->transform()->localPosition().x), 0.5f);
        }
        Until(t0, c.flight + 0.02f);
        EXPECT_NEAR(tool->transform()->localPosition().Magnitude(), 0.0f, 1e-3f);
        // Arriving does not end the return: the tool still counts as returning for a second
        // stretch of equal length, so the 10-unit case finishes at about 1.0 s.
        EXPECT_TRUE(tool->Returning());
        Until(t0, 2.0f * c.flight + 0.05f);
        EXPECT_FALSE(tool->Returning());
    }
}

TEST_F(CheckupPlaceTest, TheHeartReadingFallsOffTheHeartAndNeverShowsBelowZero) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    HeartMonitor* heart = place->_heartMonitor.Get();
    EXPECT_FLOAT_EQ(heart->TargetBeat(), 105.0f);  // a light pet
    // Off the heart the number drops by about 100 per second: 80 becomes 30 after 0.5 s, and the
    // next 0.5 s would lead to -20 but stops at 0.
    heart->SetNumber(80.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(heart->Number(), 30.0f, 2.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(heart->Number(), 0.0f);
    // The shown figure is cut and not rounded, so 74.9 shows 74, and a negative value shows 0.
    EXPECT_EQ(HeartMonitor::Shown(-3.0f), 0);
    EXPECT_EQ(HeartMonitor::Shown(74.9f), 74);
}

// Before the first pet's set-up (Intro) a drag on a tool is ignored; in the place set up, the same
// drag on a tool under the finger picks it up.
TEST_F(CheckupPlaceTest, DragsBeforeThePetsSetUpAreIgnored) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    Thermometer* tool = place->_thermometer.Get();
    // The tool's own place on the screen is used, so a drag there has something to hit. The depth
    // is cleared because a finger position carries none.
    Vector3 screen = place->Cam()->WorldToScreenPoint(tool->transform()->position());
    screen.z = 0.0f;

    // A second, uninitialised place stands in for the time before set-up. It shares the real
    // camera, so the same screen point aims at the same tool and only the state can explain why
    // the drag is ignored.
    engine::GameObject* object = engine::GameObject::Create("LoosePlace");
    object->SetActive(false);  // never initialised: still in Intro
    auto* loose = object->AddComponent<CheckupLocation>();
    loose->SetCam(place->Cam());
    EXPECT_EQ(loose->GetCheckupState(), CheckupState::Intro);
    loose->OnDragStart(screen);
    EXPECT_FALSE(tool->Dragging());
    engine::Object::DestroyImmediate(object);

    // The counterpart to the ignored drag: the same point picks the tool up here, which proves
    // that the point was a good one.
    place->OnDragStart(screen);
    EXPECT_TRUE(tool->Dragging());
    place->OnDragEnd(screen);
    EXPECT_FALSE(tool->Dragging());
}

// A mark with four decorations in its set hides two draws at start and the rest in proportion.
TEST_F(CheckupPlaceTest, AFourPieceMarkIsHiddenInProportion) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes each pass repeatable, and twelve of them give the random choice a
        // chance to show both outcomes.
        engine::Random::SetSeed(static_cast<uint64_t>(seed));
        engine::GameObject* object = engine::GameObject::Create("Mark");
        auto* mark = object->AddComponent<CheckupPetEffect>();
        CheckupPetEffect::EffectObjects set;
        for (int i = 0; i < 4; ++i) set.Objects.emplace_back(engine::GameObject::Create("Piece", object->transform()));
        // The mark receives a copy of the set, but both copies refer to the same pieces, so the
        // local one can be used below to count what is visible.
        mark->_objects.push_back(set);
        mark->ChooseObjects();
        const size_t shown = mark->ActiveObjects().size();
        // The two draws may pick the same piece: two different ones leave 2 of 4 shown, a repeated
        // one leaves 3.
        EXPECT_TRUE(shown == 2 || shown == 3) << shown;
        auto visible = [&] {
            return std::count_if(set.Objects.begin(), set.Objects.end(), [](const auto& o) { return o->activeSelf(); });
        };
        EXPECT_EQ(static_cast<size_t>(visible()), shown);
        mark->Clean(0.5f);
        // The number hidden is rounded down: with 3 shown, half cleaned hides 1 and leaves 2; with
        // 2 shown it leaves 1. The second half brings the total to 1 and hides the rest.
        EXPECT_EQ(static_cast<size_t>(visible()), shown - shown / 2);
        EXPECT_FALSE(mark->IsClean());
        mark->Clean(0.5f);
        EXPECT_EQ(visible(), 0);
        EXPECT_TRUE(mark->IsClean());
        engine::Object::DestroyImmediate(object);
    }
}

// Marks can vanish without being cleaned. A group left empty this way must count as done, or its
// check could not be finished any more.
TEST_F(CheckupPlaceTest, AGroupWhoseMarksWereDestroyedIsComplete) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    CheckupPetEffects::PetEffect& eyes = place->PetEffects()->EyesEffect();
    ASSERT_EQ(eyes.TotalEffectCount(), 2);
    // Destroyed at once and not at the end of the frame, since the group is asked straight
    // afterwards without a step.
    for (CheckupPetEffect* mark : eyes.LiveEffects()) engine::Object::DestroyImmediate(mark->gameObject());
    EXPECT_TRUE(eyes.IsComplete());
    EXPECT_FLOAT_EQ(eyes.CompletePercent(), 1.0f);
    EXPECT_EQ(eyes.EffectCount(), 0);
}

// The rig is given one eye position, a nose and no bones for the bandage, and only three groups
// get a prefab. Initialize must spawn one eye mark and one nose mark, skip the rest and log the
// rig's object name.
TEST_F(CheckupPlaceTest, AThinRigSpawnsWhatItCanAndNamesItself) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    engine::GameObject* object = engine::GameObject::Create("ThinRig");
    auto* rig = object->AddComponent<CheckupPetEffects>();
    rig->_eyesPositions = {engine::Ref<engine::Transform>(engine::GameObject::Create("Eye", object->transform())->transform())};
    rig->_nosePosition = engine::GameObject::Create("Nose", object->transform())->transform();
    rig->_bandaidAttachBones.clear();
    rig->EyesEffect().EffectPrefab = place->_eyesEffect;
    rig->NoseEffect().EffectPrefab = place->_noseEffect;
    rig->BandaidEffect().EffectPrefab = place->_bandaidEffect;
    // The pet is assigned before Initialize, which spawns the marks.
    rig->SetPetController(place->Pet());
    engine::LogCapture log;
    rig->Initialize();
    EXPECT_TRUE(log.Contains("ThinRig"));
    EXPECT_EQ(rig->EyesEffect().TotalEffectCount(), 1);
    EXPECT_EQ(rig->NoseEffect().TotalEffectCount(), 1);
    EXPECT_EQ(rig->BandaidEffect().TotalEffectCount(), 0);
    rig->ClearEffects();
    engine::Object::DestroyImmediate(object);
}

// Leaving the place while the meter's award runs does not end it: a later award still counts.
TEST_F(CheckupPlaceTest, TheMetersAwardSurvivesALeave) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    // The unlock manager is not part of the place, so this pointer stays usable after Leave, while
    // the place's own pointer does not.
    auto* unlocks = Get<UnlockManager>("UnlockManager");
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), false);
    Leave();
    StepSeconds(10.0f);
    EXPECT_FALSE(unlocks->IsAwardingProgress()) << "the first award ended";
    engine::LogCapture log;
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), false);
    StepSeconds(0.5f);
    EXPECT_EQ(log.Count("Add Progress: Small"), 1);
    EXPECT_TRUE(unlocks->IsAwardingProgress()) << "the second award runs";
}

// The ray test takes one layer by index, modulo 32: index 61 is layer 29; a hit gives the hit
// object's component (or its parent's) and the point; no hit leaves the point alone.
TEST_F(CheckupPlaceTest, TheRayTestTakesItsLayerIndexModulo32) {
    Unlock({"terrier"});
    CheckupLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    engine::Camera* camera = place->Cam();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* target = engine::GameObject::Create("RayTarget");
    target->SetLayer(29);
    // Half a unit straight ahead of the camera, so a ray through the middle of the screen meets
    // the box.
    target->transform()->SetPosition(camera->transform()->position() + camera->transform()->forward() * 0.5f);
    auto* box = target->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3(0.2f, 0.2f, 0.2f));
    // One frame is run so that the new collider is in the physics world before the ray is cast.
    Step();
    const engine::Vector3 centre(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, 0.0f);
    struct Case {
        int layer;
        bool hits;
    };
    // 61 - 32 and -3 + 32 both give layer 29, so they hit like 29 itself; 30 is a different layer
    // and misses.
    for (const Case c : {Case{29, true}, Case{61, true}, Case{30, false}, Case{-3, true}}) {
        // A marker value far from the target: any change shows that the hit point was written, and
        // on a miss it must come back untouched.
        engine::Vector3 point(7, 7, 7);
        engine::BoxCollider* found = place->CheckRay<engine::BoxCollider>(centre, c.layer, point);
        EXPECT_EQ(found == box, c.hits) << c.layer;
        if (c.hits) {
            EXPECT_NE(point, engine::Vector3(7, 7, 7)) << c.layer;
        }
        else EXPECT_EQ(point, engine::Vector3(7, 7, 7)) << c.layer;
    }
}

}  // namespace
