/*
 * Runs a scanning session from camera to answer. Enter starts the camera, and once it reports open
 * Update draws the preview, starts Decode and counts the waiting time. Decode hands a code it has
 * read to Lookup, which either passes the pets on or opens a message whose answer comes back
 * through AnswerMessage. The flags steer this: _cameraOpened lets frames through, _scanning keeps
 * decodes from overlapping, _currentScanState stops decoding while a code is being dealt with, and
 * _scanErrorDisplaying keeps the time-out from opening its message again.
 */
#include "collection/scan/Scan_Ctrl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/scan/ScanErrorSetup.h"
#include "collection/scan/ScanError_Ctrl.h"
#include "collection/scan/ScanSetupData.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsData.h"
#include "content/tables/SKUSData.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/barcode/LuminanceImage.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/messages/GenericMessage_Ctrl.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

engine::RectTransform* Stretch(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

engine::Text* TextAt(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                     int size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(engine::Vector2(1200.0f, 120.0f));
    rect->SetAnchoredPosition(position);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The camera feed filling the screen under the shutter's two blades, the "Scanning." text at the
// bottom, the close button in the top left corner, the hidden debug buttons and code text, and
// the camera service.
void BuildScanner(Scan_Ctrl& scanner) {
    // The button listeners hold this reference and test it on each press, so a press after the
    // scanner has gone does nothing.
    engine::Ref<Scan_Ctrl> self(&scanner);
    engine::RectTransform* feed = Stretch("CameraFeed", scanner.transform());
    scanner.CameraFeed = feed->gameObject()->AddComponent<engine::RawImage>();
    scanner.CameraFeed->SetRaycastTarget(false);

    engine::RectTransform* shutter = Stretch("Shutter", scanner.transform());
    auto* control = shutter->gameObject()->AddComponent<ShutterControl>();
    control->ShutterContainer = shutter;
    for (const char* name : {"ShutterTop", "ShutterBottom"}) {
        engine::RectTransform* blade = Stretch(name, shutter);
        auto* image = blade->gameObject()->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1.0f));
        image->SetRaycastTarget(false);
        control->Shutters.emplace_back(blade);
    }
    scanner.Shutter = control;

    scanner.ScanMessage = TextAt("ScanMessage", scanner.transform(), engine::Vector2(0.5f, 0.0f),
                                 engine::Vector2(0.0f, 160.0f), 72);
    scanner.ScanMessage->SetText("Scanning.");
    scanner.DebugScanCodeText = TextAt("DebugScanCodeText", scanner.transform(), engine::Vector2(0.5f, 0.0f),
                                       engine::Vector2(0.0f, 280.0f), 48);

    const engine::Vector2 size(220.0f, 220.0f);
    StandardButton* close = StandardButtonTemplate::Build("CloseButton", scanner.transform(), StandardColor::Red,
                                                          ButtonIcon::Close, size);
    engine::RectTransform* closeRect = engine::RectTransform::Of(close->transform());
    closeRect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    closeRect->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    closeRect->SetAnchoredPosition(engine::Vector2(150.0f, -150.0f));
    close->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->CloseDialog();
    });
    scanner.CloseButton = close->gameObject();
    close->gameObject()->SetActive(false);

    engine::RectTransform* temp = engine::RectTransform::Create("TempButtons", scanner.transform());
    temp->SetAnchorMin(engine::Vector2(1.0f, 0.5f));
    temp->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    const std::pair<const char*, void (Scan_Ctrl::*)()> debug[] = {
        {"ScanSingleButton", &Scan_Ctrl::ScanSingle},
        {"ScanBundleButton", &Scan_Ctrl::ScanBundle},
        {"ScanAllButton", &Scan_Ctrl::ScanAll},
    };
    float y = 260.0f;
    // Puts the buttons at y = 260, 60 and -140. The init-capture action = action copies the member
    // pointer out of the structured binding, which dies with the loop pass.
    for (const auto& [name, action] : debug) {
        StandardButton* button = StandardButtonTemplate::Build(name, temp, StandardColor::Blue, ButtonIcon::Custom,
                                                               engine::Vector2(160.0f, 160.0f));
        engine::RectTransform::Of(button->transform())->SetAnchoredPosition(engine::Vector2(-120.0f, y));
        button->OnClick.AddListener([self, action = action](engine::PointerEventData&) {
            if (self) (self.Get()->*action)();
        });
        y -= 200.0f;
    }
    scanner.TempButtons = temp->gameObject();

    scanner.DeviceCam = engine::GameObject::Create("DeviceCamera", scanner.transform())->AddComponent<DeviceCamera>();
}

