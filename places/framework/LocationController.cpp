/*
 * Drives a place through Loading, Entering, Active, Exiting and Inactive. Start-up creates the
 * state machine, gets the save data, runs the place's own Initialize and then lets the manager
 * trigger the entry. The hooks on Entering and Exiting call the place's Enter and Exit, and the
 * place must answer with Entered and Exited, since only these move the state on and release the
 * waiting callbacks. Requests to leave are queued or joined according to the current state.
 */
#include "places/framework/LocationController.h"

#include <utility>

#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "places/framework/LocationManager.h"

namespace {

// Calls every callback with the flag, those added meanwhile included, and leaves the list empty.
void RunActions(std::vector<LocationChangeCallback>& list, bool success) {
    // Each pass swaps the list out first, so a callback may add to it without disturbing the loop.
    // If the first of two callbacks adds a third, the first pass runs two and the second pass runs
    // the third.
    while (!list.empty()) {
        std::vector<LocationChangeCallback> batch;
        batch.swap(list);
        for (auto& action : batch)
            if (action) action(success);
    }
}

}  // namespace

// 1. Start.

void LocationController::Awake() {
    engine::Log::Info("New Scene is Awake!");
    _name = gameObject()->scene() != nullptr ? gameObject()->scene()->name() : gameObject()->name();
    if (ManagerDirector::Inst() != nullptr) {
        StartRoutine(BaseInitialize());
        return;
    }
    // Opened on its own, before the core scene.
    if (!_listeningStartUp) {
        Signal::AddListener<SignalType::GameStartUpComplete, &LocationController::HandleCoreInitialized>(this);
        _listeningStartUp = true;
    }
    // The Single load of "Main" replaces the current scene; the object has to outlive it to hear
    // that start-up is complete.
    DontDestroyOnLoad(gameObject());
    StartRoutine(LoadMainSceneAsync());
}

engine::Routine LocationController::LoadMainSceneAsync() {
    // Set before the load begins, so it already holds when code in "Main" runs.
    Manager::EditorAltStart = true;
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Single);
    while (!load->isDone()) co_await engine::NextFrame();
    if (load->failed()) engine::Log::Error("Core System Scene Load Failed");
}

void LocationController::HandleCoreInitialized() {
    // The flag mirrors the registration, so the listener is removed once, either here or in
    // OnDestroy.
    if (_listeningStartUp) {
        Signal::RemoveListener<SignalType::GameStartUpComplete, &LocationController::HandleCoreInitialized>(this);
        _listeningStartUp = false;
    }
    if (LocationManager* places = Manager::LocationManager()) places->GoTo(_name);
}

void LocationController::OnDestroy() {
    if (_listeningStartUp) Signal::RemoveListener<SignalType::GameStartUpComplete, &LocationController::HandleCoreInitialized>(this);
    _listeningStartUp = false;
}

void LocationController::SetUpStates() {
    _state = std::make_unique<EnumStates<LocationState>>();
    _state->CreateStates(LocationState::Inactive, true);
    // Capturing `this` is enough, because the machine belongs to this object and goes with it.
    _state->GetState(LocationState::Entering)->OnEnter = [this] { BaseEnter(); };
    _state->GetState(LocationState::Exiting)->OnEnter = [this] { BaseExit(); };
}

void LocationController::SetState(LocationState state) {
    if (_state) _state->SetState(state);
}

engine::Routine LocationController::BaseInitialize() {
    engine::Log::Info("Initializing Scene: " + _name);
    SetUpStates();
    // Set before the first wait, so that a request to leave during loading is queued instead of
    // finding the place Inactive and completing at once.
    SetState(LocationState::Loading);
    LocationManager* places = Manager::LocationManager();
    // Comes before Initialize, which may read its destination data. Without a manager the place
    // gets an empty set.
    if (places != nullptr)
        places->NewSceneLoaded(this);
    else
        SetSaveData(nullptr);
    engine::Routine own = Initialize();
    co_await own;
    if (AssetManager* assets = Manager::AssetManager()) {
        engine::Routine atlases = assets->WaitForAtlases();
        co_await atlases;
    }
    // The manager may call back frames later, so the callback holds a Ref and does nothing if the
    // place has gone by then.
    engine::Ref<LocationController> self(this);
    auto enter = [self] {
        if (self) self->SetState(LocationState::Entering);
    };
    // Looked up again, since several frames may have passed in the waits above.
    places = Manager::LocationManager();
    if (places != nullptr)
        places->StartRoutine(places->NewSceneInitialized(self, true, std::move(enter)));
    else
        enter();
}

