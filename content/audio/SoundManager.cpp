/*
 * Plays sounds on a fixed pool of audio sources. A request takes a slot from _availableIndices,
 * sets up its source and hands an AudioInstance to StartInstance, which files it in _activeSources
 * and waits one clip length. EndOfPass then repeats, keeps or ends it, and Finish gives the slot
 * back and runs the end action. LoopSound hands a source straight to its caller instead.
 * Initialize must have built the pool, and AddLabel loaded the items, before a SoundId can play.
 */
#include "content/audio/SoundManager.h"

#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "core/util/Utils.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

namespace {

// A new source with the template's settings, on a child object of `parent`.
engine::AudioSource* CloneSource(const engine::AudioSource* source, const std::string& name,
                                 engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* clone = object->AddComponent<engine::AudioSource>();
    // Without a template the source keeps the settings it was created with.
    if (source != nullptr) {
        clone->SetClip(source->clip());
        clone->SetVolume(source->volume());
        clone->SetLoop(source->loop());
        clone->SetPitch(source->pitch());
        clone->SetSpatialBlend(source->spatialBlend());
        clone->SetRolloffMode(source->rolloffMode());
        clone->SetMinDistance(source->minDistance());
        clone->SetMaxDistance(source->maxDistance());
        clone->SetCustomRolloffCurve(source->customRolloffCurve());
    }
    // The manager logs its instances itself.
    clone->SetLogPlays(false);
    return clone;
}

// The generic pet sounds that have a voice per size, and the voice's name after the size.
struct PetVoiceRow {
    SoundId generic;
    const char* voice;
};
// Two generic sounds may share a voice: Pet_Reveal and Pet_Jump both end in PickMe.
constexpr PetVoiceRow kPetVoices[] = {
    {SoundId::Pet_EatChew, "Eat_Chew"},           {SoundId::Pet_EatReactDisgust, "Disgust"},
    {SoundId::Pet_Happy, "Happy"},                {SoundId::Pet_Investigate, "Investigate"},
    {SoundId::Pet_React, "React"},                {SoundId::Pet_GroomScrub, "Groom_Scrub"},
    {SoundId::Pet_GroomRinse, "Groom_Rinse"},     {SoundId::Pet_Reveal, "PickMe"},
    {SoundId::Pet_RequestBubble, "ThoughtBubble"}, {SoundId::Pet_Jump, "PickMe"},
};

// The size word that stands for a weight class in the names of the voices.
struct PetSize {
    PetWeight weight;
    const char* size;
};
constexpr PetSize kPetSizes[] = {
    {PetWeight::ExtraHeavy, "ExtraLarge"},
    {PetWeight::Heavy, "Large"},
    {PetWeight::Medium, "Medium"},
    {PetWeight::Light, "Small"},
};

void RunAction(const SoundManager::EndAction& action) {
    if (action) action();
}

}  // namespace

// ---- play requests ----

std::string SoundManager::PlaySound(SoundId sound, EndAction endAction, engine::Vector3 spatialPos, bool priority,
                                    bool isMusic) {
    // Items are keyed by their name, which has to equal the name of the SoundId member.
    const std::string name = EnumUtils::ToString(sound);
    auto it = _audioItems.find(name);
    bool on = _sfxOn;
    if (isMusic) {
        // Music obeys its own switch, whatever the effects switch says; without a music manager it
        // counts as on.
        const MusicManager* music = Manager::MusicManager();
        on = music == nullptr || music->MusicOn();
    }
    if (it == _audioItems.end() || !on) {
        // The end action also runs for a request that starts nothing, so a caller waiting for it
        // is not left hanging. It runs before this call returns.
        RunAction(endAction);
        return {};
    }
    // Clip 0 serves PlayFirst and the first pass of FirstThenLoop.
    int index = 0;
    const AudioItem* item = it->second.get();
    if (item != nullptr && !item->Clips.empty()) {
        const int count = static_cast<int>(item->Clips.size());
        // PlayCount is still the number of earlier requests here; with 3 clips and 4 earlier
        // requests the index is 4 % 3 = 1.
        if (item->ClipType == ClipSelectionType::PlayInSequence) index = item->PlayCount % count;
        if (item->ClipType == ClipSelectionType::PlayRandom) index = engine::Random::Range(0, count);
    }
    return PlaySound(sound, index, std::move(endAction), spatialPos, priority);
}

