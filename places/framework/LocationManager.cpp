/*
 * Carries a place change as a chain of state entries: entering a state starts a callback or a
 * coroutine, and its completion sets the next state. The running change lives in one shared
 * TransitionRequest, which the callbacks and routines hold for themselves; the ones that can
 * arrive late compare it with _currentTransition before they go on. Requests that can neither
 * start nor retarget the running change wait in _transitionQueue and are taken one at a time on
 * entry to Ready. Initialize has to run first, and a loaded place has to report through
 * NewSceneInitialized, or the load is given up.
 */
#include "places/framework/LocationManager.h"

#include <charconv>
#include <utility>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/loading/LoadingScreen_Ctrl.h"
#include "places/loading/LoadingSetUpData.h"
#include "places/navigation/NavigationSetUp.h"
#include "places/navigation/Navigation_Ctrl.h"

namespace {

// These four names are the keys by which states are created, looked up, set and tested, and
// StateName() hands the current one to callers, so a renamed state is visible outside this class.
constexpr const char* kReady = "Ready";
constexpr const char* kUnloading = "Unloading";
constexpr const char* kLoading = "Loading";
constexpr const char* kFinishing = "Finishing";
// The loading screen gets a canvas of its own; the navigation bar goes on the dialog manager's
// default one.
constexpr const char* kLoadingCanvas = "ModalCanvas";

}  // namespace

// The arguments run from, to, while the initialisers follow the members' declaration order,
// Destination first. Both are strings, so swapped arguments would compile without a word.
LocationManager::TransitionRequest::TransitionRequest(std::string from, std::string to, LocationChangeCallback endAction)
    : Destination(std::move(to)), FromLocation(std::move(from)) {
    EndActions.push_back(std::move(endAction));
}

void LocationManager::SetDefaultAudioListener(engine::AudioListener* listener) { _defaultAudioListener = listener; }

// 1. Life cycle.

engine::Routine LocationManager::Initialize() {
    engine::Log::Info("[LocationMgr] Initializing Location Manager");
    _locationStateHistory.clear();
    _currentLocation.Reset();
    // Until this line _state is null, which is how GoTo and UnloadCurrentScene tell that no change
    // can run yet.
    _state = std::make_unique<SimpleStates>("LocationManager");
    for (const char* name : {kReady, kUnloading, kLoading, kFinishing}) _state->CreateState(name);
    _state->Begin(kReady);
    // Attached after Begin, so beginning runs none of them.
    _state->GetState(kUnloading)->OnEnter = [this] { EnterUnloading(); };
    // The handlers can capture a plain this because the machine belongs to the manager through
    // _state.
    _state->GetState(kLoading)->OnEnter = [this] { EnterLoading(); };
    _state->GetState(kFinishing)->OnEnter = [this] { EnterFinishing(); };
    _state->GetState(kReady)->OnEnter = [this] { EnterReady(); };
    co_await engine::NextFrame();
}

engine::Routine LocationManager::Shutdown() {
    engine::Log::Error("[LocationMgr] Shutdown is not implemented.");
    HandleFail("Shutdown is not implemented.");
    co_return;
}

// 2. Requests.

void LocationManager::GoTo(const std::string& location, LocationChangeCallback endAction, bool goingBack,
                           bool hideLoadingScreen) {
    engine::Log::Info("Attempt Transition to: " + location);
    // A request dropped here never has its end action called, so a caller must not wait for one.
    if (!_state) {
        engine::Log::Warning("[LocationMgr] Not initialized: the transition to " + location + " is dropped.");
        return;
    }
    LocationController* current = CurrentLocation();
    // The request is stored before SetState because the enter handlers read _currentTransition and
    // return at once when it is null.
    if (_state->Is(kReady)) {
        _currentTransition = std::make_shared<TransitionRequest>(CurrentLocationName(), location, std::move(endAction));
        _currentTransition->TravelingBack = goingBack;
        _currentTransition->HideLoadingScreen = hideLoadingScreen;
        _state->SetState(current != nullptr ? kUnloading : kLoading);
        return;
    }
    if (_state->Is(kUnloading) && _currentTransition) {
        if (current != nullptr)
            engine::Log::Warning("Attemping to Transition to a scene when the current scene: " + current->gameObject()->name() +
                                 " has not finished Entering. Changing Destination target from: " +
                                 _currentTransition->Destination + " to " + location);
        // The request object stays the same, so callbacks already under way still match it.
        // Example: leaving "Town" for "Shop", a GoTo("Park") makes "Park" the destination, and the
        // end actions of both calls run with the result of that one change.
        _currentTransition->Destination = location;
        _currentTransition->EndActions.push_back(std::move(endAction));
        _currentTransition->TravelingBack = goingBack;
        return;
    }
    // Reached chiefly during Loading and Finishing. The FromLocation stored now can be outdated
    // when the request's turn comes, so EnterReady writes it again if a place is current.
    auto request = std::make_shared<TransitionRequest>(CurrentLocationName(), location, std::move(endAction));
    request->TravelingBack = goingBack;
    request->HideLoadingScreen = hideLoadingScreen;
    _transitionQueue.push_back(std::move(request));
}

