#include "collection/unlocks/UnlockManager.h"

#include <cstdlib>

#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

engine::Routine UnlockManager::Initialize() {
    if (SaveManager* saves = Manager::SaveManager()) {
        _progressPoints = saves->GetProgressPoints();
        const int64_t exitTicks = saves->GetExitSessionTime();
        if (IsNewSession(exitTicks, engine::Clock::UtcNow().Ticks())) {
            ResetProgressModifiers();
            saves->SaveProgressModifierIndex(_progressModifierIndex, true);
            saves->isNewSession = true;
        } else {
            _progressModifierIndex = saves->GetProgressModifierIndex();
            saves->isNewSession = false;
        }
    }
    co_await engine::NextFrame();
}

bool UnlockManager::IsNewSession(int64_t exitTicks, int64_t nowTicks) {
    const int exitHour = engine::DateTime(exitTicks, engine::DateTimeKind::Utc).Hour();
    const int nowHour = engine::DateTime(nowTicks, engine::DateTimeKind::Utc).Hour();
    return std::abs(nowHour - exitHour) > kSessionHours;
}

void UnlockManager::ResetProgressModifiers() { _progressModifierIndex = -1; }

void UnlockManager::AddProgress(ProgressType type, engine::Vector2, bool) {
    engine::Log::Info("Add Progress: " + EnumUtils::ToString(type));
}

void UnlockManager::UnlockPetById(const std::string& petId, UnlockMethod method) {
    engine::Log::Info("[UnlockMgr] Unlock requested: " + petId + " by " + EnumUtils::ToString(method));
}
