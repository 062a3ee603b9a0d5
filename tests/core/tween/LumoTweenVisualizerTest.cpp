/*
 * Builds small tween sets, asks them to draw themselves with Visualize, and checks the resulting
 * UI objects by exact position, size, colour and text. The views are read through the static list
 * LumoTweenVisualizer::Sets(), which gains an entry on Visualize and loses it when the set ends,
 * is killed or is force-ended. Frames from the shared fixture move time on in quarter seconds, so
 * marker positions and log stamps can be worked out by hand. The last test loads the demo scene
 * and follows its log output.
 */
#include "core/tween/LumoTweenVisualizer.h"

#include <gtest/gtest.h>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSampleFunctions.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/tween/LumoTweenTestKit.h"

namespace {

using tweentest::TweenTest;

// Adds a ready-made set and a colour reader to the shared tween fixture, whose engine is made anew
// for each test.
class LumoTweenVisualizerTest : public TweenTest {
protected:
    // A set "viz" with a 2 s track (a wait, then a move) and a 1 s track (a wait).
    std::shared_ptr<LumoTweenSet> TwoTracks() {
        // Asking for track 4 twice gives the same track, so the move follows the wait and the
        // track lasts 1 + 1 = 2 s. Index 4 is used before index 2 on purpose: the row order can
        // then be told apart from index order. The set is returned unplayed, so callers can call
        // Visualize first.
        auto set = LumoTween::CreateSet("viz");
        set->Track(4)->AddWait(1.0f);
        set->Track(4)->AddMoveTo(Box(), engine::Vector3(1, 0, 0), 1.0f, EaseType::Linear);
        set->Track(2)->AddWait(1.0f);
        return set;
    }

    // Uses the component without a check, so the object passed in must carry an Image.
    static engine::Color ImageColor(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<engine::Image>()->color();
    }
};

TEST_F(LumoTweenVisualizerTest, ASetViewHasARowPerTrackAndABlockPerClip) {
    auto set = TwoTracks();
    set->Visualize(380.0f);
    ASSERT_EQ(LumoTweenVisualizer::Sets().size(), 1u);
    // A plain reference is enough here because the set is neither played nor killed, so its view
    // stays in the list for the whole test.
    const LTSetViz& view = *LumoTweenVisualizer::Sets()[0];

    engine::Canvas* root = LumoTweenVisualizer::RootCanvas();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "LumoTweenVisualizer");
    EXPECT_EQ(root->sortingOrder(), 100);
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(600, 800));
    EXPECT_EQ(scaler->screenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Shrink);

    EXPECT_EQ(view.Panel->name(), "Set viz");
    EXPECT_EQ(view.Rect->anchoredPosition(), engine::Vector2(0, 380));
    EXPECT_EQ(view.Rect->sizeDelta(), engine::Vector2(600, 36));  // 12 per track and 12
    EXPECT_EQ(view.Rect->pivot(), engine::Vector2(0, 0));
    EXPECT_NEAR(ImageColor(view.Panel).a, 0.95f, 1e-6f);

    // Rows in the order the tracks were made, whatever their indices.
    ASSERT_EQ(view.Tracks.size(), 2u);
    const LTTrackViz& longTrack = view.Tracks[0];
    const LTTrackViz& shortTrack = view.Tracks[1];
    // Bar lengths are proportional to time, with the longest track taking the full 598. The 1 s
    // track gets 1 / 2 * 598 = 299. A bar that starts at x 2, as checked below, and is 598 long
    // ends at the panel's width of 600.
    EXPECT_FLOAT_EQ(longTrack.mTrackSize, 598.0f);
    EXPECT_FLOAT_EQ(shortTrack.mTrackSize, 299.0f);
    auto* bar = engine::RectTransform::Of(shortTrack.Panel->transform());
    EXPECT_EQ(bar->anchoredPosition(), engine::Vector2(2, -24));
    EXPECT_EQ(bar->sizeDelta(), engine::Vector2(299, 10));

    ASSERT_EQ(longTrack.Clips.size(), 2u);
    const LTClipViz& wait = longTrack.Clips[0];
    const LTClipViz& move = longTrack.Clips[1];
    // Percentages are fractions of the clip's own track, not of the set: the wait covers 0 to 1 s
    // of 2 s, the move 1 to 2 s.
    EXPECT_FLOAT_EQ(wait.StartPercent, 0.0f);
    EXPECT_FLOAT_EQ(wait.EndPercent, 0.5f);
    EXPECT_FLOAT_EQ(move.StartPercent, 0.5f);
    EXPECT_FLOAT_EQ(move.EndPercent, 1.0f);
    auto* block = engine::RectTransform::Of(move.Panel->transform());
    // The horizontal anchors are the clip's start and end fractions, so the block stretches over
    // 0.5 to 1.0 of the 598 bar, which is 299 before the gaps. Both vertical anchors are equal, so
    // the height comes from sizeDelta alone.
    EXPECT_EQ(block->anchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(block->anchorMax(), engine::Vector2(1.0f, 0.5f));
    EXPECT_EQ(block->rect().width, 299.0f - 2.0f);  // a gap of 1 at each end
    EXPECT_EQ(block->sizeDelta().y, 8.0f);
    EXPECT_EQ(ImageColor(move.Panel), engine::Color(145 / 255.0f, 30 / 255.0f, 249 / 255.0f, 0.5f));
    EXPECT_EQ(ImageColor(wait.Panel), engine::Color(0, 0, 0, 0.5f));

    engine::Transform* label = view.Panel->transform()->Find("Name");
    ASSERT_NE(label, nullptr);
    // The time shown is that of the longest track, 2 s, not the 3 s that all clips add up to.
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "viz - Time: 2 sec.");
    EXPECT_EQ(label->GetComponent<engine::Text>()->fontSize(), 9);
}

