/*
 * Logs its start-up, then finishes one frame later.
 */
#include "content/SaveManager.h"

#include "engine/core/Log.h"

engine::Routine SaveManager::Initialize() {
    engine::Log::Info("[SaveMgr] Initailize");
    co_await engine::NextFrame();
}
