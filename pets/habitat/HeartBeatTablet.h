#pragma once
// The heart-beat tablet, a carried prop: held over a pet (four short rays from the tablet), it
// freezes the pet, glides over it and beats by the pet's weight class; "Heart_Monitor" (0 points)
// is recorded each time a new pet becomes the target. With no pet under it any more, the last pet
// gets its behaviour back, the beat stops and new targets wait 0.25 s. Dropping the tablet runs
// that same step, so no pet is left frozen.

#include <memory>

#include "content/audio/SoundId.h"
#include "content/tables/PetsData.h"
#include "engine/core/Ref.h"
#include "content/tables/CharacterAnimationData.h"
#include "pets/scroll/SceneMovable.h"

class HeartBeatTabletFX;
class LumoTweenSet;
class PetController;

class HeartBeatTablet : public SceneMovable {
public:
    engine::Ref<HeartBeatTabletFX> HeartBeatFX;  // scene data

    // The heartbeat of a weight class.
    struct Beat {
        SoundId sound;
        float beatsPerSecond;
    };
    static Beat BeatOf(PetWeight weight);
    // The pet's animation for a rate: 1.25 or more LookUp, 0.75 or more Happy, else Sit.
    static AnimType AnimationFor(float beatsPerSecond);

    PetController* Target() const { return _petTarget.Get(); }
    PetController* LastTarget() const { return _lastPetTarget.Get(); }
    bool AllowPet() const { return _allowPet; }

    void OnDragStart(const engine::Vector3& position) override;
    void OnDrag(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    void EndDrop() override;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* Moved() const;
    void LookForPet();
    void SetTarget(PetController* pet);
    void Monitor();
    void PlayHeartbeat(PetController* pet);
    void StopEffect();
    void StopSound();

    engine::Ref<PetController> _petTarget;
    engine::Ref<PetController> _lastPetTarget;
    bool _hadPetTarget = false;
    bool _allowPet = true;
    SoundId _sound = SoundId::Unkknown;
    std::shared_ptr<LumoTweenSet> _refusal;
};
