#pragma once
// LumoTween::Set: a running animation of tracks played side by side, with a tag, a start delay,
// a time scale and start and end actions. Made by LumoTween::CreateSet or a one-shot call and
// owned jointly by the running list (from Play until it ends, is killed or force-ended) and by
// every caller that keeps the returned pointer.
//
// States: built (not running) -> running (Play; "delayed" while a delay is pending) -> paused
// (Pause; still in the running list) -> finished (natural end, Kill or ForceEnd). Play on a
// paused or finished set starts every track again from its first clip.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tween/LumoTweenStorage.h"
#include "core/tween/LumoTweenTrack.h"
#include "core/tween/LumoTweenType.h"

class LTSetViz;
class LumoTween;

class LumoTweenSet : public std::enable_shared_from_this<LumoTweenSet> {
    struct Passkey {};

public:
    // Made only through LumoTween.
    LumoTweenSet(Passkey, std::string tag);
    ~LumoTweenSet();
    LumoTweenSet(const LumoTweenSet&) = delete;
    LumoTweenSet& operator=(const LumoTweenSet&) = delete;

    // The track with that index; when there is none it is created (last in the tick order), or
    // nullptr is returned when createIfNotFound is false. Indices are free numbers.
    LumoTweenTrack* Track(int index, bool createIfNotFound = true);
    LumoTweenTrack* AddTrack(int index) { return Track(index, true); }

    // Runs the start actions, joins the running list and starts every track from its first clip
    // (which takes its start values now, also behind a delay). Refused with a warning for a
    // playing set or a set without tracks. End actions never run inside Play.
    void Play();
    // Sets the time scale, then plays.
    void Play(float timeScale);
    // Inactive, not ticked, still in the running list.
    void Pause();
    // Multiplier of the frame delta, read at every tick. 1 for a new set.
    void SetTimeScale(float scale) { mTimeScale = scale; }
    // A start delay in seconds of the set's scaled time, for a set not yet playing. 0 clears a
    // pending delay; on a playing set it warns and clears a pending delay.
    void SetDelay(float delay);
    // Append an action, run in the order added at the next Play / when the set ends or is
    // force-ended. An empty action is ignored.
    void SetStartAction(TweenAction action);
    void SetEndAction(TweenAction action);
    // Stops the set: no clip applies its end value and no action of any kind runs.
    void Kill();
    // Stops the set where its clips left the objects and runs only the set's end actions.
    void ForceEnd();
    // Gives the set a debug view at that height (LumoTweenVisualizer), updated at the end of each
    // tick and removed when the set ends, is killed or force-ended.
    void Visualize(float height);

    bool Active() const { return mActive; }
    const std::string& Tag() const { return _cold->tag; }
    int TrackCount() const { return static_cast<int>(_cold->tracks.size()); }
    using TrackPtr = LumoTweenStorage::Ptr<LumoTweenTrack>;
    const std::map<int, TrackPtr>& Tracks() const { return _cold->tracks; }
    // The greatest length of its tracks, 0 without tracks.
    float Length() const;
    // The tracks in the order they were made (the tick order).
    const std::vector<LumoTweenTrack*>& TrackOrder() const { return _cold->trackOrder; }

private:
    friend class LumoTween;
    friend class LumoTweenTrack;

    // One engine tick with the frame delta.
    void Tick(float frameDelta);
    // Natural end: leaves the running list and runs the end actions.
    void End();
    bool AllTracksComplete() const;
    // Drops every track's end action and marks it complete.
    void StopTracks();
    void RunEndActions();
    void RemoveVisualizer();

    // What every tick reads comes first.
    bool mActive = false;
    bool mDelaySet = false;
    bool _inRunningList = false;
    float mTimeScale = 1.0f;
    float mDelay = 0.0f;
    float mDelayTicker = 0.0f;
    // Changes whenever the set is played, paused, ended, killed or force-ended, so that a tick
    // interrupted by one of its own callbacks goes no further.
    unsigned long long _run = 0;
    LumoTweenTrack* _firstTrack = nullptr;  // the tick order, linked through the tracks

    // What only builders, plays and ends read, out of line so that running sets lie close.
    struct Cold {
        explicit Cold(std::string tag) : tag(std::move(tag)) {}
        // The tracks and their clips live here, together; it outlives them.
        LumoTweenStorage storage;
        std::vector<TweenAction> endActions;
        std::vector<TweenAction> startActions;
        std::map<int, TrackPtr> tracks;
        std::vector<LumoTweenTrack*> trackOrder;  // creation order, the tick order
        LumoTweenTrack* lastTrack = nullptr;
        std::string tag;
    };
    std::unique_ptr<Cold> _cold;
    std::shared_ptr<LTSetViz> mVisualizer;
};
