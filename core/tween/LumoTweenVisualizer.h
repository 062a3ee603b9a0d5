#pragma once
// The tween engine's debug view: running sets drawn as bar charts over the screen, one bar per
// track, one coloured block per clip and a marker that follows each track. A set asks for a view
// with Set::Visualize; the set updates it at the end of each tick and removes it when it ends, is
// killed or force-ended. The views sit on the overlay canvas "LumoTweenVisualizer" (sorting order
// 100, scaled from 600 x 800), made on first use. Its state belongs to the running engine.

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LTSetViz.h"
#include "core/tween/LumoTweenType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextAnchor.h"

class LumoTweenSet;
namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class LumoTweenVisualizer {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr float kReferenceWidth = 600.0f;
    static constexpr float kReferenceHeight = 800.0f;

    LumoTweenVisualizer() = delete;

    // Makes the root on first use and a view of the set on it, kept in the list of views.
    static std::shared_ptr<LTSetViz> Display(const std::shared_ptr<LumoTweenSet>& set, float height);
    // Destroys the view's panel and forgets it; nothing for none.
    static void RemoveVizualization(const std::shared_ptr<LTSetViz>& view);
    // Destroys the root.
    static void Terminate();

    // The views shown, in the order they were made.
    static const std::vector<std::shared_ptr<LTSetViz>>& Sets();
    // The root's canvas, or nullptr before the first view.
    static engine::Canvas* RootCanvas();

    // Layout: the panel under the parent (keeping its local placement), at (x, y) from the anchor
    // point, of that size, with both anchors at (anchorX, anchorY) and that pivot.
    static void SetRect(engine::RectTransform* panel, engine::Transform* parent, float x, float y, float width,
                        float height, float anchorX, float anchorY, float pivotX, float pivotY);
    // The same with separate lower and upper anchors and a local scale.
    static void SetRectFull(engine::RectTransform* panel, engine::Transform* parent, float x, float y, float width,
                            float height, const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                            const engine::Vector2& pivot, const engine::Vector3& scale);
    // Adds an image of that colour with that alpha.
    static void SetImage(engine::GameObject* object, const engine::Color& color, float alpha);
    // Adds a text in "Arial.ttf", of that size and colour (alpha 1).
    static void SetText(engine::GameObject* object, const std::string& text, int size, const engine::Color& color,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);

    // The colour of a clip kind; black for the kinds without one.
    static engine::Color GetClipColor(LumoTweenType type);
    // A colour from 0..255 components.
    static engine::Color PSDColor(int r, int g, int b, int a = 255);
};
