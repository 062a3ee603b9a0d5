/*
 * Lays out one theme's pets in a grid of slots with boards, name tags and a sliding background,
 * and rebuilds the grid when the theme changes. A build places the coloured boards to one side,
 * slides them in, then spawns the pets one by one; a theme switch also slides the old objects out
 * and destroys them between those two steps. Pets, recorded slot positions and shown ids are kept
 * in lists read by shelf index, which counts the shown pets and not the theme's id list. Focus,
 * neighbour and zoom-out moves work on those lists through the location's CurrentPetShelfIndex.
 * Most long jobs are routines that spread their work over frames, so the order in which they are
 * awaited matters.
 */
#include "collection/shelf/PetShelf.h"

#include <algorithm>
#include <cmath>

#include "collection/shelf/PackageLock.h"
#include "collection/shelf/PetInventoryItem.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/Podium.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ShelfGraphicController.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/live/PetTagFade.h"
#include "places/framework/LocationManager.h"

namespace {

const char* const kPetOffsetTag = "ScaleUpPet";
const char* const kSlideTag = "LeftSlide";
const char* const kBackgroundTag = "TilePatternsLeftSlide";

// Without a save manager every pet counts as locked, so pets with ShelfHiddenIfLocked then drop
// out of the grid too.
bool IsUnlocked(const std::string& id) {
    SaveManager* saves = Manager::SaveManager();
    return saves != nullptr && saves->IsPetUnlocked(id);
}

// May be null, and callers treat that as tier 0 and not recently unlocked.
const PetUnlockRecord* RecordOf(const std::string& id) {
    SaveManager* saves = Manager::SaveManager();
    return saves != nullptr ? saves->GetPetUnlockRecord(id) : nullptr;
}

// The model is taken to be the pet's first child. The root carries the slot position while the
// model carries turn, package offset and scale, so the two can be changed separately. Null when
// the pet has no child.
engine::Transform* ModelOf(PetController* pet) {
    engine::Transform* root = pet->transform();
    return root->childCount() > 0 ? root->GetChild(0) : nullptr;
}

// Prefers the skinned body and falls back to the plain mesh; a pet with neither, or without a
// material, is left as it is.
void SetRimStrength(PetController* pet) {
    engine::Renderer* body = pet->BodySkin ? static_cast<engine::Renderer*>(pet->BodySkin.Get())
                                           : static_cast<engine::Renderer*>(pet->BodyMesh.Get());
    if (body == nullptr) return;
    if (std::shared_ptr<engine::Material> material = body->material()) material->SetFloat("_RimStrength", 0.2f);
}

// Rounds up: 7 ids at 3 per row give (7 + 2) / 3 = 3 rows, and 0 ids give 0. perRow must be at
// least 1, which callers ensure by clamping maxRowCount.
int RowsFor(size_t ids, int perRow) {
    return static_cast<int>((ids + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
}

}  // namespace

// Column spacing grows linearly with the screen's aspect, from 2.23 at 1.3 to 3.0 at 2.2, and is
// held at those ends outside that range. An aspect of 1.75 is halfway and gives 2.615.
float PetShelf::XOffsetForAspect(float aspect) {
    const float t = std::clamp((aspect - 1.3f) / (2.2f - 1.3f), 0.0f, 1.0f);
    return 2.23f + (3.0f - 2.23f) * t;
}

// The tweens outlive the call that started them, so they are stopped by tag before the shelf they
// act on goes away.
void PetShelf::OnDestroy() {
    for (const char* tag : kTags) LumoTween::KillTweensWithTag(tag);
}

// ---- grid and queries ----

float PetShelf::CalculateXPos(int i) const {
    // The second term moves the whole row left as the spacing widens. At spacing 2.23 it is 0; at
    // 3.0 it is 1.3475, so column 0 sits at -1.3475 and column 1 at 1.6525. The clamp on columns
    // avoids a division by zero.
    const int columns = std::max(1, maxRowCount);
    return xOffset * static_cast<float>(i % columns) - 1.75f * (xOffset - 2.23f);
}

// Relative to the shelf's own position; row 0 is the top one and later rows go down by yOffset.
engine::Vector3 PetShelf::SlotOffset(int i, int j) const {
    return engine::Vector3(CalculateXPos(i), -yOffset * static_cast<float>(j), 0.0f);
}

// The plain grid position, without the lift a tier gives a pet. With 3 columns, index 4 is column
// 1 of row 1. PetSlotPosition gives the place a pet really stands.
engine::Vector3 PetShelf::GetPetShelfPos(int index) const {
    const int columns = std::max(1, maxRowCount);
    return transform()->position() + SlotOffset(index % columns, index / columns);
}

// Entries can be null, since destroyed pets are not removed from the list; they are kept so that
// positions still match shelf indexes.
std::vector<PetController*> PetShelf::InventoryPets() const {
    std::vector<PetController*> pets;
    for (const auto& pet : _inventoryPets) pets.push_back(pet.Get());
    return pets;
}

// Reads the ids shown by the last build. During a theme switch these stay the old theme's ids
// until the new theme's first row is complete.
std::string PetShelf::GetPetAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_currentThemeValidPetIds.size())) return std::string();
    return _currentThemeValidPetIds[static_cast<size_t>(index)];
}

int PetShelf::ShownIndexOf(const std::string& id) const {
    auto it = std::find(_currentThemeValidPetIds.begin(), _currentThemeValidPetIds.end(), id);
    return it == _currentThemeValidPetIds.end() ? -1 : static_cast<int>(it - _currentThemeValidPetIds.begin());
}

// Returns the zero vector when there is no location, the index is outside the list or the pet is
// gone, so a caller can't tell that from a pet standing at the origin.
engine::Vector3 PetShelf::GetCurrentPetPosition() const {
    const int index = Location ? Location->CurrentPetShelfIndex : -1;
    if (index < 0 || index >= static_cast<int>(_inventoryPets.size()) || !_inventoryPets[static_cast<size_t>(index)])
        return engine::Vector3();
    return _inventoryPets[static_cast<size_t>(index)]->transform()->position();
}

