/*
 * Turns sound files into interleaved float samples with libsndfile and resamples them to the
 * mixer's rate. Load and Decode do the decoding at once and report a failure to the caller, while
 * Open only checks that the file exists and leaves the decoding to DecodeOpened, which falls back
 * to silence. Both ways go through DecodeSamples, which checks a WAV for missing data first.
 * Whenever the samples change, SetPlayShape must follow, because Converted builds its output from
 * the rate and length worked out there.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr int kMaxFrequency = 768000;

// libsndfile reads the bytes through these callbacks.
struct MemoryFile {
    // Borrowed, not owned: the bytes must outlive the SNDFILE that reads them.
    const uint8_t* data;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t MemoryLength(void* user) { return static_cast<MemoryFile*>(user)->size; }

// The target may lie anywhere from 0 to the size, the end included. Anything else gives -1 and
// leaves the position where it was.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->size : 0;
    sf_count_t target = base + offset;
    if (target < 0 || target > file->size) return -1;
    file->position = target;
    return target;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    // Cuts the count down to what is left: with 100 bytes, position 90 and 32 asked for, 10 are
    // copied. At the end the result is 0, and a negative count also reads nothing.
    sf_count_t n = std::clamp<sf_count_t>(file->size - file->position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(out, file->data + file->position, static_cast<size_t>(n));
    file->position += n;
    return n;
}

// The sound is opened with SFM_READ; this only fills the write slot of SF_VIRTUAL_IO.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// Puts the bytes together by value, so the result does not depend on the machine's byte order: 10
// 00 01 00 (hex) gives 65552.
uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// A chunk id as text, unprintable bytes as '?'.
std::string ChunkName(const uint8_t* id) {
    std::string name;
    for (int i = 0; i < 4; ++i) name += (id[i] >= 0x20 && id[i] < 0x7f) ? static_cast<char>(id[i]) : '?';
    return name;
}

// The decoder plays a WAV whose data chunk runs past the end of the file as far as it goes, and
// spends minutes on other chunks that claim more than the file holds; such a file was cut short
// or is broken and is refused. "" when the bytes are no WAV or the WAV is whole.
std::string WavTruncation(const std::vector<uint8_t>& bytes) {
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {};
    // The chunks start after the 12 bytes of "RIFF", the size and "WAVE". Each has a 4-byte id and
    // a 4-byte length before its content.
    size_t offset = 12;
    // Only a complete chunk header is read, which also keeps size - offset - 8 below from wrapping
    // under zero.
    while (offset + 8 <= size) {
        const uint32_t chunk = ReadLE32(bytes.data() + offset + 4);
        if (std::memcmp(bytes.data() + offset, "data", 4) == 0) {
            const size_t present = size - offset - 8;
            // 0 and 0xFFFFFFFF are written by streaming encoders that did not know the length.
            if (chunk != 0 && chunk != 0xFFFFFFFFu && chunk > present)
                return "is truncated: its sound data declares " + std::to_string(chunk) + " bytes and " +
                       std::to_string(present) + " are there";
            // The walk ends at the sound data; chunks after it are not checked.
            return {};
        }
        if (chunk > size - offset - 8)
            return "is truncated: its chunk \"" + ChunkName(bytes.data() + offset) + "\" declares " +
                   std::to_string(chunk) + " bytes and " + std::to_string(size - offset - 8) + " are there";
        // RIFF pads a chunk of odd length with one byte that its length does not count: a length
        // of 5 moves on by 8 + 5 + 1 = 14. Without the padding the next id would be read one byte
        // off.
        offset += 8 + static_cast<size_t>(chunk) + (chunk & 1u);
    }
    return {};
}

// Decodes a sound file's bytes into interleaved samples; false with the reason in `error`.
bool DecodeSamples(const std::string& name, const std::vector<uint8_t>& bytes, int& channelsOut, int& frequencyOut,
                   std::vector<float>& out, std::string& error) {
    if (std::string cut = WavTruncation(bytes); !cut.empty()) {
        error = cut;
        return false;
    }
    // libsndfile keeps a pointer to this object, so it must stay in place until the sound is
    // closed. The closer is declared later and is therefore destroyed first.
    MemoryFile file{bytes.data(), static_cast<sf_count_t>(bytes.size()), 0};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) {
        error = std::string("cannot be decoded: ") + sf_strerror(nullptr);
        return false;
    }
    // Closes the sound on every way out below, the early returns included.
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{sound};
    // Tested before the channel count is used to size the block.
    if (info.channels <= 0 || info.samplerate <= 0 || info.samplerate > kMaxFrequency) {
        error = "has an unusable format (" + std::to_string(info.channels) + " channels, " +
                std::to_string(info.samplerate) + " Hz)";
        return false;
    }
    // Read in blocks: the frame count in the header is not trusted for the allocation.
    const size_t channels = static_cast<size_t>(info.channels);
    constexpr sf_count_t kBlock = 4096;
    std::vector<float> data;
    // Room for 4096 frames of all channels, so a stereo file needs 8192 floats. sf_readf_float
    // counts in frames, hence the multiplications by channels below.
    std::vector<float> block(static_cast<size_t>(kBlock) * channels);
    for (;;) {
        sf_count_t n = sf_readf_float(sound, block.data(), kBlock);
        if (n <= 0) break;
        // The limit is on values across all channels and is tested before the block is added, so
        // the data never grows past it.
        if (static_cast<int64_t>(data.size() + static_cast<size_t>(n) * channels) > AudioClip::kMaxValues) {
            error = "is too long (more than " + std::to_string(AudioClip::kMaxValues) + " samples)";
            return false;
        }
        data.insert(data.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(n) * channels));
    }
    // A read gives 0 at the end of the file and on an error alike, so the error state has to be
    // asked for after the loop.
    if (sf_error(sound) != SF_ERR_NO_ERROR) {
        error = std::string("cannot be decoded: ") + sf_strerror(sound);
        return false;
    }
    if (data.empty()) {
        error = "holds no sound";
        return false;
    }
    // A file of floats can hold values that are no number (NaN, infinities), which would spoil
    // the whole mix while the clip plays: they read as silence.
    size_t notNumbers = 0;
    for (float& value : data) {
        if (std::isfinite(value)) continue;
        value = 0.0f;
        ++notNumbers;
    }
    if (notNumbers > 0)
        Log::Warning("[Audio] AudioClip " + name + ": " + std::to_string(notNumbers) +
                     " samples that are not finite numbers read as silence");
    // The results are written only once everything has passed, so a failed call leaves the
    // caller's values alone.
    channelsOut = info.channels;
    frequencyOut = info.samplerate;
    out = std::move(data);
    return true;
}

}  // namespace

// The number of samples is per channel: 8 stereo values make 4. Channels must be above zero and
// divide the data evenly. Members are initialised in the order the class declares them, so
// _samples has to be declared before _data, which empties the argument.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : _name(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _samples(static_cast<int>(data.size() / static_cast<size_t>(channels))),
      _data(std::move(data)) {
    SetPlayShape();
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int channels, int frequency,
                                             std::vector<float> data) {
    // Zero channels are caught first, so the remainder is never taken by zero. Data that does not
    // divide into whole frames is refused.
    if (channels <= 0 || frequency <= 0 || frequency > kMaxFrequency || data.size() % static_cast<size_t>(channels) != 0 ||
        static_cast<int64_t>(data.size()) > kMaxValues) {
        Log::Error("[Audio] AudioClip " + name + ": bad shape (" + std::to_string(channels) + " channels, " +
                   std::to_string(frequency) + " Hz, " + std::to_string(data.size()) + " values)");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, channels, frequency, std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, const std::string& name, std::string& error) {
    if (!Files::Exists(path)) {
        error = "there is no file " + path;
        return nullptr;
    }
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto clip = Decode(name, *bytes, error);
    // DecodeSamples words its reasons to follow a name, as in "x.wav holds no sound", so the path
    // goes in front.
    if (!clip) error = path + " " + error;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                             std::string& error) {
    int channels = 0;
    int frequency = 0;
    std::vector<float> data;
    if (!DecodeSamples(name, bytes, channels, frequency, data, error)) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(name, channels, frequency, std::move(data)));
}

// An opened clip starts as mono, at the mixer's rate and with no samples; the real shape is known
// only after DecodeOpened.
AudioClip::AudioClip(std::string name, std::string path)
    : _name(std::move(name)), _path(std::move(path)), _channels(1), _frequency(AudioMixer::kFrequency), _samples(0) {
    SetPlayShape();
}

// Only a missing file fails here. One that cannot be read or decoded still gives a clip, and the
// trouble shows up in DecodeOpened.
std::shared_ptr<AudioClip> AudioClip::Open(const std::string& path, const std::string& name, std::string& error) {
    if (!Files::Exists(path)) {
        error = "there is no file " + path;
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, path));
}

void AudioClip::DecodeOpened() const {
    // The path is taken out of the member before the read, so _path is empty afterwards whether or
    // not the decoding worked. The local copy serves the messages. The clear is needed because a
    // moved-from string has no guaranteed content.
    const std::string path = std::move(_path);
    _path.clear();
    std::string why;
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes) {
        _error = "cannot read " + path;
    } else if (!DecodeSamples(_name, *bytes, _channels, _frequency, _data, why)) {
        _error = path + " " + why;
    } else {
        _samples = static_cast<int>(_data.size() / static_cast<size_t>(_channels));
        SetPlayShape();
        return;
    }
    // After a failure the clip goes back to a valid empty shape, so code that asks for its
    // channels, rate or length still gets usable values.
    _channels = 1;
    _frequency = AudioMixer::kFrequency;
    _samples = 0;
    _data.clear();
    SetPlayShape();
    Log::Warning("[Audio] AudioClip " + _name + ": " + _error + "; it plays as silence");
}

bool AudioClip::Prepare() const { return Ready()._error.empty(); }

// Works out the rate and length the clip plays at. By default they are the clip's own; at a
// different rate they become the mixer's rate and the matching number of frames.
void AudioClip::SetPlayShape() const {
    _playFrequency = _frequency;
    _playSamples = _samples;
    if (_frequency == AudioMixer::kFrequency) return;
    // Rounded up so that the end of the clip is not lost: 3 samples at 44100 Hz for a 48000 Hz
    // mixer would be 3.27 frames and become 4. The product is taken in 64 bits, since a million
    // samples times such a rate is far beyond an int.
    const int64_t frames = (int64_t{_samples} * AudioMixer::kFrequency + _frequency - 1) / _frequency;
    // A clip whose converted data would exceed the limit keeps its own rate and length.
    if (frames * _channels > kMaxValues) return;
    _playFrequency = AudioMixer::kFrequency;
    _playSamples = static_cast<int>(frames);
}

// Resamples by linear interpolation on the first call and returns the same data from then on, so
// the clip must have its samples before that call. An empty clip has no play frames, so the loop
// never touches its missing data.
const std::vector<float>& AudioClip::Converted() const {
    if (_converted) return _playData;
    _converted = true;
    // Output frame j sits at clip frame j * f / rate: whole part i0, fraction t, exactly.
    const int64_t rate = _playFrequency;
    const int64_t frames = _playSamples;
    const int64_t length = _samples;
    const size_t channels = static_cast<size_t>(_channels);
    _playData.resize(static_cast<size_t>(frames) * channels);
    const float* in = _data.data();
    float* out = _playData.data();
    for (int64_t j = 0; j < frames; ++j) {
        // Kept in whole numbers, so no rounding error builds up over a long clip. From 22050 to
        // 44100 Hz, output frame 3 gives at = 66150, i0 = 1 and t = 0.5: halfway between clip
        // frames 1 and 2.
        const int64_t at = j * _frequency;
        const int64_t i0 = std::min(at / rate, length - 1);
        // The last frame has no successor and is blended with itself, so the tail holds its value
        // instead of reading past the data.
        const int64_t i1 = i0 + 1 < length ? i0 + 1 : i0;
        const float t = static_cast<float>(static_cast<double>(at - i0 * rate) / rate);
        const float* a = in + static_cast<size_t>(i0) * channels;
        const float* b = in + static_cast<size_t>(i1) * channels;
        for (size_t c = 0; c < channels; ++c) out[static_cast<size_t>(j) * channels + c] = a[c] + (b[c] - a[c]) * t;
    }
    return _playData;
}

}  // namespace engine

namespace engine {
namespace {

// Shipped clips: the content catalogue's kind "audioclip", named after their file.
const bool kClipLoader = ContentCatalog::AddStandardLoader<AudioClip>(
    "audioclip", [](const ContentCatalog::Entry& entry, const std::string& path, std::string& error) {
        // Decodes during the load, so a broken file fails the load with its reason instead of
        // playing as silence later.
        return AudioClip::Load(path, entry.Name, error);
    });

}  // namespace
}  // namespace engine
