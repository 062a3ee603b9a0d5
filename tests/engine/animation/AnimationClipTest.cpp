// Clip curves on transforms: inside and outside the keys, through the clip's loop or clamp, and
// mixed by an animator's cross-fades and layers.

#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"

using namespace engine;
using animtest::AnimationTest;

TEST_F(AnimationTest, ClipCurvesInsideAndOutsideTheKeys) {
    // x: keys only from 0.25 to 0.75 s of a 1 s clip; outside them the curve's own wrap modes.
    AnimationCurve x = AnimationCurve::Linear(0.25f, 0.0f, 0.75f, 1.0f);
    AnimationCurve y = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    y.postWrapMode = WrapMode::PingPong;
    struct Case {
        bool loop;
        float time;
        float x, y;
    };
    const std::vector<Case> cases = {
        {false, 0.0f, 0.0f, 0.0f},    // before x's keys: held at the first
        {false, 0.5f, 0.5f, 1.0f},    // inside
        {false, 0.9f, 1.0f, 0.2f},    // after x's keys: held; y ping-pongs back
        {false, 3.0f, 1.0f, 0.0f},    // past the clip's end: its end
        {false, -1.0f, 0.0f, 0.0f},   // before its start: its start
        {true, 1.5f, 0.5f, 1.0f},     // a looping clip wraps first
        {true, 2.9f, 1.0f, 0.2f},
    };
    GameObject* root = GameObject::Create("Root");
    Transform* arm = GameObject::Create("Arm", root->transform())->transform();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " time " << c.time);
        AnimationClip clip("Wave", 1.0f, c.loop);
        clip.SetCurve("Arm", AnimatedProperty::LocalPositionX, x);
        clip.SetCurve("Arm", AnimatedProperty::LocalScaleY, y);
        clip.SetCurve("Missing/Path", AnimatedProperty::LocalPositionX, x);  // skipped
        clip.SampleAnimation(root, c.time);
        EXPECT_NEAR(arm->localPosition().x, c.x, 1e-5);
        EXPECT_NEAR(arm->localScale().y, c.y, 1e-5);
    }
}

TEST_F(AnimationTest, AnimatorMixesCrossFadesAndLayersAndFallsBackToThePose) {
    // Base layer: Rest moves nothing, Lift sets the arm's x to 2; the second layer (weight 0.5)
    // sets x to 10 and hides the hat.
    auto lift = std::make_shared<AnimationClip>("Lift", 1.0f, true);
    lift->SetCurve("Arm", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 2));
    auto over = std::make_shared<AnimationClip>("Over", 1.0f, true);
    over->SetCurve("Arm", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 10));
    over->SetCurve("Hat", AnimatedProperty::Active, AnimationCurve::Constant(0, 1, 0));
    auto c = std::make_shared<AnimatorController>("Mix");
    auto& base = c->AddLayer("Base");
    base.AddState("Rest");
    base.AddState("Lift", lift);
    auto& top = c->AddLayer("Top", 0.0f);
    top.AddState("Over", over);

    GameObject* root = GameObject::Create("Root");
    Transform* arm = GameObject::Create("Arm", root->transform())->transform();
    GameObject* hat = GameObject::Create("Hat", root->transform());
    arm->SetLocalPosition(Vector3(1, 5, 0));
    auto* a = root->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);
    Run(2);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 5, 0));  // nothing animates it yet
    a->CrossFade("Lift", 0.5f);  // 30 frames over Rest's 1 s
    Run(18);                     // 15 frames in: half-way
    EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-4);
    Run(40);
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-5);
    a->SetLayerWeight(1, 0.5f);
    Run(41);
    EXPECT_NEAR(arm->localPosition().x, 6.0f, 1e-5);
    EXPECT_FALSE(hat->activeSelf());  // 0.5 of 0 over the pose's 1 is not above 0.5
    a->SetLayerWeight(1, 0.0f);
    a->Play("Rest");
    Run(42);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 5, 0));  // back to the pose it had when bound
    EXPECT_TRUE(hat->activeSelf());
}
