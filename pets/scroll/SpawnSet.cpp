/*
 * Keeps the spawned objects of one set in the order they were added, and plays the animation that
 * ends one. Adding and removing first drop references to objects already gone, so the front of the
 * list is the oldest live object. Removal takes the object out of the list at once, while
 * destruction runs on afterwards in a tween that does not need the set.
 */
#include "pets/scroll/SpawnSet.h"

#include <algorithm>

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "pets/scroll/EnvObject.h"

std::vector<EnvObject*> SpawnSet::Objects() const {
    std::vector<EnvObject*> present;
    for (const auto& ref : _objects)
        if (EnvObject* object = ref.Get()) present.push_back(object);
    return present;
}

void SpawnSet::Prune() {
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(), [](const engine::Ref<EnvObject>& r) { return !r; }),
                   _objects.end());
}

void SpawnSet::AddObject(EnvObject* object, const std::string& templateName) {
    if (object == nullptr) return;
    Prune();
    // A duplicate returns before the renaming and the count, so it keeps its name and uses up no
    // number.
    for (const auto& ref : _objects)
        if (ref.Get() == object) return;
    if (engine::GameObject* holder = object->ContainerObject())
        holder->SetName(Name + " - " + templateName + "_" + std::to_string(spawnCount));
    _objects.emplace_back(object);
    ++spawnCount;
}

void SpawnSet::RemoveObject(EnvObject* object, bool destroy, EndAction endAction) {
    Prune();
    auto it = std::find_if(_objects.begin(), _objects.end(), [object](const engine::Ref<EnvObject>& r) { return r.Get() == object; });
    if (object == nullptr || it == _objects.end()) return;
    _objects.erase(it);
    // Clears the back link only if it still points here; an object handed to another set keeps its
    // new spawner.
    if (object->Spawner().get() == this) object->SetSpawner(nullptr);
    if (destroy) DestroyObject(object, std::move(endAction));
}

void SpawnSet::RemoveOldestObject(bool destroy, EndAction endAction) {
    Prune();
    if (_objects.empty()) return;
    RemoveObject(_objects.front().Get(), destroy, std::move(endAction));
}

void SpawnSet::DestroyObject(EnvObject* object, EndAction endAction) {
    if (object == nullptr) return;
    engine::GameObject* target = object->MoveTarget();
    engine::Ref<EnvObject> ref(object);
    auto set = LumoTween::CreateSet();
    set->Track(0)->AddScaleTo(target, engine::Vector3(1.25f, 1.25f, 1.25f), 0.2f, EaseType::EaseOutQuad);
    set->Track(0)->AddScaleTo(target, engine::Vector3(0.2f, 0.2f, 0.2f), 0.25f, EaseType::EaseInQuad);
    // The object may vanish during the 0.45 s of scaling, so it is held by Ref. The caller's
    // endAction runs either way.
    set->SetEndAction([ref, endAction] {
        if (EnvObject* env = ref.Get()) {
            env->Terminate();
            if (engine::GameObject* holder = env->ContainerObject()) engine::Object::Destroy(holder);
        }
        if (endAction) endAction();
    });
    set->Play();
}
