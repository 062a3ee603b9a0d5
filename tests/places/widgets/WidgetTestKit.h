#pragma once
// The standard widgets on the places kit (tests/places/PlacesTestKit.h) at 60 frames per second
// on a 2048 x 1536 screen, over an empty catalogue: the sound manager with the two button sounds
// (press 0.2 s, release 0.3 s) under the label "Misc", the audio log captured, an event system
// with a touch input module and an overlay canvas of one unit a pixel. Touches go through the
// engine's input queue, a frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/audio/AudioItem.h"
#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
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
#include "tests/places/PlacesTestKit.h"

class WidgetTestKit : public PlacesTestKit {
protected:
    static constexpr float kPressSoundSeconds = 0.2f;
    static constexpr float kReleaseSoundSeconds = 0.3f;

    WidgetTestKit() {
        Only({"AssetManager", "DataManager", "SoundManager", "MusicManager"});
        FrameRate(60);
        ScreenSize(2048, 1536);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
        sound_ = Get<SoundManager>("SoundManager");
        // One after another; the data manager's tables are not in the empty catalogue.
        for (const char* name : {"AssetManager", "DataManager", "SoundManager", "MusicManager"}) {
            ManagerBase* manager = Get<ManagerBase>(name);
            ASSERT_TRUE(Run(manager, manager->BaseInitialize())) << name;
        }
        AddItem("Misc", "General_Button_Press", 1, kPressSoundSeconds);
        AddItem("Misc", "General_Button_Release", 1, kReleaseSoundSeconds);
        ASSERT_TRUE(Run(sound_, sound_->AddLabel("Misc")));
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

    // A constant clip item named `name` in the label, of `seconds`, sampled at 1 kHz mono.
    void AddItem(const std::string& label, const std::string& name, int clips, float seconds) {
        auto item = std::make_shared<AudioItem>(name);
        for (int i = 0; i < clips; ++i)
            item->Clips.push_back(engine::AudioClip::Create(name + "_" + std::to_string(i), 1, 1000,
                                                            std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.5f)));
        engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/" + label + "/" + name + "/" + std::to_string(++keys_),
                                                         [item] { return item; }, {label});
    }

    void Frames(int n) { Step(n); }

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
    SoundManager* sound_ = nullptr;
    int keys_ = 0;
    engine::LogCapture log_;
};
