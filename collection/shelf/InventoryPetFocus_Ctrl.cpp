/*
 * Runs the close-up of one pet on the shelf, with a panel of options for an owned pet and another
 * for a locked one. Enter fills the texts and slides in the panel that fits; an arrow press goes
 * through SelectPet, which fades the details out, refreshes them and fades them in while the shelf
 * makes its step. The pet shown is read from the shelf place's current index when needed, not
 * stored here. The clickable flags hold off further presses while a step or the age gate is under
 * way.
 */
#include "collection/shelf/InventoryPetFocus_Ctrl.h"

#include <utility>
#include <vector>

#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "content/analytics/AnalyticsFlags.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "pets/builder/PetBuilder.h"
#include "places/agegate/AgeGate_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

// Both panels rest one slide to the left, so SlideRight by kPanelSlide brings a panel from x =
// -kPanelSlide to x = 0 and SlideLeft takes it back.
const engine::Vector3 kPanelHome(-InventoryPetFocus_Ctrl::kPanelSlide, 80.0f, 0.0f);
const engine::Color kInk(0.33f, 0.16f, 0.38f, 1.0f);

// A function-local static is made at the first call, so SetParentsShop works even if it is called
// during static initialisation. One hook serves all instances of the screen.
InventoryPetFocus_Ctrl::ParentsShop& ShopHook() {
    static InventoryPetFocus_Ctrl::ParentsShop hook;
    return hook;
}

PetInventoryLocation* ShelfPlace() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->GetCurrentLocation<PetInventoryLocation>() : nullptr;
}

// Passes null through, so a non-null shelf also proves that place is non-null; callers rely on
// this when they read the place's index after checking the shelf alone.
PetShelf* Shelf(PetInventoryLocation* place) { return place != nullptr ? place->petShelf.Get() : nullptr; }

// The catalogue row of the shelf's shown pet at the focused index (an empty row when none).
PetData FocusedRow(PetInventoryLocation* place) {
    PetShelf* shelf = Shelf(place);
    PetBuilder* builder = Manager::PetBuilder();
    // Gives a default row, not a null, so callers can read its fields unchecked.
    if (shelf == nullptr || builder == nullptr) return PetData();
    const std::string id = shelf->GetPetAtIndex(place->CurrentPetShelfIndex);
    return id.empty() ? PetData() : builder->GetPetData(id);
}

std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : key;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pivot,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Equal anchors pin the rectangle to one point of the parent, which makes size its real size
    // and position the offset of its pivot from that point.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size, int fontSize, engine::TextAnchor alignment) {
    engine::RectTransform* rect = Rect(name, parent, anchor, engine::Vector2(0.0f, 1.0f), position, size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(kInk);
    text->SetRaycastTarget(false);
    return text;
}

StandardButton* Button(const std::string& name, engine::Transform* panel, float x, StandardColor color,
                       const std::string& icon, std::function<void()> action) {
    // The holder carries the place in the panel and the button is built inside it; x is the
    // holder's centre measured from the panel's left edge.
    engine::RectTransform* holder = Rect(name + "Holder", panel, engine::Vector2(0.0f, 0.5f), engine::Vector2(0.5f, 0.5f),
                                         engine::Vector2(x, 0.0f), engine::Vector2(200.0f, 200.0f));
    StandardButton* button =
        StandardButtonTemplate::Build(name, holder, color, ButtonIcon::Custom, engine::Vector2(200.0f, 200.0f));
    if (button->IconImg) button->IconImg->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/" + icon));
    button->OnClick.AddListener([action = std::move(action)](engine::PointerEventData&) { action(); });
    return button;
}

engine::Image* Arrow(const std::string& name, engine::Transform* parent, float anchorX, float x, const std::string& icon,
                     std::function<void()> action) {
    // anchorX is 0 for the left edge and 1 for the right, so x must point inwards: 110 and -110.
    engine::RectTransform* rect = Rect(name, parent, engine::Vector2(anchorX, 0.5f), engine::Vector2(0.5f, 0.5f),
                                       engine::Vector2(x, 0.0f), engine::Vector2(150.0f, 150.0f));
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/" + icon));
    image->SetColor(engine::Color(0.95f, 0.45f, 0.68f, 1.0f));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick().AddListener([action = std::move(action)] { action(); });
    return image;
}

