// The device camera: which capture settings and which device an opening picks, the texture's
// size checks, reopening and switching, and the camera permission's answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Callback.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/camera/WebCamSource.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Texture2D.h"
#include "places/devices/DeviceCamera.h"
#include "places/devices/PermissionsManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/messages/GenericMessage_Ctrl.h"
#include "tests/places/PlacesTestKit.h"

namespace {

// Counts the camera's open and close events.
class CameraEventCounter : public engine::Component {
public:
    int opens = 0;
    int closes = 0;
    void OnOpen() { ++opens; }
    void OnClose() { ++closes; }
};

class DeviceCameraTest : public PlacesTestKit {
protected:
    // Bounds the waits, so an opening that never ends fails its test and does not hang it.
    static constexpr int kMaxOpenFrames = 30;

    DeviceCameraTest() {
        // The dialog manager is needed beside the permissions because the explanation and the
        // access-denied message are dialogs.
        Only({"AssetManager", "PermissionsManager", "DialogManager"});
        FrameRate(30);
        ScreenSize(2048, 1536);
    }

    // The device holds the camera permission unless a test says otherwise.
    void BeforeManagers() override {
        // With the permission held, an opening goes straight to the camera and no test has to
        // answer an explanation first.
        PlacesTestKit::BeforeManagers();
        engine::Permissions::Set(engine::Permissions::kCamera, engine::PermissionAnswer::Granted);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        dialogs = Get<DialogManager>("DialogManager");
        permissions = Get<PermissionsManager>("PermissionsManager");
        ASSERT_TRUE(Run(dialogs, dialogs->BaseInitialize(), 30));

        engine::GameObject* object = engine::GameObject::Create("DeviceCamera");
        camera = object->AddComponent<DeviceCamera>();
        // The counter sits on the camera's own object, so both live equally long.
        events = object->AddComponent<CameraEventCounter>();
        camera->onOpen.Add(Callback<>(events, &CameraEventCounter::OnOpen));
        camera->onClose.Add(Callback<>(events, &CameraEventCounter::OnClose));
    }
    // Starts an opening and plays frames, updating the camera after each as its users do,
    // until the opening's end action has run; false when it has not within kMaxOpenFrames.
    bool OpenAndWait() {
        bool ended = false;
        camera->StartRoutine(camera->Open([&ended] { ended = true; }));
        // Both calls are needed: the engine's step advances the opening's routine, and
        // UpdateCamera makes the size checks that routine waits for. Without the second, a first
        // opening would start the camera but not end.
        for (int i = 0; i < kMaxOpenFrames && !ended; ++i) {
            engine_->Step();
            camera->UpdateCamera();
        }
        return ended;
    }

    // Fields not set here keep their defaults, such as the front preference and 720 lines at 30
    // fps. An empty id fits every model.
    static CameraRequest Request(int platform, const std::string& id, int memory, int width) {
        CameraRequest request;
        request.platform = platform;
        request.platformID = id;
        request.minSystemMemory = memory;
        request.width = width;
        return request;
    }

