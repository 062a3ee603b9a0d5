#pragma once
// WebCamSource: where the cameras' pictures come from on this headless platform. Every camera
// device films the same still picture: the image named by the runner (`camera "FILE"`), scaled
// to cover the picture size a texture asked for (centred, the overhang cut off), or, without
// one, a generated test pattern of colour bars over a grey ramp. The device list is "Back
// Camera" (rear, index 0) and "Front Camera" unless the runner's --cameras says otherwise.
//
// The calls are static; the devices and the picture belong to the running engine
// (engine::Services), so a new engine starts from the defaults. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/WebCamDevice.h"

namespace engine {

class Texture2D;

class WebCamSource {
public:
    // The size of the test pattern when no size is asked for (a camera's default size).
    static constexpr int kPatternWidth = 640;
    static constexpr int kPatternHeight = 480;

    // The default device list.
    static std::vector<WebCamDevice> DefaultDevices();
    // A --cameras list: "rear" and "front" words joined by commas, in device order ("rear,front"),
    // or "none" for no camera. Repeated kinds are numbered ("Back Camera 2"). False with a reason.
    static bool ParseDevices(const std::string& list, std::vector<WebCamDevice>& out, std::string& why);

    static const std::vector<WebCamDevice>& Devices();
    static void SetDevices(std::vector<WebCamDevice> devices);

    // Films the image in the file from now on (PNG or JPEG, told apart by content), kept at the
    // largest size the cameras film: an image of more than 4096 pixels a side is scaled down
    // whole to fit 4096 x 4096. A missing file or unreadable image logs why, keeps the picture
    // as it was and returns false (with the reason in why).
    static bool LoadPicture(const std::string& path, std::string& why);
    // Films this image from now on (a copy is kept, scaled down as above); null or an empty
    // image goes back to the test pattern.
    static void SetPicture(const Texture2D* image);
    // The file of the current picture; empty for the test pattern.
    static const std::string& PicturePath();

    // The current picture at width x height (each 1..4096): RGBA8, bottom row first. Made once
    // per picture and size, then shared.
    static std::shared_ptr<const std::vector<uint8_t>> Picture(int width, int height);
    // The current picture at its kept size (at most 4096 a side), or the test pattern at
    // kPatternWidth x kPatternHeight, with that size in width and height.
    static std::shared_ptr<const std::vector<uint8_t>> CurrentPicture(int& width, int& height);
    // The test pattern at that size, into `rgba`.
    static void TestPattern(int width, int height, std::vector<uint8_t>& rgba);
    // `image` (RGBA8, bottom row first) scaled to cover width x height, bilinear, into `rgba`.
    static void Cover(const Texture2D& image, int width, int height, std::vector<uint8_t>& rgba);

    // Back to the default devices and the test pattern.
    static void Reset();
};

}  // namespace engine
