#pragma once
// One capture setting of the device camera: the platform, device models and memory it is for,
// the camera it prefers, and the texture size and frame rate it asks for.

#include <string>

class CameraRequest {
public:
    // The engine's platform code the setting is for (8: the other mobile platform; this one is 11).
    int platform = 8;
    // When not empty, the setting only applies to device models whose name contains it, both
    // compared in lower case.
    std::string platformID;
    // The least device memory the setting applies to, in megabytes.
    int minSystemMemory = 0;
    bool preferFrontCamera = true;
    // Only shown in the text form.
    std::string preferCameraVendor;
    int width = 1280;
    int height = 720;
    int fps = 30;

    // Whether the setting applies on that platform, model and memory size.
    bool AppliesTo(int platformCode, const std::string& deviceModel, int systemMemory) const;

    // "[CameraRequest: Platform: 8, PlatformID: , minSystemMemory: 0, preferFrontCamera: True,
    // preferCameraVendor: , width: 1280, height: 720, fps: 30]"
    std::string ToString() const;
};
