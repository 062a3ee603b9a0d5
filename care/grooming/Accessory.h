#pragma once
// A decoration (a hat, the bow tie, the flower). Dragged over a fitting decoration spot of the
// pet its model snaps there by the spot's placement for its kind, hiding the pet's own hat (head
// spot) or necklace (chest spot) and any accessory already sitting there; moved off again, that
// is shown again. Dropped on a spot it stays (sending a previous one back); dropped elsewhere it
// flies back to the table (RetunAccessory, set "GroomingItemReturn" + its name). A tap gives it
// another of its colours.

#include "care/grooming/GroomingItem.h"
#include "engine/math/Quaternion.h"

namespace Grooming {

class Accessory : public GroomingItem {
public:
    engine::Ref<engine::Transform> _accessoryItem;

    void Reset() override;
    void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void DragStart(const engine::Vector3& screenPos, const engine::Vector3& hitPos) override;
    void DragEnd(const engine::Vector3& screenPos) override;
    void RetunAccessory(const engine::Vector3& screenPos);
    // The first spot it touches, or none.
    GroomingPetEffect* GetCurrentEffect() const;
    // The spot it hovers over or sits on.
    GroomingPetEffect* ObjectPositionEffect() const { return _objectPositionEffect.Get(); }
    // The model's authored place under the rotation object (recorded at start).
    void RecordOriginal();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowOwn(GroomingPetEffect* spot, bool shown) const;
    void Place(GroomingPetEffect* spot, float blend);
    void ForEachDecorationSpot(bool highlight) const;

    float _originalScale = 1.0f;
    engine::Quaternion _originalRotation = engine::Quaternion::Identity();
    engine::Vector3 _originalPosition;
    engine::Ref<GroomingPetEffect> _objectPositionEffect;
    bool _recorded = false;
};

}  // namespace Grooming