// 2. Entry and exit.

void LocationController::BaseEnter() {
    _travelingBack = false;
    MusicManager* music = Manager::MusicManager();
    // A place whose id is Unknown makes no music call, so what is already playing is left alone.
    if (music != nullptr && MusicId != ::MusicId::Unknown) music->PlayMusic(MusicId, music->DefaultFadeTime(), false);
    Enter();
}

void LocationController::BaseExit() {
    MusicManager* music = Manager::MusicManager();
    // Fades in half the default time: a default of 2 seconds gives 1 second.
    if (music != nullptr && MusicFadeOnExit && MusicId != ::MusicId::Unknown) music->StopMusic(music->DefaultFadeTime() * 0.5f);
    Exit(_travelingBack);
}

void LocationController::LeaveLocation(bool goingBack, LocationChangeCallback onComplete) {
    const LocationState state = State();
    if (state == LocationState::Inactive) {
        if (onComplete) onComplete(true);
        return;
    }
    if (state == LocationState::Loading || state == LocationState::Entering) {
        engine::Ref<LocationController> self(this);
        // The entry's success flag is ignored: the place leaves even after a failed entry. The
        // direction and the callback of this request are kept until then.
        EnteredActions.push_back([self, goingBack, onComplete](bool) {
            if (self) self->LeaveLocation(goingBack, onComplete);
        });
        return;
    }
    // Added before the state changes, because a place may call Exited straight from its Exit, and
    // the callback must be in the list by then. An empty callback is allowed; RunActions skips it.
    ExitedActions.push_back(std::move(onComplete));
    // The first request fixes the direction: if it was not a back step, a later back request
    // during the exit does not change what Exit is told.
    if (state == LocationState::Exiting) return;
    _travelingBack = goingBack;
    SetState(LocationState::Exiting);
}

void LocationController::Entered(bool success) {
    // The state must change before the callbacks run. A queued LeaveLocation that still found
    // Entering would queue itself again, and RunActions would never finish.
    SetState(LocationState::Active);
    RunActions(EnteredActions, success);
}

void LocationController::Exited(bool success) {
    // Inactive comes first here too, so a callback that asks again to leave is answered at once.
    SetState(LocationState::Inactive);
    RunActions(ExitedActions, success);
}

// 3. The base operations.

bool LocationController::GoBackOverride() {
    if (!BackOverride) return false;
    std::function<void()> action = BackOverride;  // the action may clear itself
    action();
    return true;
}

void LocationController::Terminate() {
    _terminated = true;
    if (SoundManager* sound = Manager::SoundManager()) sound->StopAllStopSoundSequences();
}

void LocationController::SaveReturnData(SaveSet&, const std::string&) {}

// 4. Data.

void LocationController::SetSaveData(std::shared_ptr<SaveSet> save) {
    // A null argument becomes a new empty set, so the pointer is set after this call. References
    // taken earlier from LocationStateInfo belong to the previous set.
    _saveState = save ? std::move(save) : std::make_shared<SaveSet>();
}

SaveSet& LocationController::LocationStateInfo() {
    // Lets callers ask before any set has been handed over.
    if (!_saveState) _saveState = std::make_shared<SaveSet>();
    return *_saveState;
}

SaveField& LocationController::GetDestinationDataField(const std::string& key) {
    return *LocationStateInfo().GetField(DEST, key, true);
}

// 5. The camera.

engine::Camera* LocationController::Cam() const { return _camera.Get(); }
void LocationController::SetCam(engine::Camera* camera) { _camera = camera; }
engine::Light* LocationController::Light() const { return _light.Get(); }
void LocationController::SetLight(engine::Light* light) { _light = light; }

engine::Vector2 LocationController::WorldToScreenPoint(const engine::Vector3& world) const {
    engine::Camera* camera = Cam();
    // Without a camera the result is (0, 0), which a caller can't tell from a real point there.
    if (camera == nullptr) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return engine::Vector2(screen.x, screen.y);
}

engine::Vector3 LocationController::ScreenToWorldPoint(const engine::Vector3& screen) const {
    engine::Camera* camera = Cam();
    return camera != nullptr ? camera->ScreenToWorldPoint(screen) : engine::Vector3();
}

engine::Ray LocationController::ScreenPointToRay(const engine::Vector2& screen) const {
    engine::Camera* camera = Cam();
    return camera != nullptr ? camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f)) : engine::Ray();
}
