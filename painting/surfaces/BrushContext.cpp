/*
 * Resets the dab walk at a stroke's start, marks its end, and pushes brush values into the two
 * material copies. StartStroke applies textures and numbers but not the colour, which goes through
 * ApplyBrushColor or ReapplyAll. A material copy that is not there is skipped.
 */
#include "painting/surfaces/BrushContext.h"

void BrushContext::StartStroke() {
    StrokeDist = 0.0f;
    StrokeEnding = false;
    // One dab step and a little more: with Spacing 0.25 and Size 40 this is 10.1 against a step of
    // 10, so the first dab is due at once.
    SegmentLeftOverDist = Brush.Spacing * Brush.Size + 0.1f;
    StrokeEndPoint = engine::Vector2();
    FirstEndingPoint = engine::Vector2();
    HaveFirstEndingPoint = false;
    TaperEaseFunc = Easing::EaseFunction(Brush.TaperEaseType);
    ApplyBrush(Brush);
}

void BrushContext::EndStroke(const engine::Vector2& endPoint) {
    StrokeEndPoint = endPoint;
    HaveFirstEndingPoint = false;
    FirstEndingPoint = engine::Vector2();
    StrokeEnding = true;
}

void BrushContext::ApplyBrush(const BrushItem& brush) {
    const float s = brush.PatternScale * PatternScaleAdjustment;
    const engine::Vector2 scale(s, s);
    if (BrushMaterialInstance) {
        engine::Material& m = *BrushMaterialInstance;
        if (brush.Tip) m.SetTexture("_MainTex", brush.Tip);
        if (brush.Pattern) {
            m.SetTexture("_PatternTex", brush.Pattern);
            m.SetTextureScale("_PatternTex", scale);
        }
        if (m.HasProperty("_ExtraTex")) m.SetTexture("_ExtraTex", brush.ExtraImage);
        m.SetFloat("_AlphaScale", brush.AlphaMultiplier);
    }
    if (StrokeMaterialInstance) {
        engine::Material& stroke = *StrokeMaterialInstance;
        stroke.SetFloat("_Opacity", brush.StrokeOpacity);
        // A stroke material with a pattern slot takes the pattern over the whole stroke.
        if (brush.Pattern && stroke.HasProperty("_PatternTex")) {
            // The dab and stroke shaders both multiply by their pattern, so leaving it on the dabs
            // would apply it twice: a 0.5 texel would darken to 0.25.
            if (BrushMaterialInstance) BrushMaterialInstance->SetTexture("_PatternTex", nullptr);
            stroke.SetTexture("_PatternTex", brush.Pattern);
            stroke.SetTextureScale("_PatternTex", scale);
        }
    }
}

void BrushContext::ApplyBrushColor(const engine::Color& color) {
    Color = color;
    if (BrushMaterialInstance) BrushMaterialInstance->SetColor("_Color", color);
}

void BrushContext::ReapplyAll() {
    ApplyBrush(Brush);
    ApplyBrushColor(Color);
}
