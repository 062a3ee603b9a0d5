// Clips decoded from WAV and Ogg Vorbis files, broken files refused with a clear reason, clips
// opened now and decoded at first need, their sound at the mixer's rate, and the content
// catalogue's kind "audioclip".

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "tests/engine/audio/AudioTestKit.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using engine::AudioClip;
using engine::ContentCatalog;

namespace {

// Writes a tone in each format, loads it back and compares what the clip reports with what was
// written.
TEST(AudioClip, DecodesWavAndOgg) {
    struct Case {
        const char* file;
        int format, channels, frequency, frames;
    };
    // Containers, sample encodings, channel counts and rates vary together, so a value taken from
    // the wrong place or assumed fixed shows up in some row.
    const Case cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000, 4800},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 22050},
        {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 11025},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 48000, 36000},
    };
    const std::string dir = audiotest::TempDir("decode");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        ASSERT_TRUE(audiotest::WriteTone(path, c.format, c.channels, c.frequency, c.frames));
        std::string error;
        auto clip = AudioClip::Load(path, "Tone", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name(), "Tone");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        // samples() counts frames, while data() holds one float for each channel of each frame.
        // For stereo.wav that is 22050 frames, 44100 floats and 22050 / 44100 = 0.5 seconds.
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.frequency);
        ASSERT_EQ(clip->data().size(), static_cast<size_t>(c.frames) * c.channels);
        // The tone came through: 440 Hz at half scale.
        float peak = 0.0f;
        // The peak is compared with a tolerance because Vorbis is lossy and does not give back the
        // exact samples.
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, 0.05f);
    }
}

