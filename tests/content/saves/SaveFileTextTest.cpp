// The text writer against the tree writer: for every value that needs care (whole and fractional
// floats, signed zeros, huge and tiny numbers, numbers that are not finite, escaped and
// non-ASCII texts, bytes that are not UTF-8, live images) the written text must be the same bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/saves/DeviceSaveData.h"
#include "content/saves/PermissionSetting.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/PlayerSaveData.h"
#include "content/saves/SaveFileWriter.h"
#include "content/saves/SeasonHistory.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

namespace {

// Keeps an engine alive for the whole of each test, since some of the records hold textures.
class SaveFileTextTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }

    // Text writes the record straight to characters, while Write builds a JSON tree that Dump
    // turns into text. The tree is the reference, so a field added to one way and not to the other
    // fails here.
    template <class R>
    static void ExpectSameText(const R& record) {
        EXPECT_EQ(SaveFileWriter::Text(record), SaveFileWriter::Dump(SaveFileWriter::Write(record)));
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SaveFileTextTest, ColourComponentsAreWrittenAsTheTreeWritesThem) {
    const float inf = std::numeric_limits<float>::infinity();
    // Besides plain values the list holds the edges of the type: the largest float, the smallest
    // normal one (1.17549435e-38), the smallest above zero (1e-45) and 2^24 (16777216).
    const float cases[] = {0.0f,    -0.0f,   1.0f,         -1.0f,       0.5f,     0.1f,         1.0f / 3.0f,
                           255.0f,  -7.25f,  1e-5f,        1e-4f,       1.5e-7f,  123456.0f,    1e14f,
                           1e15f,   1e16f,   3.4028235e38f, -3.4e38f,   1.17549435e-38f, 1e-45f, 16777216.0f,
                           0.999f,  inf,     -inf,         std::numeric_limits<float>::quiet_NaN()};
    for (float value : cases) {
        SCOPED_TRACE(value);
        PetUnlockRecord record("cat", UnlockMethod::Scan, "code");
        // Between them the two colours put the value in each of the four channels, so a slip in a
        // single channel shows.
        record.PrimaryColor = engine::Color(value, 0.25f, value, 1.0f);
        record.SecondaryColor = engine::Color(1.0f, value, 0.0f, value);
        ExpectSameText(record);
    }
}

TEST_F(SaveFileTextTest, TextsAreEscapedAsTheTreeEscapesThem) {
    // The text with a zero byte needs its length, 3 + 1 + 4 = 8; without it the string would end
    // at "nul". The broken UTF-8 text ends in a lead byte with nothing after it.
    const std::string cases[] = {"",
                                 "plain text 123",
                                 "quote \" and backslash \\",
                                 "tab\tnew\nline\r",
                                 std::string("nul\0byte", 8),
                                 "\x01\x1f\x7f",
                                 "päge winter ❄",
                                 "bad \xff\xfe utf-8 \xc3",
                                 "/slash/"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        PlayerSaveData save;
        // The same text goes into a plain field, an unlock record and a season, because each is
        // written at a different depth.
        save.LastUnlockedPet = text;
        save.Unlocked.emplace_back(text, UnlockMethod::Code, text);
        save.ViewedSeasons.emplace_back(text, 3);
        ExpectSameText(save);
    }
}

TEST_F(SaveFileTextTest, WholeSavesMatchIncludingImagesAndEmptyLists) {
    PlayerSaveData save;
    ExpectSameText(save);  // every list empty

    auto image = engine::Texture2D::Create(2, 2);
    auto other = engine::Texture2D::Create(2, 2);
    for (int i = 0; i < 5; ++i) {
        // The reference holds only until the next emplace_back, which may move the list, so each
        // pass takes a new one.
        PetUnlockRecord& record = save.Unlocked.emplace_back("pet_" + std::to_string(i), UnlockMethod::Debug, "");
        record.Favorite = i % 2 == 0;
        record.tier = -i;
        record.Timestamp = std::numeric_limits<int64_t>::min() + i;
    }
    // Only the first and last records get an image, so records with and without one stand side by
    // side in the same list.
    save.Unlocked.front().petTexture = image;
    save.Unlocked.back().petTexture = other;
    save.Photos.emplace_back("photo", true);
    save.ViewedSeasons.emplace_back("winter", std::numeric_limits<int32_t>::min());
    save.ViewedSeasons.back().Instances.push_back(std::numeric_limits<int32_t>::max());
    save.ProgressModifierIndex = -1;
    save.DailyChallengeTime = std::numeric_limits<int64_t>::max();
    // The images are numbered on the first write; both writers then agree on the numbers.
    const std::string first = SaveFileWriter::Text(save);
    ExpectSameText(save);
    // Writing again must not number the images anew, or an unchanged save would differ from its
    // own file.
    EXPECT_EQ(SaveFileWriter::Text(save), first);

    DeviceSaveData device;
    ExpectSameText(device);
    device.SoundOn = false;
    // Two equal entries show that the writers merge nothing and that both separate list elements
    // alike.
    device._savedPermissions.emplace_back(PermissionType::MICROPHONE, PermissionState::GRANTED);
    device._savedPermissions.emplace_back(PermissionType::MICROPHONE, PermissionState::GRANTED);
    ExpectSameText(device);
}

}  // namespace
