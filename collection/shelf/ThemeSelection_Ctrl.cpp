/*
 * Builds the theme bar, loads its four tab pictures and turns tab presses into theme switches on
 * the shelf place. The tab index doubles as the theme number throughout: it picks the picture, the
 * distance the selector slides and the value cast to InventoryTheme. Initialize has to finish
 * loading before finishedThemeSetup lets SetTheme through, and SetTheme clears that flag again
 * until the place calls back. Callbacks hold a Ref to the bar and test it first, since they can
 * run after the bar has gone.
 */
#include "collection/shelf/ThemeSelection_Ctrl.h"

#include <cmath>
#include <cstdlib>

#include "collection/shelf/InventoryTheme.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/ThemeSelectionSetUpData.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/util/CoroutineJoin.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/ScreenSafePanel.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

constexpr float kTabSize = 128.0f;
constexpr float kSelectorSize = 150.0f;
// Measured from the top edge of the safe area, so a negative value lies below it.
constexpr float kBarTop = -40.0f;
// The order is the theme number, and must match the images array below, TabImage and kTabKeys.
constexpr const char* kTabNames[] = {"PetsTab", "SafariTab", "WhimsyPetsTab", "OceanPetsTab"};

// Null when there is no location manager or when the current location is not the shelf, so callers
// test the result.
PetInventoryLocation* ShelfPlace() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->GetCurrentLocation<PetInventoryLocation>() : nullptr;
}

// Anchors at the top centre and lowers smaller items so that they all share the selector's middle
// line. For a 128 unit tab the top is -40 - (150 - 128) / 2 = -51 and its middle -51 - 64 = -115,
// the same as the selector's -40 - 75.
engine::RectTransform* TopCentred(const std::string& name, engine::Transform* parent, float x, float size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(x, kBarTop - (kSelectorSize - size) / 2.0f));
    rect->SetSizeDelta(engine::Vector2(size, size));
    return rect;
}

// The bar: inside the safe area along the top, the selector under the first of four tabs, the
// spinner to the tabs' left and the add-pets button with its caption to their right.
void BuildThemeBar(ThemeSelection_Ctrl& bar) {
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", bar.transform());
    safe->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    safe->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    safe->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    safe->gameObject()->AddComponent<ScreenSafePanel>();
    engine::Ref<ThemeSelection_Ctrl> self(&bar);
    // Centres four tabs around x = 0: with a pitch of 140 they stand at -210, -70, 70 and 210. The
    // spinner then lands at -380 and the add button at 440.
    const float first = -1.5f * ThemeSelection_Ctrl::kTabPitch;

    engine::RectTransform* selector = TopCentred("ThemeSelector", safe, first, kSelectorSize);
    auto* selectorImage = selector->gameObject()->AddComponent<engine::Image>();
    selectorImage->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    // The selector shares its place with a tab, so it must not catch the presses meant for that
    // tab.
    selectorImage->SetRaycastTarget(false);
    bar.themeSelector = selectorImage;

    // Pairs each loop index with the bar's field, so that the pictures Initialize loads later
    // reach the right tab.
    engine::Ref<engine::Image>* images[] = {&bar.PetsImage, &bar.SafariImage, &bar.WhimsyPetsImage, &bar.OceanPetsImage};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* tab = TopCentred(kTabNames[i], safe, first + ThemeSelection_Ctrl::kTabPitch * i, kTabSize);
        auto* image = tab->gameObject()->AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        auto* button = tab->gameObject()->AddComponent<engine::Button>();
        // i is captured by value, which gives each tab its own theme number after the loop has
        // ended.
        button->onClick().AddListener([self, i] {
            if (self) self->SetTheme(i);
        });
        *images[i] = image;
    }

    engine::RectTransform* spinner = TopCentred("LoadingSpinner", safe, first - 170.0f, 100.0f);
    auto* spinnerImage = spinner->gameObject()->AddComponent<engine::Image>();
    spinnerImage->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_Spinner"));
    spinnerImage->SetRaycastTarget(false);
    bar.loadingSpinner = spinnerImage;

    engine::RectTransform* add = TopCentred("AddPets", safe, -first + 230.0f, kSelectorSize);
    StandardButton* button =
        StandardButtonTemplate::Build("AddPetsButton", add, StandardColor::Green, ButtonIcon::Custom, engine::Vector2(150.0f, 150.0f));
    if (button->IconImg) button->IconImg->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/Icon_Paw"));
    button->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleScanBarCode();
    });
    engine::RectTransform* caption = engine::RectTransform::Create("AddPetText", add);
    caption->SetAnchorMin(engine::Vector2(0.5f, 0.0f));
    caption->SetAnchorMax(engine::Vector2(0.5f, 0.0f));
    caption->SetPivot(engine::Vector2(0.5f, 1.0f));
    caption->SetAnchoredPosition(engine::Vector2(0.0f, -4.0f));
    caption->SetSizeDelta(engine::Vector2(520.0f, 60.0f));
    auto* text = caption->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::UpperCenter);
    text->SetColor(engine::Color(0.35f, 0.2f, 0.45f, 1.0f));
    text->SetRaycastTarget(false);
    bar.AddPetText = text;
}