std::string SoundManager::PlaySound(SoundId sound, int index, EndAction endAction, engine::Vector3 spatialPos,
                                    bool priority) {
    // A direct call with an index plays that clip whatever the ClipType, and does not look at the
    // sound switches.
    const std::string name = EnumUtils::ToString(sound);
    auto it = _audioItems.find(name);
    if (it == _audioItems.end()) {
        engine::Log::Warning("Could not Play Sound: " + name + " it has not been loaded.");
        RunAction(endAction);
        return {};
    }
    AudioItem* item = it->second.get();
    if (item == nullptr) {
        engine::Log::Error("Audio Item for Sound: " + name + " is NULL.");
        RunAction(endAction);
        return {};
    }
    if (item->Clips.empty()) {
        engine::Log::Error("Audio Clips empty for Sound: " + name);
        RunAction(endAction);
        return {};
    }
    // The position is written into the shared item, but ApplySpatial copies it to the source
    // below, so a later request does not move this sound.
    if (item->SpatialData && item->SpatialData->Enabled) item->SpatialData->Position = spatialPos;
    // Counted before a slot is taken, so a request that a full pool refuses still advances a
    // sequence.
    ++item->PlayCount;
    const int slot = TakeSlot();
    if (slot < 0) {
        RunAction(endAction);
        return {};
    }
    if (engine::AudioSource* source = SourceAt(slot)) {
        const int count = static_cast<int>(item->Clips.size());
        // Wraps the index into the clip list in both directions: with 3 clips, 7 becomes 1 and -1
        // becomes 2.
        source->SetClip(item->Clips[static_cast<size_t>((index % count + count) % count)]);
        source->SetVolume(item->Volume);
        // FirstThenLoop must not loop its first clip; EndOfPass switches looping on after that
        // pass.
        source->SetLoop(item->Loop && item->ClipType != ClipSelectionType::FirstThenLoop);
        ApplySpatial(*source, item->SpatialData ? &*item->SpatialData : nullptr);
    }
    // The random suffix tells apart several instances of one sound. The id is returned even if
    // StartInstance turns the sound away, so IsPlaying is the test for whether it runs.
    std::string id = name + "_" + Utils::RandomString(10);
    StartInstance(AudioInstance(sound, id, slot, std::move(endAction), priority), false);
    return id;
}

std::string SoundManager::PlaySoundClip(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop,
                                        SpatializeInfo spatialInfo, EndAction endAction, bool priority) {
    // A raw clip has no item, so volume, loop and spatial settings come from the caller, and the
    // effects switch is not consulted.
    const int slot = TakeSlot();
    if (slot < 0) {
        RunAction(endAction);
        return {};
    }
    // Read before the clip is moved into the source, after which the pointer is empty.
    const std::string name = clip ? clip->name() : std::string();
    if (engine::AudioSource* source = SourceAt(slot)) {
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->SetLoop(loop);
        ApplySpatial(*source, &spatialInfo);
    }
    std::string id = name + "_" + Utils::RandomString(10);
    StartInstance(AudioInstance(SoundId::Unkknown, id, slot, std::move(endAction), priority), false);
    return id;
}

std::string SoundManager::PlayPetVoiceSound(PetWeight weight, SoundId sound) {
    auto it = _PetVoiceIds.find(PetVoiceKey(weight, sound));
    // A pair without a voice plays nothing and returns an empty id; the generic sound is not used
    // in its place.
    if (it == _PetVoiceIds.end()) return {};
    return PlaySound(it->second);
}

// ---- instances ----

std::string SoundManager::WhyNotPlayable(SoundId sound) const {
    // Tests without starting anything or taking a slot, and names the first obstacle found.
    auto it = _audioItems.find(EnumUtils::ToString(sound));
    if (it == _audioItems.end() || it->second == nullptr) return "its label is not loaded";
    if (!_sfxOn) return "sound is off";
    if (it->second->Clips.empty()) return "it has no clips";
    if (_availableIndices.empty()) return "the pool of " + std::to_string(kPoolSize) + " sources is full";
    return "";
}

