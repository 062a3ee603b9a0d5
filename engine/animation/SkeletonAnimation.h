#pragma once
// SkeletonAnimation: a stand-in for a 2D skeletal animation runtime. Plays the named animations
// of its SkeletonData on numbered tracks, steps once a frame in the animation stage (after the
// animators) by the frame's scaled time times `timeScale` and each entry's own time scale, and
// reports completions and events to listeners.
//
// A step advances every track's entry (the first step of an entry includes time 0); events fire
// for the times the step passed, on every pass of a loop; a looping entry completes at the end of
// every pass, one that does not loop once at its end (it then holds there). A queued entry
// (AddAnimation) takes over once its delay has passed. Listeners are told after every track has
// been advanced, in time order; changes they make apply from the next step; an entry cleared or
// replaced by a listener tells nothing more. A listener added during a notification is first
// called at the next one; a listener added twice is called twice.
//
// Draw order goes through the MeshRenderer on the skeleton's object: a skeleton adds one when it
// awakes (or when its order is first set) unless its object has one, and `sortingOrder` reads and
// sets that renderer's order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Component.h"

namespace engine {

class MeshRenderer;

class SkeletonAnimation : public Component {
public:
    using CompleteListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Resets to the setup pose, clears the tracks and plays the default animation on track 0
    // (with `loop`).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return _data; }

    // Track 0's animation ("" when none). Setting it plays that animation on track 0 with
    // `loop`, unless it is playing there already with that loop flag; "" clears track 0.
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Plays the animation on the track now, from its start, replacing what played there and
    // what was queued. Null (with a warning) for a name the data does not have.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation after the track's last entry: it starts `delay` seconds after that
    // entry began, or for a delay of 0 or less at the end of that entry (of its present pass,
    // when it loops) plus `delay`. On an empty track it starts now, waiting `delay` seconds
    // when above 0.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTracks();
    void ClearTrack(int track);
    // Puts the bones found under this object back to the data's setup pose.
    void SetToSetupPose();

    // Each returns an id for the matching Remove call.
    int AddCompleteListener(CompleteListener listener);
    bool RemoveCompleteListener(int id);
    int AddEventListener(EventListener listener);
    bool RemoveEventListener(int id);

    // The mesh renderer's order in its sorting layer (0 while the object has none).
    int sortingOrder() const;
    void SetSortingOrder(int order);
    // The MeshRenderer on the skeleton's object, or null.
    MeshRenderer* meshRenderer() const;

    // The tracks, for the runner's `anim` command.
    std::string Describe() const;

    // One step by `deltaTime` seconds of frame time; the animation stage calls it once a frame.
    void Step(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        int event = -1;  // -1: completion
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop, const char* what);
    Track* TrackAt(int track, bool create);
    // `entry` takes the track; the entry it replaces stops (cleared or replaced) or, when the
    // queue moves on, just ends.
    void StartEntry(Track& track, std::shared_ptr<TrackEntry> entry, bool stopPrevious);
    static void Stop(TrackEntry& entry);
    void Advance(TrackEntry& entry, double dt, std::vector<Notice>& notices);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    bool _loop = false;
    float _timeScale = 1.0f;
    std::vector<std::pair<int, CompleteListener>> _completeListeners;
    std::vector<std::pair<int, EventListener>> _eventListeners;
    int _nextListenerId = 0;
};

}  // namespace engine
