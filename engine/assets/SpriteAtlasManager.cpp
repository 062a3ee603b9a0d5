/*
 * Passes a request for an atlas tag to the registered listeners and records the atlas they hand
 * back. Listeners and bindings share one engine-wide state; a binding is a weak reference, so
 * GetBoundAtlas gives null once the atlas's owners have let go, and RequestAtlas then asks again.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Services.h"

namespace engine {

namespace {

// The running engine's listeners and bindings.
struct AtlasState : Service {
    std::vector<std::pair<int, SpriteAtlasManager::RequestHandler>> Handlers;
    // Ids count up and are not reused after a removal; only Reset starts them again at 1.
    int NextId = 1;
    std::map<std::string, std::weak_ptr<SpriteAtlas>> Bound;
    std::map<std::string, int> Binds;
};

AtlasState& S() { return Services::Get<AtlasState>(); }

}  // namespace

int SpriteAtlasManager::AddAtlasRequestedListener(RequestHandler handler) {
    int id = S().NextId++;
    S().Handlers.emplace_back(id, std::move(handler));
    return id;
}

bool SpriteAtlasManager::RemoveAtlasRequestedListener(int id) {
    auto& handlers = S().Handlers;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        if (it->first == id) {
            handlers.erase(it);
            return true;
        }
    }
    return false;
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag) {
    if (GetBoundAtlas(tag)) return false;
    auto handlers = S().Handlers;  // a handler may add or remove listeners
    if (handlers.empty()) return false;
    for (auto& [id, handler] : handlers) {
        // The action keeps its own copy of the tag, since a listener may call it long after this
        // request has returned. A null atlas leaves the binding and its count untouched; when
        // several listeners answer, the last atlas wins and each answer is counted.
        handler(tag, [tag](std::shared_ptr<SpriteAtlas> atlas) {
            if (!atlas) return;
            S().Bound[tag] = atlas;
            ++S().Binds[tag];
        });
    }
    return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::GetBoundAtlas(const std::string& tag) {
    auto it = S().Bound.find(tag);
    return it == S().Bound.end() ? nullptr : it->second.lock();
}

int SpriteAtlasManager::BindCount(const std::string& tag) {
    auto it = S().Binds.find(tag);
    return it == S().Binds.end() ? 0 : it->second;
}

void SpriteAtlasManager::Reset() { S() = AtlasState(); }

}  // namespace engine
