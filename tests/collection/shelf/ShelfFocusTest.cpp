// The shelf's touch half over the shipped pets: drags held inside the limits, settles ending on
// a limit, a tap that focuses a pet (owned or locked), the neighbour steps with their wrap and
// their refusal, the zoom-out back to every slot, and the focus screen's panels, texts, arrows
// and buttons.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/shelf/InventoryPetFocus_Ctrl.h"
#include "collection/shelf/PetInventoryItem.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "content/saves/UnlockMethod.h"
#include "content/localization/LocalizationManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsInventoryData.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Rect.h"
#include "pets/live/PetController.h"
#include "pets/live/PetTagFade.h"
#include "pets/scroll/SceneClickable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Routine.h"
#include "places/agegate/AgeGate_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

class ShelfFocusTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        ASSERT_TRUE(InitializeAll());
        places = Get<LocationManager>("LocationManager");
        saves = Get<SaveManager>("SaveManager");
        dialogs = Get<DialogManager>("DialogManager");
    }
    void Unlock(const std::string& id) { saves->UnlockPet(id, UnlockMethod::Debug, "", 1, false); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2400) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // The shelf place, built and scrolling.
    bool Open() {
        places->GoTo("PetInventory");
        return StepUntil([&] {
            return log.Contains("SetupPetShelf - End") && places->StateName() == "Ready" && !places->CurrentTransition() &&
                   Scroll() != nullptr && Scroll()->CurrentInteraction() == ScrollInventory::InteractionType::Scroll;
        });
    }
    PetInventoryLocation* Place() const { return places->GetCurrentLocation<PetInventoryLocation>(); }
    PetShelf* Shelf() const { return Place() != nullptr ? Place()->petShelf.Get() : nullptr; }
    ScrollInventory* Scroll() const { return Place() != nullptr ? Place()->scrollInventory.Get() : nullptr; }
    engine::Camera* Cam() const { return Scroll()->InventoryCam.Get(); }
    PetController* Pet(int i) const { return Shelf()->InventoryPets()[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(Shelf()->InventoryPets().size()); }
    PetInventoryItem* Marker(int i) const { return Pet(i)->GetComponentInChildren<PetInventoryItem>(true); }
    // Taps the marker through the shelf camera and waits until the focus screen has entered.
    bool Focus(int i) {
        Scroll()->OnTap(Cam()->WorldToScreenPoint(Marker(i)->PetCollider->bounds().center));
        return StepUntil([&] { return Screen() != nullptr; }, 200);
    }
    InventoryPetFocus_Ctrl* Screen() const {
        return dialogs->IsDialogActive<InventoryPetFocus_Ctrl>() ? dialogs->GetActiveDialog<InventoryPetFocus_Ctrl>() : nullptr;
    }
    static float PanelX(engine::GameObject* panel) {
        return engine::RectTransform::Of(panel->transform())->anchoredPosition().x;
    }

    engine::LogCapture log;
    LocationManager* places = nullptr;
    SaveManager* saves = nullptr;
    DialogManager* dialogs = nullptr;
};

// Drags far past either end: the camera stays a unit inside the markers, and the settle that
// would pass a limit ends exactly on it.
TEST_F(ShelfFocusTest, DragsStayInsideTheMarkersAndSettlesEndOnTheLimit) {
    ASSERT_TRUE(Open());
    ScrollInventory* scroll = Scroll();
    const float top = scroll->TopEdge->position().y, bottom = scroll->BottomEdge->position().y;
    struct DragCase {
        const char* what;
        float dy;     // pixels a step
        bool toTop;   // the settle's limit
    };
    for (const DragCase& c : std::vector<DragCase>{{"finger down, shelf up past the top", -400.0f, true},
                                                   {"finger up, shelf down past the bottom", 400.0f, false}}) {
        scroll->OnDragStart(engine::Vector3());
        for (int i = 0; i < 40; ++i) {
            scroll->OnDragUpdate(engine::Vector3(), engine::Vector3(0.0f, c.dy, 0.0f));
            const float y = Cam()->transform()->position().y;
            ASSERT_LE(y, top - 1.0f + 1e-4f) << c.what << " step " << i;
            ASSERT_GE(y, bottom + 1.0f - 1e-4f) << c.what << " step " << i;
        }
        scroll->OnDragEnd(engine::Vector3());
        StepSeconds(3.0f);
        const float limit = c.toTop ? scroll->CamTopEdge() : scroll->CamBottomEdge();
        EXPECT_NEAR(Cam()->transform()->position().y, limit, 1e-3f) << c.what;
        EXPECT_FALSE(scroll->Sliding()) << c.what;
    }
    EXPECT_TRUE(log.Contains("End Slide"));
}

