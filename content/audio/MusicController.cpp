/*
 * Drives one audio source through an intro, looping clips and volume fades. The PlayMusic
 * overloads narrow down from name to index to clip, and the last one does the playing. Intro wait
 * and fades share _fadeTween, the handle that Terminate kills, and their callbacks hold weak
 * handles to the controller and the source. Initialize has to run before a fade, since fades scale
 * _targetVolume.
 */
#include "content/audio/MusicController.h"

#include "core/tween/LumoTween.h"
#include "engine/math/Mathf.h"

namespace {
constexpr const char* kFadeTag = "FadeIn";
}

void MusicController::Initialize() {
    // Read before any fade has changed the source's volume; without a source the full volume stays
    // 1.
    if (engine::AudioSource* source = Source.Get()) _targetVolume = source->volume();
}

void MusicController::Terminate() {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween.reset();
}

void MusicController::PlayIntro() {
    engine::AudioSource* source = Source.Get();
    if (!Intro || source == nullptr) {
        PlayMusic(0, 0.0f);
        return;
    }
    source->SetClip(Intro);
    source->SetLoop(false);
    source->Play();
    // The wait may outlive this component.
    engine::Ref<MusicController> self(this);
    // Waits for the length of the intro clip, then starts clip 0 without a fade.
    _fadeTween = LumoTween::Wait(Intro->length(), [self] {
        if (MusicController* controller = self.Get()) controller->PlayMusic(0, 0.0f);
    });
}

void MusicController::PlayMusic(int i, float fadeIn) {
    if (i < 0 || i >= static_cast<int>(Clips.size())) return;
    // CurrentClip follows only plays by index or name; the clip overload leaves it alone.
    _currentClip = i;
    PlayMusic(Clips[static_cast<size_t>(i)], fadeIn);
}

void MusicController::PlayMusic(const std::string& startClip, float fadeIn) {
    for (size_t i = 0; i < Clips.size(); ++i) {
        // Empty entries are skipped, and the first match wins when names repeat.
        if (Clips[i] && Clips[i]->name() == startClip) {
            PlayMusic(static_cast<int>(i), fadeIn);
            return;
        }
    }
}

void MusicController::PlayMusic(std::shared_ptr<engine::AudioClip> clip, float fadeIn) {
    engine::AudioSource* source = Source.Get();
    if (source == nullptr) return;
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    source->Play();
    if (engine::Mathf::Approximately(fadeIn, 0.0f)) return;
    // Silent until the first step; with a full volume of 0.8, a step at t = 0.5 sets 0.4.
    source->SetVolume(0.0f);
    engine::Ref<MusicController> self(this);
    engine::Ref<engine::AudioSource> target(source);
    const float full = _targetVolume;
    _fadeTween = LumoTween::StepFunction(
        [target, full](float t) {
            if (engine::AudioSource* s = target.Get()) s->SetVolume(full * t);
        },
        fadeIn, EaseType::EaseInQuad,
        [self] {
            if (MusicController* controller = self.Get()) controller->_fadeTween.reset();
        },
        0.0f, kFadeTag);
}

void MusicController::StopMusic(float fadeOut) {
    engine::AudioSource* source = Source.Get();
    if (engine::Mathf::Approximately(fadeOut, 0.0f)) {
        if (source != nullptr) source->Stop();
        return;
    }
    engine::Ref<MusicController> self(this);
    engine::Ref<engine::AudioSource> target(source);
    const float full = _targetVolume;
    _fadeTween = LumoTween::StepFunction(
        [target, full](float t) {
            // Runs from the full volume down: 0.8 at t = 0.25 gives 0.6.
            if (engine::AudioSource* s = target.Get()) s->SetVolume(full * (1.0f - t));
        },
        fadeOut, EaseType::EaseInQuad,
        [self, target] {
            if (MusicController* controller = self.Get()) controller->_fadeTween.reset();
            // The source is stopped only when the fade has ended, so the clip stays audible while
            // it falls.
            if (engine::AudioSource* s = target.Get()) s->Stop();
        },
        0.0f, kFadeTag);
}