// A back step is an ordinary GoTo to the parent with goingBack set. The refusals that log a
// warning return without calling endAction; only an override by the place answers it here, with
// false.
void LocationManager::GoBack(LocationChangeCallback endAction) {
    LocationController* current = CurrentLocation();
    if (current == nullptr) {
        engine::Log::Warning("[LocationMgr] Request to GoBack failed. Current Locaiton is not set.");
        return;
    }
    // The place may deal with the back step itself. No change of place starts then, which is why
    // the action gets false.
    if (current->GoBackOverride()) {
        if (endAction) endAction(false);
        return;
    }
    const std::string parent = current->Parent();
    if (parent.empty()) {
        engine::Log::Warning("[LocationMgr] Request to GoBack failed. Current Locaiton PARENT is not set.");
        return;
    }
    // "Root" is a marker for the top of the place tree, so it is tested before the lookup among
    // the registered scenes.
    if (parent == "Root") {
        engine::Log::Warning("[LocationMgr] The current Scene is the Root Location. You cannot travel Back from here.");
        return;
    }
    // A parent that names no scene would only fail to load: nothing changes.
    if (!engine::SceneManager::IsRegistered(parent)) {
        engine::Log::Warning("[LocationMgr] Request to GoBack failed. Parent " + parent + " is not a place.");
        return;
    }
    GoTo(parent, std::move(endAction), true, false);
}

// An empty destination marks a request that only unloads: UnloadRoutine then goes to Ready instead
// of Loading. Without a current place or a machine, nothing happens and onComplete is not called.
void LocationManager::UnloadCurrentScene(LocationChangeCallback onComplete) {
    LocationController* current = CurrentLocation();
    if (current == nullptr || !_state) return;
    auto request = std::make_shared<TransitionRequest>(current->Name(), "", std::move(onComplete));
    if (!_state->Is(kReady)) {
        _transitionQueue.push_back(std::move(request));
        return;
    }
    _currentTransition = std::move(request);
    _state->SetState(kUnloading);
}

// 3. A change, step by step.

void LocationManager::EnterUnloading() {
    // The local copy keeps the request alive and is the identity that the later callbacks compare
    // with _currentTransition.
    std::shared_ptr<TransitionRequest> request = _currentTransition;
    if (!request) return;
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Hide<Navigation_Ctrl>();
    engine::Ref<LocationController> leaving = _currentLocation;
    // With no place there is nobody to call back, so the next step is called directly; otherwise
    // the machine would stay in Unloading.
    if (!leaving) {
        LeftLocation(request, leaving);
        return;
    }
    engine::Ref<LocationManager> self(this);
    // Leaving may finish later, so the callback holds a Ref to the manager and tests it first. The
    // reported bool is ignored: the change goes on whatever the place answers.
    leaving->LeaveLocation(request->TravelingBack, [self, request, leaving](bool) {
        if (self) self->LeftLocation(request, leaving);
    });
}

