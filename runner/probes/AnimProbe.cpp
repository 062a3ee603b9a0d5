// The probe scene "AnimProbe": an animator and a skeleton whose run --log-animation shows.
//
// "ProbeAnimator" plays the controller "AnimProbe" (loaded from the content catalogue): "Idle"
// (1 s, looping); "Hop" (0.5 s, event OnHopLand at 0.25 s) on the trigger "Hop" at once, back to
// "Idle" at its end with a 0.1 s cross-fade; from any state (itself included) to "Spin" (0.4 s)
// at once on the trigger "Spin", back to "Idle" at its end. From the frame the controller is
// set, the probe sets "Hop" after 1 s, "Spin" after 2 s and 2.2 s, speed 0 after 3 s and "Hop"
// after 3.5 s (which the frozen animator keeps). "ProbeSkeleton" loops "shake" (0.5 s).
//
// An orthographic camera looks at both from the front: the animator's object is an orange box on
// the left that bobs, hops and spins as its clips move it; the skeleton, which has no bones to
// draw, is a green bar on the right rocked back and forth by its track's time, once a pass.

#include <cmath>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/CallTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "runner/probes/ProbeShapes.h"

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

std::shared_ptr<engine::AnimatorController> BuildController() {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    idle->SetCurve("", engine::AnimatedProperty::LocalPositionY,
                   engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.1f}, {1.0f, 0.0f}}));
    auto hop = std::make_shared<engine::AnimationClip>("Hop", 0.5f, false);
    hop->SetCurve("", engine::AnimatedProperty::LocalPositionY,
                  engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}}));
    hop->AddEvent(0.25f, "OnHopLand");
    auto spin = std::make_shared<engine::AnimationClip>("Spin", 0.4f, false);
    spin->SetCurve("", engine::AnimatedProperty::LocalRotationZ, engine::AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 360.0f));

    auto c = std::make_shared<engine::AnimatorController>("AnimProbe");
    c->AddParameter("Hop", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Spin", AnimatorControllerParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    auto& idleState = layer.AddState("Idle", idle);
    auto& hopState = layer.AddState("Hop", hop);
    auto& spinState = layer.AddState("Spin", spin);
    idleState.AddTransition("Hop").AddCondition(AnimatorConditionMode::If, 0.0f, "Hop");
    auto& hopBack = hopState.AddTransition("Idle");
    hopBack.hasExitTime = true;
    hopBack.exitTime = 1.0f;
    hopBack.duration = 0.1f;
    layer.AddAnyStateTransition("Spin").AddCondition(AnimatorConditionMode::If, 0.0f, "Spin").canTransitionToSelf = true;
    spinState.AddTransition("Idle").hasExitTime = true;
    return c;
}

class AnimProbe : public engine::Component {
public:
    void OnHopLand() { engine::Log::Info("[AnimProbe] OnHopLand"); }
    void SetHop() { Trigger("Hop"); }
    void SetSpin() { Trigger("Spin"); }
    void Freeze() {
        engine::Log::Info("[AnimProbe] speed 0");
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetSpeed(0.0f);
    }

protected:
    void Start() override {
        engine::Ref<AnimProbe> self(this);
        auto load = engine::ContentCatalog::LoadAssetAsync<engine::AnimatorController>("AnimProbe");
        load.Completed([self](const engine::AssetHandle<std::shared_ptr<engine::AnimatorController>>& done) {
            if (!self) return;
            auto controller = done.Result();
            if (!controller) return;
            self->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
            engine::Log::Info("[AnimProbe] started");
            self->Invoke("SetHop", 1.0f);
            self->Invoke("SetSpin", 2.0f);
            self->Invoke("SetSpin", 2.2f);
            self->Invoke("Freeze", 3.0f);
            self->Invoke("SetHop", 3.5f);
        });
    }

private:
    void Trigger(const char* name) {
        engine::Log::Info(std::string("[AnimProbe] trigger ") + name);
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(name);
    }
};

// Rocks the skeleton's shape with the time of its track 0 (a full swing a pass of the animation).
class SkeletonRocker : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> shape;

protected:
    void LateUpdate() override {
        engine::SkeletonAnimation* s = skeleton.Get();
        engine::GameObject* target = shape.Get();
        if (!s || !target) return;
        std::shared_ptr<engine::TrackEntry> entry = s->GetCurrent(0);
        const float end = entry ? entry->animationEnd() : 0.0f;
        const float phase = end > 0.0f ? entry->animationTime() / end : 0.0f;
        target->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 20.0f * std::sin(phase * 6.2831853f)));
    }
};

const bool kCalls = engine::CallTable::Add<AnimProbe>("OnHopLand", &AnimProbe::OnHopLand) &&
                    engine::CallTable::Add<AnimProbe>("SetHop", &AnimProbe::SetHop) &&
                    engine::CallTable::Add<AnimProbe>("SetSpin", &AnimProbe::SetSpin) &&
                    engine::CallTable::Add<AnimProbe>("Freeze", &AnimProbe::Freeze);

void BuildScene(engine::Scene&) {
    engine::AnimatorController::Register("AnimProbe", BuildController);

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(engine::Vector3(0.0f, 0.6f, -10.0f));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.6f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.12f, 0.12f, 0.16f, 1.0f));

    // The animator's clips set only the local y and the turn about z, so its x stays.
    engine::GameObject* animated = engine::GameObject::Create("ProbeAnimator");
    animated->transform()->SetPosition(engine::Vector3(-1.2f, 0.0f, 0.0f));
    animated->AddComponent<engine::Animator>();
    animated->AddComponent<AnimProbe>();
    ProbeShapes::AddBox(animated, engine::Vector3(0.6f, 0.6f, 0.6f), engine::Color(0.95f, 0.55f, 0.15f, 1.0f));

    auto data = std::make_shared<engine::SkeletonData>("ProbeSkeleton");
    data->AddAnimation("shake", 0.5f);
    data->defaultAnimation = "shake";
    engine::GameObject* skeletonObject = engine::GameObject::Create("ProbeSkeleton");
    auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetLoop(true);
    skeleton->SetSkeletonData(data);
    skeletonObject->transform()->SetPosition(engine::Vector3(1.2f, 0.0f, 0.0f));
    // The shape is a child: the skeleton's own object keeps the renderer the skeleton adds.
    engine::GameObject* bar = engine::GameObject::Create("ProbeSkeletonShape", skeletonObject->transform());
    bar->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
    ProbeShapes::AddBox(bar, engine::Vector3(0.25f, 1.0f, 0.25f), engine::Color(0.3f, 0.85f, 0.4f, 1.0f));
    auto* rocker = skeletonObject->AddComponent<SkeletonRocker>();
    rocker->skeleton = skeleton;
    rocker->shape = bar;
}

const bool kRegistered = [] {
    engine::SceneManager::Register("AnimProbe", BuildScene);
    return true;
}();

}  // namespace
