// Tween clips: curves at chosen points, exact end values, carried time, movers acting together,
// and targets that are destroyed or missing.

#include <cmath>
#include <functional>
#include <vector>

#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/tween/LumoTweenTestKit.h"

namespace {

using engine::Vector3;
using tweentest::Strings;
using tweentest::TweenTest;

// Compares the world position axis by axis with a tolerance of 1e-4, because frame times added up
// as floats need not give the exact decimal. A check that demands the exact end value has to use
// EXPECT_EQ on the axis instead.
void ExpectAt(const engine::GameObject* box, const Vector3& expected, const char* what) {
    const Vector3 p = box->transform()->position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(p.z, expected.z, 1e-4f) << what;
}

TEST_F(TweenTest, MoveToLandsExactlyAndCarriesTheRestIntoTheNextClip) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("move");
    // With frames of 0.25 s the first clip stands at 0.25 / 0.375 = 2/3 after one frame, so x is
    // 2. The second frame reaches 0.5 s, which is 0.125 s past its end; that remainder is 0.125 /
    // 0.5 = 1/4 of the second clip, so y is 1. Without the carry y would still be 0.
    set->Track(0)->AddMoveTo(box, Vector3(3, 0, 0), 0.375f, EaseType::Linear, Note("first"));
    set->Track(0)->AddMoveTo(box, Vector3(3, 4, 0), 0.5f, EaseType::Linear);
    set->Play();

    Frames();
    ExpectAt(box, Vector3(2, 0, 0), "2/3 of the first clip");
    Frames();
    // The first clip ended exactly on its target; its 0.125 s beyond carried into the second.
    EXPECT_EQ(notes, Strings{"first"});
    ExpectAt(box, Vector3(3, 1, 0), "a quarter of the second clip");
    // The two clips last 0.875 s together, so the fourth frame, at 1 s, runs past the end. The y
    // value is compared without tolerance: the last update has to leave the target itself, not an
    // interpolated value close to it.
    Frames(2);
    EXPECT_EQ(box->transform()->position().y, 4.0f);
    EXPECT_FALSE(set->Active());
}

TEST_F(TweenTest, MoveToFollowsItsCurveFrameByFrame) {
    engine::Application::SetTargetFrameRate(60);
    engine::GameObject* box = Box();
    LumoTween::MoveTo(box, Vector3(60, 0, 0), 1.0f, EaseType::EaseInOutQuad);
    float elapsed = 0.0f;
    for (int k = 1; k <= 45; ++k) {
        Frames();
        // Adds up the same frame steps as the clip sees. Since the clip lasts exactly 1 s, this
        // sum is also its progress and goes into the curve undivided; with another clip time it
        // would have to be divided by that time.
        elapsed += 1.0f / 60.0f;
        // The curve is sampled at frames 15, 30 and 45, that is at 0.25, 0.5 and 0.75 s, which
        // covers both halves of the in-out curve and the point where they meet.
        if (k % 15 == 0) {
            EXPECT_NEAR(box->transform()->position().x, Easing::EaseInOutQuad(0, 60, elapsed), 1e-3f) << k;
        }
    }
    // Frame 65 lies beyond the 1 s of the clip, so the exact comparison below sees the value left
    // by the end of the clip.
    Frames(20);
    EXPECT_EQ(box->transform()->position().x, 60.0f);
}

TEST_F(TweenTest, MoveByAddsUpToExactlyItsAmountWhateverTheCurve) {
    engine::Application::SetTargetFrameRate(60);  // 0.2 s is no whole number of frames
    // The back and elastic curves leave the range between start and end on the way, and the bounce
    // curve turns back. The steps of a move-by must still add up to its amount, so overshoot has
    // to be taken back by later steps.
    const EaseType eases[] = {EaseType::Linear, EaseType::EaseOutBack, EaseType::EaseInOutElastic,
                              EaseType::EaseOutBounce};
    std::vector<engine::GameObject*> boxes;
    for (EaseType ease : eases) {
        boxes.push_back(Box("Box", Vector3(1, 2, 3)));
        LumoTween::MoveBy(boxes.back(), Vector3(10, 0, -1), 0.2f, ease);
    }
    // Local offsets under a scaled parent move the local position by exactly the amount.
    engine::GameObject* parent = Box("Parent", Vector3(5, 0, 0));
    // The child moves 3 units in its parent's space. With the parent scaled by 2 and standing at y
    // = 0, that is 6 units in world space, so the two checks at the end tell a local offset from a
    // world offset.
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    LumoTween::LocalMoveBy(child, Vector3(0, 3, 0), 0.2f, EaseType::EaseOutBack);

    // 14 frames are about 0.233 s, enough for the 0.2 s clips to finish. Each box starts at (1, 2,
    // 3) and is moved by (10, 0, -1), which gives (11, 2, 2).
    Frames(14);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Vector3 p = boxes[i]->transform()->position();
        EXPECT_FLOAT_EQ(p.x, 11.0f) << i;
        EXPECT_FLOAT_EQ(p.y, 2.0f) << i;
        EXPECT_FLOAT_EQ(p.z, 2.0f) << i;
    }
    EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(child->transform()->position().y, 6.0f);
}

