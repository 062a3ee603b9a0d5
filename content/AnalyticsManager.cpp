/*
 * Logs its start-up, then finishes one frame later.
 */
#include "content/AnalyticsManager.h"

#include "engine/core/Log.h"

engine::Routine AnalyticsManager::Initialize() {
    engine::Log::Info("[AnalyticsManager] Initialize");
    co_await engine::NextFrame();
}
