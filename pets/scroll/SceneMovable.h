#pragma once
// The drag side of a scene object: what is moved (MoveTarget), its size class for drop targets,
// and the drag life cycle the scroll scene drives: idle -> dragged (OnDragStart) -> drag ended
// (OnDragEnd) -> tossed (IsInNaturalDrop) -> landed (Hit) -> EndDrop. The pet's PetDrag and the
// props derive from it and override the virtual operations, each running the base's first.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/InterceptSize.h"

namespace engine {
class GameObject;
}
class DragIntercept;
class LumoTweenSet;
class SceneObject;
class ScrollScene;

class SceneMovable : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> MoveTarget;  // empty: this object
    InterceptSize Size = InterceptSize::None;
    int CustomObjIndex = 0;
    bool AllowMovement = true;

    // Habitat tiles it was placed in and is in now (-1: none).
    int startHabitatIndex = -1;
    int currentHabitatIndex = -1;
    engine::Ref<::SceneObject> SceneObject;
    std::shared_ptr<LumoTweenSet> DropAnimation;  // its running toss
    bool IsPet = false;
    // The drop target that holds it (empty when none, or when that target is gone).
    engine::Ref<DragIntercept> InterceptedBy;

    engine::Vector3 DragVelocity() const { return _dragVelocity; }
    // Caps y at 2 from above and x to [-3, 3].
    void SetDragVelocity(const engine::Vector3& velocity);
    bool IsIntercepted() const { return static_cast<bool>(InterceptedBy); }
    bool IsDragged() const { return _dragged; }
    bool EndedDrag() const { return _endedDrag; }
    bool IsAbleToDrop() const { return _isAbleToDrop; }
    void SetIsAbleToDrop(bool able) { _isAbleToDrop = able; }
    bool IsInNaturalDrop() const { return _isInNaturalDrop; }
    void SetIsInNaturalDrop(bool on) { _isInNaturalDrop = on; }
    bool CanMove() const { return AllowMovement && !_isInNaturalDrop; }
    ScrollScene* Scene() const;

    // Links the scene object, makes an empty MoveTarget this object, then runs Initialize.
    void BaseInitialize(::SceneObject* sceneObject);

    virtual void Initialize() {}
    virtual void OnDragStart(const engine::Vector3& position);
    virtual void OnDrag(const engine::Vector3& position, const engine::Vector3& delta);
    virtual void OnDragEnd(const engine::Vector3& position);
    virtual engine::Vector3 DropTargetOverride(const engine::Vector3& target) { return target; }
    // Its toss has ended.
    virtual void EndDrop();
    // The moment of landing.
    virtual void Hit() {}

    // Puts MoveTarget there and re-sorts the scene object's renderers.
    void SetObjectPosition(const engine::Vector3& position);
    void EnableColliders();
    void DisableColliders();

protected:
    void SetDragged(bool dragged) { _dragged = dragged; }
    void SetEndedDrag(bool ended) { _endedDrag = ended; }

private:
    engine::Vector3 _dragVelocity;
    bool _dragged = false;
    bool _endedDrag = false;
    bool _isAbleToDrop = true;
    bool _isInNaturalDrop = false;
};
