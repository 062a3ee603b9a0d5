#pragma once
// MusicManager: one background track at a time. A track is the sound effect of the same name
// (SoundManager::PlaySound as music), so it holds a slot of the sound pool (two during a
// cross-fade). Changing the track fades the old one out and the new one in; with syncRythm the
// new one starts at the old one's position wrapped into its length. The music switch is kept in
// the device save; switched off, a playing track runs on at volume factor 0.

#include <memory>
#include <string>

#include "content/audio/MusicId.h"
#include "content/audio/SoundId.h"
#include "core/managers/ManagerBase.h"
#include "core/tween/LumoTweenSet.h"

class MusicManager : public ManagerBase {
public:
    static constexpr float kDefaultFadeTime = 0.75f;

    void PlayMusic(MusicId music, float fadeTime, bool syncRythm);
    // Fades the current track out and forgets it; nothing when no track plays.
    void StopMusic(float fadeTime);
    // Sets MusicOn, saves it in the device file, and sets the playing track's factor to 1 or 0.
    void ToggleMusic(bool on);

    float DefaultFadeTime() const { return _defaultFadeTime; }
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool on) { _musicOn = on; }

    // The track playing (Unknown for none) and its sound instance id.
    MusicId CurrentMusic() const { return _currMusic; }
    const std::string& SoundInstanceId() const { return _soundInstanceId; }

    // Where a track synced to the beat starts: the old track's position wrapped into the new
    // clip's length; 0 for a clip without length.
    static float SyncTime(float oldTime, float newLength);
    // The SoundId named like the track, ignoring case; Unkknown when there is none.
    static SoundId SoundOf(MusicId music);

    engine::Routine Initialize() override;
    engine::Routine RunAssetLoad() override;

protected:
    void OnDestroy() override;

private:
    void FadeOut(const std::string& instanceId, float fadeTime);
    void FadeIn(const std::string& instanceId, float fadeTime);

    MusicId _currMusic = MusicId::Unknown;
    std::string _soundInstanceId;
    std::shared_ptr<LumoTweenSet> _fadeInAnim;
    std::shared_ptr<LumoTweenSet> _fadeOutAnim;
    float _defaultFadeTime = kDefaultFadeTime;
    bool _musicOn = true;
};
