// The shake pattern under a fixed seed, the object shaker and the camera shaker, and shakers that
// stop only their own sets.

#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/motion/CameraShakeUtil.h"
#include "core/motion/Shake.h"
#include "core/motion/ShakePattern.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "tests/core/motion/MotionTestKit.h"

namespace shaketest {

using engine::Vector3;
using Kinds = std::vector<std::string>;

// What one move of the pattern is, by the band its offset lies in (scale 1).
bool InBand(const std::string& kind, float v) {
    // The bands overlap: 0.7 fits both "A" and "even". A match therefore shows that an offset is
    // allowed for its kind, not that the kind was the one used. "A/2" is half of band A, and "B/2"
    // is its negative.
    if (kind == "A") return v >= 0.5f && v <= 1.0f;
    if (kind == "A/2") return v >= 0.25f && v <= 0.5f;
    if (kind == "B/2") return v >= -0.5f && v <= -0.25f;
    if (kind == "even") return v >= -0.5f && v <= 1.0f;
    if (kind == "odd") return v >= -1.0f && v <= 0.5f;
    // Any string not listed above ends here and demands an offset of exactly zero, so a mistyped
    // kind fails instead of passing unnoticed.
    return v == 0.0f;  // home
}

// Kinds alternate from index 0, so an odd count ends on "even": RandomMoves(27) closes with "even"
// at index 26, and the "B/2" that follows it in the tables swings to the negative side.
Kinds RandomMoves(int count) {
    Kinds k;
    for (int i = 0; i < count; ++i) k.push_back(i % 2 == 0 ? "even" : "odd");
    return k;
}

// The first list is taken by value, so the appending works on a copy and the caller's list stays
// as it was.
Kinds Then(Kinds k, const Kinds& more) {
    k.insert(k.end(), more.begin(), more.end());
    return k;
}

class ShakeTest : public motiontest::MotionTest {
protected:
    // A shaker set up before it is first enabled, as scene data would be.
    static Shake* Shaker(engine::GameObject* target, bool onEnabled, ShakePattern::Axes axes = {true, true, false}) {
        // On an active object AddComponent enables the shaker at once, and it would play with its
        // defaults before the fields below are set. Activating the target last makes the first
        // enable see the finished settings.
        target->SetActive(false);
        auto* shake = target->AddComponent<Shake>();
        shake->ShakeOnEnabled = onEnabled;
        shake->ShakeX = axes.x;
        shake->ShakeY = axes.y;
        shake->ShakeZ = axes.z;
        target->SetActive(true);
        return shake;
    }
};

TEST_F(ShakeTest, ThePatternHasItsMovesAndStepsForEachCount) {
    struct Case {
        const char* what;
        float frequency;
        float duration;
        ShakePattern::Axes axes;
        Kinds kinds;
        float moveTime;  // of every move
    };
    const ShakePattern::Axes xyz{true, true, true};
    // The rows fit a count n of duration / (0.1 / frequency), taken up to the next whole number:
    // 0.25 s at frequency 1 gives 2.5, so 3 moves, and 1 s at frequency 3 gives 30. A count of 1
    // still has two moves, since the way home needs its own, and lasts 0.05 s for each. A duration
    // of 0 gives three moves. Switching axes off changes neither the number of moves nor their
    // length.
    const Case cases[] = {
        {"n 1", 1.0f, 0.05f, xyz, {"A/2", "home"}, 0.05f},
        {"n 2", 1.0f, 0.15f, xyz, {"A/2", "home"}, 0.1f},
        {"n 3", 1.0f, 0.25f, xyz, {"A", "B/2", "home"}, 0.1f},
        {"n 4", 1.0f, 0.35f, xyz, {"even", "B/2", "A/2", "home"}, 0.1f},
        {"n 5", 1.0f, 0.45f, xyz, {"even", "odd", "A/2", "B/2", "home"}, 0.1f},
        {"n 30, the Shake defaults", 3.0f, 1.0f, xyz, Then(RandomMoves(27), {"B/2", "A/2", "home"}), 0.1f / 3.0f},
        {"Durration 0", 1.0f, 0.0f, xyz, {"B/2", "A/2", "home"}, 0.1f},
        {"x only", 3.0f, 1.0f, {true, false, false}, Then(RandomMoves(27), {"B/2", "A/2", "home"}), 0.1f / 3.0f},
        {"all axes off", 3.0f, 1.0f, {false, false, false}, Then(RandomMoves(27), {"B/2", "A/2", "home"}), 0.1f / 3.0f},
    };
    const float scale = 2.0f;
    const Vector3 home(10, 20, 30);
    for (const Case& c : cases) {
        engine::GameObject* target = Object("Target", home);
        auto set = ShakePattern::Create(target, false, home, c.frequency, c.duration, c.axes, scale);
        EXPECT_EQ(set->Tag(), "Shake");
        const auto& clips = set->Tracks().at(0)->Clips();
        ASSERT_EQ(clips.size(), c.kinds.size()) << c.what;
        std::vector<Vector3> reached;
        // Positions are recorded as each clip ends because several moves can end within one frame:
        // at frequency 3 a move takes 0.033 s, three to a frame, and reading once per frame would
        // miss two of them.
        for (const auto& clip : clips) {
            EXPECT_NEAR(clip->Length(), c.moveTime, 1e-6f) << c.what;
            clip->SetEndAction([&reached, target] { reached.push_back(target->transform()->position()); });
        }
        set->Play();
        // 1.2 s outlasts the longest pattern, 30 moves of 0.033 s, so every end action has run
        // before the sizes are compared.
        Frames(12);
        ASSERT_EQ(reached.size(), c.kinds.size()) << c.what;
        for (size_t i = 0; i < reached.size(); ++i) {
            // Dividing by the scale of 2 brings the offset back to the bands of InBand, which hold
            // for scale 1.
            const Vector3 offset = (reached[i] - home) / scale;
            const bool on[3] = {c.axes.x, c.axes.y, c.axes.z};
            const float v[3] = {offset.x, offset.y, offset.z};
            for (int axis = 0; axis < 3; ++axis) {
                // An axis that is switched off must sit exactly at home after every move, whatever
                // kind the move is.
                const std::string kind = on[axis] ? c.kinds[i] : "home";
                EXPECT_TRUE(InBand(kind, v[axis])) << c.what << ": move " << i << " axis " << axis << " " << v[axis];
            }
        }
        EXPECT_EQ(reached.back(), home) << c.what;
        engine::Object::Destroy(target);
    }
}

TEST_F(ShakeTest, AShakeWithItsDefaultsLastsOneSecondAndEndsAtRest) {
    engine::GameObject* parent = Object("Parent", Vector3(100, 0, 0));
    engine::GameObject* box = Object("Box", Vector3(101, 2, 3), parent->transform());
    auto* shake = box->AddComponent<Shake>();  // enabled at once with its defaults: plays
    // The box stands at (101, 2, 3) in the world but at (1, 2, 3) under its parent. Rest is taken
    // in local space, so mixing up the two spaces would show as a jump of 100.
    const Vector3 rest = box->transform()->localPosition();
    bool movedXY = false;
    // Nine frames stay inside the one-second shake. The flag needs just one frame in which x and y
    // are both off rest, while z is checked in every frame. Two further frames pass the end.
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        const Vector3 p = box->transform()->localPosition();
        movedXY = movedXY || (p.x != rest.x && p.y != rest.y);
        EXPECT_EQ(p.z, rest.z) << "z is off by default";
    }
    EXPECT_TRUE(movedXY);
    Frames(2);
    EXPECT_EQ(box->transform()->localPosition(), rest);
    // A new play starts from rest again.
    shake->Play();
    Frames(3);
    // Stopped 0.3 s into the new play, the box must be back at rest at once, with no frame in
    // between.
    shake->Stop();
    EXPECT_EQ(box->transform()->localPosition(), rest);
}

