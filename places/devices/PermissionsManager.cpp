/*
 * Permission requests run one at a time: while one is open, later ones queue and start in order as
 * each finishes. A request may first show an explanation dialog, whose answer leads either to the
 * device's own prompt or to a refusal; each outcome sends a signal and then meets in Finish, which
 * runs the caller's callback and starts the next request. In the editor there is no device prompt,
 * and asking counts as granting. The start-up chain is built on the same requests, camera first
 * and photo library second, between an opening message and, if something is denied, a closing one.
 * Dialogs, signals and callbacks can outlast the manager, so the code checks a Ref to itself
 * before going on after them.
 */
#include "places/devices/PermissionsManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "places/devices/AndroidPermissions.h"
#include "places/dialogs/DialogManager.h"
#include "places/messages/ConfirmMessageSetup.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/messages/GenericMessageSetup.h"
#include "places/messages/GenericMessage_Ctrl.h"

namespace {

// CAMERA leaves the switch and shares the last return with values outside the enum, so a key is
// returned for any input. BodyKey works the same way.
const char* TitleKey(PermissionType type) {
    switch (type) {
        case PermissionType::PHOTOLIB: return "General_Permissions_PhotoLibRequestTitle";
        case PermissionType::MICROPHONE: return "General_Permissions_MicrophoneRequestTitle";
        case PermissionType::CAMERA: break;
    }
    return "General_Permissions_CameraRequestTitle";
}

const char* BodyKey(PermissionType type) {
    switch (type) {
        case PermissionType::PHOTOLIB: return "General_Permissions_PhotoLibRequest";
        case PermissionType::MICROPHONE: return "General_Permissions_MicrophoneRequest";
        case PermissionType::CAMERA: break;
    }
    return "General_Permissions_CameraRequest";
}

}  // namespace

// Has nothing to set up; the one-frame wait is what makes the function a coroutine. RunAssetLoad
// is the same.
engine::Routine PermissionsManager::Initialize() {
    engine::Log::Info("[PermissionsMgr] Initialize");
    co_await engine::NextFrame();
}

engine::Routine PermissionsManager::RunAssetLoad() { co_await engine::NextFrame(); }

std::string PermissionsManager::Describe() const { return name() + " (" + TypeName() + ")"; }

// Without a localization manager the text is empty, and the dialogs are then given empty strings.
std::string PermissionsManager::Translate(const std::string& key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string();
}

// Reads the state without asking for anything. On a device the engine's status decides, with
// ShouldAsk reported as NOT_ASKED. In the editor the grants of this session come before the
// EditorPermissions settings, so a type set to DENIED there reads GRANTED once AskDevice has run
// for it; a type found in neither is NOT_ASKED.
PermissionState PermissionsManager::CheckForPermission(PermissionType type) {
    if (!engine::Application::IsEditor()) {
        switch (engine::Permissions::Check(AndroidPermissions::NameOf(type))) {
            case engine::PermissionStatus::Denied: return PermissionState::DENIED;
            case engine::PermissionStatus::Granted: return PermissionState::GRANTED;
            case engine::PermissionStatus::ShouldAsk: break;
        }
        return PermissionState::NOT_ASKED;
    }
    if (std::find(_editorGrantedPermissions.begin(), _editorGrantedPermissions.end(), type) !=
        _editorGrantedPermissions.end())
        return PermissionState::GRANTED;
    for (const PermissionSetting& setting : EditorPermissions)
        if (setting.Permission == type) return setting.State;
    return PermissionState::NOT_ASKED;
}

// With no request open and gamePopupFirst false, the whole request runs inside this call, so the
// callback can fire before it returns. With a popup, or behind an open request, it fires later.
void PermissionsManager::RequestPermission(PermissionType type, bool gamePopupFirst, const std::string& title,
                                           const std::string& body, RequestCallback callback) {
    Request request{type, gamePopupFirst, title, body, std::move(callback)};
    if (_requestOpen) {
        engine::Log::Info(Describe() + ": " + EnumUtils::ToString(type) +
                          " permission request waits for the open one");
        _waiting.push_back(std::move(request));
        return;
    }
    StartRequest(std::move(request));
}

