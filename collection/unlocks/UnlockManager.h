#pragma once
// The progress meter and pet unlocks. For now it restores the meter's stored state at start
// and logs the requests it gets.
//
// At start it reads the stored points and the exit time of the last new session. When the UTC
// hour of day of that exit time and the current one differ by more than 7, a new session
// begins: the progress modifier is reset (index -1, saved) and the save manager is told to
// record the exit time at the next pause or quit. Otherwise the saved modifier index stands.

#include <cstdint>
#include <string>

#include "collection/unlocks/ProgressType.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/ManagerBase.h"
#include "engine/math/Vector2.h"

class UnlockManager : public ManagerBase {
public:
    // The most the UTC hours of day of the last exit and of now may differ within one session.
    static constexpr int kSessionHours = 7;

    engine::Routine Initialize() override;

    void AddProgress(ProgressType type, engine::Vector2 progressParticleSpawnPosition, bool blocking);
    void UnlockPetById(const std::string& petId, UnlockMethod method);
    // True while an award blocks navigation.
    bool BlockNavigation() const { return _blockNavigation; }

    int ProgressPoints() const { return _progressPoints; }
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