// Initialising this constant is what registers the bar and its build function with the dialog
// table; the value itself is not read here.
const bool kRegistered = DialogScreenTable::Add<ThemeSelection_Ctrl>(10, {}, &BuildThemeBar);

}  // namespace

// Without a place or a row it returns before touching out, so callers apply the colour only on
// true.
bool ThemeSelection_Ctrl::ThemeColor(int theme, engine::Color& out) {
    PetInventoryLocation* place = ShelfPlace();
    if (place == nullptr) return false;
    const PetInventoryData* row = place->ThemeRow(static_cast<InventoryTheme>(theme));
    if (row == nullptr) return false;
    // The table holds the colour without its leading mark, so the mark is added before parsing.
    if (!engine::Color::TryParseHex("#" + row->UIThemeColor, out)) {
        engine::Log::Warning("[ThemeSelection] UI colour '" + row->UIThemeColor + "' does not parse; the colour stays.");
        return false;
    }
    return true;
}

// Gives the picture of a tab by theme number, or null for a number outside 0 to 3 or an image that
// is not set.
engine::Image* ThemeSelection_Ctrl::TabImage(int index) const {
    switch (index) {
        case 0: return PetsImage.Get();
        case 1: return SafariImage.Get();
        case 2: return WhimsyPetsImage.Get();
        case 3: return OceanPetsImage.Get();
        default: return nullptr;
    }
}

// Only stores the theme; Initialize reads it after the pictures are in. Null or data of another
// type leaves the former value, which starts at 0.
void ThemeSelection_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    if (auto setUp = std::dynamic_pointer_cast<ThemeSelectionSetUpData>(data)) overrideTheme = setUp->_theme;
}

engine::Routine ThemeSelection_Ctrl::Initialize() {
    // 1. The tab pictures, side by side.
    {
        // All four loads start before the wait, so they run side by side, and the inner block ends
        // the join's life once they are done.
        CoroutineJoin join(this);
        LocalizationManager* texts = Manager::LocalizationManager();
        engine::Ref<ThemeSelection_Ctrl> self(this);
        for (int i = 0; i < 4; ++i) {
            const std::string key = texts != nullptr ? texts->GetTranslation(kTabKeys[i]) : std::string();
            PetInventoryLocation::LoadSpriteForData(key, join, [self, i](std::shared_ptr<engine::Sprite> sprite) {
                // The image is looked up when its sprite arrives, not when the load starts, so a
                // bar or image lost meanwhile is skipped.
                if (!self) return;
                if (engine::Image* image = self->TabImage(i)) image->SetSprite(std::move(sprite));
            });
        }
        co_await join.WaitForAll();
    }
    // 2. Ready; the selector in the place's theme colour, then at the handed-in theme.
    if (loadingSpinner) loadingSpinner->SetEnabled(false);
    // From here on SetTheme accepts presses.
    finishedThemeSetup = true;
    if (AddPetText)
        if (LocalizationManager* texts = Manager::LocalizationManager()) AddPetText->SetText(texts->GetTranslation("MyPets_AddPets"));
    PetInventoryLocation* place = ShelfPlace();
    if (place == nullptr) {
        InitializationFailed("Location is not correct");
        co_return;
    }
    engine::Color color;
    // The selector begins in the colour of the theme the place now shows; the slide started by
    // InitializeTheme recolours it when it ends.
    if (themeSelector && ThemeColor(static_cast<int>(place->currentInventoryTheme), color)) themeSelector->SetColor(color);
    InitializeTheme(overrideTheme);
    // 3.
    co_await engine::NextFrame();
}

