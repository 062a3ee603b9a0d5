// The tween engine: its walk over the running list, tags, the one-shot calls and the engine
// component.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/tween/LumoTweenTestKit.h"

namespace {

using engine::Vector3;
using tweentest::Strings;
using tweentest::TweenTest;

TEST_F(TweenTest, EngineWalkCopesWithSetsLeavingAndJoiningDuringIt) {
    engine::GameObject* a = Box("A");
    engine::GameObject* c = Box("C");
    engine::GameObject* d = Box("D");
    engine::GameObject* e = Box("E");
    auto setA = LumoTween::MoveTo(a, Vector3(4, 0, 0), 1, EaseType::Linear);
    // Declared before the wait because the wait's action captures it by reference. It is filled in
    // further down, which is early enough: the action runs only in the first tick.
    std::shared_ptr<LumoTween::Set> setD;
    // B ends in the first frame; its end action kills A (already ticked) and D (not reached yet)
    // and plays E.
    LumoTween::Wait(0.25f, [&] {
        // Removing A and B takes two entries from in front of C while the walk stands at B. A walk
        // that only counted positions would step over C in this frame.
        setA->Kill();
        setD->Kill();
        LumoTween::MoveTo(e, Vector3(4, 0, 0), 1, EaseType::Linear);
    });
    LumoTween::MoveTo(c, Vector3(4, 0, 0), 1, EaseType::Linear);
    setD = LumoTween::MoveTo(d, Vector3(4, 0, 0), 1, EaseType::Linear);
    Frames();
    EXPECT_FLOAT_EQ(a->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 1.0f) << "still ticked after sets before it left";
    EXPECT_FLOAT_EQ(d->transform()->position().x, 0.0f) << "killed before the walk reached it";
    EXPECT_FLOAT_EQ(e->transform()->position().x, 1.0f) << "joined during the walk: ticked in the same frame";
    // A second frame shows that the changes last: A stays where it was killed and C moves on by
    // one more unit.
    Frames();
    EXPECT_FLOAT_EQ(a->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 2.0f);
    // The two entries left are C and E, which share the default tag. B has ended, and A and D were
    // killed.
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nSet: Instant MoveTo Clip - Active\nSet: Instant MoveTo Clip - Active");
}

TEST_F(TweenTest, KillTweensWithTagKillsExactlyThatTag) {
    // The tags differ from "drop" in case, by one letter more and by one letter less, so a
    // comparison that ignored case or looked only at a prefix would kill too many. Two sets carry
    // the exact tag and both must go.
    const std::vector<std::string> tags = {"drop", "Drop", "drop", "drop2", "dro"};
    std::vector<std::shared_ptr<LumoTween::Set>> sets;
    for (const std::string& tag : tags) sets.push_back(LumoTween::Wait(0.5f, Note(tag), tag));
    LumoTween::KillTweensWithTag("drop");
    Frames(4);
    // The three survivors end in the same tick and are noted in the order in which they joined the
    // list.
    EXPECT_EQ(notes, (Strings{"Drop", "drop2", "dro"}));
    EXPECT_FALSE(sets[0]->Active());
    EXPECT_FALSE(sets[2]->Active());
}

TEST_F(TweenTest, EndTweensForceEndsEveryRunningSetInListOrder) {
    engine::GameObject* box = Box();
    LumoTween::Wait(1, Note("wait"));
    auto paused = LumoTween::MoveTo(box, Vector3(4, 0, 0), 1, EaseType::Linear, Note("paused move"));
    LumoTween::StepFunction([](float) {}, 1, EaseType::Linear, Note("step"));
    Frames();
    // A paused set keeps its place in the running list, so the force-end reaches it like the
    // others and runs its end action.
    paused->Pause();
    LumoTween::EndTweens();
    EXPECT_EQ(notes, (Strings{"wait", "paused move", "step"}));
    // Force-ending does not finish the movement. After one frame the box is at 4 * 0.25 = 1 and
    // stays there.
    EXPECT_FLOAT_EQ(box->transform()->position().x, 1.0f);
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
}

TEST_F(TweenTest, PrintSetsListsTheRunningSets) {
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
    LumoTween::Wait(1, nullptr, "first");
    auto second = LumoTween::Wait(1, nullptr, "second");
    second->Pause();
    // Only Play puts a set on the list, so this one must be missing from the output, while the
    // paused set above stays listed as inactive.
    LumoTween::CreateSet("never played")->Track(0)->AddWait(1);
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nSet: first - Active\nSet: second - Inactive");
}

TEST_F(TweenTest, OneShotCallsPlayOneClipOnTrackOneUnderTheirDefaultTag) {
    engine::GameObject* box = Box();
    engine::RectTransform* rect = engine::RectTransform::Create("Rect");
    auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
    using Make = std::function<std::shared_ptr<LumoTween::Set>(const std::string&)>;
    struct Case {
        const char* defaultTag;
        LumoTweenType type;
        Make make;
    };
    const EaseType q = EaseType::EaseOutQuad;
    const Case cases[] = {
        {"Instant Wait Clip", LumoTweenType::Wait, [](auto& t) { return LumoTween::Wait(1, nullptr, t); }},
        {"Instant Step Clip", LumoTweenType::Function,
         [&](auto& t) { return LumoTween::StepFunction([](float) {}, 1, q, nullptr, 0, t); }},
        {"Instant MoveTo Clip", LumoTweenType::MoveTo,
         [&](auto& t) { return LumoTween::MoveTo(box, {}, 1, q, nullptr, 0, t); }},
        {"Instant MoveBy Clip", LumoTweenType::MoveBy,
         [&](auto& t) { return LumoTween::MoveBy(box, {}, 1, q, nullptr, 0, t); }},
        {"Instant LocalMoveTo Clip", LumoTweenType::LocalMoveTo,
         [&](auto& t) { return LumoTween::LocalMoveTo(box, {}, 1, q, nullptr, 0, t); }},
        {"Instant LocalMoveBy Clip", LumoTweenType::LocalMoveBy,
         [&](auto& t) { return LumoTween::LocalMoveBy(box, {}, 1, q, nullptr, 0, t); }},
        {"Instant UI Move By Clip", LumoTweenType::UIMoveBy,
         [&](auto& t) { return LumoTween::UIMoveBy(rect, {}, 1, q, nullptr, 0, t); }},
        {"Instant UI Fade To Clip", LumoTweenType::UIFadeTo,
         [&](auto& t) { return LumoTween::UIFadeTo(image, 0, 1, q, nullptr, 0, t); }},
        {"Instant UI Fade To Clip", LumoTweenType::UIFadeTo,
         [&](auto& t) { return LumoTween::UIFadeTo(std::vector<engine::Image*>{image}, 0, 1, q, nullptr, 0, t); }},
        {"Instant Scale To Clip", LumoTweenType::ScaleTo,
         [&](auto& t) { return LumoTween::ScaleTo(box, 2.0f, 1, q, nullptr, 0, t); }},
        {"Instant Rotate To Clip", LumoTweenType::RotateTo,
         [&](auto& t) { return LumoTween::RotateTo(box, {}, 1, q, nullptr, 0, t); }},
    };
    for (const Case& c : cases) {
        // Each case is made twice: this call must fall back to the default tag, and the one at the
        // end of the loop must keep the tag it was given.
        auto set = c.make("");
        EXPECT_EQ(set->Tag(), c.defaultTag);
        EXPECT_TRUE(set->Active()) << c.defaultTag;
        // These are assertions because the lookups below depend on them: Track(1, false) may
        // return null, and front() needs at least one clip.
        ASSERT_EQ(set->TrackCount(), 1) << c.defaultTag;
        LumoTween::Track* track = set->Track(1, false);
        ASSERT_NE(track, nullptr) << c.defaultTag;
        ASSERT_EQ(track->Clips().size(), 1u);
        EXPECT_EQ(track->Clips().front()->TweenType(), c.type) << c.defaultTag;
        EXPECT_EQ(c.make("mine")->Tag(), "mine");
    }
    // The delay of a one-shot call.
    engine::GameObject* late = Box("Late");
    // The delay of 0.5 s is used up in the second frame, and that frame's whole 0.25 s already
    // counts for the move, so x is 1 and not 0. Three more frames complete the 1 s clip.
    LumoTween::MoveTo(late, Vector3(4, 0, 0), 1, EaseType::Linear, Note("moved"), 0.5f);
    Frames();
    EXPECT_EQ(late->transform()->position().x, 0.0f);
    Frames();
    EXPECT_EQ(late->transform()->position().x, 1.0f);
    Frames(3);
    EXPECT_EQ(late->transform()->position().x, 4.0f);
    EXPECT_EQ(notes, Strings{"moved"});
}

TEST_F(TweenTest, NewEngineComponentEmptiesTheListAndAloneTicksIt) {
    LumoTween::Wait(0.25f, Note("old"));
    // A second component on a new object takes over. The wait already running is dropped from the
    // list without its end action, so "old" is never noted.
    engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    EXPECT_EQ(RunningList(), "Lumo Tween Comps:\nEMPTY");
    engine::GameObject* box = Box();
    LumoTween::MoveTo(box, Vector3(4, 0, 0), 1, EaseType::Linear);
    Frames();
    // If the earlier component went on ticking beside the new one, the box would have moved twice
    // and stand at 2.
    EXPECT_FLOAT_EQ(box->transform()->position().x, 1.0f) << "ticked once a frame";
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, EngineComponentSurvivesSceneLoads) {
    engine::SceneManager::Register("TweenTestScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("TweenTestScene");
    Frames();
    // The box is made after the scene load and one frame, so it belongs to what exists afterwards.
    // Only the engine component has to outlast the load; without it nothing would tick the move
    // and x would stay 0.
    engine::GameObject* box = Box();
    LumoTween::MoveTo(box, Vector3(4, 0, 0), 1, EaseType::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(box->transform()->position().x, 2.0f);
    // The registration is taken back so that the scene name does not remain behind for later
    // tests.
    engine::SceneManager::Unregister("TweenTestScene");
}

}  // namespace
