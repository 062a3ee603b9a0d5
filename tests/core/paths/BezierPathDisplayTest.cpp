// The path display: groups sampled into one line, skipped groups, caps pointing out of the path,
// and the growth's timing and visibility.

#include <memory>
#include <string>
#include <vector>

#include "core/paths/BezierPathDisplay.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/core/motion/MotionTestKit.h"

namespace bezierdisplaytest {

using engine::Vector3;

// Each test creates a display, gives it groups of control points, steps frames and reads the line,
// the caps or the completion event. The fixture's root ties the helpers together: Display sets it
// and Group hangs its points under it, so Display has to come first and a later Display redirects
// Group to the new object. Tests that loop over cases destroy root at the end of each one.
// Listener receives the completion event, counting the calls and keeping the sender.
class Listener {
public:
    int completed = 0;
    BezierPathDisplay* from = nullptr;
    void Completed(BezierPathDisplay* display) {
        ++completed;
        from = display;
    }
};

class BezierPathDisplayTest : public motiontest::MotionTest {
protected:
    // ShowOnStart is set before any frame has run, so Start already sees it. Each call replaces
    // root, and the earlier object stays alive unless the test destroyed it.
    BezierPathDisplay* Display(bool showOnStart = true) {
        root = Object("Path");
        auto* display = root->AddComponent<BezierPathDisplay>();
        display->ShowOnStart = showOnStart;
        return display;
    }
    // A group of control points made as children of the display.
    BezierPathGroup Group(const std::vector<Vector3>& points) {
        BezierPathGroup group;
        for (const Vector3& p : points) {
            engine::GameObject* point = engine::GameObject::Create("Point", root->transform());
            // Local positions put the points in the display's own space, the same space the line
            // is drawn in, since it does not use world space.
            point->transform()->SetLocalPosition(p);
            group.Points.emplace_back(point->transform());
        }
        return group;
    }
    // Control points at thirds of the way make a cubic Bezier run at even speed. From 0 to 10 they
    // lie at 0, 3.33, 6.67 and 10, and the curve at t = 0.1 is at exactly 1, so sample k of ten
    // segments can be expected at x = k.
    static std::vector<Vector3> Straight(const Vector3& from, const Vector3& to) {
        return {from, from + (to - from) / 3.0f, from + (to - from) * (2.0f / 3.0f), to};
    }

    engine::GameObject* root = nullptr;
};

TEST_F(BezierPathDisplayTest, TwoGroupsAreSampledIntoOneLineGroupByGroup) {
    BezierPathDisplay* display = Display();
    display->PathGrps = {Group(Straight({0, 0, 0}, {10, 0, 0})), Group(Straight({10, 5, 0}, {0, 5, 0}))};
    Frames(1);
    engine::LineRenderer* line = display->Line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name(), "PathLine");
    EXPECT_EQ(line->transform()->parent(), root->transform());
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_EQ(line->sortingOrder(), 105);
    EXPECT_EQ(line->textureMode(), engine::LineTextureMode::Tile);
    EXPECT_EQ(line->startWidth(), 100.0f);
    const auto& points = line->GetPositions();
    // Ten segments give 11 points per group, hence 22. Index 10 ends the first group and index 11
    // starts the second at its own first point, five units higher, with no samples in between. The
    // second group runs leftwards, so the last x is 0.
    ASSERT_EQ(points.size(), 22u);
    EXPECT_EQ(points[0], Vector3(0, 0, 0));
    EXPECT_NEAR(points[1].x, 1.0f, 1e-5f);
    EXPECT_NEAR(points[10].x, 10.0f, 1e-5f);
    EXPECT_EQ(points[11], Vector3(10, 5, 0));
    EXPECT_NEAR(points[21].x, 0.0f, 1e-5f);