void PermissionsManager::StartRequest(Request request) {
    engine::Log::Info(Describe() + ": Requesting " + EnumUtils::ToString(request.Type) + " permission...");
    _callback = std::move(request.Callback);
    // Set before anything is asked, because AskDevice can reach Finish within this same call. Set
    // afterwards, the flag would stay true and later requests would wait for good.
    _requestOpen = true;
    if (!request.GamePopupFirst) {
        AskDevice(request.Type);
        return;
    }
    // A dialog may be answered after this component is gone; the Ref then tests false and the
    // answer is dropped.
    engine::Ref<PermissionsManager> self(this);
    PopupAskForPermission(
        request.Type, CheckForPermission(request.Type), std::move(request.Title), std::move(request.Body),
        [self](PermissionType type) {
            if (self) self->AskDevice(type);
        },
        [self](PermissionType type) {
            if (self) self->DeclinedPath(type);
        });
}

// Turns the current state into one of two answers. GRANTED shows no dialog and counts as yes;
// NOT_ASKED puts a yes/no question; DENIED shows a message that can only be closed, which counts
// as no, so the device is not asked again.
void PermissionsManager::PopupAskForPermission(PermissionType type, PermissionState state, std::string title,
                                               std::string body, TypeCallback yesCallback, TypeCallback noCallback) {
    // Stored before the switch, since the GRANTED case and a missing dialog manager both answer at
    // once and use it up.
    _popupUpCallback = PermissionCallback{type, std::move(yesCallback), std::move(noCallback)};
    if (title.empty()) title = Translate(TitleKey(type));
    if (body.empty()) body = Translate(BodyKey(type));
    engine::Ref<PermissionsManager> self(this);
    switch (state) {
        case PermissionState::GRANTED: OnYesPermissionPopup(); break;
        case PermissionState::NOT_ASKED:
            ShowQuestion(title, body, [self](bool ok) {
                if (self) self->HandlePopup(ok);
            });
            break;
        case PermissionState::DENIED:
            ShowMessage(title, body, [self] {
                if (self) self->HandlePopup(false);
            });
            break;
    }
}

void PermissionsManager::HandlePopup(bool ok) {
    if (ok)
        OnYesPermissionPopup();
    else
        OnNoPermissionPopup();
}

// The pending pair is moved out and cleared before the callback runs. That callback can go through
// AskDevice and Finish into the next queued request, which stores its own pair here; clearing
// afterwards would wipe that one. A second answer finds nothing pending and does nothing.
// OnNoPermissionPopup keeps the same order.
void PermissionsManager::OnYesPermissionPopup() {
    if (!_popupUpCallback) return;
    PermissionCallback pending = std::move(*_popupUpCallback);
    _popupUpCallback.reset();  // an explanation is answered once
    if (pending.YesCallback) pending.YesCallback(pending.Type);
}

void PermissionsManager::OnNoPermissionPopup() {
    if (!_popupUpCallback) return;
    PermissionCallback pending = std::move(*_popupUpCallback);
    _popupUpCallback.reset();
    if (pending.NoCallback) pending.NoCallback(pending.Type);
}