// A drag of zero steps settles by nothing over 2 x CameraDeceleration.
TEST_F(ShelfFocusTest, AnAllZeroDragSettlesByNothingOverTwiceTheDeceleration) {
    ASSERT_TRUE(Open());
    ScrollInventory* scroll = Scroll();
    scroll->OnDragStart(engine::Vector3());
    for (int i = 0; i < 8; ++i) scroll->OnDragUpdate(engine::Vector3(), engine::Vector3());
    const float y = Cam()->transform()->position().y;
    scroll->OnDragEnd(engine::Vector3());
    EXPECT_TRUE(log.Contains("Ease in"));
    EXPECT_TRUE(log.Contains("Ave Speed: 0 Decel: 0.5 CamHeight: "));
    EXPECT_TRUE(log.Contains(" FinalSpeed(0.00, 0.00, 0.00)"));
    StepSeconds(2.0f * scroll->CameraDeceleration - 0.1f);
    EXPECT_TRUE(scroll->Sliding());
    StepSeconds(0.2f);
    EXPECT_FALSE(scroll->Sliding());
    EXPECT_FLOAT_EQ(Cam()->transform()->position().y, y);
}

// An owned pet and then a locked one: both focus, only the owned one turns under a drag (the
// permission granted on the owned pet does not carry over to the next focus).
TEST_F(ShelfFocusTest, ATapFocusesAPetAndOnlyAnOwnedOneTurns) {
    Unlock("poodle");
    ASSERT_TRUE(Open());
    struct TapCase {
        int index;
        bool turns;
    };
    for (const TapCase& c : std::vector<TapCase>{{1, true}, {0, false}}) {
        ASSERT_TRUE(Focus(c.index)) << c.index;
        ScrollInventory* scroll = Scroll();
        EXPECT_EQ(scroll->CurrentInteraction(), ScrollInventory::InteractionType::Focused);
        EXPECT_EQ(Place()->CurrentPetShelfIndex, c.index);
        EXPECT_NEAR(Cam()->orthographicSize(), ScrollInventory::kFocusSize, 1e-3f);
        EXPECT_TRUE(static_cast<bool>(Place()->BackOverride));
        // Pets before the focused one went left, those after it right; the focused one stayed.
        for (int i = 0; i < Count(); ++i) {
            const float dx = Pet(i)->transform()->position().x - Shelf()->PetSlotPosition(i).x;
            EXPECT_NEAR(dx, i < c.index ? -10.0f : i > c.index ? 10.0f : 0.0f, 1e-3f) << c.index << " pet " << i;
        }
        engine::Transform* model = Pet(c.index)->transform()->GetChild(0);
        const engine::Quaternion before = model->rotation();
        const engine::Vector3 at = Cam()->WorldToScreenPoint(Marker(c.index)->PetCollider->bounds().center);
        scroll->OnDragStart(at);
        EXPECT_EQ(scroll->CanRotateFocusedPet(), c.turns);
        scroll->OnDragUpdate(at, engine::Vector3(512.0f, 0.0f, 0.0f));
        EXPECT_EQ(engine::Quaternion::Angle(before, model->rotation()) > 1.0f, c.turns) << c.index;
        scroll->OnDragEnd(at);
        // The back step zooms out and gives the model its turn back.
        EXPECT_TRUE(Place()->GoBackOverride());
        StepSeconds(2.0f);
        EXPECT_LT(engine::Quaternion::Angle(before, model->rotation()), 0.01f);
        EXPECT_EQ(scroll->CurrentInteraction(), ScrollInventory::InteractionType::Scroll);
        EXPECT_NEAR(Cam()->orthographicSize(), ScrollInventory::kShelfSize, 1e-3f);
        EXPECT_EQ(places->CurrentLocationName(), "PetInventory");
    }
}