// The shake does play here, and 12 frames cover its whole second. Checking each frame catches a
// passing offset that the return home at the end would hide.
TEST_F(ShakeTest, AllAxesOffKeepTheTargetAtRest) {
    engine::GameObject* box = Object("Box", Vector3(1, 2, 3));
    Shaker(box, true, {false, false, false});
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        EXPECT_EQ(box->transform()->position(), Vector3(1, 2, 3)) << frame;
    }
}

TEST_F(ShakeTest, AShakerThatNeverPlayedLeavesItsTargetWhereItIs) {
    engine::GameObject* box = Object("Box", Vector3(1, 2, 3));
    Shake* shake = Shaker(box, false);
    // The box is moved after the shaker was enabled, so a Stop or a disable that restored a
    // position remembered from then would put it back to (1, 2, 3) and fail.
    box->transform()->SetPosition(Vector3(4, 5, 6));
    shake->Stop();
    shake->SetEnabled(false);
    EXPECT_EQ(box->transform()->position(), Vector3(4, 5, 6));
}

class CameraShakeTest : public motiontest::MotionTest {
protected:
    // The base SetUp comes first because it creates the engine the camera object needs. Wiring
    // only makes the locator able to find an InputManager; until RegisterInput runs there is none
    // to find.
    void SetUp() override {
        MotionTest::SetUp();
        Manager::Wire<InputManager>();
        camera = Object("Camera", Vector3(0, 0, -10))->AddComponent<engine::Camera>();
        camera->gameObject()->SetTag("MainCamera");
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10.0f);
    }

    // Tests that need input call this before Shaker, so the manager is already registered when the
    // shaker's Start runs.
    InputManager* RegisterInput() {
        auto* director = Object("ManagerDirector")->AddComponent<ManagerDirector>();
        auto* input = Object("InputManager")->AddComponent<InputManager>();
        director->InitializationSequence.Groups = {{"Input", {input}}};
        director->RegisterManagers();
        return input;
    }

    // The fields are set before the frame that runs Start. With these values a shake is five moves
    // of 0.1 s.
    CameraShakeUtil* Shaker(CameraShakeUtil::ShakeActivateType on) {
        auto* shaker = Object("Shaker")->AddComponent<CameraShakeUtil>();
        shaker->ActivateOn = on;
        shaker->Frequency = 1.0f;  // a move a frame
        shaker->Durration = 0.5f;
        shaker->Intensity = 1.0f;
        shaker->Vibrate = true;
        Frames(1);  // Start
        return shaker;
    }

    engine::Camera* camera = nullptr;
    engine::LogCapture log;
};

