#pragma once
// LumoTween::Track: a sequence of clips played one after another inside a set. Made by
// Set::Track / Set::AddTrack and owned by its set; every builder appends one clip, adds its time
// to the track's length and returns the clip (kept by callers only to set its actions).
//
//     auto set = LumoTween::CreateSet("bounce");
//     set->Track(0)->AddScaleTo(go, 1.2f, 0.2f, EaseType::EaseOutQuad);
//     set->Track(0)->AddScaleTo(go, 1.0f, 0.2f, EaseType::EaseInQuad)->SetEndAction(...);
//     set->Play();

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tween/Easing.h"
#include "core/tween/FunctionClip.h"
#include "core/tween/LocalRotateToTweenClip.h"
#include "core/tween/LumoTweenClip.h"
#include "core/tween/LumoTweenStorage.h"
#include "core/tween/LumoTweenType.h"
#include "core/tween/MoveByTweenClip.h"
#include "core/tween/MoveToTweenClip.h"
#include "core/tween/RotateToTweenClip.h"
#include "core/tween/ScaleTweenClip.h"
#include "core/tween/SpriteFadeToTweenClip.h"
#include "core/tween/UIFadeToTweenClip.h"
#include "core/tween/UIMoveByTweenClip.h"
#include "core/tween/WaitTweenClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class LumoTween;
class LumoTweenSet;

class LumoTweenTrack {
public:
    ~LumoTweenTrack();
    LumoTweenTrack(const LumoTweenTrack&) = delete;
    LumoTweenTrack& operator=(const LumoTweenTrack&) = delete;

    // Builders. Times are seconds of the set's scaled time.
    WaitTweenClip* AddWait(float time, TweenAction endAction = {});
    FunctionClip* AddStepFunction(TweenFunction function, float time, EaseType ease, TweenAction endAction = {});
    MoveToTweenClip* AddMoveTo(engine::GameObject* target, const engine::Vector3& position, float time,
                               EaseType ease, TweenAction endAction = {});
    MoveToTweenClip* AddLocalMoveTo(engine::GameObject* target, const engine::Vector3& position, float time,
                                    EaseType ease, TweenAction endAction = {});
    // World offset; linked to the last clip when that is a move-by of type MoveBy.
    MoveByTweenClip* AddMoveBy(engine::GameObject* target, const engine::Vector3& offset, float time, EaseType ease,
                               TweenAction endAction = {});
    // World offset riding on a move-to of an earlier-created track of the same object; linked to
    // the last clip when that is a move-by of type MoveBy or MoveToModifier.
    MoveByTweenClip* AddMoveToModifier(engine::GameObject* target, const engine::Vector3& offset, float time,
                                       EaseType ease, TweenAction endAction = {});
    // Local offset; linked to the last clip when that is a move-by of type LocalMoveBy or MoveToModifier.
    MoveByTweenClip* AddLocalMoveBy(engine::GameObject* target, const engine::Vector3& offset, float time,
                                    EaseType ease, TweenAction endAction = {});
    // Offset of the anchored position (x and y).
    UIMoveByTweenClip* AddUIMoveBy(engine::RectTransform* rect, const engine::Vector3& offset, float time,
                                   EaseType ease, TweenAction endAction = {});
    UIFadeToTweenClip* AddUIFadeTo(engine::Graphic* graphic, float alpha, float time, EaseType ease,
                                   TweenAction endAction = {});
    template <class G>
        requires std::is_base_of_v<engine::Graphic, G>
    UIFadeToTweenClip* AddUIFadeTo(const std::vector<G*>& graphics, float alpha, float time, EaseType ease,
                                   TweenAction endAction = {}) {
        return AddUIFade(std::vector<engine::Ref<engine::Graphic>>(graphics.begin(), graphics.end()), alpha, time,
                         ease, std::move(endAction));
    }
    SpriteFadeToTweenClip* AddSpriteFadeTo(engine::SpriteRenderer* sprite, float alpha, float time, EaseType ease,
                                           TweenAction endAction = {});
    SpriteFadeToTweenClip* AddSpriteFadeTo(const std::vector<engine::SpriteRenderer*>& sprites, float alpha,
                                           float time, EaseType ease, TweenAction endAction = {});
    // Local scale.
    ScaleTweenClip* AddScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time, EaseType ease,
                               TweenAction endAction = {});
    // Local scale (v, v, v).
    ScaleTweenClip* AddScaleTo(engine::GameObject* target, float scale, float time, EaseType ease,
                               TweenAction endAction = {});
    // World Euler angles.
    RotateToTweenClip* AddRotateTo(engine::GameObject* target, const engine::Vector3& angles, float time,
                                   EaseType ease, TweenAction endAction = {});
    LocalRotateToTweenClip* AddLocalRotateTo(engine::GameObject* target, const engine::Vector3& angles, float time,
                                             EaseType ease, TweenAction endAction = {});

    // 0 plays the clips once, n > 0 plays them n + 1 times, -1 (any negative) until the set is
    // killed or force-ended. A track whose clips add up to no time plays one pass.
    LumoTweenTrack* Loop(int count = -1);
    // Changes nothing.
    LumoTweenTrack* PingPong(int count = -1);
    // Replaces the action run once the track finishes its last pass.
    LumoTweenTrack* SetEndAction(TweenAction action);
    // Adds the clip's time to the track's length without adding the clip.
    void Register(const LumoTweenClip* clip);
    // Sets the owning set's time scale, plays the set, then sets this track's pass counter to 1.
    void Play(float timeScale = 1.0f);
    // Drops the end action and marks the track complete.
    void Kill();

    using ClipPtr = LumoTweenStorage::Ptr<LumoTweenClip>;
    const std::vector<ClipPtr>& Clips() const { return _cold->clips; }
    bool Complete() const { return mComplete; }
    // The owning set's tag.
    const std::string& MySet() const;
    int Id() const { return mTrackIndex; }
    // Sum of the clips' times, loops not counted.
    float Length() const { return mRunTime; }
    // Time advanced in the current pass.
    float CurrentTime() const { return mCurrentTime; }

