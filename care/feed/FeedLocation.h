#pragma once
// The feeding place ("PetFeed"): a pet between a treat machine and a flavour machine asks, with
// two bubbles, for one treat shape and one flavour. No bars; its parent is the place it was opened
// from ("ReturnLocation", else "Habitat"). Its pet is the destination field "PetId", else "pet",
// else the focus pet, else the builder's default pet; when it exits it hands the pet on as
// "FocusPet".
//
// Initialize sets the physics gravity to (0, -50, 0), remembering the gravity it found, which
// Terminate (or the place's destruction) puts back. It then loads the inventory, fills the treat
// buttons from the shuffled treats, draws the first requests among round 0's buttons and builds
// the pet. Each round shows ButtonsPerRound[round] buttons (0 counts as 1, an empty list as all
// buttons, each with a warning); a bite with the asked shape and flavour among its treats ends
// the round ("Pet_Activity" for "Feed", Med progress) and new requests come 4 s later (set
// "NextRequest"); a second success in that pause counts again and starts a second one.
//
// Treat handling: a touch-down on layer 13 holds a button (released without its action once the
// touch moves more than 10 units); a drag that starts on a layer-16 treat carries it over the drag
// layers 8 and 14 and tosses it with half the mean of the last five drag deltas (upward part at
// most 40 before halving). The landing marker follows a released treat for 1.75 s so the mouth
// zone can bite early. A chomp (one at a time) eats what is in the mouth zone 0.13 s in, and
// judges the bite at 2.48 s. The pet, the treats and the zones' contents are held by weak handle:
// whatever was destroyed meanwhile is skipped.
//
// Its inventory: while it initialises it loads the treats and flavours of PetTreatsData side by
// side (each item once all its assets have arrived, so items list in load-completion order) and
// when it terminates it releases them. Catalogue callbacks hold the place by a Ref and the load's
// generation: a delivery after the inventory was unloaded, or the place destroyed, releases its
// asset at once and adds nothing; parts of items still being built then are released too.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/inventory/InventoryKey.h"
#include "content/inventory/InventoryMap.h"
#include "content/inventory/PetTreatFlavorItem.h"
#include "content/inventory/PetTreatItem.h"
#include "content/tables/PetTreatsData.h"
#include "core/input/InputInterfaces.h"
#include "core/util/CoroutineJoin.h"
#include "core/util/RingBuffer.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Clock.h"
#include "places/framework/LocationController.h"

class FlavorDispenser;
class HeadLookController;
class LumoTweenSet;
class PetController;
class PetTreat;
class TreatActionButton;
class TreatDispenser;
class TreatTrigger;

class FeedLocation : public LocationController, public InputInterfaces::IDragListener {
public:
    using Item = std::shared_ptr<BaseInventoryData>;

    enum class PetFeedOnboardingStep { TapForTreat = 0, DragAndTapSpray = 1, DragTreatToFeed = 2 };

    static constexpr int kMaxTreats = 250;
    static constexpr int kButtonLayer = 13;
    static constexpr int kTreatLayer = 16;
    static constexpr int kDragLayerMask = (1 << 8) | (1 << 14);
    static constexpr float kRayLength = 50.0f;
    static constexpr float kButtonCancelDistance = 10.0f;
    static constexpr float kPredictAhead = 0.125f;
    static constexpr float kPredictorFollowSeconds = 1.75f;
    static constexpr float kTossCapY = 40.0f;
    static constexpr float kNextRequestSeconds = 4.0f;
    static engine::Vector3 FeedGravity() { return engine::Vector3(0.0f, -50.0f, 0.0f); }

    // Scene data (the camera is the place's Cam()).
    engine::Ref<engine::Transform> TreatSpawn;
    std::vector<engine::Ref<TreatActionButton>> TreatButtons;
    engine::Ref<engine::Transform> PetContainer;
    engine::Ref<TreatTrigger> ChompTrigger;
    std::shared_ptr<engine::ObjectTemplate> ChewFX;
    std::shared_ptr<engine::ObjectTemplate> TreatEatenFX;
    engine::Ref<engine::Transform> EffectsParent;  // the effect templates' own parent
    engine::Ref<FlavorDispenser> Flavor;
    engine::Ref<TreatTrigger> FlavorTargetArea;
    engine::Ref<engine::Transform> LookTarget;
    engine::Ref<engine::GameObject> Predictor;
    engine::Ref<TreatDispenser> Treats;
    engine::Ref<engine::GameObject> iPhoneXFloorGuard;
    engine::Color RequestTreatIconColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    int RequestTreatBubbleLayer = 0;
    engine::Ref<engine::Transform> FlavorStationPedestal;
    std::vector<int> ButtonsPerRound{4, 6, 8};
    bool EditorTestOnboarding = false;

