#pragma once
// Device permission requests. For now every permission counts as granted.

#include <functional>
#include <string>

#include "core/managers/ManagerBase.h"
#include "content/saves/PermissionState.h"
#include "content/saves/PermissionType.h"

class PermissionsManager : public ManagerBase {
public:
    using RequestCallback = std::function<void(PermissionType, PermissionState)>;

    engine::Routine Initialize() override;

    PermissionState CheckForPermission(PermissionType type);
    // Asks for a permission (after an explanation dialog when gamePopupFirst) and later calls
    // callback once with GRANTED or DENIED.
    void RequestPermission(PermissionType type, bool gamePopupFirst, const std::string& title, const std::string& body,
                           RequestCallback callback);
};
