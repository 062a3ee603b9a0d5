/*
 * Runs the background track as a pooled sound of SoundManager and cross-fades when it changes.
 * PlayMusic starts the new sound first and only then fades the old one out and the new one in, so
 * a track that cannot start leaves the current one untouched. _currMusic and _soundInstanceId
 * change together: Unknown goes with an empty id. Each fade direction has one tween, which drives
 * SoundManager's volume factor by instance id, and a fade-out ends by stopping its sound.
 */
#include "content/audio/MusicManager.h"

#include <cmath>
#include <string>

#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kFadeTag = "MusicFadeAnim";

}  // namespace

float MusicManager::SyncTime(float oldTime, float newLength) {
    // Written as a negation so that a NaN length also gives 0; it keeps the division below from
    // dividing by zero.
    if (!(newLength > 0.0f)) return 0.0f;
    const float turns = oldTime / newLength;
    // Keeps the fraction of a turn: an old time of 100 s in a 30 s clip is 3.33 turns, so the new
    // track starts at about 10 s.
    return (turns - std::floor(turns)) * newLength;
}

SoundId MusicManager::SoundOf(MusicId music) {
    // Track names are plain member names (no digits first, no commas), so the lenient parse
    // reads them as names only; a name it does not know gives its default, Unkknown.
    return EnumUtils::ParseEnum<SoundId>(EnumUtils::ToString(music), true);
}

void MusicManager::PlayMusic(MusicId music, float fadeTime, bool syncRythm) {
    const std::string name = EnumUtils::ToString(music);
    // Unknown while no track plays also ends here, because _currMusic is Unknown then.
    if (music == _currMusic) {
        engine::Log::Warning("Already Playing Music: " + name + " - Do Nothing.");
        return;
    }
    // None is handled before the sound lookup, so it is never stored as the current track.
    if (music == MusicId::None) {
        StopMusic(fadeTime);
        engine::Log::Warning("Music ID was set to None");
        return;
    }
    const SoundId sound = SoundOf(music);
    if (sound == SoundId::Unkknown) {
        engine::Log::Warning("Error playing music!  No matching soundId found for '" + name + "'!");
        return;
    }
    SoundManager* sounds = Manager::SoundManager();
    // The last argument marks the request as music: SoundManager then tests the music switch
    // instead of the effects switch. With music off the id comes back empty and the current track
    // stays.
    const std::string id = sounds != nullptr ? sounds->PlaySound(sound, {}, engine::Vector3(), false, true)
                                             : std::string();
    if (id.empty()) {
        engine::Log::Warning("Error playing music!  Sound didn't start playing for '" + name + "'!");
        return;
    }
    // Copied because _soundInstanceId is overwritten below while the old id is still needed for
    // the beat sync.
    const std::string old = _soundInstanceId;
    FadeOut(old, fadeTime);
    FadeIn(id, fadeTime);
    _currMusic = music;
    _soundInstanceId = id;

    if (!syncRythm) return;
    engine::AudioSource* next = sounds->GetAudioSource(id);
    engine::AudioSource* previous = sounds->GetAudioSource(old);
    // The old sound may be gone by now, for example when there was no earlier track; the new one
    // then keeps its start at 0.
    if (next == nullptr || previous == nullptr || !previous->isPlaying()) return;
    next->SetTime(SyncTime(previous->time(), next->clip() ? next->clip()->length() : 0.0f));
}

void MusicManager::StopMusic(float fadeTime) {
    // After this the track counts as gone although its sound fades on, so the same track can be
    // requested again at once.
    if (_soundInstanceId.empty() || _currMusic == MusicId::Unknown) return;
    FadeOut(_soundInstanceId, fadeTime);
    _currMusic = MusicId::Unknown;
    _soundInstanceId.clear();
}

void MusicManager::ToggleMusic(bool on) {
    _musicOn = on;
    if (SaveManager* saves = Manager::SaveManager()) {
        saves->SetMusic(on);
        saves->SaveDeviceData();
    }
    if (!on) {
        // Switched off, nothing may raise a track's volume again: a fade-in stops where it is, a
        // fade-out ends at once (its track stops).
        if (_fadeInAnim && _fadeInAnim->Active()) _fadeInAnim->Kill();
        if (_fadeOutAnim && _fadeOutAnim->Active()) _fadeOutAnim->ForceEnd();
    }
    // With no track the id is empty, which matches no instance, and nothing changes.
    if (SoundManager* sounds = Manager::SoundManager()) sounds->AdjustVolume(_soundInstanceId, on ? 1.0f : 0.0f);
}

void MusicManager::FadeOut(const std::string& instanceId, float fadeTime) {
    if (instanceId.empty()) {
        engine::Log::Warning("Could not fade out music. sound Instance ID: " + instanceId + " is null or empty.");
        return;
    }
    SoundManager* sounds = Manager::SoundManager();
    // The fade starts at the present factor, not at 1, so a track caught halfway through its
    // fade-in does not jump. From 0.6, a step at t = 0.5 sets 0.3.
    const float start = sounds != nullptr ? sounds->GetVolumeAdjustment(instanceId) : 0.0f;
    // Ending the earlier fade-out stops its track, so a quick series of changes does not pile up
    // fading tracks in the pool.
    if (_fadeOutAnim && _fadeOutAnim->Active()) _fadeOutAnim->ForceEnd();
    // Fade steps and the end action may outlive both managers: they hold weak handles.
    engine::Ref<SoundManager> pool(sounds);
    _fadeOutAnim = LumoTween::StepFunction(
        [pool, instanceId, start](float t) {
            if (SoundManager* s = pool.Get()) s->AdjustVolume(instanceId, start + (0.0f - start) * t);
        },
        fadeTime, EaseType::Linear,
        [pool, instanceId] {
            if (SoundManager* s = pool.Get()) s->StopSound(instanceId);
        },
        0.0f, kFadeTag);
}

void MusicManager::FadeIn(const std::string& instanceId, float fadeTime) {
    if (instanceId.empty()) {
        engine::Log::Warning("Could not fade in music. sound Instance ID: " + instanceId + " is null or empty.");
        return;
    }
    if (_fadeInAnim && _fadeInAnim->Active()) _fadeInAnim->ForceEnd();
    engine::Ref<SoundManager> pool(Manager::SoundManager());
    _fadeInAnim = LumoTween::StepFunction(
        [pool, instanceId](float t) {
            // Here t is itself the factor, rising from 0 to 1 times the item's own volume.
            if (SoundManager* s = pool.Get()) s->AdjustVolume(instanceId, t);
        },
        fadeTime, EaseType::Linear, {}, 0.0f, kFadeTag);
}

engine::Routine MusicManager::Initialize() {
    // Without a save manager the switch keeps its present value, which is on by default.
    if (const SaveManager* saves = Manager::SaveManager()) _musicOn = saves->GetMusic();
    co_return;
}

engine::Routine MusicManager::RunAssetLoad() {
    // Forgets the track before assets load, so that a request for the same track is not refused as
    // already playing.
    _currMusic = MusicId::Unknown;
    _soundInstanceId.clear();
    co_await engine::NextFrame();
}

void MusicManager::OnDestroy() {
    if (_fadeInAnim) _fadeInAnim->Kill();
    if (_fadeOutAnim) _fadeOutAnim->Kill();
    _fadeInAnim.reset();
    _fadeOutAnim.reset();
}