// Initialising this constant, during static initialisation, is what enters the screen and its
// builder in the dialog table.
const bool kRegistered = DialogScreenTable::Add<Scan_Ctrl>(0, {}, &BuildScanner);

std::string Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string();
}

// withMessage is true when the error message itself asked for the removal; CloseDialog passes
// false and leaves an open message to Terminate.
void RemoveScreens(bool withMessage) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    if (withMessage) dialogs->Remove<ScanError_Ctrl>();
    dialogs->Remove<Scan_Ctrl>();
    dialogs->Remove<PetReveal_Ctrl>();
}

void HandResults(std::vector<RevealResult> results) {
    if (UnlockManager* unlocks = Manager::UnlockManager())
        unlocks->HandleScanSuccess(std::move(results), UnlockMethod::Scan, false);
}

}  // namespace

// Gives Reader() the right formats from construction on; Enter replaces this reader with the one
// that also tries harder.
Scan_Ctrl::Scan_Ctrl() { _barcodeReader.SetFormats(engine::OneDimensionalBarcodeFormats()); }

engine::BarcodeReader Scan_Ctrl::ScannerReader() {
    engine::BarcodeReader reader;
    reader.SetFormats(engine::OneDimensionalBarcodeFormats());
    reader.SetTryHarder(true);
    return reader;
}

engine::Routine Scan_Ctrl::Initialize() {
    // Lifts the button by 700 so that Enter's slide down over the same distance brings it back to
    // its built place; the two must stay equal.
    if (CloseButton) MoveBy(CloseButton.Get(), engine::Vector3(0.0f, kCloseSlide, 0.0f));
    if (DeviceCam) {
        // Terminate removes these again by building the same pair of object and method, so both
        // places must name the same handlers.
        DeviceCam->onOpen.Add(Callback<>(this, &Scan_Ctrl::OnCameraOpen));
        DeviceCam->onClose.Add(Callback<>(this, &Scan_Ctrl::OnCameraClose));
    }
    _processing = false;
    _scanning = false;
    // Update returns early until this is set. No co_await comes before the product map is built,
    // so no decode can look up a code in a half-made map.
    _initialized = true;
    if (Shutter) Shutter->Close();
    DataManager* data = Manager::DataManager();
    const SKUSData* products = data != nullptr ? data->GetData<SKUSData>() : nullptr;
    if (products != nullptr)
        _skusData = ProductLookup::BuildMap(*products);
    else
        engine::Log::Error("Could not Load SKUSData from DataManager.");
    co_await engine::NextFrame();
}

void Scan_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    // A null pointer or another type of set-up data gives null and changes nothing. The button is
    // turned on here but never off.
    auto* setup = dynamic_cast<ScanSetupData*>(data.get());
    if (setup != nullptr && setup->ShowCloseButton && CloseButton) CloseButton->SetActive(true);
}

void Scan_Ctrl::Enter() {
    if (CloseButton) SlideDown(CloseButton.Get(), kCloseSlide, 0.5f, {}, 0.0f, EaseType::EaseOutQuad);
    _barcodeReader = ScannerReader();
    if (TempButtons) TempButtons->SetActive(false);
    if (DebugScanCodeText) DebugScanCodeText->gameObject()->SetActive(false);
    // Must come before Activate, so that the back camera is the one opened.
    if (DeviceCam && DeviceCam->FrontFacing()) DeviceCam->SwitchCamera();
    Activate();
    Entered();
}

void Scan_Ctrl::Exit() {
    if (DialogManager* dialogs = Manager::DialogManager())
        if (dialogs->IsDialogActive<GenericMessage_Ctrl>()) dialogs->Remove<GenericMessage_Ctrl>();
    Exited();
}

void Scan_Ctrl::Terminate() {
    // The listeners come off before Close, so closing the camera no longer calls OnCameraClose on
    // a scanner that is being taken down.
    if (DeviceCam) {
        DeviceCam->onOpen.Remove(Callback<>(this, &Scan_Ctrl::OnCameraOpen));
        DeviceCam->onClose.Remove(Callback<>(this, &Scan_Ctrl::OnCameraClose));
        if (_active) DeviceCam->Close();
    }
    _active = false;
    _processing = false;
    // The message belongs to the scanner.
    if (_scanErrorDisplaying)
        if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ScanError_Ctrl>();
    _scanErrorDisplaying = false;
}

