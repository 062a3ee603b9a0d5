/*
 * Shows the habitat's colouring box and leads to the colouring place when selected. Start hides
 * the station in unsupported countries; elsewhere it opens the lid if today's page has a save and
 * then requests the picture for the box. That load is asynchronous and guarded by a request
 * counter, which OnDestroy also raises. Independently of this, Update shifts the rainbow colours
 * along the slices.
 */
#include "painting/coloring/ColoringStation.h"

#include "collection/unlocks/UnlockManager.h"
#include "content/assets/AssetManager.h"
#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "engine/console/StateTable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringPage.h"
#include "painting/coloring/ColoringLocation.h"
#include "places/framework/LocationManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The art word follows the loaded picture, not the lid: an open lid with "none" means the texture
// has not arrived or failed to load.
void PrintStation(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringStation* station : object.GetComponents<ColoringStation>())
        out.emplace_back()
            .Flag("active", station->StationActive())
            .Word("lid", station->LidOpen() ? "open" : "closed")
            .Word("art", station->ArtKey().empty() ? "none" : station->ArtKey())
            .Whole("shift", station->Shift());
}

const bool kState = engine::StateTable::Add({"ColoringStation", PrintStation});

}  // namespace

// Codes are compared exactly, so "us" or an empty string counts as unsupported; Start therefore
// hides the station when there is no localization manager.
bool ColoringStation::IsSupportedCountry(const std::string& country) {
    return country == "US" || country == "GB" || country == "CA" || country == "AU";
}

void ColoringStation::Start() {
    const LocalizationManager* localization = Manager::LocalizationManager();
    if (!IsSupportedCountry(localization != nullptr ? localization->SelectedCountry() : std::string())) {
        engine::Log::Info("[ColoringStation] This is not a supported Country");
        _active = false;
        gameObject()->SetActive(false);
        return;
    }
    const UnlockManager* unlocks = Manager::UnlockManager();
    const ArtOrganizer* art = Manager::ArtOrganizer();
    const std::string id = unlocks != nullptr ? unlocks->GetCurrentColoringPage() : std::string();
    const ColoringPage* page = !id.empty() && art != nullptr ? art->GetPage(id) : nullptr;
    if (page == nullptr) engine::Log::Warning("[ColoringStation] No colouring page for today; the box stays closed.");
    // The page must exist before its save is asked for; LoadBoxPage below relies on this too, as
    // an open lid implies a non-null page.
    _lidOpen = page != nullptr && page->HasSave();
    SetShown(_closedLid, !_lidOpen);
    SetShown(_openLid, _lidOpen);
    if (_lidOpen) LoadBoxPage(*page);
}

// Goes there even without a page for today; ColoringLocation itself turns back in that case.
void ColoringStation::HandleSelect() {
    engine::Log::Info("Clicked on ColoringStation.");
    if (LocationManager* places = Manager::LocationManager()) places->GoTo(ColoringLocation::kLocationName);
}

void ColoringStation::LoadBoxPage(const ColoringPage& page) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) return;
    // A page with the id "Cat" would use the key "Cat_Box".
    const std::string key = page.Id + "_Box";
    engine::Ref<ColoringStation> self(this);
    const int request = ++_boxRequest;
    assets->LoadAsset<engine::Texture2D>(key, [self, request, key](AsyncResult, std::shared_ptr<engine::Texture2D> texture) {
        ColoringStation* station = self.Get();
        if (station == nullptr || station->_boxRequest != request) {
            if (AssetManager* owner = Manager::AssetManager()) owner->Unload(texture);
            return;
        }
        if (!texture) return;
        // The previous texture is given back before its pointer is overwritten. A failed load
        // returns earlier and leaves the old picture and key in place.
        if (AssetManager* owner = Manager::AssetManager()) owner->Unload(station->_boxTexture);
        station->_boxTexture = texture;
        station->_artKey = key;
        if (engine::SpriteRenderer* sprite = station->_pageSprite.Get())
            sprite->SetSprite(engine::Sprite::Create(
                texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                engine::Vector2(0.5f, 0.5f), 100.0f, texture->name()));
    });
}

void ColoringStation::OnDestroy() {
    // Makes a pending load stale, so its callback unloads the texture instead of storing it in a
    // station that is going away.
    ++_boxRequest;
    if (_boxTexture)
        if (AssetManager* assets = Manager::AssetManager()) assets->Unload(_boxTexture);
    _boxTexture = nullptr;
    SceneClickable::OnDestroy();
}

void ColoringStation::Update() { StepRainbow(engine::Time::deltaTime()); }

void ColoringStation::StepRainbow(float dt) {
    if (RainbowRefreshRate <= 0.0f || Colors.empty()) return;
    _timer += dt;
    if (_timer >= RainbowRefreshRate) {
        // Subtracting rather than zeroing carries the surplus into the next step. One call shifts
        // once at most, so after a long frame the clamp below holds the blend at 1 while later
        // frames catch up.
        _timer -= RainbowRefreshRate;
        ++_shift;
    }
    _val = engine::Mathf::Clamp01(_timer / RainbowRefreshRate);
    const int n = static_cast<int>(Colors.size());
    for (size_t i = 0; i < RainbowSlices.size(); ++i) {
        engine::SpriteRenderer* slice = RainbowSlices[i].Get();
        if (slice == nullptr) continue;
        // With four colours and a shift of 3, slice 2 starts at (2 + 3) % 4 = 1 and blends towards
        // 2; the last colour wraps to 0. Each shift starts from the colour the previous blend
        // ended on, which avoids a jump.
        const int c = (static_cast<int>(i) + _shift) % n;
        const int next = c == n - 1 ? 0 : c + 1;
        slice->SetColor(engine::Color::Lerp(Colors[static_cast<size_t>(c)], Colors[static_cast<size_t>(next)], _val));
    }
}
