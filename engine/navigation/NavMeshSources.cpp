/*
 * Keeps one table of geometry providers for the whole program: Add fills it, Collect runs the
 * providers of a query's kind, and Names lists them.
 */
#include "engine/navigation/NavMeshSources.h"

#include <iostream>
#include <map>
#include <utility>

namespace engine {
namespace {

using Key = std::pair<int, std::string>;  // geometry kind, name

// A local static is made on first use, so Add works from static initialisers in whatever order
// they run.
std::map<Key, NavMeshSources::Provider>& Table() {
    static std::map<Key, NavMeshSources::Provider> table;
    return table;
}

}  // namespace

bool NavMeshSources::Add(const std::string& name, NavMeshCollectGeometry geometry, Provider provider) {
    if (name.empty() || !provider) {
        std::cerr << "NavMeshSources: a provider needs a name and a function\n";
        return false;
    }
    // The kind is part of the key, so one name can be registered once for each kind.
    Key key{static_cast<int>(geometry), name};
    if (Table().count(key)) {
        std::cerr << "NavMeshSources: '" << name << "' is registered twice\n";
        return false;
    }
    Table().emplace(std::move(key), std::move(provider));
    return true;
}

void NavMeshSources::Collect(const NavMeshSourceQuery& query, std::vector<NavMeshBuildSource>& out) {
    for (auto& [key, provider] : Table())
        if (key.first == static_cast<int>(query.geometry)) provider(query, out);
}

std::vector<std::string> NavMeshSources::Names(NavMeshCollectGeometry geometry) {
    std::vector<std::string> names;
    for (auto& [key, provider] : Table())
        if (key.first == static_cast<int>(geometry)) names.push_back(key.second);
    return names;
}

}  // namespace engine
