/*
 * Implements the object side of the component model: creating and finding objects, switching them
 * on and off, attaching components and searching for them along the hierarchy. Creation and
 * activation are handed to the current EngineState, which owns the objects and runs the callbacks.
 * The hierarchy is read through each object's TransformCore, whose owner leads back to the
 * transform and its object. The transform sits at index 0 of _components, and ReplaceTransform
 * relies on that place.
 */
#include "engine/core/GameObject.h"

#include <typeinfo>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* GameObject::s_constructing = nullptr;

// Remembers the earlier owner and puts it back on exit, so scopes can nest when constructing one
// object's component leads to constructing another's.
GameObject::ConstructingScope::ConstructingScope(GameObject* owner) : previous(s_constructing) {
    s_constructing = owner;
}
GameObject::ConstructingScope::~ConstructingScope() { s_constructing = previous; }

// The core exists before any Transform does; the transform is made afterwards, in
// EngineState::CreateGameObject.
GameObject::GameObject(const std::string& name)
    : Object(name), _transformCore(std::make_unique<detail::TransformCore>()) {
    _isGameObject = true;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return Create(name, nullptr); }

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return CreateWith(name, parent, nullptr); }

GameObject* GameObject::CreateWith(const std::string& name, Transform* parent, Transform* (*make)(GameObject*)) {
    EngineState* s = EngineState::Current();
    if (!s) {
        Log::Error("[Engine] GameObject::Create('" + name + "') needs a running Engine.");
        return nullptr;
    }
    return s->CreateGameObject(name, parent, make);
}

// Accepts a plain name, or a path with slashes that starts at a scene root. "/A" matches only
// roots, while "A/B" looks for B below each active root called A. An empty name gives null.
GameObject* GameObject::Find(const std::string& name) {
    EngineState* s = EngineState::Current();
    if (!s || name.empty()) return nullptr;
    std::string path = name;
    bool rootOnly = false;
    if (path.front() == '/') {
        path.erase(0, 1);
        rootOnly = true;
    }
    auto slash = path.find('/');
    if (slash == std::string::npos && !rootOnly) {
        std::vector<GameObject*> all;
        CollectGameObjects(false, all);
        for (GameObject* go : all)
            if (go->name() == path) return go;
        return nullptr;
    }
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    for (Scene* scene : s->AllScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != first || !root->activeInHierarchy()) continue;
            if (rest.empty()) return root;
            Transform* t = root->transform()->Find(rest);
            // A miss goes on to the next root, since several roots may share the first name.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("[Engine] A layer must be 0..31, got " + std::to_string(layer) + " for '" + name() + "'.");
        return;
    }
    if (_layer == layer) return;
    _layer = layer;
    // Layer caches (the physics world's filters) follow the change stamps too.
    if (_transform) _transform->MarkChanged();
}

// Changes the object's own flag; under an inactive parent it stays inactive in the hierarchy.
// Callbacks run before this returns, unless the lifecycle is suspended.
void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (EngineState* s = EngineState::Current()) s->RefreshActivation(this);
}

bool GameObject::CanAddComponent() const {
    if (!EngineState::Current()) {
        Log::Error("[Engine] AddComponent needs a running Engine.");
        return false;
    }
    if (_destroying) {
        Log::Error("[Engine] Cannot add a component to '" + name() + "' while it is being destroyed.");
        return false;
    }
    return true;
}

// Needs a current engine, which CanAddComponent checks. Registration comes before the sync,
// because SetEnabledDelivered counts a component as waiting for Start only once it is listed.
// Returns null if its Awake or OnEnable destroyed it.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    EngineState* s = EngineState::Current();
    Component* c = component.get();
    c->_gameObject = this;
    Ref<Component> ref(c);
    _components.push_back(std::move(component));
    s->RegisterComponent(c);
    s->SyncComponent(c);
    return ref.Get();
}

// Swaps the plain Transform for a derived one, once: a plain replacement, or an object that
// already has a derived transform, is refused with an error and null. The passed transform is then
// freed on return.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    EngineState* s = EngineState::Current();
    Transform* old = _transform;
    // A reference, so that typeid reports the dynamic type of the object and not the declared one.
    const Transform& given = *transform;
    if (typeid(given) == typeid(Transform)) {
        Log::Error("[Engine] '" + name() + "' already has a Transform.");
        return nullptr;
    }
    if (typeid(*old) != typeid(Transform)) {
        Log::Error("[Engine] '" + name() + "' already has a " + old->TypeName() + "; a " + transform->TypeName() +
                   " cannot be added.");
        return nullptr;
    }
    // The new transform was made on this object's core: pose, parent, children and sibling
    // place carry over as they are. The plain one stays alive beside it.
    Transform* t = transform.get();
    t->_gameObject = this;
    t->_isTransform = true;
    _transformCore->owner = t;
    t->MarkChanged();
    Transform::MarkHierarchyChanged();
    if (old->_routineCount > 0) s->routines.StopAll(old);
    Ref<Transform> ref(t);
    _transform = t;
    // The old transform is released from slot 0 before the new one moves in, as the assignment
    // would otherwise delete it and leave pointers to it dangling.
    _retiredTransforms.push_back(std::unique_ptr<Transform>(static_cast<Transform*>(_components[0].release())));
    _components[0] = std::move(transform);
    s->SyncComponent(t);
    // The sync may have run callbacks that destroyed the object, so t is used only while ref
    // holds.
    if (ref)
        if (Transform* parent = t->parent()) parent->OnChildrenChanged();
    return ref.Get();
}

// Returns the first match in list order, so the transform is tested before the components added
// after it.
Component* GameObject::FindComponent(Match match) const {
    for (auto& c : _components)
        if (match(c.get())) return c.get();
    return nullptr;
}

void GameObject::FindComponents(Match match, std::vector<Component*>& out) const {
    for (auto& c : _components)
        if (match(c.get())) out.push_back(c.get());
}

// Depth first: this object, then each child's whole subtree in sibling order. An inactive object
// ends the search for everything below it, which is inactive as well.
Component* GameObject::FindInChildren(Match match, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (Component* c = FindComponent(match)) return c;
    for (detail::TransformCore* child : _transformCore->children)
        if (child)
            if (Component* c = child->owner->gameObject()->FindInChildren(match, includeInactive)) return c;
    return nullptr;
}

void GameObject::FindAllInChildren(Match match, bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !_activeInHierarchy) return;
    FindComponents(match, out);
    for (detail::TransformCore* child : _transformCore->children)
        if (child) child->owner->gameObject()->FindAllInChildren(match, includeInactive, out);
}

// Starts at this object and climbs. Inactive objects are passed over, not treated as the end,
// because an active parent can stand above an inactive child.
Component* GameObject::FindInParent(Match match, bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->_transform->parent() ? go->_transform->parent()->gameObject() : nullptr) {
        if (!includeInactive && !go->_activeInHierarchy) continue;
        if (Component* c = go->FindComponent(match)) return c;
    }
    return nullptr;
}

// Appends to out without clearing it, nearest object first.
void GameObject::FindAllInParent(Match match, bool includeInactive, std::vector<Component*>& out) const {
    for (const GameObject* go = this; go; go = go->_transform->parent() ? go->_transform->parent()->gameObject() : nullptr) {
        if (!includeInactive && !go->_activeInHierarchy) continue;
        go->FindComponents(match, out);
    }
}

}  // namespace engine