// One arrangement of movers with the positions it must give. The build function only fills the
// set; the test plays it afterwards, so all tracks start together, and each case gets its own box.
struct MoversCase {
    const char* name;
    std::function<void(LumoTween::Set&, engine::GameObject*)> build;
    Vector3 after[4];  // after frames 1 to 4 (0.25 s each)
};

TEST_F(TweenTest, MoversOnParallelTracksOfOneObject) {
    const MoversCase cases[] = {
        {"two move-by clips add up",
         [](LumoTween::Set& s, engine::GameObject* b) {
             s.Track(0)->AddMoveBy(b, Vector3(4, 0, 0), 1, EaseType::Linear);
             s.Track(1)->AddMoveBy(b, Vector3(0, 2, 0), 1, EaseType::Linear);
         },
         {{1, 0.5f, 0}, {2, 1, 0}, {3, 1.5f, 0}, {4, 2, 0}}},
        {"a plain move-by beside a move-to shows only its step of the frame",
         [](LumoTween::Set& s, engine::GameObject* b) {
             // The move-to writes a whole position every frame and so wipes out what the move-by
             // added the frame before. Only the step added after it in the same frame stays
             // visible: 4 * 0.25 = 1, which is why y stays at 1 instead of climbing to 4.
             s.Track(0)->AddMoveTo(b, Vector3(8, 0, 0), 1, EaseType::Linear);
             s.Track(1)->AddMoveBy(b, Vector3(0, 4, 0), 1, EaseType::Linear);
         },
         {{2, 1, 0}, {4, 1, 0}, {6, 1, 0}, {8, 1, 0}}},
        {"a modifier keeps its whole offset on the move-to (track created first ticks first)",
         [](LumoTween::Set& s, engine::GameObject* b) {
             // The track numbers run against the order of creation on purpose of the check: track
             // 7 has to tick before track 2. Ticked by number, the modifier would add its offset
             // first and the move-to would then overwrite it. The modifier adds all it has
             // gathered since its start, so y grows 1, 2, 3, 4.
             s.Track(7)->AddMoveTo(b, Vector3(8, 0, 0), 1, EaseType::Linear);
             s.Track(2)->AddMoveToModifier(b, Vector3(0, 4, 0), 1, EaseType::Linear);
         },
         {{2, 1, 0}, {4, 2, 0}, {6, 3, 0}, {8, 4, 0}}},
        {"a toss: linked modifiers fly an arc and land on the landing point",
         [](LumoTween::Set& s, engine::GameObject* b) {
             s.Track(0)->AddMoveTo(b, Vector3(8, 0, 0), 1, EaseType::Linear);
             // The second modifier is linked to the first and goes on from the 2 units that one
             // reached. Frame 3 is therefore 2 plus half of the way down; without the link the
             // offset would start again from 0 and the arc would drop below the line of the
             // move-to.
             s.Track(1)->AddMoveToModifier(b, Vector3(0, 2, 0), 0.5f, EaseType::EaseOutSine);
             s.Track(1)->AddMoveToModifier(b, Vector3(0, -2, 0), 0.5f, EaseType::EaseInSine);
         },
         {{2, Easing::EaseOutSine(0, 2, 0.5f), 0}, {4, 2, 0}, {6, 2 + Easing::EaseInSine(0, -2, 0.5f), 0}, {8, 0, 0}}},
    };
    for (const MoversCase& c : cases) {
        engine::GameObject* box = Box();
        auto set = LumoTween::CreateSet(c.name);
        c.build(*set, box);
        set->Play();
        for (int frame = 0; frame < 4; ++frame) {
            Frames();
            ExpectAt(box, c.after[frame], c.name);
        }
        // In each case the longest track lasts 1 s, so the set has to be finished in the fourth
        // frame itself, not one frame later.
        EXPECT_FALSE(set->Active()) << c.name;
    }
}

