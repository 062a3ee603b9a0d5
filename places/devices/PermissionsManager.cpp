#include "places/devices/PermissionsManager.h"

#include "engine/core/Log.h"

engine::Routine PermissionsManager::Initialize() {
    engine::Log::Info("[PermissionsMgr] Initialize");
    co_await engine::NextFrame();
}
