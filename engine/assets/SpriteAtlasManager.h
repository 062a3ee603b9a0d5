#pragma once
// Late binding of sprite atlases: whatever draws a sprite of an atlas that is not bound
// yet asks for it by tag, and the listeners (the app's asset manager) load it and bind
// it through the action they are handed. A bound atlas stays bound while something
// else keeps it alive (the catalogue's reference); once it is dropped, the next draw
// asks again.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAtlasManager {
public:
    using BindAction = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    using RequestHandler = std::function<void(const std::string& tag, BindAction bind)>;

    SpriteAtlasManager() = delete;

    // Returns an id for RemoveAtlasRequestedListener.
    static int AddAtlasRequestedListener(RequestHandler handler);
    static bool RemoveAtlasRequestedListener(int id);

    // Asks every listener for the atlas of the tag, unless one is bound. Each request is
    // passed on, also while an earlier one for the tag is still loading. False when it is
    // bound already or nobody listens.
    static bool RequestAtlas(const std::string& tag);

    // The atlas bound for the tag, or null.
    static std::shared_ptr<SpriteAtlas> GetBoundAtlas(const std::string& tag);
    static int BindCount(const std::string& tag);

    static void Reset();
};

}  // namespace engine
