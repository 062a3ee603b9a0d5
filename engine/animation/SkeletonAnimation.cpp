/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a queue, and reports
 * events and completions to listeners. SetAnimation and AddAnimation build entries through
 * MakeEntry and place them on a track. Step moves the entries on through Advance, lets queued ones
 * take over, and calls listeners only after all tracks have moved, so listeners may freely change
 * tracks. Entries are shared with callers and with pending notices; the _stopped flag is what
 * silences notices of an entry that was cleared or replaced.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Tolerance in seconds for comparing times, so that rounding in summed steps neither loses nor
// repeats an event at a boundary.
constexpr double kEpsilon = 1e-7;
// Highest track index accepted, itself included; it bounds how far TrackAt can grow _tracks.
constexpr int kMaxTrack = 1000;
// At most this many passes of a looping entry are reported in one step.
constexpr int kMaxPassesPerStep = 64;

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Awake() {
    if (!meshRenderer()) gameObject()->AddComponent<MeshRenderer>();
}

void SkeletonAnimation::OnEnable() { Services::Get<AnimationSystem>().Add(this); }

// Find is used here and in OnDestroy, with a null check, so that teardown also works when the
// system is no longer registered.
void SkeletonAnimation::OnDisable() {
    if (auto* system = Services::Find<AnimationSystem>()) system->Remove(this);
}

void SkeletonAnimation::OnDestroy() {
    if (auto* system = Services::Find<AnimationSystem>()) system->Remove(this);
    ClearTracks();
}

// Old entries are stopped before the new pose is applied. With null data the tracks are emptied
// but the transforms stay as they are, since SetToSetupPose returns early.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    ClearTracks();
    SetToSetupPose();
    if (_data && !_data->defaultAnimation.empty()) SetAnimation(0, _data->defaultAnimation, _loop);
}

// A NaN or infinite scale becomes 0, which halts playback instead of spoiling every entry's time.
void SkeletonAnimation::SetTimeScale(float scale) { _timeScale = std::isfinite(scale) ? scale : 0.0f; }

std::string SkeletonAnimation::AnimationName() const {
    auto current = GetCurrent(0);
    return current ? current->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    if (name.empty()) {
        ClearTrack(0);
        return;
    }
    auto current = GetCurrent(0);
    // Naming the animation that is already current does not restart it, even when it has finished,
    // because a finished entry stays current. A changed _loop does restart it.
    if (current && current->animationName() == name && current->loop == _loop) return;
    SetAnimation(0, name, _loop);
}

// Growing _tracks may move its elements, so a Track pointer must not be kept across a call that
// creates a track.
SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track, bool create) {
    if (track < 0 || track > kMaxTrack) return nullptr;
    if (static_cast<size_t>(track) >= _tracks.size()) {
        if (!create) return nullptr;
        _tracks.resize(static_cast<size_t>(track) + 1);
    }
    return &_tracks[static_cast<size_t>(track)];
}

// Returns null with a warning for a track out of range or an unknown name. `what` names the
// calling operation in the log.
std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop, const char* what) {
    if (track < 0 || track > kMaxTrack) {
        Log::Warning("[Anim] '" + this->name() + "': " + what + " on track " + std::to_string(track) + " is refused.");
        return nullptr;
    }
    const SkeletonData::Animation* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Warning("[Anim] '" + this->name() + "' has no skeleton animation '" + name + "' (" + what + ").");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    // The entry holds its own copy of the animation, so it stays usable by whoever keeps it after
    // the skeleton data is replaced.
    entry->_animation = *animation;
    entry->_track = track;
    entry->loop = loop;
    return entry;
}

void SkeletonAnimation::Stop(TrackEntry& entry) {
    entry._playing = false;
    entry._stopped = true;
}

// With stopPrevious false the previous entry ends without being marked stopped, so its completion
// gathered in the same step still reaches the listeners.
void SkeletonAnimation::StartEntry(Track& track, std::shared_ptr<TrackEntry> entry, bool stopPrevious) {
    if (track.current) {
        track.current->_playing = false;
        if (stopPrevious) Stop(*track.current);
    }
    track.current = std::move(entry);
    track.current->_playing = true;
    track.current->_time = 0.0;
    // Makes the first Advance include time 0, so an event placed at the very start is reported.
    track.current->_begun = false;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    // Made before the track is touched: a refused request leaves the current entry and the queue
    // as they were. Success also proves the index is in range, so TrackAt cannot return null
    // below.
    auto entry = MakeEntry(track, name, loop, "SetAnimation");
    if (!entry) return nullptr;
    Track& t = *TrackAt(track, true);
    for (auto& queued : t.queue) Stop(*queued);
    t.queue.clear();
    StartEntry(t, entry, true);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop, "AddAnimation");
    if (!entry) return nullptr;
    Track& t = *TrackAt(track, true);
    if (!std::isfinite(delay)) delay = 0.0f;
    const std::shared_ptr<TrackEntry>& last = !t.queue.empty() ? t.queue.back() : t.current;
    // With nothing to wait for, the entry becomes current at once and Advance counts its delay
    // down before time runs.
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        StartEntry(t, entry, true);
        return entry;
    }
    // A positive delay counts from the start of the entry before. Zero or less is measured from
    // that entry's end, or from the end of its running pass if it loops. With an end of 2 and a
    // looping entry at time 5, the pass ends at 2 * (1 + 2) = 6, so a delay of -0.5 becomes 5.5.
    // Without looping, an entry already past its end gives its present time, so the new one
    // follows directly.
    if (delay <= 0.0f) {
        const double d = last->animationEnd();
        if (d > 0.0)
            delay += static_cast<float>(last->loop ? d * (1.0 + std::floor(last->_time / d)) : std::max(d, last->_time));
        delay = std::max(0.0f, delay);
    }
    entry->delay = delay;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(track)].current;
}