TEST_F(TweenTest, MoveByBuildersLinkToTheClipBeforeAndRecordTheLinkInTheType) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("links");
    LumoTween::Track* track = set->Track(0);
    // The type a builder gives its clip depends on the clip before it on the same track, not only
    // on the method called. With no predecessor even AddMoveToModifier yields a plain MoveBy.
    track->AddMoveToModifier(box, {}, 1, EaseType::Linear);  // nothing to link to
    // The reverse case: called as a plain move-by, but it follows a world move-by and therefore
    // becomes a MoveToModifier. Swapping or inserting clips on a track can thus change the type of
    // the clip that follows.
    track->AddMoveBy(box, {}, 1, EaseType::Linear);          // after a MoveBy type
    track->AddMoveToModifier(box, {}, 1, EaseType::Linear);  // after a MoveToModifier type
    track->AddLocalMoveBy(box, {}, 1, EaseType::Linear);     // local: its own type
    track->AddMoveBy(box, {}, 1, EaseType::Linear);          // a LocalMoveBy does not link
    track->AddLocalMoveBy(box, {}, 1, EaseType::Linear);
    const LumoTweenType expected[] = {LumoTweenType::MoveBy, LumoTweenType::MoveToModifier,
                                      LumoTweenType::MoveToModifier, LumoTweenType::LocalMoveBy,
                                      LumoTweenType::MoveBy, LumoTweenType::LocalMoveBy};
    // ASSERT rather than EXPECT, because the loop below indexes the clips by the size of the
    // expected list and would read past the end if there were fewer.
    ASSERT_EQ(track->Clips().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(track->Clips()[i]->TweenType(), expected[i]) << i;
    EXPECT_FLOAT_EQ(track->Length(), 6.0f);
}

TEST_F(TweenTest, ZeroTimeClipEndsAtItsFirstUpdateAndPassesTheWholeDeltaOn) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("zero");
    set->Track(0)->AddScaleTo(box, 3.0f, 0.0f, EaseType::Linear, Note("scaled"));
    set->Track(0)->AddMoveTo(box, Vector3(4, 0, 0), 1.0f, EaseType::Linear);
    set->Play();
    // Play starts the clip but does not end it, even though it takes no time: neither the end
    // action nor the new scale may show before the first tick.
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(box->transform()->localScale(), Vector3(1, 1, 1));
    Frames();
    EXPECT_EQ(notes, Strings{"scaled"});
    EXPECT_EQ(box->transform()->localScale().x, 3.0f);
    // The zero-time clip uses up nothing, so the move gets the full 0.25 s of that frame: 4 * 0.25
    // = 1.
    ExpectAt(box, Vector3(1, 0, 0), "the move had the whole frame");
}

TEST_F(TweenTest, FunctionClipStartsWithExactlyZeroAndEndsWithExactlyOne) {
    struct Case {
        float time;
        EaseType ease;
    };
    const Case cases[] = {{1.0f, EaseType::EaseOutBack}, {0.3f, EaseType::EaseInOutElastic}, {0.5f, EaseType::Linear}};
    for (const Case& c : cases) {
        std::vector<float> values;
        LumoTween::StepFunction([&values](float v) { values.push_back(v); }, c.time, c.ease);
        ASSERT_EQ(values, std::vector<float>{0.0f});  // called at Play
        // Five frames are 1.25 s, longer than each of the clips in the list. The function writes
        // to a vector that lives for one turn of the loop, so the clip has to be over before the
        // turn ends.
        Frames(5);
        // One call per frame below the clip's time, then exactly 1.
        const size_t inside = static_cast<size_t>(std::ceil(c.time / 0.25f)) - 1;
        // For 0.3 s, ceil(1.2) - 1 gives one call in between, at progress 0.25 / 0.3; for 1 s
        // there are three. The calls with 0 at Play and 1 at the end make up the other two. The
        // assertion also guards the indexing below.
        ASSERT_EQ(values.size(), inside + 2) << c.time;
        const Easing::Function curve = Easing::EaseFunction(c.ease);
        for (size_t i = 1; i <= inside; ++i)
            EXPECT_FLOAT_EQ(values[i], curve(0, 1, 0.25f * static_cast<float>(i) / c.time)) << c.time;
        EXPECT_EQ(values.back(), 1.0f);
    }
    // EaseOutBack carries the progress beyond 1 on the way.
    std::vector<float> values;
    LumoTween::StepFunction([&values](float v) { values.push_back(v); }, 1.0f, EaseType::EaseOutBack);
    Frames(2);
    EXPECT_GT(values.back(), 1.0f);
}