// Reached after a yes, or directly when no explanation was wanted. Listeners hear
// PermissionAskGranted before the device prompt appears.
void PermissionsManager::AskDevice(PermissionType type) {
    const std::string name = AndroidPermissions::NameOf(type);
    engine::Log::Info(Describe() + ": OK to ask for device native permission " + name);
    engine::Ref<PermissionsManager> self(this);
    Signal::Send<SignalType::PermissionAskGranted>(type);
    // A listener of the signal may have destroyed this component, so no member is touched before
    // this test.
    if (!self) return;
    if (!engine::Application::IsEditor()) {
        if (engine::Permissions::Request(name))
            GrantedPath(name);
        else
            DeniedPath(name);
        return;
    }
    // The editor grants without a prompt and remembers the type once, which is what
    // CheckForPermission finds later.
    if (std::find(_editorGrantedPermissions.begin(), _editorGrantedPermissions.end(), type) ==
        _editorGrantedPermissions.end())
        _editorGrantedPermissions.push_back(type);
    GrantedPath(name);
}

// The name is mapped back to its type, so NameOf and TypeOf must stay inverse to each other for
// the types used. The signal goes out before the requester's callback, and DeniedPath follows the
// same order.
void PermissionsManager::GrantedPath(const std::string& name) {
    engine::Log::Info(Describe() + ": Device native permission granted! " + name);
    const PermissionType type = AndroidPermissions::TypeOf(name);
    engine::Ref<PermissionsManager> self(this);
    Signal::Send<SignalType::PermissionGranted>(type);
    if (self) Finish(type, PermissionState::GRANTED);
}

void PermissionsManager::DeniedPath(const std::string& name) {
    engine::Log::Info(Describe() + ": Device native permission denied! " + name);
    const PermissionType type = AndroidPermissions::TypeOf(name);
    engine::Ref<PermissionsManager> self(this);
    Signal::Send<SignalType::PermissionDenied>(type);
    if (self) Finish(type, PermissionState::DENIED);
}

// The player refused the explanation or closed the denied message, so the device was not asked.
// The requester still receives DENIED, but nothing is recorded: CheckForPermission can go on
// answering NOT_ASKED, and a later request then puts the question again.
void PermissionsManager::DeclinedPath(PermissionType type) {
    engine::Log::Info(Describe() + ": NOT OK to ask for device native permission " + AndroidPermissions::NameOf(type));
    engine::Ref<PermissionsManager> self(this);
    Signal::Send<SignalType::PermissionAskDenied>(type);
    if (self) Finish(type, PermissionState::DENIED);
}

// The single end of a request. Suppose A is open and B waits: if A's callback requests C, then C
// opens at once and B starts when C finishes.
void PermissionsManager::Finish(PermissionType type, PermissionState state) {
    // Cleared before the callback, so that a request made inside it starts right away and does not
    // queue behind the one that has just ended.
    _requestOpen = false;
    // A local copy is run because a new request made in the callback overwrites _callback, which
    // would destroy the function while it is still executing.
    RequestCallback callback = _callback;  // kept after it fired
    engine::Ref<PermissionsManager> self(this);
    if (callback) callback(type, state);
    // The callback may have made a new request, which then is the open one.
    if (!self || _requestOpen || _waiting.empty()) return;
    // Taken off the queue before it starts: StartRequest can finish within the call and come back
    // into Finish, which would otherwise find the same request at the front again.
    Request next = std::move(_waiting.front());
    _waiting.pop_front();
    StartRequest(std::move(next));
}

// Has to lead to an answer in each failing case as well, since an unanswered question would leave
// _requestOpen set and the queue stuck. With no dialog manager, answer runs before this function
// returns.
void PermissionsManager::ShowQuestion(const std::string& title, const std::string& body,
                                      std::function<void(bool)> answer) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        engine::Log::Warning(Describe() + ": no dialog manager to ask with; counted as no");
        answer(false);
        return;
    }
    auto setup = std::make_shared<ConfirmMessageSetup>(title, body, answer);
    StartRoutine(dialogs->ShowAsync<ConfirmMessage_Ctrl>(DialogManager::kDefaultCanvasId, setup,
                                                         [answer](AsyncResult result) {
                                                             // A question that cannot be shown is never answered.
                                                             if (result == AsyncResult::Failed) answer(false);
                                                         }));
}

