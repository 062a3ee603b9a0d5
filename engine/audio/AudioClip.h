#pragma once
// An audio clip: sound decoded whole into memory as interleaved float samples (-1..1), shared by
// every source that plays it through std::shared_ptr. Shipped clips are WAV or Ogg Vorbis files,
// read by Load (the content catalogue's kind "audioclip"); code may make one with Create.
//
// samples() counts sample frames (one value per channel each); length() is samples() /
// frequency() seconds.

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

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    int samples() const { return _samples; }
    float length() const { return static_cast<float>(lengthAsDouble()); }
    double lengthAsDouble() const { return static_cast<double>(_samples) / _frequency; }
    // samples() * channels() values, frame by frame.
    const std::vector<float>& data() const { return _data; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

    std::string _name;
    int _channels;
    int _frequency;
    int _samples;
    std::vector<float> _data;
};

}  // namespace engine