TEST_F(LumoTweenVisualizerTest, MarkersFollowTheTracksAndTheViewGoesWithItsSet) {
    auto set = TwoTracks();
    set->Visualize(380.0f);
    // Holds a shared pointer, not a reference: the list drops its entry when the set ends, and the
    // view is still read after that.
    const std::shared_ptr<LTSetViz> view = LumoTweenVisualizer::Sets()[0];
    set->Play();
    Frames(2);  // 0.5 s
    // Both markers stand at 149.5 after 0.5 s, since 0.5 / 2 * 598 equals 0.5 / 1 * 299. One
    // second has the same width in every row, so markers of running tracks stay in line.
    EXPECT_FLOAT_EQ(view->Tracks[0].Marker->anchoredPosition().x, 0.5f / 2.0f * 598.0f);
    EXPECT_FLOAT_EQ(view->Tracks[1].Marker->anchoredPosition().x, 0.5f / 1.0f * 299.0f);
    EXPECT_EQ(view->Tracks[0].Marker->sizeDelta(), engine::Vector2(1, 12));
    // Six more frames bring the time to 2 s, the length of the longer track, which ends the set.
    Frames(6);
    EXPECT_FALSE(set->Active());
    EXPECT_TRUE(LumoTweenVisualizer::Sets().empty());
    EXPECT_EQ(view->Panel, nullptr);

    // Killed and force-ended sets take their views along too.
    auto killed = TwoTracks();
    killed->Visualize(100.0f);
    killed->Play();
    auto ended = TwoTracks();
    ended->Visualize(200.0f);
    ended->Play();
    ASSERT_EQ(LumoTweenVisualizer::Sets().size(), 2u);
    // No frame runs between these two calls and the check, so each must remove its view at once,
    // not in a later update.
    killed->Kill();
    ended->ForceEnd();
    EXPECT_TRUE(LumoTweenVisualizer::Sets().empty());
}

TEST_F(LumoTweenVisualizerTest, ASetWithoutTimeDrawsEmptyBars) {
    // Both the track's length and the longest length are 0 here, so a plain division would give
    // NaN, which equals nothing and would fail these checks. The expected result is 0 for the bar
    // and the clip.
    auto set = LumoTween::CreateSet("instant");
    set->Track(0)->AddWait(0.0f);
    set->Visualize(0.0f);
    const LTSetViz& view = *LumoTweenVisualizer::Sets()[0];
    EXPECT_FLOAT_EQ(view.Tracks[0].mTrackSize, 0.0f);
    EXPECT_FLOAT_EQ(view.Tracks[0].Clips[0].EndPercent, 0.0f);
    set->Kill();
}

