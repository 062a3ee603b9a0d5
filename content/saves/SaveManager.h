#pragma once
// Owner of the player and device save files ("Save/PlayerSave.txt" and "Save/DeviceSave.txt"
// in the data folder) and of what they hold: unlocks, photos, meter state, settings.
//
// Both files are read once, while the manager initialises; afterwards the records in memory
// are the truth and every change rewrites a whole file (atomically: a temporary file in the
// same folder renamed over the old one). A file that cannot be read or parsed is replaced by a
// new record, and one whose list elements or values had to be dropped is repaired; in both
// cases the old file is kept beside it as "<name>.bad" first. A write that fails keeps the
// record marked as changed, so the next write carries it.
//
// Which store holds what (records on disk here, hand-over values in SaveSet, device settings in
// engine::PlayerPrefs): content/saves/README.md.
//
// Records and lists handed out are the live ones: a caller may change them in place and then
// ask for a write.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/localization/Language.h"
#include "content/saves/ArtRecord.h"
#include "content/saves/DeviceSaveData.h"
#include "content/saves/PermissionSetting.h"
#include "content/saves/PetUnlockIndex.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/PlayerSaveData.h"
#include "content/saves/SeasonHistory.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/ManagerBase.h"

namespace engine {
class Texture2D;
}
class PetData;

class SaveManager : public ManagerBase {
public:
    static constexpr const char* PlayerSaveFile = "Save/PlayerSave.txt";
    static constexpr const char* DeviceSaveFile = "Save/DeviceSave.txt";
    static constexpr const char* PhotoFolder = "UserCreatedPages";

    // Most photos kept; set in the scene data.
    int32_t PhotoSaveLimit = 0;
    // Set by the progress meter for a new session: the next pause or the quit records the
    // exit time.
    bool isNewSession = false;

    // Reads both files (repairing or replacing them) and listens for permission answers.
    engine::Routine Initialize() override;

    // --- Pets ---
    bool IsPetUnlocked(const std::string& petId) const;
    // The live record of an unlocked pet, or null.
    PetUnlockRecord* GetPetUnlockRecord(const std::string& petId) const;
    const PetUnlockIndex& GetUnlockedPets() const { return _unlockedPets; }
    // The unlock records by Timestamp, earliest first (equal times in index order), at most max.
    std::vector<PetUnlockRecord*> GetRecentlyUnlocked(int max) const;
    // True while fewer pets are unlocked than the pet table has rows.
    bool AreUnlocksAvailable() const;
    // Records an unlock (a known pet keeps its colours and flags and gets the new method, code,
    // time and tier), counts it for the session, sends "Unlock_Pet" and updates the "Scanner"
    // and "Progression" user properties.
    void UnlockPet(const std::string& petId, UnlockMethod method, const std::string& code, int tier,
                   bool writeChange);
    int TotalTiers() const { return _totalTiers; }

    // --- Photos ---
    std::vector<ArtRecord>& GetArtWorks() { return _playerSave.Photos; }
    void SavePhoto(const std::string& id, bool challenge, bool writeChange);
    // Removes the first record of the id and deletes its photo and thumbnail in
    // "UserCreatedPages"; files are only touched for ids of the form "ucp_" + a GUID.
    void RemovePhoto(const std::string& id, bool writeChange);
    // Sorts the photos newest first and removes the oldest; always writes.
    void RemoveOldestArtwork();
    // The platform has no device photo library here: logs a warning and answers false.
    bool SaveToDevicePhotoLib(const std::shared_ptr<engine::Texture2D>& image);
    int64_t GetDailyPhotoTime() const { return _playerSave.DailyChallengeTime; }
    void SaveDailyPhotoTime(int64_t ticks, bool writeChange);

    // --- Progress meter and pet bookkeeping ---
    int GetProgressPoints() const { return _playerSave.Progress; }
    void SaveProgress(int points, bool writeChange);
    int GetProgressModifierIndex() const { return _playerSave.ProgressModifierIndex; }
    void SaveProgressModifierIndex(int index, bool writeChange);
    int64_t GetExitSessionTime() const { return _deviceSave.ExitSessionTime; }
    int GetNewlyUnlockedPets() const { return _playerSave.NewlyUnlockedPets; }
    // Adds the amount (negative lowers it).
    void SaveNewlyUnlockedPets(int amount, bool writeChange);
    std::string GetLastUnlockedPet() const { return _playerSave.LastUnlockedPet; }
    void SaveLastUnlockedPet(const std::string& petId, bool writeChange);
    // "terrier" while none is set.
    std::string GetLastColoredPet() const;
    // Always writes.
    void SetLastColoredPet(const std::string& petId);

