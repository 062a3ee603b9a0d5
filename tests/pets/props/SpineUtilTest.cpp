// SpineUtil over a skeleton of three animations: "idle" (the default, 1 s), "animation" (0.5 s,
// an event "fire" at 0.2 s) and "shake" (0.4 s).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/props/SpineUtil.h"

namespace {

// Fixture with one looping skeleton and a SpineUtil on the same object. Each test starts one frame
// in, with "idle" playing, and moves time on by stepping the engine.
class SpineUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is created before the objects that live in it, and TearDown drops it last.
        engine_ = std::make_unique<engine::Engine>();
        auto data = std::make_shared<engine::SkeletonData>("Cannon");
        data->AddAnimation("idle", 1.0f);
        data->AddAnimation("animation", 0.5f).AddEvent("fire", 0.2f);
        data->AddAnimation("shake", 0.4f);
        data->defaultAnimation = "idle";
        engine::GameObject* object = engine::GameObject::Create("Cannon");
        object->SetActive(false);  // scene data first
        skeleton_ = object->AddComponent<engine::SkeletonAnimation>();
        skeleton_->SetLoop(true);
        skeleton_->SetSkeletonData(data);
        spine_ = object->AddComponent<SpineUtil>();
        spine_->Animation = skeleton_;
        object->SetActive(true);
        engine_->Step();
    }
    void TearDown() override { engine_.reset(); }

    // The capture is built with the fixture, before SetUp runs, so it also holds what is logged
    // during setup.
    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    // Plain pointers to components on the "Cannon" object; they are not owned here and must not be
    // used once the engine is reset.
    engine::SkeletonAnimation* skeleton_;
    SpineUtil* spine_;
};

TEST_F(SpineUtilTest, ItKnowsItsSkeleton) {
    EXPECT_EQ(spine_->Name(), "Cannon");
    EXPECT_EQ(spine_->DefaultAnimation(), "idle");
    spine_->SetDepth(7);
    EXPECT_EQ(spine_->GetDepth(), 7);
    // The depth is passed on to the skeleton's sorting order, not just stored.
    EXPECT_EQ(skeleton_->sortingOrder(), 7);
}

TEST_F(SpineUtilTest, PlayingTheCurrentAnimationRestartsIt) {
    spine_->PlayAnimation("animation", false);
    engine_->StepSeconds(0.3f);
    auto entry = skeleton_->GetCurrent(0);
    ASSERT_TRUE(entry);
    ASSERT_GT(entry->trackTime(), 0.2f);
    // The second call changes the loop flag and the speed as well. The speed lands on the
    // skeleton, not on the track entry.
    spine_->PlayAnimation("animation", true, {}, 2.0f);
    EXPECT_EQ(skeleton_->GetCurrent(0), entry);  // the same entry, from its start
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    EXPECT_TRUE(entry->loop);
    EXPECT_FLOAT_EQ(skeleton_->timeScale(), 2.0f);
}

TEST_F(SpineUtilTest, ALoopCallsBackAtTheEndOfItsFirstPassOnly) {
    int ran = 0;
    spine_->PlayAnimation("shake", true, [&] { ++ran; });
    engine_->StepSeconds(0.3f);
    EXPECT_EQ(ran, 0);
    // By 1.3 s passes have ended at 0.4, 0.8 and 1.2 s, yet the callback and its log line came
    // once.
    engine_->StepSeconds(1.0f);  // two more passes
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log_.Count("Animation Ended shake"), 1);
}

TEST_F(SpineUtilTest, TwoCallbackPlaysBeforeACompletionCallTheLatestOnce) {
    int first = 0, second = 0;
    spine_->PlayAnimation("animation", false, [&] { ++first; });
    // "animation" is cut off before its end, so its callback is dropped, not run early or kept for
    // later.
    spine_->PlayAnimation("shake", false, [&] { ++second; });
    engine_->StepSeconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SpineUtilTest, ResetDropsTheCallbackAndReturnsToTheDefault) {
    int ran = 0;
    spine_->PlayAnimation("animation", false, [&] { ++ran; });
    engine_->StepSeconds(0.1f);
    spine_->Reset();
    EXPECT_EQ(skeleton_->AnimationName(), "idle");
    // "idle" completes at least twice in this time; a callback left behind by Reset would run on
    // one of those.
    engine_->StepSeconds(2.5f);
    EXPECT_EQ(ran, 0);
}

TEST_F(SpineUtilTest, NamedEventsRunTheirActions) {
    int fired = 0;
    spine_->ActionOnEvent("fire", [&] { fired += 10; });
    // The amounts tell the outcomes apart: 10 would mean the old action was kept, 11 that both
    // ran, 1 that only the new one did.
    spine_->ActionOnEvent("fire", [&] { ++fired; });  // replaces
    spine_->PlayAnimation("animation", false);
    engine_->StepSeconds(0.4f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SpineUtilTest, TheTriggerFormAndAMissingSkeletonOnlyLog) {
    int ran = 0;
    // With two callbacks another overload is chosen, which logs and leaves the current animation
    // alone.
    spine_->PlayAnimation("animation", true, [&] { ++ran; }, [&] { ++ran; });
    EXPECT_TRUE(log_.Contains("not implemented"));
    EXPECT_EQ(skeleton_->AnimationName(), "idle");

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SpineUtil>();
    // The missing skeleton is reported as soon as the component is added, before any frame.
    EXPECT_TRUE(log_.Contains("SpineUtil on 'Bare': the skeletal animation is missing"));
    bare->PlayAnimation("animation", false, [&] { ++ran; });
    bare->Reset();
    bare->SetDepth(3);
    engine_->StepSeconds(1.0f);
    EXPECT_EQ(ran, 0);
    // Without a skeleton the calls do nothing: the callback never runs and the depth reads 0 even
    // after 3 was set.
    EXPECT_EQ(bare->GetDepth(), 0);
}

}  // namespace