    // Idle, the path follows its control points.
    display->PathGrps[0].Points[3]->SetLocalPosition(Vector3(10, 3, 0));
    Frames(1);
    // The moved control point is the last of its group, and a Bezier curve ends on its last
    // control point, so sample 10 takes over its y of 3 in full.
    EXPECT_NEAR(line->GetPositions()[10].y, 3.0f, 1e-5f);
}

TEST_F(BezierPathDisplayTest, AGroupWithAnEmptySlotIsSkippedWithItsLogLine) {
    engine::LogCapture log;
    BezierPathDisplay* display = Display();
    BezierPathGroup broken = Group(Straight({0, 0, 0}, {10, 0, 0}));
    // The group still has four entries, so it is the empty reference and not the size of the list
    // that gets it skipped.
    broken.Points[2] = engine::Ref<engine::Transform>();
    display->PathGrps = {broken, Group(Straight({0, 5, 0}, {10, 5, 0}))};
    Frames(1);
    // The check asks for at least one line, leaving open how often a display that follows its
    // points repeats it.
    EXPECT_GE(log.Count("Not enough points for path! Need 4 points!"), 1);
    const auto& points = display->Line()->GetPositions();
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0], Vector3(0, 5, 0));
}

TEST_F(BezierPathDisplayTest, CapsPointOutOfThePathWhicheverWayItRuns) {
    struct Case {
        const char* what;
        Vector3 to;
        float startAngle;  // with the 90 degree offset
        float endAngle;
    };
    // A cap's angle is the direction leading out of the path plus 90. For a path to the right the
    // start faces left, 180 + 90 = 270, and the end faces right, 0 + 90 = 90. For the upward path
    // the start faces down, 270 + 90 = 360, which reads as 0.
    const Case cases[] = {
        {"right", {30, 0, 0}, 270.0f, 90.0f},
        {"left", {-30, 0, 0}, 90.0f, 270.0f},
        {"up", {0, 30, 0}, 0.0f, 180.0f},
    };
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4));
    for (const Case& c : cases) {
        BezierPathDisplay* display = Display();
        display->Style.StartCap = sprite;
        display->Style.EndCap = sprite;
        display->PathGrps = {Group(Straight({0, 0, 0}, c.to))};
        Frames(1);
        engine::SpriteRenderer* start = display->StartCapRenderer();
        engine::SpriteRenderer* end = display->EndCapRenderer();
        ASSERT_TRUE(start && end) << c.what;
        EXPECT_EQ(start->gameObject()->name(), "PathStartCap");
        EXPECT_EQ(start->transform()->localPosition(), Vector3(0, 0, 0)) << c.what;
        EXPECT_NEAR(end->transform()->localPosition().x, c.to.x, 1e-4f) << c.what;
        EXPECT_NEAR(start->transform()->localEulerAngles().z, c.startAngle, 1e-3f) << c.what;
        EXPECT_NEAR(end->transform()->localEulerAngles().z, c.endAngle, 1e-3f) << c.what;
        EXPECT_EQ(end->transform()->localScale(), Vector3(90, 90, 90));
        EXPECT_EQ(end->sortingOrder(), 110);
        // The extra frame lets the destruction finish before the next case builds its own display.
        engine::Object::Destroy(root);
        Frames(1);
    }
}