TEST_F(LumoTweenVisualizerTest, ClipColoursByKind) {
    const struct {
        LumoTweenType type;
        int r, g, b;
    } kinds[] = {{LumoTweenType::MoveTo, 145, 30, 249},       {LumoTweenType::LocalMoveTo, 170, 130, 252},
                 {LumoTweenType::MoveBy, 5, 93, 225},         {LumoTweenType::LocalMoveBy, 129, 179, 254},
                 {LumoTweenType::MoveToModifier, 3, 206, 219}, {LumoTweenType::ScaleTo, 0, 142, 71},
                 {LumoTweenType::ScaleFrom, 61, 197, 122},     {LumoTweenType::RotateTo, 197, 69, 61},
                 {LumoTweenType::RotateBy, 223, 152, 148},     {LumoTweenType::Function, 203, 23, 188},
                 {LumoTweenType::Wait, 0, 0, 0},               {LumoTweenType::UIFadeTo, 0, 0, 0}};
    // Wait and UIFadeTo share black, so a colour alone does not identify a kind.
    for (const auto& kind : kinds)
        EXPECT_EQ(LumoTweenVisualizer::GetClipColor(kind.type), LumoTweenVisualizer::PSDColor(kind.r, kind.g, kind.b))
            << EnumUtils::ToString(kind.type);
}

TEST_F(LumoTweenVisualizerTest, TheDemoSceneHasAButtonPerOperation) {
    ASSERT_TRUE(engine::SceneManager::IsRegistered("TweenDemo"));
    // Loaded additively, next to the LumoTween object the fixture made. The count below checks
    // that the scene leaves just one such component.
    engine::SceneManager::LoadScene("TweenDemo", engine::LoadSceneMode::Additive);
    Frames(1);
    auto* demo = engine::Object::FindObjectOfType<LumoTweenSampleFunctions>();
    ASSERT_NE(demo, nullptr);
    for (const char* name : {"PlayComps", "InstantPlay", "ClipRace", "LocalMoveByNestedTest", "ViewComps"})
        EXPECT_NE(engine::GameObject::Find("TweenDemoCanvas/" + std::string(name)), nullptr) << name;
    EXPECT_EQ(engine::Object::FindObjectsOfType<LumoTween>().size(), 1u);  // the running one is kept

    engine::LogCapture log;
    demo->ClipEndActionTest();
    Frames(8);   // 2 s
    demo->LocalMoveByNestedTest();
    EXPECT_EQ(LumoTweenVisualizer::Sets().size(), 1u);
    Frames(17);  // 6.25 s in all
    std::vector<std::string> texts;
    // Keeps only the action and completion messages, so other log lines cannot shift the indices
    // checked below.
    for (const std::string& text : log.Texts())
        if (text.find("ACTION") != std::string::npos || text.find("COMPLETE") != std::string::npos) texts.push_back(text);
    ASSERT_GE(texts.size(), 5u);
    // The first three completions lie 2 s apart, and START ACTION 1 shares its stamp with the
    // second completion. The order of the entries therefore matters as well as their times.
    EXPECT_EQ(texts[0], "COMPLETE ACTION 1 - 2.25");
    EXPECT_EQ(texts[1], "COMPLETE ACTION 2 - 4.25");
    EXPECT_EQ(texts[2], "START ACTION 1 - 4.25");
    EXPECT_EQ(texts[3], "COMPLETE ACTION 3 - 6.25");
    EXPECT_EQ(texts[4], "COMPLETE!!! - 6.25");
    EXPECT_TRUE(LumoTweenVisualizer::Sets().empty());
    EXPECT_EQ(engine::GameObject::Find("Box"), nullptr);  // the nested box and its ball are gone
    EXPECT_EQ(engine::GameObject::Find("Ball"), nullptr);
}

}  // namespace