// Right from the last pet wraps to the first, left from the first to the last; after the steps
// and the zoom-out every pet is in its slot and the camera at the row of the pet focused last.
TEST_F(ShelfFocusTest, StepsWrapAtTheEndsAndTheZoomOutRestoresEverySlot) {
    ASSERT_TRUE(Open());
    const int last = Count() - 1;
    ASSERT_GT(last, 4);
    ASSERT_TRUE(Focus(last));
    InventoryPetFocus_Ctrl* screen = Screen();
    screen->SelectRightPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, 0);
    StepSeconds(1.0f);
    EXPECT_TRUE(screen->RightArrowClickable());
    screen->SelectLeftPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, last);
    StepSeconds(1.0f);
    screen->SelectLeftPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, last - 1);
    StepSeconds(1.0f);
    ASSERT_TRUE(Place()->GoBackOverride());
    StepSeconds(2.5f);
    for (int i = 0; i < Count(); ++i) {
        const engine::Vector3 d = Pet(i)->transform()->position() - Shelf()->PetSlotPosition(i);
        EXPECT_LT(d.Magnitude(), 1e-3f) << "pet " << i;
    }
    EXPECT_NEAR(Cam()->transform()->position().y, Shelf()->PetSlotPosition(last - 1).y + 1.25f, 1e-3f);
    EXPECT_FALSE(static_cast<bool>(Place()->BackOverride));
}

// The other arrow pressed during a step is ignored, and so is a shelf request while one slides,
// which still answers at once.
TEST_F(ShelfFocusTest, APressDuringAStepIsIgnoredAndARefusedRequestStillAnswers) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(2));
    InventoryPetFocus_Ctrl* screen = Screen();
    screen->SelectRightPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, 3);
    Step(5);
    screen->SelectLeftPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, 3);
    EXPECT_TRUE(screen->LeftArrowClickable());
    bool answered = false;
    Run(Shelf(), Shelf()->SelectLeftPet(3, [&] { answered = true; }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(Place()->CurrentPetShelfIndex, 3);
    StepSeconds(1.0f);
    EXPECT_TRUE(screen->RightArrowClickable());
    EXPECT_TRUE(screen->LeftArrowClickable());
    screen->SelectLeftPetSelection();
    EXPECT_EQ(Place()->CurrentPetShelfIndex, 2);
}

// Owned uncoloured -> owned coloured keeps the owned panel and shows Washing; locked -> locked
// only swishes; the description is the stored one on entry and the localised one after a step.
TEST_F(ShelfFocusTest, PanelsAndTextsFollowTheSteppedPet) {
    Unlock("terrier");
    Unlock("poodle");
    saves->GetPetUnlockRecord("poodle")->HasBeenColored = true;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(0));
    InventoryPetFocus_Ctrl* screen = Screen();
    StepSeconds(0.6f);
    EXPECT_TRUE(screen->LastUnlockedLockedState());
    EXPECT_EQ(screen->ColorImage->sprite(), screen->Coloring);
    EXPECT_EQ(screen->PetDescription->text(), Pet(0)->Data().InventoryDescription);
    const float owned = PanelX(screen->OptionsContainer.Get());
    EXPECT_NEAR(owned, 0.0f, 1e-3f);
    screen->SelectRightPetSelection();
    StepSeconds(1.0f);
    EXPECT_EQ(Place()->CurrentPetId(), "poodle");
    EXPECT_EQ(screen->ColorImage->sprite(), screen->Washing);
    EXPECT_NEAR(PanelX(screen->OptionsContainer.Get()), owned, 1e-3f);
    LocalizationManager* texts = Get<LocalizationManager>("LocalizationManager");
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(screen->PetDescription->text(), texts->GetTranslation("PetDescription_Poodle"));
    EXPECT_EQ(screen->PetName->text(), texts->GetTranslation("PetName_Poodle") + "<sup>TM</sup>");
    // dalmatian and beagle are both locked: the locked panel comes in once and stays.
    screen->SelectRightPetSelection();
    StepSeconds(1.0f);
    EXPECT_FALSE(screen->LastUnlockedLockedState());
    const float locked = PanelX(screen->LockedOptionsContainer.Get());
    EXPECT_NEAR(locked, 0.0f, 1e-3f);
    screen->SelectRightPetSelection();
    StepSeconds(1.0f);
    EXPECT_NEAR(PanelX(screen->LockedOptionsContainer.Get()), locked, 1e-3f);
    EXPECT_NEAR(PanelX(screen->OptionsContainer.Get()), -InventoryPetFocus_Ctrl::kPanelSlide, 1e-3f);
    EXPECT_LE(screen->RewardsContainer->color().a, InventoryPetFocus_Ctrl::kRewardsBackdropAlpha + 1e-6f);
}

