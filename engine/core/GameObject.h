#pragma once
// GameObject: a named object of a scene with a Transform (always its first component) and any
// number of components. Created with GameObject::Create; destroyed with Object::Destroy.
//
// Component lookups use dynamic_cast, so a base class finds its subclasses. The "InChildren"
// lookups search this object and its descendants depth first; the "InParent" lookups this object
// and its ancestors. Without includeInactive they see only objects active in the hierarchy.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformCore.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object at the root of the scene being built (inside a scene builder) or else
    // of the active scene. Returns nullptr (logged) when no engine is running.
    static GameObject* Create(const std::string& name = "GameObject");
    // A new object under `parent` with identity local position, rotation and scale; a null parent
    // gives a root object.
    static GameObject* Create(const std::string& name, Transform* parent);
    // The same with a transform of kind T (Transform or a subclass, e.g. RectTransform) from the
    // start: GameObject::Create<RectTransform>("Panel", canvas->transform()).
    template <class T>
    static GameObject* Create(const std::string& name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, T>, "Create<T> needs a Transform type");
        return CreateWith(name, parent, [](GameObject* go) -> Transform* { return go->MakeTransform<T>(); });
    }

    // The first active object with that name in the loaded scenes, or nullptr. A name with "/"
    // is a path from a root object ("Canvas/Panel/Button"); a leading "/" is allowed.
    static GameObject* Find(const std::string& name);

    const std::string& tag() const { return _tag; }
    void SetTag(const std::string& tag) { _tag = tag; }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    // 0..31; other values are refused with a log line.
    void SetLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    // Adds a component built with `args`. On an active object it gets Awake and (if enabled)
    // OnEnable before this returns. Adding a Transform subclass (e.g. a RectTransform) makes it
    // the object's transform, keeping the local values, parent, children and sibling place; the
    // plain Transform is not freed: it stays with the object and acts on the same pose, so a
    // Transform* taken before stays usable (prefer choosing the kind when the object is made,
    // e.g. RectTransform::Create). A second Transform subclass, or a plain Transform, is refused
    // (nullptr, logged). Returns nullptr when the object is being destroyed, or when the
    // component destroyed itself in Awake.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // All components in order; the first is the Transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class EngineState;
    friend class Component;
    friend class Transform;
    friend class Scene;

    using Match = bool (*)(Component*);

    explicit GameObject(const std::string& name);
    static GameObject* CreateWith(const std::string& name, Transform* parent, Transform* (*make)(GameObject*));
    // Makes the object's transform (a Transform or a subclass) and puts it first.
    template <class T>
    T* MakeTransform();

    bool CanAddComponent() const;
    Component* AttachComponent(std::unique_ptr<Component> component);
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);
    Component* FindComponent(Match match) const;
    void FindComponents(Match match, std::vector<Component*>& out) const;
    Component* FindInChildren(Match match, bool includeInactive) const;
    void FindAllInChildren(Match match, bool includeInactive, std::vector<Component*>& out) const;
    Component* FindInParent(Match match, bool includeInactive) const;
    void FindAllInParent(Match match, bool includeInactive, std::vector<Component*>& out) const;

    // Set while a component is being constructed, so its constructor sees its GameObject.
    struct ConstructingScope {
        explicit ConstructingScope(GameObject* owner);
        ~ConstructingScope();
        GameObject* previous;
    };
    static GameObject* s_constructing;

    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    int _objectSlot = -1;  // in the engine's object list
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    // Declared before the components: the transforms act on it until they go.
    std::unique_ptr<detail::TransformCore> _transformCore;
    std::vector<std::unique_ptr<Transform>> _retiredTransforms;  // plain ones taken over
    std::vector<std::unique_ptr<Component>> _components;
};

namespace detail {
template <class T>
bool IsA(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
}
template <class T>
std::vector<T*> CastAll(const std::vector<Component*>& in) {
    std::vector<T*> out;
    out.reserve(in.size());
    for (Component* c : in) out.push_back(static_cast<T*>(dynamic_cast<T*>(c)));
    return out;
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if (!CanAddComponent()) return nullptr;
    std::unique_ptr<T> component;
    {
        ConstructingScope scope(this);
        component.reset(new T(std::forward<Args>(args)...));
    }
    Ref<T> ref(component.get());
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        AttachComponent(std::move(component));
    }
    return ref.Get();
}

template <class T>
T* GameObject::GetComponent() const {
    return dynamic_cast<T*>(FindComponent(&detail::IsA<T>));
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<Component*> found;
    FindComponents(&detail::IsA<T>, found);
    return detail::CastAll<T>(found);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(FindInChildren(&detail::IsA<T>, includeInactive));
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    FindAllInChildren(&detail::IsA<T>, includeInactive, found);
    return detail::CastAll<T>(found);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    return dynamic_cast<T*>(FindInParent(&detail::IsA<T>, includeInactive));
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Component*> found;
    FindAllInParent(&detail::IsA<T>, includeInactive, found);
    return detail::CastAll<T>(found);
}

// Component forwarders.
template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

// Object finders.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    if constexpr (std::is_same_v<T, GameObject>) {
        std::vector<GameObject*> out;
        CollectGameObjects(includeInactive, out);
        return out;
    } else {
        static_assert(std::is_base_of_v<Component, T>, "FindObjectsOfType needs GameObject or a Component type");
        std::vector<Component*> found;
        CollectComponents(includeInactive, &detail::IsA<T>, found);
        return detail::CastAll<T>(found);
    }
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::MakeTransform() {
    std::unique_ptr<T> made;
    {
        ConstructingScope scope(this);
        made.reset(new T());
    }
    T* t = made.get();
    _transform = t;
    _transformCore->owner = t;
    _components.insert(_components.begin(), std::move(made));
    return t;
}

}  // namespace engine
