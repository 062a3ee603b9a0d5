#pragma once
// Objects named as the runner names them: a name, or a path "Parent/Child" from a scene root
// ("/Root" for a root only). The first match in scene order counts.

#include <string>

namespace engine {

class GameObject;

class ObjectPath {
public:
    // The first active match (as GameObject::Find), or with includeInactive the first match of
    // every live object.
    static GameObject* Find(const std::string& nameOrPath, bool includeInactive);
    // "Root/Parent/Name".
    static std::string Of(const GameObject& object);
    // The reason a name finds no active object: "no object is named ..." or "... is inactive".
    static std::string Missing(const std::string& nameOrPath);
};

}  // namespace engine
