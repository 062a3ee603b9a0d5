/*
 * Builds the navigation bar's widgets, decides which of them a place shows, and turns button
 * presses into moves between places. The dialog table holds the builder, which wires the buttons
 * to the handlers; SetData stores the back button's type, and Enter then lays out and styles the
 * bar. Each handler first asks one shared query whether navigation is blocked. The managers are
 * looked up at each use and may be absent, in which case the bar falls back to a default or does
 * nothing.
 */
#include "places/navigation/Navigation_Ctrl.h"

#include <memory>
#include <string>

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/NavigationSetUp.h"
#include "places/widgets/DoodleColorsUtil.h"
#include "places/widgets/ScreenSafePanel.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "places/widgets/UIBackButton.h"

namespace {

constexpr float kButtonSize = 220.0f;
constexpr float kMargin = 40.0f;
constexpr float kBadgeSize = 110.0f;
constexpr const char* kPetsIconPath = "UI_General/Icon_Paw";

// Holds the query shared by all bars. As a function-local static it is constructed on first use,
// so it can be set before a bar exists and does not depend on the order of static initialization.
std::function<bool()>& BlockedQuery() {
    static std::function<bool()> query;
    return query;
}

// Puts a button's rectangle in a top corner of its parent (left or right), inside the margin.
void PinToTop(StandardButton* button, bool left) {
    engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
    // The same point serves as anchor and pivot, so the button grows inwards from its corner
    // whatever its size. The left one sits at (40, -40) from its corner, the right one at (-40,
    // -40).
    const engine::Vector2 corner(left ? 0.0f : 1.0f, 1.0f);
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot(corner);
    rect->SetAnchoredPosition(engine::Vector2(left ? kMargin : -kMargin, -kMargin));
}

// The bar: inside the safe area, the back button in the top left corner and the pets button in
// the top right one, with the badge (a red bubble holding the count) on its upper left edge.
void BuildNavigationBar(Navigation_Ctrl& bar) {
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", bar.transform());
    safe->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    safe->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    safe->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    safe->gameObject()->AddComponent<ScreenSafePanel>();
    // The click listeners capture this reference instead of the bar itself and test it on each
    // press, so a press that comes after the bar is gone does nothing.
    engine::Ref<Navigation_Ctrl> self(&bar);
    const engine::Vector2 size(kButtonSize, kButtonSize);

    StandardButton* back = StandardButtonTemplate::Build("BackButton", safe, StandardColor::Gold, ButtonIcon::Back, size);
    PinToTop(back, true);
    back->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleBackButton();
    });
    back->gameObject()->AddComponent<UIBackButton>();
    bar.BackButton = back;

    StandardButton* pets = StandardButtonTemplate::Build("PetsButton", safe, StandardColor::Blue, ButtonIcon::Custom, size);
    PinToTop(pets, false);
    // The Custom icon has no picture of its own here, so the paw is set after the button is built.
    if (pets->IconImg) pets->IconImg->SetSprite(engine::Resources::Load<engine::Sprite>(kPetsIconPath));
    pets->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleMyPetsButton();
    });
    bar.PetsButton = pets;

    engine::RectTransform* badge = engine::RectTransform::Create("NewPetsContainer", engine::RectTransform::Of(pets->transform()));
    badge->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    badge->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    badge->SetAnchoredPosition(engine::Vector2(20.0f, -34.0f));
    badge->SetSizeDelta(engine::Vector2(kBadgeSize, kBadgeSize));
    auto* bubble = badge->gameObject()->AddComponent<engine::Image>();
    bubble->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    bubble->SetColor(DoodleColorsUtil::GetStandardColor(StandardColor::Red));
    bubble->SetRaycastTarget(false);
    engine::RectTransform* count = engine::RectTransform::Create("NewPetsText", badge);
    count->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    count->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    count->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* text = count->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(64);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetText("0");
    bar.NewPetsContainer = badge->gameObject();
    bar.NewPetsText = text;
    // The badge starts hidden, so its placeholder "0" is not seen; UpdateNewPetAmount shows it
    // once there is a count above 0.
    badge->gameObject()->SetActive(false);
}

// The initializer runs as part of static initialization and enters the screen and its builder in
// the table; the constant's value is not read here.
const bool kRegistered = DialogScreenTable::Add<Navigation_Ctrl>(50, {}, &BuildNavigationBar);

// The match is exact and case-sensitive. A new hub place must be added here to get the pets button
// and the badge.
bool IsHubPlace(const std::string& name) { return name == "Lobby" || name == "Habitat" || name == "PetGallery"; }

}  // namespace

// Replaces the previous query for every bar; an empty function lifts the block.
void Navigation_Ctrl::SetNavigationBlocked(std::function<bool()> query) { BlockedQuery() = std::move(query); }