void LocationManager::LeftLocation(const std::shared_ptr<TransitionRequest>& request,
                                   engine::Ref<LocationController> leaving) {
    // A callback from a change that is no longer the running one must not push the present one
    // forward. A retargeted change passes, since it is still the same object.
    if (request != _currentTransition) return;
    if (leaving) Signal::Send<SignalType::LocationLeaving>(leaving.Get());
    // Leaving "Town" for "Shop" writes Town's return data into the set filed under "Shop". On the
    // way back NewSceneLoaded hands Town the set of the place it comes from, again "Shop", so Town
    // finds its own data. Force true creates a missing set, so the pointer can be dereferenced.
    if (leaving) leaving->SaveReturnData(*GetLocationStateSave(request->Destination, true), request->Destination);
    engine::Log::Info("[LocationMgr] Start Scene Unload: " + request->FromLocation);
    ShowLoadingScreen(request, false);
}

// Serves both halves of a change; forLoading picks the routine that starts once the screen has
// reported. A change that skips Unloading is covered here for the first time on entering Loading.
void LocationManager::ShowLoadingScreen(const std::shared_ptr<TransitionRequest>& request, bool forLoading) {
    engine::Ref<LocationManager> self(this);
    // Whatever the screen reports, the change goes on: it never waits behind a broken cover.
    DialogTransitionCallback entered = [self, request, forLoading](AsyncResult) {
        if (!self || request != self->_currentTransition) return;
        if (forLoading)
            self->StartRoutine(self->LoadRoutine(request));
        else
            self->StartRoutine(self->UnloadRoutine(request));
    };
    DialogManager* dialogs = Manager::DialogManager();
    // With no dialog manager there is no cover to wait for, so the continuation is called
    // directly.
    if (dialogs == nullptr) {
        entered(AsyncResult::Succeeded);
        return;
    }
    engine::Routine show = dialogs->ShowAsync<LoadingScreen_Ctrl>(
        kLoadingCanvas, std::make_shared<LoadingSetUpData>(request->HideLoadingScreen), std::move(entered));
    StartRoutine(std::move(show));
}

engine::Routine LocationManager::UnloadRoutine(std::shared_ptr<TransitionRequest> request) {
    // The place is terminated before the unload is requested, while its objects still exist.
    if (LocationController* leaving = CurrentLocation()) {
        leaving->ClearTerminated();
        leaving->Terminate();
    }
    if (AssetManager* assets = Manager::AssetManager()) assets->UnloadAtlases();
    request->AsyncUnload = engine::SceneManager::UnloadSceneAsync(request->FromLocation);
    SetListener(true);
    const std::shared_ptr<engine::AsyncOperation> op = request->AsyncUnload;
    while (!op->isDone()) {
        LogProgress(request->FromLocation, "Unloading", op->progress());
        co_await engine::NextFrame();
    }
    // A scene that could not be unloaded is taken as gone: the change goes on.
    if (op->failed()) engine::Log::Error("[LocationMgr] Scene Unload Failed: " + request->FromLocation);
    // Cleared before the next state is set, because the choice between Unloading and Loading
    // elsewhere depends on whether a place is current.
    _currentLocation.Reset();
    // The destination is read only now, so a target changed by GoTo during the unload takes
    // effect.
    if (request->Destination.empty()) {
        RunEndActions(*request, request->TransitionSuccess);
        _state->SetState(kReady);
    } else {
        _state->SetState(kLoading);
    }
    // Releasing comes after the state change, so the next step does not wait for it.
    engine::Routine release = ReleaseUnusedAssets();
    co_await release;
}

void LocationManager::EnterLoading() {
    std::shared_ptr<TransitionRequest> request = _currentTransition;
    if (!request) return;
    if (request->Destination.empty()) {  // a queued unload with no place left to unload
        RunEndActions(*request, false);
        _state->SetState(kReady);
        return;
    }
    ShowLoadingScreen(request, true);
}

namespace {

// Whether a loaded scene holds a place, active or not.
bool HasPlace(const std::string& sceneName) {
    // The search goes below each root as well, and one match anywhere is enough.
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene) return false;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (root && root->GetComponentInChildren<LocationController>(true)) return true;
    return false;
}

}  // namespace

