#pragma once
// One placed sticker: its rect (position, size, sibling order), the turning part under it with
// the picture and the controls (border and handle ring), and the core disc a touch grabs it by.
// The width always follows the sprite's proportions; the core radius is half the diagonal and
// the handle ring reaches 2r + 75. Points given to the tests are in the rect's local units.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class StickerItem;

namespace engine {
class GameObject;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

class Sticker : public engine::Component {
public:
    engine::Ref<engine::RectTransform> StickerRect;
    engine::Ref<engine::RectTransform> StickerRot;
    engine::Ref<engine::GameObject> StickerControls;
    engine::Ref<engine::RectTransform> Core;
    engine::Ref<engine::RectTransform> Border;
    engine::Ref<engine::RectTransform> HandleContainer;
    std::vector<engine::Ref<engine::RectTransform>> Handles;
    engine::Ref<engine::SpriteRenderer> StickerImage;
    std::shared_ptr<::StickerItem> StickerItem;
    std::string StickerGuid;
    float aspect = 1.0f;

    // A new sticker object under parent, laid out as the layer's template: the rect holding the
    // core and the turning part, which holds the picture, the border and the four handles.
    static Sticker* Build(engine::Transform* parent, const std::string& name = "Sticker");

    // Keeps the item and identity, shows the sprite, size = (aspect x startSize, startSize).
    void InitSticker(std::shared_ptr<::StickerItem> item, const std::string& guid, float startSize);
    // Size = (scale.y x aspect, scale.y); only the height counts.
    void SetScale(const engine::Vector2& scale);
    void SetScales();

    bool IsPointInCore(const engine::Vector2& point) const;
    bool IsPointInHandle(const engine::Vector2& point) const;

    engine::Vector2 Size() const;
    float SelectableRadius() const { return _selectableRad; }
    float BorderRadius() const { return _borderRad; }
    bool ControlsShown() const;
    void ShowControls(bool shown);

private:
    float _selectableRad = 0.0f;
    float _borderRad = 0.0f;
    // What shows the controls: a ring at the core's edge and a disc on each handle.
    engine::Ref<engine::SpriteRenderer> _ring;
    std::vector<engine::Ref<engine::SpriteRenderer>> _handlePictures;
};
