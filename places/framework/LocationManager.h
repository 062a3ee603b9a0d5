#pragma once
// The place service: moves the app from one place (a scene beside "Main" whose root carries a
// LocationController) to the next, behind the loading screen.
//
// A change runs through the states of the machine "LocationManager": "Ready" -> "Unloading" (the
// navigation bar is hidden, the old place exits, LocationLeaving is sent, the loading screen
// covers the screen, the old place is terminated and its scene unloaded) -> "Loading" (the new
// scene loads beside "Main"; its place takes its record set, initialises, the change's end
// actions run, LocationInitialized follows a frame later) -> "Finishing" (LocationEnterFinishing;
// the new place enters while the loading screen leaves) -> "Ready" (the next queued change, or
// LocationEnterComplete and the navigation bar). The first change of a run skips "Unloading".
// A request made during "Unloading" retargets the running change; one made later waits in the
// queue and runs from "Ready", from the place current then.
//
// Failures never leave the screen covered: a load that fails goes back to the place left (its
// end actions get false), or, on the first change of a run, uncovers the screen and ends in
// "Ready"; an unload that fails goes on to "Loading" as if the scene were gone. A scene that is
// loaded already (the core scene "Main") is never loaded again, and a loaded scene whose place
// holds no place, or whose place does not report within kInitializingTimeLimit, is unloaded again: both
// fail as a failed load does. A back step to a
// parent that is no scene warns and changes nothing.
//
// Data for the next place travels in the record "Destination" of the record set filed under the
// sending place's name ("Main" before any place). The manager also keeps what places hand to one
// another: the focus pet, the remembered pet positions and handles to the active scroll scene and
// painting surfaces, which it only stores.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/saves/SaveSet.h"
#include "core/managers/ManagerBase.h"
#include "core/states/SimpleStates.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "places/framework/LocationChangeCallback.h"
#include "places/framework/LocationController.h"
#include "places/framework/Orientation.h"

namespace engine {
class AudioListener;
}
class ScrollScene;
class SurfaceManager;

class LocationManager : public ManagerBase {
public:
    // One requested change.
    struct TransitionRequest {
        std::string Destination;   // empty: only unload the current place
        std::string FromLocation;  // empty when there was no place
        std::vector<LocationChangeCallback> EndActions;  // empty entries are skipped
        std::shared_ptr<engine::AsyncOperation> AsyncLoad;
        std::shared_ptr<engine::AsyncOperation> AsyncUnload;
        bool TransitionSuccess = false;  // set when the new place reports its initialisation
        bool TravelingBack = false;
        bool HideLoadingScreen = false;
        bool LoadFailed = false;  // the destination could not be loaded: the end actions get false
        std::string AwaitedPlace;   // the loaded scene whose place is to report, while it may
        bool PlaceReported = false;  // that place has reported its initialisation

        // endAction is the first entry of EndActions, even when it is empty.
        TransitionRequest(std::string from, std::string to, LocationChangeCallback endAction);
    };

    static constexpr float kFinishingTimeLimit = 5.0f;
    // The longest a loaded scene's place may take to report (unscaled seconds); a scene with no
    // place never does.
    static constexpr float kInitializingTimeLimit = 10.0f;
    static constexpr const char* kFirstSetName = "Main";

    // What places hand to one another; the manager only stores it.
    std::string FocusPet;
    engine::Ref<::SurfaceManager> ActiveSurfaceManager;
    engine::Ref<::ScrollScene> ActiveScrollScene;

    // Scene data: an audio listener of "Main", on while no place is loaded (may be none).
    void SetDefaultAudioListener(engine::AudioListener* listener);

    // Place changes.
    void GoTo(const std::string& location, LocationChangeCallback endAction = {}, bool goingBack = false,
              bool hideLoadingScreen = false);
    void GoBack(LocationChangeCallback endAction = {});
    void UnloadCurrentScene(LocationChangeCallback onComplete = {});

    // Destination data. Text goes to the set of the current place, or "Main" without one; the
    // other forms write nothing without a current place.
    void SetDestinationData(const std::string& key, const std::string& value);
    void SetDestinationData(const std::string& key, const char* value);  // null: the empty text
    void SetDestinationData(const std::string& key, int32_t value);
    void SetDestinationData(const std::string& key, float value);
    void SetDestinationData(const std::string& key, bool value);
    // The set filed under the name, made empty when missing; none with force false unless the
    // running change travels back.
    std::shared_ptr<SaveSet> GetLocationStateSave(const std::string& name, bool force);

    // Called by the place controller.
    void NewSceneLoaded(LocationController* ctrl);
    // A routine on the manager: logs, lets the change's end actions run, and a frame later enters
    // "Finishing" and runs the entry action.
    engine::Routine NewSceneInitialized(engine::Ref<LocationController> ctrl, bool success,
                                        std::function<void()> entryAction);

    // Queries.
    LocationController* CurrentLocation() const { return _currentLocation.Get(); }
    LocationController* GetCurrentLocationController() const { return _currentLocation.Get(); }
    template <class T>
    T* GetCurrentLocation() const {
        return dynamic_cast<T*>(_currentLocation.Get());
    }
    // Empty when there is no current place.
    std::string CurrentLocationName() const;
    std::string CurrentLocationParentName() const;
    engine::Ref<::SurfaceManager> FindSurfaceManager() const;
    void RememberPetPositions(std::map<std::string, Orientation> positions) { _petMemory = std::move(positions); }
    const std::map<std::string, Orientation>& GetPetPositions() const { return _petMemory; }
    // The machine's state ("" before initialisation).
    std::string StateName() const { return _state ? _state->CurrentState() : std::string(); }
    const std::shared_ptr<TransitionRequest>& CurrentTransition() const { return _currentTransition; }
    size_t QueuedCount() const { return _transitionQueue.size(); }

    engine::Routine Initialize() override;
    // Not supported: fails the manager.
    engine::Routine Shutdown() override;

private:
    void EnterUnloading();
    void EnterLoading();
    void EnterFinishing();
    void EnterReady();
    void ShowLoadingScreen(const std::shared_ptr<TransitionRequest>& request, bool forLoading);
    void LeftLocation(const std::shared_ptr<TransitionRequest>& request, engine::Ref<LocationController> leaving);
    engine::Routine UnloadRoutine(std::shared_ptr<TransitionRequest> request);
    engine::Routine LoadRoutine(std::shared_ptr<TransitionRequest> request);
    engine::Routine FinishingRoutine(std::shared_ptr<TransitionRequest> request);
    engine::Routine ReleaseUnusedAssets();
    // Hides the loading screen, then enters "Ready".
    void HideLoadingScreenThenReady();
    void ShowNavigationBar();
    void SetListener(bool on);
    static void RunEndActions(TransitionRequest& request, bool success);
    static void LogProgress(const std::string& scene, const char* what, float progress);

    engine::Ref<engine::AudioListener> _defaultAudioListener;
    std::unique_ptr<SimpleStates> _state;
    engine::Ref<LocationController> _currentLocation;
    std::deque<std::shared_ptr<TransitionRequest>> _transitionQueue;
    std::shared_ptr<TransitionRequest> _currentTransition;
    std::map<std::string, std::shared_ptr<SaveSet>> _locationStateHistory;
    std::map<std::string, Orientation> _petMemory;
};
