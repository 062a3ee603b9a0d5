#pragma once
// An active InputManager on a 2000 x 1000 screen at 64 frames per second (so frame times add up
// exactly), with an event system, one UI element in the upper right corner and a recorder of
// every event kind.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace input_test {

using engine::Vector3;

inline std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
inline std::string Pt(const Vector3& p) { return Num(p.x) + "," + Num(p.y); }

// Records every event as text: "Down 100,100", "DragUpdate 130,100 d10,0",
// "Swipe 100,100>160,100 t0.03125", "PinchStart 1000,500|1100,500".
class Recorder : public InputInterfaces::IDragListener,
                 public InputInterfaces::ISwipeListener,
                 public InputInterfaces::IPinchListener,
                 public InputInterfaces::IRotateListener {
public:
    std::vector<std::string> Events;

    void Listen(InputManager& input) {
        input.AddDownListener(InputPosition(this, &Recorder::Down));
        input.AddUpdateListener(InputPosition(this, &Recorder::Update));
        input.AddUpListener(InputPosition(this, &Recorder::Up));
        input.AddTapListener(InputPosition(this, &Recorder::Tap));
        input.AddDoubeTapListener(InputPosition(this, &Recorder::DoubleTap));
        input.AddDragListener(this);
        input.AddSwipeListener(this);
        input.AddPinchListener(this);
        input.AddRotationListener(this);
    }

    // The recorded events of the named kinds, in order.
    std::vector<std::string> Only(const std::vector<std::string>& kinds) const {
        std::vector<std::string> out;
        for (const auto& e : Events)
            for (const auto& k : kinds)
                if (e.compare(0, e.find(' '), k) == 0) out.push_back(e);
        return out;
    }
    // Everything but update events.
    std::vector<std::string> Gestures() const {
        std::vector<std::string> out;
        for (const auto& e : Events)
            if (e.rfind("Update ", 0) != 0) out.push_back(e);
        return out;
    }
    void Clear() { Events.clear(); }

    void Down(const Vector3& p) { Add("Down " + Pt(p)); }
    void Update(const Vector3& p) { Add("Update " + Pt(p)); }
    void Up(const Vector3& p) { Add("Up " + Pt(p)); }
    void Tap(const Vector3& p) { Add("Tap " + Pt(p)); }
    void DoubleTap(const Vector3& p) { Add("DoubleTap " + Pt(p)); }
    void OnDragStart(const Vector3& p) override { Add("DragStart " + Pt(p)); }
    void OnDragUpdate(const Vector3& p, const Vector3& d) override { Add("DragUpdate " + Pt(p) + " d" + Pt(d)); }
    void OnDragEnd(const Vector3& p) override { Add("DragEnd " + Pt(p)); }
    void OnSwipe(const Vector3& a, const Vector3& b, float t) override {
        Add("Swipe " + Pt(a) + ">" + Pt(b) + " t" + Num(t));
    }
    void OnPinchStart(const Vector3& a, const Vector3& b) override { Two("PinchStart", a, b); }
    void OnPinchUpdate(const Vector3& a, const Vector3& b) override { Two("PinchUpdate", a, b); }
    void OnPinchEnd(const Vector3& a, const Vector3& b) override { Two("PinchEnd", a, b); }
    void OnRotateStart(const Vector3& a, const Vector3& b) override { Two("RotateStart", a, b); }
    void OnRotateUpdate(const Vector3& a, const Vector3& b) override { Two("RotateUpdate", a, b); }
    void OnRotateEnd(const Vector3& a, const Vector3& b) override { Two("RotateEnd", a, b); }

private:
    void Add(std::string e) { Events.push_back(std::move(e)); }
    void Two(const char* kind, const Vector3& a, const Vector3& b) { Add(std::string(kind) + " " + Pt(a) + "|" + Pt(b)); }
};

class InputFixture : public ::testing::Test {
protected:
    using Strings = std::vector<std::string>;

    // Frame length and the settings every test starts with.
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr int kTapFrames = 8;     // TapTimeDelta 0.125 s
    static constexpr int kSwipeFrames = 16;  // SwipeTimeDelta 0.25 s

    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Screen::SetResolution(2000, 1000);
        engine::Application::SetTargetFrameRate(64);

        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        eventSystem = events;
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        engine::RectTransform* panel = engine::RectTransform::Create("Panel", canvas->transform());
        panel->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        panel->SetAnchorMax(engine::Vector2(0.0f, 0.0f));
        panel->SetPivot(engine::Vector2(0.0f, 0.0f));
        panel->SetAnchoredPosition(engine::Vector2(1800.0f, 800.0f));  // covers x 1800..2000, y 800..1000
        panel->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        panel->gameObject()->AddComponent<engine::Image>();

        input = MakeActiveManager();
        rec.Listen(*input);
    }

    void TearDown() override { eng.reset(); }

    InputManager* MakeActiveManager() {
        auto* manager = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        manager->TapTimeDelta = kTapFrames * kFrame;
        manager->TapDistanceTolerance = 10.0f;
        manager->DoubleTapTimeDelta = 0.3f;
        manager->DragDeltaThreshold = 20.0f;
        manager->SwipeTimeDelta = kSwipeFrames * kFrame;
        manager->SwipeDistDelta = 50.0f;
        manager->PinchDeltaThreshold = 5.0f;
        manager->RotationDeltaThreshold = 10.0f;
        manager->Active = true;
        manager->StartRoutine(manager->BaseInitialize());
        eng->Step();
        manager->StartRoutine(manager->BaseActivate());
        EXPECT_EQ(manager->InitState(), InitState::Active);
        return manager;
    }

    // One frame each: a finger goes down, moves or goes up.
    void Down(int finger, float x, float y) {
        engine::Input::QueueTouchDown(finger, engine::Vector2(x, y));
        eng->Step();
    }
    void Move(int finger, float x, float y) {
        engine::Input::QueueTouchMove(finger, engine::Vector2(x, y));
        eng->Step();
    }
    void Up(int finger, float x, float y) {
        engine::Input::QueueTouchUp(finger, engine::Vector2(x, y));
        eng->Step();
    }
    void Frames(int n) { eng->StepFrames(n); }

    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* eventSystem = nullptr;
    InputManager* input = nullptr;
    Recorder rec;
};

}  // namespace input_test
