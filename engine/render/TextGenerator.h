#pragma once
// TextGenerator: lays a UTF-8 text out in a box with a font at a pixel size (lines broken at
// "\n" and, when wrapping, between words that would pass the box's width, inside a word that
// is wider than a whole line), aligned horizontally and vertically, and draws it clipped to
// the box. Characters between <sup> and </sup> are drawn raised and smaller, the tags not at
// all; no other markup is read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class RenderTarget;

class TextGenerator {
public:
    enum class Horizontal { Left = 0, Center = 1, Right = 2 };
    enum class Vertical { Top = 0, Middle = 1, Bottom = 2 };

    struct Settings {
        int pixelSize = 14;
        Horizontal horizontal = Horizontal::Left;
        Vertical vertical = Vertical::Top;
        bool wrap = true;
    };
    // Wrapping settings aligned as the anchor says.
    static Settings Anchored(TextAnchor anchor, int pixelSize);

    struct PlacedGlyph {
        const Font::Glyph* glyph = nullptr;
        uint32_t codepoint = 0;
        int x = 0;         // pen position, pixels right of the box's left edge
        int baseline = 0;  // pixels below the box's top edge
    };

    // The glyphs of the text in a box of that size (pixels), in reading order.
    static std::vector<PlacedGlyph> Layout(Font& font, const std::string& text, float width, float height,
                                           const Settings& settings);
    // The text's lines as laid out (for checks): each line's characters, as UTF-8.
    static std::vector<std::string> Lines(Font& font, const std::string& text, float width, const Settings& settings);
    // Whether the text laid out in a box of that size fits it: its lines, a line height each,
    // within the height, and no line (when wrapping, no word) wider than the width.
    static bool Fits(Font& font, const std::string& text, float width, float height, const Settings& settings);

    // Draws the text in `box` (pixels, origin bottom left), clipped to it and to the target's clip.
    static void Draw(RenderTarget& target, Font& font, const std::string& text, const Rect& box,
                     const Settings& settings, const Color& color);

    // The pixel size of raised (<sup>) characters in text of that size.
    static int RaisedSize(int pixelSize);

    // Code points of UTF-8 text; malformed bytes read as U+FFFD.
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);
};

}  // namespace engine
