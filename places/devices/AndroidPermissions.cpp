/*
 * Maps permission types to names and back with plain comparisons, keeping the camera as the
 * fallback both ways.
 */
#include "places/devices/AndroidPermissions.h"

std::string AndroidPermissions::NameOf(PermissionType type) {
    switch (type) {
        case PermissionType::PHOTOLIB: return PHOTOLIB;
        case PermissionType::MICROPHONE: return MICROPHONE;
        case PermissionType::CAMERA: break;
    }
    // Reached by CAMERA's break, and by values outside the enum.
    return CAMERA;
}

PermissionType AndroidPermissions::TypeOf(const std::string& name) {
    if (name == PHOTOLIB) return PermissionType::PHOTOLIB;
    if (name == MICROPHONE) return PermissionType::MICROPHONE;
    return PermissionType::CAMERA;
}