    // The place protocol.
    bool ShowBars() const override { return false; }
    std::string Parent() const override { return _returnScene; }
    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit(bool back) override;

    // Input.
    void OnDown(const engine::Vector3& position);
    void OnUp(const engine::Vector3& position);
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;

    // Button handlers (bound to the buttons' Action).
    void SpawnSelection(TreatActionButton* button);
    void NextFlavor(TreatActionButton* button);
    void PrevFlavor(TreatActionButton* button);
    void ApplyFlavor(TreatActionButton* button);

    // Zone hooks.
    void TriggerInterest(PetTreat* treat);
    void TriggerInterestExit(PetTreat* treat);
    void TriggerChomp(PetTreat* treat);

    // Rounds and requests.
    void InitForScreenSize();
    void LoadDispenser();
    void SetupRound();
    // How many buttons the round shows (warnings for a 0 entry or an empty list).
    int RoundButtonCount(int round) const;
    void NextRound();
    void PickRequests();
    void ShowRequestBubbles();
    void HideRequestBubbles();
    void TreatReaction(const std::vector<PetTreat*>& eatenTreats);
    void ResetRequests();
    TreatActionButton* GetTreatButton(const std::string& treatId) const;
    void OnTouchTreatRequest();
    void SpawnTreat(const std::string& id);

    // Hand prompts.
    void StartOnboardingDelayPrompt(float time, PetFeedOnboardingStep step);
    void StopOnboardingPrompt(PetFeedOnboardingStep step, bool forceStop);

    // The object hit on the layer by a 50-unit ray from the camera, or none.
    engine::GameObject* CheckTouch(const engine::Vector3& position, int layer) const;
    template <typename T>
    T* CheckRay(const engine::Vector3& position, int layerMask) const {
        engine::GameObject* hit = RayHit(position, layerMask);
        return hit ? hit->GetComponent<T>() : nullptr;
    }
    // Where a free-falling body at p with velocity v is `time` ahead (zero after 100 steps).
    static engine::Vector3 Predict(const engine::Rigidbody* body, engine::Vector3 p, engine::Vector3 v, float time);

    // Queries.
    const std::string& Pet() const { return _petId; }
    PetController* LivePet() const;
    HeadLookController* HeadLook() const;
    int Round() const { return _round; }
    int RoundButtons() const { return _roundButtonCount; }
    const std::vector<std::string>& TreatOptions() const { return _treatOptions; }
    const std::string& TreatRequest() const { return _treatRequest; }
    const std::string& FlavorRequest() const { return _flavorRequest; }
    int TreatCount() const { return _treatCount; }
    bool Chomping() const { return _chomping; }
    bool Dragging() const { return _dragging; }
    // The dispensed treats that still exist, in order.
    std::vector<PetTreat*> DispensedTreats() const;
    PetTreat* PetTreatTarget() const;
    bool CheckingChomp() const { return _checkChomp; }
    bool StepCompleted(PetFeedOnboardingStep step) const { return _played[static_cast<int>(step)]; }
    bool PromptPending(PetFeedOnboardingStep step) const { return _prompts[static_cast<int>(step)].IsRunning(); }
    const engine::Vector3& PreviousGravity() const { return _previousGravity; }

