#pragma once
// Device permissions: whether the app may use the camera, the microphone and the photo library,
// asking the user for them (after an in-app explanation when the caller wants one), and the
// outcome reported to the caller and over the signal bus (PermissionAskGranted just before the
// system is asked, PermissionAskDenied when the explanation was declined, PermissionGranted and
// PermissionDenied with the system's answer).
//
// On a device the states live in the operating system (engine::Permissions), which is asked
// every time. In the engine's editor they come from EditorPermissions and the types granted
// during the run.
//
// One request is served at a time: a request made while another waits for its explanation
// dialog waits in turn, and starts once the open one has called its callback. Every callback is
// called once, with GRANTED or DENIED.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/saves/PermissionSetting.h"
#include "content/saves/PermissionState.h"
#include "content/saves/PermissionType.h"
#include "core/managers/ManagerBase.h"

class PermissionsManager : public ManagerBase {
public:
    using RequestCallback = std::function<void(PermissionType, PermissionState)>;
    using TypeCallback = std::function<void(PermissionType)>;

    // The explanation dialog's pending answer.
    struct PermissionCallback {
        PermissionType Type = PermissionType::CAMERA;
        TypeCallback YesCallback;
        TypeCallback NoCallback;
    };

    // The states reported in the engine's editor; set in the scene data.
    std::vector<PermissionSetting> EditorPermissions;

    engine::Routine Initialize() override;
    engine::Routine RunAssetLoad() override;

    PermissionState CheckForPermission(PermissionType type);
    // Asks for a permission (after an explanation dialog when gamePopupFirst; an empty title or
    // body takes the type's standard text) and later calls callback once with GRANTED or DENIED.
    void RequestPermission(PermissionType type, bool gamePopupFirst, const std::string& title, const std::string& body,
                           RequestCallback callback);
    // The explanation: none for a granted permission (yes at once), the yes/no question for one
    // not yet asked, the one-button message for a refused one (closing it counts as no).
    void PopupAskForPermission(PermissionType type, PermissionState state, std::string title, std::string body,
                               TypeCallback yesCallback, TypeCallback noCallback);
    // The explanation's answer: runs the pending yes or no callback, once.
    void HandlePopup(bool ok);
    void OnYesPermissionPopup();
    void OnNoPermissionPopup();

    // The start-up chain: while the camera or the photo library has not been asked for, explains
    // why the app wants them, asks for each one not yet asked and, when either is refused, says
    // what that means; then doneCallback.
    void DoStartupPermissionsRequest(std::function<void()> doneCallback);

    // Opens the app's page of the system settings.
    void OpenAppSettings();

    // Requests waiting for the open one.
    int WaitingRequests() const { return static_cast<int>(_waiting.size()); }

private:
    struct Request {
        PermissionType Type = PermissionType::CAMERA;
        bool GamePopupFirst = false;
        std::string Title;
        std::string Body;
        RequestCallback Callback;
    };

    void StartRequest(Request request);
    // Asks the operating system (or, in the editor, grants for the run).
    void AskDevice(PermissionType type);
    void GrantedPath(const std::string& name);
    void DeniedPath(const std::string& name);
    void DeclinedPath(PermissionType type);
    // Ends the open request with its answer, then starts the next waiting one.
    void Finish(PermissionType type, PermissionState state);

    void ShowQuestion(const std::string& title, const std::string& body, std::function<void(bool)> answer);
    void ShowMessage(const std::string& title, const std::string& body, std::function<void()> closed);

    void StartupAskPhotoLibrary(PermissionState photoLibrary, std::function<void()> doneCallback);
    void StartupFinish(std::function<void()> doneCallback);

    // "PermissionsManager (PermissionsManager)": the start of the log lines.
    std::string Describe() const;
    static std::string Translate(const std::string& key);

    RequestCallback _callback;
    std::optional<PermissionCallback> _popupUpCallback;
    std::vector<PermissionType> _editorGrantedPermissions;
    bool _requestOpen = false;
    std::deque<Request> _waiting;
};
