// The small motion behaviours: the celebration burst's length, the endless zig-zag row, the
// texture scroller's wrap, the random idle offset, and the two self-destroyers while paused.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/motion/CelebrateEffects.h"
#include "core/motion/DropIn.h"
#include "core/motion/OffsetAnimator.h"
#include "core/motion/SelfDestroyingFX.h"
#include "core/motion/SelfDestructUtil.h"
#include "core/motion/UVSpriteScroller.h"
#include "core/motion/ZigZagAnimator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/motion/MotionTestKit.h"

namespace motionbehaviourstest {

using engine::Vector2;
using engine::Vector3;

// Each test builds its objects in the fixture's fresh engine, sets the behaviour's public fields,
// then steps whole frames and reads back transforms, materials or animator state. Fields are set
// before the first Frames call, because Start runs in that frame. A frame is 0.1 s unless the test
// sets its own rate, as the burst and scroller tests do; SetUp puts the rate and the random seed
// back for the next test, so elapsed time is always the frame count divided by the rate in force.
class MotionBehavioursTest : public motiontest::MotionTest {};

// At 20 frames per second a frame is 0.05 s, so the checks fall at 1, 23, 38 and 40 frames. The
// last two stand on either side of 1.95 s: at 1.9 s the burst must still be visible, at 2.0 s
// fully gone. Its local scale of 2, set before CelebrateEffects is added, is the size it must pop
// back to.
TEST_F(MotionBehavioursTest, TheBurstPopsInTurnsAndFadesOutIn1point95Seconds) {
    engine::Application::SetTargetFrameRate(20);
    engine::GameObject* effect = Object("Celebrate");
    auto* burst = Object("Burst", {}, effect->transform())->AddComponent<engine::SpriteRenderer>();
    burst->transform()->SetLocalScale(Vector3(2, 2, 2));
    effect->AddComponent<CelebrateEffects>()->Burst = burst;
    Frames(1);  // Start and the first tick of 0.05 s
    const float firstZ = burst->transform()->localEulerAngles().z;
    Frames(22);  // 1.15 s
    EXPECT_NEAR(burst->transform()->localScale().x, 2.0f, 1e-4f) << "fully popped in after fadeIn";
    Frames(15);  // 1.9 s
    EXPECT_GT(burst->color().a, 0.0f);
    EXPECT_GT(burst->transform()->localScale().x, 0.0f);
    Frames(2);  // 2.0 s
    EXPECT_EQ(burst->color().a, 0.0f);
    EXPECT_EQ(burst->transform()->localScale(), Vector3::Zero());
    // firstZ was read after 0.05 s of turning, so only the remaining share is measured: 45 * (1 -
    // 0.05 / 1.95) is about 43.85 degrees. Adding 360 before fmod keeps the difference positive
    // when the angle has passed through 0.
    const float turned = std::fmod(burst->transform()->localEulerAngles().z - firstZ + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f * (1.0f - 0.05f / 1.95f), 0.01f) << "45 degrees over the whole burst";
    EXPECT_TRUE(burst->gameObject()->activeSelf()) << "the burst stays";
}

TEST_F(MotionBehavioursTest, TheZigZagRowWrapsOnTheSideItMovesTo) {
    struct Case {
        const char* what;
        float velocity;
        std::vector<float> xs;  // after 2.1 s, sorted
    };
    // In 2.1 s a copy travels 50 * 2.1 = 105, and four copies 100 apart repeat every 400. Moving
    // right, a copy that would stand at 205 is found at 205 - 400 = -195; moving left the row is
    // the mirror image, with -205 found at 195.
    const Case cases[] = {
        {"right", 50.0f, {-195.0f, -95.0f, 5.0f, 105.0f}},
        {"left", -50.0f, {-105.0f, -5.0f, 95.0f, 195.0f}},
    };
    for (const Case& c : cases) {
        engine::GameObject* row = engine::GameObject::Create<engine::RectTransform>("Row");
        engine::GameObject* item = engine::GameObject::Create<engine::RectTransform>("Item", row->transform());
        auto* zigzag = row->AddComponent<ZigZagAnimator>();
        zigzag->Prefab = item;
        // The copies are made by this callback, so they are bare RectTransforms named "Copy" and
        // not clones of the item, which serves only as the template that gets hidden.
        zigzag->CopyPrefab = [](engine::Transform* parent) {
            return engine::GameObject::Create<engine::RectTransform>("Copy", parent);
        };
        zigzag->IntervalDistance = 100.0f;
        zigzag->Duplicates = 4;
        zigzag->Velocity = Vector2(c.velocity, 10.0f);
        Frames(1);  // Start; the first Update moves them 5
        EXPECT_FALSE(item->activeSelf());
        Frames(20);
        std::vector<float> xs;
        for (const auto& copy : zigzag->Copies()) {
            xs.push_back(copy->anchoredPosition().x);
            EXPECT_NEAR(copy->anchoredPosition().y, 21.0f, 1e-3f) << "y never wraps";
        }
        // Wrapping changes which copy is leftmost, so the positions are sorted before being
        // compared with the sorted expectation.
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3f) << c.what;
        engine::Object::Destroy(row);
    }
}