// Where to buy: ignored while the gate is up, usable again after the gate failed.
TEST_F(ShelfFocusTest, WhereToBuyWaitsForTheAgeGateAndWorksAgainAfterAFailure) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(0));
    InventoryPetFocus_Ctrl* screen = Screen();
    screen->HandleWhereToBuy();
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<AgeGate_Ctrl>(); }, 200));
    EXPECT_FALSE(screen->ProductInfoClickable());
    screen->HandleWhereToBuy();
    EXPECT_EQ(log.Count("Where To Buy"), 1);
    dialogs->GetActiveDialog<AgeGate_Ctrl>()->OnPressCloseButton();
    EXPECT_TRUE(log.Contains("AgeGate Dialog Failed."));
    EXPECT_TRUE(screen->ProductInfoClickable());
    StepSeconds(1.0f);
    screen->HandleWhereToBuy();
    EXPECT_EQ(log.Count("Where To Buy"), 2);
}

// The colour button leaves for the salon only from a complete live pet.
TEST_F(ShelfFocusTest, TheColourButtonGoesToTheSalonAndIdlesForAnIncompletePet) {
    Unlock("terrier");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(0));
    InventoryPetFocus_Ctrl* screen = Screen();
    Place()->CurrentPetShelfIndex = Count();  // no pet there
    screen->HandleColor();
    EXPECT_FALSE(log.Contains("Go To Salon"));
    Place()->CurrentPetShelfIndex = 0;
    screen->HandleColor();
    EXPECT_TRUE(log.Contains("Go To Salon"));
}

// A shelf of one pet offers no arrows, and a step request for it moves nothing.
TEST_F(ShelfFocusTest, ALonePetHasNoArrows) {
    Unlock("terrier");
    nlohmann::json row = {{"Id", "Pets"},          {"Name", "Pets"},           {"PetIds", {"terrier"}},
                          {"GradientTopColor", "FFD3E8"}, {"TopColor", "F79AC5"}, {"EdgeColor", "D8589A"},
                          {"BottomColor", "B8437F"}, {"BottomGradientColor", "7E2C58"}, {"TileGradientColor", "FCE4F0"},
                          {"UIThemeColor", "F26DA8"}, {"PatternScale", 1.0}};
    nlohmann::json table = {{"Id", "InventoryShelfData"}, {"Themes", nlohmann::json::array({row})}};
    Get<DataManager>("DataManager")
        ->ParseData<PetsInventoryData>("InventoryShelfData", std::make_shared<engine::TextAsset>("InventoryShelfData", table.dump()));
    ASSERT_TRUE(Open());
    ASSERT_EQ(Count(), 1);
    ASSERT_TRUE(Focus(0));
    EXPECT_FALSE(Screen()->LeftArrow->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->RightArrow->gameObject()->activeSelf());
    const engine::Vector3 at = Pet(0)->transform()->position();
    bool answered = false;
    Run(Shelf(), Shelf()->SelectRightPet(0, [&] { answered = true; }));
    EXPECT_TRUE(answered);
    StepSeconds(1.0f);
    EXPECT_LT((Pet(0)->transform()->position() - at).Magnitude(), 1e-4f);
}

