#pragma once
// The treat machine of the feeding place: its container of treats, filled once after entry (set
// "fill": ten drops of three, the pile frozen at 3 s) and shaken whenever a treat is dispensed
// (set "settle"). Container treats sit on physics layer 0, so the treat ray never picks them.
// The container treats are held by weak handle: one destroyed meanwhile is skipped.

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class FeedLocation;
class PetTreat;

class TreatDispenser : public engine::Component {
public:
    static constexpr int kDrops = 10;
    static constexpr int kTreatsPerDrop = 3;

    // Scene data.
    engine::Ref<FeedLocation> Location;
    engine::Ref<engine::Transform> Container;
    std::vector<engine::Ref<engine::Transform>> SpawnTargets;  // at least three
    engine::Ref<engine::Transform> Floor;

    // Drops treats drawn from `ids` into the container; an empty list drops nothing.
    void SpawnContainerTreats(const std::vector<std::string>& ids);
    // Shakes the container; refused while a shake's kick runs. Ends a fill still dropping.
    void ShuffleTreats();
    void SpawnTreat(const std::string& id, int target);
    // Freezes the pile.
    void DeactivatePhysics();

    bool Ready() const { return _ready; }
    bool Filling() const { return _fill && _fill->Active(); }
    // The container treats that still exist.
    std::vector<PetTreat*> ContainerTreats() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetPhysics(bool kinematic);
    void ResetFloor();

    std::shared_ptr<LumoTweenSet> _fill;
    std::vector<engine::Ref<PetTreat>> _treats;
    engine::Vector3 _floorReset;
    bool _ready = true;
};
