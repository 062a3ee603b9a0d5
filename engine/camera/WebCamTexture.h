#pragma once
// WebCamTexture: the live picture of one camera device. Play starts the camera: from the next
// frame on, pictures arrive at the requested frame rate (of unscaled time, at most one a frame),
// each at the requested size, and replace the pixels of texture(). Until the first picture the
// texture is 16 x 16 black. didUpdateThisFrame() is true in the frames a picture arrived. Stop
// ends the pictures and keeps the last one. Pictures come from WebCamSource; they are upright
// and not mirrored, so the rotation angle is 0 and the vertical-mirror flag false.
//
// The texture is owned by its creator; the engine's frame only sees it while it plays (through
// a weak handle, so a destroyed texture simply stops). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/WebCamDevice.h"

namespace engine {

class Texture2D;

class WebCamTexture {
public:
    static constexpr int kPlaceholderSize = 16;

    // The running engine's cameras (WebCamSource's device list).
    static const std::vector<WebCamDevice>& devices();

    // A camera by device name ("" means the first device). A size of 0 or less asks for 640 x 480,
    // a frame rate of 0 or less for 30; sizes above 4096 are cut to 4096.
    explicit WebCamTexture(const std::string& deviceName = "", int requestedWidth = 0, int requestedHeight = 0,
                           int requestedFPS = 0);
    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    // Starts the camera. A device name that is not in the device list (or an empty list) logs an
    // error and leaves the camera stopped. Playing again changes nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // A picture arrived in this frame.
    bool didUpdateThisFrame() const;

    // The device ("" was taken as the first one's name at Play), and the size and frame rate
    // asked for, after the defaults above.
    const std::string& deviceName() const;
    int requestedWidth() const;
    int requestedHeight() const;
    int requestedFPS() const;
    // The texture's size: 16 x 16 until the first picture, then the requested size.
    int width() const;
    int height() const;
    // Degrees clockwise the picture must turn to be upright; 0 here.
    int videoRotationAngle() const { return 0; }
    // The picture is upside down; false here.
    bool videoVerticallyMirrored() const { return false; }

    // The pixels, as the last picture left them (shared: they change as pictures arrive).
    const std::shared_ptr<Texture2D>& texture() const;

    struct Feed;

private:
    std::shared_ptr<Feed> _feed;
};

}  // namespace engine
