#include "places/devices/PermissionsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/platform/Permissions.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/messages/GenericMessage_Ctrl.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace {

using engine::PermissionAnswer;

// Writes the permission signals as "AskGranted CAMERA", ...
struct PermissionSignals {
    std::vector<std::string> sent;
    void AskGranted(PermissionType type) { sent.push_back("AskGranted " + EnumUtils::ToString(type)); }
    void AskDenied(PermissionType type) { sent.push_back("AskDenied " + EnumUtils::ToString(type)); }
    void Granted(PermissionType type) { sent.push_back("Granted " + EnumUtils::ToString(type)); }
    void Denied(PermissionType type) { sent.push_back("Denied " + EnumUtils::ToString(type)); }
};

class PermissionsManagerTest : public DialogFixture {
protected:
    PermissionsManagerTest() { Include("PermissionsManager"); }

    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(StartDialogs());
        permissions = Get<PermissionsManager>("PermissionsManager");
        Signal::AddListener<SignalType::PermissionAskGranted>(&signals, &PermissionSignals::AskGranted);
        Signal::AddListener<SignalType::PermissionAskDenied>(&signals, &PermissionSignals::AskDenied);
        Signal::AddListener<SignalType::PermissionGranted>(&signals, &PermissionSignals::Granted);
        Signal::AddListener<SignalType::PermissionDenied>(&signals, &PermissionSignals::Denied);
    }

    // A callback that writes "CAMERA GRANTED", ... to `answers`.
    PermissionsManager::RequestCallback Answer() {
        return [this](PermissionType type, PermissionState state) {
            answers.push_back(EnumUtils::ToString(type) + " " + EnumUtils::ToString(state));
        };
    }

    PermissionsManager* permissions = nullptr;
    PermissionSignals signals;
    std::vector<std::string> answers;
};

TEST_F(PermissionsManagerTest, StatesComeFromTheSystemOnADeviceAndFromTheSceneDataInTheEditor) {
    engine::Permissions::Set(engine::Permissions::kCamera, PermissionAnswer::Denied);
    engine::Permissions::Set(engine::Permissions::kMicrophone, PermissionAnswer::Granted);
    engine::Permissions::Set(engine::Permissions::kPhotoLibrary, PermissionAnswer::AsksDeny);
    permissions->EditorPermissions = {{PermissionType::CAMERA, PermissionState::DENIED},
                                      {PermissionType::CAMERA, PermissionState::GRANTED},
                                      {PermissionType::MICROPHONE, PermissionState::NOT_ASKED},
                                      {PermissionType::PHOTOLIB, PermissionState::GRANTED}};
    struct Case {
        bool editor;
        PermissionType type;
        PermissionState state;
    };
    const Case cases[] = {
        {false, PermissionType::CAMERA, PermissionState::DENIED},
        {false, PermissionType::MICROPHONE, PermissionState::GRANTED},
        {false, PermissionType::PHOTOLIB, PermissionState::NOT_ASKED},
        {true, PermissionType::CAMERA, PermissionState::DENIED},  // the first entry of the type
        {true, PermissionType::MICROPHONE, PermissionState::NOT_ASKED},
        {true, PermissionType::PHOTOLIB, PermissionState::GRANTED},
    };
    for (const Case& c : cases) {
        engine::Application::SetEditor(c.editor);
        EXPECT_EQ(permissions->CheckForPermission(c.type), c.state)
            << (c.editor ? "editor " : "device ") << EnumUtils::ToString(c.type);
    }
    permissions->EditorPermissions.clear();
    EXPECT_EQ(permissions->CheckForPermission(PermissionType::PHOTOLIB), PermissionState::NOT_ASKED);

    // In the editor a request without the explanation grants for the run; the system is not asked.
    engine::Application::SetEditor(true);
    permissions->EditorPermissions = {{PermissionType::CAMERA, PermissionState::DENIED}};
    permissions->RequestPermission(PermissionType::CAMERA, false, "", "", Answer());
    EXPECT_EQ(answers, std::vector<std::string>{"CAMERA GRANTED"});
    EXPECT_EQ(permissions->CheckForPermission(PermissionType::CAMERA), PermissionState::GRANTED);
    EXPECT_EQ(engine::Permissions::AskedCount(engine::Permissions::kCamera), 0);
}

