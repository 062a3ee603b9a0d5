#pragma once
// Base of everything that lives in a scene (GameObject and Component). Gives a name, a unique
// instance id, the liveness flag behind Ref<T>, and the destruction calls.
//
// Destruction is deferred: Destroy(obj) marks the object and it is really destroyed at the end of
// the current frame (or of the next frame when called between frames); until then it reads as
// alive and keeps receiving calls. DestroyImmediate destroys at once. Destroying a GameObject
// destroys its children: first OnDisable on every enabled component of the subtree (hierarchy
// order, parent first), then OnDestroy on every component that got Awake (same order), then the
// memory is freed and every Ref to the subtree reads as gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectLife.h"

namespace engine {

class GameObject;
class Component;


class Object {
public:
    virtual ~Object();
    // Objects live in ObjectMemory (the size is the object's own, through the virtual destructor;
    // no object type asks for more than its alignment).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its GameObject's name.
    virtual const std::string& name() const { return _name; }
    virtual void SetName(const std::string& name) { _name = name; }

    // Unique and increasing within its engine; every engine counts from 1, so two runs of one
    // script give their objects the same ids.
    int GetInstanceID() const { return _instanceId; }

    // Demangled class name without the "engine::" prefix, e.g. "Transform", "PetController".
    virtual std::string TypeName() const;

    // True once Destroy has been called and the destruction has not happened yet.
    bool IsDestroyPending() const { return _destroyQueueIndex >= 0; }

    // Destroys a GameObject (with its children) or a Component at the end of the frame in which
    // `delay` seconds of game time have passed. Null and repeated calls are harmless; the
    // earliest due time wins. The Transform cannot be destroyed alone (logged).
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);

    // Moves a root GameObject (or the GameObject of a component on a root) to the scene
    // "DontDestroyOnLoad", which is never unloaded. A non-root object is refused with a warning.
    static void DontDestroyOnLoad(Object* obj);

    // Objects of loaded scenes (the "DontDestroyOnLoad" scene included), in scene order and
    // hierarchy order. By default only objects active in the hierarchy; a component's enabled
    // flag does not matter. T is GameObject or a Component type; base classes match.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Weak-handle support for Ref<T>.
    const std::shared_ptr<detail::ObjectLife>& Life() const;

    // The object as a GameObject or a Component, or nullptr; no cast chain.
    GameObject* AsGameObject();
    Component* AsComponent();

protected:
    explicit Object(std::string name = {});

    // Walks objects of loaded scenes, see FindObjectsOfType.
    static void CollectGameObjects(bool includeInactive, std::vector<GameObject*>& out);
    static void CollectComponents(bool includeInactive, bool (*match)(Component*), std::vector<Component*>& out);

private:
    friend class EngineState;

    friend class GameObject;
    friend class Component;

    std::string _name;
    int _instanceId;
    int _destroyQueueIndex = -1;  // its entry in the engine's destroy queue, or -1
    bool _isGameObject = false;
    bool _isComponent = false;
    mutable std::shared_ptr<detail::ObjectLife> _life;  // created on the first Ref
};

}  // namespace engine