// The screen: name, description and the option panels on the left (the camera keeps the pet
// right of the centre), the rewards message at the bottom, the arrows at the sides.
void BuildFocusScreen(InventoryPetFocus_Ctrl& screen) {
    engine::Ref<InventoryPetFocus_Ctrl> self(&screen);
    // Wraps a member function for the buttons. The reference is tested at each press, so a press
    // after the screen has gone is ignored.
    auto call = [self](void (InventoryPetFocus_Ctrl::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    engine::Transform* root = screen.transform();
    screen.PetName = Label("PetName", root, engine::Vector2(0.0f, 1.0f), engine::Vector2(260.0f, -150.0f),
                           engine::Vector2(1500.0f, 120.0f), 72, engine::TextAnchor::MiddleLeft);
    screen.PetName->SetResizeTextForBestFit(true);
    screen.PetName->SetResizeTextMinSize(40);
    screen.PetName->SetResizeTextMaxSize(72);
    screen.PetDescription = Label("PetDescription", root, engine::Vector2(0.0f, 1.0f), engine::Vector2(260.0f, -280.0f),
                                  engine::Vector2(820.0f, 220.0f), 44, engine::TextAnchor::UpperLeft);

    // Both panels are laid out alike at the same hidden place, as they take turns in view. The 200
    // wide buttons centred at 230 and 490 cover 130 to 330 and 390 to 590.
    engine::RectTransform* owned = Rect("OptionsContainer", root, engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f),
                                        engine::Vector2(kPanelHome.x, kPanelHome.y), engine::Vector2(800.0f, 240.0f));
    screen.OptionsContainer = owned->gameObject();
    screen.Color = Button("Color", owned, 230.0f, StandardColor::Pink, "Icon_Coloring", call(&InventoryPetFocus_Ctrl::HandleColor));
    screen.ColorImage = screen.Color->IconImg.Get();
    screen.Habitat = Button("Habitat", owned, 490.0f, StandardColor::Green, "Icon_Habitat", call(&InventoryPetFocus_Ctrl::HandleHabitat));

    engine::RectTransform* locked = Rect("LockedOptionsContainer", root, engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f),
                                         engine::Vector2(kPanelHome.x, kPanelHome.y), engine::Vector2(800.0f, 240.0f));
    screen.LockedOptionsContainer = locked->gameObject();
    screen.ScanCode = Button("ScanCode", locked, 230.0f, StandardColor::Blue, "Icon_ScanCode", [] {});
    screen.WhereToBuy = Button("WhereToBuy", locked, 490.0f, StandardColor::Gold, "Icon_WhereToBuy",
                               call(&InventoryPetFocus_Ctrl::HandleWhereToBuy));
    // Anchored at the panel's lower left corner with its top edge 10 below, so the line hangs
    // under the buttons and slides with the panel.
    screen.ProductInfo = Label("ProductInfo", locked, engine::Vector2(0.0f, 0.0f), engine::Vector2(100.0f, -10.0f),
                               engine::Vector2(700.0f, 80.0f), 36, engine::TextAnchor::UpperCenter);

    engine::RectTransform* rewards = Rect("RewardsContainer", root, engine::Vector2(0.5f, 0.0f), engine::Vector2(0.5f, 0.0f),
                                          engine::Vector2(0.0f, 60.0f), engine::Vector2(1400.0f, 140.0f));
    auto* backdrop = rewards->gameObject()->AddComponent<engine::Image>();
    backdrop->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Message_Panel"));
    backdrop->SetColor(engine::Color(0.2f, 0.05f, 0.25f, 1.0f));
    backdrop->SetRaycastTarget(false);
    screen.RewardsContainer = backdrop;
    screen.RewardsMessage = Label("RewardsMessage", rewards, engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 0.0f),
                                  engine::Vector2(1400.0f, 140.0f), 48, engine::TextAnchor::MiddleCenter);
    screen.RewardsMessage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    screen.LeftArrow = Arrow("LeftArrow", root, 0.0f, 110.0f, "Icon_ArrowLeft", call(&InventoryPetFocus_Ctrl::SelectLeftPetSelection));
    screen.RightArrow = Arrow("RightArrow", root, 1.0f, -110.0f, "Icon_ArrowRight",
                              call(&InventoryPetFocus_Ctrl::SelectRightPetSelection));
    screen.Coloring = engine::Resources::Load<engine::Sprite>("UI_General/Icon_Coloring");
    screen.Washing = engine::Resources::Load<engine::Sprite>("UI_General/Icon_Washing");
}

