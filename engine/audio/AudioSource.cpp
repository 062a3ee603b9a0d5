/*
 * Keeps the playback state of one source and leaves the mixing to AudioMixer. Play, UnPause and
 * PlayOneShot set up a voice or a flag and then queue the source with the mixer, which as a friend
 * class shares this state. Positions are counted in frames of the clip, not in seconds; time and
 * SetTime convert.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

// NaN reads as the low end.
float Clamped(float value, float low, float high) {
    // The test is negated because every comparison with NaN is false; value < low would let NaN
    // through.
    if (!(value >= low)) return low;
    return std::min(value, high);
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again neither stops nor rewinds it.
    if (clip == _main.clip) return;
    _main.clip = std::move(clip);
    _main.position = 0.0;
    _playing = false;
    _paused = false;
}

void AudioSource::SetVolume(float volume) { _volume = Clamped(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = Clamped(pitch, 0.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Clamped(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { _minDistance = Clamped(distance, 0.0f, INFINITY); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = Clamped(distance, 0.0f, INFINITY); }

float AudioSource::DistanceGain(float distance) const {
    const float d = Clamped(distance, 0.0f, INFINITY);
    const float mn = _minDistance;
    // The two distances are set independently, so the maximum may lie below the minimum; min 10
    // with max 5 is read as 10 and 10.
    const float mx = std::max(_maxDistance, mn);
    switch (_rolloffMode) {
        case AudioRolloffMode::Logarithmic:
            if (d <= mn) return 1.0f;
            // With the defaults 1 and 500, distance 4 gives 0.25, and everything past 500 stays at
            // 0.002.
            return mn / std::min(d, mx);
        case AudioRolloffMode::Linear:
            if (d <= mn) return 1.0f;
            if (d >= mx) return 0.0f;
            // Here mn < d < mx, so the divisor is above 0: min 10, max 50 and distance 20 give 30
            // / 40 = 0.75.
            return (mx - d) / (mx - mn);
        case AudioRolloffMode::Custom: {
            if (_customRolloff.length() == 0) return 1.0f;
            // A maximum of 0 would divide by zero, so the curve is read at its start for distance
            // 0 and at 1 for anything farther.
            const float x = mx > 0.0f ? std::min(d / mx, 1.0f) : (d > 0.0f ? 1.0f : 0.0f);
            return Clamped(_customRolloff.Evaluate(x), 0.0f, 1.0f);
        }
    }
    return 1.0f;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("[Audio] ") + what + " on the disabled audio source of " + name() + " plays nothing");
    return false;
}

void AudioSource::Enqueue() {
    // The flag keeps the source in the mixer's list once, however many sounds it starts.
    if (_queued) return;
    _queued = true;
    Services::Get<AudioMixer>().AddPlaying(this);
}

void AudioSource::Play() {
    if (!_main.clip) return;
    if (!CanPlay("Play")) return;
    _main.position = 0.0;
    _playing = true;
    _paused = false;
    Enqueue();
    if (_logPlays) AudioLog::Write("[Audio] play " + _main.clip->name() + " on " + name());
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _main.position = 0.0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    // A second Pause returns here and so keeps the pause of the first.
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused || !_main.clip) return;
    if (!CanPlay("UnPause")) return;
    _paused = false;
    _playing = true;
    Enqueue();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("[Audio] PlayOneShot on " + name() + " was given no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Taken before the move below, which leaves clip null.
    const std::string clipName = clip->name();
    // The scale has no upper limit, so 2.5 stays 2.5; negative values and NaN become 0.
    _oneShots.push_back(Voice{std::move(clip), 0.0, Clamped(volumeScale, 0.0f, INFINITY)});
    Enqueue();
    if (_logPlays) AudioLog::Write("[Audio] play " + clipName + " on " + name());
}

float AudioSource::time() const {
    if (!_main.clip) return 0.0f;
    return static_cast<float>(_main.position / _main.clip->playFrequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_main.clip) return;
    // Whole frames at the mixer's rate, so the mixer keeps to its same-rate loop.
    const int rate = _main.clip->playFrequency();
    double frames = static_cast<double>(Clamped(seconds, 0.0f, INFINITY)) * rate;
    // 0.1f seconds comes to slightly more than 4800 frames at 48000 Hz and is rounded to 4800.
    if (rate == AudioMixer::kFrequency) frames = std::round(frames);
    _main.position = std::min(frames, static_cast<double>(_main.clip->playSamples()));
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
