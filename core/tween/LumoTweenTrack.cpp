/*
 * Plays clips one after another and hands the time a finished clip did not use to the next one.
 * The Add methods build clips through Append; Begin starts the first, Tick updates the current
 * one, and NextPass decides past the last clip whether the track loops or completes. Actions may
 * stop the set or this track while a clip is being called, so Tick asks Interrupted before it goes
 * on.
 */
#include "core/tween/LumoTweenTrack.h"

#include <utility>

#include "core/tween/LumoTweenSet.h"

// Running sets lie closer the smaller their tracks are.
static_assert(sizeof(LumoTweenTrack) <= 64, "a track fits one cache line");

LumoTweenTrack::LumoTweenTrack(LumoTweenSet* set, int index)
    : mSet(set), mTrackIndex(index), _cold(std::make_unique<Cold>()) {}

LumoTweenTrack::~LumoTweenTrack() = default;

template <class C, class... Args>
C* LumoTweenTrack::Append(Args&&... args) {
    LumoTweenStorage::Ptr<C> clip = mSet->_cold->storage.New<C>(std::forward<Args>(args)...);
    C* raw = clip.get();
    // An index equal to the size means the track stands past its last clip (0 for an empty list),
    // so the new clip becomes current; otherwise _current stays as it is.
    if (mActiveIndex == static_cast<int>(_cold->clips.size())) _current = raw;
    mRunTime += raw->Length();
    // Counts only clips in the list, while Register raises mRunTime alone, so a length registered
    // from elsewhere cannot make NextPass loop over clips that take no time.
    _clipTime += raw->Length();
    _cold->clips.push_back(std::move(clip));
    return raw;
}

// Looks only at the clip added last: a wait or another kind of clip in between breaks the link and
// gives nullptr. The two types are the kinds the new clip may follow; AddMoveBy accepts one kind
// and passes it twice.
MoveByTweenClip* LumoTweenTrack::LinkableMoveBy(LumoTweenType first, LumoTweenType second) const {
    if (_cold->clips.empty()) return nullptr;
    auto* last = dynamic_cast<MoveByTweenClip*>(_cold->clips.back().get());
    if (!last) return nullptr;
    const LumoTweenType type = last->TweenType();
    return (type == first || type == second) ? last : nullptr;
}

WaitTweenClip* LumoTweenTrack::AddWait(float time, TweenAction endAction) {
    return Append<WaitTweenClip>(time, this, std::move(endAction));
}

FunctionClip* LumoTweenTrack::AddStepFunction(TweenFunction function, float time, EaseType ease,
                                              TweenAction endAction) {
    return Append<FunctionClip>(std::move(function), time, ease, this, std::move(endAction));
}

MoveToTweenClip* LumoTweenTrack::AddMoveTo(engine::GameObject* target, const engine::Vector3& position, float time,
                                           EaseType ease, TweenAction endAction) {
    return Append<MoveToTweenClip>(target, position, time, ease, false, this, std::move(endAction));
}

MoveToTweenClip* LumoTweenTrack::AddLocalMoveTo(engine::GameObject* target, const engine::Vector3& position,
                                                float time, EaseType ease, TweenAction endAction) {
    return Append<MoveToTweenClip>(target, position, time, ease, true, this, std::move(endAction));
}

MoveByTweenClip* LumoTweenTrack::AddMoveBy(engine::GameObject* target, const engine::Vector3& offset, float time,
                                           EaseType ease, TweenAction endAction) {
    MoveByTweenClip* previous = LinkableMoveBy(LumoTweenType::MoveBy, LumoTweenType::MoveBy);
    return Append<MoveByTweenClip>(target, offset, time, ease, false, false, previous, this,
                                   std::move(endAction));
}

MoveByTweenClip* LumoTweenTrack::AddMoveToModifier(engine::GameObject* target, const engine::Vector3& offset,
                                                   float time, EaseType ease, TweenAction endAction) {
    MoveByTweenClip* previous = LinkableMoveBy(LumoTweenType::MoveBy, LumoTweenType::MoveToModifier);
    return Append<MoveByTweenClip>(target, offset, time, ease, false, true, previous, this,
                                   std::move(endAction));
}