const bool kRegistered = DialogScreenTable::Add<InventoryPetFocus_Ctrl>(20, {}, &BuildFocusScreen);

}  // namespace

// The function given here receives a callback that it must call once it has entered; that call is
// what removes the age gate.
void InventoryPetFocus_Ctrl::SetParentsShop(ParentsShop open) { ShopHook() = std::move(open); }

// ---- life cycle ----

engine::Routine InventoryPetFocus_Ctrl::Initialize() {
    // Buttons, texts and arrows start transparent, so that Enter's fades begin from nothing;
    // ProductInfo has no fade and is hidden by its panel's place alone.
    for (StandardButton* button : {Color.Get(), Habitat.Get(), ScanCode.Get(), WhereToBuy.Get()})
        if (button != nullptr) button->SetAlpha(0.0f);
    for (engine::Graphic* graphic : std::vector<engine::Graphic*>{PetName.Get(), PetDescription.Get(), LeftArrow.Get(),
                                                                  RightArrow.Get(), RewardsMessage.Get(), RewardsContainer.Get()})
        SetAlpha(graphic, 0.0f);
    ResetPanels();
    if (ProductInfo) ProductInfo->SetText(Translate("MyPets_ProductInfo"));
    if (RewardsMessage) RewardsMessage->SetText(Translate("MyPets_PetDetailsDialogRewards"));
    co_await engine::NextFrame();
}

void InventoryPetFocus_Ctrl::Terminate() {
    // The tween sets made here carry one of these two tags, so this stops all of them.
    LumoTween::KillTweensWithTag(kDetailsTag);
    LumoTween::KillTweensWithTag(kUiTag);
}

void InventoryPetFocus_Ctrl::ResetPanels() {
    // The slides are relative: a panel left at x = 0 by an earlier showing would end at
    // +kPanelSlide on the next SlideRight. Enter therefore calls this before DisplayDetails.
    for (engine::GameObject* panel : {OptionsContainer.Get(), LockedOptionsContainer.Get()})
        if (panel != nullptr)
            if (auto* rect = panel->GetComponent<engine::RectTransform>()) MoveTo(rect, kPanelHome);
}

void InventoryPetFocus_Ctrl::Enter() {
    ResetPanels();
    // Away from the shelf the texts and panels are left alone, but the fades and Entered still
    // run, so whoever waits for the screen is answered.
    if (PetInventoryLocation* place = ShelfPlace()) {
        const PetData row = FocusedRow(place);
        if (PetName) PetName->SetText(Translate("PetName_" + row.Name) + "<sup>TM</sup>");
        if (PetDescription) PetDescription->SetText(row.InventoryDescription);
        // true means no panel is in yet, so one slides in and none has to leave.
        DisplayDetails(row.Id, true);
        // Both tracks of a step would move the one pet, so a lone pet gets no arrows.
        PetShelf* shelf = Shelf(place);
        const bool arrows = shelf != nullptr && shelf->GetValidThemePetIds().size() > 1;
        for (engine::Image* arrow : {LeftArrow.Get(), RightArrow.Get()})
            if (arrow != nullptr) arrow->gameObject()->SetActive(arrows);
    }
    FadeDetails(true, 0.0f);
    FadeRewards(true);
    FadeUIArrows(true);
    Entered();
}