// The glow band: pets up to half a screen below the view keep their glow, pets above it lose it.
TEST(ShelfGlowBandTest, TheBandReachesHalfAScreenBelowTheViewAndNotAboveIt) {
    const engine::Rect band = ScrollInventory::GlowBand(2048.0f, 1536.0f);
    struct BandCase {
        float x, y;
        bool inside;
    };
    for (const BandCase& c : std::vector<BandCase>{{1024.0f, 768.0f, true},
                                                   {1024.0f, -700.0f, true},
                                                   {1024.0f, -800.0f, false},
                                                   {1024.0f, 1537.0f, false},
                                                   {-1.0f, 768.0f, false},
                                                   {2049.0f, 768.0f, false}})
        EXPECT_EQ(band.Contains(engine::Vector3(c.x, c.y, 0.0f)), c.inside) << c.x << "," << c.y;
}

// Once a second: a pet far above the view loses its glow and gets it back in view; the name
// tags fade out for a focus and in after the zoom-out.
TEST_F(ShelfFocusTest, TheViewCheckSwitchesGlowsAndTheFocusFadesTheTags) {
    Unlock("poodle");
    ASSERT_TRUE(Open());
    engine::GameObject* glow = Pet(1)->TierEffect() != nullptr ? Pet(1)->TierEffect()->gameObject() : nullptr;
    ASSERT_NE(glow, nullptr);
    StepSeconds(1.2f);
    EXPECT_TRUE(glow->activeSelf());
    const engine::Vector3 home = Cam()->transform()->position();
    Cam()->transform()->SetPosition(home - engine::Vector3(0.0f, 30.0f, 0.0f));
    StepSeconds(1.2f);
    EXPECT_FALSE(glow->activeSelf());
    Cam()->transform()->SetPosition(home);
    StepSeconds(1.2f);
    EXPECT_TRUE(glow->activeSelf());

    ASSERT_TRUE(Focus(1));
    for (const auto& tag : Shelf()->NameTags()) EXPECT_NEAR(tag->color().a, 0.0f, 1e-4f);
    ASSERT_TRUE(Place()->GoBackOverride());
    StepSeconds(3.0f);
    for (const auto& tag : Shelf()->NameTags()) {
        EXPECT_NEAR(tag->color().a, 1.0f, 1e-4f);
        EXPECT_EQ(tag->gameObject()->GetComponent<PetTagFade>()->fadeState, PetTagFade::Fade::Active);
    }
}

// A passed age gate opens the parents' shop through the wired hook and closes the gate.
TEST_F(ShelfFocusTest, APassedAgeGateOpensTheParentsShopThroughTheHook) {
    int opened = 0;
    InventoryPetFocus_Ctrl::SetParentsShop([&opened](std::function<void()> entered) -> engine::Routine {
        ++opened;
        entered();
        return [](std::function<void()>) -> engine::Routine { co_return; }({});
    });
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(0));
    InventoryPetFocus_Ctrl* screen = Screen();
    screen->HandleWhereToBuy();
    ASSERT_TRUE(StepUntil([&] { return dialogs->IsDialogActive<AgeGate_Ctrl>(); }, 200));
    for (int digit : {0, 1, 0, 1, 8, 0}) {
        dialogs->GetActiveDialog<AgeGate_Ctrl>()->OnPressNum(digit);
        StepSeconds(0.3f);
    }
    StepUntil([&] { return opened > 0; }, 300);
    InventoryPetFocus_Ctrl::SetParentsShop({});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(screen->ProductInfoClickable());
    StepSeconds(1.0f);
    EXPECT_FALSE(dialogs->IsDialogActive<AgeGate_Ctrl>());
}

// A tap on a prop of layer 8 runs its action; one on empty space focuses nothing.
TEST_F(ShelfFocusTest, ATapOnAPropRunsItsAction) {
    ASSERT_TRUE(Open());
    engine::GameObject* prop = engine::GameObject::Create("ShelfProp");
    prop->SetLayer(ScrollInventory::kClickableLayer);
    prop->transform()->SetPosition(Cam()->transform()->position() + engine::Vector3(0.0f, 0.0f, 5.0f));
    prop->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.5f, 0.5f, 0.5f));
    int taps = 0;
    prop->AddComponent<SceneClickable>()->Action = [&taps] { ++taps; };
    Step();
    Scroll()->OnTap(Cam()->WorldToScreenPoint(prop->transform()->position()));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Scroll()->CurrentInteraction(), ScrollInventory::InteractionType::Scroll);
}

}  // namespace
