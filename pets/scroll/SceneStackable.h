#pragma once
// The stacking side of a scene object: its kind, its place in a correctly built stack, the size
// at which a snowman is judged, and its own collider on the layer "SceneStackable". It belongs to
// at most one stack (CurrentStack, empty when free) and leaves it when destroyed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pets/scroll/StackType.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine
class SceneObject;
class ScrollScene;

class SceneStackable : public engine::Component {
public:
    // Scene data.
    StackType CompatibleType = StackType::Small;
    int CorrectOrder = 0;   // 0 = base
    int FinishedSize = 0;   // item count at which a Snowman stack is judged

    bool SnappedToStack = false;  // held over a stack while carried
    std::string CurrentStack;     // empty when free
    engine::Ref<engine::BoxCollider> Collider;

    SceneObject* MyObject() const { return _obj.Get(); }
    ScrollScene* Scene() const;
    // Its scene object's name (the parent's while that is being destroyed first).
    std::string ObjectName() const;
    bool IsCompatible(StackType type) const { return type == CompatibleType; }
    // The object that moves with it: its movable's MoveTarget, else its scene object's object.
    engine::GameObject* MoveTarget() const;

    // Called by its scene object's initialisation.
    void BaseInitialize(SceneObject* sceneObject);
    virtual void Initialize() {}

protected:
    void OnDestroy() override;

private:
    engine::Ref<SceneObject> _obj;
    engine::Ref<ScrollScene> _scene;  // kept: a destruction may take the scene object first
};
