/*
 * Keeps a scene's root objects in one vector, with each root's slot stored in its transform core
 * so that removal needs no search. RemoveRoot leaves a null gap, and CompactRoots slides the
 * remaining roots down in sibling order, rewriting their stored slots to match.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(std::string name, int handle)
    : _name(std::move(name)), _handle(handle), _life(std::make_shared<detail::SceneLife>()) {}

Scene::~Scene() { _life->loaded = false; }

void Scene::AddRoot(GameObject* go) {
    go->_transformCore->index = static_cast<int>(_roots.size());
    _roots.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    int i = go->_transformCore->index;
    // An object whose stored slot doesn't hold it is not a root here, so a second removal does
    // nothing.
    if (i < 0 || i >= static_cast<int>(_roots.size()) || _roots[static_cast<size_t>(i)] != go) return;
    _roots[static_cast<size_t>(i)] = nullptr;
    ++_rootHoles;
    go->_transformCore->index = -1;
    // Closed up once three quarters are gaps (each closing touches every remaining root).
    if (_rootHoles > 32 && _rootHoles * 4 > static_cast<int>(_roots.size()) * 3) CompactRoots();
}

void Scene::CompactRoots() const {
    if (_rootHoles == 0) return;
    size_t out = 0;
    for (GameObject* go : _roots) {
        if (!go) continue;
        go->_transformCore->index = static_cast<int>(out);
        _roots[out++] = go;
    }
    _roots.resize(out);
    _rootHoles = 0;
}

GameObject* Scene::FirstRoot() const {
    for (GameObject* go : _roots)
        if (go) return go;
    return nullptr;
}

}  // namespace engine
