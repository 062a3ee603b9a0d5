/*
 * Keeps a player record and a device record in memory, loads each from its own JSON file at
 * start-up and writes them back as they change. A setter changes the record and marks it dirty;
 * the write follows at once when the caller asks for it, or later through SaveData. Writes are
 * refused until the matching file has been read, so an early call cannot replace stored data with
 * defaults. _unlockedPets maps pet ids to pointers into the player's unlock list, so the list and
 * the index have to change together.
 */
#include "content/saves/SaveManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/analytics/UserPropertyNames.h"
#include "content/analytics/UserPropertyValues.h"
#include "content/saves/Data.h"
#include "content/saves/Guid.h"
#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/util/EnumUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"

namespace {

// The save files, the copies of broken ones and the photos, for the clean-up of killed writes.
const bool kWritten = [] {
    // Initialising kWritten does the registering, so no start-up step has to call it. The ".bad"
    // name has to match the one KeepBrokenFile writes.
    for (const std::string file : {SaveManager::PlayerSaveFile, SaveManager::DeviceSaveFile}) {
        engine::Files::AddWrittenFile(file);
        engine::Files::AddWrittenFile(file + ".bad");
    }
    return engine::Files::AddWrittenFile(std::string(SaveManager::PhotoFolder) + "/*.jpg");
}();

// IsPhotoId expects this before the GUID. With another prefix, RemovePhoto would leave the files
// of photos already saved under this one on disk.
constexpr const char* kPhotoIdPrefix = "ucp_";
constexpr const char* kDefaultColoredPet = "terrier";

// Everything before the last slash: "a/b/c.json" gives "a/b". A bare file name gives an empty
// string, which EnsureFolder takes to mean that there is nothing to create.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool EnsureFolder(const std::string& path) {
    std::string folder = FolderOf(path);
    return folder.empty() || engine::Files::DirectoryExists(folder) || engine::Files::CreateDirectory(folder);
}

// The record in the text, or nothing (with the error line) when the text is not a JSON object.
// Values that had to be dropped are logged as warnings and reported through `repaired`.
template <class Record>
std::optional<Record> ParseRecord(const std::string& text, const std::string& path, const std::string& errorPrefix,
                                  bool& repaired) {
    // Cleared first so that a failed parse reports false here; callers recognise that case by the
    // empty result instead.
    repaired = false;
    nlohmann::json json;
    std::string error;
    if (!SaveFileReader::ParseObject(text, json, error)) {
        engine::Log::Error(errorPrefix + error);
        return std::nullopt;
    }
    // The reader collects problems while FromJson runs, so they can be logged only once the record
    // is built. A record with dropped values is still returned, and the flag tells the caller to
    // keep the old file and write the repaired one.
    SaveFileReader reader;
    Record record = Record::FromJson(json, reader);
    for (const std::string& problem : reader.Problems())
        engine::Log::Warning("[SaveMgr] Repairing " + path + ": " + problem);
    repaired = reader.HasProblems();
    return record;
}

// Keeps the broken file as "<path>.bad" before the file is replaced: a copy of the text read
// (the file itself stays until the new one is renamed over it), or, for a file that could not
// be read, the file moved aside.
void KeepBrokenFile(const std::string& path, const std::string& text, bool unreadable) {
    // Stays empty when the copy or the move fails. That is only logged, and loading carries on
    // with the new or repaired record.
    std::string bad;
    if (unreadable) {
        bad = engine::Files::KeepBad(path);
    } else if (engine::Files::WriteAllText(path + ".bad", text)) {
        bad = path + ".bad";
    }
    if (bad.empty())
        engine::Log::Error("[SaveMgr] Could not keep a copy of the broken save file " + path);
    else
        engine::Log::Warning("[SaveMgr] Kept the broken save file as: " + bad);
}

// RemovePhoto builds file names only from ids that pass this test. The length check rejects the
// bare prefix, so the GUID test has at least one character to look at.
bool IsPhotoId(const std::string& id) {
    std::string prefix = kPhotoIdPrefix;
    return id.size() > prefix.size() && id.compare(0, prefix.size(), prefix) == 0 &&
           Guid::IsGuid(std::string_view(id).substr(prefix.size()));
}