// Stopping the entries, not just dropping them, matters because notices and callers may still hold
// them.
void SkeletonAnimation::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    if (t->current) Stop(*t->current);
    for (auto& queued : t->queue) Stop(*queued);
    t->current.reset();
    t->queue.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) ClearTrack(i);
    _tracks.clear();
}

void SkeletonAnimation::SetToSetupPose() {
    if (!_data) return;
    for (const auto& bone : _data->setupPose) {
        // An empty path means this object's own transform; bones not found in the hierarchy are
        // skipped.
        Transform* t = bone.path.empty() ? transform() : transform()->Find(bone.path);
        if (!t) continue;
        t->SetLocalPosition(bone.position);
        t->SetLocalEulerAngles(Vector3(0.0f, 0.0f, bone.rotation));
        t->SetLocalScale(bone.scale);
    }
}

int SkeletonAnimation::AddCompleteListener(CompleteListener listener) {
    if (!listener) return 0;
    // Both listener lists draw ids from the same counter, and 0 is returned for an empty listener.
    _completeListeners.emplace_back(++_nextListenerId, std::move(listener));
    return _nextListenerId;
}

bool SkeletonAnimation::RemoveCompleteListener(int id) {
    for (auto it = _completeListeners.begin(); it != _completeListeners.end(); ++it)
        if (it->first == id) {
            _completeListeners.erase(it);
            return true;
        }
    return false;
}

int SkeletonAnimation::AddEventListener(EventListener listener) {
    if (!listener) return 0;
    _eventListeners.emplace_back(++_nextListenerId, std::move(listener));
    return _nextListenerId;
}

bool SkeletonAnimation::RemoveEventListener(int id) {
    for (auto it = _eventListeners.begin(); it != _eventListeners.end(); ++it)
        if (it->first == id) {
            _eventListeners.erase(it);
            return true;
        }
    return false;
}

MeshRenderer* SkeletonAnimation::meshRenderer() const { return GetComponent<MeshRenderer>(); }

int SkeletonAnimation::sortingOrder() const {
    const MeshRenderer* r = meshRenderer();
    return r ? r->sortingOrder() : 0;
}

// Adds a renderer when there is none, so the order is not lost.
void SkeletonAnimation::SetSortingOrder(int order) {
    MeshRenderer* r = meshRenderer();
    if (!r) r = gameObject()->AddComponent<MeshRenderer>();
    r->SetSortingOrder(order);
}

// Advances one entry, noting the events passed and the completions, in time order.
void SkeletonAnimation::Advance(TrackEntry& entry, double dt, std::vector<Notice>& notices) {
    // Only the time left after the delay is played: a delay of 0.3 with a step of 0.5 starts the
    // entry and moves it to 0.2.
    if (entry.delay > 0.0f) {  // a delayed start on an empty track
        const double wait = std::min<double>(entry.delay, dt);
        entry.delay -= static_cast<float>(wait);
        dt -= wait;
        if (entry.delay > 0.0f) return;
        entry.delay = 0.0f;
    }
    const double from = entry._time;
    // After the first call the start of the range is excluded and its end included, so an event
    // exactly on a step boundary is reported once.
    const bool includeFrom = !entry._begun;
    entry._begun = true;
    entry._time = std::max(0.0, entry._time + dt);
    const double to = entry._time;
    const double d = entry._animation.duration;
    const auto& events = entry._animation.events;
    // Finds the owning pointer, so that each notice keeps its entry alive. This relies on the
    // entry being the current one of its track; Step skips notices with a null entry.
    auto shared = [&] {
        for (auto& track : _tracks)
            if (track.current.get() == &entry) return track.current;
        return std::shared_ptr<TrackEntry>();
    }();
    auto inRange = [&](double t) { return (includeFrom ? t >= from - kEpsilon : t > from + kEpsilon) && t <= to + kEpsilon; };
    if (!entry.loop || d <= 0.0) {
        for (size_t e = 0; e < events.size(); ++e)
            if (events[e].time <= d + kEpsilon && inRange(events[e].time)) notices.push_back({shared, static_cast<int>(e)});
        // A zero-length animation completes on each step when looping, otherwise once. With a
        // length, completion comes in the step that reaches it: at length 1, moving from 0.9 to
        // 1.1 completes, and moving on from 1.1 does not.
        if (d <= 0.0 ? (entry.loop || entry._completions == 0) : (from < d - kEpsilon || includeFrom) && to + kEpsilon >= d) {
            ++entry._completions;
            notices.push_back({shared, -1});
        }
        return;
    }
    // Each pass touched by the step is walked, its events first and then its end. With length 1,
    // moving from 0.8 to 2.3 walks passes 0 to 2: an event at 0.5 is reported once, at 1.5, and
    // the ends at 1 and 2 give two completions.
    const double firstPass = std::floor((from - kEpsilon) / d);
    const double lastPass = std::floor((to + kEpsilon) / d);
    for (double pass = std::max({0.0, firstPass, lastPass - kMaxPassesPerStep}); pass <= lastPass; pass += 1.0) {
        for (size_t e = 0; e < events.size(); ++e)
            if (inRange(pass * d + events[e].time)) notices.push_back({shared, static_cast<int>(e)});
        const double end = (pass + 1.0) * d;
        if (end > from + kEpsilon && end <= to + kEpsilon) {
            ++entry._completions;
            notices.push_back({shared, -1});
        }
    }
}

