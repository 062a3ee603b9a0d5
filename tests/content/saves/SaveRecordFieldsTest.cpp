// Every saved field of every save record goes through a write and a read: each row of the table
// gives one field a value other than its default, and after the record is written and read back
// the row compares that field. The rows are listed in file order, and the written keys must be
// exactly the rows' keys, so a field added to a record without a row here fails too.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/saves/ArtRecord.h"
#include "content/saves/DeviceSaveData.h"
#include "content/saves/PermissionSetting.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/PlayerSaveData.h"
#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "content/saves/SeasonHistory.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Texture2D.h"

namespace {

// One row of a record's field table: the JSON key, a setter that gives the field its test value,
// and a comparison of that one field in two records. The std::function members hide the field's
// own type, so CheckEveryField can walk text, numbers, colours and lists in one loop. Comparing
// two records, instead of one record with an expected value, lets the same function prove both
// that the value differs from a new record's and that it survived the round trip.
template <class R>
struct RecordFieldRow {
    const char* key;
    std::function<void(R&)> set;
    std::function<bool(const R&, const R&)> same;
    bool writtenOnly = false;  // written, never read: reads back as a new record's value
};

// The member's spelling doubles as the JSON key through #name, so _savedPermissions is expected
// with its underscore. The value is variadic because the preprocessor splits a braced list such as
// {3, -1} at its commas, and __VA_ARGS__ joins it again. The value expression sits inside the
// lambda, so it is evaluated when set runs, not when the table is built.
#define RECORD_FIELD(R, name, ...)                                              \
    RecordFieldRow<R> {                                                         \
        #name, [](R& r) { r.name = __VA_ARGS__; },                              \
            [](const R& a, const R& b) { return a.name == b.name; }             \
    }

// Doubles of this size are 128 apart, and this number is not even a multiple of 4, so a detour
// through double would change it and fail the comparison.
constexpr int64_t kFieldTestTicks = 638712345678901234;  // beyond what a double holds exactly

// The quotes and the backslash in the id must be escaped in JSON, and the ä takes two bytes in
// UTF-8.
std::vector<RecordFieldRow<ArtRecord>> ArtRows() {
    return {
        RECORD_FIELD(ArtRecord, Id, "ucp_\"quoted\"\\päge"),
        RECORD_FIELD(ArtRecord, CreationDate, kFieldTestTicks),
        RECORD_FIELD(ArtRecord, Challenge, true),
    };
}

// Both ends of the int32_t range and a negative number, in an order that the vector comparison
// also checks.
std::vector<RecordFieldRow<SeasonHistory>> SeasonRows() {
    return {
        RECORD_FIELD(SeasonHistory, SeasonId, "winter ❄"),
        RECORD_FIELD(SeasonHistory, Instances,
                     std::vector<int32_t>{3, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}),
    };
}

std::vector<RecordFieldRow<PermissionSetting>> PermissionRows() {
    return {
        RECORD_FIELD(PermissionSetting, Permission, PermissionType::PHOTOLIB),
        RECORD_FIELD(PermissionSetting, State, PermissionState::DENIED),
    };
}

// Setting FirstTimeUnlock to false only counts as a change if a new record holds true. The colour
// parts include a third, a very small number and the largest float, since a float can need nine
// significant digits to come back as the same float.
std::vector<RecordFieldRow<PetUnlockRecord>> UnlockRows() {
    std::vector<RecordFieldRow<PetUnlockRecord>> rows = {
        RECORD_FIELD(PetUnlockRecord, Id, "terrier"),
        RECORD_FIELD(PetUnlockRecord, Timestamp, -kFieldTestTicks),
        RECORD_FIELD(PetUnlockRecord, Favorite, true),
        RECORD_FIELD(PetUnlockRecord, UnlockType, UnlockMethod::Code),
        RECORD_FIELD(PetUnlockRecord, UnlockCode, "A1-b2"),
        RECORD_FIELD(PetUnlockRecord, PrimaryColor, engine::Color(0.1f, 1.0f / 3.0f, 0.0f, 0.75f)),
        RECORD_FIELD(PetUnlockRecord, SecondaryColor, engine::Color(1e-7f, 0.999f, 2.5f, std::numeric_limits<float>::max())),
        RECORD_FIELD(PetUnlockRecord, HasBeenColored, true),
        RECORD_FIELD(PetUnlockRecord, petTexture, engine::Texture2D::Create(2, 2)),
        RECORD_FIELD(PetUnlockRecord, RecentlyUnlocked, true),
        RECORD_FIELD(PetUnlockRecord, FirstTimeUnlock, false),
        RECORD_FIELD(PetUnlockRecord, tier, 3),
    };
    // Index 8 is petTexture, counting Id as 0. The mark goes by position, so inserting or moving a
    // row above it means changing this index too.
    rows[8].writtenOnly = true;
    return rows;
}

// A record with every row that is read back applied.
template <class R>
R FilledRecord(const std::vector<RecordFieldRow<R>>& rows) {
    R record;
    // Written-only fields keep their new-record value here, because these records are nested in
    // other saves and compared there as a whole, where a value that is never read back would count
    // as a difference.
    for (const auto& row : rows)
        if (!row.writtenOnly) row.set(record);
    return record;
}

// The two entries differ in Id and PrimaryColor, so a list that repeats or swaps its elements is
// not mistaken for the original.
std::list<PetUnlockRecord> TwoUnlocks() {
    PetUnlockRecord first = FilledRecord(UnlockRows());
    PetUnlockRecord second = first;
    second.Id = "dalmatian";
    second.PrimaryColor = engine::Color(0.5f, 0.25f, 0.125f, 1.0f);
    return {first, second};
}

std::vector<ArtRecord> TwoPhotos() {
    ArtRecord first = FilledRecord(ArtRows());
    ArtRecord second = first;
    second.Id = "ucp_2";
    second.Challenge = false;
    return {first, second};
}

// The keys inside the nested lists are not checked through these rows, since CheckEveryField looks
// at top-level keys only. The nested record types have tables of their own for that.
std::vector<RecordFieldRow<PlayerSaveData>> PlayerRows() {
    return {
        RECORD_FIELD(PlayerSaveData, Unlocked, TwoUnlocks()),
        RECORD_FIELD(PlayerSaveData, Photos, TwoPhotos()),
        RECORD_FIELD(PlayerSaveData, Progress, std::numeric_limits<int32_t>::min()),
        RECORD_FIELD(PlayerSaveData, DailyChallengeTime, kFieldTestTicks + 1),
        RECORD_FIELD(PlayerSaveData, NewlyUnlockedPets, 4),
        RECORD_FIELD(PlayerSaveData, LastUnlockedPet, "dalmatian"),
        RECORD_FIELD(PlayerSaveData, savedLanguage, "French"),
        RECORD_FIELD(PlayerSaveData, LastColoredPet, "terrier"),
        RECORD_FIELD(PlayerSaveData, ProgressModifierIndex, 2),
        RECORD_FIELD(PlayerSaveData, SavedRegion, "fr-CA"),
        RECORD_FIELD(PlayerSaveData, ViewedSeasons,
                     std::vector<SeasonHistory>{FilledRecord(SeasonRows()), SeasonHistory("spring", 0)}),
    };
}

std::vector<RecordFieldRow<DeviceSaveData>> DeviceRows() {
    return {
        RECORD_FIELD(DeviceSaveData, InitialInstall, kFieldTestTicks),
        RECORD_FIELD(DeviceSaveData, ExitSessionTime, std::numeric_limits<int64_t>::max()),
        RECORD_FIELD(DeviceSaveData, SoundOn, false),
        RECORD_FIELD(DeviceSaveData, MusicOn, false),
        RECORD_FIELD(DeviceSaveData, _savedPermissions,
                     std::vector<PermissionSetting>{FilledRecord(PermissionRows()),
                                                    PermissionSetting(PermissionType::MICROPHONE, PermissionState::GRANTED)}),
    };
}

#undef RECORD_FIELD

class SaveRecordFieldsTest : public ::testing::Test {
protected:
    // A fixed clock, so two new player records agree on their daily-photo time.
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine::Clock::SetStart(engine::DateTime(2026, 12, 24, 3, 0, 0, 0, engine::DateTimeKind::Utc));
    }