// The row count matters only above 20 unlocks. With 30 rows, 4 unlocks give NEW, 5 to 10
// ONBOARDED, 11 to 20 JUNIOR, 21 to 29 ESTABLISHED and 30 POWER. With 15 rows, a full collection
// is still JUNIOR.
const char* ProgressionFor(std::size_t unlocked, std::size_t petRows) {
    if (unlocked < 5) return UserPropertyValues::NEW;
    if (unlocked <= 10) return UserPropertyValues::ONBOARDED;
    if (unlocked <= 20) return UserPropertyValues::JUNIOR;
    return unlocked < petRows ? UserPropertyValues::ESTABLISHED : UserPropertyValues::POWER;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up and the file cycle

engine::Routine SaveManager::Initialize() {
    engine::Log::Info("[SaveMgr] Initailize");
    co_await ParseAllSaveData();
    // Listening starts after both files are read, because the handlers store nothing before the
    // device record is loaded. The flag keeps a second Initialize from registering the handlers
    // twice.
    if (!_listening) {
        Signal::AddListener<SignalType::PermissionGranted, &SaveManager::HandlePermissionGranted>(this);
        Signal::AddListener<SignalType::PermissionDenied, &SaveManager::HandlePermissionDenied>(this);
        _listening = true;
    }
    engine::Log::Info("[SaveMgr] Initialization Compete.");
}

// Takes back exactly what Initialize registered, so that no signal is delivered to an object that
// is gone. Does nothing if Initialize never got as far as listening.
void SaveManager::OnDestroy() {
    if (!_listening) return;
    Signal::RemoveListener<SignalType::PermissionGranted, &SaveManager::HandlePermissionGranted>(this);
    Signal::RemoveListener<SignalType::PermissionDenied, &SaveManager::HandlePermissionDenied>(this);
    _listening = false;
}

std::string SaveManager::SaveFilePath() { return Data::PDP_PATH() + PlayerSaveFile; }

std::string SaveManager::DeviceFilePath() { return Data::PDP_PATH() + DeviceSaveFile; }

// An empty result can mean no file, an empty file or one that could not be read. `unreadable`
// singles out the last case, the only one of the three in which something on disk has to be kept.
std::string SaveManager::ReadDataFile(const std::string& path, bool& unreadable) {
    unreadable = false;
    EnsureFolder(path);
    // A folder in the file's place counts as unreadable, not as missing, so the caller hands it to
    // KeepBrokenFile before a new file is written to that path.
    if (engine::Files::DirectoryExists(path)) {
        unreadable = true;
        engine::Log::Error("[SaveMgr] Error Loading Save Data: " + path + " is a folder");
        return {};
    }
    if (!engine::Files::Exists(path)) {
        engine::Log::Info("[SaveMgr] No Save File found on Device at: " + path);
        return {};
    }
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) {
        unreadable = true;
        engine::Log::Error("[SaveMgr] Error Loading Save Data: could not read " + path);
        return {};
    }
    return *text;
}

bool SaveManager::WriteData(const std::string& json, const std::string& path) {
    if (EnsureFolder(path) && engine::Files::WriteAllText(path, json)) return true;
    engine::Log::Error("[SaveMgr] Error Writing Player Data to Device: could not write " + path);
    return false;
}

// Skips the write when path and text equal those of the last successful one. The check that the
// file exists makes a deleted save file come back even though the record has not changed.
bool SaveManager::WriteChanged(const std::string& json, const std::string& path, std::string& lastPath,
                               std::string& lastText) {
    if (path == lastPath && json == lastText && engine::Files::Exists(path)) return true;
    // Forgotten before the attempt: if the write fails, the old text must not count as written, or
    // a later call with that text would be skipped.
    lastPath.clear();
    lastText.clear();
    if (!WriteData(json, path)) return false;
    lastPath = path;
    lastText = json;
    return true;
}

// The device file is not opened until the player record has been loaded and, where needed, written
// back.
engine::Routine SaveManager::ParseAllSaveData() {
    engine::Log::Info("[SaveMgr] Loading All Save Data From Device.");
    co_await ParsePlayerSaveData();
    co_await ParseDeviceSaveData();
}

