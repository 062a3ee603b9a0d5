#pragma once
// The painting shaders, registered once before main(). Colours are straight alpha.
//
//   "Painting/Dab"          a dab into the picture, SourceOver
//   "Painting/DabErase"     a dab that clears the picture, DestinationOut
//   "Painting/StrokeDab"    a dab into the stroke texture, MaxAlpha (a stroke never builds up)
//   "Painting/Stroke"       the stroke texture composited into the picture, SourceOver
//   "Painting/StrokeErase"  the same clearing, DestinationOut
//   "Painting/Blit"         a copy replacing every pixel
//   "Painting/GlitterMask"  the glitter mask's passes (0 remove, 1 add, 2 transparency)
//
// A dab is "_Color".rgb x tip.rgb (x "_PatternTex" when the material holds one, sampled at the
// pixel's canvas position x its scale), alpha "_Color".a x tip.a x "_AlphaScale". Dab passes
// test LessEqual and lie at depth 0.5, so pixels at depth 0 stay untouched; the composite and
// the copies do not test. An unturned dab square whose tip has constant parts is drawn as one
// rectangle, its uv found at each pixel's centre (within a step of drawing it as two
// triangles). The stroke composite is the stroke pixel (x its pattern), alpha x "_Opacity".
// The glitter passes, m the mask's alpha and a the alpha of "_Mask": 0 gives m (1 - a),
// 1 max(m, a), 2 min(m, a).

#include <string>

class BrushShaders {
public:
    static constexpr const char* kDab = "Painting/Dab";
    static constexpr const char* kDabErase = "Painting/DabErase";
    static constexpr const char* kStrokeDab = "Painting/StrokeDab";
    static constexpr const char* kStroke = "Painting/Stroke";
    static constexpr const char* kStrokeErase = "Painting/StrokeErase";
    static constexpr const char* kBlit = "Painting/Blit";
    static constexpr const char* kGlitterMask = "Painting/GlitterMask";
    // Global (target width, height, 1 / width, 1 / height) of the texture the brush camera draws
    // into, set by the colouring surface: how a pixel finds its canvas position.
    static constexpr const char* kTargetSize = "_SurfaceTargetSize";

    // True once every shader is registered.
    static bool Registered();
};