void Scan_Ctrl::Activate() {
    _processing = false;
    _activateComplete = false;
    _active = true;
    if (CameraFeed) CameraFeed->gameObject()->SetActive(true);
    if (!DeviceCam) {
        engine::Log::Error("[Scan] The scanner has no camera service.");
        return;
    }
    engine::Ref<Scan_Ctrl> self(this);
    // The routine runs on the camera's object, not on the scanner, hence the check of self when it
    // ends. The shutter opens whether or not the camera did; a failed open ends the activation at
    // once, while a successful one leaves _activateComplete false until StopImageProcess.
    DeviceCam->StartRoutine(DeviceCam->Open([self] {
        if (!self) return;
        if (self->DeviceCam && self->DeviceCam->isOpen())
            self->_cameraOpened = true;
        else
            self->FinishActivate();
        if (self->Shutter) self->Shutter->Open({}, 0.5f);
    }));
}

void Scan_Ctrl::OnCameraOpen() {
    engine::Log::Info("Open Camera");
    // Each opening gets a new preview texture, and clearing _previewDrawn makes RenderPreview draw
    // it even if the camera reports no new picture yet.
    if (_previewRenderTexture) _previewRenderTexture->Release();
    _previewRenderTexture = engine::RenderTexture::Create(kPreviewWidth, kPreviewHeight, 0, "ScanPreview");
    _previewDrawn = false;
}

void Scan_Ctrl::OnCameraClose() { _cameraOpened = false; }

void Scan_Ctrl::Update() {
    if (!_initialized || !_active) return;
    if (DeviceCam && DeviceCam->HasValidCamera()) DeviceCam->UpdateCamera();
    if (_processing || !_cameraOpened) return;
    RenderPreview();
    if (!_scanning && _currentScanState != ScanState::AwardPet) StartRoutine(Decode());
    if (_currentScanState != ScanState::Scanning) return;
    AnimateText();
    _currentScanningTime += engine::Time::deltaTime();
    // With the default of 30 the message opens on the first frame whose total is above 30 seconds.
    // The time goes on counting under it, so without the flag each later frame would open another.
    if (_currentScanningTime > ScanToleranceTime && !_scanErrorDisplaying)
        ShowMessage(Translate("MyPets_ScanErrorDialogTimeoutTitle"), Translate("MyPets_ScanErrorDialogTimeoutDescription"));
}

engine::Rect Scan_Ctrl::PreviewCrop(float r) {
    // The preview's aspect a is 1440 / 1080 = 1.333. A wider picture loses its sides: 16:9 has r =
    // 1.778, so the width is 0.75 and x is 0.125. A narrower one loses top and bottom: 9:16 has r
    // = 0.5625, so the height is 0.422 and y is 0.289. Equal aspects take the second branch and
    // keep the full picture.
    const float a = static_cast<float>(kPreviewWidth) / kPreviewHeight;
    if (a < r) return engine::Rect((1.0f - a / r) / 2.0f, 0.0f, a / r, 1.0f);
    return engine::Rect(0.0f, (1.0f - r / a) / 2.0f, 1.0f, r / a);
}