// Reading, parsing and installing the record are spread over frames by the two waits. On the first
// load _playerLoaded stays false across them, so a WritePlayerData call made in between is refused
// and cannot overwrite the file being loaded.
engine::Routine SaveManager::ParsePlayerSaveData() {
    engine::Log::Info("[SaveMgr] Parsing Player Save Data");
    const std::string path = SaveFilePath();
    bool unreadable = false;
    std::string text = ReadDataFile(path, unreadable);
    co_await engine::NextFrame();

    std::optional<PlayerSaveData> record;
    bool repaired = false;
    // Empty text is not parsed, so missing, empty and unreadable files all lead to a new record
    // below, without a parse error in the log.
    if (!text.empty())
        record = ParseRecord<PlayerSaveData>(text, path, "[SaveMgr] Error Parsing Player Save Data: ", repaired);
    co_await engine::NextFrame();

    // Has to come before the write at the end, which replaces the file. A readable but empty file
    // is not kept, as it holds nothing to rescue.
    if (unreadable || (!text.empty() && (!record || repaired))) KeepBrokenFile(path, text, unreadable);
    // Set even when parsing failed; WritePlayerData would otherwise refuse to store the new
    // record.
    _playerLoaded = true;
    // The new record, the repairs and the language all land in one write at the end of the step.
    bool write = false;
    if (!record) {
        engine::Log::Warning("[SaveMgr] Creating New Player Save File.");
        _playerSave = PlayerSaveData();
        _unlockedPets.Clear();
        write = true;
    } else {
        // This replaces the unlock list, so pointers still in the index from an earlier load must
        // not be used until RebuildUnlockIndex has run.
        _playerSave = std::move(*record);
    }

    int removed = RebuildUnlockIndex();
    if (removed > 0 || repaired) write = true;
    engine::Log::Info("[SaveMgr] Finished Successfully Loading Player Data.");

    if (_playerSave.savedLanguage.empty()) {
        _playerSave.savedLanguage.clear();
        write = true;
    }
    if (write) WritePlayerData();
}

// Takes the same steps as the player file, but has no index to rebuild. A record that was read
// without problems is not written back.
engine::Routine SaveManager::ParseDeviceSaveData() {
    engine::Log::Info("[SaveMgr] Parsing Device Save Data");
    const std::string path = DeviceFilePath();
    bool unreadable = false;
    std::string text = ReadDataFile(path, unreadable);
    co_await engine::NextFrame();

    std::optional<DeviceSaveData> record;
    bool repaired = false;
    if (!text.empty())
        record = ParseRecord<DeviceSaveData>(text, path, "[SaveMgr] Error Parsing Device Save Data: ", repaired);
    co_await engine::NextFrame();

    if (unreadable || (!text.empty() && (!record || repaired))) KeepBrokenFile(path, text, unreadable);
    _deviceLoaded = true;
    if (!record) {
        engine::Log::Warning("[SaveMgr] Creating New Device Save File.");
        _deviceSave = DeviceSaveData();
        WriteDeviceData();
    } else {
        _deviceSave = std::move(*record);
        if (repaired) WriteDeviceData();
    }
    engine::Log::Info("[SaveMgr] Finished Successfully Loading Device Data.");
}

// The first record of an id wins and the number of removed ones is returned. For the ids "a", "b",
// "a" and "", the index holds the first two records, the last two are erased and the result is 2,
// which makes the caller write the file.
int SaveManager::RebuildUnlockIndex() {
    _unlockedPets.Clear();
    std::vector<std::list<PetUnlockRecord>::iterator> dropped;
    for (auto it = _playerSave.Unlocked.begin(); it != _playerSave.Unlocked.end(); ++it) {
        if (it->Id.empty()) {
            dropped.push_back(it);
        } else if (_unlockedPets.Contains(it->Id)) {
            engine::Log::Warning("[SaveMgr] Found Duplication Pet Unlock for: " + it->Id);
            dropped.push_back(it);
        } else {
            // The index stores the address of the list element. std::list never moves its
            // elements, so the address holds until that element is erased or the list replaced.
            _unlockedPets.Set(it->Id, &*it);
        }
    }
    // Erasing waits until the walk is over, so the loop never steps on from an erased element.
    // Removing one list node leaves the other collected iterators and the index pointers valid.
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) _playerSave.Unlocked.erase(*it);
    return static_cast<int>(dropped.size());
}

// The dirty flag is cleared only on success, which includes finding the same text already on disk.
// A failed write sets it, even if the caller had forced the write, so the next SaveData tries
// again.
bool SaveManager::WritePlayerData() {
    if (!_playerLoaded) {
        engine::Log::Error("[SaveMgr] The player save file has not been read yet; nothing written.");
        return false;
    }
    if (!WriteChanged(SaveFileWriter::Text(_playerSave), SaveFilePath(), _playerWrittenPath,
                      _playerWrittenText)) {
        engine::Log::Error("File Saving Failed.");
        _playerDataDirty = true;
        return false;
    }
    _playerDataDirty = false;
    return true;
}

