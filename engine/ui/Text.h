#pragma once
// Text: a UI graphic showing a string in a font, size, colour and alignment, wrapped inside its
// rectangle and clipped by it. The app ships one font, which draws every text whatever font
// name it was given. Characters between <sup> and </sup> are drawn raised and smaller; no other
// markup is read.
//
// Best fit (off by default): the text is laid out at the largest whole size from the minimum to
// the maximum at which it fits its rectangle: every line within its height and no word wider
// than its width. When even the minimum does not fit, the text is laid out at the minimum and
// clipped as without best fit.

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }
    // The font's name, e.g. "Arial.ttf".
    const std::string& font() const { return _font; }
    void SetFont(const std::string& font) { _font = font; }
    // Default 14. The size without best fit.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    // Default UpperLeft.
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    // Default false.
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool on) { _bestFit = on; }
    // Defaults 10 and 40; a maximum below the minimum counts as the minimum.
    int resizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size) { _minSize = size; }
    int resizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size) { _maxSize = size; }

    struct Fit {
        int size = 0;       // in the rectangle's units
        bool fits = false;  // whether the text fits the rectangle at that size
    };
    // The size the text is laid out at in a box of width x height pixels, at `scale` pixels a
    // unit of size, with `font`.
    Fit FitIn(Font& font, float width, float height, float scale) const;
    // The same in the element's own rectangle, one pixel a unit, with the shipped font (the
    // font size and "does not fit" when the font is missing).
    Fit LaidOut() const;
    int fitSize() const { return LaidOut().size; }
    bool fits() const { return LaidOut().fits; }

private:
    std::string _text;
    std::string _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
};

}  // namespace engine
