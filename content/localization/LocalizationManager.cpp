#include "content/localization/LocalizationManager.h"

#include "engine/core/Log.h"

engine::Routine LocalizationManager::Initialize() {
    engine::Log::Info("[LocalizationMgr] Initialize");
    co_await engine::NextFrame();
}