void SkeletonAnimation::Step(float deltaTime) {
    const double dt = static_cast<double>(deltaTime) * _timeScale;
    std::vector<Notice> notices;
    for (auto& track : _tracks) {
        if (!track.current) continue;
        Advance(*track.current, dt * track.current->timeScale, notices);
        // A queued entry takes over once its delay (from the current entry's start) has passed.
        while (!track.queue.empty() && track.current->_time + kEpsilon >= track.queue.front()->delay) {
            std::shared_ptr<TrackEntry> next = track.queue.front();
            track.queue.erase(track.queue.begin());
            const double over = std::max(0.0, track.current->_time - next->delay);
            // The wait is already over; left in place, the delay would be waited out a second time
            // by Advance.
            next->delay = 0.0f;
            StartEntry(track, next, false);
            Advance(*next, over, notices);
        }
    }
    if (notices.empty()) return;

    // A listener may destroy this component, so the reference is tested before each notice and
    // each call.
    Ref<SkeletonAnimation> self(this);
    const bool logging = AnimationSystem::Logging();
    for (const Notice& n : notices) {
        if (!self) return;
        if (!n.entry || n.entry->_stopped) continue;  // cleared or replaced by a listener
        TrackEntry& entry = *n.entry;
        if (n.event < 0) {
            if (logging) AnimationSystem::LogLine(this, "complete " + entry.animationName());
            // The ids are noted first because a listener may add or remove listeners. One added
            // now waits for the next notice, and one removed meanwhile is skipped by the lookup
            // below.
            std::vector<int> ids;
            for (auto& l : _completeListeners) ids.push_back(l.first);
            for (int id : ids) {
                if (!self) return;
                auto it = std::find_if(_completeListeners.begin(), _completeListeners.end(),
                                       [id](const auto& l) { return l.first == id; });
                if (it == _completeListeners.end()) continue;
                // Calls a copy, so a listener that removes itself does not destroy the function
                // while it runs.
                CompleteListener listener = it->second;
                AnimationSystem::Guarded(this, "a completion listener", [&] { listener(entry); });
            }
        } else {
            const SkeletonEvent event = entry.animation().events[static_cast<size_t>(n.event)];
            if (logging) AnimationSystem::LogLine(this, "event " + event.name);
            std::vector<int> ids;
            for (auto& l : _eventListeners) ids.push_back(l.first);
            for (int id : ids) {
                if (!self) return;
                auto it = std::find_if(_eventListeners.begin(), _eventListeners.end(),
                                       [id](const auto& l) { return l.first == id; });
                if (it == _eventListeners.end()) continue;
                EventListener listener = it->second;
                AnimationSystem::Guarded(this, "an event listener", [&] { listener(entry, event); });
            }
        }
    }
}

// Gives one line for the component and one for each track in use, with queued animations in the
// order they will play.
std::string SkeletonAnimation::Describe() const {
    std::string out = "Skeleton on '" + name() + "'";
    if (!_data) return out + ": no skeleton data\n";
    out += ": data \"" + _data->name() + "\", time scale " + Number(_timeScale) + ", loop " + (_loop ? "true" : "false") +
           ", sorting order " + std::to_string(sortingOrder()) + (isActiveAndEnabled() ? "" : ", not playing") + "\n";
    for (size_t i = 0; i < _tracks.size(); ++i) {
        const Track& t = _tracks[i];
        if (!t.current && t.queue.empty()) continue;
        out += "  track " + std::to_string(i);
        if (t.current)
            out += " " + t.current->animationName() + " " + Number(t.current->animationTime()) + " of " +
                   Number(t.current->animationEnd()) + (t.current->loop ? " loop" : "") + ", completions " +
                   std::to_string(t.current->completions());
        for (const auto& q : t.queue) out += ", then " + q->animationName();
        out += "\n";
    }
    return out;
}

}  // namespace engine