    // The inventory.
    engine::Routine LoadPetTreats();
    engine::Routine LoadPetTreatFlavors();
    engine::Routine CreatePetTreatItem(PetTreatData row, std::function<void(std::shared_ptr<PetTreatItem>)> finished);
    engine::Routine CreatePetTreatFlavorItem(PetTreatFlavorData row,
                                             std::function<void(std::shared_ptr<PetTreatFlavorItem>)> finished);
    // One asset of a row as a task of the join: nothing for an empty name; a warning naming the
    // asset, the row's type and id when it does not arrive; else the sprite (whole texture,
    // centred, 100 pixels a unit), texture or template goes to `success`.
    void LoadSpriteForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                           std::function<void(std::shared_ptr<engine::Sprite>)> success);
    void LoadTextureForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                            std::function<void(std::shared_ptr<engine::Texture2D>)> success);
    void LoadPrefabForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                           std::function<void(std::shared_ptr<engine::ObjectTemplate>)> success);

    void AddItem(InvType type, Item item);
    // The item under (type, id), or null; addIfNotFound changes nothing.
    Item GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const;
    template <typename T>
    std::shared_ptr<T> GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const {
        return std::dynamic_pointer_cast<T>(GetItem(type, id, addIfNotFound));
    }
    // Every item of the kind as a T (null slots for others), in inventory order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetItemList(InvType type) const {
        return _petInventory.ItemsAs<T>(type);
    }
    std::vector<InventoryKey> GetInventoryKeyList(InvType type) const { return _petInventory.Keys(type); }
    int Count(InvType type) const { return _petInventory.Count(type); }
    // Removes every entry of the kind without releasing anything.
    void RemoveItemType(InvType type) { _petInventory.RemoveType(type); }
    void UnloadPetTreats();
    void UnloadPetTreatFlavors();

    // Swaps every entry i, first to last, with an entry j drawn uniformly from i to the last, with
    // a generator seeded from the engine clock.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937_64 random(static_cast<uint64_t>(engine::Clock::UtcNow().Ticks()));
        for (size_t i = 0; i < list.size(); ++i) {
            std::uniform_int_distribution<size_t> pick(i, list.size() - 1);
            std::swap(list[i], list[pick(random)]);
        }
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Builds each row of the table's list `rows` with `create` and files it under `type`.
    template <typename Row, typename Built>
    engine::Routine LoadTreatRows(std::vector<Row> PetTreatsData::*rows, InvType type,
                                  engine::Routine (FeedLocation::*create)(Row, std::function<void(std::shared_ptr<Built>)>));
    template <typename T>
    void LoadForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join, const char* warning,
                     std::function<void(std::shared_ptr<T>)> success);
    static engine::Routine Await(std::shared_ptr<bool> done);
    // Releases the parts of items still being built and makes every later delivery stale.
    void EndLoads();
    static void ReleaseItem(const Item& item);

    engine::Routine InitializeAsync();
    void OnPetBuilt(PetController* pet);
    void AnimateButtonIn(TreatActionButton* button);
    void PickUp(PetTreat* treat);
    void StepRotate(float v);
    void ReleaseTreat();
    void SetLookTarget();
    void ClearLookTarget(float wait, bool eyes);
    void KillLookSets();
    engine::Routine Chomp();
    void EatTreat(PetTreat* treat);
    engine::Routine JudgedSound(bool shape, bool flavor);
    void ClearEatenTreats();
    void TriggerChewFX();
    engine::Routine ShowOnboardingStep(PetFeedOnboardingStep step, float delay);
    PetTreat* RequestedDispensedTreat() const;
    engine::GameObject* RayHit(const engine::Vector3& position, int layerMask) const;
    void RegisterInput();
    void UnregisterInput();
    void RestoreGravity();
    static const char* StepId(PetFeedOnboardingStep step);

    std::string _returnScene = "Habitat";
    std::string _petId;
    engine::Ref<PetController> _pet;
    engine::Ref<HeadLookController> _headLook;
    std::vector<std::string> _treatOptions;
    std::string _treatRequest;
    std::string _flavorRequest;
    int _round = 0;
    int _roundButtonCount = 8;
    float _flavorIconBaseScale = 0.3f;
    std::vector<std::shared_ptr<LumoTweenSet>> _animateButtons;
    engine::RoutineHandle _prompts[3];
    bool _played[3] = {false, false, false};
    std::string _weightLabel;
    bool _soundLabelLoaded = false;

    // Treat handling.
    engine::Ref<PetTreat> _treat;
    engine::Ref<engine::Rigidbody> _body;
    bool _dragging = false;
    RingBuffer<engine::Vector3> _velocityBuffer{5};
    engine::Vector3 _lastDragVelocity;
    engine::Vector3 _touchPosition;
    engine::Ref<TreatActionButton> _clickButton;
    std::vector<engine::Ref<PetTreat>> _treats;
    int _treatCount = 0;
    std::vector<engine::Ref<PetTreat>> _eatenTreats;
    engine::Ref<PetTreat> _petTreatTarget;
    std::shared_ptr<LumoTweenSet> _lookEnableAnim;
    std::shared_ptr<LumoTweenSet> _lookDisableAnim;
    float _lastVal = 0.0f;
    bool _checkChomp = false;
    engine::RoutineHandle _chompCoroutine;
    bool _chomping = false;

    bool _inputRegistered = false;
    bool _gravityChanged = false;
    engine::Vector3 _previousGravity;
    InventoryMap _petInventory;
    uint64_t _generation = 0;
    std::vector<Item> _building;
};
