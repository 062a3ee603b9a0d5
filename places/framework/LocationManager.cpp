#include "places/framework/LocationManager.h"

#include "engine/core/Log.h"

engine::Routine LocationManager::Initialize() {
    engine::Log::Info("[LocationMgr] Initializing Location Manager");
    co_await engine::NextFrame();
}
