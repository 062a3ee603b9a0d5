/*
 * Ties an item to its scene object and scene, and names the object that is moved with it.
 * BaseInitialize copies the scene from the scene object, so that object's Scene must be set before
 * the call. On destruction the item leaves its stack through the scene.
 */
#include "pets/scroll/SceneStackable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"

ScrollScene* SceneStackable::Scene() const {
    if (_obj && _obj->Scene) return _obj->Scene.Get();
    return _scene.Get();
}

std::string SceneStackable::ObjectName() const {
    if (_obj) return _obj->gameObject()->name();
    engine::Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject()->name() : gameObject()->name();
}

engine::GameObject* SceneStackable::MoveTarget() const {
    SceneObject* object = _obj.Get();
    if (object == nullptr) return gameObject();
    // A movable without a MoveTarget moves its own game object.
    if (SceneMovable* movable = object->Movable.Get())
        return movable->MoveTarget ? movable->MoveTarget.Get() : movable->gameObject();
    return object->gameObject();
}

void SceneStackable::BaseInitialize(SceneObject* sceneObject) {
    engine::Log::Info("[ScrollScene] Initializing Movable: " + (sceneObject != nullptr ? sceneObject->Id : std::string()));
    _obj = sceneObject;
    // With a null object the earlier scene stays as it was.
    if (sceneObject != nullptr) _scene = sceneObject->Scene;
    Collider = GetComponent<engine::BoxCollider>();
    Initialize();
}

void SceneStackable::OnDestroy() {
    if (ScrollScene* scene = Scene()) scene->CheckDisturbStack(this);
}
