/*
 * Runs the shelf place: it reads the theme rows into a map plus an order list, brings up the theme
 * bar, the shelf and the scroll list in that order, and relays theme switches, focus and zoom-out
 * to routines started on the shelf. Initialize chooses between a plain opening and one that moves
 * to the last revealed pet, and the search for that pet's theme also sets CurrentPetShelfIndex.
 * Enter registers the two signal handlers; Exit and Terminate both drop them. Tile sprites load as
 * subtasks of the caller's join, are cached by theme name, and have their textures unloaded in
 * Terminate.
 */
#include "collection/shelf/PetInventoryLocation.h"

#include <algorithm>
#include <utility>

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/scan/ScanError_Ctrl.h"
#include "collection/scan/Scan_Ctrl.h"
#include "collection/shelf/InventoryPetFocus_Ctrl.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ShelfScene.h"
#include "collection/shelf/ThemeSelectionSetUpData.h"
#include "collection/shelf/ThemeSelection_Ctrl.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
// The constant matters only for its initializer, which adds the scene's entry and the builder that
// fills a place of this type.
const bool kRegistered = LocationSceneTable::Add<PetInventoryLocation>(
    {.Scene = "PetInventory", .Background = engine::Color(0.99f, 0.89f, 0.94f, 1.0f)},
    [](PetInventoryLocation& place) { ShelfScene::Build(place); });
}  // namespace

// ---- place operations ----

engine::Routine PetInventoryLocation::Initialize() {
    // 1. Camera distance, tile cache, theme map.
    if (scrollInventory) scrollInventory->AdjustCameraZComponent();
    _loadedTilePatterns.clear();
    _themes.clear();
    _themeOrder.clear();
    DataManager* data = Manager::DataManager();
    const ::PetsInventoryData* table = data != nullptr ? data->GetData<::PetsInventoryData>() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("Could not Load PetsData from DataManager.");
    } else {
        for (const PetInventoryData& row : table->Themes) {
            // Only the first row of a given name is kept. The order list grows only with the map,
            // so each name in it has an entry and the at() lookups below cannot throw.
            if (_themes.emplace(row.Name, row).second) _themeOrder.push_back(row.Name);
        }
    }

    // 2. The last revealed pet's theme, the back destination, the theme bar and the first show.
    SaveManager* saves = Manager::SaveManager();
    const std::string lastPet = saves != nullptr ? saves->GetLastUnlockedPet() : std::string();
    // Besides naming the theme, this call moves CurrentPetShelfIndex to the pet's position in its
    // row. The name stays empty when no pet is saved or no row lists it.
    const std::string themeName = GetPetTheme(lastPet);
    std::string returnTo;
    LocationStateInfo().GetString(DEST, "ReturnLocation", returnTo);
    _returnScene = returnTo.empty() ? std::string("Lobby") : returnTo;
    // Leaves before the saved pet is cleared, so the reveal is still pending the next time the
    // place opens.
    if (_themes.empty()) {
        engine::Log::Warning("[PetInventory] No shelf themes: the place opens without a shelf or theme bar.");
        co_return;
    }
    // Without a revealed pet the theme already held stays; the theme bar below has to start from
    // the settled value.
    if (!themeName.empty()) currentInventoryTheme = EnumUtils::ParseEnum<InventoryTheme>(themeName, true);
    if (DialogManager* dialogs = Manager::DialogManager()) {
        auto setUp = std::make_shared<ThemeSelectionSetUpData>();
        setUp->_theme = static_cast<int>(currentInventoryTheme);
        dialogs->Show<ThemeSelection_Ctrl>(DialogManager::kDefaultCanvasId, setUp);
    }
    if (petShelf) {
        // Started on the shelf, so the shelf owns the routine, while the place waits for it before
        // setting up the scroll list.
        engine::RoutineHandle firstShow = petShelf->StartRoutine(petShelf->Initialize(themeName));
        co_await firstShow;
    }

    // 3. The scroll list.
    if (scrollInventory) co_await scrollInventory->Initialize();

    // 4. The opening glide, or the revealed pet's slot.
    if (themeName.empty()) {
        // No pet to present: the camera glides in and the saved pet needs no clearing.
        if (scrollInventory) scrollInventory->InitialVerticalCameraSlide();
        co_return;
    }
    // The slot where the pet stands among the shown pets; the row position only when it is not shown.
    const int shown = petShelf ? petShelf->ShownIndexOf(lastPet) : -1;
    // Replaces the row position set by GetPetTheme. If a row lists A, B, C and A is not shown, C
    // has row position 2 but stands in slot 1.
    if (shown >= 0) CurrentPetShelfIndex = shown;
    const int slot = shown >= 0 ? shown : GetPetShelfIndex(lastPet);
    // GetPetShelfIndex answers -1 for an unknown pet; the clamp turns that into the first slot.
    if (petShelf) unlockDestPos = petShelf->GetPetShelfPos(std::max(slot, 0));
    // Clearing the saved pet makes the reveal happen once: the next opening finds an empty id and
    // takes the glide instead. The local copy in lastPet is unaffected.
    if (saves != nullptr) saves->SaveLastUnlockedPet("", true);
    if (DialogManager* dialogs = Manager::DialogManager())
        if (dialogs->IsDialogActive<InventoryPetFocus_Ctrl>()) dialogs->Remove<InventoryPetFocus_Ctrl>();
    if (scrollInventory) scrollInventory->MoveToPetShelfPosition(unlockDestPos);
}