    // --- Language, region and seasons ---
    std::string GetSavedLanguage() const { return _playerSave.savedLanguage; }
    // Stores the language's name; None (or an unknown value) stores the empty text.
    void SaveNewLanguage(Language language, bool writeChange);
    std::string GetSavedRegion() const { return _playerSave.SavedRegion; }
    void SaveNewRegion(const std::string& region, bool writeChange);
    std::vector<SeasonHistory>& GetSeasonalContentHistory() { return _playerSave.ViewedSeasons; }
    // Adds the instance to the season's history; writes only when something was added.
    void SaveSeasonalContentViewed(const std::string& season, int instance, bool writeChange);

    // --- Onboarding hooks: completed steps are not kept ---
    std::set<std::string> LoadOnboardingViewed() const { return {}; }
    void AddOnboardingViewed(const std::string&) {}
    void RemoveOnboardingViewed(const std::string&) {}

    // --- Device record ---
    bool GetSoundFX() const { return _deviceSave.SoundOn; }
    void SetSoundFX(bool on) { _deviceSave.SoundOn = on; }
    bool GetMusic() const { return _deviceSave.MusicOn; }
    void SetMusic(bool on) { _deviceSave.MusicOn = on; }
    // Writes the device file at once; leaves both changed flags as they are.
    bool SaveDeviceData();
    // Sets the exit time to now (UTC ticks).
    void SaveExitSessionTime(bool writeChange);
    // Replaces the stored answer of that permission (the new one goes last) or appends it;
    // written with the next device write.
    void SetPermissions(const PermissionSetting& setting);
    void HandlePermissionGranted(PermissionType permission);
    void HandlePermissionDenied(PermissionType permission);

    // --- Whole files ---
    // Writes the files that changed, or both when forced.
    void SaveData(bool force);
    bool WritePlayerData();
    bool WriteDeviceData();
    // A new player record, an empty unlock index, both files written.
    void ClearPlayerSaveData();
    // Both records as text for inspection.
    std::string GetSaveFileJson(bool pretty) const;
    void SetNewInstall() {}
    void SaveSessionTime() {}

    // --- File cycle ---
    static std::string SaveFilePath();
    static std::string DeviceFilePath();
    // Creates the file's folder when missing; the whole text, or empty when the file does not
    // exist or cannot be read (unreadable is then true).
    static std::string ReadDataFile(const std::string& path, bool& unreadable);
    // Makes sure the folder exists and replaces the file with the text.
    static bool WriteData(const std::string& json, const std::string& path);

    engine::Routine ParseAllSaveData();
    engine::Routine ParsePlayerSaveData();
    engine::Routine ParseDeviceSaveData();

    // The records themselves, for inspection.
    const PlayerSaveData& PlayerSave() const { return _playerSave; }
    const DeviceSaveData& DeviceSave() const { return _deviceSave; }
    bool PlayerDataDirty() const { return _playerDataDirty; }
    bool DeviceDataDirty() const { return _deviceDataDirty; }
    // True once the file has been read (or replaced) at initialisation.
    bool PlayerDataLoaded() const { return _playerLoaded; }
    bool DeviceDataLoaded() const { return _deviceLoaded; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void WriteIfAsked(bool writeChange);
    // Rebuilds the unlock index from the list, dropping entries without an id and second
    // entries of one id; answers how many were dropped.
    int RebuildUnlockIndex();
    void RecordExitTime();
    // Writes the text unless this run last wrote the very same text to that file and it is
    // still there: a rewrite of identical bytes stores nothing new.
    static bool WriteChanged(const std::string& json, const std::string& path, std::string& lastPath,
                             std::string& lastText);
    // The pet table's row of the id, or null.
    static const PetData* FindPetRow(const std::string& petId);
    static int PetRowCount();
    // The name of the first shelf theme holding the pet, or nothing when none does.
    static std::optional<std::string> PetTypeOf(const std::string& petId);

    PlayerSaveData _playerSave;
    DeviceSaveData _deviceSave;
    PetUnlockIndex _unlockedPets;
    bool _playerDataDirty = false;
    bool _deviceDataDirty = false;
    int32_t _totalTiers = 3;
    bool _playerLoaded = false;
    bool _deviceLoaded = false;
    bool _listening = false;
    // What this run last wrote to each file (path and text), to skip identical rewrites.
    std::string _playerWrittenPath, _playerWrittenText;
    std::string _deviceWrittenPath, _deviceWrittenText;
};
