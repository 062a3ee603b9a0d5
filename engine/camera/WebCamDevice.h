#pragma once
// One camera of the device, as the device list names it.

#include <string>

namespace engine {

struct WebCamDevice {
    std::string name;            // e.g. "Back Camera"; a WebCamTexture opens a camera by it
    bool isFrontFacing = false;  // looks at the user
};

}  // namespace engine
