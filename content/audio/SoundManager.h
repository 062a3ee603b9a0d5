#pragma once
// SoundManager: plays every sound of the app, music tracks included, on a fixed pool of 20
// audio sources made at initialisation as clones of TemplateSource.
//
// A sound is a SoundId; what it sounds like is the AudioItem of the same name, loaded with a
// label of the content catalogue (AddLabel; "Misc" is added at activation and kept). Every play
// request returns an instance id ("" when nothing started) by which the sound is stopped or
// its volume changed. An instance's end action runs exactly once: when its sound ends, when it
// is stopped, or at once when the request starts nothing (so a button whose click waits for its
// release sound clicks also with sound effects off). End actions run last, and may request or
// stop sounds themselves.
//
// The end of a pass is timed by a tween wait of the clip's length tagged with the instance id
// (LumoTween::Wait), not by polling the source.
//
// With the audio log on (--log-audio) an instance logs "[Audio] play <id> slot <n>" when it
// starts and "[Audio] end <id>" when it ends.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/audio/AudioInstance.h"
#include "content/audio/AudioItem.h"
#include "content/audio/PetVoiceKey.h"
#include "content/audio/SoundId.h"
#include "content/audio/SpatializeInfo.h"
#include "content/tables/PetsData.h"
#include "core/managers/ManagerBase.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"

class SoundManager : public ManagerBase {
public:
    using EndAction = std::function<void()>;

    static constexpr int kPoolSize = 20;

    // Scene data: the source every slot is cloned from, and the distance curve of items whose
    // roll-off is the custom one.
    engine::Ref<engine::AudioSource> TemplateSource;
    engine::AnimationCurve RollOffCurveOverride;

    // The sound-effects switch, read from the device save at initialisation.
    bool SFXOn() const { return _sfxOn; }
    // Why PlaySound would start nothing for this sound: "its label is not loaded", "sound is
    // off", "it has no clips", "the pool of 20 sources is full"; "" when it would play.
    std::string WhyNotPlayable(SoundId sound) const;
    void SetSFXOn(bool on) { _sfxOn = on; }

    // The main request: the item named after `sound`. Returns "" silently when the item is not
    // loaded or the switch is off (MusicManager::MusicOn with isMusic, else SFXOn); otherwise
    // chooses the clip by the item's ClipType and goes on as the by-number request.
    std::string PlaySound(SoundId sound, EndAction endAction = {}, engine::Vector3 spatialPos = engine::Vector3(),
                          bool priority = false, bool isMusic = false);
    // Plays clip `index` (modulo the clip count) of the item, whatever its ClipType and the
    // switches.
    std::string PlaySound(SoundId sound, int index, EndAction endAction, engine::Vector3 spatialPos, bool priority);
    // A clip that is no item; the id is the clip's name, "_" and 10 letters.
    std::string PlaySoundClip(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop,
                              SpatializeInfo spatialInfo, EndAction endAction, bool priority);
    // The main request for the voice of that weight class ("" for a pair the table lacks).
    std::string PlayPetVoiceSound(PetWeight weight, SoundId sound);

    // Ends the instance at once; an empty or unknown id does nothing.
    void StopSound(const std::string& instanceId);
    // Ends every active instance of that sound, whoever started it.
    void StopSounds(SoundId id);
    void StopAllSounds();
    // Whether the id names an active instance.
    bool IsPlaying(const std::string& instanceId) const;

    // The instance's source volume becomes the item's Volume times factor.
    void AdjustVolume(const std::string& instanceId, float factor);
    // The factor of AdjustVolume; 0 for an unknown id.
    float GetVolumeAdjustment(const std::string& instanceId) const;
    // The instance's source, or null for an empty or unknown id.
    engine::AudioSource* GetAudioSource(const std::string& instanceId) const;

    // Sets SFXOn; playing sounds are not touched and nothing is saved.
    void ToggleSound(bool on);

    // Loops the clip on a free slot outside the instance bookkeeping; null when the clip is
    // null or no slot is free. EndLoop stops such a source and frees its slot.
    engine::AudioSource* LoopSound(std::shared_ptr<engine::AudioClip> clip, float volume, SpatializeInfo spatialInfo);
    void EndLoop(engine::AudioSource* source);

    // Loads the label's items (AssetManager::LoadLabel) into the item map; a routine the caller
    // may wait for. It ends also when the label fails to load.
    engine::Routine AddLabel(std::string label);
    // Releases the label and forgets its items' names.
    void RemoveLabel(const std::string& label);
    // Logs, as a warning, "Loaded Audio Items" and every loaded name.
    void PrintLoadedItems() const;
    // The loaded item of that name, or null.
    std::shared_ptr<AudioItem> FindItem(const std::string& name) const;

    // Plays the sounds one after another (main requests), then runs the end action. Returns the
    // sequence id: the number of sequences started before.
    int PlaySoundSequence(std::vector<SoundId> sounds, EndAction endAction);
    // Stops the sequence; its current sound goes on and its end action never runs.
    void StopSoundSequence(int sequenceId);
    void StopAllStopSoundSequences();

    engine::Routine Initialize() override;
    engine::Routine Activiate() override;
    // Not supported: fails the manager.
    engine::Routine Shutdown() override;

    // Free slots, in the order they will be taken.
    const std::deque<int>& AvailableIndices() const { return _availableIndices; }
    int ActiveCount() const { return static_cast<int>(_activeSources.size()); }
    // The slot of an active instance, or -1.
    int SlotOf(const std::string& instanceId) const;

private:
    void BuildPool();
    void FillPetVoices();
    // Starting an instance, the end of a pass, the end of an instance.
    void StartInstance(AudioInstance instance, bool replay);
    void EndOfPass(const std::string& instanceId);
    void EndInstance(const std::string& instanceId, bool forced);
    // Ends an instance already out of the active map: its slot back to the queue, its end action
    // last. `started`: it played, so its end is logged.
    void Finish(AudioInstance instance, bool forced, bool started);
    // The item's Volume, 1 when the item is not loaded.
    float ItemVolume(const AudioInstance& instance) const;
    void ApplySpatial(engine::AudioSource& source, const SpatializeInfo* info);
    int TakeSlot();
    engine::Routine RunSequence(std::vector<SoundId> sounds, EndAction endAction);
    engine::AudioSource* SourceAt(int slot) const;

    std::map<std::string, std::shared_ptr<AudioItem>> _audioItems;
    std::vector<engine::Ref<engine::AudioSource>> _sources;
    std::deque<int> _availableIndices;
    std::map<std::string, AudioInstance> _activeSources;
    std::vector<engine::RoutineHandle> _soundSequences;
    std::unordered_map<PetVoiceKey, SoundId, PetVoiceKey::Hash> _PetVoiceIds;
    int _priorityClips = 0;
    bool _sfxOn = true;
};