void PetInventoryLocation::Terminate() {
    LocationController::Terminate();
    // Harmless after Exit, because the flag is already down; needed when the place ends without
    // one, since the listeners are registered on this object.
    StopListening();
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ThemeSelection_Ctrl>();
    AssetManager* assets = Manager::AssetManager();
    // The cache is the only record of which tile textures this place loaded, so they are unloaded
    // before it is emptied.
    for (const auto& [name, sprite] : _loadedTilePatterns)
        if (sprite && assets != nullptr) assets->Unload(sprite->texture());
    _loadedTilePatterns.clear();
}

void PetInventoryLocation::Enter() {
    // The flag keeps a repeated Enter from registering the handlers twice.
    if (!_listening) {
        Signal::AddListener<SignalType::AddPetOpened, &PetInventoryLocation::HandleAddPet>(this);
        Signal::AddListener<SignalType::ScanDialogOpened, &PetInventoryLocation::HandleScanOpened>(this);
        _listening = true;
    }
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(::MusicId::Music_Lobby, 0.35f, false);
    Entered(true);
}

void PetInventoryLocation::Exit(bool) {
    StopListening();
    if (DialogManager* dialogs = Manager::DialogManager()) {
        dialogs->Remove<InventoryPetFocus_Ctrl>();
        dialogs->Remove<ThemeSelection_Ctrl>();
    }
    Exited(true);
}

void PetInventoryLocation::StopListening() {
    // Makes the call repeatable: Exit and Terminate can each run it, in either order, and the
    // listeners are removed once.
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::AddPetOpened, &PetInventoryLocation::HandleAddPet>(this);
    Signal::RemoveListener<SignalType::ScanDialogOpened, &PetInventoryLocation::HandleScanOpened>(this);
}

// ---- queries ----

std::string PetInventoryLocation::CurrentPetId() const {
    return petShelf ? petShelf->GetPetAtIndex(CurrentPetShelfIndex) : std::string();
}

// The result points into _themes, so it must not be kept across another Initialize, which clears
// the map. A theme without a row gives null.
const PetInventoryData* PetInventoryLocation::ThemeRow(InventoryTheme theme) const {
    auto found = _themes.find(EnumUtils::ToString(theme));
    return found == _themes.end() ? nullptr : &found->second;
}

// Searches the rows in table order, so a pet listed twice belongs to the earlier theme. A hit also
// writes CurrentPetShelfIndex: the fourth id of a row gives 3. A miss leaves the index alone.
std::string PetInventoryLocation::GetPetTheme(const std::string& petId) {
    if (petId.empty()) return std::string();
    for (const std::string& name : _themeOrder) {
        const std::vector<std::string>& ids = _themes.at(name).PetIds;
        auto it = std::find(ids.begin(), ids.end(), petId);
        if (it != ids.end()) {
            CurrentPetShelfIndex = static_cast<int>(it - ids.begin());
            return name;
        }
    }
    return std::string();
}

// The same search as GetPetTheme but without touching CurrentPetShelfIndex. The position counts
// every id in the row, shown or not.
int PetInventoryLocation::GetPetShelfIndex(const std::string& petId) const {
    for (const std::string& name : _themeOrder) {
        const std::vector<std::string>& ids = _themes.at(name).PetIds;
        auto it = std::find(ids.begin(), ids.end(), petId);
        if (it != ids.end()) return static_cast<int>(it - ids.begin());
    }
    engine::Log::Error("Invalid Index for pet!!!");
    return -1;
}

