#include "collection/unlocks/UnlockManager.h"

#include <cstdlib>

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/scan/Scan_Ctrl.h"
#include "content/saves/SaveManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "places/dialogs/DialogManager.h"

engine::Routine UnlockManager::Initialize() {
    if (SaveManager* saves = Manager::SaveManager()) {
        _progressPoints = saves->GetProgressPoints();
        const int64_t exitTicks = saves->GetExitSessionTime();
        if (IsNewSession(exitTicks, engine::Clock::UtcNow().Ticks())) {
            ResetProgressModifiers();
            saves->SaveProgressModifierIndex(_progressModifierIndex, true);
            saves->isNewSession = true;
        } else {
            _progressModifierIndex = saves->GetProgressModifierIndex();
            saves->isNewSession = false;
        }
    }
    co_await engine::NextFrame();
}

bool UnlockManager::IsNewSession(int64_t exitTicks, int64_t nowTicks) {
    const int exitHour = engine::DateTime(exitTicks, engine::DateTimeKind::Utc).Hour();
    const int nowHour = engine::DateTime(nowTicks, engine::DateTimeKind::Utc).Hour();
    return std::abs(nowHour - exitHour) > kSessionHours;
}

void UnlockManager::ResetProgressModifiers() { _progressModifierIndex = -1; }

void UnlockManager::AddProgress(ProgressType type, engine::Vector2, bool) {
    engine::Log::Info("Add Progress: " + EnumUtils::ToString(type));
}

void UnlockManager::UnlockPetById(const std::string& petId, UnlockMethod method) {
    engine::Log::Info("[UnlockMgr] Unlock requested: " + petId + " by " + EnumUtils::ToString(method));
}

namespace {

// Tier of an owned pet, or -2 for a pet not unlocked.
constexpr int kNotUnlocked = -2;

int TierOf(const SaveManager* saves, const std::string& petId) {
    const PetUnlockRecord* record = saves != nullptr ? saves->GetPetUnlockRecord(petId) : nullptr;
    return record != nullptr ? record->tier : kNotUnlocked;
}

// Whether the pet table has a row of the id; without a pet table every id passes.
bool InCatalogue(const std::string& petId) {
    DataManager* data = Manager::DataManager();
    const PetsData* pets = data != nullptr ? data->GetData<PetsData>() : nullptr;
    if (pets == nullptr) return true;
    for (const PetData& pet : pets->Pets)
        if (pet.Id == petId) return true;
    engine::Log::Warning("[UnlockMgr] The pet " + petId + " has no row in the pet table; it gives nothing.");
    return false;
}

}  // namespace

std::vector<RevealResult> UnlockManager::GetUnlockResult(const std::vector<std::string>& petIds,
                                                         UnlockResult& result) const {
    const SaveManager* saves = Manager::SaveManager();
    std::vector<std::string> known;
    for (const std::string& id : petIds)
        if (InCatalogue(id)) known.push_back(id);
    std::vector<RevealResult> results;
    for (const std::string& id : known)
        if (TierOf(saves, id) == kNotUnlocked) results.emplace_back(id, 0);
    for (const std::string& id : known)
        if (TierOf(saves, id) == 0) results.emplace_back(id, 1);
    result = results.empty() ? UnlockResult::ProductScanned : UnlockResult::Success;
    return results;
}

std::vector<RevealResult> UnlockManager::GetUnlockResult(const std::string& theme, UnlockResult& result) const {
    result = UnlockResult::ThemeScanned;
    DataManager* data = Manager::DataManager();
    const PetsInventoryData* themes = data != nullptr ? data->GetData<PetsInventoryData>() : nullptr;
    const PetInventoryData* row = nullptr;
    if (themes != nullptr)
        for (const PetInventoryData& candidate : themes->Themes)
            if (candidate.Name == theme) {
                row = &candidate;
                break;
            }
    if (row == nullptr) {
        engine::Log::Warning("[UnlockMgr] No theme row named \"" + theme + "\".");
        return {};
    }
    const SaveManager* saves = Manager::SaveManager();
    std::vector<std::string> locked, atTierZero;
    for (const std::string& id : row->PetIds) {
        if (!InCatalogue(id)) continue;
        const int tier = TierOf(saves, id);
        if (tier == kNotUnlocked) locked.push_back(id);
        else if (tier == 0) atTierZero.push_back(id);
    }
    const bool upgrade = locked.empty();
    const std::vector<std::string>& pool = upgrade ? atTierZero : locked;
    if (pool.empty()) return {};
    result = UnlockResult::Success;
    return {RevealResult(pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))],
                         upgrade ? 1 : 0)};
}

void UnlockManager::HandleScanSuccess(std::vector<RevealResult> results, UnlockMethod method, bool mysteryReveal) {
    DialogManager* dialogs = Manager::DialogManager();
    PetReveal_Ctrl* reveal = dialogs != nullptr && dialogs->IsDialogActive<PetReveal_Ctrl>()
                                 ? dialogs->GetActiveDialog<PetReveal_Ctrl>()
                                 : nullptr;
    if (method == UnlockMethod::Scan && reveal == nullptr) {
        if (dialogs != nullptr) dialogs->Remove<Scan_Ctrl>();
        return;
    }
    SaveManager* saves = Manager::SaveManager();
    for (RevealResult& result : results) {
        engine::Log::Info("Unlocking: " + result._id);
        result._tierLevel = 1;
        if (saves != nullptr) saves->UnlockPet(result._id, method, "", 1, true);
    }
    if (reveal != nullptr) reveal->ScanComplete(results, method, mysteryReveal);
}
