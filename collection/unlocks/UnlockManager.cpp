/*
 * Carries a progress award from the earned points to the pet a full meter pays out, and works out
 * what a scanned product or theme gives. An award passes through AddProgress, the Fill routine,
 * the meter's signal, a pause timer and RemoveMeter. _isAwardingProgress spans that path, so each
 * way out has to reach EndAward or later awards are ignored. Points grow in memory in Fill and are
 * saved when the meter answers. Callbacks that return to the manager hold a Ref and look the
 * dialogs up again, since either may be gone by then. The scan lookups only read;
 * HandleScanSuccess records.
 */
#include "collection/unlocks/UnlockManager.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "collection/reveal/PetRevealSetUp.h"
#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/unlocks/Progress_Ctrl.h"
#include "collection/scan/Scan_Ctrl.h"
#include "content/saves/SaveManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "pets/builder/PetBuilder.h"

namespace {

// One source shared by the whole program, built on first use, so it can be set before any manager
// exists.
UnlockManager::ColoringPageSource& Pages() {
    static UnlockManager::ColoringPageSource pages;
    return pages;
}

}  // namespace

// Handing back the old source lets a caller put it back later.
UnlockManager::ColoringPageSource UnlockManager::SetColoringPages(ColoringPageSource source) {
    return std::exchange(Pages(), std::move(source));
}

std::string UnlockManager::GetCurrentColoringPage() const {
    const engine::DateTime base(2021, 9, 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
    const engine::DateTime now = engine::Clock::Now();
    if (now < base) {
        engine::Log::Warning("Error: the current time is before the base time.");
        return "";
    }
    // Either function may be unset, and calling an empty std::function throws, so both are tested
    // before use.
    const int count = Pages().Count ? Pages().Count() : 0;
    if (count <= 0 || !Pages().IdAt) return "";
    // Integer division drops the part of a day already begun. The date check above keeps the
    // result from being negative, and so the page index too.
    const int64_t days = (now.Ticks() - base.Ticks()) / engine::DateTime::TicksPerDay;
    // An interval of 0 or less counts as 1, which avoids a division by zero. With interval 7 and 3
    // pages, day 15 gives 15 / 7 = 2 and page 2; day 21 gives 3 % 3 = page 0.
    const int64_t interval = _coloringPageInterval > 0 ? _coloringPageInterval : 1;
    return Pages().IdAt(static_cast<int>((days / interval) % count));
}

// Without a save manager the points stay 0 and the amounts keep their scene values. The saved
// index has to be loaded before ApplyProgressModifier, which works from it.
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
            ApplyProgressModifier();
            saves->isNewSession = false;
        }
    }
    co_await engine::NextFrame();
}

// Compares hours of the day only, without minutes or date. An exit at 08:50 and a start at 15:10
// differ by 7 and share a session; a start at 16:00 differs by 8 and begins a new one.
bool UnlockManager::IsNewSession(int64_t exitTicks, int64_t nowTicks) {
    const int exitHour = engine::DateTime(exitTicks, engine::DateTimeKind::Utc).Hour();
    const int nowHour = engine::DateTime(nowTicks, engine::DateTimeKind::Utc).Hour();
    return std::abs(nowHour - exitHour) > kSessionHours;
}

// The amounts are set back here because ApplyProgressModifier does nothing at index -1 and would
// leave the last modifier's amounts in force.
void UnlockManager::ResetProgressModifiers() {
    SmallValue = DefaultSmallValue;
    MedValue = DefaultMedValue;
    LargeValue = DefaultLargeValue;
    _progressModifierIndex = -1;
}

// The percentage is a cut, not a share that remains: 50 on a default of 5 cuts 2.5, rounded to 2,
// and leaves 3; 25 on 10 also cuts 2 and leaves 8.
int UnlockManager::ModifiedAmount(int defaultValue, float percent) {
    const double cut = std::nearbyint(static_cast<double>(percent) / 100.0 * defaultValue);  // halves to even
    return defaultValue - static_cast<int>(cut);
}