MoveByTweenClip* LumoTweenTrack::AddLocalMoveBy(engine::GameObject* target, const engine::Vector3& offset, float time,
                                                EaseType ease, TweenAction endAction) {
    // A modifier may come before a local move, but a clip of type MoveBy is not linked.
    MoveByTweenClip* previous = LinkableMoveBy(LumoTweenType::LocalMoveBy, LumoTweenType::MoveToModifier);
    return Append<MoveByTweenClip>(target, offset, time, ease, true, false, previous, this,
                                   std::move(endAction));
}

UIMoveByTweenClip* LumoTweenTrack::AddUIMoveBy(engine::RectTransform* rect, const engine::Vector3& offset, float time,
                                               EaseType ease, TweenAction endAction) {
    return Append<UIMoveByTweenClip>(rect, offset, time, ease, this, std::move(endAction));
}

UIFadeToTweenClip* LumoTweenTrack::AddUIFadeTo(engine::Graphic* graphic, float alpha, float time, EaseType ease,
                                               TweenAction endAction) {
    std::vector<engine::Ref<engine::Graphic>> graphics;
    // A null graphic leaves the list empty, yet the clip is still appended and keeps its place in
    // the sequence.
    if (graphic) graphics.emplace_back(graphic);
    return AddUIFade(std::move(graphics), alpha, time, ease, std::move(endAction));
}

UIFadeToTweenClip* LumoTweenTrack::AddUIFade(std::vector<engine::Ref<engine::Graphic>> graphics, float alpha,
                                             float time, EaseType ease, TweenAction endAction) {
    return Append<UIFadeToTweenClip>(std::move(graphics), alpha, time, ease, std::move(endAction));
}

SpriteFadeToTweenClip* LumoTweenTrack::AddSpriteFadeTo(engine::SpriteRenderer* sprite, float alpha, float time,
                                                       EaseType ease, TweenAction endAction) {
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    if (sprite) sprites.emplace_back(sprite);
    return Append<SpriteFadeToTweenClip>(std::move(sprites), alpha, time, ease, std::move(endAction));
}

SpriteFadeToTweenClip* LumoTweenTrack::AddSpriteFadeTo(const std::vector<engine::SpriteRenderer*>& sprites, float alpha,
                                                       float time, EaseType ease, TweenAction endAction) {
    return Append<SpriteFadeToTweenClip>(
        std::vector<engine::Ref<engine::SpriteRenderer>>(sprites.begin(), sprites.end()), alpha, time, ease,
        std::move(endAction));
}

ScaleTweenClip* LumoTweenTrack::AddScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time,
                                           EaseType ease, TweenAction endAction) {
    return Append<ScaleTweenClip>(target, scale, time, ease, this, std::move(endAction));
}

ScaleTweenClip* LumoTweenTrack::AddScaleTo(engine::GameObject* target, float scale, float time, EaseType ease,
                                           TweenAction endAction) {
    return AddScaleTo(target, engine::Vector3(scale, scale, scale), time, ease, std::move(endAction));
}

RotateToTweenClip* LumoTweenTrack::AddRotateTo(engine::GameObject* target, const engine::Vector3& angles, float time,
                                               EaseType ease, TweenAction endAction) {
    return Append<RotateToTweenClip>(target, angles, time, ease, this, std::move(endAction));
}

LocalRotateToTweenClip* LumoTweenTrack::AddLocalRotateTo(engine::GameObject* target, const engine::Vector3& angles,
                                                         float time, EaseType ease, TweenAction endAction) {
    return Append<LocalRotateToTweenClip>(target, angles, time, ease, this, std::move(endAction));
}