// Makes at most two passes: the wanted destination, then the place left. Example: from "Town",
// "Shop" fails, so Destination becomes "Town"; if "Town" fails too, destination equals
// FromLocation and the routine gives up instead of looping.
engine::Routine LocationManager::LoadRoutine(std::shared_ptr<TransitionRequest> request) {
    for (;;) {
        const std::string destination = request->Destination;
        bool loaded = false;
        if (engine::SceneManager::GetSceneByName(destination) != nullptr) {
            // A scene that is loaded already (the core scene) is never loaded a second time.
            engine::Log::Error("[LocationMgr] Scene Load Failed: " + destination +
                               " is loaded already. Returning to the previous scene.");
        } else {
            // Both fields are set before the load starts, because the place may report while the
            // operation is still running. The second pass also needs the old report cleared.
            request->PlaceReported = false;
            request->AwaitedPlace = destination;
            request->AsyncLoad = engine::SceneManager::LoadSceneAsync(destination, engine::LoadSceneMode::Additive);
            const std::shared_ptr<engine::AsyncOperation> op = request->AsyncLoad;
            while (!op->isDone()) {
                LogProgress(destination, "Loading", op->progress());
                co_await engine::NextFrame();
            }
            loaded = !op->failed();
            if (!loaded)
                engine::Log::Error("[LocationMgr] Scene Load Failed: " + destination + ". Returning to the previous scene.");
        }
        if (loaded) {
            SetListener(false);
            // Its place reports once it has initialised; a scene without one never does, so it
            // fails at once, and one whose place stays silent fails after the time limit.
            const bool hasPlace = HasPlace(destination);
            float waited = 0.0f;
            while (hasPlace && !request->PlaceReported && waited < kInitializingTimeLimit) {
                co_await engine::NextFrame();
                // Unscaled time keeps the limit running when the game's time scale is zero; scaled
                // time would then never reach it.
                waited += engine::Time::unscaledDeltaTime();
            }
            // Any report ends the wait, even one with success false: the place then stays, and the
            // end actions get false.
            if (request->PlaceReported) break;
            // With no awaited name, a report that still arrives fails the name test in
            // NewSceneInitialized and cannot move the machine to Finishing while this scene is
            // being unloaded.
            request->AwaitedPlace.clear();
            engine::Log::Error("[LocationMgr] Scene Load Failed: " + destination +
                               (hasPlace ? " has no place that reported within " +
                                               std::to_string(static_cast<int>(kInitializingTimeLimit)) + " s"
                                         : std::string(" has no place")) +
                               ". Returning to the previous scene.");
            // The place may already have made itself current through NewSceneLoaded, though its
            // scene is about to go.
            _currentLocation.Reset();
            const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(destination);
            while (!unload->isDone()) co_await engine::NextFrame();
            SetListener(true);
        }
        // Stays set for the rest of the request. When "Town" reports success after "Shop" failed,
        // true && !true gives false, so the callers learn that they did not arrive.
        request->LoadFailed = true;
        if (request->FromLocation.empty() || destination == request->FromLocation) {
            // No place to return to: uncover the screen and stand ready.
            HideLoadingScreenThenReady();
            RunEndActions(*request, false);
            co_return;
        }
        request->Destination = request->FromLocation;
    }
    // Reached only after a place has reported. NewSceneInitialized drives the change from there,
    // so this clean-up delays nothing.
    engine::Routine release = ReleaseUnusedAssets();
    co_await release;
}

void LocationManager::NewSceneLoaded(LocationController* ctrl) {
    if (ctrl == nullptr) return;
    _currentLocation = ctrl;
    std::shared_ptr<SaveSet> set;
    if (_currentTransition) {
        // SetDestinationData files under the sending place's name, so the new place is given that
        // sender's set: what "Town" wrote reaches "Shop". An empty name maps to "Main", as it does
        // for text sent before there is a place.
        const std::string& from = _currentTransition->FromLocation;
        set = GetLocationStateSave(from.empty() ? std::string(kFirstSetName) : from, true);
    } else {
        // Outside a change the place gets a fresh set that is not filed in the history, so no
        // other place receives it from here.
        set = std::make_shared<SaveSet>();
    }
    ctrl->SetSaveData(std::move(set));
}

