#pragma once
// One named set of spawned environment objects, oldest first. Each object's container is named
// Name + " - " + template + "_" + the spawn count, and the count never goes down, so the names
// stay unique within the set. Objects are Refs: a destroyed one reads as gone.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class EnvObject;

class SpawnSet {
public:
    using EndAction = std::function<void()>;

    std::string Name;
    int spawnCount = 0;

    // The objects still present, oldest first.
    std::vector<EnvObject*> Objects() const;
    int Count() const { return static_cast<int>(Objects().size()); }

    void AddObject(EnvObject* object, const std::string& templateName);
    // Out of the list at once; with destroy its destruction starts, and only that runs endAction.
    void RemoveObject(EnvObject* object, bool destroy, EndAction endAction);
    void RemoveOldestObject(bool destroy, EndAction endAction);
    // Swells to 1.25 and shrinks to 0.2, then ends the object, destroys its container (or the
    // object itself without one) and runs endAction.
    static void DestroyObject(EnvObject* object, EndAction endAction);

private:
    void Prune();
    std::vector<engine::Ref<EnvObject>> _objects;
};
