#pragma once
// An object of a scroll scene that the child can touch. It announces itself once to the active
// scene (signal NewEnvObject), links its companions on the same object when the scene takes it
// (SceneClickable for taps, SceneMovable for dragging, SceneStackable for stacking), owns the drop shadow, switches the
// object's colliders and keeps its renderers depth-sorted by the room's depth rule.
//
// Announcement: either the scene's initialisation pass (SendRegisterSignal, for every object that
// exists then) or the object's own first frame once the active scene is initialised; never twice.

#include <functional>
#include <vector>

#include "content/audio/SoundId.h"
#include "core/shadows/IShadowedObject.h"
#include "core/shadows/ShadowComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "pets/scroll/SceneMovable.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine
class SceneClickable;
class SceneStackable;
class ScrollScene;

class SceneObject : public engine::Component, public IShadowedObject {
public:
    // Scene data.
    std::string Id;                                // the object's name for logs
    engine::Ref<engine::Collider> NavCollider;     // footprint of landing checks
    engine::Ref<engine::Component> NavObstacle;    // keeps pets from walking through it
    engine::Ref<engine::Collider> ObjCollider;     // the touch collider, on the layer "SceneObject"
    bool SortSprites = true;
    SoundId pickUpSFX = SoundId::Unkknown;

    // The movable on this object; linked when the scene takes the object (the scene data may set
    // it before).
    engine::Ref<SceneMovable> Movable;
    // The scroll scene it belongs to, once taken.
    engine::Ref<ScrollScene> Scene;
    // While true the renderers are not re-sorted.
    bool HaltSpriteOrder = false;
    // Half extents of NavCollider's bounds.
    engine::Vector3 ColliderExtents;

    ShadowComponent* Shadow() const { return _shadow.Get(); }
    void SetShadow(ShadowComponent* shadow) { _shadow = shadow; }
    SceneClickable* Clickable() const { return _click.Get(); }
    // Its stacking companion (on this object or its first active descendant with one), or null.
    SceneStackable* Stackable() const { return _stack.Get(); }
    bool IsStackable() const { return static_cast<bool>(_stack); }
    bool Announced() const { return _signalRegisterSent; }
    const std::vector<engine::Ref<engine::Renderer>>& Sprites() const { return _sprites; }
    const std::vector<int>& Orders() const { return _order; }

    // Sends NewEnvObject with this object unless it was sent before.
    void SendRegisterSignal();
    // The scene's handler of NewEnvObject calls it: links the scene, the shadow and the
    // companions, then collects and sorts the renderers.
    virtual void Initialize(ScrollScene* scene);
    // Leave-scene hook.
    virtual void Terminate() {}

    void StartDrag(const engine::Vector3& position);
    void Drag(const engine::Vector3& position, const engine::Vector3& delta);
    void EndDrag(const engine::Vector3& position);
    void Touch(const engine::Vector3& position, const engine::Vector3& hitPoint);
    void Tap(const engine::Vector3& position, const engine::Vector3& hitPoint);
    void EnableColliders(bool enable);

    // Collects every renderer below the object (inactive ones included) with its offset above
    // the lowest order among the enabled ones, then runs the callback (always, when given).
    void LoadSprites(std::function<void()> done = {});
    // Sets every present renderer's order from the object's z and the scene's back wall.
    void UpdateSpriteOrder();

    engine::Transform* ShadowedTransform() const override;

protected:
    // The first-frame announcement.
    void Start() override;

private:
    engine::Ref<ShadowComponent> _shadow;
    engine::Ref<SceneClickable> _click;
    engine::Ref<SceneStackable> _stack;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    std::vector<int> _order;
    bool _signalRegisterSent = false;
};
