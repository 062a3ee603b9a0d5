#pragma once
// The close-up screen of the shelf pet at the shelf place's CurrentPetShelfIndex: its name and
// description, a rewards message, arrows to the neighbouring pets and one of two option panels
// (owned: colour and habitat; locked: scan code and where to buy). Shown by the scroll list once
// the camera has reached the tapped pet and hidden on zoom-out; the same instance is reused, so
// the arrow and where-to-buy flags keep their values between shows.
//
// Arrows: while either arrow's step runs both arrows ignore presses; the shelf answers every
// request (also one it refuses), which frees the arrows again. With a single shown pet the arrows
// are hidden. Where to buy: the age gate, then the parents' area at its shop section through the
// hook the start-up wires (SetParentsShop); a press while the gate is up is ignored.

#include <functional>
#include <memory>
#include <string>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"
#include "places/widgets/StandardButton.h"

class InventoryPetFocus_Ctrl : public DialogController {
public:
    static constexpr const char* kDetailsTag = "FadePetNameAndDescription";
    static constexpr const char* kUiTag = "FadePetDetailsUI";
    static constexpr float kPanelSlide = 900.0f;
    static constexpr float kRewardsBackdropAlpha = 0.32f;
    // Shows the parents' area and, once it has entered, scrolls it to its shop; the routine ends
    // when the show has been started; `entered` runs after the scroll (or not at all on failure).
    using ParentsShop = std::function<engine::Routine(std::function<void()> entered)>;

    // Template.
    engine::Ref<engine::Text> PetName;
    engine::Ref<engine::Text> PetDescription;
    engine::Ref<engine::GameObject> OptionsContainer;
    engine::Ref<StandardButton> Color;
    engine::Ref<StandardButton> Habitat;
    engine::Ref<engine::Image> ColorImage;
    engine::Ref<engine::GameObject> LockedOptionsContainer;
    engine::Ref<StandardButton> ScanCode;
    engine::Ref<StandardButton> WhereToBuy;
    engine::Ref<engine::Image> LeftArrow, RightArrow;
    engine::Ref<engine::Image> RewardsContainer;
    engine::Ref<engine::Text> RewardsMessage;
    std::shared_ptr<engine::Sprite> Coloring, Washing;
    engine::Ref<engine::Text> ProductInfo;

    static void SetParentsShop(ParentsShop open);

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit() override;

    // Button handlers.
    void SelectLeftPetSelection();
    void SelectRightPetSelection();
    void HandleColor();
    void HandleHabitat();
    void HandleWhereToBuy();

    void DisplayDetails(const std::string& petId, bool initial);
    void UpdatePetDescription();
    void FadeDetails(bool fadeIn, float delay, std::function<void()> callback = {});
    void FadeRewards(bool fadeIn, std::function<void()> callback = {});
    void FadeUIArrows(bool fadeIn, std::function<void()> callback = {});

    bool LeftArrowClickable() const { return leftArrowClickable; }
    bool RightArrowClickable() const { return rightArrowClickable; }
    bool ProductInfoClickable() const { return productInfoClickable; }
    bool LastUnlockedLockedState() const { return lastUnlockedLockedState; }

private:
    void SelectPet(bool right);
    void SetColorIcon(const std::string& petId);
    void ResetPanels();
    void SetBackInteractable(bool interactable);
    void OnAgeGate(bool passed);
    engine::Routine ExitAfter(float seconds);
    engine::Routine OpenShop();

    bool leftArrowClickable = true;
    bool rightArrowClickable = true;
    bool productInfoClickable = true;
    bool lastUnlockedLockedState = true;
};
