/*
 * Tests a capture setting against a device and writes it out as text for the log.
 */
#include "places/devices/CameraRequest.h"

#include <algorithm>
#include <cctype>

namespace {

// The unsigned char parameter matters: tolower is undefined for negative char values, which
// non-ASCII bytes can give.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

bool CameraRequest::AppliesTo(int platformCode, const std::string& deviceModel, int systemMemory) const {
    // The platform must be equal, while memory is a lower bound: a minimum of 3000 refuses 2048
    // and accepts 3000.
    if (platform != platformCode || minSystemMemory > systemMemory) return false;
    return platformID.empty() || Lower(deviceModel).find(Lower(platformID)) != std::string::npos;
}

std::string CameraRequest::ToString() const {
    return "[CameraRequest: Platform: " + std::to_string(platform) + ", PlatformID: " + platformID +
           ", minSystemMemory: " + std::to_string(minSystemMemory) +
           ", preferFrontCamera: " + (preferFrontCamera ? "True" : "False") +
           ", preferCameraVendor: " + preferCameraVendor + ", width: " + std::to_string(width) +
           ", height: " + std::to_string(height) + ", fps: " + std::to_string(fps) + "]";
}