// Works from the default amounts and not the current ones, so applying a modifier again or moving
// to the next never compounds the cuts.
void UnlockManager::ApplyProgressModifier() {
    if (_progressModifierIndex < 0) return;
    // Has to come before the clamp below: with an empty list the last index would be -1, and the
    // cast to size_t would turn it into a huge subscript.
    if (ProgressModifiers.empty()) {
        engine::Log::Warning("[UnlockMgr] There are no progress modifiers; the amounts stay at their defaults.");
        _progressModifierIndex = -1;
        SmallValue = DefaultSmallValue;
        MedValue = DefaultMedValue;
        LargeValue = DefaultLargeValue;
        return;
    }
    const int last = static_cast<int>(ProgressModifiers.size()) - 1;
    if (_progressModifierIndex > last) {
        engine::Log::Warning("[UnlockMgr] The progress modifier index " + std::to_string(_progressModifierIndex) +
                             " is beyond the list; the last modifier is used.");
        // Corrected in memory only; the saved index stays until the next advance or session reset
        // writes it.
        _progressModifierIndex = last;
    }
    const float percent = ProgressModifiers[static_cast<size_t>(_progressModifierIndex)].ProgressPercentageModifier;
    SmallValue = ModifiedAmount(DefaultSmallValue, percent);
    MedValue = ModifiedAmount(DefaultMedValue, percent);
    LargeValue = ModifiedAmount(DefaultLargeValue, percent);
}

void UnlockManager::AdvanceProgressModifier() {
    // Returns before the index is touched, as the minimum below would otherwise be taken against
    // -1.
    if (ProgressModifiers.empty()) {
        engine::Log::Warning("[UnlockMgr] There are no progress modifiers; the amounts stay at their defaults.");
        return;
    }
    // The index climbs by one and then stays on the last entry: with three modifiers it goes -1,
    // 0, 1, 2, 2.
    _progressModifierIndex = std::min(_progressModifierIndex + 1, static_cast<int>(ProgressModifiers.size()) - 1);
    ApplyProgressModifier();
    if (SaveManager* saves = Manager::SaveManager()) saves->SaveProgressModifierIndex(_progressModifierIndex, true);
}

// With exactly one pet owned, the three fixed awards count triple, so a Small of 5 gives 15. Fill
// is not tripled: it is whatever is left to the cap, so 85 of 100 points gives 15.
int UnlockManager::AmountFor(ProgressType type) const {
    const SaveManager* saves = Manager::SaveManager();
    const bool onePet = saves != nullptr && saves->GetUnlockedPets().size() == 1;
    switch (type) {
        case ProgressType::Small: return SmallValue * (onePet ? 3 : 1);
        case ProgressType::Med: return MedValue * (onePet ? 3 : 1);
        case ProgressType::Large: return LargeValue * (onePet ? 3 : 1);
        case ProgressType::Fill: return PointCap - _progressPoints;
    }
    return 0;
}

// Sorts the catalogue into three pools and draws from the first that is not empty: new pets, then
// upgrades from tier 0, then from tier 1. A record at another tier falls into no pool. The outputs
// are cleared first, so a false return leaves an empty id and tier 0.
bool UnlockManager::ChooseReward(std::string& petId, int& tier) const {
    petId.clear();
    tier = 0;
    const SaveManager* saves = Manager::SaveManager();
    const PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) return false;
    std::vector<std::string> locked, atZero, atOne;
    for (const auto& [id, row] : builder->PetData()) {
        // Without a save manager no pet has a record, so each one counts as not owned.
        const PetUnlockRecord* record = saves != nullptr ? saves->GetPetUnlockRecord(id) : nullptr;
        if (record == nullptr) {
            // The flag only bars a first unlock; once such a pet is owned it can be upgraded like
            // the others.
            if (!row.OnlySKUUnlockable) locked.push_back(id);
        } else if (record->tier == 0) {
            atZero.push_back(id);
        } else if (record->tier == 1) {
            atOne.push_back(id);
        }
    }
    const std::vector<std::string>* pool = !locked.empty() ? &locked : !atZero.empty() ? &atZero : &atOne;
    if (pool->empty()) return false;
    // The tier follows from which vector was picked, so the addresses are compared, not the
    // contents. It is the tier the pet will have after the reward.
    tier = pool == &locked ? 0 : pool == &atZero ? 1 : 2;
    // The pool's size is passed as the upper bound, so this relies on Range leaving that bound
    // out.
    petId = (*pool)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool->size())))];
    return true;
}