TEST_F(PermissionsManagerTest, AGrantedPermissionIsAskedWithoutAnExplanation) {
    engine::Permissions::Set(engine::Permissions::kCamera, PermissionAnswer::Granted);
    permissions->RequestPermission(PermissionType::CAMERA, true, "", "", Answer());
    EXPECT_EQ(answers, std::vector<std::string>{"CAMERA GRANTED"});
    EXPECT_EQ(signals.sent, (std::vector<std::string>{"AskGranted CAMERA", "Granted CAMERA"}));
    Step(5);
    EXPECT_EQ(Instances<ConfirmMessage_Ctrl>(), 0);
    EXPECT_EQ(Instances<GenericMessage_Ctrl>(), 0);
    EXPECT_TRUE(log.Contains("PermissionsManager): Requesting CAMERA permission..."));
    EXPECT_TRUE(log.Contains("PermissionsManager): OK to ask for device native permission android.permission.CAMERA"));
    EXPECT_TRUE(log.Contains("PermissionsManager): Device native permission granted! android.permission.CAMERA"));
}

TEST_F(PermissionsManagerTest, TheSystemsAnswerReachesTheCallerAndTheBus) {
    engine::Permissions::Set(engine::Permissions::kMicrophone, PermissionAnswer::AsksDeny);
    permissions->RequestPermission(PermissionType::MICROPHONE, false, "", "", Answer());
    permissions->RequestPermission(PermissionType::PHOTOLIB, false, "", "", Answer());
    EXPECT_EQ(answers, (std::vector<std::string>{"MICROPHONE DENIED", "PHOTOLIB GRANTED"}));
    EXPECT_EQ(signals.sent, (std::vector<std::string>{"AskGranted MICROPHONE", "Denied MICROPHONE",
                                                      "AskGranted PHOTOLIB", "Granted PHOTOLIB"}));
    EXPECT_TRUE(log.Contains("Device native permission denied! android.permission.RECORD_AUDIO"));
    EXPECT_EQ(permissions->CheckForPermission(PermissionType::MICROPHONE), PermissionState::DENIED);
}

TEST_F(PermissionsManagerTest, ADeclinedExplanationGivesDeniedWithoutAskingTheSystem) {
    struct Case {
        PermissionAnswer setting;
        bool question;  // the yes/no question; else the one-button message
    };
    for (const Case c : {Case{PermissionAnswer::AsksGrant, true}, Case{PermissionAnswer::Denied, false}}) {
        SCOPED_TRACE(c.question ? "not asked" : "denied");
        answers.clear();
        signals.sent.clear();
        engine::Permissions::Set(engine::Permissions::kCamera, c.setting);
        permissions->RequestPermission(PermissionType::CAMERA, true, "", "", Answer());
        Step(5);
        EXPECT_EQ(Instances<ConfirmMessage_Ctrl>(), c.question ? 1 : 0);
        EXPECT_EQ(Instances<GenericMessage_Ctrl>(), c.question ? 0 : 1);
        EXPECT_TRUE(answers.empty());
        if (c.question)
            dialogs->GetActiveDialog<ConfirmMessage_Ctrl>()->HandleCancel();
        else
            dialogs->GetActiveDialog<GenericMessage_Ctrl>()->HandleClose();
        permissions->HandlePopup(false);  // a second answer finds nothing pending
        EXPECT_EQ(answers, std::vector<std::string>{"CAMERA DENIED"});
        EXPECT_EQ(signals.sent, std::vector<std::string>{"AskDenied CAMERA"});
        EXPECT_EQ(engine::Permissions::AskedCount(engine::Permissions::kCamera), 0);
        EXPECT_TRUE(log.Contains("NOT OK to ask for device native permission android.permission.CAMERA"));
        Step(2);
        EXPECT_EQ(Instances<ConfirmMessage_Ctrl>() + Instances<GenericMessage_Ctrl>(), 0);
    }
}

