#pragma once
// An audio clip: sound decoded whole into memory as interleaved float samples (-1..1), shared by
// every source that plays it through std::shared_ptr. Shipped clips are WAV or Ogg Vorbis files,
// read by Load (the content catalogue's kind "audioclip") or opened by Open and decoded when first
// needed (the audio items' clips); code may make one with Create.
//
// samples() counts sample frames (one value per channel each); length() is samples() /
// frequency() seconds.
//
// The mixer plays a clip from its sound at the mixer's rate (playData()), made once, when first
// played, by linear interpolation between neighbouring frames: the value the mixer computed per
// output frame when it resampled as it played. Its playSamples() frames last length() rounded up
// to a whole mixer frame, so a clip that does not loop ends in the same frame either way.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Longest clip accepted: 2^26 values (about 11 minutes of 48 kHz stereo).
    static constexpr int64_t kMaxValues = int64_t{1} << 26;

    // A clip of interleaved samples. Null, with an error logged, when channels or frequency are
    // not positive, or data is not a whole number of frames.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int channels, int frequency,
                                             std::vector<float> data);

    // Decodes a file (WAV, Ogg Vorbis, or any other kind the decoder reads). Null with the reason
    // in `error` when it is missing, unreadable, truncated or empty. Samples that are not finite
    // numbers (a file of floats can hold them) read as 0, with a warning.
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& name, std::string& error);
    // The same from the file's bytes; `error` does not name a path.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                             std::string& error);
    // A clip whose file is decoded when first needed: by any accessor below but name(), or by
    // Prepare. Null with the reason in `error` only when there is no file at the path. A file that
    // cannot be decoded is found then: the clip holds no sound (no samples, length 0, so it plays
    // as silence and ends at once), error() says why, and one warning is logged.
    static std::shared_ptr<AudioClip> Open(const std::string& path, const std::string& name, std::string& error);

    // Decodes a clip made by Open if that was not done yet. False when it cannot be decoded;
    // always true for the other clips.
    bool Prepare() const;
    // Why the clip holds no sound: "<path> cannot be decoded: ..." and the like; "" while it can
    // be played (or is not decoded yet).
    const std::string& error() const { return _error; }

    const std::string& name() const { return _name; }
    int channels() const { return Ready()._channels; }
    int frequency() const { return Ready()._frequency; }
    int samples() const { return Ready()._samples; }
    float length() const { return static_cast<float>(lengthAsDouble()); }
    double lengthAsDouble() const {
        const AudioClip& clip = Ready();
        return static_cast<double>(clip._samples) / clip._frequency;
    }
    // samples() * channels() values, frame by frame.
    const std::vector<float>& data() const { return Ready()._data; }

    // The rate playData() is at: the mixer's, or the clip's own for a clip whose sound at the
    // mixer's rate would be longer than the longest clip (kMaxValues; the mixer then resamples it
    // as it plays).
    int playFrequency() const { return Ready()._playFrequency; }
    // Frames of playData().
    int playSamples() const { return Ready()._playSamples; }
    // playSamples() * channels() values at playFrequency(); data() itself for a clip at that rate.
    const std::vector<float>& playData() const {
        const AudioClip& clip = Ready();
        return clip._playFrequency == clip._frequency ? clip._data : clip.Converted();
    }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
    AudioClip(std::string name, std::string path);
    const AudioClip& Ready() const {
        if (!_path.empty()) DecodeOpened();
        return *this;
    }
    void DecodeOpened() const;
    // Works out playFrequency() and playSamples() from the shape.
    void SetPlayShape() const;
    const std::vector<float>& Converted() const;

    std::string _name;
    // A clip made by Open keeps its file's path until it is decoded.
    mutable std::string _path;
    mutable std::string _error;
    mutable int _channels;
    mutable int _frequency;
    mutable int _samples;
    mutable std::vector<float> _data;
    mutable int _playFrequency = 0;
    mutable int _playSamples = 0;
    mutable bool _converted = false;
    mutable std::vector<float> _playData;  // when converted
};

}  // namespace engine
