#pragma once
// Gives loaded assets back: through the running asset manager, or straight to the catalogue when
// there is none.

#include <memory>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/render/Sprite.h"

class AssetRelease {
public:
    AssetRelease() = delete;

    // An empty reference is ignored.
    template <typename T>
    static void Release(const std::shared_ptr<T>& asset) {
        if (!asset) return;
        if (AssetManager* assets = Manager::AssetManager())
            assets->Unload(asset);
        else
            engine::ContentCatalog::Release(asset);
    }

    // The sprite's texture; an empty sprite is ignored.
    static void ReleaseSprite(const std::shared_ptr<engine::Sprite>& sprite) {
        if (sprite) Release(sprite->texture());
    }
};
