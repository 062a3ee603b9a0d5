#pragma once
// TextMesh: text drawn in the world with the shipped font, among the 2D renderers. A line is
// fontSize x characterSize / 10 world units high; the block sits at the object's position by
// its anchor, its lines aligned inside it. It always faces the camera.
//
// Markup is honoured, never printed: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N>
// (a font size), <sup> and <sub>, each closed by its </...> tag. Anything else that looks like a
// tag is printed as it stands.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Camera;
class Font;
class RenderTarget;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Renderer {
public:
    struct Run {
        std::string text;  // UTF-8, may hold "\n"
        Color color;
        int fontSize = 0;
        bool bold = false, italic = false;
        int script = 0;  // 1 superscript, -1 subscript
    };

    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }
    // Default 13.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // Default 1.
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size; }
    // Default UpperLeft.
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    // Default Left.
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    // Default white.
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    // The text split into runs of one style.
    static std::vector<Run> Parse(const std::string& text, const Color& color, int fontSize);
    // The characters that are drawn (markup removed).
    std::string plainText() const;

    // Drawn by the camera's 2D pass.
    void Draw(Camera& camera, RenderTarget& target) const;
    // Around the text block as laid out in the object's plane (its right and up), empty at the
    // object for no text.
    Bounds bounds() const override;
    std::string TypeLabel() const override { return "TextMesh"; }

private:
    struct Layout;
    Layout Arrange(Font& font, float pixelsPerFontUnit) const;

    std::string _text;
    int _fontSize = 13;
    float _characterSize = 1.0f;
    TextAnchor _anchor = TextAnchor::UpperLeft;
    TextAlignment _alignment = TextAlignment::Left;
    Color _color = Color::White();
};

}  // namespace engine
