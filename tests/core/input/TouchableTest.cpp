// Touchables: which hand-offs activate or drag, a bounced activation 0.05 s after the tap with
// the sound at the tap, bounces side by side, and a destroyed touchable that stops only its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/Touchable.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

namespace {

using engine::Vector3;

class TouchableTest : public ::testing::Test {
protected:
    static constexpr int kFps = 40;  // frames of 0.025 s: the squash lasts exactly two

    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Application::SetTargetFrameRate(kFps);
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        Touchable::SetSoundHook([this](int id, const Vector3& at) {
            notes.push_back("sound " + std::to_string(id) + " at " + std::to_string(static_cast<int>(at.x)) + " f" +
                            std::to_string(engine::Time::frameCount()));
        });
    }
    void TearDown() override {
        Touchable::SetSoundHook(nullptr);
        eng.reset();
    }

    // A touchable at x, bouncing a child of rest scale 2 when `bounce`, noting every event.
    Touchable* Make(const std::string& name, float x, bool bounce) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, 0, 0));
        auto* t = go->AddComponent<Touchable>();
        t->ActivateSound = 7;
        t->Bounce = bounce;
        if (bounce) {
            engine::GameObject* body = engine::GameObject::Create(name + "Body", go->transform());
            body->transform()->SetLocalScale(Vector3(2, 2, 2));
            t->BounceObj = body;
        }
        t->Action.AddListener([this, name](Touchable* self) {
            notes.push_back("action " + name + " " + (self->ActivatedBy() == Touchable::ActivateType::Tap ? "tap" : "touch") +
                            " f" + std::to_string(engine::Time::frameCount()));
        });
        t->OnStartDrag.AddListener([this](Vector3 p) { notes.push_back("start " + std::to_string(static_cast<int>(p.x))); });
        t->OnDrag.AddListener([this](Vector3 p, Vector3 d) {
            notes.push_back("drag " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(d.x)));
        });
        t->OnEndDrag.AddListener([this](Vector3 p) { notes.push_back("end " + std::to_string(static_cast<int>(p.x))); });
        return t;
    }
    static float Scale(Touchable* t) { return t->BounceObj->transform()->localScale().x; }
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> notes;
};

using Notes = std::vector<std::string>;

TEST_F(TouchableTest, HandOffsActivateOrDragByTheSettings) {
    Touchable* t = Make("Toy", 3, false);
    eng->Step();
    struct Case {
        bool actOnTouch, allowDrag;
        Notes expected;
    };
    const Case cases[] = {
        {false, false, {"action Toy tap f1", "sound 7 at 3 f1"}},
        {true, false, {"action Toy touch f1", "sound 7 at 3 f1"}},
        {false, true, {"action Toy tap f1", "sound 7 at 3 f1", "start 10", "drag 11 1", "end 12"}},
        {true, true, {"action Toy touch f1", "sound 7 at 3 f1", "start 10", "drag 11 1", "end 12"}},
    };
    for (const Case& c : cases) {
        t->ActOnTouch = c.actOnTouch;
        t->AllowDrag = c.allowDrag;
        t->Tap(Vector3(5, 6, 0), Vector3());
        t->Touch(Vector3(5, 6, 0), Vector3());
        t->StartDrag(Vector3(10, 0, 0));
        t->Drag(Vector3(11, 0, 0), Vector3(1, 0, 0));
        t->EndDrag(Vector3(12, 0, 0));
        EXPECT_EQ(Take(), c.expected) << c.actOnTouch << c.allowDrag;
        EXPECT_EQ(t->TouchPosition(), Vector3(5, 6, 0));
    }

    // Without listeners on Action: the sound still plays, nothing is stored. Sound 0 plays nothing.
    t->Action.RemoveAllListeners();
    t->ActOnTouch = false;
    t->Tap(Vector3(9, 9, 0), Vector3());
    EXPECT_EQ(Take(), Notes{"sound 7 at 3 f1"});
    EXPECT_EQ(t->TouchPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(t->ActivatedBy(), Touchable::ActivateType::Touch);
    t->ActivateSound = Touchable::kNoSound;
    t->Tap(Vector3(9, 9, 0), Vector3());
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchableTest, ABouncedTapActsAtTheEndOfTheSquashWithTheSoundAtTheTap) {
    Touchable* t = Make("Ball", 0, true);
    eng->Step();  // start: rest scale 2
    t->Tap(Vector3(), Vector3());
    EXPECT_EQ(Take(), Notes{"sound 7 at 0 f1"});
    eng->Step();
    EXPECT_TRUE(Take().empty());
    eng->Step();  // 0.05 s after the tap
    EXPECT_EQ(Take(), Notes{"action Ball tap f3"});
    EXPECT_FLOAT_EQ(Scale(t), 1.5f);  // squashed to 0.75 of rest
    eng->StepFrames(13);              // 0.35 s in all
    EXPECT_FLOAT_EQ(Scale(t), 2.0f);
}

TEST_F(TouchableTest, TwoTapsATenthApartBounceSideBySide) {
    Touchable* t = Make("Ball", 0, true);
    eng->Step();
    t->Tap(Vector3(), Vector3());
    eng->StepFrames(4);  // 0.1 s
    t->Tap(Vector3(), Vector3());
    EXPECT_FLOAT_EQ(Scale(t), 2.0f);  // back to rest for the second bounce
    eng->StepFrames(4);
    EXPECT_EQ(Take(), (Notes{"sound 7 at 0 f1", "action Ball tap f3", "sound 7 at 0 f5", "action Ball tap f7"}));
}

TEST_F(TouchableTest, ADestroyedTouchableStopsOnlyItsOwnBounce) {
    Touchable* a = Make("A", 0, true);
    Touchable* b = Make("B", 1, true);
    engine::GameObject* bBody = b->BounceObj.Get();
    bBody->transform()->SetParent(nullptr);  // the body outlives its touchable
    eng->Step();
    a->Tap(Vector3(), Vector3());
    b->Tap(Vector3(), Vector3());
    engine::Object::Destroy(b->gameObject());  // gone at the end of the next frame, mid-squash
    eng->StepFrames(2);
    EXPECT_EQ(Take(), (Notes{"sound 7 at 0 f1", "sound 7 at 1 f1", "action A tap f3"}));
    const float stood = bBody->transform()->localScale().x;
    EXPECT_LT(stood, 2.0f);  // left where the squash had brought it
    EXPECT_GT(stood, 1.5f);
    eng->StepFrames(14);
    EXPECT_FLOAT_EQ(Scale(a), 2.0f);
    EXPECT_FLOAT_EQ(bBody->transform()->localScale().x, stood);
}

}  // namespace
