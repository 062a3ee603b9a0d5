#pragma once
// Graphic: the base of the drawn UI elements (Image, RawImage, Text). Every graphic has a colour
// and can be a raycast target, so that presses on it stop there instead of reaching what lies
// below; it may carry a material (none by default: the painter's plain drawing). Frames draw
// graphics when asked (see CanvasPainter).
// A graphic added to an object without a RectTransform gives the object one.

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
public:
    // Default white.
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Default true.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // The material the graphic is drawn with; shared with whoever else holds it. Null by default.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    // The nearest enabled canvas at or above this element, or nullptr.
    Canvas* canvas() const;
    // The colour's alpha times the alphas of the canvas groups above.
    float GetCombinedAlpha() const;

    // Whether a press at the screen point may land here, leaving aside the rectangle test:
    // false when a canvas group above lets presses through.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    mutable CanvasGroup::Chain _groups;
};

}  // namespace engine