// Slots leave at the front and return at the back, so a freed source rests as long as possible:
// with 4 and 5 queued, a freed 3 comes after both. The taker has to give the slot back, through
// Finish or EndLoop. A full pool gives -1.
int SoundManager::TakeSlot() {
    if (_availableIndices.empty()) return -1;
    const int slot = _availableIndices.front();
    _availableIndices.pop_front();
    return slot;
}

engine::AudioSource* SoundManager::SourceAt(int slot) const {
    // Accepts the -1 of a failed TakeSlot. The result can also be null for a valid slot, because
    // the pool holds weak handles.
    if (slot < 0 || slot >= static_cast<int>(_sources.size())) return nullptr;
    return _sources[static_cast<size_t>(slot)].Get();
}

// Sets every spatial value in both branches, because a pooled source still carries those of its
// previous sound.
void SoundManager::ApplySpatial(engine::AudioSource& source, const SpatializeInfo* info) {
    if (info != nullptr && info->Enabled) {
        source.transform()->SetPosition(info->Position);
        source.SetSpatialBlend(info->SpatialBlend);
        source.SetRolloffMode(info->RolloffMode);
        source.SetMinDistance(info->MinDist);
        source.SetMaxDistance(info->MaxDist);
    } else {
        // Without spatial data the sound is flat: a blend of 0 keeps distance from affecting it.
        source.transform()->SetPosition(transform()->position());
        source.SetSpatialBlend(0.0f);
        source.SetRolloffMode(engine::AudioRolloffMode::Custom);
        source.SetMinDistance(0.0f);
        source.SetMaxDistance(500.0f);
    }
    // Asks the source for its mode, so the curve is set for the flat case and for spatial data
    // that chose Custom.
    if (source.rolloffMode() == engine::AudioRolloffMode::Custom) source.SetCustomRolloffCurve(RollOffCurveOverride);
}

// Takes over the instance together with its slot: it is either filed as active or passed to
// Finish, which frees the slot. A replay is a further pass of an instance that has already
// started.
void SoundManager::StartInstance(AudioInstance instance, bool replay) {
    // While a priority sound plays, other sounds are turned away.
    if (_priorityClips > 0 && !instance.Priority) {
        Finish(std::move(instance), false, replay);
        return;
    }
    // Counted once per instance, not per pass, because Finish subtracts it once.
    if (instance.Priority && !replay) ++_priorityClips;
    engine::AudioSource* source = SourceAt(instance.SourceIndex);
    if (source == nullptr || !source->clip()) {
        engine::Log::Error("Audio Source Not Found: " + instance.InstanceId);
        Finish(std::move(instance), false, replay);
        return;
    }
    // The id and slot are copied first, since the instance is moved into the map below.
    const std::string id = instance.InstanceId;
    const int slot = instance.SourceIndex;
    _activeSources.emplace(id, std::move(instance));
    source->SetTime(0.0f);
    source->Play();
    if (engine::AudioLog::IsEnabled()) engine::AudioLog::Write("[Audio] play " + id + " slot " + std::to_string(slot));
    // The wait outlives nothing it points to: the manager is reached through a weak handle.
    engine::Ref<SoundManager> self(this);
    // The wait is tagged with the instance id, which lets Finish cancel it when the sound is
    // stopped early.
    LumoTween::Wait(source->clip()->length(), [self, id] {
        if (SoundManager* manager = self.Get()) manager->EndOfPass(id);
    }, id);
}

// Decides what follows one clip length: FirstThenLoop starts another pass, a looping source runs
// on, and anything else ends.
void SoundManager::EndOfPass(const std::string& instanceId) {
    auto it = _activeSources.find(instanceId);
    // The instance has ended in the meantime, so there is nothing left to continue.
    if (it == _activeSources.end()) return;
    AudioInstance& instance = it->second;
    ++instance.PlayCount;
    engine::AudioSource* source = SourceAt(instance.SourceIndex);
    auto item = _audioItems.find(EnumUtils::ToString(instance.SoundType));
    if (item != _audioItems.end() && item->second && item->second->ClipType == ClipSelectionType::FirstThenLoop) {
        const auto& clips = item->second->Clips;
        // The clip is chosen only after the first pass; later passes keep it, so the same clip
        // goes on looping.
        if (instance.PlayCount == 1 && source != nullptr) {
            // After the first clip another one loops; an item of one clip loops that one.
            if (clips.size() > 1)
                source->SetClip(clips[static_cast<size_t>(engine::Random::Range(1, static_cast<int>(clips.size())))]);
            source->SetLoop(true);
        }
        // Taken out of the map before the restart: StartInstance files it under the same id, and
        // emplace would not replace an entry still there. The reference above is dead after the
        // erase.
        AudioInstance again = std::move(instance);
        _activeSources.erase(it);
        StartInstance(std::move(again), true);
        return;
    }
    // No new wait is set for a looping sound, so from here on it ends only through a stop call.
    if (source != nullptr && source->loop()) return;
    EndInstance(instanceId, false);
}

