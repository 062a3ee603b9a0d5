#pragma once
// The device camera as the scanner and the photo studio use it. Open asks for the camera
// permission, picks the capture settings for this platform, device model and memory, picks the
// front or the rear camera, starts a live camera texture and waits until the texture shows one
// size at two successive checks (the checks run in UpdateCamera, which users call every frame
// while the camera is open). SwitchCamera flips the front/rear preference for the next opening.
//
// The settings in force are an entry of the platform settings once one has applied (else the
// component's own defaults), so a switch changes that entry and lasts for every later opening.
// The device list is read once. The component owns the texture and destroys it with itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/Callback.h"
#include "core/util/HandlerList.h"
#include "engine/camera/WebCamDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "places/devices/CameraRequest.h"

namespace engine {
class WebCamTexture;
}

class DeviceCamera : public engine::Component {
public:
    using EndAction = std::function<void()>;

    // Run when the texture of a newly opened camera first proves valid.
    HandlerList<Callback<>> onOpen;
    // Run by Close.
    HandlerList<Callback<>> onClose;

    ~DeviceCamera() override;

    // Scene data: the capture settings to choose from; empty in a new component.
    std::vector<CameraRequest>& platformSettings() { return _platformSettings; }
    // The settings in force.
    const CameraRequest& currentSettings() const;

    // Opens the camera over several frames, by the camera permission: denied before shows the
    // access-denied message (endAction when it closes); not asked yet asks first (with the
    // explanation dialog); granted opens. endAction runs once the texture is valid, or when the
    // camera stays closed. Start it with StartRoutine on this component.
    engine::Routine Open(EndAction endAction);
    // Once per frame while open and not paused: whether a picture came this frame, and the
    // texture's size check.
    void UpdateCamera();
    // Flips the front/rear preference of the settings in force and clears the validity; the
    // camera is not reopened.
    void SwitchCamera();
    // Stops the texture, marks the camera closed and runs onClose. The validity stays.
    void Close();
    void Pause(bool pause) { _isPaused = pause; }

    // Open, and the texture exists and plays.
    bool isOpen() const;
    bool isPaused() const { return _isPaused; }
    bool didUpdate() const { return _didUpdate; }
    // The device list has been read and is not empty.
    bool HasValidCamera() const { return _initialized && !webcamDevices.empty(); }
    bool FrontFacing() const { return currentSettings().preferFrontCamera; }
    // The chosen device is front-facing; false before a choice or without devices.
    bool webCamFrontFacing() const;
    // The chosen device; nothing before a choice.
    std::optional<engine::WebCamDevice> ActiveWebCam() const;
    // The size seen at the last check.
    engine::Vector2 CameraDimensions() const;
    // The turn about z that makes the picture upright; nothing without a texture.
    std::optional<engine::Quaternion> webCamImageRotation() const;
    bool webCamVerticallyMirrored() const;
    // The live texture, or nullptr. Do not keep it: a later opening or the component's end may
    // destroy it.
    engine::WebCamTexture* CameraTexture() const { return webCamTexture.get(); }
    engine::WebCamTexture* rawCameraTexture() const { return webCamTexture.get(); }

protected:
    void OnDestroy() override;

private:
    // The opening proper: devices, settings, device, texture, start; one frame between steps.
    engine::Routine OpenCamera(EndAction endAction);
    void ReadDevices();
    void ChooseSettings();
    void ChooseDevice();
    void PrepareTexture();
    void CheckTexture();
    // "[index] name, WxH, frontfacing: True, rotation angle: 0, vertically mirrored: False"
    std::string DescribeCamera() const;
    // The settings in force, to change.
    CameraRequest& settings();
    bool HasChosenEntry() const;

    int _activeWebCamIndex = -1;
    std::unique_ptr<engine::WebCamTexture> webCamTexture;
    bool _isOpen = false;
    bool _didUpdate = false;
    int mCameraWidth = 0;
    int mCameraHeight = 0;
    std::vector<engine::WebCamDevice> webcamDevices;
    bool _isPaused = false;
    bool mTextureIsValid = false;
    bool _initialized = false;
    // The settings in force: the entry of _platformSettings at this index, or, while it is -1
    // (or out of range), the component's own.
    int _currentSettingsIndex = -1;
    CameraRequest _ownSettings;
    std::vector<CameraRequest> _platformSettings;
};
