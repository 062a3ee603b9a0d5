#pragma once
// The shelf of the shelf place: the pets of one theme as a grid of rows on shelf boards. Every id
// of the theme row gets a slot in list order: an unlocked pet stands turned on a podium that shows
// its tier, with a shadow, its tier glow (Light), a name tag and a wash request while recently
// unlocked; a locked pet stands frozen in its package pose behind a lock box printed for the
// theme; a locked pet whose catalogue row says ShelfHiddenIfLocked, and an id the catalogue lacks
// (with a warning), are left out and the next id takes the slot. Shown pets are numbered from 0 in
// slot order (their shelf index).
//
// Focus: FocusPetItem gives the pet at the place's CurrentPetShelfIndex the rich glow, ends the
// wash requests, fades the name tags out and slides the other pets 10 units aside, one per frame.
// SelectRightPet / SelectLeftPet bring the next / previous pet (wrapping) to the focused pet's
// spot in 0.75 s; a request while one slides is refused and its callback runs at once.
// ZoomOutPetItem slides every pet back into its slot, fades the tags in and asks for the wash
// requests again. A pet's slot is where it was built (its tier raise included).
//
// Themes: Initialize shows the first theme, always coming in from the right; SwitchTheme slides
// the new background (23 units) and boards (23.5) in and the old theme out, then clears the old
// pets, tags and boards and builds the new theme. A theme is built one pet at a time and cleared
// one element per frame, so no frame makes or destroys more than one pet.
//
// The background is two pairs of sprite renderers (tile pattern under its gradient's object);
// one pair is current, the other previous, and they alternate from theme to theme. The parents
// of pets, tags, boards and background carry no offset, rotation or scale, so their local
// positions are world positions.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/shelf/InventoryTheme.h"
#include "content/tables/PetsInventoryData.h"
#include "core/util/CoroutineJoin.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class PetController;
class PetInventoryLocation;
class PetUnlockRecord;
class ScrollInventory;
class ShelfGraphicController;

class PetShelf : public engine::Component {
public:
    static constexpr const char* kTags[] = {"LeftSlide",      "LeftSetup",       "SlidePetsIn", "RightSetup",
                                            "FadeOutNameTag", "SlideCurrentPet", "ScaleUpPet",  "TilePatternsLeftSlide"};
    static constexpr float kBackgroundSlide = 23.0f;
    static constexpr float kBoardSlide = 23.5f;
    static constexpr float kBoardZ = -1.7f;

    // Scene data: templates.
    std::shared_ptr<engine::ObjectTemplate> testPetPrefab;  // carries a PetController
    std::shared_ptr<engine::ObjectTemplate> PetTagPrefab;   // a TextMesh with a PetTagFade
    std::shared_ptr<engine::ObjectTemplate> PetInventoryItem;
    std::shared_ptr<engine::ObjectTemplate> PetShadow;
    std::shared_ptr<engine::ObjectTemplate> PodiumPrefab;
    std::shared_ptr<engine::ObjectTemplate> ShelfGraphicPrefab;
    std::shared_ptr<engine::ObjectTemplate> PetBoxLockPrefab;
    // Scene data: objects.
    engine::Ref<engine::Transform> ShelfGraphicParent, PetsParent, PetTagsParent;
    engine::Ref<engine::Transform> BottomEdge;
    engine::Ref<::ScrollInventory> ScrollInventory;
    engine::Ref<PetInventoryLocation> Location;
    engine::Ref<engine::SpriteRenderer> TilePattern, TilePatternGradient;
    engine::Ref<engine::SpriteRenderer> NextTilePattern, NextTilePatternGradient;
    // Scene data: values.
    float xOffset = 1.0f;  // recomputed from the aspect by Initialize
    float yOffset = 1.0f;
    int maxRowCount = 4;
    float ShelfGraphicYOffset = -0.475f;
    float PetNameTagYOffset = -0.475f;
    float BottomEdgeYOffset = -0.475f;
    float ShadowYOffset = 0.0f;
    float AngleDeltaYMinLeft = -25.0f, AngleDeltaYMinRight = -10.0f;
    float AngleDeltaYMaxLeft = 10.0f, AngleDeltaYMaxRight = 25.0f;

    // Themes.
    engine::Routine Initialize(std::string themeName);
    engine::Routine SwitchTheme(InventoryTheme newTheme, bool right);
    void SwapBackgroundSprites();
    void SwitchTilePatternGradient(const std::string& color);
    engine::Routine SetUpNewShelfGraphics(bool right);
    engine::Routine SlideOutOldThemeObjects(bool right);
    void StoreNewShelves();

