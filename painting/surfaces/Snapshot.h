#pragma once
// One held copy of the picture: the paint texture as it stood after the stroke at StrokeIndex.

#include <memory>

namespace engine {
class RenderTexture;
}

class Snapshot {
public:
    Snapshot(int strokeIndex, std::shared_ptr<engine::RenderTexture> texture)
        : StrokeIndex(strokeIndex), Texture(std::move(texture)) {}

    // Frees the copy's pixels and drops it.
    void Clear();

    int StrokeIndex = -1;
    std::shared_ptr<engine::RenderTexture> Texture;
};
