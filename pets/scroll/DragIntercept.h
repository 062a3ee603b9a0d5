#pragma once
// A drop target of a scroll scene (a seat, a bathroom, a scale, ...): a carried pet or prop that
// it accepts snaps onto its platform; let go there, the target takes it with a hop-in, holds it
// until it is picked up again and makes a held pet react. Subclasses override the virtual
// operations to run their own activity with the held object.
//
// Held objects are Refs: a held object that is destroyed leaves the target empty (IsFull false).

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/scroll/InterceptSize.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine
class LumoTweenSet;
class PetDrag;
class SceneMovable;

class DragIntercept : public engine::Component {
public:
    // Scene data.
    bool AcceptPets = false;
    bool AcceptsObjects = false;
    InterceptSize AcceptsObjectsOfSize = InterceptSize::None;
    int CustomObjIndex = 0;
    engine::Ref<engine::Transform> TargetPlatform;
    engine::Ref<engine::Transform> InterceptTarget;
    bool HideObjShadow = false;
    PetReactTrigger _petReactTrigger = PetReactTrigger::None;
    engine::Color _shadow = engine::Color::White();

    bool IsHighlighted = false;

    engine::Vector3 Pos() const;
    SceneMovable* Load() const { return _obj.Get(); }
    bool IsPetHeld() const { return _isPet && _pet; }
    engine::GameObject* Highlight() const { return _highlight.Get(); }
    const std::shared_ptr<LumoTweenSet>& ObjectAnim() const { return _objectAnim; }

    // Whether the target takes this movable by kind (pet or prop) and size class.
    bool Accepts(const SceneMovable& movable) const;

    virtual bool IsFull() const;
    // The child let go while the object was snapped here.
    virtual void InterceptObject(SceneMovable* movable);
    // Takes an object that was not dragged here, where it stands.
    virtual void NonDragInterceptObject(SceneMovable* movable);
    // Lets the held object go (whatever is passed).
    virtual void ReleaseObject(SceneMovable* movable);
    virtual void OnDragSnapped(SceneMovable*) {}
    virtual void InterceptAnimation(std::function<void()> endAction);
    virtual void OnInterceptAnimationDone() {}

    // Records the held object and starts or stops the held pet's reaction.
    void SetObject(SceneMovable* movable);
    void ToggleCollider(bool active);
    void ShowHighlight();
    void RemoveHighlight();
    void UpdateObjectAdjustment(float v);

protected:
    // Holds the object as SetObject does, but starts no reaction (a held pet's is still stopped).
    void HoldWithoutReaction(SceneMovable* movable);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<SceneMovable> _obj;
    bool _isPet = false;
    engine::Ref<PetDrag> _pet;
    std::shared_ptr<LumoTweenSet> _objectAnim;
    engine::Ref<engine::GameObject> _highlight;
};
