/*
 * Names objects by their slash-separated chain of parents, and finds one by comparing such strings
 * object by object, leaving active-only searches to GameObject::Find.
 */
#include "engine/core/ObjectPath.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::string ObjectPath::Of(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* p = object.transform()->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

GameObject* ObjectPath::Find(const std::string& nameOrPath, bool includeInactive) {
    if (!includeInactive) return GameObject::Find(nameOrPath);
    if (nameOrPath.empty()) return nullptr;
    std::string path = nameOrPath;
    const bool rooted = path.front() == '/';
    if (rooted) path.erase(0, 1);
    // Text without a slash is compared with plain names at any depth. "/Root" is cut to "Root" but
    // still counts as a path, so a child named Root does not match.
    const bool isPath = rooted || path.find('/') != std::string::npos;
    for (GameObject* go : Object::FindObjectsOfType<GameObject>(true)) {
        if (isPath ? Of(*go) == path : go->name() == path) return go;
    }
    return nullptr;
}

std::string ObjectPath::Missing(const std::string& nameOrPath) {
    if (Find(nameOrPath, true)) return "\"" + nameOrPath + "\" is inactive";
    return "no object is named \"" + nameOrPath + "\"";
}

}  // namespace engine
