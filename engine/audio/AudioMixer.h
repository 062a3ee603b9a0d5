#pragma once
// AudioMixer: the running engine's sound (a Service). In every frame's audio stage it mixes the
// frame's unscaled duration of every playing source into one block of 48 kHz stereo float
// samples, and moves each source on by that duration. Frames whose durations are not whole
// numbers of samples carry the remainder to the next frame, so 60 frames of 1/60 s make exactly
// 48000 samples.
//
// Per source: the main clip and every one-shot, at the source's volume, attenuated by the
// distance from the listener (AudioListener) as the source's roll-off gives it, blended by its
// spatial blend. Clips of another rate are resampled (linear), also for a pitch other than 1.
// Mono clips sound on both channels; of more than two channels the first two are used.
//
// The block goes to the sound card when a device is open (OpenDevice; the headless runner opens
// SDL's "dummy" driver) and to the run's recording (RecordTo). Without a device the mix goes on
// the same: the mix, the sources and the recording never depend on the device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;

class AudioMixer : public Service {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;
    // The device's queue holds at most this many frames (a quarter second).
    static constexpr int kDeviceQueueFrames = kFrequency / 4;

    AudioMixer();
    ~AudioMixer() override;

    // Mixes `seconds` more of every playing source (the audio stage passes the frame's unscaled
    // duration) and returns the block: interleaved stereo, valid until the next call.
    const std::vector<float>& Mix(double seconds);
    const std::vector<float>& lastBlock() const { return _block; }
    // Frames mixed so far.
    int64_t mixedFrames() const { return _mixedFrames; }

    // Keeps every block mixed from now on and writes them, when the engine ends, to `path` as a
    // 16-bit 48 kHz stereo WAV file (whole and atomically).
    void RecordTo(const std::string& path);
    // The recording so far, as the file will hold it.
    const std::vector<int16_t>& recording() const { return _recording; }

    // Opens the sound card with that SDL driver ("dummy" headless). When it cannot be opened,
    // one warning is logged and mixing goes on without it. Returns whether a device is open.
    bool OpenDevice(const std::string& driver);
    bool deviceOpen() const { return _device != nullptr; }

    // The listener distances are measured from, or nullptr.
    AudioListener* listener() const;

    // Kept up to date by the components.
    void AddPlaying(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

private:
    void MixSource(AudioSource& source, int frames, float* out, const Vector3& listenerPosition);

    StageHook _stage;
    double _carry = 0.0;  // the fraction of a sample not mixed yet
    int64_t _mixedFrames = 0;
    std::vector<float> _block;
    std::vector<Ref<AudioSource>> _playing;  // in the order they started
    std::vector<Ref<AudioListener>> _listeners;
    std::unique_ptr<AudioDevice> _device;
    bool _deviceWarned = false;
    std::string _recordPath;
    bool _recordingOn = false;
    std::vector<int16_t> _recording;
};

}  // namespace engine
