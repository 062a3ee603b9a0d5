#pragma once
// A container that drops objects after a number of taps and refills itself (the beach's coconut
// tree). A refill hangs one copy of a random template at each drop point; taps shake the hanging
// drops and count; at the end of the shake of the tap that reached TapsToDrop they fall, the
// refill timer starts and the oldest lying drops are removed beyond MaxAtOnce per drop point.
//
// States: refilling (not ready, 0.55 s after a refill began) -> hanging and ready (taps counted)
// -> dropped (not ready; a refill starts RefillTime after the last one began). A refill stopped
// by a template without a scene object takes back what it hung and is retried after RefillTime.
//
// Select and CheckDrop are bound in the scene data (the tap's Action calls Select).

#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundId.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "pets/props/SpineUtil.h"
#include "pets/scroll/SceneClickable.h"

namespace engine {
class ObjectTemplate;
}
class LumoTweenSet;
class SceneObject;

class SceneTapToDrop : public SceneClickable {
public:
    static constexpr int FloorMask = 1 << 11;

    // Scene data.
    engine::Ref<SpineUtil> ContainerSpine;
    std::string TapAnim;
    std::string ContainerIdle;
    float IdleSpeed = 1.0f;
    // Each builds a holder with a child that carries the SceneObject (and its SceneMovable).
    std::vector<std::shared_ptr<engine::ObjectTemplate>> Droppables;
    std::vector<engine::Ref<engine::Transform>> DropPoints;
    int TapsToDrop = 3;
    float RefillTime = 10.0f;
    int MaxAtOnce = 2;
    SoundId TapSound = SoundId::Unkknown;
    SoundId FallSound = SoundId::Unkknown;

    void Initialize() override;

    void Select();
    bool CheckDrop();
    void Refill();
    void Shake();
    void Drop();
    void RemoveOldDrops();
    void DespawnAll();

    int Taps() const { return _taps; }
    bool DropReady() const { return _dropReady; }
    int Hanging() const { return static_cast<int>(_readyToDrop.size()); }
    // Drops made and not yet removed, the hanging ones included.
    int Spawned() const { return static_cast<int>(_spawns.size()); }
    // The lying drops that still exist.
    int Dropped() const;
    // The spawned drops' holders, oldest first (empty entries for removed ones).
    std::vector<engine::GameObject*> Holders() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Spawn {
        engine::Ref<engine::GameObject> Holder;
        engine::Ref<::SceneObject> Object;
    };
    // The copy's scene object, or null (the copy destroyed, the failure logged).
    ::SceneObject* SpawnObject(const std::shared_ptr<engine::ObjectTemplate>& droppable, engine::Transform* point);
    void DropOne(::SceneObject* drop);
    void KillSets();

    int _taps = 0;
    bool _dropReady = true;
    std::vector<engine::Ref<::SceneObject>> _readyToDrop;
    std::vector<Spawn> _spawns;
    float _refillTicker = 0.0f;
    std::shared_ptr<LumoTweenSet> _shakeAnim;
    std::vector<std::shared_ptr<LumoTweenSet>> _refillAnim;
    std::shared_ptr<LumoTweenSet> _readyWait;
};