// Works like WritePlayerData but with its own loaded flag, dirty flag and remembered text, so
// trouble with one file does not hold up the other.
bool SaveManager::WriteDeviceData() {
    if (!_deviceLoaded) {
        engine::Log::Error("[SaveMgr] The device save file has not been read yet; nothing written.");
        return false;
    }
    if (!WriteChanged(SaveFileWriter::Text(_deviceSave), DeviceFilePath(), _deviceWrittenPath,
                      _deviceWrittenText)) {
        engine::Log::Error("File Saving Failed.");
        _deviceDataDirty = true;
        return false;
    }
    _deviceDataDirty = false;
    return true;
}

bool SaveManager::SaveDeviceData() {
    engine::Log::Info("Saving DeviceData");
    const std::string path = DeviceFilePath();
    if (!_deviceLoaded) {
        engine::Log::Error("[SaveMgr] Error Writing Device Data to Device: the device save file has not been read yet");
        return false;
    }
    std::string json = SaveFileWriter::Text(_deviceSave);
    // Shares the remembered path and text with WriteDeviceData, so whatever one of them has
    // written the other does not write again.
    if (path == _deviceWrittenPath && json == _deviceWrittenText && engine::Files::Exists(path)) return true;
    _deviceWrittenPath.clear();
    _deviceWrittenText.clear();
    if (EnsureFolder(path) && engine::Files::WriteAllText(path, json)) {
        _deviceWrittenPath = path;
        // The text is moved only after the write has used it, and remembered only because the
        // write succeeded.
        _deviceWrittenText = std::move(json);
        return true;
    }
    engine::Log::Error("[SaveMgr] Error Writing Device Data to Device: could not write " + path);
    return false;
}

// Without `force`, only records marked dirty are handled. With it both are turned into text,
// though WriteChanged still leaves a file alone when its text is the one last written.
void SaveManager::SaveData(bool force) {
    if (_playerDataDirty || force) WritePlayerData();
    if (_deviceDataDirty || force) WriteDeviceData();
    engine::Log::Info("[SaveMgr] Begining Write Player Save File.");
}

// Common ending of the player setters. The flag is set before the write, so a change whose write
// is not asked for, or is refused because the file has not been read, waits for a later SaveData.
void SaveManager::WriteIfAsked(bool writeChange) {
    _playerDataDirty = true;
    if (writeChange) WritePlayerData();
}

void SaveManager::ClearPlayerSaveData() {
    _playerSave = PlayerSaveData();
    // The index pointed into the list that was just replaced, so it has to be emptied before
    // anything looks up a pet.
    _unlockedPets.Clear();
    SaveData(true);
    engine::Log::Info("[SaveMgr] Clear Save File Complete.");
}

// Shows the records in memory, including changes that have not reached the files yet.
std::string SaveManager::GetSaveFileJson(bool pretty) const {
    auto dump = [pretty](const nlohmann::ordered_json& json) {
        return pretty ? SaveFileWriter::DumpPretty(json) : SaveFileWriter::Dump(json);
    };
    const std::string rule(23, '-');
    return "DEVICE DATA:\n" + rule + "\n" + dump(_deviceSave.ToJson()) + "\n\nPLAYER DATA:\n" + rule + "\n" +
           dump(_playerSave.ToJson()) + "\n";
}

// ---------------------------------------------------------------------------------------------
// Pets

bool SaveManager::IsPetUnlocked(const std::string& petId) const { return _unlockedPets.Contains(petId); }

// The pointer leads into the saved list. Changing the record through it does not mark the player
// data dirty, and the pointer ends with the record, for example when ClearPlayerSaveData runs.
PetUnlockRecord* SaveManager::GetPetUnlockRecord(const std::string& petId) const { return _unlockedPets.Find(petId); }

std::vector<PetUnlockRecord*> SaveManager::GetRecentlyUnlocked(int max) const {
    std::vector<PetUnlockRecord*> result;
    for (const auto& entry : _unlockedPets) {
        PetUnlockRecord* record = entry.second;
        if (record == nullptr) continue;
        auto later = std::find_if(result.begin(), result.end(),
                                  [record](const PetUnlockRecord* r) { return r->Timestamp > record->Timestamp; });
        result.insert(later, record);
    }
    // The clamp keeps a negative `max` from becoming a huge size in the cast; zero or less gives
    // an empty result.
    if (static_cast<int>(result.size()) > max) result.resize(static_cast<std::size_t>(std::max(max, 0)));
    return result;
}