void Scan_Ctrl::DrawPreview(const engine::Texture2D& picture, int rotation, bool flipX, bool flipY,
                            engine::RenderTexture& preview) {
    const int sw = picture.width(), sh = picture.height();
    std::vector<uint8_t>& out = preview.pixelBuffer();
    const int pw = preview.width(), ph = preview.height();
    const std::vector<uint8_t>& in = picture.GetRawTextureData();
    // The picture must hold four bytes a pixel, as the loop below reads 32-bit pixels straight
    // from it; with a smaller buffer nothing is drawn.
    if (sw <= 0 || sh <= 0 || out.empty() || in.size() < static_cast<std::size_t>(sw) * sh * 4) return;
    // Brings the angle into 0 to 359 first, as % keeps the sign in C++: -90 becomes 270 and so
    // turn 3.
    const int turn = ((rotation % 360) + 360) % 360 / 90;
    // A quarter turn swaps the sides: 1920 x 1080 turned by 90 degrees is upright at 1080 x 1920,
    // so r is 0.5625.
    const bool sideways = turn % 2 == 1;
    // The upright picture's aspect, then the crop in upright units.
    const float r = sideways ? static_cast<float>(sh) / sw : static_cast<float>(sw) / sh;
    const engine::Rect crop = PreviewCrop(r);
    // Each upright coordinate feeds one source axis: u (from the column) and v (from the row),
    // turned back by the camera's rotation. The source pixel is the sum of a column's and a row's
    // share on each axis.
    auto share = [&](float t, bool flip, bool ontoX, bool reversed, int& sx, int& sy) {
        // The flip acts on the upright picture and the reversal undoes the rotation; with both set
        // they cancel out.
        if (flip) t = 1.0f - t;
        if (reversed) t = 1.0f - t;
        const int size = ontoX ? sw : sh;
        // A t of exactly 1 would give the index size, one past the end, so it is held at size - 1.
        const int at = std::clamp(static_cast<int>(t * size), 0, size - 1);
        sx = ontoX ? at : 0;
        sy = ontoX ? 0 : at;
    };
    // turn 0: (u, v); 1: (1 - v, u); 2: (1 - u, 1 - v); 3: (v, 1 - u).
    const bool uOntoX = !sideways, uReversed = turn == 2 || turn == 3, vReversed = turn == 1 || turn == 2;
    // A column's share is the same in all rows, so it is worked out once: 1440 calls here and one
    // for each row, instead of one for each of the 1,555,200 pixels.
    std::vector<int> colX(pw), colY(pw);
    for (int x = 0; x < pw; ++x)
        share(crop.x + crop.width * (x + 0.5f) / pw, flipX, uOntoX, uReversed, colX[x], colY[x]);
    const uint32_t* source = reinterpret_cast<const uint32_t*>(in.data());
    uint32_t* target = reinterpret_cast<uint32_t*>(out.data());
    for (int y = 0; y < ph; ++y) {
        int rowX = 0, rowY = 0;
        share(crop.y + crop.height * (y + 0.5f) / ph, flipY, !uOntoX, vReversed, rowX, rowY);
        uint32_t* to = target + static_cast<std::size_t>(y) * pw;
        for (int x = 0; x < pw; ++x)
            to[x] = source[static_cast<std::size_t>(rowY + colY[x]) * sw + rowX + colX[x]];
    }
}

void Scan_Ctrl::RenderPreview() {
    engine::WebCamTexture* camera = DeviceCam ? DeviceCam->rawCameraTexture() : nullptr;
    const engine::Texture2D* picture = TestTexture2D ? TestTexture2D.get() : nullptr;
    if (picture == nullptr && camera != nullptr) picture = camera->texture().get();
    if (picture == nullptr || !_previewRenderTexture) return;
    // An unchanged picture keeps its preview.
    const bool changed = TestTexture2D ? !_previewDrawn : (camera != nullptr && camera->didUpdateThisFrame());
    // The test picture is drawn once per preview; the camera's is drawn when it has a new frame,
    // or when the preview is still blank.
    if (!changed && _previewDrawn) return;
    _processing = true;
    const int rotation = camera != nullptr ? camera->videoRotationAngle() : 0;
    const bool mirrored = camera != nullptr && camera->videoVerticallyMirrored();
    DrawPreview(*picture, rotation, DeviceCam && DeviceCam->webCamFrontFacing(), mirrored, *_previewRenderTexture);
    if (CameraFeed) CameraFeed->SetTexture(_previewRenderTexture);
    _previewDrawn = true;
    _processing = false;
}

engine::Routine Scan_Ctrl::Decode() {
    // Set before the first wait to keep Update from starting a second decode; all the ways out
    // below must clear it, or scanning would stop for good.
    _scanning = true;
    co_await engine::EndOfFrame();
    engine::WebCamTexture* camera = DeviceCam ? DeviceCam->rawCameraTexture() : nullptr;
    if (camera == nullptr || !camera->texture()) {
        _scanning = false;
        co_return;
    }
    // The pixels are copied, with the size read in the same frame, because the camera may deliver
    // a new picture or close during the waits that follow.
    const std::vector<uint8_t> pixels = camera->texture()->GetRawTextureData();
    const int width = camera->texture()->width(), height = camera->texture()->height();
    co_await engine::EndOfFrame();
    std::string error;
    std::optional<engine::LuminanceImage> image = engine::LuminanceImage::FromRgba(pixels, width, height, error);
    if (!image) {
        engine::Log::Warning("[Scan] " + error);
        _scanning = false;
        co_return;
    }
    co_await engine::EndOfFrame();
    const std::optional<engine::BarcodeResult> code = _barcodeReader.Decode(*image, &error);
    if (!error.empty()) engine::Log::Warning("[Scan] " + error);
    co_await engine::EndOfFrame();
    _scanning = false;
    if (!code || _currentScanState == ScanState::AwardPet) co_return;
    engine::Log::Info("DECODED TEXT FROM Barcode: " + code->text);
    // Set before Lookup so that a code still in view is not read again. After a successful lookup
    // it stays AwardPet; in this class only a retry sets it back to Scanning.
    _currentScanState = ScanState::AwardPet;
    if (DebugScanCodeText) DebugScanCodeText->SetText(code->text);
    Lookup(code->text);
}