// Ends the wait in LoadRoutine and moves the machine on. Outside a change it only makes the place
// current and runs its entry action; no end actions or signals follow.
engine::Routine LocationManager::NewSceneInitialized(engine::Ref<LocationController> ctrl, bool success,
                                                     std::function<void()> entryAction) {
    if (!ctrl) co_return;
    engine::Log::Info("[LocationMgr] New Scene: " + ctrl->Name() + " finished initializing.");
    std::shared_ptr<TransitionRequest> request = _currentTransition;
    if (_state && _state->Is(kLoading) && request && ctrl->Name() != request->AwaitedPlace) {
        // A place the change has given up waiting for: its scene is on its way out.
        engine::Log::Warning("[LocationMgr] " + ctrl->Name() + " reported too late; the change goes on without it.");
        co_return;
    }
    _currentLocation = ctrl;
    if (!_state || _state->Is(kReady) || !request) {
        if (entryAction) entryAction();
        co_return;
    }
    // Set before the frame's wait below, so the time limit in LoadRoutine cannot strike in
    // between.
    request->PlaceReported = true;
    request->TransitionSuccess = success && !request->LoadFailed;
    // The machine is still in Loading here, so a GoTo made by an end action is queued and starts
    // from Ready.
    RunEndActions(*request, request->TransitionSuccess);
    co_await engine::NextFrame();
    // The place may have gone during the awaited frame, so it is tested again, here and before the
    // entry action.
    if (ctrl) Signal::Send<SignalType::LocationInitialized>(ctrl.Get());
    _state->SetState(kFinishing);
    if (ctrl && entryAction) entryAction();
}

void LocationManager::EnterFinishing() {
    std::shared_ptr<TransitionRequest> request = _currentTransition;
    Signal::Send<SignalType::LocationEnterFinishing>(request ? request->FromLocation : std::string(),
                                                     request ? request->Destination : std::string());
    if (!request) {
        HideLoadingScreenThenReady();
        return;
    }
    StartRoutine(FinishingRoutine(request));
}

engine::Routine LocationManager::FinishingRoutine(std::shared_ptr<TransitionRequest> request) {
    const std::shared_ptr<engine::AsyncOperation> op = request->AsyncLoad;
    float waited = 0.0f;
    // A place can report before its load operation is done. The wait is bounded by
    // kFinishingTimeLimit, so a stuck operation does not keep the screen covered.
    while (op && !op->isDone() && waited < kFinishingTimeLimit) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
    // When no loaded scene has that name, the active scene stays as it was.
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(request->Destination))
        engine::SceneManager::SetActiveScene(scene);
    HideLoadingScreenThenReady();
}

void LocationManager::HideLoadingScreenThenReady() {
    engine::Ref<LocationManager> self(this);
    DialogTransitionCallback ready = [self](AsyncResult) {
        // The test for Ready prevents a second entry, which would take another request from the
        // queue or send LocationEnterComplete again.
        if (self && self->_state && !self->_state->Is(kReady)) self->_state->SetState(kReady);
    };
    if (DialogManager* dialogs = Manager::DialogManager())
        dialogs->Hide<LoadingScreen_Ctrl>(std::move(ready));
    else
        ready(AsyncResult::Succeeded);
}

void LocationManager::EnterReady() {
    engine::Log::Info("[LocationMgr] Location Transition Complete");
    // Each entry to Ready starts one request and leaves the rest for the next. With two waiting,
    // the second starts when the first has come back to Ready, and LocationEnterComplete is sent
    // only once the queue is empty.
    if (!_transitionQueue.empty()) {
        _currentTransition = _transitionQueue.front();
        _transitionQueue.pop_front();
        if (LocationController* current = CurrentLocation()) {
            // The request may have been made on the way from "Town" to "Shop"; by now "Shop" is
            // current, and that is the scene to unload and to return to on failure.
            _currentTransition->FromLocation = current->Name();
            _state->SetState(kUnloading);
        } else {
            _state->SetState(kLoading);
        }
        return;
    }
    // Remembered so that the reset below clears only this change. A GoTo made by a listener
    // replaces _currentTransition, and clearing that would leave its enter handlers without a
    // request.
    const std::shared_ptr<TransitionRequest> finished = _currentTransition;
    Signal::Send<SignalType::LocationEnterComplete>();
    // A listener may have started the next change meanwhile.
    if (_state->Is(kReady)) ShowNavigationBar();
    if (_currentTransition == finished) _currentTransition.reset();
}