void InventoryPetFocus_Ctrl::Exit() {
    FadeDetails(false, 0.0f);
    FadeRewards(false);
    FadeUIArrows(false);
    // Exited waits 0.3 seconds, the length of the details' and arrows' fades, since the screen may
    // be taken away once it is called.
    StartRoutine(ExitAfter(0.3f));
}

engine::Routine InventoryPetFocus_Ctrl::ExitAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    Exited();
}

// ---- panels and texts ----

void InventoryPetFocus_Ctrl::SetColorIcon(const std::string& petId) {
    SaveManager* saves = Manager::SaveManager();
    // A missing manager or record counts as not coloured. HandleColor tests the same field, so the
    // icon matches the place the button leads to.
    const PetUnlockRecord* record = saves != nullptr ? saves->GetPetUnlockRecord(petId) : nullptr;
    if (ColorImage) ColorImage->SetSprite(record != nullptr && record->HasBeenColored ? Washing : Coloring);
}

void InventoryPetFocus_Ctrl::DisplayDetails(const std::string& petId, bool initial) {
    SaveManager* saves = Manager::SaveManager();
    const bool owned = saves != nullptr && saves->IsPetUnlocked(petId);
    if (initial) {
        if (owned) SetColorIcon(petId);
        SlideRight(owned ? OptionsContainer.Get() : LockedOptionsContainer.Get(), kPanelSlide, 0.5f);
        lastUnlockedLockedState = owned;
        return;
    }
    // Same kind of pet as before: the right panel is already in, and sliding again would push it
    // past its place.
    if (owned == lastUnlockedLockedState) {
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_UI_Swish);
        if (owned) SetColorIcon(petId);
        return;
    }
    // For a step from an owned pet to a locked one, the locked panel goes from -kPanelSlide to 0
    // while the owned one goes from 0 to -kPanelSlide. lastUnlockedLockedState then records which
    // of the two is in.
    if (owned) {
        SetColorIcon(petId);
        SlideRight(OptionsContainer.Get(), kPanelSlide, 0.5f);
        SlideLeft(LockedOptionsContainer.Get(), kPanelSlide, 0.5f);
    } else {
        SlideRight(LockedOptionsContainer.Get(), kPanelSlide, 0.5f);
        SlideLeft(OptionsContainer.Get(), kPanelSlide, 0.5f);
    }
    lastUnlockedLockedState = owned;
}

void InventoryPetFocus_Ctrl::UpdatePetDescription() {
    // SelectPet calls this when the texts have faded out. The index is read afresh, so the texts
    // show the pet the place holds at that moment.
    PetInventoryLocation* place = ShelfPlace();
    if (place == nullptr) return;
    const PetData row = FocusedRow(place);
    if (PetName) PetName->SetText(Translate("PetName_" + row.Name) + "<sup>TM</sup>");
    if (PetDescription) PetDescription->SetText(Translate("PetDescription_" + row.Name));
    DisplayDetails(row.Id, false);
}

// ---- fades ----

void InventoryPetFocus_Ctrl::FadeDetails(bool fadeIn, float delay, std::function<void()> callback) {
    const EaseType ease = fadeIn ? EaseType::EaseInQuad : EaseType::EaseOutQuad;
    // The tween steps capture these references, not the screen, and test them, so a step that runs
    // after the screen has gone finds null and does nothing.
    const std::vector<engine::Ref<StandardButton>> buttons = {Color, Habitat, ScanCode, WhereToBuy};
    // Fading out blocks the buttons at once; fading in frees them at the end, so a half-visible
    // button takes no press.
    if (!fadeIn)
        for (const auto& button : buttons)
            if (button) button->SetInteractable(false);
    engine::Ref<engine::Text> name = PetName, description = PetDescription;
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kDetailsTag);
    LumoTweenTrack* track = set->Track(0);
    // Button and text fades both start after delay and take 0.3 seconds. In SelectPet the old
    // texts are gone at 0.3, the new fade waits 0.25 more, and the new texts run in from 0.55 to
    // 0.85 seconds.
    track->AddWait(delay, [buttons, fadeIn, ease] {
        for (const auto& button : buttons)
            if (button) button->FadeButton(fadeIn, 0.3f, true, ease);
    });
    track->AddStepFunction(
        [name, description, fadeIn](float v) {
            // v runs from 0 to 1 in both directions; when fading out, v = 0.25 gives an alpha of
            // 0.75.
            const float alpha = fadeIn ? v : 1.0f - v;
            SetAlpha(name.Get(), alpha);
            SetAlpha(description.Get(), alpha);
        },
        0.3f, ease,
        [buttons, fadeIn, callback = std::move(callback)] {
            if (callback) callback();
            if (fadeIn)
                for (const auto& button : buttons)
                    if (button) button->SetInteractable(true);
        });
    set->Play();
}