void Scan_Ctrl::AnimateText() {
    _currentAnimateScanningTime += engine::Time::deltaTime();
    const char* text = nullptr;
    // The steps are 0 to 0.5, 0.5 to 1 and 1 to 1.5 seconds. From 1.5 on the timer restarts and
    // the text keeps three dots for that frame.
    if (_currentAnimateScanningTime < kTextStep) text = "Scanning.";
    else if (_currentAnimateScanningTime < 2 * kTextStep) text = "Scanning..";
    else if (_currentAnimateScanningTime < 3 * kTextStep) text = "Scanning...";
    else _currentAnimateScanningTime = 0.0f;
    if (text != nullptr && ScanMessage) ScanMessage->SetText(text);
}

void Scan_Ctrl::Lookup(const std::string& code) {
    const ProductLookup::Answer answer = ProductLookup::Find(_skusData, code);
    if (!answer.Listed) engine::Log::Info("This barcode is not valid!!");
    std::string title, description;
    if (ProductLookup::MessageOf(answer, title, description)) {
        ShowMessage(title, description);
        return;
    }
    if (UnlockManager* unlocks = Manager::UnlockManager())
        unlocks->HandleScanSuccess(answer.Results, UnlockMethod::Scan, answer.Mystery);
}

void Scan_Ctrl::ShowMessage(const std::string& title, const std::string& description) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    // Set once a dialog manager is known to exist; otherwise no message could open whose retry
    // would clear it.
    _scanErrorDisplaying = true;
    auto setup = std::make_shared<ScanErrorSetup>();
    setup->_title = title;
    setup->_message = description;
    engine::Ref<Scan_Ctrl> self(this);
    setup->_callBack = [self](bool retry) {
        if (self) self->AnswerMessage(retry);
    };
    dialogs->Show<ScanError_Ctrl>(DialogManager::kDefaultCanvasId, setup);
}

void Scan_Ctrl::AnswerMessage(bool retry) {
    // The message removes itself after this call. Zeroing the time grants another full
    // ScanToleranceTime.
    if (retry) {
        _currentScanState = ScanState::Scanning;
        _currentScanningTime = 0.0f;
        _currentAnimateScanningTime = 0.0f;
        if (ScanMessage) ScanMessage->SetText("Scanning.");
        _scanErrorDisplaying = false;
        return;
    }
    LocationManager* places = Manager::LocationManager();
    // On the shelf the place itself takes the scanner down; elsewhere the message, scanner and
    // reveal are removed here.
    if (PetInventoryLocation* shelf = places != nullptr ? places->GetCurrentLocation<PetInventoryLocation>() : nullptr) {
        shelf->RemoveScanCtrl();
        return;
    }
    RemoveScreens(true);
}

void Scan_Ctrl::CloseDialog() { RemoveScreens(false); }

void Scan_Ctrl::ScanSingle() { HandResults({RevealResult("terrier", 0)}); }

void Scan_Ctrl::ScanBundle() {
    HandResults({RevealResult("lion", 0), RevealResult("tiger", 0), RevealResult("elephant", 0)});
}

void Scan_Ctrl::ScanAll() {
    std::vector<RevealResult> results;
    DataManager* data = Manager::DataManager();
    if (const PetsData* pets = data != nullptr ? data->GetData<PetsData>() : nullptr)
        for (const PetData& pet : pets->Pets) results.emplace_back(pet.Id, 0);
    HandResults(std::move(results));
}

void Scan_Ctrl::HideCameraFeed() {
    if (CameraFeed) CameraFeed->gameObject()->SetActive(false);
}

void Scan_Ctrl::StopImageProcess() {
    if (!_activateComplete) FinishActivate();
    _processing = false;
}

void Scan_Ctrl::FinishActivate() {
    _activateComplete = true;
    if (std::function<void()> action = std::move(_activateEndAction)) action();
    _activateEndAction = nullptr;
}