TEST_F(PermissionsManagerTest, ASecondRequestWaitsUntilTheFirstIsAnswered) {
    engine::Permissions::Set(engine::Permissions::kMicrophone, PermissionAnswer::AsksDeny);
    permissions->RequestPermission(PermissionType::CAMERA, true, "", "", Answer());
    permissions->RequestPermission(PermissionType::MICROPHONE, false, "", "", Answer());
    Step(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(permissions->WaitingRequests(), 1);
    EXPECT_TRUE(signals.sent.empty());  // the system is not asked under the open explanation

    dialogs->GetActiveDialog<ConfirmMessage_Ctrl>()->HandleOk();
    EXPECT_EQ(answers, (std::vector<std::string>{"CAMERA GRANTED", "MICROPHONE DENIED"}));
    EXPECT_EQ(signals.sent, (std::vector<std::string>{"AskGranted CAMERA", "Granted CAMERA", "AskGranted MICROPHONE",
                                                      "Denied MICROPHONE"}));
    EXPECT_EQ(permissions->WaitingRequests(), 0);
}

TEST_F(PermissionsManagerTest, ARequestFromACallbackRunsBeforeTheWaitingOnes) {
    permissions->RequestPermission(PermissionType::CAMERA, true, "", "", [this](PermissionType type, PermissionState state) {
        Answer()(type, state);
        permissions->RequestPermission(PermissionType::PHOTOLIB, false, "", "", Answer());
    });
    permissions->RequestPermission(PermissionType::MICROPHONE, false, "", "", Answer());
    Step(3);
    permissions->HandlePopup(true);
    EXPECT_EQ(answers, (std::vector<std::string>{"CAMERA GRANTED", "PHOTOLIB GRANTED", "MICROPHONE GRANTED"}));
}

TEST_F(PermissionsManagerTest, AnExplanationThatCannotBeShownCountsAsNo) {
    engine::ContentCatalog::RegisterTemplate(DialogManager::ScreenId<ConfirmMessage_Ctrl>(),
                                             [](engine::Transform*) { return nullptr; });
    permissions->RequestPermission(PermissionType::CAMERA, true, "", "", Answer());
    permissions->RequestPermission(PermissionType::PHOTOLIB, false, "", "", Answer());
    Step(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"CAMERA DENIED", "PHOTOLIB GRANTED"}));
    EXPECT_EQ(signals.sent.front(), "AskDenied CAMERA");
}

TEST_F(PermissionsManagerTest, TheStartupChainExplainsAsksWhatWasNotAskedAndReportsARefusal) {
    struct Case {
        const char* label;
        PermissionAnswer camera, photoLibrary;
        bool explains;
        std::vector<std::string> asked;  // the system names the user is asked for, in order
        bool deniedMessage;
    };
    const Case cases[] = {
        {"both granted", PermissionAnswer::Granted, PermissionAnswer::Granted, false, {}, false},
        {"camera not asked", PermissionAnswer::AsksGrant, PermissionAnswer::Granted, true, {"CAMERA"}, false},
        {"camera refused", PermissionAnswer::AsksDeny, PermissionAnswer::Granted, true, {"CAMERA"}, true},
        {"both not asked", PermissionAnswer::AsksGrant, PermissionAnswer::AsksGrant, true, {"CAMERA", "PHOTOLIB"}, false},
        {"photos refused before", PermissionAnswer::AsksGrant, PermissionAnswer::Denied, true, {"CAMERA"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Permissions::Reset();
        engine::Permissions::Set(engine::Permissions::kCamera, c.camera);
        engine::Permissions::Set(engine::Permissions::kPhotoLibrary, c.photoLibrary);
        signals.sent.clear();
        int done = 0;
        permissions->DoStartupPermissionsRequest([&done] { ++done; });
        Step(5);
        if (c.explains) {
            GenericMessage_Ctrl* message = dialogs->GetActiveDialog<GenericMessage_Ctrl>();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->Message->text(), "\n\n\n\n\n\n");  // four lines (no texts here), empty ones after the first and third
            EXPECT_EQ(done, 0);
            message->HandleClose();
            Step(5);
        }
        std::vector<std::string> asked;
        for (const std::string& sent : signals.sent)
            if (sent.rfind("AskGranted ", 0) == 0) asked.push_back(sent.substr(11));
        EXPECT_EQ(asked, c.asked);
        if (c.deniedMessage) {
            EXPECT_EQ(done, 0);
            GenericMessage_Ctrl* message = dialogs->GetActiveDialog<GenericMessage_Ctrl>();
            ASSERT_NE(message, nullptr);
            message->HandleClose();
            Step(5);
        }
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Instances<GenericMessage_Ctrl>(), 0);
    }
}

TEST_F(PermissionsManagerTest, TheSettingsPageIsOpenedThroughThePlatform) {
    permissions->OpenAppSettings();
    EXPECT_EQ(engine::Permissions::OpenSettingsCount(), 1);
    EXPECT_TRUE(log.Contains("[Permissions] OpenSettings"));
}

}  // namespace