TEST(AudioClip, RefusesBrokenFilesWithTheReason) {
    const std::string dir = audiotest::TempDir("broken");
    const std::string whole = dir + "/whole.wav";
    ASSERT_TRUE(audiotest::WriteTone(whole, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000, 4800));
    auto bytes = engine::Files::ReadAllBytes(whole);
    // The size check also keeps the fixed cuts below, 30 and 8 bytes, inside the buffer; an
    // iterator past its end would be undefined behaviour.
    ASSERT_TRUE(bytes && bytes->size() > 1000);
    // Writes the first size bytes of the whole file under a new name and returns the path. It uses
    // EXPECT because a failing ASSERT returns void, which a lambda returning a string cannot do.
    auto cut = [&](const char* name, size_t size) {
        std::vector<uint8_t> part(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_TRUE(engine::Files::WriteAllBytes(dir + "/" + name, part));
        return dir + "/" + name;
    };
    EXPECT_TRUE(engine::Files::WriteAllText(dir + "/text.ogg", "not a sound at all"));
    // The decoder spent minutes on this one: a chunk that claims more than the file holds.
    auto info = [&] {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes; a plain literal would end at the first one. After
        // WAVE the reader sees a chunk named INFO whose size is the four bytes "fmt\0",
        // little-endian 0x00746D66 = 7630182, followed by only the 52 bytes added next.
        std::string text = "RIFFL\0\0\0WAVEINFOfmt\0"s;
        text += std::string(52, '\xff');
        EXPECT_TRUE(engine::Files::WriteAllText(dir + "/info.wav", text));
        return dir + "/info.wav";
    };
    struct Case {
        std::string path;
        std::string reason;
    };
    // The expected numbers follow from the WAV layout. In header.wav the RIFF header takes 12
    // bytes and the chunk's name and size 8, so 30 - 20 = 10 of the 16 declared bytes remain.
    // riff.wav ends before its WAVE tag, so no chunk can be named and the general reason is given.
    const Case cases[] = {
        {cut("half.wav", bytes->size() / 2), "is truncated"},
        {cut("header.wav", 30), "is truncated: its chunk \"fmt \" declares 16 bytes and 10 are there"},
        {info(), "is truncated: its chunk \"INFO\" declares 7630182 bytes and 52 are there"},
        {cut("riff.wav", 8), "cannot be decoded"},
        {dir + "/text.ogg", "cannot be decoded"},
        {dir + "/missing.wav", "there is no file " + dir + "/missing.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The error starts empty in each round, so both the reason and the path must come from
        // this load.
        std::string error;
        EXPECT_FALSE(AudioClip::Load(c.path, "Broken", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

// The smallest file that showed it: a float WAV of five samples, three of them not numbers.
TEST(AudioClip, SamplesThatAreNotNumbersReadAsSilence) {
    // NaN and both infinities sit between two finite samples, which shows that only the bad ones
    // are replaced and the positions do not shift.
    const float samples[] = {0.25f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), -0.5f};
    // WAV numbers are little-endian, so the lowest byte goes first: 8000 = 0x1F40 is written as 40
    // 1F 00 00.
    auto u32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto tag = [](std::vector<uint8_t>& out, const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    std::vector<uint8_t> wav;
    tag(wav, "RIFF");
    // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus 5 * 4 = 20 bytes of samples, 56 in all.
    u32(wav, 36 + sizeof samples);
    tag(wav, "WAVE");
    tag(wav, "fmt ");
    u32(wav, 16);
    u16(wav, 3);  // IEEE floats
    u16(wav, 1);
    u32(wav, 8000);
    // Bytes per second must agree with the other fields: 8000 frames of one 4-byte sample give
    // 32000.
    u32(wav, 32000);
    u16(wav, 4);
    u16(wav, 32);
    tag(wav, "data");
    u32(wav, sizeof samples);
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples);
    wav.insert(wav.end(), bytes, bytes + sizeof samples);

    engine::LogCapture log;
    std::string error;
    auto clip = AudioClip::Decode("Spoiled", wav, error);
    ASSERT_TRUE(clip) << error;
    // Exact comparison works here because 0.25 and -0.5 pass through as floats unchanged. A NaN
    // left in the data would fail it, since NaN equals nothing, itself included.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.25f, 0.0f, 0.0f, 0.0f, -0.5f}));
    EXPECT_TRUE(log.Contains("[Audio] AudioClip Spoiled: 3 samples that are not finite numbers read as silence"));
}

TEST(AudioClip, CatalogueKindLoadsClipsAndFailsBrokenOnesWithALine) {
    engine::Engine engine;
    ContentCatalog::Reset();  // the kind survives a reset
    const std::string dir = audiotest::TempDir("catalog");
    std::filesystem::create_directories(dir + "/Sounds");
    ASSERT_TRUE(audiotest::WriteTone(dir + "/Sounds/Beep.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 48000, 2400));
    ASSERT_TRUE(audiotest::WriteTone(dir + "/Sounds/Cut.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000, 4800));
    // The header stays whole, but 4800 frames of 2 bytes need 9600 bytes of data, so the file is
    // cut inside its sound.
    std::filesystem::resize_file(dir + "/Sounds/Cut.wav", 2000);
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/manifest.json", R"({"assets": [
        {"key": "Sfx/Beep", "kind": "audioclip", "file": "Sounds/Beep.ogg", "labels": ["Misc"]},
        {"key": "Sfx/Cut", "kind": "audioclip", "file": "Sounds/Cut.wav"}
    ]})"));
    ASSERT_TRUE(ContentCatalog::LoadManifest(dir));

    engine::LogCapture log;
    // Loading by label gives a list and loading by key a single clip. Only Beep carries the label,
    // so the broken clip cannot affect this handle.
    auto good = ContentCatalog::LoadAssetsAsync<AudioClip>("Misc");
    auto bad = ContentCatalog::LoadAssetAsync<AudioClip>("Sfx/Cut");
    // One step settles both handles, and the failure of one leaves the other successful.
    engine.Step();
    ASSERT_EQ(good.Status(), engine::AsyncOperationStatus::Succeeded);
    ASSERT_EQ(good.Result().size(), 1u);
    EXPECT_EQ(good.Result()[0]->name(), "Beep");
    EXPECT_EQ(good.Result()[0]->samples(), 2400);
    EXPECT_EQ(bad.Status(), engine::AsyncOperationStatus::Failed);
    EXPECT_EQ(bad.Result(), nullptr);
    EXPECT_EQ(log.Count("Cannot load Sfx/Cut: " + dir + "/Sounds/Cut.wav is truncated"), 1) << log.Texts().back();
    // Both handles are given back before the catalogue is reset, the failed one too.
    ContentCatalog::Release(good);
    ContentCatalog::Release(bad);
    ContentCatalog::Reset();
}

// Open checks only that the file is there; the first accessor decodes it. A file that cannot be
// decoded is found then, once: no sound, the reason, one warning.
TEST(AudioClip, OpenDecodesAtFirstNeedAndFailsOnceWithTheReason) {
    const std::string dir = audiotest::TempDir("open");
    ASSERT_TRUE(audiotest::WriteTone(dir + "/tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 11025));
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/noise.ogg", "no sound in here"));
    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(AudioClip::Open(dir + "/none.ogg", "None", error));
    EXPECT_EQ(error, "there is no file " + dir + "/none.ogg");

    auto tone = AudioClip::Open(dir + "/tone.ogg", "Tone", error);
    // This opens although the file holds plain text, because its contents are not looked at yet.
    auto noise = AudioClip::Open(dir + "/noise.ogg", "Noise", error);
    ASSERT_TRUE(tone && noise);
    // Decoding reads the file when needed: a file replaced after Open is read as it is then.
    std::filesystem::copy_file(dir + "/tone.ogg", dir + "/noise.ogg", std::filesystem::copy_options::overwrite_existing);
    // Ten bytes of an Ogg file are too few to decode, so noise still fails, now on the replaced
    // contents.
    std::filesystem::resize_file(dir + "/noise.ogg", 10);
    // This has to come before the first accessor: an earlier decode of noise.ogg would already
    // have logged its warning.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(tone->name(), "Tone");
    // No Prepare has been called yet, so samples() itself must trigger the decoding.
    EXPECT_EQ(tone->samples(), 11025);
    EXPECT_EQ(tone->frequency(), 22050);
    EXPECT_TRUE(tone->Prepare());
    EXPECT_EQ(tone->error(), "");

    EXPECT_FALSE(noise->Prepare());
    // Searching backwards from position 0 matches only at the start, so the reason must begin with
    // the path.
    EXPECT_EQ(noise->error().rfind(dir + "/noise.ogg cannot be decoded", 0), 0u) << noise->error();
    EXPECT_EQ(noise->samples(), 0);
    EXPECT_EQ(noise->length(), 0.0f);
    EXPECT_TRUE(noise->data().empty());
    EXPECT_EQ(noise->playSamples(), 0);
    // A second call must answer from the remembered failure; another attempt would raise the
    // warning count checked next above 1.
    EXPECT_FALSE(noise->Prepare());
    EXPECT_EQ(log.Count("[Audio] AudioClip Noise: " + dir + "/noise.ogg cannot be decoded"), 1);
    // One line in total also means that the good clip logged nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The sound at the mixer's rate: frame j is the clip's frame j * f / 48000 interpolated between
// its neighbours (the last held), as many frames as the clip lasts rounded up; a clip at 48 kHz
// is its own.
TEST(AudioClip, PlayDataIsTheClipAtTheMixersRate) {
    struct Case {
        int channels, frequency, frames, playFrames;
    };
    // playFrames is frames * 48000 / frequency rounded up: 441 * 48000 / 44100 = 480, and 3 *
    // 48000 / 8000 = 18.
    const Case cases[] = {
        {1, 22050, 5513, 12002},  // 12001.09 rounded up
        {1, 22050, 11025, 24000},
        {2, 44100, 441, 480},
        {1, 8000, 3, 18},
        {2, 48000, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.frequency));
        std::vector<float> data(static_cast<size_t>(c.frames) * c.channels);
        // Neighbouring floats differ, across channels as well, so swapped channels or a shift by
        // one frame would show.
        for (size_t i = 0; i < data.size(); ++i) data[i] = std::sin(0.37f * static_cast<float>(i));
        auto clip = AudioClip::Create("Clip", c.channels, c.frequency, data);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->playFrequency(), 48000);
        ASSERT_EQ(clip->playSamples(), c.playFrames);
        const std::vector<float>& play = clip->playData();
        ASSERT_EQ(play.size(), static_cast<size_t>(c.playFrames) * c.channels);
        if (c.frequency == 48000) {
            // Equal addresses prove that at 48 kHz the clip hands out its own data and makes no
            // second copy.
            EXPECT_EQ(&play, &clip->data());
        }
        for (int j = 0; j < c.playFrames; ++j) {
            // With 3 frames at 8000 Hz, frame 7 lies at 7 * 8000 / 48000 = 1.167: between clip
            // frames 1 and 2, with t = 0.167.
            const double at = static_cast<double>(j) * c.frequency / 48000.0;
            const int i0 = std::min(static_cast<int>(at), c.frames - 1);
            // Past the last frame there is no neighbour, so it is held. In the same clip frame 17
            // lies at 2.833, where i0 and i1 are both 2 and t no longer matters.
            const int i1 = std::min(i0 + 1, c.frames - 1);
            const double t = at - i0;
            for (int ch = 0; ch < c.channels; ++ch) {
                const double a = data[static_cast<size_t>(i0) * c.channels + ch];
                const double b = data[static_cast<size_t>(i1) * c.channels + ch];
                ASSERT_NEAR(play[static_cast<size_t>(j) * c.channels + ch], a + (b - a) * t, 1e-6) << "frame " << j;
            }
        }
        // Length must not be taken from the rounded-up play frames: 5513 / 22050 is 0.25002
        // seconds, but 12002 / 48000 is 0.25004.
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.frequency);  // the clip's own
    }
}

}  // namespace