// The count is compared with mPlayCount, which goes up by one at each repeat. Counting from 0,
// Loop(2) repeats at 0 and at 1 and stops at 2, which makes three passes. 0 means a single pass; a
// negative count is never reached, so a track whose clips take time repeats until it is stopped.
LumoTweenTrack* LumoTweenTrack::Loop(int count) {
    mLoops = count;
    return this;
}

LumoTweenTrack* LumoTweenTrack::PingPong(int count) {
    (void)count;
    return this;
}

LumoTweenTrack* LumoTweenTrack::SetEndAction(TweenAction action) {
    _cold->endAction = std::move(action);
    return this;
}

void LumoTweenTrack::Register(const LumoTweenClip* clip) {
    if (clip) mRunTime += clip->Length();
}

void LumoTweenTrack::Play(float timeScale) {
    mSet->Play(timeScale);
    // Set after the set's Play, since Begin may reset the count to 0. Counting from 1, Loop(2)
    // makes two passes instead of three.
    mPlayCount = 1;
}

void LumoTweenTrack::Kill() {
    _cold->endAction = nullptr;
    mComplete = true;
}

const std::string& LumoTweenTrack::MySet() const { return mSet->Tag(); }

// Both tests are needed: Kill on this track alone leaves _run as it was, while a replay from a
// callback clears mComplete again but has changed _run.
bool LumoTweenTrack::Interrupted(unsigned long long run) const { return mComplete || mSet->_run != run; }

void LumoTweenTrack::Begin() {
    // A finished track counts its passes afresh; a paused one keeps its count.
    if (mComplete) {
        mPlayCount = 0;
        mCurrentTime = 0.0f;
    }
    mComplete = false;
    mActiveIndex = 0;
    _current = _cold->clips.empty() ? nullptr : _cold->clips.front().get();
    if (_cold->clips.empty()) {
        // _clipTime is 0 without clips, so this completes the track and runs its end action at
        // once, inside Play; the set itself ends only in a later tick.
        NextPass(0.0f, false, 0.0f);
        return;
    }
    _current->Start();
}

bool LumoTweenTrack::NextPass(float remainder, bool begunThisTick, float remainderAtPassStart) {
    // A pass that takes no time would repeat for ever inside one tick.
    const bool usesTime = _clipTime > 0.0f && !(begunThisTick && remainder >= remainderAtPassStart);
    if (mLoops != 0 && mLoops != mPlayCount && usesTime) {
        mActiveIndex = 0;
        _current = _cold->clips.front().get();
        ++mPlayCount;
        mCurrentTime = remainder;
        return true;
    }
    // Set before the action runs: if the action plays the set again, Begin clears the flag, and
    // setting it afterwards would cut the new run short.
    mComplete = true;
    if (_cold->endAction) {
        TweenAction action = _cold->endAction;  // the action may replace the track's own
        action();
    }
    return false;
}

bool LumoTweenTrack::Tick(float d) {
    if (mComplete) return false;
    const unsigned long long run = mSet->_run;
    mCurrentTime += d;
    float remainder = d;
    if (_current) {
        if (!_current->Update(d, remainder)) return false;
        if (Interrupted(run)) return false;
    }
    bool begunThisTick = false;
    float remainderAtPassStart = 0.0f;
    for (;;) {
        ++mActiveIndex;
        _current = mActiveIndex < static_cast<int>(_cold->clips.size()) ? _cold->clips[mActiveIndex].get() : nullptr;
        if (!_current) {
            if (!NextPass(remainder, begunThisTick, remainderAtPassStart)) return true;
            // Keeps what the new pass begins with: if the remainder is just as large when the list
            // ends again, the pass used no time and NextPass stops the looping.
            begunThisTick = true;
            remainderAtPassStart = remainder;
        }
        LumoTweenClip* clip = _current;
        // A later clip starts only now, after the one before has finished, so its Start sees the
        // objects as that clip left them.
        clip->Start();
        if (Interrupted(run)) return false;
        float next = 0.0f;
        if (!clip->Update(remainder, next)) return false;
        if (Interrupted(run)) return false;
        remainder = next;
    }
}
