// The 2D skeleton stand-in: tracks, completions, events and queued entries, frame by frame.

#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using animtest::AnimationTest;

namespace {

class SkeletonFixture : public AnimationTest {
protected:
    // The base version must come first: it creates the engine in which the objects below are made.
    void SetUp() override {
        AnimationTest::SetUp();
        auto data = std::make_shared<SkeletonData>("Globe");
        data->AddAnimation("shake", 0.5f).AddEvent("tap", 0.0f).AddEvent("mid", 0.25f);
        data->AddAnimation("pop", 0.25f);
        data->AddAnimation("idle", 1.0f);
        data->defaultAnimation = "idle";
        data->setupPose.push_back({"Lid", Vector3(0, 2, 0), 45.0f, Vector3(2, 2, 1)});
        GameObject* go = GameObject::Create("Globe");
        // Lid is a child of the globe and bears the name used in the setup pose, and it exists
        // before the data is set, so the pose can reach it at once.
        lid = GameObject::Create("Lid", go->transform())->transform();
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->SetLoop(true);
        skeleton->SetSkeletonData(data);
        // These listeners stay for the whole test, and their order in the list matters: one added
        // later in a test runs after the note has been written.
        skeleton->AddCompleteListener([this](TrackEntry& e) { Note("complete " + e.animationName()); });
        skeleton->AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { Note("event " + e.name); });
    }
    void Note(const std::string& text) { heard.push_back(std::to_string(Log::Frame()) + " " + text); }

    SkeletonAnimation* skeleton = nullptr;
    Transform* lid = nullptr;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(SkeletonFixture, LoopsCompleteEveryPassAndOneShotsOnce) {
    EXPECT_EQ(skeleton->AnimationName(), "idle");  // the default, from the start
    EXPECT_EQ(lid->localPosition(), Vector3(0, 2, 0));
    // The first step already moves a track on by 1/60 s. Shake set before frame 1 reaches 0.25 s
    // in frame 15 and 0.5 s in frame 30, one frame earlier than an animator state, which spends
    // its first step at time 0.
    auto entry = skeleton->SetAnimation(0, "shake", true);
    ASSERT_TRUE(entry);
    int extra = 0;
    const int second = skeleton->AddCompleteListener([&extra](TrackEntry&) { ++extra; });
    Run(61);
    // When a pass ends, its completion is told before the next pass's event at 0, both in the same
    // frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 event tap", "15 event mid", "30 complete shake", "30 event tap",
                                              "45 event mid", "60 complete shake", "60 event tap"}));
    EXPECT_EQ(extra, 2);
    EXPECT_EQ(entry->completions(), 2);
    EXPECT_TRUE(skeleton->RemoveCompleteListener(second));

    heard.clear();
    auto pop = skeleton->SetAnimation(0, "pop", false);
    // Replacing an animation ends the old entry, though the handle to it can still be asked.
    EXPECT_FALSE(entry->isPlaying());
    Run(100);
    // Set after frame 61, pop needs 15 frames for its 0.25 s and completes in 76. Its time then
    // stays at the end while the entry remains the current one.
    EXPECT_EQ(heard, (std::vector<std::string>{"76 complete pop"}));  // once, then it holds
    EXPECT_EQ(skeleton->GetCurrent(0), pop);
    EXPECT_FLOAT_EQ(pop->animationTime(), 0.25f);
    EXPECT_EQ(log.Count("[Anim] Globe complete shake"), 2);
}