bool PetShelf::ValidInventoryPet(int index) const {
    if (index < 0 || index >= static_cast<int>(_inventoryPets.size())) return false;
    const PetController* pet = _inventoryPets[static_cast<size_t>(index)].Get();
    return pet != nullptr && pet->IsValidPet();
}

void PetShelf::PlayPetRevealAnimationAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_inventoryPets.size())) return;
    PetController* pet = _inventoryPets[static_cast<size_t>(index)].Get();
    if (pet != nullptr && pet->AnimationController) pet->AnimationController->GoToState(AnimType::Happy, 1.0f);
}

// ---- building a theme ----

engine::Routine PetShelf::SetUpPetShelf() {
    engine::Log::Info("SetupPetShelf - Start: " + _currentThemeData.Name);
    // The shelf's position and the id list are copied up front, because the build runs over many
    // frames.
    const engine::Vector3 start = transform()->position();
    const std::vector<std::string> ids = _currentThemeData.PetIds;
    const int columns = std::max(1, maxRowCount);
    const int n = static_cast<int>(ids.size());
    const int rows = RowsFor(ids.size(), columns);
    int k = 0, s = 0, m = n;
    std::vector<std::string> shown;
    PetBuilder* builder = Manager::PetBuilder();
    for (int j = 0; j < rows; ++j) {
        int i = 0;
        while (i < columns && k < n) {
            const std::string id = ids[static_cast<size_t>(k)];
            // The catalogue check comes before GetPetData, so that is asked only for ids the
            // catalogue lists. Without a builder every id is unlisted and the shelf gets no pets.
            const bool listed = builder != nullptr && builder->PetData().count(id) != 0;
            bool skip = false;
            if (!listed) {
                engine::Log::Warning("[PetShelf] '" + id + "' of " + _currentThemeData.Name +
                                     " is not in the pet catalogue; it is left out.");
                skip = true;
            } else if (builder->GetPetData(id).ShelfHiddenIfLocked && !IsUnlocked(id)) {
                skip = true;
            }
            if (skip) {
                ++s;
            } else {
                const int shelfIndex = k - s;
                co_await SpawnPet(start, i, j, k, shelfIndex);
                if (shelfIndex < static_cast<int>(_inventoryPets.size())) {
                    PetController* pet = _inventoryPets[static_cast<size_t>(shelfIndex)].Get();
                    if (pet != nullptr) {
                        // The box is added before the pop-up, because ScaleUpPet sets the pet's
                        // scale to zero and a child's world position can't be turned into a local
                        // one under a zero scale. It then grows together with the pet.
                        SpawnLockBox(start, pet, i, j, k);
                        co_await ScaleUpPet(pet);
                    }
                }
                std::string name;
                if (LocalizationManager* texts = Manager::LocalizationManager())
                    name = texts->GetTranslation("PetName_" + builder->GetPetData(id).Name);
                // The tag hangs under PetTagsParent and not under the pet, so a pet's scaling,
                // turning or lifting doesn't affect it.
                SetUpNameTag(start + engine::Vector3(CalculateXPos(i), PetNameTagYOffset - yOffset * static_cast<float>(j),
                                                     kBoardZ),
                             name);
                shown.push_back(id);
                ++i;
            }
            ++k;
            --m;
            // m falls for skipped ids as well as shown ones, so this branch runs once, at the
            // theme's last id. A theme without ids never gets here and the bottom edge keeps its
            // place.
            if (m == 0) {
                engine::Log::Info("SetupPetShelf - SetPosition: " + std::to_string(j));
                if (BottomEdge) {
                    const engine::Vector3 edge = BottomEdge->position();
                    // Only the height changes: BottomEdgeYOffset less one yOffset for each row
                    // above the last. It isn't measured from the shelf's position, unlike the
                    // slots.
                    SetUpBottomEdge(engine::Vector3(edge.x, BottomEdgeYOffset - yOffset * static_cast<float>(j), edge.z));
                }
                break;
            }
        }
        // Published after each row, so queries made during the build see the finished rows only.
        // The assignment after the loop covers a theme with no rows, which must empty the list.
        _currentThemeValidPetIds = shown;
    }
    _currentThemeValidPetIds = shown;
    engine::Log::Info("SetupPetShelf - End");
}

