#pragma once
// The spawn sets of one scroll scene, by name: spawns environment objects from templates into a
// set (the set is made on its first spawn), removes them, counts them and logs the listing.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine
class EnvObject;
class ScrollScene;
class SpawnSet;

class EnvSpawnManager {
public:
    using EndAction = std::function<void()>;

    explicit EnvSpawnManager(ScrollScene* scene);

    // Without a set: the new root is named like the template; no listing.
    EnvObject* SpawnObject(const engine::ObjectTemplate* objectTemplate, const engine::Vector3& position,
                           engine::Transform* parent);
    EnvObject* SpawnObject(const std::string& setName, const engine::ObjectTemplate* objectTemplate,
                           const engine::Vector3& position, engine::Transform* parent);
    void RemoveObject(const std::string& setName, EnvObject* object, bool destroy, EndAction endAction);
    void RemoveOldestObject(const std::string& setName, bool destroy, EndAction endAction);
    int GetCount(const std::string& setName) const;
    void PrintSpawnedObjects() const;

    SpawnSet* Find(const std::string& setName) const;
    const std::map<std::string, std::shared_ptr<SpawnSet>>& Sets() const { return _spawners; }

private:
    // The new object's environment object, placed and initialised; null (the object destroyed)
    // when it has none.
    EnvObject* Create(const engine::ObjectTemplate* objectTemplate, const engine::Vector3& position,
                      engine::Transform* parent, bool nameRoot, const std::shared_ptr<SpawnSet>& set);

    std::map<std::string, std::shared_ptr<SpawnSet>> _spawners;
    engine::Ref<ScrollScene> _map;
};
