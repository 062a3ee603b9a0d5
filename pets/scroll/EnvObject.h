#pragma once
// An environment object: an older, simpler kind of scene object. Pets investigate it (with an
// InvestigateComponent beside it) at its MoveTarget; it defines the engaged-object protocol, by
// which an object keeps a pet busy and lets it go again (no object here engages a pet); and it is
// the unit of a scroll scene's spawn sets. It sorts its own sprites by the room's depth rule when
// SpriteOrderManager is set. It does not join the scene's list of scene objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Renderer;
}  // namespace engine
class EnvObjectContainer;
class LumoTweenSet;
class PetController;
class ScrollScene;
class ShadowComponent;
class SpawnSet;

class EnvObject : public engine::Component {
public:
    using EndAction = std::function<void()>;

    // Scene data.
    engine::Ref<engine::BoxCollider> Collider;
    bool SpriteOrderManager = false;
    engine::Ref<engine::GameObject> MoveTargetOverride;
    engine::Ref<ShadowComponent> ShadowManager;
    engine::Ref<EnvObjectContainer> Container;
    bool AllowPetDisengage = false;
    float MinDisengageTime = 0.0f;
    float MaxDisengageTime = 0.0f;

    std::shared_ptr<LumoTweenSet> DropAnimation;
    bool SnappedToStack = false;
    bool Stackable = false;
    engine::Vector3 ColliderExtents;
    engine::Ref<EnvObject> MyInterceptedObject;

    // MoveTargetOverride when set, else this object.
    engine::GameObject* MoveTarget() const {
        engine::GameObject* target = MoveTargetOverride.Get();
        return target != nullptr ? target : gameObject();
    }
    // The object destroyed with it: its container's, else its own.
    engine::GameObject* ContainerObject() const;
    engine::Vector3 DragVelocity() const { return _dragVelocity; }
    // Caps y at 2 from above (not from below) and x to [-3, 3].
    void SetDragVelocity(const engine::Vector3& velocity);
    bool IsPet() const { return false; }
    bool BelongsToSpawnSet() const { return !_spawnSet.expired(); }
    std::shared_ptr<SpawnSet> Spawner() const { return _spawnSet.lock(); }
    // Its spawn set's name, or empty.
    std::string SpawnerSource() const;
    ScrollScene* Scene() const { return _map.Get(); }
    const std::vector<engine::Ref<engine::Renderer>>& Sprites() const { return _sprites; }
    const std::vector<int>& Orders() const { return _order; }
    const std::shared_ptr<LumoTweenSet>& DisengageWait() const { return _disengageWaitAnim; }

    virtual bool Engageable() const { return false; }
    virtual void Initialize(ScrollScene* scene);
    virtual void Terminate();
    virtual void StartDrag(const engine::Vector3&) {}
    virtual void Drag(const engine::Vector3&, const engine::Vector3&) {}
    virtual void EndDrag(const engine::Vector3&) {}
    virtual void EndDrop();
    // Engages the pet (its behaviour off); with AllowPetDisengage it is let go after a random
    // wait in [MinDisengageTime, MaxDisengageTime].
    virtual void Engage(PetController* pet, bool immediate);
    virtual void Disengage(PetController* pet, bool immediate, EndAction endAction = {});
    virtual void FinishDisengage(PetController* pet, bool immediate, EndAction endAction = {});
    virtual void ApplySpawnSettings(const std::string&) {}

    void UpdateSpriteOrder() { SetSpriteOrder(); }
    void SetSpriteOrder();
    // Moves MoveTarget there and re-sorts.
    void SetObjectPosition(const engine::Vector3& position);
    void SetShadowPosition(const engine::Vector3& position);
    // The highest sorting order among the renderers (the lowest int without any).
    int GetMaxSpriteOrder() const;
    std::string GetStackID(const std::string& stackTag);
    void EnableColliders();
    void DisableColliders();
    // Out of its spawn set without destruction; its container (or, without one, the object
    // itself) is destroyed; then Terminate.
    void RemoveFromScene();
    void SetSpawner(const std::shared_ptr<SpawnSet>& set) { _spawnSet = set; }
    // Collects every renderer below (inactive ones included) with its offset; none switches
    // SpriteOrderManager off. Logs the listing.
    void LoadSprites();

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    std::vector<int> _order;
    engine::Ref<ScrollScene> _map;
    std::shared_ptr<LumoTweenSet> _disengageWaitAnim;
    std::weak_ptr<SpawnSet> _spawnSet;
    engine::Vector3 _dragVelocity;
};
