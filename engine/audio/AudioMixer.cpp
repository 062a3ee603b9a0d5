/*
 * Turns the time each frame took into one stereo block. Mix, run by the stage hook, walks the
 * playing sources; MixSource works out a source's gain and step, and MixVoice adds one clip to the
 * block and moves its position on. Sources found to have stopped leave the list within the same
 * Mix, and the finished block then goes to the recording and the device. Positions are kept in the
 * sources themselves, and MixSource updates them there.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// The most one block holds; a longer frame mixes this much and forgets the rest.
constexpr int kMaxBlockFrames = AudioMixer::kFrequency * 10;
// A resampled clip this close to its end (in clip frames) has ended: rounding must not make it
// last a frame longer.
constexpr double kEndSlack = 1e-6;

// Adds `frames` frames of the clip from frame `from` at `gain` (no wrap inside).
void AddFrames(const AudioClip& clip, int64_t from, int frames, float gain, float* __restrict out) {
    // The caller must keep from + frames within the clip, as nothing here checks it. Mono goes to
    // both sides; of more than two channels, only the first two are heard.
    const int channels = clip.channels();
    const float* __restrict in = clip.data().data() + from * channels;
    if (channels == 2) {
        for (int i = 0; i < frames * 2; ++i) out[i] += in[i] * gain;
    } else if (channels == 1) {
        for (int i = 0; i < frames; ++i) {
            const float v = in[i] * gain;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        }
    } else {
        for (int i = 0; i < frames; ++i) {
            out[2 * i] += in[i * channels] * gain;
            out[2 * i + 1] += in[i * channels + 1] * gain;
        }
    }
}

// Mixes `frames` output frames of one clip from `position` (in clip frames) moving `step` clip
// frames per output frame, and moves the position on. False once a clip that does not loop has
// reached its end (in this block or before).
bool MixVoice(const AudioClip& clip, double& position, bool loop, double step, float gain, int frames, float* out) {
    const int64_t length = clip.samples();
    if (length <= 0) return false;
    if (position >= static_cast<double>(length) - (step == 1.0 ? 0.0 : kEndSlack)) {
        if (!loop) return false;
        position = std::fmod(position, static_cast<double>(length));
    }
    // A silent voice still moves on, so it is at the right place when its gain comes back.
    const bool audible = gain > 0.0f;

    if (step == 1.0 && position == std::floor(position)) {
        // Same rate: whole runs of frames.
        int64_t at = static_cast<int64_t>(position);
        // Each run stops at the end of the block or of the clip, whichever is nearer. For a
        // looping clip of 1000 frames at position 900, a block of 800 takes 100 frames, then 700
        // from the start, and leaves the position at 700.
        for (int done = 0; done < frames;) {
            const int n = static_cast<int>(std::min<int64_t>(frames - done, length - at));
            if (audible) AddFrames(clip, at, n, gain, out + static_cast<size_t>(done) * 2);
            done += n;
            at += n;
            if (at >= length) {
                if (!loop) {
                    position = static_cast<double>(length);
                    return false;
                }
                at = 0;
            }
        }
        position = static_cast<double>(at);
        return true;
    }

    // Resampled: linear between neighbouring frames. Positions are taken from the block's start
    // so rounding does not pile up over a block; a clip within kEndSlack of its end has ended.
    const int channels = clip.channels();
    const float* data = clip.data().data();
    const double end = static_cast<double>(length);
    double base = position;
    for (int i = 0; i < frames; ++i) {
        double at = base + i * step;
        if (!loop && at >= end - kEndSlack) return false;
        // Moving base, not just at, keeps the rest of the block in step after the wrap. With 100
        // clip frames, base 99.5 and step 0.5, output frame 1 falls on 100, so base becomes -0.5
        // and at becomes 0.
        if (at >= end) {
            base -= end * std::floor(at / end);
            at = base + i * step;
        }
        const int64_t i0 = std::min(static_cast<int64_t>(at), length - 1);
        // The last frame blends into the first when looping, otherwise into itself, so nothing is
        // read past the data.
        const int64_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
        const float t = static_cast<float>(at - static_cast<double>(i0));
        if (audible) {
            const float* a = data + i0 * channels;
            const float* b = data + i1 * channels;
            const float left = a[0] + (b[0] - a[0]) * t;
            const float right = channels == 1 ? left : a[1] + (b[1] - a[1]) * t;
            out[2 * i] += left * gain;
            out[2 * i + 1] += right * gain;
        }
    }
    position = base + frames * step;
    // Reports the end in the block that reaches it, not one call later.
    if (!loop && position >= end - kEndSlack) return false;
    if (position >= end) position = std::fmod(position, end);
    return true;
}

}  // namespace

AudioMixer::AudioMixer() {
    // Unscaled time keeps the length of the mix independent of the game's time scale.
    _stage = StageHook(FrameStage::Audio, "AudioMixer", 0, [this] { Mix(Time::unscaledDeltaTimeAsDouble()); });
}

AudioMixer::~AudioMixer() {
    // The hook's function captures this, so it is let go before the members Mix uses. The
    // recording reaches its file only here.
    _stage.Reset();
    _device.reset();
    if (_recordingOn) Files::WriteAllBytes(_recordPath, WavWriter::Encode(_recording, kChannels, kFrequency));
}

const std::vector<float>& AudioMixer::Mix(double seconds) {
    // The part of a frame left over is carried so that rounding does not add up: 0.0101 s at 48
    // kHz is 484.8 frames, which gives 484 and carries 0.8; the same again makes 485.6 and gives
    // 485. The 1e-6 lets a product just short of a whole number count as whole, which can leave
    // the carry slightly negative.
    const double want = (seconds > 0.0 ? seconds : 0.0) * kFrequency + _carry;
    int frames = want > 0.0 ? static_cast<int>(std::min(std::floor(want + 1e-6), double{kMaxBlockFrames})) : 0;
    _carry = frames == kMaxBlockFrames ? 0.0 : want - frames;
    _block.assign(static_cast<size_t>(frames) * kChannels, 0.0f);

    AudioListener* ear = listener();
    const Vector3 earPosition = ear ? ear->transform()->position() : Vector3::Zero();
    bool stopped = false;
    for (size_t i = 0; i < _playing.size(); ++i) {
        AudioSource* source = _playing[i].Get();
        if (!source || !source->isPlaying()) {
            stopped = true;
            continue;
        }
        MixSource(*source, frames, _block.data(), earPosition);
        stopped = stopped || !source->isPlaying();
    }
    // The list is pruned after the loop, so the indexes hold while mixing. Clearing _queued
    // records that a source still alive is no longer listed.
    if (stopped) {
        std::erase_if(_playing, [](const Ref<AudioSource>& ref) {
            AudioSource* source = ref.Get();
            if (source && source->isPlaying()) return false;
            if (source) source->_queued = false;
            return true;
        });
    }
    _mixedFrames += frames;

    if (_recordingOn) {
        _recording.reserve(_recording.size() + _block.size());
        for (float s : _block) _recording.push_back(WavWriter::ToPcm16(s));
    }
    if (_device) _device->Queue(_block.data(), frames);
    return _block;
}

void AudioMixer::MixSource(AudioSource& source, int frames, float* out, const Vector3& listenerPosition) {
    float gain = source._volume;
    if (source._spatialBlend > 0.0f) {
        const float distance = Vector3::Distance(source.transform()->position(), listenerPosition);
        // Blend 0 ignores distance and 1 applies it fully: a distance gain of 0.4 at blend 0.5
        // gives 1 + (0.4 - 1) * 0.5 = 0.7.
        gain *= 1.0f + (source.DistanceGain(distance) - 1.0f) * source._spatialBlend;
    }
    if (source._playing) {
        const AudioClip& clip = *source._main.clip;
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 moves 0.91875 when mixing at 48
        // kHz.
        const double step = static_cast<double>(clip.frequency()) / kFrequency * source._pitch;
        if (!MixVoice(clip, source._main.position, source._loop, step, gain, frames, out)) {
            source._playing = false;
            source._main.position = 0.0;
        }
    }
    // One-shots share the source's gain and pitch but never loop, and they are mixed whether or
    // not _playing is set. One that ends drops its clip, which marks it for the erase below.
    for (auto& shot : source._oneShots) {
        const double step = static_cast<double>(shot.clip->frequency()) / kFrequency * source._pitch;
        if (!MixVoice(*shot.clip, shot.position, false, step, gain * shot.scale, frames, out)) shot.clip.reset();
    }
    std::erase_if(source._oneShots, [](const AudioSource::Voice& v) { return !v.clip; });
}

void AudioMixer::RecordTo(const std::string& path) {
    _recordPath = path;
    _recordingOn = true;
}

bool AudioMixer::OpenDevice(const std::string& driver) {
    if (_device) return true;
    std::string error;
    _device = AudioDevice::Open(driver, kFrequency, kChannels, kDeviceQueueFrames, error);
    // A failed open is tried again on the next call, but the warning is logged once.
    if (!_device && !_deviceWarned) {
        _deviceWarned = true;
        Log::Warning("[Audio] No sound device (" + error + "); the sound is mixed without one");
    }
    return _device != nullptr;
}

AudioListener* AudioMixer::listener() const {
    for (const auto& ref : _listeners)
        if (AudioListener* l = ref.Get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

// Duplicates are not checked for: a source listed twice would be mixed twice per block and move on
// at double speed.
void AudioMixer::AddPlaying(AudioSource* source) { _playing.emplace_back(source); }

void AudioMixer::AddListener(AudioListener* listener) {
    Ref<AudioListener> ref(listener);
    // A listener already listed keeps its place, and listener() picks by that order.
    if (std::find(_listeners.begin(), _listeners.end(), ref) == _listeners.end()) _listeners.push_back(ref);
}

void AudioMixer::RemoveListener(AudioListener* listener) {
    Ref<AudioListener> ref(listener);
    // References whose listener is gone are cleared out as well.
    std::erase_if(_listeners, [&ref](const Ref<AudioListener>& r) { return r == ref || !r; });
}

}  // namespace engine