void InventoryPetFocus_Ctrl::FadeRewards(bool fadeIn, std::function<void()> callback) {
    engine::Ref<engine::Text> message = RewardsMessage;
    engine::Ref<engine::Image> backdrop = RewardsContainer;
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kUiTag);
    set->Track(0)->AddStepFunction(
        [message, backdrop, fadeIn](float v) {
            const float alpha = fadeIn ? v : 1.0f - v;
            SetAlpha(message.Get(), alpha);
            // The backdrop stops at its cap while the text goes on to full; fading out, it holds
            // at the cap until alpha has fallen below it.
            SetAlpha(backdrop.Get(), std::min(alpha, kRewardsBackdropAlpha));
        },
        0.35f, EaseType::EaseInCubic,
        [callback = std::move(callback)] {
            if (callback) callback();
        });
    set->Play();
}

void InventoryPetFocus_Ctrl::FadeUIArrows(bool fadeIn, std::function<void()> callback) {
    engine::Ref<engine::Image> left = LeftArrow, right = RightArrow;
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kUiTag);
    set->Track(0)->AddStepFunction(
        [left, right, fadeIn](float v) {
            const float alpha = fadeIn ? v : 1.0f - v;
            SetAlpha(left.Get(), alpha);
            SetAlpha(right.Get(), alpha);
        },
        0.3f, EaseType::EaseInCubic,
        [callback = std::move(callback)] {
            if (callback) callback();
        });
    set->Play();
}

// ---- arrows ----

void InventoryPetFocus_Ctrl::SetBackInteractable(bool interactable) {
    DialogManager* dialogs = Manager::DialogManager();
    Navigation_Ctrl* navigation = dialogs != nullptr && dialogs->IsDialogActive<Navigation_Ctrl>()
                                      ? dialogs->GetActiveDialog<Navigation_Ctrl>()
                                      : nullptr;
    if (navigation != nullptr && navigation->BackButton) navigation->BackButton->SetInteractable(interactable);
}

void InventoryPetFocus_Ctrl::SelectLeftPetSelection() { SelectPet(false); }

void InventoryPetFocus_Ctrl::SelectRightPetSelection() { SelectPet(true); }

void InventoryPetFocus_Ctrl::SelectPet(bool right) {
    // 1. One step at a time, whichever arrow started it.
    if (!leftArrowClickable || !rightArrowClickable) return;
    PetInventoryLocation* place = ShelfPlace();
    PetShelf* shelf = Shelf(place);
    // 2. Away from the shelf nothing steps, and the arrow stays usable.
    if (shelf == nullptr) return;
    (right ? rightArrowClickable : leftArrowClickable) = false;
    // Keeps the player from leaving the shelf in the middle of a step; done gives the button back.
    SetBackInteractable(false);
    engine::Ref<InventoryPetFocus_Ctrl> self(this);
    // 3., 4. The texts and rewards fade out and back in around the step.
    FadeDetails(false, 0.0f, [self] {
        // Runs once the old texts are invisible, so the change of words is not seen.
        if (!self) return;
        self->UpdatePetDescription();
        self->FadeDetails(true, 0.25f);
    });
    FadeRewards(false, [self] {
        if (self) self->FadeRewards(true);
    });
    // 5. The shelf's step; its answer frees the arrow.
    auto done = [self, right] {
        // Until the shelf calls this, neither arrow responds, as SelectPet needs both flags to be
        // true.
        if (!self) return;
        (right ? self->rightArrowClickable : self->leftArrowClickable) = true;
        self->SetBackInteractable(true);
    };
    const int index = place->CurrentPetShelfIndex;
    // The routine is started on the shelf, so it is not tied to this screen's life; index is the
    // slot the step starts from.
    shelf->StartRoutine(right ? shelf->SelectRightPet(index, done) : shelf->SelectLeftPet(index, done));
}

