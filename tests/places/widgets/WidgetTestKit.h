#pragma once
// The standard widgets on a 2048 x 1536 screen: the sound manager with the two button sounds
// (press 0.2 s, release 0.3 s) under the label "Misc", the audio log captured, an event system
// with a touch input module and an overlay canvas of one unit a pixel. Touches go through the
// engine's input queue, a frame at a time.

#include <gtest/gtest.h>

#include <string>

#include "content/audio/SoundId.h"
#include "core/managers/Manager.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/content/audio/SoundTestKit.h"

class WidgetTestKit : public SoundTestKit {
protected:
    static constexpr float kPressSoundSeconds = 0.2f;
    static constexpr float kReleaseSoundSeconds = 0.3f;

    void SetUp() override {
        SoundTestKit::SetUp();
        engine::Screen::SetResolution(2048, 1536);
        AddItem("Misc", "General_Button_Press", 1, kPressSoundSeconds);
        AddItem("Misc", "General_Button_Release", 1, kReleaseSoundSeconds);
        ASSERT_TRUE(AddLabel("Misc"));
        engine::AudioLog::SetEnabled(true);
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        canvas_ = engine::Canvas::Create("WidgetCanvas", engine::RenderMode::ScreenSpaceOverlay, 10);
        auto* scaler = canvas_->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(engine::Vector2(2048.0f, 1536.0f));
        log_.Clear();
    }

    void TearDown() override {
        engine::AudioLog::SetEnabled(false);
        SoundTestKit::TearDown();
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // Sounds of that id started since the capture began.
    int Played(const std::string& sound) const { return log_.Count("[Audio] play " + sound + "_"); }

    void Down(engine::Vector2 at) {
        engine::Input::QueueTouchDown(0, at);
        Frames(1);
    }
    void Move(engine::Vector2 to) {
        engine::Input::QueueTouchMove(0, to);
        Frames(1);
    }
    void Up(engine::Vector2 at) {
        engine::Input::QueueTouchUp(0, at);
        Frames(1);
    }
    void Tap(engine::Vector2 at) {
        Down(at);
        Up(at);
    }

    // The centre of the screen, where the buttons of these tests stand.
    static engine::Vector2 Centre() { return engine::Vector2(1024.0f, 768.0f); }

    engine::Canvas* canvas_ = nullptr;
    engine::LogCapture log_;
};