// Ends an instance once. forced is true for a stop call and false when the clip has run out.
void SoundManager::EndInstance(const std::string& instanceId, bool forced) {
    auto it = _activeSources.find(instanceId);
    if (it == _activeSources.end()) return;
    // Removed before Finish runs the end action, so an action that stops the same id again finds
    // nothing and cannot free the slot twice.
    AudioInstance instance = std::move(it->second);
    _activeSources.erase(it);
    Finish(std::move(instance), forced, true);
}

// The one place where an instance's slot is returned, used for ended, stopped and refused
// instances alike; started only decides whether the end is logged.
void SoundManager::Finish(AudioInstance instance, bool forced, bool started) {
    // StartInstance turns away only sounds without priority, so each subtraction here has its
    // earlier increment.
    if (instance.Priority) --_priorityClips;
    if (forced) {
        // Cancels the pending end of the pass before the source is stopped.
        LumoTween::KillTweensWithTag(instance.InstanceId);
        if (engine::AudioSource* source = SourceAt(instance.SourceIndex)) source->Stop();
    }
    // Returned before the end action runs, so an action that starts the next sound can find a slot
    // even when the pool was full.
    _availableIndices.push_back(instance.SourceIndex);
    if (started && engine::AudioLog::IsEnabled()) engine::AudioLog::Write("[Audio] end " + instance.InstanceId);
    RunAction(instance.EndAction);
}

// ---- control ----

void SoundManager::StopSound(const std::string& instanceId) {
    // An id that has already ended is ignored further down, so callers may hold on to ids.
    if (instanceId.empty()) return;
    EndInstance(instanceId, true);
}

void SoundManager::StopSounds(SoundId id) {
    // The ids are collected first, because EndInstance erases from the map and end actions may add
    // to it, which would break the loop. An id that ends in the meantime is skipped by
    // EndInstance.
    std::vector<std::string> ids;
    for (const auto& [key, instance] : _activeSources)
        if (instance.SoundType == id) ids.push_back(key);
    for (const auto& key : ids) EndInstance(key, true);
}

void SoundManager::StopAllSounds() {
    // Works on a copy of the ids for the same reason; sounds started by the end actions are not in
    // it and play on.
    std::vector<std::string> ids;
    for (const auto& entry : _activeSources) ids.push_back(entry.first);
    for (const auto& key : ids) EndInstance(key, true);
}

// True from the start until the instance ends, whatever the source itself reports.
bool SoundManager::IsPlaying(const std::string& instanceId) const { return _activeSources.count(instanceId) != 0; }

int SoundManager::SlotOf(const std::string& instanceId) const {
    auto it = _activeSources.find(instanceId);
    return it == _activeSources.end() ? -1 : it->second.SourceIndex;
}

float SoundManager::ItemVolume(const AudioInstance& instance) const {
    auto item = _audioItems.find(EnumUtils::ToString(instance.SoundType));
    // Raw clips and sounds whose label was removed normally have no item, so their factor is
    // measured against 1.
    return (item != _audioItems.end() && item->second) ? item->second->Volume : 1.0f;
}

void SoundManager::AdjustVolume(const std::string& instanceId, float factor) {
    auto it = _activeSources.find(instanceId);
    if (it == _activeSources.end()) return;
    // The factor scales the item's volume, not the current one, so repeated calls do not add up:
    // an item at 0.5 with factor 0.4 plays at 0.2.
    if (engine::AudioSource* source = SourceAt(it->second.SourceIndex)) source->SetVolume(ItemVolume(it->second) * factor);
}

