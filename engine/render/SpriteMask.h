#pragma once
// SpriteMask: marks where its sprite's alpha is above the cut-off, so sprite renderers can show
// only inside the masks (or only outside them). It draws nothing itself. Without a custom range
// it masks every sprite renderer a camera draws; with one, only those whose sorting layer and
// order lie above the back bound and up to the front bound.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    // Default 0.2.
    float alphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    bool isCustomRangeActive() const { return _customRange; }
    void SetCustomRangeActive(bool active) { _customRange = active; }
    const std::string& frontSortingLayerName() const { return _frontLayer; }
    int frontSortingOrder() const { return _frontOrder; }
    void SetFrontSorting(const std::string& layer, int order) { _frontLayer = layer, _frontOrder = order; }
    const std::string& backSortingLayerName() const { return _backLayer; }
    int backSortingOrder() const { return _backOrder; }
    void SetBackSorting(const std::string& layer, int order) { _backLayer = layer, _backOrder = order; }

    // Whether it masks a renderer of that sorting layer value and order.
    bool Covers(int layerValue, int order) const;

    Bounds bounds() const override;
    std::string TypeLabel() const override { return "SpriteMask"; }

private:
    std::shared_ptr<Sprite> _sprite;
    float _alphaCutoff = 0.2f;
    bool _customRange = false;
    std::string _frontLayer = "Default";
    int _frontOrder = 0;
    std::string _backLayer = "Default";
    int _backOrder = 0;
};

}  // namespace engine