// Like ShowQuestion, but with one way out. The request flow and the start-up chain both continue
// from closed, so it also runs when the message could not be shown.
void PermissionsManager::ShowMessage(const std::string& title, const std::string& body, std::function<void()> closed) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        engine::Log::Warning(Describe() + ": no dialog manager to show the message with; counted as closed");
        closed();
        return;
    }
    auto setup = std::make_shared<GenericMessageSetup>(title, body, closed);
    StartRoutine(dialogs->ShowAsync<GenericMessage_Ctrl>(DialogManager::kDefaultCanvasId, setup,
                                                         [closed](AsyncResult result) {
                                                             // A message that cannot be shown is never closed.
                                                             if (result == AsyncResult::Failed) closed();
                                                         }));
}

// Both states are read once, before the message, and handed down the chain. If camera and photo
// library have both been settled, granted or denied, doneCallback runs at once and no message
// appears. With the camera GRANTED and the library NOT_ASKED, the message is followed by the
// library request alone. The microphone has no part in this.
void PermissionsManager::DoStartupPermissionsRequest(std::function<void()> doneCallback) {
    const PermissionState camera = CheckForPermission(PermissionType::CAMERA);
    const PermissionState photoLibrary = CheckForPermission(PermissionType::PHOTOLIB);
    if (camera != PermissionState::NOT_ASKED && photoLibrary != PermissionState::NOT_ASKED) {
        if (doneCallback) doneCallback();
        return;
    }
    const std::string text = Translate("General_Permissions_RequestLineOne") + "\n\n" +
                             Translate("General_Permissions_RequestLineTwo") + "\n" +
                             Translate("General_Permissions_RequestLineThree") + "\n\n" +
                             Translate("General_Permissions_RequestLineFour") + "\n";
    engine::Ref<PermissionsManager> self(this);
    ShowMessage(Translate("General_Permissions_Title"), text, [self, camera, photoLibrary, doneCallback] {
        if (!self) return;
        if (camera != PermissionState::NOT_ASKED) {
            self->StartupAskPhotoLibrary(photoLibrary, doneCallback);
            return;
        }
        // No popup first: the message just closed was the explanation. The outcome is ignored here
        // because StartupFinish reads the states again.
        self->RequestPermission(PermissionType::CAMERA, false, "", "",
                                [self, photoLibrary, doneCallback](PermissionType, PermissionState) {
                                    if (self) self->StartupAskPhotoLibrary(photoLibrary, doneCallback);
                                });
    });
}

// Second link of the chain. It goes by the state read before the opening message, and either way
// ends in StartupFinish.
void PermissionsManager::StartupAskPhotoLibrary(PermissionState photoLibrary, std::function<void()> doneCallback) {
    if (photoLibrary != PermissionState::NOT_ASKED) {
        StartupFinish(std::move(doneCallback));
        return;
    }
    engine::Ref<PermissionsManager> self(this);
    RequestPermission(PermissionType::PHOTOLIB, false, "", "", [self, doneCallback](PermissionType, PermissionState) {
        if (self) self->StartupFinish(doneCallback);
    });
}

// The states are read afresh, since the requests may have changed them. One denial of the two is
// enough for the closing message, and doneCallback then waits until it is closed; NOT_ASKED does
// not count as a denial.
void PermissionsManager::StartupFinish(std::function<void()> doneCallback) {
    if (CheckForPermission(PermissionType::CAMERA) == PermissionState::DENIED ||
        CheckForPermission(PermissionType::PHOTOLIB) == PermissionState::DENIED) {
        ShowMessage(Translate("General_Permissions_Title"), Translate("General_Permissions_DeniedMessage"),
                    [doneCallback] {
                        if (doneCallback) doneCallback();
                    });
        return;
    }
    if (doneCallback) doneCallback();
}

void PermissionsManager::OpenAppSettings() { engine::Permissions::OpenSettings(); }
