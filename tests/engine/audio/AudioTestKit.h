#pragma once
// Sample clips for the audio tests, made at run time: sound files written with libsndfile, and
// clips of one constant value or a ramp made in code.

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// A fresh folder for this test.
inline std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("petapp_audio_" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Writes `frames` frames of a 440 Hz tone; format is SF_FORMAT_WAV | SF_FORMAT_PCM_16 or
// SF_FORMAT_OGG | SF_FORMAT_VORBIS.
inline bool WriteTone(const std::string& path, int format, int channels, int frequency, int frames) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = frequency;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(i) * channels + c] = 0.5f * std::sin(6.2831853f * 440.0f * i / frequency);
    const sf_count_t written = sf_writef_float(file, data.data(), frames);
    sf_close(file);
    return written == frames;
}

// A mono clip holding one value.
inline std::shared_ptr<engine::AudioClip> Constant(const std::string& name, float value, int frames,
                                                   int frequency = 48000) {
    return engine::AudioClip::Create(name, 1, frequency, std::vector<float>(static_cast<size_t>(frames), value));
}

// A mono clip whose frame i holds Ramp(i).
inline float Ramp(int i) { return 0.001f * static_cast<float>(i + 1); }
inline std::shared_ptr<engine::AudioClip> RampClip(const std::string& name, int frames) {
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = Ramp(i);
    return engine::AudioClip::Create(name, 1, 48000, std::move(data));
}

}  // namespace audiotest