// Builds one pet, or the placeholder when the builder delivers none, and adds it to the end of
// _inventoryPets through the Place methods or SpawnPlaceholder. k indexes the theme's ids,
// shelfIndex the shown pets. When not even a placeholder can be made it stops before the marker,
// podium and slot steps.
engine::Routine PetShelf::SpawnPet(engine::Vector3 start, int i, int j, int k, int shelfIndex) {
    const std::string id = _currentThemeData.PetIds[static_cast<size_t>(k)];
    const engine::Vector3 position = start + SlotOffset(i, j);
    // Shared with the callback, so that writing the result doesn't depend on this routine's frame
    // still existing. The Ref stays empty when no pet is delivered.
    auto built = std::make_shared<engine::Ref<PetController>>();
    if (PetBuilder* builder = Manager::PetBuilder()) {
        // Built 100 units up and moved into its slot afterwards by one of the Place methods.
        engine::Routine make = builder->InstantiatePet(
            id, PetsParent.Get(), engine::Vector3(0.0f, 100.0f, 0.0f),
            [built](PetController* pet) { *built = engine::Ref<PetController>(pet); }, false, false);
        co_await make;
    }
    co_await engine::NextFrame();
    PetController* pet = built->Get();
    if (pet == nullptr) {
        pet = SpawnPlaceholder(position);
        if (pet == nullptr) co_return;
    } else if (IsUnlocked(id)) {
        PlaceUnlockedPet(pet, position, RecordOf(id));
    } else {
        PlaceLockedPet(pet, position);
    }
    // Added before the podium step lifts the pet, so as a child the marker rises with it.
    AddTouchMarker(pet, start, i, j, shelfIndex, id);
    // The second test keeps a placeholder for an unlocked id from getting a wash request, tier
    // effect, podium or shadow.
    if (IsUnlocked(id) && built->Get() != nullptr) {
        const PetUnlockRecord* record = RecordOf(id);
        if (record != nullptr && record->RecentlyUnlocked) pet->RequestActivity(PetBubbleType::Wash, 1.0f, 1.35f);
        pet->SetUpgradeEffect(TierEffectQuality::Light);
        // Taken before the lift. Podium and shadow are both placed at this height while the pet
        // itself moves up onto the podium.
        const engine::Vector3 standing = pet->transform()->position();
        SetUpPodiumTierLevel(standing, pet, record);
        // Must follow the podium step: a shadow placed earlier would be lifted along with its
        // parent.
        SetUpShadowGraphic(standing, pet);
    }
    // Keeps one recorded position for each pet in the list. It is written last so that it includes
    // the tier's lift: a tier 2 pet is stored 0.35 above its grid position and returns to exactly
    // that height after a zoom-out.
    _petSlots.resize(_inventoryPets.size(), position);
    _petSlots.back() = pet->transform()->position();
}

// Picks one of two angle ranges with equal chance, then an angle within it. With ranges that don't
// meet, pets face to one side or the other and not into the gap between.
float PetShelf::DrawTurn() const {
    if (engine::Random::Value() < 0.5f) return engine::Random::Range(AngleDeltaYMinLeft, AngleDeltaYMinRight);
    return engine::Random::Range(AngleDeltaYMaxLeft, AngleDeltaYMaxRight);
}

// The pet is hidden until ScaleUpPet shows it, so it isn't seen at full size first. The root faces
// 180 degrees and the random turn goes on the model alone, which leaves the root's axes the same
// for every unlocked pet.
void PetShelf::PlaceUnlockedPet(PetController* pet, const engine::Vector3& position, const PetUnlockRecord*) {
    pet->gameObject()->SetActive(false);
    engine::Transform* root = pet->transform();
    root->SetPosition(position);
    const engine::Vector3 angles = root->localEulerAngles();
    root->SetLocalEulerAngles(engine::Vector3(angles.x, 180.0f, angles.z));
    if (engine::Transform* model = ModelOf(pet)) model->SetLocalEulerAngles(engine::Vector3(angles.x, DrawTurn(), angles.z));
    engine::Log::Info("Pet successfully loaded!!");
    SetRimStrength(pet);
    _inventoryPets.emplace_back(pet);
}

// Shows the pet as a still figure in its package: the idle state is set and the animator's speed
// put to 0, then the package mapping moves, turns and scales the model while the root stays on the
// slot.
void PetShelf::PlaceLockedPet(PetController* pet, const engine::Vector3& position) {
    if (pet->IsValidPet() && pet->AnimationController) {
        pet->AnimationController->GoToState(AnimType::Idle, 1.0f);
        if (engine::Animator* animator = pet->AnimationController->GetAnimator()) animator->SetSpeed(0.0f);
    }
    engine::Transform* root = pet->transform();
    root->SetPosition(position);
    const MappingData& mapping = pet->Data().PackageMapping;
    if (engine::Transform* model = ModelOf(pet)) {
        model->SetPosition(model->position() + engine::Vector3(mapping.xOffset, mapping.yOffset, mapping.zOffset));
        const engine::Vector3 angles = root->localEulerAngles();
        model->SetLocalEulerAngles(engine::Vector3(angles.x, mapping.yRotation, angles.z));
        // A row without a package mapping keeps the model's own scale rather than vanishing.
        if (mapping.Initialized()) model->SetLocalScale(engine::Vector3(mapping.Scale, mapping.Scale, mapping.Scale));
    }
    engine::Log::Info("Locked pet loaded!!");
    SetRimStrength(pet);
    _inventoryPets.emplace_back(pet);
}

// Stands in for a pet the builder didn't deliver. Like the Place methods it adds the pet to
// _inventoryPets itself, and it leaves it inactive for ScaleUpPet. An object without a
// PetController is destroyed again.
PetController* PetShelf::SpawnPlaceholder(const engine::Vector3& position) {
    if (!testPetPrefab) {
        engine::Log::Error("[PetShelf] No placeholder pet template: the slot stays empty.");
        return nullptr;
    }
    engine::GameObject* made = testPetPrefab->Instantiate(PetsParent.Get());
    PetController* pet = made != nullptr ? made->GetComponent<PetController>() : nullptr;
    if (pet == nullptr) {
        if (made != nullptr) engine::Object::Destroy(made);
        engine::Log::Error("[PetShelf] The placeholder pet template made no pet: the slot stays empty.");
        return nullptr;
    }
    made->transform()->SetPosition(position);
    // Adds the drawn turn to the template's own angles instead of replacing them.
    made->transform()->SetLocalEulerAngles(made->transform()->localEulerAngles() + engine::Vector3(0.0f, DrawTurn(), 0.0f));
    made->SetActive(false);
    _inventoryPets.emplace_back(pet);
    return pet;
}

