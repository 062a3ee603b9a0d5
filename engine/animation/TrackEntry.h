#pragma once
// TrackEntry: one animation playing (or queued) on a track of a SkeletonAnimation. Handed out
// as a shared handle: it stays readable after it ends or its skeleton is gone, and then simply
// stops changing (isPlaying() false).

#include <memory>
#include <string>

#include "engine/animation/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    const std::string& animationName() const { return _animation.name; }
    const SkeletonData::Animation& animation() const { return _animation; }
    int trackIndex() const { return _track; }
    // Seconds of one pass.
    float animationEnd() const { return _animation.duration; }

    bool loop = false;
    float timeScale = 1.0f;
    // Queued entries: seconds after the previous entry began (see SkeletonAnimation::AddAnimation).
    float delay = 0.0f;

    // Seconds since the entry began (every pass of a loop counted). Setting 0 restarts it; the
    // events at 0 fire again in the next step.
    float trackTime() const { return static_cast<float>(_time); }
    void SetTrackTime(float seconds);
    // Time within the current pass.
    float animationTime() const;
    // Passes completed so far.
    int completions() const { return _completions; }
    // On its track now (not queued, cleared or replaced).
    bool isPlaying() const { return _playing; }

private:
    friend class SkeletonAnimation;

    SkeletonData::Animation _animation;
    int _track = 0;
    double _time = 0.0;
    bool _begun = false;  // the first step includes time 0
    bool _playing = false;
    bool _stopped = false;  // cleared or replaced: tells its listeners nothing more
    int _completions = 0;
};

}  // namespace engine