// ---- theme switch ----

engine::Routine PetInventoryLocation::OnSwitchTheme(InventoryTheme newTheme, bool right, std::function<void()> callback) {
    // The place can be destroyed during either wait below, so self is tested after each one before
    // a member is used; in that case the callback does not run.
    engine::Ref<PetInventoryLocation> self(this);
    if (scrollInventory) {
        // Scrolling stays off from here until ResetScroll, so the user cannot move the camera
        // while the pets are exchanged.
        scrollInventory->DeactivateScroll();
        co_await scrollInventory->PrepareCameraForNextTheme();
    }
    if (!self) co_return;
    if (petShelf) {
        // The switch runs on the shelf, so it stops with it.
        engine::RoutineHandle running = petShelf->StartRoutine(petShelf->SwitchTheme(newTheme, right));
        co_await running;
    }
    if (!self) co_return;
    if (scrollInventory) scrollInventory->ResetScroll();
    // A theme without a table row leaves the current theme as it was, though the callback still
    // runs.
    if (ThemeRow(newTheme) != nullptr) currentInventoryTheme = newTheme;
    if (callback) callback();
}

engine::Routine PetInventoryLocation::FocusPetItem() {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_UI_Swish);
    if (!petShelf) co_return;
    engine::RoutineHandle focus = petShelf->StartRoutine(petShelf->FocusPetItem());
    co_await focus;
}

engine::Routine PetInventoryLocation::ZoomOutPetItem(std::function<void()> callback) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_UI_Swish);
    if (petShelf) {
        engine::RoutineHandle zoom = petShelf->StartRoutine(petShelf->ZoomOutPetItem());
        co_await zoom;
    }
    // This pause and the callback also happen without a shelf, so the caller is answered either
    // way. After the waits only the parameter is used, no member, hence no self test.
    co_await engine::WaitSeconds(0.25f);
    if (callback) callback();
}

void PetInventoryLocation::MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera) {
    if (petShelf) petShelf->MoveCameraAndPetToOriginalShelfPosition(camera);
}

void PetInventoryLocation::ShowLoadingSpinner() {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    if (ThemeSelection_Ctrl* bar = dialogs->GetActiveDialog<ThemeSelection_Ctrl>()) bar->ShowSpinner();
}

void PetInventoryLocation::ReactivateScrollInventory() {
    if (scrollInventory) scrollInventory->ActivateScroll();
}

// ---- scanner over the place ----

void PetInventoryLocation::RemoveScanCtrl() {
    BackOverride = nullptr;
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    // The scanner and its error dialog go only once the removal of the reveal has reported back,
    // whatever its result. The callback captures nothing and asks for the manager again, so it
    // does not depend on this place still existing.
    dialogs->Remove<PetReveal_Ctrl>([](AsyncResult) {
        if (DialogManager* dialogs = Manager::DialogManager()) {
            dialogs->Remove<Scan_Ctrl>();
            dialogs->Remove<ScanError_Ctrl>();
        }
    });
}

void PetInventoryLocation::SetBackOverrideToMyPets() {
    engine::Ref<PetInventoryLocation> self(this);
    // The stored function tests its Ref, so a back press after the place is gone does nothing.
    BackOverride = [self] {
        if (self) self->RemoveScanCtrl();
    };
}

void PetInventoryLocation::HandleAddPet() { StartRoutine(DisableWithDelay(DisableOnAddPet, 1.0f)); }

void PetInventoryLocation::HandleScanOpened() { StartRoutine(DisableWithDelay(DisableOnScanUPC, 0.0f)); }

// The list is taken by value, so the routine keeps its own copy across the wait; objects destroyed
// in the meantime are skipped by the test in the loop.
engine::Routine PetInventoryLocation::DisableWithDelay(std::vector<engine::Ref<engine::GameObject>> objects, float seconds) {
    co_await engine::WaitSeconds(seconds);
    for (const auto& object : objects)
        if (object) object->SetActive(false);
}

// ---- tile patterns and sprites ----