TEST_F(BezierPathDisplayTest, TheGrowthTakesItsTimeScaledThenHoldsAndCompletesOnce) {
    struct Case {
        float animateTime;
        float timeScale;
        int completeFrame;  // the growth time plus a hold of 0.45 s, in frames of 0.1 s
    };
    // The rows fit a growth of time * (2 - scale) held between 0 and 2 s: 0.8 s at scale 0 takes
    // 1.6 s, 1.5 s would take 3 and is cut to 2, and scales of 2 and above leave nothing. With the
    // hold, 1.6 + 0.45 = 2.05 s completes in frame 21. The 0.45 puts every total in the middle of
    // a frame, so float rounding cannot move the completion to another one.
    const Case cases[] = {
        {0.8f, 1.0f, 13},  // 0.8 s
        {0.8f, 0.0f, 21},  // twice as long
        {1.5f, 0.0f, 25},  // capped at 2 s
        {0.8f, 2.0f, 5},   // no time
        {0.8f, 3.0f, 5},
    };
    for (const Case& c : cases) {
        BezierPathDisplay* display = Display(false);
        display->Style.AnimateTime = c.animateTime;
        display->Style.AnimateHoldTime = 0.45f;
        display->AnimateTimeScale = c.timeScale;
        display->PathGrps = {Group(Straight({0, 0, 0}, {10, 0, 0}))};
        Listener listener;
        display->OnComplete.Add(BezierPathDisplay::PathAnimateCompleteDelegate(&listener, &Listener::Completed));
        Frames(1);
        display->AnimatePath();
        EXPECT_TRUE(display->Animating());
        bool wholePathShown = false;
        // The loop stops one frame short of completion. By then the whole path, all 11 points with
        // the last at x = 10, must have been visible at least once, and the event must not have
        // fired.
        for (int frame = 1; frame < c.completeFrame; ++frame) {
            Frames(1);
            engine::LineRenderer* line = display->Line();
            if (line->enabled() && line->positionCount() == 11 && line->GetPositions().back().x > 10.0f - 1e-4f)
                wholePathShown = true;
        }
        EXPECT_TRUE(wholePathShown) << c.animateTime << " x " << c.timeScale;
        EXPECT_EQ(listener.completed, 0) << c.animateTime << " x " << c.timeScale;
        Frames(1);
        EXPECT_EQ(listener.completed, 1) << c.animateTime << " x " << c.timeScale;
        EXPECT_EQ(listener.from, display);
        EXPECT_FALSE(display->Animating());
        EXPECT_FALSE(display->Line()->enabled()) << "hidden again, as ShowOnStart says";
        // Three more seconds are longer than any growth plus hold in the table, so a growth that
        // started over would complete a second time here.
        Frames(30);
        EXPECT_EQ(listener.completed, 1);
        // The delegate holds the address of a listener local to this iteration, so it is removed
        // before that listener goes out of scope. It is matched by object and method, which is why
        // a newly built one will do.
        display->OnComplete.Remove(BezierPathDisplay::PathAnimateCompleteDelegate(&listener, &Listener::Completed));
        engine::Object::Destroy(root);
    }
}

TEST_F(BezierPathDisplayTest, TheLineStaysHiddenWhileThreePointsOrFewerAreDrawn) {
    struct Case {
        const char* what;
        int segments;
    };
    // Ten segments make 11 points, so the line can pass three. Two segments make three points at
    // most, so that line must stay hidden even when fully grown.
    const Case cases[] = {{"a long path", 10}, {"a path of three points", 2}};
    for (const Case& c : cases) {
        BezierPathDisplay* display = Display(false);
        display->PathSegments = c.segments;
        display->Style.AnimateTime = 2.0f;
        display->PathGrps = {Group(Straight({0, 0, 0}, {10, 0, 0}))};
        Frames(1);
        display->AnimatePath();
        int shownAt = -1;
        // The loop ends with the animation, or after 30 frames if it never stops. shownAt keeps
        // the first frame in which the line was enabled, and -1 means it never was.
        for (int frame = 1; frame <= 30 && display->Animating(); ++frame) {
            Frames(1);
            engine::LineRenderer* line = display->Line();
            if (line->enabled()) {
                EXPECT_GT(line->positionCount(), 3) << c.what;
                if (shownAt < 0) shownAt = frame;
            }
        }
        // On the long path one frame is 0.1 of 2 s, half a segment, which is too little to pass
        // three points. The line must therefore appear later than frame 1, and a line that never
        // appears fails as well, since -1 is not above 1.
        if (c.segments == 2)
            EXPECT_EQ(shownAt, -1) << c.what;
        else
            EXPECT_GT(shownAt, 1) << c.what;
        engine::Object::Destroy(root);
    }
}

}  // namespace bezierdisplaytest