void UnlockManager::AddProgress(ProgressType type, engine::Vector2 progressParticleSpawnPosition, bool blocking) {
    engine::Log::Info("Add Progress: " + EnumUtils::ToString(type));
    std::string id;
    int tier = 0;
    // Only the verdict is used. The id and tier are dropped, and RewardPet draws again once the
    // meter is full, so the pet given need not be the one drawn here.
    if (!ChooseReward(id, tier)) {
        engine::Log::Info("No more unlocks or upgrades available!!");
        return;
    }
    // Tested before the flags are written, so an ignored award cannot change the navigation lock
    // of the one under way.
    if (_isAwardingProgress) return;
    _isAwardingProgress = true;
    _blockNavigation = blocking;
    // Fixed before the meter is shown, so a change to the amounts while the dialog opens does not
    // affect this award.
    const int points = AmountFor(type);
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        engine::Log::Error("[UnlockMgr] There is no dialog manager to show the meter.");
        EndAward();
        return;
    }
    engine::Ref<UnlockManager> self(this);
    // Shared by both paths below: called at once when the meter is already up, otherwise from the
    // show callback. Fill starts even if no meter is found, because it handles that case and ends
    // the run.
    auto start = [self, points, progressParticleSpawnPosition] {
        if (!self) return;
        DialogManager* dialogs = Manager::DialogManager();
        Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr;
        if (meter != nullptr) self->SpawnProgressParticles(*meter, progressParticleSpawnPosition);
        self->StartRoutine(self->Fill(points, kFillDelay));
    };
    if (dialogs->IsDialogActive<Progress_Ctrl>()) {
        start();
        return;
    }
    dialogs->Show<Progress_Ctrl>(DialogManager::kDefaultCanvasId, nullptr, nullptr, [self, start](AsyncResult result) {
        if (!self) return;
        if (result != AsyncResult::Succeeded) {
            // A meter that failed to show will send no signal, so the run has to be ended here.
            self->EndAward();
            return;
        }
        start();
    });
}

void UnlockManager::SpawnProgressParticles(Progress_Ctrl& meter, engine::Vector2 viewportPoint) {
    DialogManager* dialogs = Manager::DialogManager();
    engine::Canvas* canvas = dialogs != nullptr ? dialogs->GetCanvas(meter.Canvas()) : nullptr;
    // Without a canvas or a cap there is no place to fly to; the sound and the request to Update
    // are skipped as well, but the caller still starts the fill.
    if (canvas == nullptr || !meter.FillCapContainer) return;
    engine::Camera* camera = canvas->worldCamera();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera != nullptr && ProgressParticles) {
        const engine::Vector3 at = camera->ViewportToWorldPoint(engine::Vector3(viewportPoint.x, viewportPoint.y, 0.0f));
        if (engine::GameObject* particles = ProgressParticles->Instantiate(nullptr))
            particles->transform()->SetPosition(at);
    }
    if (ProgressAttractor) {
        // The attractor of an earlier award is destroyed first, so no more than one is kept.
        if (_attractor) engine::Object::Destroy(_attractor.Get());
        _attractor = ProgressAttractor->Instantiate(nullptr);
        if (_attractor) _attractor->transform()->SetPosition(meter.FillCapContainer->position());
    }
    // Asks Update to place the attractor at the cap once more, in case the cap has moved by then.
    _spawnedProgressParticle = true;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Award_Points);
}

void UnlockManager::Update() {
    if (!_spawnedProgressParticle) return;
    // Cleared before the lookups, so the placement is tried once per award even if the meter has
    // gone.
    _spawnedProgressParticle = false;
    DialogManager* dialogs = Manager::DialogManager();
    Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr;
    if (meter != nullptr && meter->FillCapContainer && _attractor)
        _attractor->transform()->SetPosition(meter->FillCapContainer->position());
}

void UnlockManager::OnDestroy() {
    // The listener is registered with this object's address, so it must not outlive the object.
    if (_listening) Signal::RemoveListener<SignalType::MeterReachedFillTarget>(this, &UnlockManager::MeterReachedFillTarget);
    _listening = false;
}

