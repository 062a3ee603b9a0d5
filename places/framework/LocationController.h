#pragma once
// The base of every place. A place is a scene whose root object carries one component derived
// from LocationController; the place's name is the scene's name.
//
// The base runs the place's side of a place change with the place manager: when its object is
// created it initialises (the manager hands it the record set with its destination data, the
// place runs its own Initialize, then waits for its sprite atlases) and reports to the manager,
// which lets it enter; it plays the place's music on entry, fades it on exit when asked, and keeps
// the callbacks waiting for the entry and the exit. The place answers Enter with Entered and Exit
// with Exited once its entry or exit is done.
//
// A place scene opened on its own, before the core scene, keeps its object across loads, loads
// "Main" in place of every scene (the entry point then skips the splash and the title) and, once
// start-up is complete, asks the manager to go to itself; the new copy of the scene then starts as
// usual and the first object takes no further part.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/MusicId.h"
#include "content/saves/SaveField.h"
#include "content/saves/SaveSet.h"
#include "core/states/EnumStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "places/framework/LocationChangeCallback.h"
#include "places/framework/LocationState.h"
#include "places/framework/NavigationButtonType.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

class LocationController : public engine::Component {
public:
    // The record of the handed-over set that holds this place's destination data.
    static constexpr const char* DEST = "Destination";

    // Scene data.
    bool DisableNavigation = false;  // no navigation bar over this place
    NavigationButtonType NavigationStyle = NavigationButtonType::Back;
    ::MusicId MusicId = ::MusicId::Unknown;  // Unknown: no music of its own
    bool MusicFadeOnExit = false;
    bool ShowRewardMeter = false;  // read by nothing

    std::vector<LocationChangeCallback> ExitedActions;
    std::vector<LocationChangeCallback> EnteredActions;
    // The place's own back action, set and cleared by the place or its screens.
    std::function<void()> BackOverride;

    // The place's operations, in slot order.
    // Read by nothing in the place framework.
    virtual bool ShowBars() const { return true; }
    // The place the back step goes to; "Root": there is no way back.
    virtual std::string Parent() const = 0;
    // Runs BackOverride and answers true when it is set; false otherwise.
    virtual bool GoBackOverride();
    // The place loads what it needs (a routine over several frames).
    virtual engine::Routine Initialize() = 0;
    // Sets Terminated and stops every running sound sequence.
    virtual void Terminate();
    virtual void Enter() = 0;
    virtual void Exit(bool back) = 0;
    // Offered, when the place is left, the record set filed under the destination's name.
    virtual void SaveReturnData(SaveSet& saveTo, const std::string& returnFrom);

    // Called by the place manager.
    // Inactive: onComplete(true) at once. Loading or entering: leaves once the entry is done.
    // Otherwise exits (a second request during an exit only adds its callback).
    void LeaveLocation(bool goingBack, LocationChangeCallback onComplete);
    // The record set handed over; none gives a new empty one.
    void SetSaveData(std::shared_ptr<SaveSet> save);
    void ClearTerminated() { _terminated = false; }

    // Called by the place and its screens.
    void Entered(bool success);
    void Exited(bool success);
    // The field of the record DEST, made (empty) when missing.
    SaveField& GetDestinationDataField(const std::string& key);
    // The handed-over record set.
    SaveSet& LocationStateInfo();

    // Queries.
    const std::string& Name() const { return _name; }
    // False while the state machine does not exist yet.
    bool IsActive() const { return _state && _state->Is(LocationState::Active); }
    bool IsInactive() const { return _state && _state->Is(LocationState::Inactive); }
    bool IsExiting() const { return _state && _state->Is(LocationState::Exiting); }
    // Inactive also before the machine exists.
    LocationState State() const { return _state ? _state->CurrentState() : LocationState::Inactive; }
    engine::Camera* Cam() const;
    void SetCam(engine::Camera* camera);
    engine::Light* Light() const;
    void SetLight(engine::Light* light);
    bool Terminated() const { return _terminated; }
    // Conversions with the place's camera (zero results without one).
    engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const;
    engine::Vector3 ScreenToWorldPoint(const engine::Vector3& screen) const;
    engine::Ray ScreenPointToRay(const engine::Vector2& screen) const;

    // Listener of GameStartUpComplete for a place scene opened on its own.
    void HandleCoreInitialized();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpStates();
    void SetState(LocationState state);
    engine::Routine BaseInitialize();
    void BaseEnter();
    void BaseExit();
    engine::Routine LoadMainSceneAsync();

    std::string _name;
    std::shared_ptr<SaveSet> _saveState;
    std::unique_ptr<EnumStates<LocationState>> _state;
    bool _travelingBack = false;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Light> _light;
    bool _terminated = false;
    bool _listeningStartUp = false;
};