// Duplicates and CopyPrefab keep their defaults here. The row's single child is the template
// itself, hidden but not destroyed, and a velocity without copies must do no harm.
TEST_F(MotionBehavioursTest, AZigZagOfNoDuplicatesOnlyHidesItsTemplate) {
    engine::GameObject* row = engine::GameObject::Create<engine::RectTransform>("Row");
    engine::GameObject* item = engine::GameObject::Create<engine::RectTransform>("Item", row->transform());
    auto* zigzag = row->AddComponent<ZigZagAnimator>();
    zigzag->Prefab = item;
    zigzag->Velocity = Vector2(50.0f, 0.0f);
    Frames(2);
    EXPECT_TRUE(zigzag->Copies().empty());
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(row->transform()->childCount(), 1);
}

// At 60 frames per second a speed of 0.5 adds 1/120 per frame, so U reaches 1 around frame 120.
// The range 120 to 122 leaves room for float rounding in the summed steps.
TEST_F(MotionBehavioursTest, TheScrollerWrapsItsOffsetAfterAboutTwoSeconds) {
    engine::Application::SetTargetFrameRate(60);
    engine::GameObject* go = Object("Water");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto shared = engine::Material::Create(nullptr, "Water");
    sprite->SetSharedMaterial(shared);
    auto* scroller = go->AddComponent<UVSpriteScroller>();
    scroller->UScrollSpeed = 0.5f;
    int wrappedAt = -1;
    float before = 0.0f;
    for (int frame = 1; frame <= 150; ++frame) {
        Frames(1);
        // A drop in U is the sign of a wrap. The loop breaks before updating the previous value,
        // so that value stays the last one before the drop. If no wrap comes within 150 frames,
        // wrappedAt stays -1 and fails the lower bound.
        if (scroller->U() < before) {
            wrappedAt = frame;
            break;
        }
        before = scroller->U();
    }
    EXPECT_GE(wrappedAt, 120);
    EXPECT_LE(wrappedAt, 122);
    EXPECT_GT(before, 1.0f - 1e-3f) << "it reached 1 before the drop";
    EXPECT_LT(scroller->U(), 0.02f);
    EXPECT_EQ(sprite->material()->mainTextureOffset().x, scroller->U()) << "on the renderer's own material";
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f) << "the shared material keeps its start offset";
}

// The three animators share one controller and one clip and start in the same frame, so without a
// random offset their normalized times would be equal. The fixture's fixed seed makes the outcome
// repeatable. Only neighbours are compared, not the first with the third.
TEST_F(MotionBehavioursTest, IdleAnimationsStartAtRandomPoints) {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.0f, true);
    auto controller = std::make_shared<engine::AnimatorController>("Pet");
    controller->AddLayer("Base Layer").AddState("Idle", idle);
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = Object("Pet");
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        go->AddComponent<OffsetAnimator>();
        animators.push_back(animator);
    }
    Frames(1);
    std::vector<float> times;
    for (auto* a : animators) {
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        times.push_back(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    EXPECT_NE(times[0], times[1]);
    EXPECT_NE(times[1], times[2]);
}

TEST_F(MotionBehavioursTest, DropInMovesAndScalesIntoPlace) {
    engine::GameObject* go = Object("Sign", Vector3(0, 5, 0));
    auto* drop = go->AddComponent<DropIn>();
    drop->TargetPos = Vector3(1, 0, 0);
    drop->TargetScale = Vector3(2, 2, 2);
    drop->Time = 0.5f;
    // Seven frames are 0.7 s, past the 0.5 s the move takes. The comparisons are exact, so the
    // move has to end on its targets and not merely near them.
    Frames(7);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(MotionBehavioursTest, OnlyTheUnscaledDestroyerCountsWhileTheGameIsPaused) {
    engine::GameObject* unscaled = Object("Unscaled");
    unscaled->AddComponent<SelfDestructUtil>()->Durration = 0.5f;
    engine::GameObject* scaled = Object("Scaled");
    auto* fx = scaled->AddComponent<SelfDestroyingFX>();
    fx->DestroyAfterDuration = true;
    fx->Life = 0.5f;
    // A Ref turns false once its object is destroyed, so it can be tested after the point where
    // the raw pointer would dangle.
    const engine::Ref<engine::GameObject> unscaledRef(unscaled), scaledRef(scaled);
    Frames(1);
    engine::Time::SetTimeScale(0.0f);
    // One frame before the pause and three in it make 0.4 s of unscaled time, short of 0.5 s; two
    // more make 0.6 s.
    Frames(3);
    EXPECT_TRUE(unscaledRef);
    Frames(2);
    EXPECT_FALSE(unscaledRef) << "0.5 s of unscaled time";
    Frames(20);
    EXPECT_TRUE(scaledRef) << "no game time passes";
    engine::Time::SetTimeScale(1.0f);
    // The scaled object has lived through at most 0.1 s of game time before the pause, so these
    // four frames bring it to 0.5 s at the latest, where it must still exist. Three more take it
    // clearly past its life.
    Frames(4);
    EXPECT_TRUE(scaledRef);
    Frames(3);
    EXPECT_FALSE(scaledRef);
}

}  // namespace motionbehaviourstest