engine::Routine PetInventoryLocation::LoadTilePattern(PetInventoryData data, CoroutineJoin& join,
                                                      engine::SpriteRenderer* renderer) {
    // Held as a Ref because the sprite may arrive after the renderer has been destroyed;
    // ApplyTilePattern then gets null and returns.
    engine::Ref<engine::SpriteRenderer> target(renderer);
    if (data.TilePattern.empty()) {
        // A theme without a pattern must clear the sprite, or the previous theme's tiles would
        // stay visible.
        if (target) target->SetSprite(nullptr);
        co_return;
    }
    // The key is the theme's name, not the asset's, so two themes using one pattern load and store
    // it separately.
    auto cached = _loadedTilePatterns.find(data.Name);
    if (cached != _loadedTilePatterns.end()) {
        ApplyTilePattern(target.Get(), cached->second, data);
    } else {
        engine::Ref<PetInventoryLocation> self(this);
        // Only starts the load. The sprite is applied from the callback, so a caller that needs
        // the pattern in place has to wait for the join, not just for this routine.
        LoadSpriteForData(data.TilePattern, data, "PetInventoryData", join,
                          [self, target, data](std::shared_ptr<engine::Sprite> sprite) {
                              if (!self) return;
                              ApplyTilePattern(target.Get(), sprite, data);
                              // Stored last, because the move empties the local pointer that
                              // ApplyTilePattern still needs.
                              self->_loadedTilePatterns[data.Name] = std::move(sprite);
                          });
    }
    co_await engine::NextFrame();
}

void PetInventoryLocation::ApplyTilePattern(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite,
                                            const PetInventoryData& data) {
    if (renderer == nullptr) return;
    renderer->SetSprite(sprite);
    renderer->SetDrawMode(engine::SpriteDrawMode::Tiled);
    // The size is the area filled with tiles before scaling. The scale below then applies to that
    // area too: with a PatternScale of 0.5 it covers half of kTileWidth and half of kTileHeight.
    renderer->SetSize(engine::Vector2(kTileWidth, kTileHeight));
    renderer->transform()->SetLocalScale(engine::Vector3(data.PatternScale, data.PatternScale, data.PatternScale));
    renderer->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, data.TilePatternZAngle));
}

void PetInventoryLocation::LoadSpriteForData(const std::string& assetName, CoroutineJoin& join, SpriteCallback onSuccess) {
    // An empty name counts as nothing to load: no subtask joins, no warning is logged and
    // onSuccess does not run.
    if (assetName.empty()) return;
    join.StartSubtask(LoadSprite(assetName, "Could not find Sprite Texture: '" + assetName + "'.", std::move(onSuccess)));
}

// Works like the shorter overload, but its warning also names the data type and row id, so a bad
// table entry can be found.
void PetInventoryLocation::LoadSpriteForData(const std::string& assetName, const BaseData& data,
                                             const std::string& dataType, CoroutineJoin& join, SpriteCallback onSuccess) {
    if (assetName.empty()) return;
    join.StartSubtask(LoadSprite(assetName,
                                 "Could not find Sprite Texture: '" + assetName + "', for Inventory data: '" + dataType +
                                     ", id = " + data.Id + "'.",
                                 std::move(onSuccess)));
}

engine::Routine PetInventoryLocation::LoadSprite(std::string assetName, std::string warning, SpriteCallback onSuccess) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning(warning);
        co_return;
    }
    // Shared state rather than plain locals: the load callback holds its own references and can
    // still write safely if this routine has been stopped meanwhile.
    auto done = std::make_shared<bool>(false);
    auto texture = std::make_shared<std::shared_ptr<engine::Texture2D>>();
    assets->LoadAsset<engine::Texture2D>(assetName, [done, texture](AsyncResult, std::shared_ptr<engine::Texture2D> loaded) {
        *texture = std::move(loaded);
        *done = true;
    });
    auto finished = [done] { return *done; };
    co_await engine::WaitUntil(finished);
    // The callback raises the flag on failure as well, so a missing texture is what marks a failed
    // load; onSuccess is then skipped.
    if (!*texture) {
        engine::Log::Warning(warning);
        co_return;
    }
    // The sprite covers the full texture with its pivot in the middle: a 512 by 256 texture gives
    // the rectangle 0, 0, 512, 256 and a pivot at 256, 128.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>((*texture)->width()), static_cast<float>((*texture)->height()));
    if (onSuccess) onSuccess(engine::Sprite::Create(*texture, whole, engine::Vector2(0.5f, 0.5f)));
}
