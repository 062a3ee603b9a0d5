/*
 * Takes the device camera from the permission question to a picture of steady size. Open checks
 * the permission and, once it is granted, starts OpenCamera, which picks the settings, the device
 * and the texture over several frames and then waits for a valid texture. UpdateCamera has to be
 * called repeatedly meanwhile, because it leads to CheckTexture, which ends that wait. The
 * settings index and the device index carry the choices between the steps; SwitchCamera only edits
 * the chosen settings, which take effect at the next OpenCamera.
 */
#include "places/devices/DeviceCamera.h"

#include <utility>

#include "content/localization/LocalizationManager.h"
#include "content/saves/PermissionState.h"
#include "content/saves/PermissionType.h"
#include "core/managers/Manager.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "places/devices/PermissionsManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/messages/GenericMessageSetup.h"
#include "places/messages/GenericMessage_Ctrl.h"

namespace {

// Without a localization manager the text is empty, so the dialogs are still shown, but blank.
std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts ? texts->GetTranslation(key) : std::string();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

DeviceCamera::~DeviceCamera() = default;

// An index that is negative or past the end means that no list entry is chosen; both settings
// accessors then fall back to _ownSettings.
bool DeviceCamera::HasChosenEntry() const {
    return _currentSettingsIndex >= 0 && _currentSettingsIndex < static_cast<int>(_platformSettings.size());
}

const CameraRequest& DeviceCamera::currentSettings() const {
    return HasChosenEntry() ? _platformSettings[static_cast<size_t>(_currentSettingsIndex)] : _ownSettings;
}

// Gives a reference into the list, so a change through it stays in the chosen entry. Don't hold it
// while _platformSettings grows, as that can move the entries.
CameraRequest& DeviceCamera::settings() {
    return HasChosenEntry() ? _platformSettings[static_cast<size_t>(_currentSettingsIndex)] : _ownSettings;
}

// This routine may end while OpenCamera is still running or the permission question is still
// unanswered, so wait for endAction, not for the routine.
engine::Routine DeviceCamera::Open(EndAction endAction) {
    engine::Log::Warning("----- OPEN DEVICE CAMERA -----");
    PermissionsManager* permissions = Manager::PermissionsManager();
    if (permissions == nullptr) {
        engine::Log::Error("[DeviceCamera] No permissions manager to ask for the camera; the camera stays closed.");
        // endAction is called on failure too and carries no result; a caller has to ask isOpen()
        // whether the camera runs.
        if (endAction) endAction();
        co_return;
    }
    switch (permissions->CheckForPermission(PermissionType::CAMERA)) {
        case PermissionState::DENIED: {
            DialogManager* dialogs = Manager::DialogManager();
            if (dialogs == nullptr) {
                engine::Log::Warning("[DeviceCamera] No dialog manager to say the camera is not allowed.");
                if (endAction) endAction();
                break;
            }
            // endAction goes into the message's setup here and is not called directly.
            dialogs->Show<GenericMessage_Ctrl>(
                DialogManager::kDefaultCanvasId,
                std::make_shared<GenericMessageSetup>(Translate("General_DeviceCamera_AccessDeniedTitle"),
                                                      Translate("General_DeviceCamera_AccessDeniedMessage"),
                                                      endAction));
            break;
        }
        case PermissionState::GRANTED:
            StartRoutine(OpenCamera(endAction));
            break;
        case PermissionState::NOT_ASKED: {
            // The answer can come later, so the callback holds a Ref and tests it before starting
            // a routine on this object. If the object is gone, endAction is still called.
            engine::Ref<DeviceCamera> self(this);
            permissions->RequestPermission(
                PermissionType::CAMERA, true, Translate("General_Permissions_CameraRequestTitle"),
                Translate("General_Permissions_CameraRequest"),
                [self, endAction](PermissionType type, PermissionState state) {
                    if (type != PermissionType::CAMERA) return;
                    if (state == PermissionState::GRANTED && self)
                        self->StartRoutine(self->OpenCamera(endAction));
                    else if (endAction)
                        endAction();
                });
            break;
        }
    }
    co_await engine::NextFrame();
}

engine::Routine DeviceCamera::OpenCamera(EndAction endAction) {
    // 1. The devices.
    if (!_initialized) ReadDevices();
    if (webcamDevices.empty()) {
        if (endAction) endAction();
        co_return;
    }
    // Stops the running texture and delivers onClose before new choices are made; PrepareTexture
    // then restarts or replaces that texture.
    if (_isOpen) Close();
    co_await engine::NextFrame();
    // 2. The settings for this platform, model and memory.
    ChooseSettings();
    co_await engine::NextFrame();
    // 3. The device.
    ChooseDevice();
    co_await engine::NextFrame();
    // 4. The texture.
    PrepareTexture();
    co_await engine::NextFrame();
    // 5. Started; valid once two checks see one size.
    engine::Log::Info("<b>Camera Started</b>\n" + DescribeCamera());
    // Forgetting the old size makes two checks necessary: the first sees 0x0 become, say, 1280x720
    // and stores it, the second sees 1280x720 again and accepts it.
    mCameraWidth = 0;
    mCameraHeight = 0;
    _isPaused = false;
    // Has to be set before the wait below: UpdateCamera does nothing until isOpen() is true, and
    // the texture would never become valid.
    _isOpen = true;
    if (!mTextureIsValid) co_await engine::WaitUntil([this] { return mTextureIsValid; });
    if (endAction) endAction();
}

void DeviceCamera::ReadDevices() {
    webcamDevices = engine::WebCamTexture::devices();
    _initialized = true;
    // An index into the previous list means nothing in the new one.
    _activeWebCamIndex = -1;
    std::string text = "<b>Available Cameras</b>\n";
    if (webcamDevices.empty()) text += "No Cameras Available!";
    for (size_t i = 0; i < webcamDevices.size(); ++i)
        text += "webcamDevices[" + std::to_string(i) + "] = " + webcamDevices[i].name + "\n";
    engine::Log::Info(text);
}

// The last matching entry wins, so general entries belong before specific ones. With minimum
// memories of 0 and 3000 and all else matching, a 4096 device takes entry 1 and a 2048 device
// entry 0. When nothing matches, the index keeps its earlier value.
void DeviceCamera::ChooseSettings() {
    const int platform = engine::Application::PlatformCode();
    const std::string& model = engine::SystemInfo::DeviceModel();
    const int memory = engine::SystemInfo::SystemMemorySize();
    for (size_t i = 0; i < _platformSettings.size(); ++i)
        if (_platformSettings[i].AppliesTo(platform, model, memory)) _currentSettingsIndex = static_cast<int>(i);
}

// Device 0 is the fallback, also when no camera faces front. The loop doesn't stop at a match, so
// for rear, front, front it picks index 2. The list must not be empty, which OpenCamera checks
// beforehand.
void DeviceCamera::ChooseDevice() {
    _activeWebCamIndex = 0;
    if (!settings().preferFrontCamera) return;
    for (size_t i = 0; i < webcamDevices.size(); ++i) {
        if (!webcamDevices[i].isFrontFacing) continue;
        engine::Log::Info("FOUND FRONT FACING CAMERA");
        _activeWebCamIndex = static_cast<int>(i);
    }
}

// Needs the index set by ChooseDevice. An existing texture is reused only if its device name,
// width, height and frame rate all equal the request; going from 30 to 60 fps, for example, makes
// a new one. The old texture is released before its successor is created.
void DeviceCamera::PrepareTexture() {
    const CameraRequest& wanted = settings();
    const engine::WebCamDevice& device = webcamDevices[static_cast<size_t>(_activeWebCamIndex)];
    if (webCamTexture &&
        (webCamTexture->deviceName() != device.name || webCamTexture->requestedWidth() != wanted.width ||
         webCamTexture->requestedHeight() != wanted.height || webCamTexture->requestedFPS() != wanted.fps))
        webCamTexture.reset();
    if (!webCamTexture) {
        engine::Log::Info("<b>Setting Web Cam Texture: Requested Settings</b>\n" + wanted.ToString());
        engine::Log::Info("<b>Platform</b>\n" + engine::Application::Platform() +
                          ", model: " + engine::SystemInfo::DeviceModel() +
                          ", sys mem: " + std::to_string(engine::SystemInfo::SystemMemorySize()));
        webCamTexture = std::make_unique<engine::WebCamTexture>(device.name, wanted.width, wanted.height, wanted.fps);
    }
    // Needed for a reused texture as well, since Close stops it but keeps it.
    webCamTexture->Play();
}

void DeviceCamera::UpdateCamera() {
    // isOpen() also tests the texture pointer, so the lines below can use it without a check.
    if (!isOpen() || _isPaused) return;
    _didUpdate = webCamTexture->didUpdateThisFrame();
    CheckTexture();
}

void DeviceCamera::CheckTexture() {
    const int width = webCamTexture->width(), height = webCamTexture->height();
    if (width == mCameraWidth && height == mCameraHeight) {
        if (mTextureIsValid) return;
        engine::Log::Info("Check Texture: Opening Camera\n" + DescribeCamera());
        // Delivered before the flag is set, so receivers run before OpenCamera's wait can end.
        if (!onOpen.Empty()) onOpen.Deliver();
        mTextureIsValid = true;
        return;
    }
    engine::Log::Info("Adjusting TextureSize");
    mCameraWidth = width;
    mCameraHeight = height;
    // A size change while running, such as 1280x720 to 720x1280, also lands here; onOpen is then
    // delivered again once the new size repeats.
    mTextureIsValid = false;
}

void DeviceCamera::SwitchCamera() {
    CameraRequest& request = settings();
    request.preferFrontCamera = !request.preferFrontCamera;
    engine::Log::Info(request.preferFrontCamera ? "Changing Camera to Front Facing" : "Changing Camera to Rear Facing");
    // With the flag cleared, the next OpenCamera waits for a new check before it calls endAction.
    mTextureIsValid = false;
}

void DeviceCamera::Close() {
    if (webCamTexture) webCamTexture->Stop();
    _isOpen = false;
    _didUpdate = false;
    // Comes last so that receivers already see isOpen() as false. It is delivered even if no
    // camera was running.
    onClose.Deliver();
}

bool DeviceCamera::isOpen() const { return _isOpen && webCamTexture && webCamTexture->isPlaying(); }

bool DeviceCamera::webCamFrontFacing() const {
    std::optional<engine::WebCamDevice> device = ActiveWebCam();
    return device && device->isFrontFacing;
}

std::optional<engine::WebCamDevice> DeviceCamera::ActiveWebCam() const {
    // Covers the -1 that ReadDevices leaves until a device is chosen.
    if (_activeWebCamIndex < 0 || _activeWebCamIndex >= static_cast<int>(webcamDevices.size())) return std::nullopt;
    return webcamDevices[static_cast<size_t>(_activeWebCamIndex)];
}

engine::Vector2 DeviceCamera::CameraDimensions() const {
    return engine::Vector2(static_cast<float>(mCameraWidth), static_cast<float>(mCameraHeight));
}

std::optional<engine::Quaternion> DeviceCamera::webCamImageRotation() const {
    if (!webCamTexture) return std::nullopt;
    // The sign is turned round: a reported angle of 90 becomes a rotation of -90 degrees about z.
    return engine::Quaternion::Euler(0.0f, 0.0f, -static_cast<float>(webCamTexture->videoRotationAngle()));
}

bool DeviceCamera::webCamVerticallyMirrored() const {
    return webCamTexture && webCamTexture->videoVerticallyMirrored();
}

// Works in any state: without a texture the size reads 0x0 and the angle 0, and without a device
// the name is empty.
std::string DeviceCamera::DescribeCamera() const {
    std::optional<engine::WebCamDevice> device = ActiveWebCam();
    const int width = webCamTexture ? webCamTexture->width() : 0;
    const int height = webCamTexture ? webCamTexture->height() : 0;
    return "[" + std::to_string(_activeWebCamIndex) + "] " + (device ? device->name : std::string()) + ", " +
           std::to_string(width) + "x" + std::to_string(height) + ", frontfacing: " +
           TrueFalse(device && device->isFrontFacing) + ", rotation angle: " +
           std::to_string(webCamTexture ? webCamTexture->videoRotationAngle() : 0) +
           ", vertically mirrored: " + TrueFalse(webCamVerticallyMirrored());
}

// Releases the texture without going through Close, so onClose is not delivered here.
void DeviceCamera::OnDestroy() { webCamTexture.reset(); }
