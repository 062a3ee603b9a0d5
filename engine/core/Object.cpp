/*
 * Gives objects their ids, memory and life blocks, and hands destruction to the current
 * EngineState. A life block is created by the first call to Life and marked dead by the
 * destructor, so its holders can tell that the object is gone. Searches walk the root objects of
 * each scene, and component searches filter the objects found by that walk.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectMemory.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Objects made with no engine running (none are, in practice) count on their own.
int g_detachedInstanceId = 1;

int NextInstanceId() {
    if (EngineState* s = EngineState::Current()) return s->nextInstanceId++;
    return g_detachedInstanceId++;
}

// Parents come before children: A with children B and C, and D under B, gives A, B, D, C. Without
// includeInactive, an inactive object hides its whole subtree.
void WalkObjects(GameObject* go, bool includeInactive, std::vector<GameObject*>& out) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) WalkObjects(t->GetChild(i)->gameObject(), includeInactive, out);
}

// Life blocks live in the object memory, where they lie in the order their objects were first
// referred to, instead of among the general heap's other blocks.
template <class T>
struct LifeAllocator {
    using value_type = T;
    LifeAllocator() = default;
    // allocate_shared rebinds the allocator to its own internal block type, which needs this
    // conversion. There is no state to copy, so all instances compare equal.
    template <class U>
    LifeAllocator(const LifeAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { ObjectMemory::Release(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const LifeAllocator<U>&) const {
        return true;
    }
};

}  // namespace

Object::Object(std::string name) : _name(std::move(name)), _instanceId(NextInstanceId()) {}

Object::~Object() {
    // Holders share ownership of the block, so it can outlive the object and still be read.
    if (_life) _life->alive = false;
    if (_destroyQueueIndex >= 0)
        if (EngineState* s = EngineState::Current()) s->ForgetDestroy(this);
}

void* Object::operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
// The destructor is virtual, so `size` is that of the most derived class, the same as was
// allocated.
void Object::operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Release(block, size); }

const std::shared_ptr<detail::ObjectLife>& Object::Life() const {
    if (!_life) {
        _life = std::allocate_shared<detail::ObjectLife>(LifeAllocator<detail::ObjectLife>());
        _life->instanceId = _instanceId;
    }
    return _life;
}

GameObject* Object::AsGameObject() { return _isGameObject ? static_cast<GameObject*>(this) : nullptr; }
Component* Object::AsComponent() { return _isComponent ? static_cast<Component*>(this) : nullptr; }

// Names the dynamic type: "N6engine9TransformE" demangles to "engine::Transform" and returns
// "Transform". If demangling fails, the mangled name is used. The demangled buffer comes from
// malloc, so it is copied before being freed.
std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    constexpr std::string_view prefix = "engine::";
    if (out.compare(0, prefix.size(), prefix) == 0) out.erase(0, prefix.size());
    return out;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (EngineState* s = EngineState::Current()) s->QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (EngineState* s = EngineState::Current()) s->DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    EngineState* s = EngineState::Current();
    if (!obj || !s) return;
    GameObject* go = obj->AsGameObject();
    if (!go) {
        if (Component* c = obj->AsComponent()) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("[Engine] DontDestroyOnLoad only works for root GameObjects or components on root GameObjects ('" +
                     go->name() + "').");
        return;
    }
    Scene* ddol = s->DontDestroyOnLoadScene();
    if (go->scene() == ddol) return;
    // The root is moved first, then the new scene is set on its whole subtree, as every GameObject
    // holds its own scene pointer.
    EngineState::Unlink(go);
    ddol->AddRoot(go);
    Transform::MarkHierarchyChanged();
    EngineState::SetSceneOfSubtree(go, ddol);
}

void Object::CollectGameObjects(bool includeInactive, std::vector<GameObject*>& out) {
    EngineState* s = EngineState::Current();
    if (!s) return;
    for (Scene* scene : s->AllScenes())
        for (GameObject* root : scene->GetRootGameObjects()) WalkObjects(root, includeInactive, out);
}

// Results follow scene order, then hierarchy order, then component order, which decides what
// FindObjectOfType returns as the first. An object with several matching components appears once
// for each.
void Object::CollectComponents(bool includeInactive, bool (*match)(Component*), std::vector<Component*>& out) {
    std::vector<GameObject*> objects;
    CollectGameObjects(includeInactive, objects);
    for (GameObject* go : objects)
        for (auto& c : go->components())
            if (match(c.get())) out.push_back(c.get());
}

}  // namespace engine
