#pragma once
// The player save record ("Save/PlayerSave.txt"): unlocked pets, photos, meter state, the
// daily-photo time, language and region choice and the seasonal history.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/saves/ArtRecord.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SeasonHistory.h"

class SaveFileReader;

class PlayerSaveData {
public:
    // A new record: nothing unlocked, the daily photo due (one day before now, UTC).
    PlayerSaveData();

    // A list keeps the records at their addresses while others are added or removed, so the
    // unlock index can point at them.
    std::list<PetUnlockRecord> Unlocked;
    std::vector<ArtRecord> Photos;
    int32_t Progress = 0;
    int64_t DailyChallengeTime = 0;
    int32_t NewlyUnlockedPets = 0;
    std::string LastUnlockedPet;
    std::string savedLanguage;
    std::string LastColoredPet;
    int32_t ProgressModifierIndex = -1;
    std::string SavedRegion;
    std::vector<SeasonHistory> ViewedSeasons;

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("Unlocked", self.Unlocked);
        v("Photos", self.Photos);
        v("Progress", self.Progress);
        v("DailyChallengeTime", self.DailyChallengeTime);
        v("NewlyUnlockedPets", self.NewlyUnlockedPets);
        v("LastUnlockedPet", self.LastUnlockedPet);
        v("savedLanguage", self.savedLanguage);
        v("LastColoredPet", self.LastColoredPet);
        v("ProgressModifierIndex", self.ProgressModifierIndex);
        v("SavedRegion", self.SavedRegion);
        v("ViewedSeasons", self.ViewedSeasons);
    }

    bool operator==(const PlayerSaveData&) const = default;

    nlohmann::ordered_json ToJson() const;
    // Starts from a new record; see SaveFileReader for what is kept of bad values.
    static PlayerSaveData FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