TEST_F(TweenTest, ClipsThatCannotRunEndWithTheirEndAction) {
    struct Case {
        const char* name;
        std::function<void(LumoTween::Track*, engine::GameObject*, TweenAction)> build;
        // Number of notes already written when Play returns. It is 1 only when the clip ends at
        // its own start; the set's end action is never among them, as it waits for the next tick.
        int endsAfterPlay;
        Vector3 positionAfterFrame;
    };
    // Shared by the cases and filled only by the function clip with an unknown ease. That clip
    // must still call its function with 0 at Play and with 1 at its first update, and nothing in
    // between.
    std::vector<float> values;
    const Case cases[] = {
        {"unknown ease: jumps to its end value",
         [](LumoTween::Track* t, engine::GameObject* b, TweenAction end) {
             t->AddMoveTo(b, Vector3(4, 0, 0), 1, static_cast<EaseType>(31), end);
         },
         0, {4, 0, 0}},
        {"unknown ease whose low byte names a curve",
         [](LumoTween::Track* t, engine::GameObject* b, TweenAction end) {
             // The value is 259. If it were narrowed to one byte it would become 3 and pass as a
             // known curve, and the box would be only part of the way after one frame instead of
             // at x = 4.
             t->AddMoveTo(b, Vector3(4, 0, 0), 1, static_cast<EaseType>(256 + 3), end);
         },
         0, {4, 0, 0}},
        {"function clip without a function",
         [](LumoTween::Track* t, engine::GameObject*, TweenAction end) {
             t->AddStepFunction(nullptr, 1, EaseType::Linear, end);
         },
         0, {}},
        {"function clip with an unknown ease",
         [&values](LumoTween::Track* t, engine::GameObject*, TweenAction end) {
             t->AddStepFunction([&values](float v) { values.push_back(v); }, 1, static_cast<EaseType>(-1), end);
         },
         0, {}},
        {"no target: ends at its start",
         [](LumoTween::Track* t, engine::GameObject*, TweenAction end) {
             // With no target there is nothing to wait for, so the clip ends inside Play and its
             // end action runs there. An unknown ease is different: that clip starts normally and
             // ends at its first update.
             t->AddMoveTo(nullptr, Vector3(4, 0, 0), 1, EaseType::Linear, end);
         },
         1, {}},
    };
    for (const Case& c : cases) {
        notes.clear();
        engine::GameObject* box = Box();
        auto set = LumoTween::CreateSet(c.name, Note("set end"));
        c.build(set->Track(0), box, Note("clip end"));
        set->Play();
        EXPECT_EQ(static_cast<int>(notes.size()), c.endsAfterPlay) << c.name;
        Frames();
        EXPECT_EQ(notes, (Strings{"clip end", "set end"})) << c.name;
        ExpectAt(box, c.positionAfterFrame, c.name);
    }
    EXPECT_EQ(values, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(TweenTest, DestroyedTargetEndsItsClipEarlyWithoutItsEndAction) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("hop", Note("set end"));
    set->Track(1)->AddMoveTo(box, Vector3(4, 0, 0), 1, EaseType::Linear, Note("moved"));
    // Shows how time is handled after the early end. The wait starts in the frame that finds the
    // box gone, but gets none of that frame's 0.25 s; otherwise it would finish at once and "set
    // end" would be noted one frame sooner.
    set->Track(1)->AddWait(0.25f)->SetStarAction(Note("next"));
    set->Play();
    Frames();
    engine::Object::DestroyImmediate(box);

    engine::LogCapture log;
    Frames();
    EXPECT_TRUE(log.Contains("[LumoTween] - The reference Object Box has been destroyed. End Clip: MoveTo - Track: 1 "
                             "- Set: hop"));
    EXPECT_EQ(notes, Strings{"next"});
    Frames();
    EXPECT_EQ(notes, (Strings{"next", "set end"}));
}

TEST_F(TweenTest, TargetGoneAtItsStartEndsTheClipThereAndRunsItsEndActionOnce) {
    engine::GameObject* box = Box();
    auto set = LumoTween::CreateSet("late");
    set->Track(0)->AddWait(0.25f);
    set->Track(0)->AddScaleTo(box, 2.0f, 1, EaseType::Linear, Note("scale end"));
    set->Track(0)->AddWait(0.25f, Note("wait end"));
    set->Play();
    // The box goes while the first wait is still running, so the scale clip has not yet started.
    // It meets the missing target at its start, where the clip counts as ended and its end action
    // runs, unlike a move whose target dies on the way.
    engine::Object::DestroyImmediate(box);

    engine::LogCapture log;
    Frames();
    EXPECT_EQ(notes, Strings{"scale end"});
    EXPECT_TRUE(log.Contains("Transform was destroyed while animating scale"));
    // The line about a destroyed reference belongs to clips that lose their target while running,
    // so it must not appear as well.
    EXPECT_FALSE(log.Contains("has been destroyed"));
    Frames();
    EXPECT_EQ(notes, (Strings{"scale end", "wait end"}));
}

TEST_F(TweenTest, ScaleWhoseTargetDiesOnItsLastFrameWarnsAndStillRunsItsEndAction) {
    engine::GameObject* box = Box();
    LumoTween::ScaleTo(box, 2.0f, 0.5f, EaseType::Linear, Note("scaled"));
    Frames();
    EXPECT_FLOAT_EQ(box->transform()->localScale().y, 1.5f);
    // Half of the 0.5 s is done, so the next frame is the last one. The scale clip then tries to
    // write its end value, finds no transform, warns once, and the action given to the call still
    // runs.
    engine::Object::DestroyImmediate(box);
    engine::LogCapture log;
    Frames();
    EXPECT_EQ(log.Count("Transform was destroyed while animating scale"), 1);
    EXPECT_EQ(notes, Strings{"scaled"});
}

// Adds images that start opaque red. The start alpha of 1 makes the faded values easy to read, and
// the colour lets a test tell whether the fade kept the red or picked up a later change.
class FadeTest : public TweenTest {
protected:
    engine::Image* MakeImage(const std::string& name) {
        auto* image = engine::GameObject::Create(name)->AddComponent<engine::Image>();
        image->SetColor(engine::Color(1, 0, 0, 1));
        return image;
    }
};

TEST_F(FadeTest, FadeSkipsGraphicsDestroyedOnTheWayAndKeepsTheStartColours) {
    engine::Image* a = MakeImage("A");
    engine::Image* b = MakeImage("B");
    engine::Image* c = MakeImage("C");
    LumoTween::UIFadeTo(std::vector<engine::Image*>{a, b, c}, 0.0f, 1.0f, EaseType::Linear, Note("faded"));
    Frames(2);
    EXPECT_FLOAT_EQ(a->color().a, 0.5f);
    // Only the loss of the first graphic ends a fade early; one further down the list is skipped
    // and the others go on.
    engine::Object::DestroyImmediate(b->gameObject());
    c->SetColor(engine::Color(0, 1, 0, 0.9f));  // changed by someone else meanwhile
    Frames();
    // The alpha is 0.25, not a fraction of the 0.9 set from outside: the fade works from the
    // colours it noted at its start and writes them back with the new alpha. At the end the green
    // is therefore gone and the image is red again.
    EXPECT_FLOAT_EQ(c->color().a, 0.25f);
    Frames();
    EXPECT_EQ(a->color(), engine::Color(1, 0, 0, 0));
    EXPECT_EQ(c->color(), engine::Color(1, 0, 0, 0));
    EXPECT_EQ(notes, Strings{"faded"});
}

TEST_F(FadeTest, FadeWhoseFirstGraphicDiesEndsEarlyWithoutItsEndAction) {
    engine::Image* a = MakeImage("A");
    engine::Image* b = MakeImage("B");
    auto set = LumoTween::UIFadeTo({a, b}, 0.0f, 1.0f, EaseType::Linear, Note("set end"));
    // The action passed to the one-shot call belongs to the set, so the clip gets one of its own
    // here. That separates the two: the clip ends early without its action, while the set still
    // ends and runs its own.
    set->Track(1)->Clips().front()->SetEndAction(Note("faded"));
    Frames(2);
    engine::Object::DestroyImmediate(a->gameObject());
    engine::LogCapture log;
    Frames(2);
    // Fades are built without their track: the line names no track.
    EXPECT_EQ(log.Count("[LumoTween] - The reference Object A has been destroyed. End Clip: UIFadeTo"), 1);
    EXPECT_FALSE(log.Contains(" - Track: "));
    // The second image keeps the alpha it had after two frames. When the first graphic dies the
    // whole clip stops, and the rest are not brought to the end value.
    EXPECT_FLOAT_EQ(b->color().a, 0.5f);
    EXPECT_EQ(notes, Strings{"set end"});
}

TEST_F(FadeTest, SpriteFadeLeavesOutMissingSpritesAndEndsAtItsStartWhenNoneIsLeft) {
    auto sprite = [](const char* name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        s->SetColor(engine::Color(0, 0, 1, 1));
        return s;
    };
    engine::SpriteRenderer* first = sprite("S1");
    engine::SpriteRenderer* gone = sprite("S2");
    auto set = LumoTween::CreateSet("sprites");
    set->Track(0)->AddSpriteFadeTo(std::vector<engine::SpriteRenderer*>{first, gone}, 0.2f, 0.5f, EaseType::Linear,
                                   Note("some faded"));
    // Destroyed after the clip was built but before Play: missing sprites are sorted out when the
    // clip starts, with one log line, and not when it is added.
    engine::Object::DestroyImmediate(gone->gameObject());
    engine::LogCapture log;
    set->Play();
    EXPECT_EQ(log.Count("Sprite Missing refrerence."), 1);
    Frames(2);
    EXPECT_EQ(first->color(), engine::Color(0, 0, 1, 0.2f));
    EXPECT_EQ(notes, Strings{"some faded"});

    engine::SpriteRenderer* lost = sprite("S3");
    auto none = LumoTween::CreateSet("none");
    none->Track(0)->AddSpriteFadeTo(lost, 0.0f, 1.0f, EaseType::Linear, Note("none left"));
    engine::Object::DestroyImmediate(lost->gameObject());
    // The only sprite is gone, so the clip ends inside Play and its action runs there. The set
    // stays active until the next tick, and that tick must not run the action a second time.
    none->Play();
    EXPECT_EQ(notes, (Strings{"some faded", "none left"}));
    Frames();
    EXPECT_FALSE(none->Active());
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(TweenTest, RotationIsEasedOnTheNumbersOfTheAngles) {
    engine::GameObject* box = Box();
    box->transform()->SetLocalEulerAngles(Vector3(0, 0, 350));
    LumoTween::RotateTo(box, Vector3(0, 0, 10), 1.0f, EaseType::Linear);
    Frames(2);
    // The interpolation runs from 350 down to 10, so halfway is 180. The short way round, 20
    // degrees through 0, would be near 0 here.
    EXPECT_NEAR(box->transform()->localEulerAngles().z, 180.0f, 1e-3f);  // backwards, through the middle

    // The world kind reads and writes world angles.
    engine::GameObject* parent = Box("Parent");
    parent->transform()->SetEulerAngles(Vector3(0, 0, 90));
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    auto set = LumoTween::CreateSet("world");
    // The child starts at a world angle of 90, taken from its parent, so halfway to 120 is 105. At
    // the end its local angle is 120 - 90 = 30; a clip that wrote local angles would leave 120
    // there.
    set->Track(0)->AddRotateTo(child, Vector3(0, 0, 120), 0.5f, EaseType::Linear);
    set->Play();
    Frames();
    EXPECT_NEAR(child->transform()->eulerAngles().z, 105.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(box->transform()->localEulerAngles().z, 10.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TweenTest, UIMoveByAddsItsStepsToTheAnchoredPosition) {
    engine::Application::SetTargetFrameRate(60);
    engine::RectTransform* rect = engine::RectTransform::Create("Panel");
    rect->SetAnchoredPosition(engine::Vector2(10, 20));
    LumoTween::UIMoveBy(rect, Vector3(100, -50, 7), 0.2f, EaseType::EaseOutBack);
    Frames(5);
    const engine::Vector2 moved = rect->anchoredPosition();
    // The clip adds its steps to whatever position it finds, so the 5 units put in from outside
    // survive: 10 + 100 + 5 = 115. A clip that wrote start plus offset would end at 110. The z
    // amount of 7 has no place in a two-dimensional position.
    rect->SetAnchoredPosition(engine::Vector2(moved.x + 5, moved.y));  // another mover
    Frames(10);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 115.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -30.0f);
}

}  // namespace
