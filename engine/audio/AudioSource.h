#pragma once
// AudioSource: plays audio clips at its object's position. The mixer (AudioMixer) mixes every
// playing source in the frame's audio stage: a source sounds from the next audio stage after
// Play, and its playback position advances by each frame's duration.
//
// Loudness: volume() times the distance attenuation from the listener blended by spatialBlend()
// (0: flat, no attenuation; 1: fully attenuated by distance). The attenuation at distance d, with
// min and max distance mn <= mx:
//  - Logarithmic: 1 up to mn, then mn / d, held from mx on.
//  - Linear: 1 up to mn, falling in a straight line to 0 at mx.
//  - Custom: customRolloffCurve() read at d / mx (clamped to 0..1); a curve without keys is 1.
// Attenuations are clamped to 0..1.
//
// Play starts the clip from 0; a non-looping clip stops by itself in the frame whose mix reaches
// its end (isPlaying() is false from that frame's audio stage on). PlayOneShot plays a clip once
// beside the main clip, any number at a time; isPlaying() is true while the main clip or a
// one-shot sounds. Stop, disabling the source or deactivating its object stop everything.
//
// With AudioLog enabled, Play and PlayOneShot log "[Audio] play <clip> on <object>" unless
// SetLogPlays(false) was called (a pool whose owner logs its own lines).

#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _main.clip; }
    // A new clip stops the main clip when it plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Clamped to 0..1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Playback speed (and so pitch), clamped to 0..3; 1 plays the clip as recorded.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);

    // 0 flat .. 1 positioned; clamped.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    // Not below 0. Defaults 1 and 500.
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    const AnimationCurve& customRolloffCurve() const { return _customRolloff; }
    void SetCustomRolloffCurve(AnimationCurve curve) { _customRolloff = std::move(curve); }
    // The attenuation at that distance from the listener, before the spatial blend.
    float DistanceGain(float distance) const;

    // Plays the clip from its start (again, when it plays). Nothing without a clip; a disabled
    // source, or one whose object is inactive, logs a warning and plays nothing.
    void Play();
    void Stop();
    // Pause holds the main clip where it is (one-shots sound on); UnPause plays it on from
    // there. UnPause does nothing unless the main clip was paused; Play, Stop or a new clip
    // forget the pause.
    void Pause();
    void UnPause();
    bool isPaused() const { return _paused; }
    bool isPlaying() const { return _playing || !_oneShots.empty(); }
    // Plays `clip` once at volume() * volumeScale, leaving clip() alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The main clip's playback position in seconds (0 when stopped). Setting it moves the
    // position, clamped into the clip, to a whole frame at the mixer's rate; without a clip it is
    // ignored.
    float time() const;
    void SetTime(float seconds);

    bool logPlays() const { return _logPlays; }
    void SetLogPlays(bool on) { _logPlays = on; }

protected:
    void OnDisable() override;

private:
    friend class AudioMixer;

    // One clip sounding: the position in frames of the clip's playData().
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;
        float scale = 1.0f;
    };

    bool CanPlay(const char* what) const;
    void Enqueue();

    Voice _main;
    bool _playing = false;
    bool _paused = false;
    std::vector<Voice> _oneShots;
    bool _queued = false;  // in the mixer's list of playing sources

    float _volume = 1.0f;
    bool _loop = false;
    float _pitch = 1.0f;
    float _spatialBlend = 0.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AnimationCurve _customRolloff;
    bool _logPlays = true;
};

}  // namespace engine
