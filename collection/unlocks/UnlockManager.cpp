#include "collection/unlocks/UnlockManager.h"

#include "engine/core/Log.h"

engine::Routine UnlockManager::Initialize() { co_await engine::NextFrame(); }

void UnlockManager::AddProgress(ProgressType type, engine::Vector2, bool) {
    engine::Log::Info("Add Progress: " + EnumUtils::ToString(type));
}

void UnlockManager::UnlockPetById(const std::string& petId, UnlockMethod method) {
    engine::Log::Info("[UnlockMgr] Unlock requested: " + petId + " by " + EnumUtils::ToString(method));
}