float SoundManager::GetVolumeAdjustment(const std::string& instanceId) const {
    auto it = _activeSources.find(instanceId);
    if (it == _activeSources.end()) return 0.0f;
    const float volume = ItemVolume(it->second);
    const engine::AudioSource* source = SourceAt(it->second.SourceIndex);
    // A silent item would divide by zero; it reports 0 instead.
    if (source == nullptr || engine::Mathf::Approximately(volume, 0.0f)) return 0.0f;
    // The inverse of AdjustVolume: a source at 0.2 with an item volume of 0.5 gives 0.4.
    return source->volume() / volume;
}

// Use the source only while the instance runs; afterwards the slot can go to another sound.
engine::AudioSource* SoundManager::GetAudioSource(const std::string& instanceId) const {
    auto it = _activeSources.find(instanceId);
    return it == _activeSources.end() ? nullptr : SourceAt(it->second.SourceIndex);
}

// Affects later requests only: sounds already playing go on, and the setting is not saved here.
void SoundManager::ToggleSound(bool on) { _sfxOn = on; }

// Gives the caller a looping source without an instance, so the stop and volume calls that work by
// id do not reach it. The caller must return it through EndLoop, or the slot stays taken.
engine::AudioSource* SoundManager::LoopSound(std::shared_ptr<engine::AudioClip> clip, float volume,
                                             SpatializeInfo spatialInfo) {
    if (!clip) return nullptr;
    const int slot = TakeSlot();
    engine::AudioSource* source = SourceAt(slot);
    if (source == nullptr) return nullptr;
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetLoop(true);
    ApplySpatial(*source, &spatialInfo);
    source->Play();
    return source;
}

void SoundManager::EndLoop(engine::AudioSource* source) {
    if (source == nullptr) return;
    source->Stop();
    for (size_t slot = 0; slot < _sources.size(); ++slot) {
        // The slot is found by comparing pointers, as the caller knows only the source.
        if (_sources[slot].Get() != source) continue;
        const int index = static_cast<int>(slot);
        // A slot is queued once, however often its loop is ended.
        for (int queued : _availableIndices)
            if (queued == index) return;
        _availableIndices.push_back(index);
        return;
    }
}

// ---- labels ----

engine::Routine SoundManager::AddLabel(std::string label) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) co_return;
    engine::Ref<SoundManager> self(this);
    std::vector<std::shared_ptr<AudioItem>> loaded;
    bool succeeded = false;
    // The callback writes to locals by reference; they live in the coroutine's frame, which lasts
    // while the load is awaited.
    AssetManager::LoadLabelCallback<AudioItem> done = [&](AsyncResult result,
                                                          std::vector<std::shared_ptr<AudioItem>> items) {
        succeeded = result == AsyncResult::Succeeded;
        loaded = std::move(items);
    };
    engine::Routine load = assets->LoadLabel<AudioItem>(label, std::move(done));
    co_await load;
    // The routine may run on another component and outlive this manager.
    if (!succeeded || self.Get() == nullptr) co_return;
    for (auto& item : loaded) {
        if (!item || item->Name().empty()) continue;
        // The item loaded first keeps the name; a later one is dropped with a warning.
        if (_audioItems.count(item->Name()) != 0) {
            engine::Log::Warning("Label: " + label + " has a duplicate Audion item Id: " + item->Name());
            continue;
        }
        _audioItems.emplace(item->Name(), std::move(item));
    }
}

void SoundManager::RemoveLabel(const std::string& label) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) return;
    for (const auto& name : assets->ReleaseLabel<AudioItem>(label)) {
        if (name.empty()) {
            engine::Log::Warning("An audio item from Label: " + label + " Could not be propperly removed.");
            continue;
        }
        // Sounds already playing keep their source and clip, but ItemVolume falls back to 1 for
        // them.
        _audioItems.erase(name);
    }
}

void SoundManager::PrintLoadedItems() const {
    std::string text = "Loaded Audio Items";
    for (const auto& entry : _audioItems) text += "\n" + entry.first;
    engine::Log::Warning(text);
}

