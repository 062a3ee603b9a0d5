// The probe scene "AudioProbe": a listener and a speaker that loops a 440 Hz tone from its
// Start, so a run's --audio-out recording holds sound and --log-audio shows the play.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {

class AudioProbe : public engine::Component {
protected:
    void Start() override {
        std::vector<float> tone(48000);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / 48000.0f);
        auto* source = GetComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Create("Tone", 1, 48000, std::move(tone)));
        source->SetLoop(true);
        source->Play();
    }
};

const bool kRegistered = [] {
    engine::SceneManager::Register("AudioProbe", [](engine::Scene&) {
        engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
        engine::GameObject* speaker = engine::GameObject::Create("Speaker");
        speaker->AddComponent<engine::AudioSource>();
        speaker->AddComponent<AudioProbe>();
    });
    return true;
}();

}  // namespace