// ---- option buttons ----

void InventoryPetFocus_Ctrl::HandleColor() {
    PetInventoryLocation* place = ShelfPlace();
    PetShelf* shelf = Shelf(place);
    if (shelf == nullptr || !shelf->ValidInventoryPet(place->CurrentPetShelfIndex)) return;
    const std::string id = place->CurrentPetId();
    SaveManager* saves = Manager::SaveManager();
    const PetUnlockRecord* record = saves != nullptr ? saves->GetPetUnlockRecord(id) : nullptr;
    const bool colored = record != nullptr && record->HasBeenColored;
    engine::Log::Info(colored ? "Go To Wash" : "Go To Salon");
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr) return;
    // Must be set before GoTo, so the destination finds the pet's id.
    places->SetDestinationData("pet", id);
    places->GoTo(colored ? "PetWash" : "PetSalon");
}

void InventoryPetFocus_Ctrl::HandleHabitat() {
    engine::Log::Info("Go To Habitat");
    PetInventoryLocation* place = ShelfPlace();
    LocationManager* places = Manager::LocationManager();
    if (places != nullptr) {
        // The pet is read and stored before GoTo, while the shelf is still the current place.
        places->FocusPet = place != nullptr ? place->CurrentPetId() : std::string();
        places->GoTo("Habitat");
    }
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<InventoryPetFocus_Ctrl>();
}

void InventoryPetFocus_Ctrl::HandleWhereToBuy() {
    if (!productInfoClickable) return;
    // Holds off a second press while the gate is being fetched or is open. The flag is freed by a
    // missing dialog manager, a failed Show, or the gate's answer.
    productInfoClickable = false;
    if (PetInventoryLocation* place = ShelfPlace())
        if (AnalyticsManager* analytics = Manager::AnalyticsManager())
            analytics->LogEvent(AnalyticsStrings::PRODUCT_INFO,
                                AnalyticsParameters{{AnalyticsStrings::PET_NAME, FocusedRow(place).Name}}, AnalyticsFlags::ALL);
    engine::Log::Info("Where To Buy");
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        productInfoClickable = true;
        return;
    }
    engine::Ref<InventoryPetFocus_Ctrl> self(this);
    dialogs->Show<AgeGate_Ctrl>(AgeGate_Ctrl::kCanvas, nullptr, [self](AsyncResult result, AgeGate_Ctrl* gate) {
        if (result != AsyncResult::Succeeded || gate == nullptr) {
            // A gate that never came up would leave the button dead.
            if (self) self->productInfoClickable = true;
            return;
        }
        gate->SetCallback([self](bool passed) {
            if (self) self->OnAgeGate(passed);
        });
    });
}

void InventoryPetFocus_Ctrl::OnAgeGate(bool passed) {
    // Freed for both answers, so the player can try again after failing the gate.
    productInfoClickable = true;
    if (!passed) {
        engine::Log::Info("AgeGate Dialog Failed.");
        return;
    }
    StartRoutine(OpenShop());
}

engine::Routine InventoryPetFocus_Ctrl::OpenShop() {
    engine::Ref<InventoryPetFocus_Ctrl> self(this);
    // The gate stays up until the shop calls this, so it covers the wait for the shop. It is
    // removed even if this screen has gone, because that part does not depend on self.
    auto entered = [self] {
        if (self) self->productInfoClickable = true;
        if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<AgeGate_Ctrl>();
    };
    // With no shop set, entered is called directly, as nothing else here would remove the gate.
    if (!ShopHook()) {
        engine::Log::Warning("[InventoryPetFocus] No parents' area is wired; the age gate closes.");
        entered();
        co_return;
    }
    engine::Routine show = ShopHook()(entered);
    co_await show;
}