    template <class R>
    void CheckEveryField(const std::vector<RecordFieldRow<R>>& rows) {
        const R fresh;
        R filled;
        // The check after each set rejects a test value equal to the default, because such a row
        // would pass even if the field were never saved.
        for (const auto& row : rows) {
            row.set(filled);
            EXPECT_FALSE(row.same(filled, fresh)) << row.key << " keeps the value of a new record";
        }

        const std::string text = SaveFileWriter::Dump(filled.ToJson());
        std::vector<std::string> keys, expected;
        // ordered_json keeps the keys in the order they were written, while plain nlohmann::json
        // would sort them and hide a change of file order. The document is a named variable
        // because items() only refers to it.
        const nlohmann::ordered_json written = nlohmann::ordered_json::parse(text);
        for (const auto& [key, value] : written.items()) keys.push_back(key);
        for (const auto& row : rows) expected.push_back(row.key);
        EXPECT_EQ(keys, expected) << text;

        nlohmann::json json;
        std::string error;
        // A failed ASSERT leaves this function only, so the test still goes on to the next record
        // type.
        ASSERT_TRUE(SaveFileReader::ParseObject(text, json, error)) << error;
        SaveFileReader reader;
        const R read = R::FromJson(json, reader);
        EXPECT_EQ(reader.Problems(), std::vector<std::string>{}) << text;
        // The loop above also set the written-only fields in filled, so finding the new record's
        // value in read shows that FromJson left them alone.
        for (const auto& row : rows) {
            if (row.writtenOnly)
                EXPECT_TRUE(row.same(read, fresh)) << row.key << " is written only, yet was read";
            else
                EXPECT_TRUE(row.same(read, filled)) << row.key << " changed on the way: " << text;
        }
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Each record has its own block so that its trace ends with it and a failure names the right
// record.
TEST_F(SaveRecordFieldsTest, EveryFieldOfEveryRecordIsWrittenAndReadBack) {
    {
        SCOPED_TRACE("ArtRecord");
        CheckEveryField(ArtRows());
    }
    {
        SCOPED_TRACE("SeasonHistory");
        CheckEveryField(SeasonRows());
    }
    {
        SCOPED_TRACE("PermissionSetting");
        CheckEveryField(PermissionRows());
    }
    {
        SCOPED_TRACE("PetUnlockRecord");
        CheckEveryField(UnlockRows());
    }
    {
        SCOPED_TRACE("PlayerSaveData");
        CheckEveryField(PlayerRows());
    }
    {
        SCOPED_TRACE("DeviceSaveData");
        CheckEveryField(DeviceRows());
    }
}

}  // namespace
