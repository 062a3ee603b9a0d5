#pragma once
// MusicController: plays an optional intro once and then a list of clips on an audio source of
// its own, with fades. Every operation is a plain call; nothing calls them by itself.

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTweenSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MusicController : public engine::Component {
public:
    // Scene data.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    std::shared_ptr<engine::AudioClip> Intro;
    engine::Ref<engine::AudioSource> Source;

    // Takes the source's volume as the full volume of a fade.
    void Initialize();
    // Cancels a running fade or intro wait.
    void Terminate();
    // The intro once, then clip 0; clip 0 at once without an intro.
    void PlayIntro();
    // Clip i when 0 <= i < the clip count, else nothing.
    void PlayMusic(int i, float fadeIn);
    // The first clip of that name, else nothing.
    void PlayMusic(const std::string& startClip, float fadeIn);
    // Loops the clip, fading in over fadeIn seconds (EaseInQuad) unless fadeIn is about 0.
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, float fadeIn);
    // Fades out over fadeOut seconds and stops; at once when fadeOut is about 0.
    void StopMusic(float fadeOut);

    int CurrentClip() const { return _currentClip; }
    float TargetVolume() const { return _targetVolume; }

private:
    int _currentClip = 0;
    float _targetVolume = 1.0f;
    std::shared_ptr<LumoTweenSet> _fadeTween;
};