void LocationManager::ShowNavigationBar() {
    // Undoes the Hide in EnterUnloading, unless the place has switched navigation off.
    LocationController* place = CurrentLocation();
    if (place == nullptr || place->DisableNavigation) return;
    if (DialogManager* dialogs = Manager::DialogManager())
        dialogs->Show<Navigation_Ctrl>(DialogManager::kDefaultCanvasId,
                                       std::make_shared<NavigationSetUp>(place->NavigationStyle));
}

engine::Routine LocationManager::ReleaseUnusedAssets() {
    const std::shared_ptr<engine::AsyncOperation> op = engine::Resources::UnloadUnusedAssetsAsync();
    while (!op->isDone()) co_await engine::NextFrame();
}

void LocationManager::SetListener(bool on) {
    if (_defaultAudioListener) _defaultAudioListener->SetEnabled(on);
}

void LocationManager::RunEndActions(TransitionRequest& request, bool success) {
    // Runs over a copy, because an action may call GoTo, which during Unloading appends to this
    // same vector and could invalidate the iteration.
    const std::vector<LocationChangeCallback> actions = request.EndActions;
    for (const auto& action : actions)
        if (action) action(success);
}

void LocationManager::LogProgress(const std::string& scene, const char* what, float progress) {
    char number[32];
    // to_chars writes no terminating zero, so the text is built from the range up to its end
    // pointer. A progress of 0.5 gives "50", whatever the locale.
    const auto end = std::to_chars(number, number + sizeof number, progress * 100.0f).ptr;
    engine::Log::Info("[LocationMgr] Scene " + scene + " - " + what + " Progress: " + std::string(number, end) + "%");
}

// 4. Destination data and queries.

std::shared_ptr<SaveSet> LocationManager::GetLocationStateSave(const std::string& name, bool force) {
    // Without force the caller gets a set only while the running change travels back, so it must
    // be ready for null.
    if (!force && !(_currentTransition && _currentTransition->TravelingBack)) return nullptr;
    // The reference points into the map: a missing name is inserted as a null pointer and filled
    // on the next line. Callers share the stored object, so their writes stay in the history.
    std::shared_ptr<SaveSet>& set = _locationStateHistory[name];
    if (!set) set = std::make_shared<SaveSet>();
    return set;
}

void LocationManager::SetDestinationData(const std::string& key, const std::string& value) {
    // The set is chosen by the place current at the time of the call, so data for the next place
    // must be written before the old one is cleared in UnloadRoutine.
    const LocationController* current = CurrentLocation();
    GetLocationStateSave(current != nullptr ? current->Name() : std::string(kFirstSetName), true)
        ->SetString(LocationController::DEST, key, value, true);
}

// Without this overload a string literal would pick the bool form, since a pointer converts to
// bool by a standard conversion, which ranks ahead of building a std::string.
void LocationManager::SetDestinationData(const std::string& key, const char* value) {
    SetDestinationData(key, std::string(value != nullptr ? value : ""));
}

void LocationManager::SetDestinationData(const std::string& key, int32_t value) {
    if (const LocationController* current = CurrentLocation())
        GetLocationStateSave(current->Name(), true)->SetInt(LocationController::DEST, key, value, true);
}

void LocationManager::SetDestinationData(const std::string& key, float value) {
    if (const LocationController* current = CurrentLocation())
        GetLocationStateSave(current->Name(), true)->SetFloat(LocationController::DEST, key, value, true);
}

void LocationManager::SetDestinationData(const std::string& key, bool value) {
    if (const LocationController* current = CurrentLocation())
        GetLocationStateSave(current->Name(), true)->SetBool(LocationController::DEST, key, value, true);
}

std::string LocationManager::CurrentLocationName() const {
    const LocationController* current = CurrentLocation();
    // The empty name also travels in FromLocation, where LoadRoutine takes it as no place to
    // return to and NewSceneLoaded as "Main".
    return current != nullptr ? current->Name() : std::string();
}

std::string LocationManager::CurrentLocationParentName() const {
    const LocationController* current = CurrentLocation();
    return current != nullptr ? current->Parent() : std::string();
}

engine::Ref<SurfaceManager> LocationManager::FindSurfaceManager() const {
    // The cast of a null pointer gives null, so having no current place and having one without a
    // surface manager reference both yield an empty Ref.
    if (const auto* owner = dynamic_cast<const ISurfaceManagerReference*>(CurrentLocation())) return owner->SurfaceManager();
    return {};
}