// Null when there is no data manager, no pets table or no row with this id. The row belongs to the
// table, so callers only borrow it.
const PetData* SaveManager::FindPetRow(const std::string& petId) {
    DataManager* data = Manager::DataManager();
    const PetsData* pets = data != nullptr ? data->GetData<PetsData>() : nullptr;
    if (pets == nullptr) return nullptr;
    for (const PetData& row : pets->Pets)
        if (row.Id == petId) return &row;
    return nullptr;
}

int SaveManager::PetRowCount() {
    DataManager* data = Manager::DataManager();
    const PetsData* pets = data != nullptr ? data->GetData<PetsData>() : nullptr;
    return pets != nullptr ? static_cast<int>(pets->Pets.size()) : 0;
}

// A pet's type is the name of the first theme that lists it. No result means that the inventory is
// not available or that no theme has the pet.
std::optional<std::string> SaveManager::PetTypeOf(const std::string& petId) {
    DataManager* data = Manager::DataManager();
    const PetsInventoryData* shelf = data != nullptr ? data->GetData<PetsInventoryData>() : nullptr;
    if (shelf == nullptr) return std::nullopt;
    for (const PetInventoryData& theme : shelf->Themes)
        if (std::find(theme.PetIds.begin(), theme.PetIds.end(), petId) != theme.PetIds.end()) return theme.Name;
    return std::nullopt;
}

// Compares counts, not ids: 39 unlocks against 40 rows gives true. While the pets table is not
// available the row count is 0, so the answer is false even for a player without pets.
bool SaveManager::AreUnlocksAvailable() const { return static_cast<int>(_unlockedPets.size()) < PetRowCount(); }

// Refreshes the record of a pet that is already unlocked, or appends a new one, then reports the
// unlock and writes last. Unlocking a pet again replaces its method, code, time and tier, keeps
// its place in the list and still counts towards the session's unlocks.
void SaveManager::UnlockPet(const std::string& petId, UnlockMethod method, const std::string& code, int tier,
                            bool writeChange) {
    if (petId.empty()) {
        engine::Log::Error("[SaveMgr] UnlockPet called without a pet id; nothing unlocked.");
        return;
    }
    if (SessionManager* session = Manager::SessionManager()) session->IncreasePetUnlocks();
    _playerDataDirty = true;

    const int64_t now = engine::Clock::UtcNow().Ticks();
    for (PetUnlockRecord& record : _playerSave.Unlocked) {
        if (record.Id != petId) continue;
        record.UnlockType = method;
        record.UnlockCode = code;
        record.Timestamp = now;
        record.tier = tier;
        _unlockedPets.Set(petId, &record);
    }
    // A record found above has put the id into the index, so this adds only a pet new to it.
    // Appending to a std::list leaves the pointers already in the index valid.
    if (!_unlockedPets.Contains(petId)) {
        PetUnlockRecord& record = _playerSave.Unlocked.emplace_back(petId, method, code);
        record.tier = tier;
        _unlockedPets.Set(petId, &record);
    }
    // Both paths above leave the id in the index, so the lookup finds a record.
    const PetUnlockRecord& record = *_unlockedPets.Find(petId);

    // Reported after the index is updated, so the total already includes this pet. Without an
    // analytics manager the report is skipped and the unlock still stands.
    if (AnalyticsManager* analytics = Manager::AnalyticsManager()) {
        std::string name = petId;
        if (const PetData* row = FindPetRow(petId))
            name = row->Name;
        else
            engine::Log::Error("[SaveMgr] No pet data found for: " + petId + "; the id stands for its name.");

        AnalyticsParameters parameters;
        parameters.Set(AnalyticsStrings::PET_NAME, name);
        if (std::optional<std::string> type = PetTypeOf(petId)) parameters.Set(AnalyticsStrings::PET_TYPE, *type);
        // A method other than Scan or Manual is reported as earned.
        const char* source = method == UnlockMethod::Scan     ? AnalyticsStrings::SCANNED
                             : method == UnlockMethod::Manual ? AnalyticsStrings::MANUAL
                                                              : AnalyticsStrings::EARNED;
        parameters.Set(AnalyticsStrings::SOURCE, source);
        // The event counts tiers one higher than the record: a stored 0 is sent as 1.
        parameters.Set(AnalyticsStrings::PET_TIER, static_cast<int32_t>(record.tier + 1));
        parameters.Set(AnalyticsStrings::TOTAL_UNLOCKS, static_cast<int32_t>(_unlockedPets.size()));
        analytics->LogEvent(AnalyticsStrings::UNLOCK_PET, parameters, AnalyticsFlags::ALL);

        // Looks at the whole list, not just this unlock, so an earned pet does not turn a player
        // who has a scanned or manual one into a non-scanner.
        bool scanner = std::any_of(_playerSave.Unlocked.begin(), _playerSave.Unlocked.end(), [](const auto& r) {
            return r.UnlockType == UnlockMethod::Scan || r.UnlockType == UnlockMethod::Manual;
        });
        analytics->SetUserProperty(UserPropertyNames::SCANNER,
                                   scanner ? UserPropertyValues::SCANNER : UserPropertyValues::NON_SCANNER);
        analytics->SetUserProperty(UserPropertyNames::PROGRESSION,
                                   ProgressionFor(_unlockedPets.size(), static_cast<std::size_t>(PetRowCount())));
    }

    if (writeChange) WritePlayerData();
}

