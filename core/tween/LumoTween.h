#pragma once
// LumoTween: the app's tween engine and its timer service. One engine component lives in the
// core scene "Main"; it ticks every running set once per frame with the frame's game-time delta.
// Everything else here is static; the running list belongs to the running engine
// (engine::Services), so a new Engine starts with none.
//
//     _anim = LumoTween::CreateSet("bounce", [this] { OnBounced(); });
//     _anim->Track(0)->AddMoveTo(go, target, 0.5f, EaseType::EaseOutQuad);
//     _anim->Track(1)->AddScaleTo(go, 1.2f, 0.25f, EaseType::EaseOutSine);
//     _anim->Play();
//     ...
//     if (_anim && _anim->Active()) _anim->Kill();
//
//     LumoTween::Wait(2.0f, [this] { Later(); }, "myTimer");   // cancelled by
//     LumoTween::KillTweensWithTag("myTimer");
//
// Sets sharing a tag are killed together by KillTweensWithTag. Every callback (clip, track and
// set actions, step functions) may create, play, pause, kill or force-end any set, its own
// included.

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tween/Easing.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class LumoTween : public engine::Component {
public:
    using Set = LumoTweenSet;
    using Track = LumoTweenTrack;

    // Creating the engine component empties the running list.
    LumoTween();
    ~LumoTween() override;

    // A new, inactive set; the end action, when given, is its first end action.
    static std::shared_ptr<Set> CreateSet(const std::string& tag = "", TweenAction endAction = {});
    // Kills every running set whose tag is exactly `tag` (case included).
    static void KillTweensWithTag(const std::string& tag);
    // Kills every running set.
    static void KillTweens();
    // Force-ends every running set, in list order.
    static void EndTweens();
    // Logs the running list.
    static void PrintSets();
    // Adds the set to the running list unless it is in it; whether it was added. Used by Set.
    static bool PlaySet(const std::shared_ptr<Set>& set);
    // Removes the set from the running list. Used by Set.
    static void EndSet(const std::shared_ptr<Set>& set);

    // One-shot calls: build a set with one clip on track 1, apply the delay, play it and return
    // it. An empty tag gives the call's default tag ("Instant Wait Clip", ...).
    static std::shared_ptr<Set> Wait(float time, TweenAction endAction, const std::string& tag = "");
    static std::shared_ptr<Set> StepFunction(TweenFunction function, float time, EaseType ease,
                                             TweenAction endAction = {}, float delay = 0.0f,
                                             const std::string& tag = "");
    static std::shared_ptr<Set> MoveTo(engine::GameObject* target, const engine::Vector3& position, float time,
                                       EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                       const std::string& tag = "");
    static std::shared_ptr<Set> MoveBy(engine::GameObject* target, const engine::Vector3& offset, float time,
                                       EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                       const std::string& tag = "");
    static std::shared_ptr<Set> LocalMoveTo(engine::GameObject* target, const engine::Vector3& position, float time,
                                            EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                            const std::string& tag = "");
    static std::shared_ptr<Set> LocalMoveBy(engine::GameObject* target, const engine::Vector3& offset, float time,
                                            EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                            const std::string& tag = "");
    static std::shared_ptr<Set> UIMoveBy(engine::RectTransform* rect, const engine::Vector3& offset, float time,
                                         EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                         const std::string& tag = "");
    static std::shared_ptr<Set> UIFadeTo(engine::Graphic* graphic, float alpha, float time, EaseType ease,
                                         TweenAction endAction = {}, float delay = 0.0f,
                                         const std::string& tag = "");
    template <class G>
        requires std::is_base_of_v<engine::Graphic, G>
    static std::shared_ptr<Set> UIFadeTo(const std::vector<G*>& graphics, float alpha, float time, EaseType ease,
                                         TweenAction endAction = {}, float delay = 0.0f,
                                         const std::string& tag = "") {
        return UIFade(std::vector<engine::Ref<engine::Graphic>>(graphics.begin(), graphics.end()), alpha, time,
                      ease, std::move(endAction), delay, tag);
    }
    // The array form: UIFadeTo({image, text}, ...).
    static std::shared_ptr<Set> UIFadeTo(std::initializer_list<engine::Graphic*> graphics, float alpha, float time,
                                         EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                         const std::string& tag = "");
    static std::shared_ptr<Set> ScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time,
                                        EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                        const std::string& tag = "");
    // Scale (v, v, v).
    static std::shared_ptr<Set> ScaleTo(engine::GameObject* target, float scale, float time, EaseType ease,
                                        TweenAction endAction = {}, float delay = 0.0f, const std::string& tag = "");
    // Local Euler angles.
    static std::shared_ptr<Set> RotateTo(engine::GameObject* target, const engine::Vector3& angles, float time,
                                         EaseType ease, TweenAction endAction = {}, float delay = 0.0f,
                                         const std::string& tag = "");

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<Set> UIFade(std::vector<engine::Ref<engine::Graphic>> graphics, float alpha, float time,
                                       EaseType ease, TweenAction endAction, float delay, const std::string& tag);
    // One engine tick over the running list.
    static void Tick(float deltaTime);

    struct World;
    static World& TheWorld();
};
