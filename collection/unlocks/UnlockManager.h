#pragma once
// The progress meter and pet unlocks. For now it restores the meter's stored state at start,
// answers the product lookup, records the pets of a successful scan, and logs the award and
// unlock requests it gets.
//
// At start it reads the stored points and the exit time of the last new session. When the UTC
// hour of day of that exit time and the current one differ by more than 7, a new session
// begins: the progress modifier is reset (index -1, saved) and the save manager is told to
// record the exit time at the next pause or quit. Otherwise the saved modifier index stands.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/unlocks/ProgressType.h"
#include "collection/unlocks/RevealResult.h"
#include "collection/unlocks/UnlockResult.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/ManagerBase.h"
#include "engine/math/Vector2.h"

class UnlockManager : public ManagerBase {
public:
    // The most the UTC hours of day of the last exit and of now may differ within one session.
    static constexpr int kSessionHours = 7;

    // Points at which the meter is full.
    int PointCap = 100;

    engine::Routine Initialize() override;

    void AddProgress(ProgressType type, engine::Vector2 progressParticleSpawnPosition, bool blocking);
    void UnlockPetById(const std::string& petId, UnlockMethod method);
    // True while an award blocks navigation.
    bool BlockNavigation() const { return _blockNavigation; }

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
    // Points over the cap (may exceed 1); 0 while the cap is not above 0.
    float ProgressPercent() const {
        return PointCap > 0 ? static_cast<float>(_progressPoints) / static_cast<float>(PointCap) : 0.0f;
    }
    // The active progress modifier, -1 for none.
    int ProgressModifierIndex() const { return _progressModifierIndex; }

    // Whether stored exit ticks and now (both UTC ticks) lie in different sessions.
    static bool IsNewSession(int64_t exitTicks, int64_t nowTicks);

private:
    void ResetProgressModifiers();

    bool _blockNavigation = false;
    int _progressPoints = 0;
    int _progressModifierIndex = -1;
};