// ---------------------------------------------------------------------------------------------
// Photos

void SaveManager::SavePhoto(const std::string& id, bool challenge, bool writeChange) {
    // Adds the record only; the image files are not written here.
    _playerSave.Photos.emplace_back(id, challenge);
    WriteIfAsked(writeChange);
}

// Removes the first record with this id and then its files. An unknown id changes nothing, but a
// requested write is still made.
void SaveManager::RemovePhoto(const std::string& id, bool writeChange) {
    auto& photos = _playerSave.Photos;
    auto it = std::find_if(photos.begin(), photos.end(), [&](const ArtRecord& r) { return r.Id == id; });
    if (it != photos.end()) {
        photos.erase(it);
        _playerDataDirty = true;
        if (!IsPhotoId(id)) {
            engine::Log::Warning("[SaveMgr] Photo id " + id +
                                 " is not of the form ucp_<GUID>; its files are left alone.");
        } else {
            const std::string folder = Data::PDP_PATH() + PhotoFolder + "/";
            // The image goes first, then its thumbnail. If one cannot be deleted the loop stops,
            // while the record stays removed and the change is still saved.
            for (const std::string& file : {folder + id + ".jpg", folder + id + "_thumb.jpg"}) {
                if (!engine::Files::Delete(file)) {
                    engine::Log::Error("Exception while attempting to delete Photo Id: " + id + " - could not delete " +
                                       file);
                    break;
                }
            }
        }
    }
    if (writeChange) WritePlayerData();
}

// Sorts newest first, so the oldest photo ends up last; the saved list itself keeps this new
// order. Among photos with the same date the one later in the list is removed.
void SaveManager::RemoveOldestArtwork() {
    auto& photos = _playerSave.Photos;
    std::stable_sort(photos.begin(), photos.end(),
                     [](const ArtRecord& a, const ArtRecord& b) { return a.CreationDate > b.CreationDate; });
    if (photos.empty()) return;
    // Has to be a copy: RemovePhoto erases the record that owns this text and goes on using the id
    // for the file names.
    std::string oldest = photos.back().Id;
    RemovePhoto(oldest, true);
}

bool SaveManager::SaveToDevicePhotoLib(const std::shared_ptr<engine::Texture2D>& image) {
    (void)image;
    engine::Log::Warning("[SaveMgr] This device has no photo library; the image was not saved.");
    return false;
}

void SaveManager::SaveDailyPhotoTime(int64_t ticks, bool writeChange) {
    _playerSave.DailyChallengeTime = ticks;
    WriteIfAsked(writeChange);
}

// ---------------------------------------------------------------------------------------------
// Progress meter and pet bookkeeping

void SaveManager::SaveProgress(int points, bool writeChange) {
    _playerSave.Progress = points;
    WriteIfAsked(writeChange);
}

void SaveManager::SaveProgressModifierIndex(int index, bool writeChange) {
    _playerSave.ProgressModifierIndex = index;
    WriteIfAsked(writeChange);
}

