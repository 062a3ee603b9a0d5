#include "places/devices/PermissionsManager.h"

#include "engine/core/Log.h"

engine::Routine PermissionsManager::Initialize() {
    engine::Log::Info("[PermissionsMgr] Initialize");
    co_await engine::NextFrame();
}

PermissionState PermissionsManager::CheckForPermission(PermissionType) { return PermissionState::GRANTED; }

void PermissionsManager::RequestPermission(PermissionType type, bool, const std::string&, const std::string&,
                                           RequestCallback callback) {
    if (callback) callback(type, PermissionState::GRANTED);
}
