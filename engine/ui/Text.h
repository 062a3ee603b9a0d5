#pragma once
// Text: a UI graphic showing a string in a font, size, colour and alignment, wrapped inside its
// rectangle and clipped by it. The app ships one font, which draws every text whatever font
// name it was given.

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }
    // The font's name, e.g. "Arial.ttf".
    const std::string& font() const { return _font; }
    void SetFont(const std::string& font) { _font = font; }
    // Default 14.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // Default UpperLeft.
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

private:
    std::string _text;
    std::string _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
