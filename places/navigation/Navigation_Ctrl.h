#pragma once
// The navigation bar over a place: a back button whose look the place chooses (NavigationSetUp),
// a pets button that opens the pet shelf ("PetInventory") and a badge with the number of newly
// unlocked pets. It has no entry or exit animation: Enter lays the bar out for the current place
// and reports Entered at once, Exit reports Exited at once.
//
// Layout by the current place's name: over the hub places "Lobby", "Habitat" and "PetGallery" the
// back button, the pets button and the badge are shown; over "Landing" nothing; over any other
// place only the back button. Cancel gives the back button the red close look, Back and None the
// gold back arrow.
//
// The badge shows the count of newly unlocked pets when it is above 0 and is hidden at 0.
// While the progress meter runs a blocking award (NavigationBlocked) every button is ignored.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"
#include "places/framework/NavigationButtonType.h"
#include "places/widgets/StandardButton.h"

class Navigation_Ctrl : public DialogController {
public:
    static constexpr const char* kBadgeTag = "AnimateNewPetAmount";
    static constexpr float kBadgeDelay = 0.25f;
    static constexpr float kBadgeScaleTime = 0.5f;
    static constexpr float kBadgeHold = 0.5f;

    engine::Ref<StandardButton> BackButton;
    engine::Ref<StandardButton> PetsButton;
    engine::Ref<engine::GameObject> NewPetsContainer;
    engine::Ref<engine::Text> NewPetsText;

    // Whether the progress meter blocks navigation; the start-up wires it (none: never blocked).
    static void SetNavigationBlocked(std::function<bool()> query);
    static bool NavigationBlocked();

    // Applies the back button's look.
    engine::Routine Initialize() override;
    void Terminate() override {}
    // Lays the bar out for the current place, applies the look, reports Entered.
    void Enter() override;
    void Exit() override { Exited(); }
    // Takes the look of a NavigationSetUp; no data means Back.
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // The layout for a place name (the current place's on entry).
    void LayOut(const std::string& placeName);
    // The count of newly unlocked pets from the player save into the badge.
    void UpdateNewPetAmount();
    // Pops the badge in: 0.25 s, then a scale from 0 to 1 over 0.5 s (EaseOutBack), the press
    // sound, 0.5 s more, then callBack (may be empty).
    void AnimateNewPetAmount(std::function<void()> callBack);

    // The buttons' handlers; each does nothing while navigation is blocked.
    void HandleBackButton();
    void HandleMyPetsButton();
    void HandlePetFeedButton();

    NavigationButtonType ButtonType() const { return _btnType; }

private:
    void ApplyBackLook();

    NavigationButtonType _btnType = NavigationButtonType::Back;
};