// No manager is registered, and both ways in are tried: the tap handler and a direct call to
// Shake. Vibrate is on, so the zero count shows that the whole shake was skipped, not just the
// camera movement.
TEST_F(CameraShakeTest, WithoutAnInputManagerItNeverShakes) {
    CameraShakeUtil* shaker = Shaker(CameraShakeUtil::ShakeActivateType::AnyTap);
    shaker->OnTap(Vector3());
    shaker->Shake();
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(engine::Application::VibrateCount(), 0);
}

TEST_F(CameraShakeTest, ATapShakesTheCameraOnceAndPullsItBackToWhereItStood) {
    InputManager* input = RegisterInput();
    CameraShakeUtil* shaker = Shaker(CameraShakeUtil::ShakeActivateType::AnyTap);
    input->OnDown(Vector3());
    EXPECT_FALSE(shaker->IsShaking()) << "taps only";
    input->OnTap(Vector3());
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_EQ(log.Count("Shake it"), 1);
    EXPECT_EQ(engine::Application::VibrateCount(), 1);
    input->OnTap(Vector3());  // ignored while shaking
    EXPECT_EQ(log.Count("Shake it"), 1);

    Frames(2);
    const Vector3 p = camera->transform()->position();
    EXPECT_EQ(p.z, -10.0f);
    // Offsets fit the camera: orthographic size 10 / 20, times Intensity.
    EXPECT_LE(std::abs(p.x), 0.5f);
    EXPECT_GT(std::abs(p.x), 0.0f);
    // Moved in mid-shake, the camera must still end where it stood when the shake began, so the
    // move to x = 7 is lost. Two frames before and four after make 0.6 s, past the 0.5 s shake.
    camera->transform()->SetPosition(Vector3(7, 0, -10));  // scrolled meanwhile
    Frames(4);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));
}

TEST_F(CameraShakeTest, DestroyingACameraShakerLeavesOtherShakesRunning) {
    InputManager* input = RegisterInput();
    CameraShakeUtil* shaker = Shaker(CameraShakeUtil::ShakeActivateType::AnyTouch);
    engine::GameObject* box = Object("Box", Vector3(1, 2, 3));
    box->AddComponent<Shake>();
    input->OnDown(Vector3());
    ASSERT_TRUE(shaker->IsShaking());
    Frames(2);
    engine::Object::Destroy(shaker->gameObject());
    // This frame lets the destruction take effect before the position is sampled, so the movement
    // seen in the next frame comes after the camera shaker is gone. The box is then 0.4 s into its
    // one-second shake, and eight more frames bring it past the end.
    Frames(1);
    const Vector3 during = box->transform()->position();
    Frames(1);
    EXPECT_NE(box->transform()->position(), during) << "the object still shakes";
    Frames(8);
    EXPECT_EQ(box->transform()->position(), Vector3(1, 2, 3));
    input->OnDown(Vector3());  // the handler went with the shaker
}

}  // namespace shaketest
