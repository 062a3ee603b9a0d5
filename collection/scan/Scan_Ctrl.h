#pragma once
// The barcode scanner, shown on "DefaultCanvas" under the pet reveal. It opens the back camera
// (its DeviceCamera), draws the camera's picture into a 1440 x 1080 preview (turned, flipped and
// cropped to 4:3 around its centre) and decodes one-dimensional codes from the camera's full,
// unrotated picture. A decode takes four frame ends (read the pixels, build the luminance image,
// decode, act); the next one starts only when it has ended. A decoded code is looked up
// (ProductLookup) with the product map built at initialisation; success goes to
// UnlockManager::HandleScanSuccess, anything else to the message ScanError_Ctrl.
//
// While scanning, "Scanning." cycles by 0.5 s and the seconds count towards ScanToleranceTime;
// past it the time-out message opens. While a lookup's message is open the state is AwardPet, so
// decoding and the count stop; while the time-out message is open decoding goes on, and a code
// read then is looked up (the message stays until answered). Removing the scanner removes its
// message; a message answered after the scanner has gone does nothing. No time counts while
// the camera is closed (no permission, no camera).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/scan/ScanState.h"
#include "collection/unlocks/ProductLookup.h"
#include "engine/barcode/BarcodeReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "places/devices/DeviceCamera.h"
#include "places/devices/ShutterControl.h"
#include "places/dialogs/DialogController.h"

class Scan_Ctrl : public DialogController {
public:
    static constexpr int kPreviewWidth = 1440;
    static constexpr int kPreviewHeight = 1080;
    static constexpr float kCloseSlide = 700.0f;
    static constexpr float kTextStep = 0.5f;

    float ScanToleranceTime = 30.0f;
    engine::Ref<DeviceCamera> DeviceCam;
    engine::Ref<engine::RawImage> CameraFeed;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::GameObject> TempButtons;
    engine::Ref<ShutterControl> Shutter;
    // When set, the preview shows this picture instead of the camera's.
    std::shared_ptr<engine::Texture2D> TestTexture2D;
    engine::Ref<engine::Text> ScanMessage;
    engine::Ref<engine::Text> DebugScanCodeText;

    Scan_Ctrl();

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit() override;
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // The close button: removes the scanner and the reveal.
    void CloseDialog();
    // The hidden debug buttons: one pet, three pets, every pet of the pet table, at tier 0.
    void ScanSingle();
    void ScanBundle();
    void ScanAll();
    void HideCameraFeed();
    void StopImageProcess();
    void FinishActivate();

    ScanState CurrentScanState() const { return _currentScanState; }
    float CurrentScanningTime() const { return _currentScanningTime; }
    bool ScanErrorDisplaying() const { return _scanErrorDisplaying; }
    bool CameraOpened() const { return _cameraOpened; }
    const engine::BarcodeReader& Reader() const { return _barcodeReader; }
    const ProductLookup::ProductMap& Products() const { return _skusData; }
    const std::shared_ptr<engine::RenderTexture>& Preview() const { return _previewRenderTexture; }

    // The reader as the scanner decodes: the eleven one-dimensional formats, trying harder.
    static engine::BarcodeReader ScannerReader();
    // The source rectangle (x, y, width, height, normalised) of a picture of aspect r (width /
    // height) cropped to the preview's 4:3 around its centre.
    static engine::Rect PreviewCrop(float r);
    // Draws `picture` into `preview`: turned clockwise by `rotation` degrees (a multiple of 90),
    // flipped left to right and / or upside down, cropped to the preview's shape.
    static void DrawPreview(const engine::Texture2D& picture, int rotation, bool flipX, bool flipY,
                            engine::RenderTexture& preview);

protected:
    void Update() override;

private:
    void Activate();
    void OnCameraOpen();
    void OnCameraClose();
    void RenderPreview();
    engine::Routine Decode();
    void AnimateText();
    void Lookup(const std::string& code);
    void ShowMessage(const std::string& title, const std::string& description);
    void AnswerMessage(bool retry);

    engine::BarcodeReader _barcodeReader;
    ProductLookup::ProductMap _skusData;
    std::shared_ptr<engine::RenderTexture> _previewRenderTexture;
    bool _initialized = false;
    bool _active = false;
    bool _cameraOpened = false;
    bool _processing = false;
    bool _scanning = false;
    bool _activateComplete = false;
    std::function<void()> _activateEndAction;
    bool _previewDrawn = false;
    ScanState _currentScanState = ScanState::Scanning;
    float _currentScanningTime = 0.0f;
    float _currentAnimateScanningTime = 0.0f;
    bool _scanErrorDisplaying = false;
};
