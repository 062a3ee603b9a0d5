/*
 * Builds environment objects from templates and keeps them grouped in named spawn sets. Both
 * SpawnObject overloads go through Create, which instantiates, places and initialises the object;
 * only the named one passes a set. Sets are created on demand and stay in the map when they run
 * empty. Removal looks the set up by name, hands the work to it and then logs the new listing.
 */
#include "pets/scroll/EnvSpawnManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpawnSet.h"

EnvSpawnManager::EnvSpawnManager(ScrollScene* scene) : _map(scene) {}

SpawnSet* EnvSpawnManager::Find(const std::string& setName) const {
    auto it = _spawners.find(setName);
    return it != _spawners.end() ? it->second.get() : nullptr;
}

EnvObject* EnvSpawnManager::Create(const engine::ObjectTemplate* objectTemplate, const engine::Vector3& position,
                                   engine::Transform* parent, bool nameRoot, const std::shared_ptr<SpawnSet>& set) {
    if (objectTemplate == nullptr) return nullptr;
    engine::GameObject* root = objectTemplate->Instantiate(parent);
    if (root == nullptr) return nullptr;
    // The root goes to the origin first; the requested position is applied further down to the
    // MoveTarget, which may be a different object from the root.
    root->transform()->SetPosition(engine::Vector3());
    root->SetActive(true);
    // The search includes inactive children, so a template whose EnvObject starts switched off is
    // still accepted.
    EnvObject* env = root->GetComponentInChildren<EnvObject>(true);
    if (env == nullptr) {
        engine::Log::Error("The object: " + objectTemplate->Name() + " is not an EnvObject");
        engine::Object::Destroy(root);
        return nullptr;
    }
    if (nameRoot) root->SetName(objectTemplate->Name());
    env->MoveTarget()->transform()->SetPosition(position);
    // The set lists the object before Initialize runs, under the template's name rather than the
    // name of the instance.
    if (set) set->AddObject(env, objectTemplate->Name());
    env->Initialize(_map.Get());
    if (set) env->SetSpawner(set);
    return env;
}

EnvObject* EnvSpawnManager::SpawnObject(const engine::ObjectTemplate* objectTemplate, const engine::Vector3& position,
                                        engine::Transform* parent) {
    return Create(objectTemplate, position, parent, true, nullptr);
}

EnvObject* EnvSpawnManager::SpawnObject(const std::string& setName, const engine::ObjectTemplate* objectTemplate,
                                        const engine::Vector3& position, engine::Transform* parent) {
    // Indexing the map inserts an empty pointer for a new name, which the next lines fill in. The
    // set stays registered even if Create then returns null, for example for a null template.
    std::shared_ptr<SpawnSet>& set = _spawners[setName];
    if (!set) {
        set = std::make_shared<SpawnSet>();
        set->Name = setName;
    }
    // This copy keeps the set alive throughout Create, whatever happens to the map entry
    // meanwhile.
    const std::shared_ptr<SpawnSet> held = set;
    EnvObject* env = Create(objectTemplate, position, parent, false, held);
    if (env != nullptr) PrintSpawnedObjects();
    return env;
}

void EnvSpawnManager::RemoveObject(const std::string& setName, EnvObject* object, bool destroy, EndAction endAction) {
    SpawnSet* set = Find(setName);
    // For an unknown set name the call only logs and returns: nothing is removed and endAction is
    // not run.
    if (set == nullptr) {
        const std::string name = object != nullptr && object->gameObject() != nullptr ? object->gameObject()->name() : "null";
        engine::Log::Error("Cannot remove Object: " + name + " it's spawner: " + setName + " does not exist");
        return;
    }
    set->RemoveObject(object, destroy, std::move(endAction));
    PrintSpawnedObjects();
}

void EnvSpawnManager::RemoveOldestObject(const std::string& setName, bool destroy, EndAction endAction) {
    SpawnSet* set = Find(setName);
    if (set == nullptr) {
        engine::Log::Error("Cannot remove Object: it's spawner: " + setName + " does not exist");
        return;
    }
    set->RemoveOldestObject(destroy, std::move(endAction));
    PrintSpawnedObjects();
}

int EnvSpawnManager::GetCount(const std::string& setName) const {
    const SpawnSet* set = Find(setName);
    // An unknown name counts as zero, and asking does not create the set.
    return set != nullptr ? set->Count() : 0;
}

void EnvSpawnManager::PrintSpawnedObjects() const {
    std::string listing = "--- SPAWNED OBJECT LIST ---";
    for (const auto& [name, set] : _spawners) {
        listing += "\nSpawner " + name + ":";
        for (EnvObject* object : set->Objects())
            if (engine::GameObject* holder = object->ContainerObject()) listing += "\n    " + holder->name();
    }
    engine::Log::Info(listing);
}