// Stops a slide still under way by the tag MoveSelector gives its tweens; other tweens under that
// tag stop too.
void ThemeSelection_Ctrl::Terminate() { LumoTween::KillTweensWithTag(kMoveTag); }

// Slides by an offset from where the selector stands, not to an absolute place, so callers must
// work out dx from the tab it is on. The colour changes only when the slide ends, and stays as it
// was if the theme's colour cannot be had.
void ThemeSelection_Ctrl::MoveSelector(float dx, int theme) {
    if (!themeSelector) return;
    engine::RectTransform* rect = engine::RectTransform::Of(themeSelector->transform());
    engine::Ref<ThemeSelection_Ctrl> self(this);
    LumoTween::UIMoveBy(rect, engine::Vector3(dx, 0.0f, 0.0f), kMoveTime, EaseType::EaseInCubic,
                        [self, theme] {
                            engine::Color color;
                            if (self && self->themeSelector && ThemeColor(theme, color)) self->themeSelector->SetColor(color);
                        },
                        0.0f, kMoveTag);
}

// Counts the distance from the first tab, so it expects the selector to stand there still, as the
// build function leaves it. Theme 2 moves it 2 * 140 = 280 units to the right. It does not ask the
// place to switch.
void ThemeSelection_Ctrl::InitializeTheme(int theme) {
    currentTheme = 0;
    MoveSelector(static_cast<float>(theme) * kTabPitch, theme);
    currentTheme = theme;
}

void ThemeSelection_Ctrl::SetTheme(int theme) {
    if (theme == currentTheme || !finishedThemeSetup) return;
    // Shut before anything starts, so a second press cannot begin another switch while this one
    // runs.
    finishedThemeSetup = false;
    const int previous = currentTheme;
    // From theme 3 to theme 1 the distance is 2 * 140 = 280, passed on as -280 because the new tab
    // lies to the left.
    const float distance = static_cast<float>(std::abs(previous - theme)) * kTabPitch;
    MoveSelector(theme < previous ? -distance : distance, theme);
    // Set before the place has finished, so CurrentTheme already names the new theme during the
    // switch; previous keeps the old one for the direction below.
    currentTheme = theme;
    PetInventoryLocation* place = ShelfPlace();
    if (place == nullptr) {
        engine::Log::Warning("[ThemeSelection] No shelf place: the theme does not switch.");
        // No callback will come on this path, so the bar has to be opened again here.
        finishedThemeSetup = true;
        return;
    }
    engine::Ref<ThemeSelection_Ctrl> self(this);
    // The second argument is true when the new tab lies to the right of the old one. The routine
    // runs on the bar, and its callback hides the spinner, accepts presses again and only then
    // wakes the shelf's scrolling.
    StartRoutine(place->OnSwitchTheme(static_cast<InventoryTheme>(theme), previous < theme, [self] {
        if (!self) return;
        if (self->loadingSpinner) self->loadingSpinner->SetEnabled(false);
        self->finishedThemeSetup = true;
        // The place is fetched anew, because the location may have changed while the switch ran.
        if (PetInventoryLocation* shelf = ShelfPlace()) shelf->ReactivateScrollInventory();
    }));
}

void ThemeSelection_Ctrl::HandleScanBarCode() {
    if (UnlockManager* unlocks = Manager::UnlockManager())
        unlocks->StartScanPackage(false, UnlockMethod::Scan, "");
    else
        engine::Log::Warning("[ThemeSelection] No unlock manager: the scan road does not open.");
    // Sent whether or not an unlock manager was there to open the scan.
    Signal::Send<SignalType::AddPetOpened>();
}

void ThemeSelection_Ctrl::ShowSpinner() {
    if (loadingSpinner) loadingSpinner->SetEnabled(true);
}

void ThemeSelection_Ctrl::Update() {
    UpdateLoadingSpinner();
}

void ThemeSelection_Ctrl::UpdateLoadingSpinner() {
    // A fixed step per call, so the speed follows the frame rate. The angle runs from 0 down to
    // -360 in 60 steps; the next one gives -366 and is put back to 0, which keeps the value from
    // growing without end.
    _spinEulers.z -= 6.0f;
    if (_spinEulers.z < -360.0f) _spinEulers.z = 0.0f;
    if (loadingSpinner) loadingSpinner->transform()->SetLocalEulerAngles(_spinEulers);
}