    // Building and clearing.
    engine::Routine SetUpPetShelf();
    engine::Routine ClearPets();
    engine::Routine ClearNameTags();
    engine::Routine ClearShelfGraphics();
    void AddPetRequests();
    void RemovePetRequests();

    // Focus and neighbours.
    engine::Routine FocusPetItem();
    engine::Routine ZoomOutPetItem();
    engine::Routine SelectRightPet(int current, std::function<void()> callback);
    engine::Routine SelectLeftPet(int current, std::function<void()> callback);
    void MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera);
    engine::Routine SetUpShelvesForSelection();
    engine::Routine HidePetNameTags();
    engine::Routine ShowPetNameTags();
    engine::Routine ResetShelvesForZoomOut();
    engine::Routine PreparePetsForSlideIn();
    engine::Routine ResetShelf();
    bool SlidingNewSelectedPet() const { return _slidingNewSelectedPet; }
    // Where the pet at a shelf index stands on the shelf.
    engine::Vector3 PetSlotPosition(int index) const;

    // Queries.
    std::vector<PetController*> InventoryPets() const;
    const std::vector<std::string>& GetValidThemePetIds() const { return _currentThemeValidPetIds; }
    // The id at a shelf index; empty below 0 or from the number of shown pets on.
    std::string GetPetAtIndex(int index) const;
    engine::Vector3 GetPetShelfPos(int index) const;
    float CalculateXPos(int i) const;
    engine::Vector3 GetCurrentPetPosition() const;
    bool ValidInventoryPet(int index) const;
    void PlayPetRevealAnimationAtIndex(int index);
    // The shown index of an id, -1 when it is not shown.
    int ShownIndexOf(const std::string& id) const;

    const PetInventoryData& CurrentThemeData() const { return _currentThemeData; }
    const std::vector<engine::Ref<ShelfGraphicController>>& ShelveGraphics() const { return _shelveGraphics; }
    const std::vector<engine::Ref<engine::TextMesh>>& NameTags() const { return _nameTags; }
    engine::SpriteRenderer* CurrentTilePattern() const { return _currentSpriteRendererTilePattern.Get(); }
    engine::SpriteRenderer* CurrentTilePatternGradient() const { return _currentSpriteRendererTilePatternGradient.Get(); }
    engine::SpriteRenderer* PreviousTilePatternGradient() const { return _previousSpriteRendererTilePatternGradient.Get(); }
    // The x pitch by the camera's aspect: 2.23 up to 1.3, 3 from 2.2 on, linear between.
    static float XOffsetForAspect(float aspect);

protected:
    void OnDestroy() override;

private:
    engine::Vector3 SlotOffset(int i, int j) const;
    engine::Routine SpawnPet(engine::Vector3 start, int i, int j, int k, int shelfIndex);
    void PlaceUnlockedPet(PetController* pet, const engine::Vector3& position, const PetUnlockRecord* record);
    void PlaceLockedPet(PetController* pet, const engine::Vector3& position);
    PetController* SpawnPlaceholder(const engine::Vector3& position);
    void AddTouchMarker(PetController* pet, const engine::Vector3& start, int i, int j, int shelfIndex,
                        const std::string& id);
    engine::Routine ScaleUpPet(PetController* pet);
    void SpawnLockBox(const engine::Vector3& start, PetController* pet, int i, int j, int k);
    void SetUpPodiumTierLevel(const engine::Vector3& position, PetController* pet, const PetUnlockRecord* record);
    void SetUpShadowGraphic(const engine::Vector3& position, PetController* pet);
    void SetUpNameTag(const engine::Vector3& position, const std::string& text);
    void SetUpBottomEdge(const engine::Vector3& position);
    float DrawTurn() const;
    void SlideBy(engine::GameObject* object, float dx, float time);
    engine::Routine SelectNeighbour(int current, int step, std::function<void()> callback);
    int FocusIndex() const;
    PetController* PetAt(int index) const;

    std::vector<engine::Ref<ShelfGraphicController>> _shelveGraphics;
    std::vector<engine::Ref<ShelfGraphicController>> _nextShelveGraphics;
    std::vector<engine::Ref<PetController>> _inventoryPets;
    std::vector<engine::Vector3> _petSlots;  // parallel to _inventoryPets
    bool _slidingNewSelectedPet = false;
    std::vector<engine::Ref<engine::TextMesh>> _nameTags;
    PetInventoryData _currentThemeData;
    bool spriteSwap = true;
    engine::Ref<engine::SpriteRenderer> _currentSpriteRendererTilePattern, _currentSpriteRendererTilePatternGradient;
    engine::Ref<engine::SpriteRenderer> _previousSpriteRendererTilePattern, _previousSpriteRendererTilePatternGradient;
    std::vector<std::string> _currentThemeValidPetIds;
    std::unique_ptr<CoroutineJoin> _join;
};
