// Clips decoded from WAV and Ogg Vorbis files, broken files refused with a clear reason, and the
// content catalogue's kind "audioclip".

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

TEST(AudioClip, DecodesWavAndOgg) {
    struct Case {
        const char* file;
        int format, channels, frequency, frames;
    };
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
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.frequency);
        ASSERT_EQ(clip->data().size(), static_cast<size_t>(c.frames) * c.channels);
        // The tone came through: 440 Hz at half scale.
        float peak = 0.0f;
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, 0.5f, 0.05f);
    }
}

TEST(AudioClip, RefusesBrokenFilesWithTheReason) {
    const std::string dir = audiotest::TempDir("broken");
    const std::string whole = dir + "/whole.wav";
    ASSERT_TRUE(audiotest::WriteTone(whole, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000, 4800));
    auto bytes = engine::Files::ReadAllBytes(whole);
    ASSERT_TRUE(bytes && bytes->size() > 1000);
    auto cut = [&](const char* name, size_t size) {
        std::vector<uint8_t> part(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_TRUE(engine::Files::WriteAllBytes(dir + "/" + name, part));
        return dir + "/" + name;
    };
    EXPECT_TRUE(engine::Files::WriteAllText(dir + "/text.ogg", "not a sound at all"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {cut("half.wav", bytes->size() / 2), "is truncated"},
        {cut("header.wav", 30), "cannot be decoded"},
        {dir + "/text.ogg", "cannot be decoded"},
        {dir + "/missing.wav", "there is no file " + dir + "/missing.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(AudioClip::Load(c.path, "Broken", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

// The smallest file that showed it: a float WAV of five samples, three of them not numbers.
TEST(AudioClip, SamplesThatAreNotNumbersReadAsSilence) {
    const float samples[] = {0.25f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), -0.5f};
    auto u32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); };
    auto tag = [](std::vector<uint8_t>& out, const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    std::vector<uint8_t> wav;
    tag(wav, "RIFF");
    u32(wav, 36 + sizeof samples);
    tag(wav, "WAVE");
    tag(wav, "fmt ");
    u32(wav, 16);
    u16(wav, 3);  // IEEE floats
    u16(wav, 1);
    u32(wav, 8000);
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
    std::filesystem::resize_file(dir + "/Sounds/Cut.wav", 2000);
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/manifest.json", R"({"assets": [
        {"key": "Sfx/Beep", "kind": "audioclip", "file": "Sounds/Beep.ogg", "labels": ["Misc"]},
        {"key": "Sfx/Cut", "kind": "audioclip", "file": "Sounds/Cut.wav"}
    ]})"));
    ASSERT_TRUE(ContentCatalog::LoadManifest(dir));

    engine::LogCapture log;
    auto good = ContentCatalog::LoadAssetsAsync<AudioClip>("Misc");
    auto bad = ContentCatalog::LoadAssetAsync<AudioClip>("Sfx/Cut");
    engine.Step();
    ASSERT_EQ(good.Status(), engine::AsyncOperationStatus::Succeeded);
    ASSERT_EQ(good.Result().size(), 1u);
    EXPECT_EQ(good.Result()[0]->name(), "Beep");
    EXPECT_EQ(good.Result()[0]->samples(), 2400);
    EXPECT_EQ(bad.Status(), engine::AsyncOperationStatus::Failed);
    EXPECT_EQ(bad.Result(), nullptr);
    EXPECT_EQ(log.Count("Cannot load Sfx/Cut: " + dir + "/Sounds/Cut.wav is truncated"), 1) << log.Texts().back();
    ContentCatalog::Release(good);
    ContentCatalog::Release(bad);
    ContentCatalog::Reset();
}

}  // namespace
