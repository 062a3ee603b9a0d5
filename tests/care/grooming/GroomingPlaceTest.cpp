/*
 * Exercises the grooming salon as a running place: the managers are initialized, a pet is unlocked
 * and visited, and engine time is stepped frame by frame while effect sets, tools and timers are
 * observed. The fixture brings the place to its ready state and hands back the location, from
 * which a test reaches the pet, its dirt sets, the request bubbles and the tools. Random draws are
 * replaced by scripted rolls, fixed seeds or sets filled by hand, so expectations do not depend on
 * what the pet happened to come in with. Saved unlocks and photos last for a whole test, so cases
 * in one loop build on or clear what earlier ones left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/grooming/Accessory.h"
#include "care/grooming/Brush.h"
#include "care/grooming/Buffer.h"
#include "care/grooming/Clippers.h"
#include "care/grooming/GroomingCelebrateEffects.h"
#include "care/grooming/Dryer.h"
#include "care/grooming/GroomingItem.h"
#include "care/grooming/GroomingLocation.h"
#include "care/grooming/GroomingPetEffect.h"
#include "care/grooming/GroomingPetEffects.h"
#include "care/grooming/Perfume.h"
#include "content/saves/ArtRecord.h"
#include "content/saves/Data.h"
#include "content/saves/Guid.h"
#include "content/saves/SaveManager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/bubbles/PetSpeechBubble.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

using namespace Grooming;
using engine::Vector3;

// Tests lean on the differences between these entries: the terrier and poodle have their own
// grooming template, the dalmatian and beagle have none and share the default rig. The terrier
// alone has a wash placement, with offsets that must be gone once its entrance ends.
const char* kGroomingPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Name": "Terry", "Asset": "Pet_Terrier", "Weight": 0, "GroomingAsset": "Pet_Terrier_Grooming",
     "WashMapping": {"Scale": 1.33, "xOffset": 0.2, "yOffset": 0.1, "zOffset": 0, "yRotation": 200}},
    {"Id": "poodle", "Name": "Poe", "Asset": "Pet_Poodle", "Weight": 2, "GroomingAsset": "Pet_Poodle_Grooming"},
    {"Id": "dalmatian", "Name": "Dot", "Asset": "Pet_Dalmatian", "Weight": 1},
    {"Id": "beagle", "Name": "Bea", "Asset": "Pet_Beagle", "Weight": 1}
]})";

// The grooming salon over four catalogue pets (two with a grooming template), with the unlock
// meter and analytics.
class GroomingPlaceTest : public CollectionTestKit {
protected:
    GroomingPlaceTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "MiniGameManager",
              "SoundManager", "DialogManager", "LocationManager", "PetBuilder", "UnlockManager", "PetBubbleManager"});
    }

    // The catalogue is installed before the managers are initialized and the pointers are fetched
    // after that succeeded. A failed ASSERT here ends SetUp early, and GoogleTest then skips the
    // test body, so no test runs with null managers.
    void SetUp() override {
        CollectionTestKit::SetUp();
        UsePetCatalogue(kGroomingPets);
        ASSERT_TRUE(InitializeAll());
        places_ = Get<LocationManager>("LocationManager");
        saves_ = Get<SaveManager>("SaveManager");
    }

    // The state name alone is not enough: a transition may still be in progress, and callers need
    // both to have settled.
    bool Ready() const { return places_->StateName() == "Ready" && !places_->CurrentTransition(); }

    void Unlock(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) saves_->UnlockPet(id, UnlockMethod::Debug, "", 0, false);
    }

    // The destination data is set before GoTo, so the pet is known when the trip starts. The wait
    // is capped at 900 frames so that a stuck load cannot hang the run; callers check the result
    // for null. The extra two seconds also run down the place's own timers, which matters to tests
    // that measure the first request.
    GroomingLocation* Visit(const std::string& pet = "terrier") {
        places_->SetDestinationData("pet", pet);
        places_->GoTo("PetGrooming");
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
        auto* place = places_->GetCurrentLocation<GroomingLocation>();
        StepSeconds(2.0f);  // the entrance
        return place;
    }

    void Leave() {
        places_->UnloadCurrentScene();
        for (int i = 0; i < 900 && !Ready(); ++i) Step();
    }

    // Measures from a fixed start instead of adding up waits, so several calls with the same start
    // do not accumulate overshoot. It stops at the first frame at or past the mark, and takes no
    // step when the mark has already passed.
    void Until(float start, float at) {
        while (engine::Time::time() - start < at) Step();
    }

    // Every spot of the set cleaned.
    static void CleanAll(GroomingPetEffects::PetEffect& set) {
        // An amount of 1 finishes a spot from whatever progress it had, since progress adds up and
        // a spot counts as clean from 1 on.
        for (GroomingPetEffect* spot : set.LiveEffects()) spot->Clean(1.0f);
    }

    // A spot of the set's template, made and started on its own.
    GroomingPetEffect* MakeSpot(const std::shared_ptr<engine::ObjectTemplate>& spotTemplate) {
        // The spot has no parent and belongs to no set, so cleaning it leaves the pet's own sets
        // alone. Its look is chosen by hand here; callers that make many spots destroy them
        // themselves.
        engine::GameObject* made = spotTemplate->Instantiate(nullptr);
        auto* spot = made->GetComponent<GroomingPetEffect>();
        spot->ChooseObjects();
        return spot;
    }

    // Counts over all looks and not just the chosen one, so a piece left on in another look would
    // show up as a wrong total. Empty piece slots are skipped, and an inactive parent does not
    // lower the count.
    static int Visible(const GroomingPetEffect& spot) {
        int shown = 0;
        for (const auto& look : spot._objects)
            for (const auto& piece : look.Objects)
                if (piece && piece->activeSelf()) ++shown;
        return shown;
    }

    LocationManager* places_ = nullptr;
    SaveManager* saves_ = nullptr;
};

// Rolls given in order; each removal's index from `indices`.
struct Rolls {
    std::vector<float> values;
    std::vector<int> indices;
    // How many values and indices have been used up; the draw test compares these with what it
    // scripted, to prove that no roll was skipped.
    size_t v = 0, i = 0;
    std::function<float()> Value() {
        // The returned function holds a pointer to this object, so the object must outlive it.
        // Asking for more rolls than were scripted throws from at() instead of reading past the
        // end.
        return [this] { return values.at(v++); };
    }
    std::function<int(int)> Index() {
        return [this](int count) {
            const int at = indices.at(i++);
            // The count passed in is the number of sets still left, so a scripted index has to fit
            // the list as already shortened by earlier removals.
            EXPECT_LT(at, count);
            return at;
        };
    }
};

TEST_F(GroomingPlaceTest, TheDirtDrawKeepsTheKindsTheRollsSpareAndFillsByCleanliness) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    GroomingPetEffects* sets = place->PetEffects();
    ASSERT_NE(sets, nullptr);
    using Set = GroomingPetEffects::PetEffect;
    Set* dirt = &sets->DirtEffect();
    Set* leaves = &sets->LeavesEffect();
    Set* stink = &sets->StinkEffect();
    Set* hair = &sets->HairEffect();
    Set* scuffs = &sets->ScuffEffect();
    // Four kinds start out, the fourth being hair or scuffs depending on the coat, and a passing
    // roll removes one. The values sit on both sides of the limits: 0.15, 0.45 and 0.9 do not
    // pass, 0.16, 0.46 and 0.91 do. Indices refer to the shrinking list: 1, 1, 0 takes leaves,
    // then stink, then dirt, and leaves hair.
    const struct {
        const char* name;
        bool hair;
        std::vector<float> values;
        std::vector<int> indices;
        std::vector<Set*> kept;
    } cases[] = {
        {"no roll passes", true, {0.15f, 0.45f, 0.9f}, {}, {dirt, leaves, stink, hair}},
        {"no roll passes, no hair", false, {0.1f, 0.2f, 0.3f}, {}, {dirt, leaves, stink, scuffs}},
        {"the first removes the first", true, {0.16f, 0.1f, 0.1f}, {0}, {leaves, stink, hair}},
        {"the second removes the last", false, {0.0f, 0.46f, 0.5f}, {3}, {dirt, leaves, stink}},
        {"all three pass", true, {1.0f, 1.0f, 0.95f}, {1, 1, 0}, {hair}},
        {"all three pass, no hair", false, {0.9f, 0.9f, 0.91f}, {3, 0, 1}, {leaves}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sets->_hasHair = c.hair;
        Rolls rolls{c.values, c.indices};
        EXPECT_EQ(sets->DrawSets(rolls.Value(), rolls.Index()), c.kept);
        // Three rolls are drawn whatever their outcome, while an index is drawn only for a roll
        // that passes.
        EXPECT_EQ(rolls.v, 3u);
        EXPECT_EQ(rolls.i, c.indices.size());
    }
    // The base fill of 0.26 holds at cleanliness 0.5 and moves by 0.2 towards either end. Head
    // spots use half of it and body spots close 30 percent of the gap to full: at cleanliness 0
    // that is 0.46, then 0.23, and 0.46 + 0.54 * 0.3 = 0.622.
    const struct {
        float cleanliness, fill, head, body;
    } fills[] = {{0.0f, 0.46f, 0.23f, 0.622f}, {0.5f, 0.26f, 0.13f, 0.482f}, {1.0f, 0.06f, 0.03f, 0.342f}};
    for (const auto& f : fills) {
        const float fill = GroomingPetEffects::FillFor(f.cleanliness, 0.26f);
        EXPECT_NEAR(fill, f.fill, 1e-5f) << f.cleanliness;
        EXPECT_NEAR(fill * 0.5f, f.head, 1e-5f) << f.cleanliness;
        EXPECT_NEAR(fill + (1.0f - fill) * 0.3f, f.body, 1e-5f) << f.cleanliness;
    }
}

TEST_F(GroomingPlaceTest, ThePetComesInDirtyWithTwoDecorationSpotsAndTheToolsForItsCoat) {
    Unlock({"terrier", "poodle"});
    const struct {
        const char* pet;
        bool hair;
    } cases[] = {{"terrier", true}, {"poodle", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pet);
        GroomingLocation* place = Visit(c.pet);
        ASSERT_NE(place, nullptr);
        ASSERT_NE(place->Pet(), nullptr);
        EXPECT_EQ(place->GetGroomingState(), GroomingState::Cleaning);
        GroomingPetEffects* sets = place->PetEffects();
        ASSERT_NE(sets, nullptr);
        // A pet with its own template gets its own rig, which must not be the shared default
        // object.
        EXPECT_NE(sets->gameObject(), place->PetEffectsPrefab.Get());
        EXPECT_EQ(sets->HasHair(), c.hair);
        // The decoration spots exist from the start, while the pet is still being cleaned.
        EXPECT_EQ(sets->BowtieEffect().TotalEffectCount(), 2);
        // The set for the other kind of coat stays empty: scuffs on a haired pet, hair on one
        // without.
        EXPECT_EQ((c.hair ? sets->ScuffEffect() : sets->HairEffect()).TotalEffectCount(), 0);
        EXPECT_EQ(place->_clippers->gameObject()->activeSelf(), c.hair);
        EXPECT_EQ(place->_buffer->gameObject()->activeSelf(), !c.hair);
        // The wash placement's offsets do not outlast the entrance; its scale does.
        EXPECT_NEAR(place->Pet()->transform()->localPosition().Magnitude(), 0.0f, 1e-3f);
        EXPECT_FALSE(place->_pictureButton->activeSelf());
        Leave();
    }
}

TEST_F(GroomingPlaceTest, OneAndFourPieceLooksAndASpotCleanedPastOne) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Fixed seeds make the random choice of look repeatable, while twelve of them give the
        // choice room to vary.
        engine::Random::SetSeed(seed);
        GroomingPetEffect* one = MakeSpot(place->_stinkEffect);
        EXPECT_EQ(one->ActiveObjects().size(), 1u);
        // The number of hidden pieces is the progress times the piece count, rounded down, so 0.99
        // of a single piece still hides nothing.
        one->Clean(0.99f);
        EXPECT_EQ(Visible(*one), 1) << "a one-piece look stays whole until the spot is clean";
        GroomingPetEffect* four = MakeSpot(place->_dirtEffect);
        const size_t shown = four->ActiveObjects().size();
        EXPECT_TRUE(shown == 2u || shown == 3u) << shown;
        EXPECT_EQ(Visible(*four), static_cast<int>(shown));
        four->Clean(0.5f);
        // Integer division mirrors that rounding: with two pieces one is hidden and one remains,
        // with three one is hidden and two remain.
        EXPECT_EQ(Visible(*four), static_cast<int>(shown) - static_cast<int>(shown / 2));
        engine::Object::DestroyImmediate(one->gameObject());
        engine::Object::DestroyImmediate(four->gameObject());
    }
    GroomingPetEffect* spot = MakeSpot(place->_dirtEffect);
    // Progress is not clamped: 0.9 and 0.3 end at 1.2. Once the spot is clean, further cleaning is
    // ignored, so the value stays there.
    spot->Clean(0.9f);
    EXPECT_FALSE(spot->IsClean());
    spot->Clean(0.3f);
    EXPECT_TRUE(spot->IsClean());
    EXPECT_EQ(Visible(*spot), 0);
    EXPECT_NEAR(spot->CleanPercent(), 1.2f, 1e-5f);
    spot->Clean(0.5f);
    EXPECT_NEAR(spot->CleanPercent(), 1.2f, 1e-5f) << "later calls do nothing";
}

TEST_F(GroomingPlaceTest, AnEmptySetIsCleanAndCompleteAndADestroyedSpotIsSkipped) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    GroomingPetEffects* sets = place->PetEffects();
    GroomingPetEffects::PetEffect& hair = sets->HairEffect();
    // With no spots there is nothing to divide by, and the set must report itself as finished;
    // otherwise a kind left out by the draw could never count as done.
    hair.ClearEffects();
    EXPECT_TRUE(hair.IsClean());
    EXPECT_FLOAT_EQ(hair.CompletePercent(), 1.0f);
    hair.SpawnAndFillEffects(*sets, 1.0f);
    ASSERT_GT(hair.TotalEffectCount(), 1);
    EXPECT_FALSE(hair.IsClean());
    // This is a separate list of pointers, so destroying spots in the loop below does not disturb
    // the iteration.
    std::vector<GroomingPetEffect*> spots = hair.LiveEffects();
    spots.front()->Clean(1.0f);
    // Starts at the second spot: the first survives and is clean, the others vanish while still
    // dirty. A destroyed spot must not hold the set back, so nothing is left to clean and
    // completion is full.
    for (size_t i = 1; i < spots.size(); ++i) engine::Object::DestroyImmediate(spots[i]->gameObject());
    EXPECT_TRUE(hair.IsClean());
    EXPECT_EQ(hair.EffectCount(), 0);
    EXPECT_FLOAT_EQ(hair.CompletePercent(), 1.0f);
    hair.ClearEffects();
    EXPECT_EQ(hair.TotalEffectCount(), 0);
}

// Let go at its rest place a tool is home in 0.125 s with a hop of 0.75; 10 units away, in 0.5 s
// with a hop of 3.
TEST_F(GroomingPlaceTest, AReleasedToolHopsHomeInAQuarterToAWholeSecond) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    GroomingItem* tool = place->_dryer.Get();
    // One factor drives both numbers, a flight of 0.5 s and a hop of 3 at full scale. At the rest
    // place the factor is 0.25, giving 0.125 s and 0.75; at 10 units it is 1.
    const struct {
        float away, flight, hop;
    } cases[] = {{0.0f, 0.125f, 0.75f}, {10.0f, 0.5f, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        tool->DragStart(Vector3(), Vector3());
        // The tool is moved along z alone, so its height at release equals the rest height and
        // what is measured afterwards is purely the hop.
        tool->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -c.away));
        const float rest = tool->transform()->parent()->position().y;
        tool->DragEnd(Vector3());
        EXPECT_TRUE(tool->Returning());
        const float t0 = engine::Time::time();
        float highest = -1e9f;
        while (engine::Time::time() - t0 < c.flight + 0.02f) {
            Step();
            highest = std::max(highest, tool->transform()->position().y - rest);
        }
        // The height is sampled once a frame and can miss the exact peak, hence a tolerance that
        // grows with the hop.
        EXPECT_NEAR(highest, c.hop, 0.1f * c.hop + 0.05f);
        EXPECT_NEAR(tool->transform()->localPosition().Magnitude(), 0.0f, 1e-3f);
        // The tool is in place after the flight, but the return is checked as over at twice that
        // time: 0.25 s from the rest place, 1 s from 10 units.
        Until(t0, 2.0f * c.flight + 0.05f);
        EXPECT_FALSE(tool->Returning());
    }
    // Beyond the far range the factor is capped, so a tool dropped 25 units away takes no longer
    // than one at 10; at 5 units it is half.
    EXPECT_FLOAT_EQ(GroomingItem::ReturnScale(25.0f), 1.0f);
    EXPECT_FLOAT_EQ(GroomingItem::ReturnScale(5.0f), 0.5f);
}

// A brush with its last frame's travel set by hand.
class HeldBrush : public Brush {
public:
    // Sets the drag state directly, so that CleanEffect can be called with an exact travel and no
    // pointer input or frame in between.
    void Moved(float distance) {
        _dragDistance = distance;
        _dragging = true;
    }
};

TEST_F(GroomingPlaceTest, TheBrushCleansByItsTravelAndThePerfumeAtOnce) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    auto* brush = engine::GameObject::Create("TestBrush")->AddComponent<HeldBrush>();
    // A call adds 0.001 in any case. Travel counts only on a spot that already has progress, at a
    // ninth per unit: 0.2 + 0.9 / 9 + 0.001 = 0.301, while the same 0.9 on a fresh spot gives just
    // 0.001.
    const struct {
        const char* name;
        float start, moved, after;
    } cases[] = {
        {"still on a fresh spot", 0.0f, 0.0f, 0.001f},
        {"moving on a fresh spot", 0.0f, 0.9f, 0.001f},
        {"still on a started spot", 0.2f, 0.0f, 0.201f},
        {"0.9 units on a started spot", 0.2f, 0.9f, 0.301f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GroomingPetEffect* spot = MakeSpot(place->_dirtEffect);
        if (c.start > 0.0f) spot->Clean(c.start);
        brush->Moved(c.moved);
        brush->CleanEffect(spot->_collider.Get(), spot);
        EXPECT_NEAR(spot->CleanPercent(), c.after, 1e-5f);
        engine::Object::DestroyImmediate(spot->gameObject());
    }
    GroomingPetEffect* stink = MakeSpot(place->_stinkEffect);
    place->_perfume->CleanEffect(stink->_collider.Get(), stink);
    EXPECT_TRUE(stink->IsClean());
}

// A drop with the tool's own set done runs the end of the cleaning only once the leaves are clean;
// with another set still dirty it hides the requests and stays in Cleaning; with all clean the
// decorations come and the camera button slides in.
TEST_F(GroomingPlaceTest, ADropEndsTheCleaningOnlyWithTheLeavesClean) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    GroomingPetEffects* sets = place->PetEffects();
    // The random draw may have left out leaves or stink, so both are filled by hand; without that
    // the intermediate states below might not occur.
    sets->LeavesEffect().SpawnAndFillEffects(*sets, 1.0f);
    sets->StinkEffect().SpawnAndFillEffects(*sets, 1.0f);
    CleanAll(sets->DirtEffect());
    Brush* brush = place->_brush.Get();

    // A drag start brings up the tool's own request, which gives the drop something to hide or
    // leave alone.
    brush->DragStart(Vector3(), Vector3());
    ASSERT_EQ(place->CurrentBubble(), place->BubbleFor(GroomingTool::Brush));
    brush->DragEnd(Vector3());
    EXPECT_TRUE(place->CurrentBubble()->Bubble()->Shown()) << "leaves are left: nothing ran";

    CleanAll(sets->LeavesEffect());
    brush->DragStart(Vector3(), Vector3());
    brush->DragEnd(Vector3());
    StepSeconds(0.3f);  // the hide's own time
    EXPECT_FALSE(place->BubbleFor(GroomingTool::Brush)->Bubble()->Shown());
    EXPECT_EQ(place->GetGroomingState(), GroomingState::Cleaning) << "the stink is left";

    // Hair and scuffs are both included because the coat decides which of them has spots; cleaning
    // the empty one does nothing.
    for (auto* set : {&sets->StinkEffect(), &sets->HairEffect(), &sets->ScuffEffect()}) CleanAll(*set);
    brush->DragStart(Vector3(), Vector3());
    brush->DragEnd(Vector3());
    EXPECT_EQ(place->GetGroomingState(), GroomingState::Decorate);
    EXPECT_TRUE(place->_cleanBurstEffect->activeSelf());
    EXPECT_TRUE(place->_pictureButton->activeSelf());
    // The state changes at once on the drop, but the swap of the two tool groups takes time:
    // afterwards the cleaning tools are off and the decorations rest at height zero.
    StepSeconds(1.2f);
    EXPECT_FALSE(place->_cleaningObjects->gameObject()->activeSelf());
    EXPECT_NEAR(place->_decorateObjects->localPosition().y, 0.0f, 1e-3f);
}

// 20 s after a pet comes in the first dirty set asks; a finished request hides 1 s after its last
// spot and the next asks 10 s later.
TEST_F(GroomingPlaceTest, RequestsComeTwentyAndTenSecondsApart) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    GroomingPetEffects* sets = place->PetEffects();
    // Everything is emptied first so that the drawn dirt cannot interfere. With just dirt and
    // stink filled, the requests must come as brush and then perfume, passing over the empty sets.
    for (auto* set : {&sets->DirtEffect(), &sets->ScuffEffect(), &sets->HairEffect(), &sets->LeavesEffect(), &sets->StinkEffect()})
        set->ClearEffects();
    sets->DirtEffect().SpawnAndFillEffects(*sets, 1.0f);
    sets->StinkEffect().SpawnAndFillEffects(*sets, 1.0f);
    // The countdown began when the pet came in and has partly run during the visit, so the
    // remaining time is read instead of assuming the full 20 seconds.
    const float left = place->HelpBubbleTimer();
    ASSERT_GT(left, 5.0f);
    ASSERT_LE(left, 20.0f);
    float t0 = engine::Time::time();
    Until(t0, left - 0.05f);
    EXPECT_EQ(place->CurrentBubble(), nullptr);
    Until(t0, left + 0.05f);
    ASSERT_EQ(place->CurrentBubble(), place->BubbleFor(GroomingTool::Brush));
    EXPECT_TRUE(place->CurrentBubble()->Bubble()->Shown());

    CleanAll(sets->DirtEffect());
    // The spots were cleaned directly and not by a tool, so the request has to be told about the
    // progress by hand.
    place->UpdateRequestProgress(1.0f);
    EXPECT_TRUE(place->BubbleFor(GroomingTool::Brush)->IsComplete());
    EXPECT_EQ(place->BubbleFor(GroomingTool::Brush)->Bubble()->Icon2(), nullptr);  // the done look
    // Both waits are measured from completion: the bubble goes after 1 s and the next comes 10 s
    // after that, at about 11 s. Checks just before and just after each mark pin the times down.
    t0 = engine::Time::time();
    Until(t0, 0.95f);
    EXPECT_NE(place->CurrentBubble(), nullptr);
    Until(t0, 1.05f);
    EXPECT_EQ(place->CurrentBubble(), nullptr);
    Until(t0, 10.95f);
    EXPECT_EQ(place->CurrentBubble(), nullptr);
    Until(t0, 11.1f);
    EXPECT_EQ(place->CurrentBubble(), place->BubbleFor(GroomingTool::Perfume));
}

TEST_F(GroomingPlaceTest, AnAccessoryOverTheHeadHidesThePetsHatAndASecondSendsTheFirstBack) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    place->_decorateObjects->gameObject()->SetActive(true);  // as in Decorate
    Step();
    PetController* pet = place->Pet();
    // A plain object is put in the pet's hat slot, so hiding and showing the hat can be read from
    // its active flag.
    engine::GameObject* hat = engine::GameObject::Create("OwnHat", pet->transform());
    pet->Accessories._hat = hat;
    GroomingPetEffect *head = nullptr, *chest = nullptr;
    // Sorts the two decoration spots by where they sit; the condition picks which pointer receives
    // the spot.
    for (GroomingPetEffect* spot : place->PetEffects()->BowtieEffect().LiveEffects()) (spot->IsHeadEffect() ? head : chest) = spot;
    ASSERT_NE(head, nullptr);
    ASSERT_NE(chest, nullptr);
    Accessory* tiara = nullptr;
    Accessory* flower = nullptr;
    Accessory* bowtie = nullptr;
    for (const auto& accessory : place->_accessories) {
        if (accessory->Tool() == GroomingTool::TiaraHat) tiara = accessory.Get();
        if (accessory->Tool() == GroomingTool::Flower) flower = accessory.Get();
        if (accessory->Tool() == GroomingTool::Bowtie) bowtie = accessory.Get();
    }
    ASSERT_NE(tiara, nullptr);
    tiara->DragStart(Vector3(), Vector3());
    // Contact is reported directly instead of through physics, and the following step gives the
    // tool a frame to act on it. Hovering already hides the hat and seats the accessory on the
    // spot as a preview, before any drop.
    tiara->TriggerEnter(head->_collider.Get());
    Step();
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(tiara->_accessoryItem->parent(), head->transform());
    tiara->TriggerExit(head->_collider.Get());
    Step();
    EXPECT_TRUE(hat->activeSelf()) << "moved away without dropping";
    tiara->TriggerEnter(head->_collider.Get());
    Step();
    tiara->DragEnd(Vector3());
    // After the drop the hat stays hidden, since the tiara is now attached; attached also means it
    // does not fly home.
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_EQ(head->AttachedAccessory(), tiara);
    EXPECT_FALSE(tiara->Returning());

    // The chest: the flower, then the bow tie sends it back in 0.4 s.
    flower->DragStart(Vector3(), Vector3());
    flower->TriggerEnter(chest->_collider.Get());
    Step();
    flower->DragEnd(Vector3());
    ASSERT_EQ(chest->AttachedAccessory(), flower);
    bowtie->DragStart(Vector3(), Vector3());
    bowtie->TriggerEnter(chest->_collider.Get());
    Step();
    EXPECT_FALSE(flower->_accessoryItem->gameObject()->activeSelf()) << "the one sitting there is hidden meanwhile";
    bowtie->DragEnd(Vector3());
    // The spot holds one accessory at a time. The replaced one loses its link to the spot, becomes
    // visible again and starts its return in the same call.
    EXPECT_EQ(chest->AttachedAccessory(), bowtie);
    EXPECT_EQ(flower->ObjectPositionEffect(), nullptr);
    EXPECT_TRUE(flower->_accessoryItem->gameObject()->activeSelf());
    EXPECT_TRUE(flower->Returning());
    StepSeconds(0.45f);
    EXPECT_NEAR((flower->_accessoryItem->localPosition() - Vector3()).Magnitude(), 0.0f, 1e-3f);
    // Taps cycle an accessory through its colours; a tap on a cleaning tool changes nothing.
    const auto colorOf = [](GroomingItem* tool) { return tool->_coloredRenderers.front()->material()->GetColor("_Color"); };
    const engine::Color brushColor = colorOf(place->_brush.Get());
    std::vector<float> reds;
    for (int tap = 0; tap < 12; ++tap) {
        flower->OnTap(Vector3(), Vector3());
        place->_brush->OnTap(Vector3(), Vector3());
        reds.push_back(colorOf(flower).r);
    }
    // std::unique drops only neighbouring duplicates, so the values are sorted first; more than
    // one distinct red proves that the taps changed the colour.
    std::sort(reds.begin(), reds.end());
    EXPECT_GT(std::unique(reds.begin(), reds.end()) - reds.begin(), 1);
    EXPECT_EQ(colorOf(place->_brush.Get()).r, brushColor.r);
}

TEST_F(GroomingPlaceTest, TheDefaultRigServesTwoPetsWithoutTemplateAndIsKept) {
    Unlock({"dalmatian", "beagle"});
    GroomingLocation* place = Visit("dalmatian");
    ASSERT_NE(place, nullptr);
    GroomingPetEffects* rig = place->PetEffects();
    ASSERT_NE(rig, nullptr);
    // Without a template the rig is the shared object itself and not a copy, so it has to survive
    // the pet it was attached to.
    EXPECT_EQ(rig->gameObject(), place->PetEffectsPrefab.Get());
    EXPECT_EQ(rig->BowtieEffect().TotalEffectCount(), 2);
    // The beagle is the sole other unlocked pet, which makes the next choice certain.
    place->NextPet();
    for (int i = 0; i < 600 && place->IsTransitioning(); ++i) Step();
    ASSERT_FALSE(place->IsTransitioning());
    EXPECT_EQ(place->PetId(), "beagle");
    // Had the rig been destroyed along with the first pet, this handle would now be empty; the rig
    // must be the same object, bound to the new pet.
    ASSERT_TRUE(place->PetEffectsPrefab);
    EXPECT_EQ(place->PetEffects(), rig);
    EXPECT_EQ(rig->GetPetController(), place->Pet());
    EXPECT_EQ(rig->BowtieEffect().TotalEffectCount(), 2) << "the first pet's decoration spots went with it";
}

TEST_F(GroomingPlaceTest, APetWithoutRecordKeepsTheAuthoredColoursWithOneWarning) {
    // Capturing starts before the visit because the warning is logged while the pet comes in. The
    // missing Unlock is deliberate: it leaves the terrier without a record.
    engine::LogCapture log;
    GroomingLocation* place = Visit("terrier");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(log.Count("has no unlock record"), 1);
    GroomingPetEffects* sets = place->PetEffects();
    sets->DirtEffect().SpawnAndFillEffects(*sets, 1.0f);
    GroomingPetEffect* spot = sets->DirtEffect().LiveEffects().front();
    const engine::Color color = spot->_renderers.front()->material()->GetColor("_Color");
    // With no record to take colours from, the spot keeps those of its template.
    EXPECT_NEAR(color.r, 0.45f, 1e-3f);
    EXPECT_NEAR(color.g, 0.3f, 1e-3f);
}

TEST_F(GroomingPlaceTest, TheNextPetIsAnotherUnlockedOneOrTheSameWhenThereIsNone) {
    const struct {
        const char* name;
        std::vector<std::string> unlocked;
        std::string next;
    } cases[] = {{"none unlocked", {}, "terrier"}, {"only this one", {"terrier"}, "terrier"}, {"two", {"terrier", "poodle"}, "poodle"}};
    // Unlocks are never undone between cases, so the order matters: no pet, then the terrier, then
    // the poodle added to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unlock(c.unlocked);
        GroomingLocation* place = Visit("terrier");
        ASSERT_NE(place, nullptr);
        // The choice is drawn repeatedly so that a random pick cannot pass by luck; with two pets
        // unlocked the current one must never come up.
        for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(place->ChooseNextPet(), c.next);
        // Even when the next pet is the same one, the change runs in full and the place ends up
        // back in Cleaning.
        place->NextPet();
        for (int i = 0; i < 600 && place->IsTransitioning(); ++i) Step();
        EXPECT_EQ(place->PetId(), c.next);
        ASSERT_NE(place->Pet(), nullptr);
        EXPECT_EQ(place->GetGroomingState(), GroomingState::Cleaning);
        Leave();
    }
}

// Stored photos at the limit: none removed; one above: the oldest goes after the new one is
// saved; a limit of 0: none removed, with a warning.
TEST_F(GroomingPlaceTest, ThePhotoLimitRemovesTheOldestOnlyAboveItAndZeroKeepsAll) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    // The limit is compared with the number stored before the new photo. With limit 3, three
    // stored grow to four; four stored lose one and gain one, staying at four. With limit 0 four
    // become five.
    const struct {
        const char* name;
        int limit, stored, after;
        bool oldestGone, warned;
    } cases[] = {{"at the limit", 3, 3, 4, false, false}, {"one above", 3, 4, 4, true, false}, {"no limit", 0, 4, 5, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves_->GetArtWorks().clear();
        saves_->PhotoSaveLimit = c.limit;
        for (int i = 0; i < c.stored; ++i) {
            ArtRecord old("ucp_" + Guid::NewGuid(), false);
            // Rising dates make the first entry the oldest, which is the one expected to go.
            old.CreationDate = 1000 + i;
            saves_->GetArtWorks().push_back(old);
        }
        const std::string oldest = saves_->GetArtWorks().front().Id;
        engine::LogCapture log;
        ASSERT_TRUE(place->SavePhoto());
        const auto& photos = saves_->GetArtWorks();
        EXPECT_EQ(static_cast<int>(photos.size()), c.after);
        const auto has = [&](const std::string& id) {
            return std::any_of(photos.begin(), photos.end(), [&](const ArtRecord& r) { return r.Id == id; });
        };
        EXPECT_TRUE(has(place->LastPhotoId()));
        EXPECT_EQ(has(oldest), !c.oldestGone);
        EXPECT_EQ(log.Contains("every photo is kept"), c.warned);
        // A saved photo consists of two files, the picture and its thumbnail, both named after the
        // record's id.
        const std::string folder = Data::PDP_PATH() + "UserCreatedPages/";
        EXPECT_TRUE(engine::Files::Exists(folder + place->LastPhotoId() + ".jpg"));
        EXPECT_TRUE(engine::Files::Exists(folder + place->LastPhotoId() + "_thumb.jpg"));
        StepSeconds(2.0f);
    }
}

TEST_F(GroomingPlaceTest, AFailedWriteRecordsAndAwardsNothingAndReturnsToDecorating) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    // A regular file takes the path where the photo folder belongs, so writing a photo beneath it
    // must fail.
    ASSERT_TRUE(engine::Files::WriteAllText(Data::PDP_PATH() + "UserCreatedPages", "not a folder"));
    const size_t before = saves_->GetArtWorks().size();
    engine::LogCapture log;
    place->TakePicture();
    EXPECT_TRUE(log.Contains("could not be written"));
    EXPECT_EQ(saves_->GetArtWorks().size(), before);
    // No frame is stepped after TakePicture, so the return to decorating, with both canvases on
    // again, has to happen within the failed call itself.
    EXPECT_FALSE(place->IsTakingPicture());
    EXPECT_TRUE(place->_decorateObjects->gameObject()->activeSelf());
    EXPECT_TRUE(place->_uiCanvas->activeSelf());
    EXPECT_TRUE(place->_tableCanvas->activeSelf());
    // The wait would expose a reward or event that arrives late; a successful photo is given the
    // same two seconds in other tests.
    StepSeconds(2.0f);
    EXPECT_FALSE(place->WasRewarded());
    EXPECT_FALSE(log.Contains("Add Progress"));
    EXPECT_FALSE(log.Contains("Pet_Activity"));
}

TEST_F(GroomingPlaceTest, TheFirstPhotoOfAPetCompletesOnceAndLeavingBeforeItLogsUnfinished) {
    Unlock({"terrier"});
    {
        GroomingLocation* place = Visit();
        ASSERT_NE(place, nullptr);
        engine::LogCapture log;
        // Both photos are of the same pet in one visit, yet progress and the activity event may be
        // logged just once.
        for (int photo = 0; photo < 2; ++photo) {
            place->TakePicture();
            StepSeconds(2.0f);
            EXPECT_FALSE(place->IsTakingPicture());
            EXPECT_TRUE(place->_pictureHolder->activeSelf());
            place->BackOutPhoto();
        }
        EXPECT_EQ(log.Count("Log Event: Pet_Activity"), 1);
        EXPECT_EQ(log.Count("Add Progress: Med"), 1);
        EXPECT_TRUE(log.Contains("\"Completed\":\"True\""));
        EXPECT_TRUE(place->_decorateObjects->gameObject()->activeSelf());
        EXPECT_FALSE(place->_cleaningObjects->gameObject()->activeSelf());
        // Cleared so that the count below covers the leaving alone.
        log.Clear();
        Leave();
        EXPECT_EQ(log.Count("Log Event: Pet_Activity"), 0) << "the pet had its photo";
    }
    // A new visit starts without a photo even for the same pet, so leaving it now logs one
    // unfinished activity.
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    StepSeconds(6.0f);
    engine::LogCapture log;
    Leave();
    EXPECT_EQ(log.Count("Log Event: Pet_Activity"), 1);
    EXPECT_TRUE(log.Contains("\"Completed\":\"False\""));
}

}  // namespace

namespace {

using namespace Grooming;
using engine::Vector3;

// A cleaning tool whose set has no spots completes its request as soon as it is dragged, and the
// pet reacts.
TEST_F(GroomingPlaceTest, DraggingAToolWithNothingToCleanCompletesItsRequestAtOnce) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    place->PetEffects()->DirtEffect().ClearEffects();
    // The pet may have reacted already during its entrance, so the later check is against this
    // count and not against zero.
    const int reactions = place->Pet()->PersonalityController().ReactionCount();
    place->_brush->DragStart(Vector3(), Vector3());
    // The empty set is noticed in the frame after the drag starts, with no spot ever touched.
    Step();
    GroomingLocation::RequestBubble* bubble = place->BubbleFor(GroomingTool::Brush);
    EXPECT_EQ(place->CurrentBubble(), bubble);
    EXPECT_TRUE(bubble->IsComplete());
    EXPECT_GT(place->Pet()->PersonalityController().ReactionCount(), reactions);
    EXPECT_EQ(place->Pet()->PersonalityController().LastTrigger(), PetReactTrigger::Groomed);
    place->_brush->DragEnd(Vector3());
}

// The burst is opaque after 0.575 s, full size after 1.15 s and gone after 1.95 s.
TEST_F(GroomingPlaceTest, TheCleanBurstFadesInGrowsAndGoes) {
    Unlock({"terrier"});
    GroomingLocation* place = Visit();
    ASSERT_NE(place, nullptr);
    auto* celebrate = place->_cleanBurstEffect->GetComponent<GroomingCelebrateEffects>();
    ASSERT_NE(celebrate, nullptr);
    engine::SpriteRenderer* burst = celebrate->Burst.Get();
    // The full scale is read before activation, because the burst starts small and the original
    // size could not be read afterwards.
    const Vector3 full = burst->transform()->localScale();
    place->_cleanBurstEffect->SetActive(true);
    const float t0 = engine::Time::time();  // the burst starts in the next frame
    Step();
    EXPECT_LT(burst->color().a, 0.2f);
    EXPECT_LT(burst->transform()->localScale().x, 0.2f * full.x);
    // Each mark is checked a moment after its nominal time, so that the frame which completes the
    // step has run.
    Until(t0, 0.58f);
    EXPECT_NEAR(burst->color().a, 1.0f, 0.02f);
    Until(t0, 1.16f);
    EXPECT_NEAR(burst->transform()->localScale().x, full.x, 0.05f * full.x);
    Until(t0, 1.97f);
    EXPECT_NEAR(burst->color().a, 0.0f, 0.02f);
    EXPECT_NEAR(burst->transform()->localScale().x, 0.0f, 0.02f);
}

}  // namespace