private:
    friend class LumoTween;
    friend class LumoTweenSet;

    LumoTweenTrack(LumoTweenSet* set, int index);

    // Makes the clip in the set's storage and appends it.
    template <class C, class... Args>
    C* Append(Args&&... args);
    // The last clip when it is a move-by of one of the two types, else nullptr.
    MoveByTweenClip* LinkableMoveBy(LumoTweenType first, LumoTweenType second) const;
    UIFadeToTweenClip* AddUIFade(std::vector<engine::Ref<engine::Graphic>> graphics, float alpha, float time,
                                 EaseType ease, TweenAction endAction);

    // Starts the first pass (at the set's Play); a paused track keeps its pass count.
    void Begin();
    // Advances by d; true when the track has just finished its last pass.
    bool Tick(float d);
    // At the end of a pass: begins the next one (true) or completes the track and runs its end
    // action (false). A pass that began in this tick and used no time is not repeated.
    bool NextPass(float remainder, bool begunThisTick, float remainderAtPassStart);
    // The set was stopped, paused, replayed or this track killed since `run` was read.
    bool Interrupted(unsigned long long run) const;

    // What every tick reads, in one cache line.
    LumoTweenClip* _current = nullptr;  // the clip at mActiveIndex, nullptr past the last clip
    LumoTweenSet* mSet = nullptr;
    LumoTweenTrack* _nextTrack = nullptr;  // the next track in the set's tick order
    int mActiveIndex = 0;
    bool mComplete = false;
    int mLoops = 0;
    int mPlayCount = 0;
    float mCurrentTime = 0.0f;
    float _clipTime = 0.0f;  // sum of the times of the clips actually held
    float mRunTime = 0.0f;
    int mTrackIndex = 0;

    // What only clip changes, ends and builders read, out of line so that a track stays small.
    struct Cold {
        std::vector<ClipPtr> clips;
        TweenAction endAction;
    };
    std::unique_ptr<Cold> _cold;
};
