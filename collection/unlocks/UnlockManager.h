#pragma once
// The progress meter and pet unlocks: the manager that decides which pets a child owns and at
// which tier.
//
// At start it reads the stored points and the exit time of the last new session. When the UTC
// hour of day of that exit time and the current one differ by more than 7, a new session
// begins: the progress modifier is reset (index -1, saved) and the save manager is told to
// record the exit time at the next pause or quit. Otherwise the saved modifier index stands and
// its modifier's amounts are applied (an index beyond the list is taken as its last entry, with
// a warning; an empty list leaves the amounts at their defaults and the index at -1).
//
// An award run (AddProgress): the meter is shown on "DefaultCanvas", particles fly from where
// the progress was earned to its fill cap, and after 1.5 s the points are added and the meter
// fills. When it reports MeterReachedFillTarget the points are saved; after the 1 s "Pause"
// timer the burst shows and the meter goes, and a full meter rewards a pet (RewardPet). Below
// the cap in "Lobby" the meter stays and the run ends at once. While a run is under way further
// awards are ignored (not queued); BlockNavigation is the running award's lock.
//
// RewardPet: the first pet ever is "terrier" at tier -1; otherwise an empty id is chosen over
// the catalogue (locked and not only unlockable by code at tier 0, else a tier-0 pet at tier 1,
// else a tier-1 pet at tier 2). The points reset once the meter has hidden, the modifier
// advances when more than 2 pets are owned, and the pet is recorded once the reveal reports its
// entry, whatever the outcome. A full meter whose choice finds nothing resets the points and
// records nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "collection/unlocks/ProgressModifier.h"
#include "content/saves/ProgressType.h"
#include "collection/unlocks/RevealResult.h"
#include "collection/unlocks/UnlockResult.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/ManagerBase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class Progress_Ctrl;

class UnlockManager : public ManagerBase {
public:
    // The most the UTC hours of day of the last exit and of now may differ within one session.
    static constexpr int kSessionHours = 7;

    // Seconds from an award's start to the fill.
    static constexpr float kFillDelay = 1.5f;
    // Seconds of the "Pause" timer after the meter reached its target, and of the removal wait.
    static constexpr float kPauseTime = 1.0f;

    // Scene data.
    // Points at which the meter is full.
    int PointCap = 100;
    // Points currently given for Small, Med and Large (rewritten by the modifiers).
    int SmallValue = 5;
    int MedValue = 10;
    int LargeValue = 20;
    int DefaultSmallValue = 5;
    int DefaultMedValue = 10;
    int DefaultLargeValue = 20;
    std::vector<ProgressModifier> ProgressModifiers;
    std::shared_ptr<engine::ObjectTemplate> ProgressParticles;
    std::shared_ptr<engine::ObjectTemplate> ProgressAttractor;
    std::shared_ptr<engine::ObjectTemplate> ProgressBurst;

    engine::Routine Initialize() override;

    // point: viewport point (0..1 on both axes) where the progress was earned.
    void AddProgress(ProgressType type, engine::Vector2 progressParticleSpawnPosition, bool blocking);
    // An empty id chooses the reward.
    void RewardPet(const std::string& petId, UnlockMethod method);
    // "This pet is already unlocked." for an owned pet, else RewardPet.
    void UnlockPetById(const std::string& petId, UnlockMethod method);
    // Shows the reveal on "ModalCanvas" for the pet (may be empty), the road and the close flag.
    void StartScanPackage(bool showClose, UnlockMethod method, const std::string& petId);
    // The reward choice; false (empty id) when nothing is left to unlock or upgrade.
    bool ChooseReward(std::string& petId, int& tier) const;
    // True while an award blocks navigation.
    bool BlockNavigation() const { return _blockNavigation; }

    // Days that one daily colouring page stays.
    int _coloringPageInterval = 7;
    // Today's colouring page: the page at (whole local days since 1 September 2021 / interval) %
    // page count, or an empty text before that date, without pages or for an index not held.
    std::string GetCurrentColoringPage() const;
    // The page catalogue, which lies above the unlocks: its page count and the id at an index.
    struct ColoringPageSource {
        std::function<int()> Count;
        std::function<std::string(int)> IdAt;
    };
    // Returns the source it replaces.
    static ColoringPageSource SetColoringPages(ColoringPageSource source);

    // A named product's pets: each listed pet not unlocked (tier 0), then each listed pet owned at
    // tier 0 (tier 1), in list order; Success when any, else ProductScanned. An id with no row in
    // the pet table gives nothing, with a warning.
    std::vector<RevealResult> GetUnlockResult(const std::vector<std::string>& petIds, UnlockResult& result) const;
    // A mystery pack: one random pet of the theme not unlocked (tier 0), else one random pet of it
    // owned at tier 0 (tier 1), Success; else nothing, ThemeScanned. A theme with no row gives
    // nothing, ThemeScanned.
    std::vector<RevealResult> GetUnlockResult(const std::string& theme, UnlockResult& result) const;

    // Records the pets of a successful lookup at tier 1 (each written at once, in order, the
    // results' tiers set to 1) and hands them to the active reveal. A scan whose reveal is no
    // longer the active dialog only removes the scanner.
    void HandleScanSuccess(std::vector<RevealResult> results, UnlockMethod method, bool mysteryReveal);

    int ProgressPoints() const { return _progressPoints; }
    int CurrentPoints() const { return _progressPoints; }
    int PointCapValue() const { return PointCap; }
    int SmallAmountValue() const { return SmallValue; }
    int MedAmountValue() const { return MedValue; }
    int LargeAmountValue() const { return LargeValue; }
    bool IsAwardingProgress() const { return _isAwardingProgress; }
    // The points an award of the type would give now.
    int AmountFor(ProgressType type) const;
    // Points over the cap (may exceed 1); 0 while the cap is not above 0.
    float ProgressPercent() const {
        return PointCap > 0 ? static_cast<float>(_progressPoints) / static_cast<float>(PointCap) : 0.0f;
    }
    // The active progress modifier, -1 for none.
    int ProgressModifierIndex() const { return _progressModifierIndex; }

    // Whether stored exit ticks and now (both UTC ticks) lie in different sessions.
    static bool IsNewSession(int64_t exitTicks, int64_t nowTicks);

    // Amount after a modifier of `percent` on `defaultValue`: default - round(percent / 100 x
    // default), halves to even.
    static int ModifiedAmount(int defaultValue, float percent);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ResetProgressModifiers();
    void ApplyProgressModifier();
    void AdvanceProgressModifier();
    void SpawnProgressParticles(Progress_Ctrl& meter, engine::Vector2 viewportPoint);
    engine::Routine Fill(int points, float delay);
    void MeterReachedFillTarget(float target);
    void ShowBurst(Progress_Ctrl& meter);
    engine::Routine RemoveMeter();
    void EndAward();

    bool _isAwardingProgress = false;
    bool _listening = false;
    bool _spawnedProgressParticle = false;
    engine::Ref<engine::GameObject> _attractor;
    bool _blockNavigation = false;
    int _progressPoints = 0;
    int _progressModifierIndex = -1;
};
