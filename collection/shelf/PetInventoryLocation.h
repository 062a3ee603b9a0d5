#pragma once
// The pet shelf ("PetInventory"), the child's collection. It builds the theme map from the shelf
// table, opens at the theme and slot of the last revealed pet (then clears it, writing the save)
// or at its scene theme with the camera's opening glide, shows the theme bar ThemeSelection_Ctrl
// and runs the shelf's theme switches. Its parent is the destination field "ReturnLocation", else
// "Lobby". Without the shelf table it enters with no shelf and no theme bar.
//
// Initialize, in four steps: (1) the camera's distance by aspect, the theme map; (2) the pending
// last revealed pet's theme and slot, the back destination, the theme bar, the shelf's first
// show; (3) the scroll list's start; (4) the opening glide, or the camera at the revealed pet's
// slot (its index among the shown pets) with the pending pet cleared.
//
// While entered it hides DisableOnAddPet 1 s after the reveal opens (AddPetOpened) and
// DisableOnScanUPC a frame after the scanner opens (ScanDialogOpened); nothing shows them again
// before the next load. The back step runs the back action when one is set (the scanner's
// RemoveScanCtrl while it is open over the place), else leaves to the parent.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/shelf/InventoryTheme.h"
#include "content/tables/BaseData.h"
#include "content/tables/PetsInventoryData.h"
#include "core/util/CoroutineJoin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/framework/LocationController.h"

class PetShelf;
class ScrollInventory;

class PetInventoryLocation : public LocationController {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

    static constexpr float kTileWidth = 143.98f;
    static constexpr float kTileHeight = 163.4f;

    // Scene data.
    InventoryTheme currentInventoryTheme = InventoryTheme::Pets;
    engine::Ref<PetShelf> petShelf;
    engine::Ref<ScrollInventory> scrollInventory;
    std::vector<engine::Ref<engine::GameObject>> DisableOnAddPet;
    std::vector<engine::Ref<engine::GameObject>> DisableOnScanUPC;

    std::string Parent() const override { return _returnScene; }
    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit(bool back) override;

    int CurrentPetShelfIndex = 0;
    // The id at CurrentPetShelfIndex on the shelf; empty outside it.
    std::string CurrentPetId() const;
    // Every theme row by Name; empty without the shelf table.
    const std::map<std::string, PetInventoryData>& PetsInventoryData() const { return _themes; }
    // The row of a theme, or nullptr.
    const PetInventoryData* ThemeRow(InventoryTheme theme) const;
    // The theme names in table order.
    const std::vector<std::string>& ThemeOrder() const { return _themeOrder; }

    // The theme bar's switch: parks the scroll list, switches the shelf, re-limits the scroll and
    // records the theme, then calls `callback` (may be empty).
    engine::Routine OnSwitchTheme(InventoryTheme newTheme, bool right, std::function<void()> callback);
    void ShowLoadingSpinner();
    // The swish, then the shelf's focus of the pet at CurrentPetShelfIndex (waited for).
    engine::Routine FocusPetItem();
    // The swish, the shelf's zoom-out (waited for), 0.25 s, then `callback` (may be empty).
    engine::Routine ZoomOutPetItem(std::function<void()> callback);
    void MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera);
    void ReactivateScrollInventory();
    // Makes the back action RemoveScanCtrl.
    void SetBackOverrideToMyPets();
    // Removes the reveal, then the scanner and the scanner's message; clears the back action.
    void RemoveScanCtrl();

    // Puts the row's tile pattern on the renderer (cached by the row's Name); an empty pattern
    // clears the renderer's sprite. Loads go on `join`.
    engine::Routine LoadTilePattern(PetInventoryData data, CoroutineJoin& join, engine::SpriteRenderer* renderer);
    // A sprite over the whole texture of a content key, pivot at its centre, to onSuccess; an
    // empty name does nothing, a missing texture warns and calls nothing. The load is a subtask
    // of `join`.
    static void LoadSpriteForData(const std::string& assetName, CoroutineJoin& join, SpriteCallback onSuccess);
    static void LoadSpriteForData(const std::string& assetName, const BaseData& data, const std::string& dataType,
                                  CoroutineJoin& join, SpriteCallback onSuccess);

    // The theme row and index of the first row listing the id (empty, index unchanged, when none).
    std::string GetPetTheme(const std::string& petId);
    // The id's position in the first row listing it; -1 with an error when none does.
    int GetPetShelfIndex(const std::string& petId) const;

    const engine::Vector3& UnlockDestPos() const { return unlockDestPos; }
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& LoadedTilePatterns() const {
        return _loadedTilePatterns;
    }

private:
    void HandleAddPet();
    void HandleScanOpened();
    engine::Routine DisableWithDelay(std::vector<engine::Ref<engine::GameObject>> objects, float seconds);
    void StopListening();
    static engine::Routine LoadSprite(std::string assetName, std::string warning, SpriteCallback onSuccess);
    static void ApplyTilePattern(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite,
                                 const PetInventoryData& data);

    std::string _returnScene = "Lobby";
    std::map<std::string, PetInventoryData> _themes;
    std::vector<std::string> _themeOrder;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _loadedTilePatterns;
    engine::Vector3 unlockDestPos;
    bool _listening = false;
};