TEST_F(SkeletonFixture, ReplayingTheSameNameAndClearingTheTracks) {
    skeleton->SetAnimation(0, "shake", true);
    Run(20);
    // The name setter leaves a playing animation alone; SetAnimation and a track time of 0 restart.
    skeleton->SetAnimationName("shake");
    // Shake goes on from frame 20 and completes in 30. A restart would have brought another tap in
    // 21.
    Run(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 event tap", "15 event mid", "30 complete shake", "30 event tap"}));
    heard.clear();
    skeleton->SetAnimation(0, "shake", true);
    Run(45);
    EXPECT_EQ(heard, (std::vector<std::string>{"31 event tap", "45 event mid"}));
    // Time 0 counts as not yet played, so the event at 0 fires again in the next step, 46, and the
    // pass completes in 46 + 29 = 75.
    skeleton->GetCurrent(0)->SetTrackTime(0.0f);
    Run(80);
    EXPECT_EQ(heard, (std::vector<std::string>{"31 event tap", "45 event mid", "46 event tap", "60 event mid",
                                              "75 complete shake", "75 event tap"}));

    heard.clear();
    skeleton->ClearTracks();
    Run(200);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(skeleton->AnimationName(), "");
    // An unknown name gives a null entry and a warning, so callers have to check the result.
    EXPECT_EQ(skeleton->SetAnimation(0, "nope", true), nullptr);
    EXPECT_TRUE(log.Contains("'Globe' has no skeleton animation 'nope'"));

    // Back to the setup pose.
    lid->SetLocalPosition(Vector3(9, 9, 9));
    skeleton->SetToSetupPose();
    EXPECT_EQ(lid->localPosition(), Vector3(0, 2, 0));
    EXPECT_NEAR(lid->localEulerAngles().z, 45.0f, 1e-3);
}

TEST_F(SkeletonFixture, QueuedEntriesAndListenersThatChangeTheTracks) {
    skeleton->SetAnimation(0, "pop", false);
    skeleton->AddAnimation(0, "shake", false);  // at pop's end
    Run(20);
    // Pop's completion and the first event of the queued shake fall in the same frame, with no
    // empty frame between them.
    EXPECT_EQ(heard, (std::vector<std::string>{"15 complete pop", "15 event tap"}));
    EXPECT_EQ(skeleton->AnimationName(), "shake");

    // A listener that replaces the animation: the replaced entry tells nothing more.
    heard.clear();
    skeleton->SetAnimation(0, "shake", true);
    // Runs inside the completion of frame 50. Shake's next pass would have sent its tap in that
    // same frame; it is absent from the expected lines because the entry has been replaced. Pop
    // would complete in 65, after this run.
    const int id = skeleton->AddCompleteListener([this](TrackEntry&) { skeleton->SetAnimation(0, "pop", false); });
    Run(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"21 event tap", "35 event mid", "50 complete shake"}));
    EXPECT_EQ(skeleton->AnimationName(), "pop");
    // Left in place, this listener would start pop again at each later completion.
    skeleton->RemoveCompleteListener(id);

    // Time scale: twice as fast.
    heard.clear();
    skeleton->SetTimeScale(2.0f);
    skeleton->SetAnimation(0, "pop", false);
    Run(70);
    // At double speed 0.25 s takes 7.5 frames, so the eighth frame after 60 is the first to reach
    // the end.
    EXPECT_EQ(heard, (std::vector<std::string>{"68 complete pop"}));
}

TEST_F(SkeletonFixture, DrawOrderGoesThroughTheMeshRendererOnItsObject) {
    MeshRenderer* renderer = skeleton->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);  // added when the skeleton awoke
    EXPECT_EQ(skeleton->meshRenderer(), renderer);
    // The order is checked in both directions, as the skeleton and the renderer must share one
    // value rather than hold a copy each.
    skeleton->SetSortingOrder(5);
    EXPECT_EQ(renderer->sortingOrder(), 5);
    renderer->SetSortingOrder(-3);
    EXPECT_EQ(skeleton->sortingOrder(), -3);
    EXPECT_NE(skeleton->Describe().find("sorting order -3"), std::string::npos);

    // An object that has its renderer keeps it.
    GameObject* other = GameObject::Create("Other");
    auto* own = other->AddComponent<MeshRenderer>();
    own->SetSortingOrder(2);
    // Adding the skeleton second must find the renderer already there and leave its order alone.
    auto* second = other->AddComponent<SkeletonAnimation>();
    EXPECT_EQ(other->GetComponents<MeshRenderer>().size(), 1u);
    EXPECT_EQ(second->sortingOrder(), 2);
}