// The glow starts before the delay, while the particles fly, and MeterReachedFillTarget stops it.
engine::Routine UnlockManager::Fill(int points, float delay) {
    DialogManager* dialogs = Manager::DialogManager();
    if (Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr)
        if (meter->GlowTip) meter->GlowTip->Play();
    co_await engine::WaitSeconds(delay);
    _progressPoints += points;
    // Listening has to start before SetFillTarget, because a meter that is full or already at its
    // target answers inside that call. The flag prevents a second registration, which would handle
    // one answer twice.
    if (!_listening) {
        Signal::AddListener<SignalType::MeterReachedFillTarget, &UnlockManager::MeterReachedFillTarget>(this);
        _listening = true;
    }
    // Looked up again, since the dialog may have been closed during the wait.
    dialogs = Manager::DialogManager();
    Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr;
    if (meter == nullptr) {
        // The meter went meanwhile: nothing will answer, so the points are kept and the run ends.
        engine::Log::Warning("[UnlockMgr] The meter went before its fill; the points are kept.");
        MeterReachedFillTarget(ProgressPercent());
        co_return;
    }
    // The points are already added, so this is the new total. It may pass 1: 95 points plus 20 at
    // a cap of 100 gives 1.15, which the meter treats as full.
    meter->SetFillTarget(ProgressPercent());
    engine::Log::Info("Fill Meter to " + std::to_string(static_cast<int>(std::lround(ProgressPercent() * 100.0f))) +
                      " percent");
}

// The signal's value is ignored; the stored points decide. The points are saved first, so they are
// kept whatever happens during the pause, and the listener is removed so that each run handles one
// answer.
void UnlockManager::MeterReachedFillTarget(float) {
    if (SaveManager* saves = Manager::SaveManager()) saves->SaveProgress(_progressPoints, true);
    if (_listening) Signal::RemoveListener<SignalType::MeterReachedFillTarget>(this, &UnlockManager::MeterReachedFillTarget);
    _listening = false;
    DialogManager* dialogs = Manager::DialogManager();
    Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr;
    if (meter != nullptr && meter->GlowTip) meter->GlowTip->Stop();
    // Read now and captured by the timer, so a later change to the points cannot alter whether
    // this run pays out.
    const bool full = _progressPoints >= PointCap;
    if (!full) {
        const LocationManager* locations = Manager::LocationManager();
        if (locations != nullptr && locations->CurrentLocationName() == "Lobby") {
            EndAward();
            return;
        }
    }
    engine::Ref<UnlockManager> self(this);
    // The steps are spaced by two waits: 1 s until the burst, then another 1 s inside RemoveMeter
    // before the dialog is removed. The award stays locked throughout.
    LumoTween::Wait(kPauseTime, [self, full] {
        if (!self) return;
        DialogManager* dialogs = Manager::DialogManager();
        if (Progress_Ctrl* meter = dialogs != nullptr ? dialogs->GetActiveDialog<Progress_Ctrl>() : nullptr)
            self->ShowBurst(*meter);
        self->StartRoutine(self->RemoveMeter());
        // The empty id makes RewardPet choose. It hides the meter straight away, while RemoveMeter
        // is still waiting to remove it.
        if (full) self->RewardPet("", UnlockMethod::Reward);
    }, "Pause");
}

// The sound plays even when there is no burst template or cap to show it at.
void UnlockManager::ShowBurst(Progress_Ctrl& meter) {
    if (ProgressBurst && meter.FillCapContainer)
        if (engine::GameObject* burst = ProgressBurst->Instantiate(nullptr))
            burst->transform()->SetPosition(meter.FillCapContainer->position());
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Purple_Burst);
}

engine::Routine UnlockManager::RemoveMeter() {
    co_await engine::WaitSeconds(kPauseTime);
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        EndAward();
        co_return;
    }
    engine::Ref<UnlockManager> self(this);
    // The run ends only once the removal has reported back, so no new award can start on a meter
    // that is closing. The outcome is ignored: a failed removal unlocks awards too.
    dialogs->Remove<Progress_Ctrl>([self](AsyncResult) {
        if (self) self->EndAward();
    });
}

void UnlockManager::EndAward() {
    _isAwardingProgress = false;
    _blockNavigation = false;
}

