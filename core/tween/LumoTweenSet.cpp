/*
 * Plays tracks side by side and takes the set from Play to one of its endings. Play runs the start
 * actions, joins the running list and begins the tracks; Tick scales the frame delta, waits out a
 * pending delay and passes the same delta to the tracks in creation order. End, Kill and ForceEnd
 * leave the running list and differ in which actions still run. A callback may stop or replay the
 * set, so Play and Tick return once _run differs from their copy.
 */
#include "core/tween/LumoTweenSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenVisualizer.h"
#include "engine/core/Log.h"

LumoTweenSet::LumoTweenSet(Passkey, std::string tag) : _cold(std::make_unique<Cold>(std::move(tag))) {}

LumoTweenSet::~LumoTweenSet() = default;

// Built in the set's storage, whose blocks never move, so the raw pointers in trackOrder and in
// the _nextTrack chain stay valid while the map owns the track. The map sorts by index but ticks
// follow the chain: track 5 made before track 2 ticks first.
LumoTweenTrack* LumoTweenSet::Track(int index, bool createIfNotFound) {
    auto it = _cold->tracks.find(index);
    if (it != _cold->tracks.end()) return it->second.get();
    if (!createIfNotFound) return nullptr;
    void* place = _cold->storage.Allocate(sizeof(LumoTweenTrack), alignof(LumoTweenTrack));
    auto* track = new (place) LumoTweenTrack(this, index);
    _cold->tracks.emplace(index, TrackPtr(track));
    _cold->trackOrder.push_back(track);
    (_cold->lastTrack ? _cold->lastTrack->_nextTrack : _firstTrack) = track;
    _cold->lastTrack = track;
    return track;
}

void LumoTweenSet::Play() {
    if (mActive) {
        engine::Log::Warning("This Tween Comp is already Active and cannot be played again.");
        return;
    }
    if (_cold->tracks.empty()) {
        engine::Log::Warning("You cannot play this Comp because it does not contain any tracks.");
        return;
    }
    const std::shared_ptr<LumoTweenSet> self = shared_from_this();  // callbacks may drop the caller's pointer
    std::vector<TweenAction> startActions;
    // Swapped out first, so a start action that adds another does not disturb this loop; the new
    // one waits for the next Play.
    startActions.swap(_cold->startActions);
    for (auto& action : startActions) action();
    LumoTween::PlaySet(self);
    mActive = true;
    const unsigned long long run = ++_run;
    // Counted by index because an action run by Begin may add a track, which can reallocate
    // trackOrder.
    for (size_t i = 0; i < _cold->trackOrder.size(); ++i) {
        _cold->trackOrder[i]->Begin();
        if (_run != run) return;  // a clip's action stopped the set
    }
}

void LumoTweenSet::Play(float timeScale) {
    mTimeScale = timeScale;
    Play();
}

void LumoTweenSet::Pause() {
    mActive = false;
    ++_run;
}

void LumoTweenSet::SetDelay(float delay) {
    if (std::fabs(delay) <= 8.0f * std::numeric_limits<float>::denorm_min()) {
        mDelaySet = false;
        return;
    }
    if (mActive) {
        engine::Log::Warning("You canot set a delay once the TweenSet has started playing");
        mDelaySet = false;
        return;
    }
    mDelaySet = true;
    mDelay = delay;
    mDelayTicker = 0.0f;
}

void LumoTweenSet::SetStartAction(TweenAction action) {
    if (action) _cold->startActions.push_back(std::move(action));
}

void LumoTweenSet::SetEndAction(TweenAction action) {
    if (action) _cold->endActions.push_back(std::move(action));
}

void LumoTweenSet::Kill() {
    const std::shared_ptr<LumoTweenSet> self = shared_from_this();
    _cold->endActions.clear();
    mActive = false;
    ++_run;
    StopTracks();
    LumoTween::EndSet(self);
    RemoveVisualizer();
}

void LumoTweenSet::ForceEnd() {
    engine::Log::Info("Force Ends Set: " + _cold->tag + " - Active: " + (mActive ? "True" : "False"));
    const std::shared_ptr<LumoTweenSet> self = shared_from_this();
    mActive = false;
    ++_run;
    StopTracks();
    // The set leaves the list before its end actions run, so they find it inactive and Play is not
    // refused as already active.
    LumoTween::EndSet(self);
    RunEndActions();
    RemoveVisualizer();
}

void LumoTweenSet::Visualize(float height) {
    RemoveVisualizer();
    mVisualizer = LumoTweenVisualizer::Display(shared_from_this(), height);
}

float LumoTweenSet::Length() const {
    float length = 0.0f;
    for (const auto& [index, track] : _cold->tracks) length = std::max(length, track->Length());
    return length;
}

void LumoTweenSet::Tick(float frameDelta) {
    if (!mActive) return;
    const float d = frameDelta * mTimeScale;
    if (mDelaySet) {
        // The delay runs in scaled time: with a delay of 0.6 and scaled deltas of 0.25 the ticker
        // reads 0.25, 0.5, 0.75, so the third tick starts the tracks and hands them the full 0.25.
        mDelayTicker += d;
        if (mDelayTicker < mDelay) return;
        mDelaySet = false;  // the whole delta goes on
    }
    const unsigned long long run = _run;
    for (LumoTweenTrack* track = _firstTrack; track; track = track->_nextTrack) {
        const bool finished = track->Tick(d);
        if (_run != run) return;  // stopped, paused or played again by a callback
        // A track returns true only in the tick it finishes. If it was the last one running, the
        // set ends here.
        if (finished && AllTracksComplete()) {
            End();
            return;
        }
    }
    // Tracks that completed without reporting it (no clips, or killed one by one).
    if (AllTracksComplete())
        End();
    else if (mVisualizer)
        mVisualizer->Update();
}

void LumoTweenSet::End() {
    const std::shared_ptr<LumoTweenSet> self = shared_from_this();
    mActive = false;
    ++_run;
    LumoTween::EndSet(self);
    RunEndActions();
    RemoveVisualizer();
}

bool LumoTweenSet::AllTracksComplete() const {
    for (const LumoTweenTrack* track = _firstTrack; track; track = track->_nextTrack)
        if (!track->Complete()) return false;
    return true;
}

void LumoTweenSet::StopTracks() {
    // The tracks' end actions are dropped for good: a later Play runs without them unless they are
    // set again.
    for (LumoTweenTrack* track : _cold->trackOrder) track->Kill();
}

void LumoTweenSet::RunEndActions() {
    // Taken out first: each runs exactly once, and actions added meanwhile wait for the next end.
    std::vector<TweenAction> endActions;
    endActions.swap(_cold->endActions);
    for (auto& action : endActions) action();
}

void LumoTweenSet::RemoveVisualizer() {
    std::shared_ptr<LTSetViz> view;
    view.swap(mVisualizer);
    LumoTweenVisualizer::RemoveVizualization(view);
}