    engine::LogCapture log;
    DialogManager* dialogs = nullptr;
    PermissionsManager* permissions = nullptr;
    DeviceCamera* camera = nullptr;
    CameraEventCounter* events = nullptr;
};

TEST_F(DeviceCameraTest, SettingsAreTheLastEntryForThisPlatformModelAndMemory) {
    struct Case {
        const char* what;
        std::vector<CameraRequest> entries;
        // Each entry has its own width, so the width found afterwards tells which entry was
        // chosen; 1280 means that none applied.
        int width;  // of the settings in force, which name them
    };
    // The device: platform 11, "Linux Headless", 4096 MB.
    const Case cases[] = {
        {"none: the component's own", {}, 1280},
        {"another platform's entry", {Request(8, "", 0, 640)}, 1280},
        {"the second asks too much memory", {Request(11, "", 2048, 800), Request(11, "", 8192, 960)}, 800},
        {"both apply: the last wins", {Request(11, "", 0, 800), Request(11, "", 4096, 960)}, 960},
        {"model part in other letter case", {Request(11, "", 0, 800), Request(11, "lINUX hEAD", 0, 960)}, 960},
        {"model part not contained", {Request(11, "", 0, 800), Request(11, "Pixel", 0, 960)}, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* object = engine::GameObject::Create(c.what);
        auto* cam = object->AddComponent<DeviceCamera>();
        // Set before the opening, which is when the entry is chosen.
        cam->platformSettings() = c.entries;
        cam->StartRoutine(cam->Open(nullptr));
        // UpdateCamera is not called: the settings and the requested size are known once the
        // texture is made, before it counts as valid.
        engine_->StepFrames(4);
        EXPECT_EQ(cam->currentSettings().width, c.width);
        ASSERT_TRUE(cam->CameraTexture());
        EXPECT_EQ(cam->CameraTexture()->requestedWidth(), c.width);
        engine::Object::Destroy(object);
        engine_->Step();
    }
    // One line for each of the six cases, also where no entry applied and the component's own
    // settings were used.
    const int requests = log.Count("<b>Setting Web Cam Texture: Requested Settings</b>\n[CameraRequest: Platform: ");
    EXPECT_EQ(requests, 6);
    EXPECT_TRUE(log.Contains("<b>Setting Web Cam Texture: Requested Settings</b>\n[CameraRequest: Platform: 11, "
                             "PlatformID: lINUX hEAD, minSystemMemory: 0, preferFrontCamera: True, "
                             "preferCameraVendor: , width: 960, height: 720, fps: 30]"));
    EXPECT_TRUE(log.Contains("<b>Platform</b>\nLinuxPlayer, model: Linux Headless, sys mem: 4096"));
}

TEST_F(DeviceCameraTest, TheFrontPreferenceTakesTheLastFrontCameraOrElseTheFirst) {
    struct Case {
        const char* devices;  // a --cameras list
        int index;
        const char* name;
        bool front;
        int found;  // "FOUND FRONT FACING CAMERA" lines
    };
    // The search runs through the whole list and the last front camera wins: "front,rear,front"
    // logs two finds and takes index 2. With no front camera it falls back to index 0.
    const Case cases[] = {
        {"rear", 0, "Back Camera", false, 0},
        {"rear,front", 1, "Front Camera", true, 1},
        {"front,rear,front", 2, "Front Camera 2", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        std::vector<engine::WebCamDevice> devices;
        std::string why;
        ASSERT_TRUE(engine::WebCamSource::ParseDevices(c.devices, devices, why)) << why;
        // The list is replaced before the camera is created, and each case has a new camera,
        // because a camera reads the device list once and keeps it.
        engine::WebCamSource::SetDevices(devices);
        engine::GameObject* object = engine::GameObject::Create(c.devices);
        auto* cam = object->AddComponent<DeviceCamera>();
        // The finds are counted per case, so lines of earlier cases have to go.
        log.Clear();
        cam->StartRoutine(cam->Open(nullptr));
        engine_->StepFrames(5);
        ASSERT_TRUE(cam->isOpen());
        ASSERT_TRUE(cam->ActiveWebCam());
        EXPECT_EQ(cam->ActiveWebCam()->name, c.name);
        EXPECT_EQ(cam->webCamFrontFacing(), c.front);
        EXPECT_EQ(cam->CameraTexture()->deviceName(), c.name);
        EXPECT_EQ(log.Count("FOUND FRONT FACING CAMERA"), c.found);
        EXPECT_TRUE(log.Contains("<b>Camera Started</b>\n[" + std::to_string(c.index) + "] " + c.name +
                                 ", 1280x720, frontfacing: " + (c.front ? "True" : "False") +
                                 ", rotation angle: 0, vertically mirrored: False"));
        engine::Object::Destroy(object);
        engine_->Step();
    }
}

TEST_F(DeviceCameraTest, TheTextureIsValidAtTheSecondCheckThatSeesOneSize) {
    bool ended = false;
    camera->StartRoutine(camera->Open([&ended] { ended = true; }));
    engine_->StepFrames(5);  // started: the first picture has come
    // Being open and having ended are two states: the camera is open once it has started, while
    // the end action waits for a valid texture.
    ASSERT_TRUE(camera->isOpen());
    ASSERT_FALSE(ended);
    // No check has been made yet, so there is no recorded size.
    EXPECT_EQ(camera->CameraDimensions(), engine::Vector2(0.0f, 0.0f));
    // A camera that still reports its placeholder at the first check.
    camera->CameraTexture()->texture()->Reinitialize(16, 16);
    // The first check finds 16x16 in place of 0x0, records it and leaves the texture not yet
    // valid.
    camera->UpdateCamera();
    EXPECT_EQ(camera->CameraDimensions(), engine::Vector2(16.0f, 16.0f));
    // A camera picture need not come with every frame, so up to four frames are allowed for it.
    for (int i = 0; i < 4 && camera->CameraTexture()->width() == 16; ++i) engine_->Step();  // the next picture
    ASSERT_EQ(camera->CameraTexture()->width(), 1280);
    // The size has changed from 16x16 to 1280x720, so this check records again and the count of
    // equal sizes starts over. That makes two "Adjusting TextureSize" lines and still no open
    // event.
    camera->UpdateCamera();
    EXPECT_EQ(camera->CameraDimensions(), engine::Vector2(1280.0f, 720.0f));
    EXPECT_EQ(events->opens, 0);
    camera->UpdateCamera();  // the third check: valid
    EXPECT_EQ(events->opens, 1);
    EXPECT_EQ(log.Count("Adjusting TextureSize"), 2);
    EXPECT_EQ(log.Count("Check Texture: Opening Camera\n[1] Front Camera, 1280x720, frontfacing: True"), 1);
    engine_->Step();  // the opening's wait ends
    EXPECT_TRUE(ended);
    // Further checks of a valid texture must not raise the open event again.
    for (int i = 0; i < 5; ++i) {
        engine_->Step();
        camera->UpdateCamera();
    }
    EXPECT_EQ(events->opens, 1);
    EXPECT_EQ(log.Count("Check Texture: Opening Camera"), 1);

    camera->Pause(true);  // a paused camera checks nothing
    camera->CameraTexture()->texture()->Reinitialize(16, 16);
    camera->UpdateCamera();
    // An unpaused check would have seen the change from 1280x720 to 16x16 and logged a third
    // adjustment.
    EXPECT_EQ(log.Count("Adjusting TextureSize"), 2);
}

TEST_F(DeviceCameraTest, ReopeningKeepsTheTextureAndASwitchReplacesIt) {
    ASSERT_TRUE(OpenAndWait());
    EXPECT_EQ(camera->CameraTexture()->deviceName(), "Front Camera");
    // Holding the pointer keeps the first texture alive, so a later texture can't get the same
    // address and pass for it.
    const std::shared_ptr<engine::Texture2D> first = camera->CameraTexture()->texture();
    camera->Close();
    EXPECT_FALSE(camera->isOpen());
    EXPECT_FALSE(camera->CameraTexture()->isPlaying());
    EXPECT_EQ(events->closes, 1);

    // Still valid: the opening ends as soon as the camera has started again.
    bool ended = false;
    camera->StartRoutine(camera->Open([&ended] { ended = true; }));
    // Frames only, with no UpdateCamera: the texture passed its checks in the first opening, so
    // nothing is left to wait for.
    engine_->StepFrames(5);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(camera->isOpen());
    EXPECT_EQ(camera->CameraTexture()->texture(), first);
    // Two openings but one set-up, since the reopening reuses the texture.
    EXPECT_EQ(log.Count("<b>Setting Web Cam Texture"), 1);

    // A switch while open: the next opening closes the camera first and films from the other one.
    camera->SwitchCamera();
    EXPECT_TRUE(log.Contains("Changing Camera to Rear Facing"));
    EXPECT_FALSE(camera->FrontFacing());
    ASSERT_TRUE(OpenAndWait());
    // One close came from the explicit call above, the other from the opening that followed the
    // switch.
    EXPECT_EQ(events->closes, 2);
    EXPECT_EQ(camera->CameraTexture()->deviceName(), "Back Camera");
    EXPECT_NE(camera->CameraTexture()->texture(), first);
    EXPECT_EQ(log.Count("<b>Setting Web Cam Texture"), 2);
    // Three openings but two open events: the event comes when a size check finds the texture
    // valid, and the reopening needed no such check.
    EXPECT_EQ(events->opens, 2);
    camera->SwitchCamera();
    EXPECT_TRUE(log.Contains("Changing Camera to Front Facing"));
}

TEST_F(DeviceCameraTest, ASwitchChangesTheChosenEntryForLaterOpenings) {
    camera->platformSettings() = {Request(11, "", 0, 800)};
    ASSERT_TRUE(OpenAndWait());
    camera->SwitchCamera();
    // The switch is written into the entry in force, so the next opening chooses the same entry,
    // still 800 wide, with the rear camera.
    EXPECT_FALSE(camera->platformSettings()[0].preferFrontCamera);
    ASSERT_TRUE(OpenAndWait());
    EXPECT_EQ(camera->CameraTexture()->deviceName(), "Back Camera");
    EXPECT_EQ(camera->CameraTexture()->requestedWidth(), 800);
}

TEST_F(DeviceCameraTest, WithoutCamerasTheOpeningEndsAtOnce) {
    engine::WebCamSource::SetDevices({});
    // The end action has to run even though nothing can be opened, or a caller waiting for it
    // would wait forever.
    ASSERT_TRUE(OpenAndWait());
    EXPECT_TRUE(log.Contains("<b>Available Cameras</b>\nNo Cameras Available!"));
    EXPECT_FALSE(camera->HasValidCamera());
    EXPECT_FALSE(camera->isOpen());
    EXPECT_FALSE(camera->CameraTexture());
    EXPECT_FALSE(camera->ActiveWebCam());
    EXPECT_FALSE(camera->webCamFrontFacing());
    EXPECT_FALSE(camera->webCamImageRotation());
}

TEST_F(DeviceCameraTest, TheDeviceListIsReadOnceAndLogged) {
    ASSERT_TRUE(OpenAndWait());
    EXPECT_TRUE(camera->HasValidCamera());
    EXPECT_TRUE(log.Contains(
        "<b>Available Cameras</b>\nwebcamDevices[0] = Back Camera\nwebcamDevices[1] = Front Camera\n"));
    camera->Close();
    ASSERT_TRUE(OpenAndWait());
    EXPECT_TRUE(camera->isOpen());
    // Two openings are logged but one device list: the second opening uses the list already read.
    EXPECT_EQ(log.Count("<b>Available Cameras</b>"), 1);
    EXPECT_EQ(log.Count("----- OPEN DEVICE CAMERA -----"), 2);
}

TEST_F(DeviceCameraTest, OnlyAGrantedPermissionOpensTheCamera) {
    using engine::PermissionAnswer;
    struct Case {
        const char* what;
        PermissionAnswer device;
        int answer;  // to the explanation: 1 yes, 0 no, -1 no explanation is asked
        bool opens;
        bool message;  // the access-denied message is shown instead
    };
    // The explanation comes up only while the device's answer is still undecided. A denial from
    // before leads to the message instead, and a refusal made just now, in either step, ends the
    // opening without one.
    const Case cases[] = {
        {"denied before", PermissionAnswer::Denied, -1, false, true},
        {"declined in the explanation", PermissionAnswer::AsksGrant, 0, false, false},
        {"refused now", PermissionAnswer::AsksDeny, 1, false, false},
        {"granted now", PermissionAnswer::AsksGrant, 1, true, false},
        {"granted before", PermissionAnswer::Granted, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the answer and the request count of the case before, so AskedCount below is this
        // case's own.
        engine::Permissions::Reset();
        engine::Permissions::Set(engine::Permissions::kCamera, c.device);
        engine::GameObject* object = engine::GameObject::Create(c.what);
        auto* cam = object->AddComponent<DeviceCamera>();
        // A count and not a flag, so an end action that runs twice is noticed.
        int ended = 0;
        cam->StartRoutine(cam->Open([&ended] { ++ended; }));
        engine_->StepFrames(3);
        const bool asked = dialogs->IsDialogActive<ConfirmMessage_Ctrl>();
        EXPECT_EQ(asked, c.answer >= 0);
        if (asked) {
            // The opening is held until the explanation is answered.
            EXPECT_EQ(ended, 0);
            // The answer is given directly to the manager and no button is pressed, so the test
            // removes the dialog itself.
            permissions->HandlePopup(c.answer == 1);
            dialogs->Remove<ConfirmMessage_Ctrl>();
        }
        // Where the camera must stay closed, this plays all 30 frames and so gives a wrong opening
        // time to show.
        for (int i = 0; i < kMaxOpenFrames && !cam->isOpen(); ++i) {
            engine_->Step();
            cam->UpdateCamera();
        }
        // A started camera needs its size seen twice and then one more frame for the opening's
        // wait to end.
        for (int i = 0; i < 3; ++i) {
            engine_->Step();
            cam->UpdateCamera();
        }
        EXPECT_EQ(cam->isOpen(), c.opens);
        EXPECT_EQ(cam->CameraTexture() != nullptr, c.opens);
        EXPECT_EQ(dialogs->IsDialogActive<GenericMessage_Ctrl>(), c.message);
        // The message's closing runs the end action; until then the opening has not ended.
        EXPECT_EQ(ended, c.message ? 0 : 1);
        // The system's own request is made only after a yes to the explanation; a no, or a
        // decision made earlier, leaves the count at zero.
        EXPECT_EQ(engine::Permissions::AskedCount(engine::Permissions::kCamera), c.answer == 1 ? 1 : 0);
        if (c.message) {
            dialogs->Remove<GenericMessage_Ctrl>();
            engine_->StepFrames(3);
            EXPECT_EQ(ended, 1) << "closing the message ends the opening";
        }
        engine::Object::Destroy(object);
        engine_->Step();
    }
}

}  // namespace