// Serves both a full meter and a pet asked for by id. In either case the meter is hidden and the
// points go back to 0. A named pet is given at tier 0.
void UnlockManager::RewardPet(const std::string& petId, UnlockMethod method) {
    SaveManager* saves = Manager::SaveManager();
    const size_t owned = saves != nullptr ? saves->GetUnlockedPets().size() : 0;
    std::string id = petId;
    int tier = 0;
    bool chosen = true;
    // Takes precedence over a named pet. A missing save manager also counts as owning nothing.
    if (owned == 0) {
        id = "terrier";
        tier = -1;
    } else if (id.empty()) {
        chosen = ChooseReward(id, tier);
    }
    engine::Ref<UnlockManager> self(this);
    DialogManager* dialogs = Manager::DialogManager();
    auto resetPoints = [self](AsyncResult) {
        if (!self) return;
        self->_progressPoints = 0;
        if (SaveManager* saves = Manager::SaveManager()) saves->SaveProgress(0, true);
    };
    if (dialogs != nullptr)
        dialogs->Hide<Progress_Ctrl>(resetPoints);
    else
        resetPoints(AsyncResult::Failed);
    // Comes after the reset on purpose: even with nothing to give, the meter must not stay full.
    if (!chosen) {
        // Everything was unlocked and upgraded while the meter filled.
        engine::Log::Info("No more unlocks or upgrades available!!");
        return;
    }
    // The count was taken before this reward, so the first one to advance the modifier is the one
    // given while three pets are already owned.
    if (owned > 2) AdvanceProgressModifier();
    // Captures copies and looks up the save manager itself, so it works even if this manager has
    // gone by the time the reveal reports.
    auto record = [id, method, tier](AsyncResult) {
        if (SaveManager* saves = Manager::SaveManager()) saves->UnlockPet(id, method, "", tier, true);
    };
    if (dialogs == nullptr) {
        record(AsyncResult::Failed);
        return;
    }
    dialogs->Show<PetReveal_Ctrl>("ModalCanvas",
                                  std::make_shared<PetRevealSetUp>(id, UnlockMethod::Reward, false, tier), nullptr,
                                  record);
}

void UnlockManager::UnlockPetById(const std::string& petId, UnlockMethod method) {
    engine::Log::Info("[UnlockMgr] Unlock requested: " + petId + " by " + EnumUtils::ToString(method));
    const SaveManager* saves = Manager::SaveManager();
    // Without this check RewardPet would record an owned pet again at tier 0.
    if (saves != nullptr && saves->IsPetUnlocked(petId)) {
        engine::Log::Info("This pet is already unlocked.");
        return;
    }
    RewardPet(petId, method);
}

// Passes no callback, so unlike RewardPet it records nothing; points and award state are left
// alone too.
void UnlockManager::StartScanPackage(bool showClose, UnlockMethod method, const std::string& petId) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        engine::Log::Error("[UnlockMgr] There is no dialog manager to show the reveal.");
        return;
    }
    dialogs->Show<PetReveal_Ctrl>("ModalCanvas",
                                  std::make_shared<PetRevealSetUp>(petId, method, showClose, 0));
}

namespace {

// Tier of an owned pet, or -2 for a pet not unlocked.
constexpr int kNotUnlocked = -2;

// The missing case needs a value of its own because -1 is a real tier, the one RewardPet passes
// for the first pet.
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
    // Filtering once up front keeps the two passes below from logging the same unknown id twice.
    std::vector<std::string> known;
    for (const std::string& id : petIds)
        if (InCatalogue(id)) known.push_back(id);
    std::vector<RevealResult> results;
    // Two passes put new pets ahead of upgrades. For A at tier 0, B not owned and C at tier 2 the
    // results are B at 0, then A at 1. An id listed twice appears twice.
    for (const std::string& id : known)
        if (TierOf(saves, id) == kNotUnlocked) results.emplace_back(id, 0);
    for (const std::string& id : known)
        if (TierOf(saves, id) == 0) results.emplace_back(id, 1);
    result = results.empty() ? UnlockResult::ProductScanned : UnlockResult::Success;
    return results;
}

std::vector<RevealResult> UnlockManager::GetUnlockResult(const std::string& theme, UnlockResult& result) const {
    // Set first, so that each early return below already carries the right outcome.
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
    // One locked pet is enough to rule out upgrades: tier-0 pets are drawn only when no pet of the
    // theme is left to unlock.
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
    // Returns before anything is recorded, so a scan whose reveal was closed unlocks nothing.
    // Other methods go on without a reveal and still record their pets.
    if (method == UnlockMethod::Scan && reveal == nullptr) {
        if (dialogs != nullptr) dialogs->Remove<Scan_Ctrl>();
        return;
    }
    SaveManager* saves = Manager::SaveManager();
    // Taken by reference, so the changed tier also reaches the reveal, which is given this same
    // list.
    for (RevealResult& result : results) {
        engine::Log::Info("Unlocking: " + result._id);
        result._tierLevel = 1;
        if (saves != nullptr) saves->UnlockPet(result._id, method, "", 1, true);
    }
    // Comes last because the list is moved away here; by then the pets have been passed to the
    // save manager.
    if (reveal != nullptr) reveal->StartRoutine(reveal->ScanComplete(std::move(results), method, mysteryReveal));
}