std::shared_ptr<AudioItem> SoundManager::FindItem(const std::string& name) const {
    auto it = _audioItems.find(name);
    return it == _audioItems.end() ? nullptr : it->second;
}

// ---- sequences ----

int SoundManager::PlaySoundSequence(std::vector<SoundId> sounds, EndAction endAction) {
    // The id is the index in the list, and the empty entry reserves it before the routine starts.
    // If the end action starts another sequence at once, this one keeps 0 and the other gets 1.
    const int id = static_cast<int>(_soundSequences.size());
    _soundSequences.emplace_back();
    // The routine runs at once up to its first wait; an end action that starts another sequence
    // then takes the next id.
    engine::RoutineHandle handle = StartRoutine(RunSequence(std::move(sounds), std::move(endAction)));
    // Looked up again by index, because a nested call may have grown the vector and moved its
    // entries.
    _soundSequences[static_cast<size_t>(id)] = handle;
    return id;
}

// Plays the sounds one after another, each without an end action of its own; the sequence's action
// runs after the last.
engine::Routine SoundManager::RunSequence(std::vector<SoundId> sounds, EndAction endAction) {
    for (SoundId sound : sounds) {
        const std::string id = PlaySound(sound);
        co_await engine::EndOfFrame();
        // A sound that did not start, or has already ended, is passed over so that the sequence
        // cannot stall on it.
        if (!IsPlaying(id)) continue;
        engine::Ref<engine::AudioSource> source(GetAudioSource(id));
        while (source && source->isPlaying()) co_await engine::EndOfFrame();
    }
    RunAction(endAction);
}

void SoundManager::StopSoundSequence(int sequenceId) {
    if (sequenceId < 0 || sequenceId >= static_cast<int>(_soundSequences.size())) return;
    // Ends only the routine, so no further sound follows and RunSequence does not reach its end
    // action; the sound it last started is not stopped here. The handle stays in the list, which
    // keeps later ids unchanged.
    StopRoutine(_soundSequences[static_cast<size_t>(sequenceId)]);
}

void SoundManager::StopAllStopSoundSequences() {
    for (int i = 0; i < static_cast<int>(_soundSequences.size()); ++i) StopSoundSequence(i);
}

// ---- life cycle ----

void SoundManager::BuildPool() {
    engine::AudioSource* model = TemplateSource.Get();
    if (model == nullptr) engine::Log::Warning("[SoundMgr] No TemplateSource: the pool's sources keep the defaults.");
    const std::string name = model != nullptr ? model->gameObject()->name() : std::string("AudioSource");
    // A slot number is the source's index in _sources, so numbering goes on from the sources
    // already there.
    const int first = static_cast<int>(_sources.size());
    for (int i = 0; i < kPoolSize; ++i) {
        _sources.emplace_back(CloneSource(model, name + " " + std::to_string(first + i), transform()));
        _availableIndices.push_back(first + i);
    }
}

void SoundManager::FillPetVoices() {
    _PetVoiceIds.clear();
    for (const PetSize& size : kPetSizes) {
        for (const PetVoiceRow& row : kPetVoices) {
            // Heavy with Pet_EatChew gives "PetVoice_Large_Eat_Chew", which is then looked up as
            // the name of a SoundId.
            const std::string voice = std::string("PetVoice_") + size.size + "_" + row.voice;
            _PetVoiceIds.insert_or_assign(PetVoiceKey(size.weight, row.generic),
                                          EnumUtils::ParseEnum<SoundId>(voice, true));
        }
    }
}

engine::Routine SoundManager::Initialize() {
    if (const SaveManager* saves = Manager::SaveManager()) _sfxOn = saves->GetSoundFX();
    // The pool is built once; initialising again refreshes the switch and the voices but keeps the
    // sources.
    if (static_cast<int>(_sources.size()) < kPoolSize) BuildPool();
    FillPetVoices();
    co_await engine::NextFrame();
}

engine::Routine SoundManager::Activiate() {
    // Emptied first, since AddLabel would otherwise refuse the reloaded items as duplicates.
    _audioItems.clear();
    co_await AddLabel("Misc");
}

engine::Routine SoundManager::Shutdown() {
    engine::Log::Error("[SoundMgr] Shutdown is not implemented.");
    HandleFail("Shutdown is not implemented.");
    co_return;
}