void SaveManager::SaveNewlyUnlockedPets(int amount, bool writeChange) {
    // Added to the stored count, where SaveProgress replaces its value: 2 on top of 3 leaves 5.
    _playerSave.NewlyUnlockedPets += amount;
    WriteIfAsked(writeChange);
}

void SaveManager::SaveLastUnlockedPet(const std::string& petId, bool writeChange) {
    _playerSave.LastUnlockedPet = petId;
    WriteIfAsked(writeChange);
}

// The default is only returned, not stored, so the record stays empty until SetLastColoredPet is
// called.
std::string SaveManager::GetLastColoredPet() const {
    return _playerSave.LastColoredPet.empty() ? kDefaultColoredPet : _playerSave.LastColoredPet;
}

void SaveManager::SetLastColoredPet(const std::string& petId) {
    _playerSave.LastColoredPet = petId;
    WriteIfAsked(true);
}

// ---------------------------------------------------------------------------------------------
// Language, region and seasons

void SaveManager::SaveNewLanguage(Language language, bool writeChange) {
    std::string name;
    // A value outside this range is stored as empty text, which loading treats as no saved
    // language. The test depends on the order of the enumeration.
    if (language >= Language::English && language <= Language::Hungarian) name = EnumUtils::ToString(language);
    _playerSave.savedLanguage = name;
    WriteIfAsked(writeChange);
}

void SaveManager::SaveNewRegion(const std::string& region, bool writeChange) {
    _playerSave.SavedRegion = region;
    WriteIfAsked(writeChange);
}

// Keeps a list of viewed instances per season. With 1 stored for a season, viewing 2 gives 1 and
// 2; viewing 2 again changes nothing, so nothing is marked dirty or written even when
// `writeChange` is set.
void SaveManager::SaveSeasonalContentViewed(const std::string& season, int instance, bool writeChange) {
    bool changed = false;
    bool found = false;
    for (SeasonHistory& history : _playerSave.ViewedSeasons) {
        if (history.SeasonId != season) continue;
        found = true;
        if (std::find(history.Instances.begin(), history.Instances.end(), instance) == history.Instances.end()) {
            history.Instances.push_back(instance);
            changed = true;
        }
    }
    if (!found) {
        _playerSave.ViewedSeasons.emplace_back(season, instance);
        changed = true;
    }
    if (changed) WriteIfAsked(writeChange);
}

// ---------------------------------------------------------------------------------------------
// Device record

void SaveManager::SaveExitSessionTime(bool writeChange) {
    _deviceSave.ExitSessionTime = engine::Clock::UtcNow().Ticks();
    _deviceDataDirty = true;
    if (writeChange) WriteDeviceData();
}

// A new answer replaces the earlier one for the same permission and moves to the end of the list.
// This only marks the device data dirty; the file is left to a later write.
void SaveManager::SetPermissions(const PermissionSetting& setting) {
    auto& saved = _deviceSave._savedPermissions;
    auto it = std::find_if(saved.begin(), saved.end(),
                           [&](const PermissionSetting& s) { return s.Permission == setting.Permission; });
    if (it != saved.end()) saved.erase(it);
    saved.push_back(setting);
    _deviceDataDirty = true;
}

void SaveManager::HandlePermissionGranted(PermissionType permission) {
    engine::Log::Info("[SaveMgr] Permission Granted: " + EnumUtils::ToString(permission));
    // An answer that arrives before the device file is read is logged but not stored, because
    // loading replaces the whole record.
    if (_deviceLoaded) SetPermissions(PermissionSetting(permission, PermissionState::GRANTED));
}

void SaveManager::HandlePermissionDenied(PermissionType permission) {
    engine::Log::Info("[SaveMgr] Permission Denied: " + EnumUtils::ToString(permission));
    if (_deviceLoaded) SetPermissions(PermissionSetting(permission, PermissionState::DENIED));
}

void SaveManager::RecordExitTime() {
    // Without this check, a pause during start-up would put an exit time into a record that
    // loading is about to replace.
    if (_deviceLoaded) SaveExitSessionTime(true);
}

// Only the first pause of a session records the exit time. Clearing the flag makes later pauses,
// and a quit after a pause, leave that time as it is while the flag stays false.
void SaveManager::OnApplicationPause(bool paused) {
    if (!paused || !isNewSession) return;
    RecordExitTime();
    isNewSession = false;
}

// Covers a quit that no recorded pause came before.
void SaveManager::OnApplicationQuit() {
    if (isNewSession) RecordExitTime();
}