bool Navigation_Ctrl::NavigationBlocked() {
    const std::function<bool()>& query = BlockedQuery();
    // An empty std::function throws when called, so it is tested first and counts as not blocked.
    return query && query();
}

engine::Routine Navigation_Ctrl::Initialize() {
    ApplyBackLook();
    co_return;
}

// Stores the type without touching the button; the look follows at the next Initialize or Enter.
// Data of another class counts as no data and also resets the type to Back.
void Navigation_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto setup = std::dynamic_pointer_cast<NavigationSetUp>(data);
    _btnType = setup ? setup->Type : NavigationButtonType::Back;
}

void Navigation_Ctrl::Enter() {
    LocationManager* places = Manager::LocationManager();
    // Without a location manager the name is empty, which is neither a hub nor "Landing", so the
    // back button alone is shown.
    LayOut(places != nullptr ? places->CurrentLocationName() : std::string());
    ApplyBackLook();
    Entered();
}

void Navigation_Ctrl::LayOut(const std::string& placeName) {
    const bool hub = IsHubPlace(placeName);
    if (BackButton) BackButton->gameObject()->SetActive(hub || placeName != "Landing");
    if (PetsButton) PetsButton->gameObject()->SetActive(hub);
    // Over a hub the count decides whether the badge shows; elsewhere it is hidden without reading
    // the save.
    if (hub)
        UpdateNewPetAmount();
    else if (NewPetsContainer)
        NewPetsContainer->SetActive(false);
}

void Navigation_Ctrl::ApplyBackLook() {
    if (!BackButton) return;
    if (_btnType == NavigationButtonType::Cancel)
        BackButton->ChangeStyle(StandardColor::Red, ButtonIcon::Close);
    else
        BackButton->ChangeStyle(StandardColor::Gold, ButtonIcon::Back);
}

// Without a save manager the count is 0, so the badge is hidden.
void Navigation_Ctrl::UpdateNewPetAmount() {
    SaveManager* save = Manager::SaveManager();
    const int count = save != nullptr ? save->GetNewlyUnlockedPets() : 0;
    if (NewPetsText) NewPetsText->SetText(std::to_string(count));
    // A count of 0 hides the badge rather than showing a stale "0".
    if (NewPetsContainer) NewPetsContainer->SetActive(count > 0);
}

// Changes the badge's scale but not whether it is active, so UpdateNewPetAmount has to have shown
// it for the pop to be seen. Counted from the start, the badge begins to grow at 0.25 s, the sound
// plays at 0.75 s and callBack runs at 1.25 s.
void Navigation_Ctrl::AnimateNewPetAmount(std::function<void()> callBack) {
    // With no badge to animate, callBack runs at once, before this method returns, so that a
    // caller waiting for it still goes on.
    if (!NewPetsContainer) {
        if (callBack) callBack();
        return;
    }
    auto set = LumoTween::CreateSet(kBadgeTag);
    LumoTweenTrack* track = set->Track(0);
    track->AddWait(kBadgeDelay);
    NewPetsContainer->transform()->SetLocalScale(engine::Vector3());
    // The set owns the track that stores the lambda below; a shared pointer captured there would
    // make the set keep itself alive, hence the weak one.
    std::weak_ptr<LumoTweenSet> weak = set;
    track->AddScaleTo(NewPetsContainer.Get(), 1.0f, kBadgeScaleTime, EaseType::EaseOutBack,
                      [weak, callBack = std::move(callBack)] {
                          if (SoundManager* sounds = Manager::SoundManager())
                              sounds->PlaySound(SoundId::General_Button_Press);
                          // The hold is appended while the set is running, from the end of the
                          // scale step, and carries callBack as its own end action.
                          if (auto running = weak.lock()) running->Track(0)->AddWait(kBadgeHold, callBack);
                      });
    set->Play();
}

void Navigation_Ctrl::HandleBackButton() {
    if (NavigationBlocked()) return;
    engine::Log::Info("Back Button Pressed");
    if (LocationManager* places = Manager::LocationManager()) places->GoBack();
}

void Navigation_Ctrl::HandleMyPetsButton() {
    if (NavigationBlocked()) return;
    engine::Log::Info("MyPets Button Pressed");
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr) return;
    // The current name is stored before GoTo, while it still names the place being left, so that
    // it can serve as the way back.
    places->SetDestinationData("ReturnLocation", places->CurrentLocationName());
    places->GoTo("PetInventory");
}

void Navigation_Ctrl::HandlePetFeedButton() {
    if (NavigationBlocked()) return;
    engine::Log::Info("PetFeed Button Pressed");
    if (LocationManager* places = Manager::LocationManager()) places->GoTo("PetFeed");
}