// Gives the pet its touch target, which carries both the shelf index and the pet id. The index
// must be the shown one, since it is a position in _inventoryPets and not in the theme's id list.
void PetShelf::AddTouchMarker(PetController* pet, const engine::Vector3& start, int i, int j, int shelfIndex,
                              const std::string& id) {
    if (!PetInventoryItem) return;
    // The shelf's template field has the same name as the component class, so the class needs the
    // leading :: to be found here.
    engine::GameObject* made = PetInventoryItem->Instantiate(pet->transform());
    ::PetInventoryItem* item = made != nullptr ? made->GetComponent<::PetInventoryItem>() : nullptr;
    if (item == nullptr) {
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    // The marker stands half its collider's height above the slot: a height of 1.6 in row 1 with a
    // yOffset of 2 gives 0.8 - 2 = -1.2 from the shelf. Without a collider it sits on the slot
    // itself.
    const float h = item->PetCollider ? item->PetCollider->size().y : 0.0f;
    made->transform()->SetPosition(start + engine::Vector3(CalculateXPos(i), h / 2.0f - yOffset * static_cast<float>(j), 0.0f));
    // Set in world space, so the marker stays upright and square to the shelf whichever way the
    // pet is turned.
    made->transform()->SetRotation(engine::Quaternion::Identity());
    item->SetInventoryId(shelfIndex);
    item->SetPetId(id);
    made->SetName("PetInventoryItem_" + id);
}

// Grows the pet from nothing to the scale it had, which is read before it is zeroed. It waits one
// frame and not the tween's 0.5 s, so the next pet starts while this one is still growing. It also
// activates pets that were placed hidden.
engine::Routine PetShelf::ScaleUpPet(PetController* pet) {
    engine::GameObject* object = pet->gameObject();
    const engine::Vector3 scale = object->transform()->localScale();
    object->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    object->SetActive(true);
    std::shared_ptr<LumoTween::Set> set = LumoTween::CreateSet(kPetOffsetTag);
    set->Track(0)->AddScaleTo(object, scale, 0.5f, EaseType::EaseOutBack);
    set->Play();
    co_await engine::NextFrame();
}

// ---- slot furniture ----

void PetShelf::SpawnLockBox(const engine::Vector3& start, PetController* pet, int i, int j, int k) {
    if (IsUnlocked(_currentThemeData.PetIds[static_cast<size_t>(k)]) || !PetBoxLockPrefab) return;
    engine::GameObject* made = PetBoxLockPrefab->Instantiate(pet->transform());
    if (made == nullptr) return;
    made->transform()->SetPosition(start + SlotOffset(i, j));
    made->transform()->SetRotation(engine::Quaternion::Identity());
    if (PackageLock* lock = made->GetComponent<PackageLock>())
        lock->SetTheme(EnumUtils::ParseEnum<InventoryTheme>(_currentThemeData.Name, true));
}

void PetShelf::SetUpPodiumTierLevel(const engine::Vector3& position, PetController* pet, const PetUnlockRecord* record) {
    // Tier 1 lifts the pet by 0.15, tier 2 by 0.35, and any other tier or a missing record by
    // nothing.
    const int tier = record != nullptr ? record->tier : 0;
    const float raise = tier == 1 ? 0.15f : tier == 2 ? 0.35f : 0.0f;
    // The model's height belongs to its animation, so the whole pet is lifted; the podium below
    // is placed at the height the pet had.
    pet->transform()->SetPosition(pet->transform()->position() + engine::Vector3(0.0f, raise, 0.0f));
    if (!PodiumPrefab) return;
    engine::GameObject* made = PodiumPrefab->Instantiate(pet->transform());
    if (made == nullptr) return;
    // Setting the world position after parenting undoes the lift for the podium, which stays at
    // shelf height.
    made->transform()->SetPosition(position);
    made->transform()->SetLocalRotation(engine::Quaternion::Identity());
    if (Podium* podium = made->GetComponent<Podium>()) podium->SetPodiumLevel(tier);
}

void PetShelf::SetUpShadowGraphic(const engine::Vector3& position, PetController* pet) {
    if (!PetShadow) return;
    engine::GameObject* made = PetShadow->Instantiate(pet->transform());
    if (made == nullptr) return;
    made->transform()->SetPosition(position);
    made->transform()->SetLocalEulerAngles(engine::Vector3(-85.0f, 0.0f, 0.0f));
    // A local shift, so it follows the pet's axes. It must come after the world position and adds
    // to it.
    made->transform()->SetLocalPosition(made->transform()->localPosition() + engine::Vector3(0.0f, ShadowYOffset, -1.826f));
}

// With no localization manager the text is empty and the tag shows just the mark. The text
// component, not the object, is kept in _nameTags, and its readers skip a null entry.
void PetShelf::SetUpNameTag(const engine::Vector3& position, const std::string& text) {
    if (!PetTagPrefab) return;
    engine::GameObject* made = PetTagPrefab->Instantiate(PetTagsParent.Get());
    if (made == nullptr) return;
    made->transform()->SetPosition(position);
    made->transform()->SetRotation(engine::Quaternion::Identity());
    engine::TextMesh* tag = made->GetComponentInChildren<engine::TextMesh>(true);
    if (tag != nullptr) tag->SetText(text + "<sup>TM</sup>");
    _nameTags.emplace_back(tag);
}

void PetShelf::SetUpBottomEdge(const engine::Vector3& position) {
    if (BottomEdge) BottomEdge->SetPosition(position);
}

// ---- wash requests ----

void PetShelf::AddPetRequests() {
    for (const auto& pet : _inventoryPets) {
        if (!pet) continue;
        const PetUnlockRecord* record = RecordOf(pet->Data().Id);
        if (record != nullptr && record->RecentlyUnlocked) pet->RequestActivity(PetBubbleType::Wash, 1.0f, 1.35f);
    }
}

void PetShelf::RemovePetRequests() {
    for (const auto& pet : _inventoryPets)
        if (pet) pet->RemoveRequest(false);
}

// ---- clearing, one element a frame ----

engine::Routine PetShelf::ClearPets() {
    const std::vector<engine::Ref<PetController>> pets = _inventoryPets;
    for (const auto& pet : pets) {
        if (pet) {
            if (PetBuilder* builder = Manager::PetBuilder())
                builder->DestroyPet(pet.Get());
            else
                engine::Object::Destroy(pet->gameObject());
        }
        co_await engine::NextFrame();
    }
    _inventoryPets.clear();
    _petSlots.clear();
    co_await engine::NextFrame();
}

engine::Routine PetShelf::ClearNameTags() {
    const std::vector<engine::Ref<engine::TextMesh>> tags = _nameTags;
    for (const auto& tag : tags) {
        if (tag) engine::Object::Destroy(tag->gameObject());
        co_await engine::NextFrame();
    }
    _nameTags.clear();
    co_await engine::NextFrame();
}

// Destroys only the boards in _shelveGraphics. The incoming boards are still in
// _nextShelveGraphics at that moment and must stay there until this has finished.
engine::Routine PetShelf::ClearShelfGraphics() {
    const std::vector<engine::Ref<ShelfGraphicController>> boards = _shelveGraphics;
    for (const auto& board : boards) {
        if (board) engine::Object::Destroy(board->gameObject());
        co_await engine::NextFrame();
    }
    _shelveGraphics.clear();
}

// ---- themes ----

engine::Routine PetShelf::Initialize(std::string themeName) {
    // An empty name means the location's current theme.
    if (themeName.empty() && Location) themeName = EnumUtils::ToString(Location->currentInventoryTheme);
    const PetInventoryData* row = nullptr;
    if (Location) {
        auto found = Location->PetsInventoryData().find(themeName);
        if (found != Location->PetsInventoryData().end()) row = &found->second;
    }
    if (row == nullptr) {
        engine::Log::Error("[PetShelf] No shelf theme named '" + themeName + "': the shelf stays empty.");
        co_return;
    }
    _currentThemeData = *row;
    // The spacing must be known before boards and pets are placed, as both use xOffset. The
    // current place's camera comes first, then the shelf's own location's; with neither, xOffset
    // keeps its value.
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    engine::Camera* camera = place != nullptr ? place->Cam() : nullptr;
    if (camera == nullptr && Location) camera = Location->Cam();
    if (camera != nullptr) xOffset = XOffsetForAspect(camera->aspect());
    _shelveGraphics.clear();
    _nextShelveGraphics.clear();
    _inventoryPets.clear();
    _petSlots.clear();
    _nameTags.clear();
    _join = std::make_unique<CoroutineJoin>(this);
    // The swap decides which background pair is the incoming one, so it must come before the
    // gradient's colour and the pattern load, which both go to that pair.
    SwapBackgroundSprites();
    SwitchTilePatternGradient(_currentThemeData.TileGradientColor);
    // Location can't be null here, because the theme row was found through it.
    co_await Location->LoadTilePattern(_currentThemeData, *_join, _currentSpriteRendererTilePattern.Get());
    // The incoming background starts one slide length to the right of the outgoing one, and the
    // slide then carries it to exactly the outgoing one's place.
    if (_currentSpriteRendererTilePatternGradient && _previousSpriteRendererTilePatternGradient)
        _currentSpriteRendererTilePatternGradient->transform()->SetPosition(
            _previousSpriteRendererTilePatternGradient->transform()->position() +
            engine::Vector3(kBackgroundSlide, 0.0f, 0.0f));
    co_await SetUpNewShelfGraphics(true);
    co_await SlideOutOldThemeObjects(true);
    StoreNewShelves();
    // The loads queued on the join must finish before the pets are built.
    co_await _join->WaitForAll();
    co_await SetUpPetShelf();
    co_await engine::NextFrame();
}

// Exchanges the shown theme for another; `right` brings the new one in from the right. A missing
// row leaves the shelf untouched. One switch has to finish before the next begins, since they
// share _join, _nextShelveGraphics and the background pairs.
engine::Routine PetShelf::SwitchTheme(InventoryTheme newTheme, bool right) {
    if (!Location || Location->PetsInventoryData().empty()) co_return;
    const PetInventoryData* row = Location->ThemeRow(newTheme);
    if (row == nullptr) {
        engine::Log::Error("[PetShelf] No shelf theme row for " + EnumUtils::ToString(newTheme) +
                           ": the shelf stays as it is.");
        co_return;
    }
    _join = std::make_unique<CoroutineJoin>(this);
    // From here on the theme data is the new theme's while the old pets are still on the shelf.
    // Nothing that clears the old objects may read it; they are found through the lists.
    _currentThemeData = *row;
    SwapBackgroundSprites();
    SwitchTilePatternGradient(_currentThemeData.TileGradientColor);
    co_await Location->LoadTilePattern(_currentThemeData, *_join, _currentSpriteRendererTilePattern.Get());
    if (_currentSpriteRendererTilePatternGradient && _previousSpriteRendererTilePatternGradient)
        _currentSpriteRendererTilePatternGradient->transform()->SetPosition(
            _previousSpriteRendererTilePatternGradient->transform()->position() +
            engine::Vector3(right ? kBackgroundSlide : -kBackgroundSlide, 0.0f, 0.0f));
    co_await SetUpNewShelfGraphics(right);
    co_await SlideOutOldThemeObjects(right);
    LocationManager* places = Manager::LocationManager();
    // Shown once the old theme has slid away, to cover the frames spent clearing and building.
    if (places != nullptr && places->CurrentLocation() != nullptr && Location) Location->ShowLoadingSpinner();
    // Clearing must follow the slide, or the old objects would vanish in view. StoreNewShelves
    // must follow ClearShelfGraphics, or the new boards would be destroyed with the old.
    co_await ClearPets();
    co_await ClearNameTags();
    co_await ClearShelfGraphics();
    StoreNewShelves();
    co_await _join->WaitForAll();
    co_await SetUpPetShelf();
    co_await engine::NextFrame();
}

// Two background pairs take turns, one coming in while the other leaves. Each call flips the
// roles, so it must run exactly once per theme change: with spriteSwap true the Next pair comes
// in, and on the following call the other pair does.
void PetShelf::SwapBackgroundSprites() {
    if (spriteSwap) {
        _currentSpriteRendererTilePattern = NextTilePattern;
        _currentSpriteRendererTilePatternGradient = NextTilePatternGradient;
        _previousSpriteRendererTilePattern = TilePattern;
        _previousSpriteRendererTilePatternGradient = TilePatternGradient;
    } else {
        _currentSpriteRendererTilePattern = TilePattern;
        _currentSpriteRendererTilePatternGradient = TilePatternGradient;
        _previousSpriteRendererTilePattern = NextTilePattern;
        _previousSpriteRendererTilePatternGradient = NextTilePatternGradient;
    }
    spriteSwap = !spriteSwap;
}

void PetShelf::SwitchTilePatternGradient(const std::string& color) {
    ShelfGraphicController::ApplyColor(_currentSpriteRendererTilePatternGradient.Get(), color);
}

// Makes the boards for every row of the theme, one slide length off to the side, and colours one
// per frame. They wait in _nextShelveGraphics for SlideOutOldThemeObjects to bring them in.
engine::Routine PetShelf::SetUpNewShelfGraphics(bool right) {
    const engine::Vector3 base = transform()->position() + engine::Vector3(right ? kBoardSlide : -kBoardSlide, 0.0f, 0.0f);
    const int columns = std::max(1, maxRowCount);
    // Counts all ids of the theme, also those SetUpPetShelf will leave out, so there can be more
    // boards than rows with pets.
    const int rows = RowsFor(_currentThemeData.PetIds.size(), columns);
    for (int i = 0; i < rows && ShelfGraphicPrefab; ++i) {
        engine::GameObject* made = ShelfGraphicPrefab->Instantiate(ShelfGraphicParent.Get());
        ShelfGraphicController* board = made != nullptr ? made->GetComponent<ShelfGraphicController>() : nullptr;
        if (board == nullptr) {
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        // columns / 2 is a whole-number division: with 3 columns it is 1, which puts the board one
        // spacing to the right of the shelf's origin.
        made->transform()->SetPosition(engine::Vector3(base.x + xOffset * static_cast<float>(columns / 2),
                                                       ShelfGraphicYOffset + base.y - yOffset * static_cast<float>(i), kBoardZ));
        made->transform()->SetRotation(engine::Quaternion::Identity());
        _nextShelveGraphics.emplace_back(board);
    }
    // Reached without a template, when no board could be made, and also for a theme with no pet
    // ids.
    if (_nextShelveGraphics.empty()) {
        engine::Log::Error("No shelf objects were stored!!");
        co_await engine::NextFrame();
        co_return;
    }
    const std::vector<engine::Ref<ShelfGraphicController>> boards = _nextShelveGraphics;
    for (const auto& board : boards) {
        if (board) {
            board->SwitchTopGradientColor(_currentThemeData.GradientTopColor);
            board->SwitchTopAndFrontColor(_currentThemeData.TopColor);
            board->SwitchEdgeColor(_currentThemeData.EdgeColor);
            board->SwitchBottomColor(_currentThemeData.BottomColor);
            board->SwitchBottomGradientColor(_currentThemeData.BottomGradientColor);
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

// Each object gets a set of its own, and all share one tag so they can be stopped together.
void PetShelf::SlideBy(engine::GameObject* object, float dx, float time) {
    if (object == nullptr) return;
    std::shared_ptr<LumoTween::Set> set = LumoTween::CreateSet(kSlideTag);
    set->Track(0)->AddLocalMoveTo(object, object->transform()->position() + engine::Vector3(dx, 0.0f, 0.0f), time,
                                  EaseType::EaseInCubic);
    set->Play();
}

// Moves old and new objects by the same distance in the same direction, so the themes pass as one
// strip. During Initialize the old lists are empty, and only the new boards and the backgrounds
// move.
engine::Routine PetShelf::SlideOutOldThemeObjects(bool right) {
    // With `right` true everything moves left, hence the negative sign.
    const float d = right ? -1.0f : 1.0f;
    engine::GameObject* current =
        _currentSpriteRendererTilePatternGradient ? _currentSpriteRendererTilePatternGradient->gameObject() : nullptr;
    engine::GameObject* previous =
        _previousSpriteRendererTilePatternGradient ? _previousSpriteRendererTilePatternGradient->gameObject() : nullptr;
    std::shared_ptr<LumoTween::Set> background = LumoTween::CreateSet(kBackgroundTag);
    if (current != nullptr)
        background->Track(0)->AddLocalMoveTo(current, current->transform()->position() + engine::Vector3(kBackgroundSlide * d, 0, 0),
                                             0.7f, EaseType::EaseInCubic);
    if (previous != nullptr) {
        engine::Ref<engine::GameObject> gone(previous);
        // When it ends, the outgoing background jumps two slide lengths back. Starting at 0 with a
        // slide of S to the left, it ends at -S and then waits at +S, on the side the new one came
        // from.
        background->Track(1)
            ->AddLocalMoveTo(previous, previous->transform()->position() + engine::Vector3(kBackgroundSlide * d, 0, 0), 0.7f,
                             EaseType::EaseInCubic, [gone, d] {
                                 if (gone)
                                     gone->transform()->SetLocalPosition(gone->transform()->localPosition() +
                                                                         engine::Vector3(-2.0f * kBackgroundSlide * d, 0.0f, 0.0f));
                             });
    }
    if (background->TrackCount() > 0) background->Play();
    for (const auto& board : _nextShelveGraphics)
        if (board) SlideBy(board->gameObject(), kBoardSlide * d, 0.75f);
    RemovePetRequests();
    for (const auto& pet : _inventoryPets)
        if (pet) SlideBy(pet->gameObject(), kBoardSlide * d, 0.75f);
    for (const auto& board : _shelveGraphics)
        if (board) SlideBy(board->gameObject(), kBoardSlide * d, 0.75f);
    for (const auto& tag : _nameTags)
        if (tag) SlideBy(tag->gameObject(), kBoardSlide * d, 0.75f);
    // Longer than the 0.75 s and 0.7 s slides, so the caller clears the old objects only after
    // they have stopped.
    co_await engine::WaitSeconds(1.0f);
}

void PetShelf::StoreNewShelves() {
    for (const auto& board : _nextShelveGraphics) _shelveGraphics.push_back(board);
    _nextShelveGraphics.clear();
}

// ---- focus and neighbours ----

namespace {

const char* const kLeftSetupTag = "LeftSetup";
const char* const kRightSetupTag = "RightSetup";
const char* const kTagFadeTag = "FadeOutNameTag";
const char* const kSlideInTag = "SlidePetsIn";
const char* const kNeighbourTag = "SlideCurrentPet";
// The distance a pet is moved aside; focusing, zooming out and changing to a neighbour all use it.
constexpr float kAside = 10.0f;

void MoveTo(const char* tag, PetController* pet, const engine::Vector3& position, float time, EaseType ease) {
    std::shared_ptr<LumoTween::Set> set = LumoTween::CreateSet(tag);
    set->Track(0)->AddMoveTo(pet->gameObject(), position, time, ease);
    set->Play();
}

void SetTagAlpha(engine::TextMesh* tag, float alpha) {
    engine::Color color = tag->color();
    color.a = alpha;
    tag->SetColor(color);
}

void SetTagFade(engine::TextMesh* tag, PetTagFade::Fade state) {
    if (auto* fade = tag->gameObject()->GetComponent<PetTagFade>()) fade->fadeState = state;
}

}  // namespace

int PetShelf::FocusIndex() const { return Location ? Location->CurrentPetShelfIndex : 0; }

PetController* PetShelf::PetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_inventoryPets.size())) return nullptr;
    return _inventoryPets[static_cast<size_t>(index)].Get();
}

// Prefers the recorded position, which includes the tier's lift, and uses the plain grid only when
// nothing was recorded for the index.
engine::Vector3 PetShelf::PetSlotPosition(int index) const {
    if (index >= 0 && index < static_cast<int>(_petSlots.size())) return _petSlots[static_cast<size_t>(index)];
    return GetPetShelfPos(index);
}

// Starts the tag fade and the spreading of the neighbours side by side and returns after one
// frame, while both are still running. ZoomOutPetItem undoes all three changes: effect, requests
// and tags.
engine::Routine PetShelf::FocusPetItem() {
    if (PetController* pet = PetAt(FocusIndex())) pet->SetUpgradeEffect(TierEffectQuality::VeryHigh);
    RemovePetRequests();
    StartRoutine(HidePetNameTags());
    StartRoutine(SetUpShelvesForSelection());
    co_await engine::NextFrame();
}

// Clears the view around the focused pet, one pet a frame. With focus 2 of 5, pets 0 and 1 move
// left and pets 3 and 4 move right. The focus index is read once, so a change during these frames
// can't make a pet move twice.
engine::Routine PetShelf::SetUpShelvesForSelection() {
    const int f = FocusIndex();
    const std::vector<engine::Ref<PetController>> pets = _inventoryPets;
    const int n = static_cast<int>(pets.size());
    // The smaller of the two bounds keeps a focus index beyond the list from reading past its end;
    // the loop below does the same for a negative one.
    for (int i = 0; i < std::min(f, n); ++i) {
        if (!pets[static_cast<size_t>(i)]) continue;
        PetController* pet = pets[static_cast<size_t>(i)].Get();
        MoveTo(kLeftSetupTag, pet, pet->transform()->position() - engine::Vector3(kAside, 0.0f, 0.0f), 0.5f,
               EaseType::EaseInCubic);
        co_await engine::NextFrame();
    }
    for (int i = std::max(f + 1, 0); i < n; ++i) {
        if (!pets[static_cast<size_t>(i)]) continue;
        PetController* pet = pets[static_cast<size_t>(i)].Get();
        MoveTo(kRightSetupTag, pet, pet->transform()->position() + engine::Vector3(kAside, 0.0f, 0.0f), 0.5f,
               EaseType::EaseInCubic);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

engine::Routine PetShelf::HidePetNameTags() {
    const std::vector<engine::Ref<engine::TextMesh>> tags = _nameTags;
    for (const auto& tag : tags) {
        if (tag) {
            SetTagFade(tag.Get(), PetTagFade::Fade::Inactive);
            // The tween holds its own reference and tests it on each step, so a tag destroyed
            // during the fade is skipped.
            engine::Ref<engine::TextMesh> held = tag;
            LumoTween::StepFunction(
                [held](float v) {
                    if (held) SetTagAlpha(held.Get(), 1.0f - v);
                },
                0.25f, EaseType::EaseOutCubic, {}, 0.0f, kTagFadeTag);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PetShelf::ShowPetNameTags() {
    const std::vector<engine::Ref<engine::TextMesh>> tags = _nameTags;
    for (const auto& tag : tags) {
        if (tag) {
            engine::Ref<engine::TextMesh> held = tag;
            LumoTween::StepFunction(
                [held](float v) {
                    if (held) SetTagAlpha(held.Get(), v);
                },
                0.25f, EaseType::EaseOutCubic,
                [held] {
                    if (held) SetTagFade(held.Get(), PetTagFade::Fade::Active);
                },
                0.0f, kTagFadeTag);
        }
        co_await engine::NextFrame();
    }
}

// The order matters: the neighbours are moved back to their side and sent home, then the tags
// return, and the wash requests come last. The slide is still running while the tags fade in,
// because ResetShelf doesn't wait for it.
engine::Routine PetShelf::ZoomOutPetItem() {
    if (PetController* pet = PetAt(FocusIndex())) pet->SetUpgradeEffect(TierEffectQuality::Light);
    co_await ResetShelvesForZoomOut();
    co_await ShowPetNameTags();
    AddPetRequests();
}

engine::Routine PetShelf::ResetShelvesForZoomOut() {
    co_await PreparePetsForSlideIn();
    co_await ResetShelf();
}

// Places each neighbour afresh beside its own slot, on the side given by the present focus.
// Reversing the first move wouldn't do, as the focus may have changed: after going from pet 1 to
// pet 3, pet 2 left to the right but must come in from the left.
engine::Routine PetShelf::PreparePetsForSlideIn() {
    const int f = FocusIndex();
    for (int i = 0; i < static_cast<int>(_inventoryPets.size()); ++i) {
        PetController* pet = _inventoryPets[static_cast<size_t>(i)].Get();
        if (pet == nullptr || i == f) continue;
        const float aside = i < f ? -kAside : kAside;
        pet->transform()->SetPosition(PetSlotPosition(i) + engine::Vector3(aside, 0.0f, 0.0f));
    }
    co_await engine::NextFrame();
}

engine::Routine PetShelf::ResetShelf() {
    bool any = false;
    for (int i = 0; i < static_cast<int>(_inventoryPets.size()); ++i) {
        PetController* pet = _inventoryPets[static_cast<size_t>(i)].Get();
        if (pet == nullptr) continue;
        // The focused pet is included: after a change of neighbour it may stand in another pet's
        // place.
        MoveTo(kSlideInTag, pet, PetSlotPosition(i), 0.75f, EaseType::EaseOutCubic);
        any = true;
    }
    if (!any) co_await engine::NextFrame();
}

engine::Routine PetShelf::SelectRightPet(int current, std::function<void()> callback) {
    return SelectNeighbour(current, 1, std::move(callback));
}

engine::Routine PetShelf::SelectLeftPet(int current, std::function<void()> callback) {
    return SelectNeighbour(current, -1, std::move(callback));
}

// Slides the focused pet out and its neighbour in, with step 1 for the next pet and -1 for the one
// before. The routine ends after a frame; the callback tells when the 0.75 s slide is over.
engine::Routine PetShelf::SelectNeighbour(int current, int step, std::function<void()> callback) {
    const int count = static_cast<int>(_inventoryPets.size());
    // A refused request still answers, so its caller never waits for nothing.
    if (_slidingNewSelectedPet || count == 0 || current < 0 || current >= count) {
        if (callback) callback();
        co_await engine::NextFrame();
        co_return;
    }
    // Must come before SetRotatingPet below, while the scroll list still refers to the pet that is
    // leaving.
    if (ScrollInventory) ScrollInventory->ResetFocusedPetRotation();
    int next = current + step;
    // The shelf wraps round: with 5 pets, next from 4 is 0 and previous from 0 is 4. With a single
    // pet the result is the same pet, which the test below answers without a slide.
    if (next >= count) next = 0;
    if (next < 0) next = count - 1;
    PetController* leaving = PetAt(current);
    PetController* coming = PetAt(next);
    if (leaving == nullptr || coming == nullptr || next == current) {
        if (callback) callback();
        co_await engine::NextFrame();
        co_return;
    }
    // Blocks further requests until the incoming pet arrives, so `spot` is not read from a pet
    // that is still sliding.
    _slidingNewSelectedPet = true;
    std::shared_ptr<LumoTween::Set> set = LumoTween::CreateSet(kNeighbourTag);
    const engine::Vector3 spot = leaving->transform()->position();
    const float side = static_cast<float>(step) * kAside;
    // The new pet takes over the old one's place instead of its own slot, so the camera needn't
    // move. For step 1 it starts at +10 and the old pet leaves to -10; for step -1 both are
    // mirrored.
    coming->transform()->SetPosition(spot + engine::Vector3(side, 0.0f, 0.0f));
    if (ScrollInventory) {
        engine::Transform* model = ModelOf(coming);
        ScrollInventory->SetRotatingPet(model);
        ScrollInventory->SetOriginalFocusedPetRotation(model != nullptr ? model->rotation() : engine::Quaternion::Identity());
    }
    // Changed at the start of the slide, so anything that reads the focus during it already gets
    // the new pet.
    if (Location) Location->CurrentPetShelfIndex = next;
    engine::Ref<PetShelf> self(this);
    set->Track(0)->AddMoveTo(leaving->gameObject(), spot - engine::Vector3(side, 0.0f, 0.0f), 0.75f, EaseType::EaseInCubic);
    // The shelf may be destroyed before the slide ends, so the flag is cleared only through a live
    // reference; the callback doesn't depend on it.
    set->Track(1)->AddMoveTo(coming->gameObject(), spot, 0.75f, EaseType::EaseOutCubic, [self, callback] {
        if (self) self->_slidingNewSelectedPet = false;
        if (callback) callback();
    });
    set->Play();
    co_await engine::NextFrame();
}

// Returns the focused pet from a borrowed place to its own slot and shifts the camera equally, so
// the picture doesn't change. With the pet at x 2, the camera at 2.5 and the slot at 6, the camera
// goes to 6.5.
void PetShelf::MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera) {
    const int f = FocusIndex();
    PetController* pet = PetAt(f);
    if (pet == nullptr) return;
    engine::Vector3 offset;
    // Must be measured before the pet moves, as it is the view that has to be kept.
    if (camera != nullptr) offset = camera->transform()->position() - pet->transform()->position();
    pet->transform()->SetPosition(PetSlotPosition(f));
    // Without a camera the pet still goes back to its slot.
    if (camera == nullptr) return;
    const engine::Vector3 at = pet->transform()->position();
    // The camera keeps its own depth; only x and y follow the pet.
    const float z = camera->transform()->position().z;
    camera->transform()->SetPosition(engine::Vector3(at.x + offset.x, at.y + offset.y, z));
}
