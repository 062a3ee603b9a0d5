/*
 * Checks where BrushContext::ApplyBrush puts a brush's textures and numbers on the dab and stroke
 * materials. Small shaders registered before the tests run declare different sets of texture
 * slots, and the cases combine them, so what ends up on a material depends on the slots its shader
 * has.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/surfaces/BrushContext.h"

namespace {

using engine::Shader;
using engine::ShaderPropertyType;

// Builds a shader with the named texture slots, the two numbers the test reads and one default
// pass; the slots are what the shaders differ in.
Shader::Declaration BrushShaderDeclaration(const std::string& name, std::initializer_list<const char*> textures) {
    Shader::Declaration d;
    d.name = name;
    for (const char* texture : textures) d.properties.push_back(Shader::MakeProperty(texture, ShaderPropertyType::Texture));
    d.properties.push_back(Shader::MakeProperty("_AlphaScale", ShaderPropertyType::Float));
    d.properties.push_back(Shader::MakeProperty("_Opacity", ShaderPropertyType::Float));
    d.passes = {engine::ShaderPass{}};
    return d;
}

const bool kBrushShaders = [] {
    bool ok = Shader::Register(BrushShaderDeclaration("Test/Dab", {"_MainTex", "_PatternTex", "_ExtraTex"}));
    // Register stands on the left of && so that it still runs after an earlier failure; the test
    // then checks the combined result.
    ok = Shader::Register(BrushShaderDeclaration("Test/Dab Without Extra", {"_MainTex", "_PatternTex"})) && ok;
    ok = Shader::Register(BrushShaderDeclaration("Test/Stroke Pattern", {"_MainTex", "_PatternTex"})) && ok;
    ok = Shader::Register(BrushShaderDeclaration("Test/Stroke Plain", {"_MainTex"})) && ok;
    return ok;
}();

// The brush's textures and numbers reach the material copies; a stroke material with a pattern
// slot takes the pattern (scaled by PatternScale x the adjustment) from the dab material.
TEST(BrushContextMaterials, ApplyBrushSetsTheMaterialCopies) {
    ASSERT_TRUE(kBrushShaders);
    struct Case {
        const char* dab;
        const char* stroke;  // "" for none
        bool patternOnStroke;
    };
    const auto tip = engine::Texture2D::Create(4, 4, "tip");
    const auto pattern = engine::Texture2D::Create(4, 4, "pattern");
    const auto extra = engine::Texture2D::Create(4, 4, "extra");
    for (const Case c : {Case{"Test/Dab", "", false}, Case{"Test/Dab", "Test/Stroke Pattern", true},
                         Case{"Test/Dab Without Extra", "Test/Stroke Plain", false}}) {
        SCOPED_TRACE(std::string(c.dab) + " / " + c.stroke);
        // 0.5 is the adjustment: 3.0 x 0.5 gives the pattern scale of 1.5 expected below.
        BrushContext context(0.5f);
        context.BrushMaterialInstance = engine::Material::Create(Shader::Find(c.dab));
        context.BrushMaterialInstance->SetTexture("_ExtraTex", extra);  // replaced even by none
        // An empty name leaves the stroke material null, so the pattern can only go to the dab.
        if (*c.stroke) context.StrokeMaterialInstance = engine::Material::Create(Shader::Find(c.stroke));
        BrushItem brush;
        brush.Tip = tip;
        brush.Pattern = pattern;
        brush.PatternScale = 3.0f;
        brush.AlphaMultiplier = 0.7f;
        brush.StrokeOpacity = 0.4f;
        context.ApplyBrush(brush);

        const engine::Material& dab = *context.BrushMaterialInstance;
        EXPECT_EQ(dab.GetTexture("_MainTex"), tip);
        EXPECT_FLOAT_EQ(dab.GetFloat("_AlphaScale"), 0.7f);
        const bool hasExtra = dab.HasProperty("_ExtraTex");
        // The brush is given no extra texture. A dab shader with the slot has the old one replaced
        // by null; without the slot, ApplyBrush leaves the stored texture alone.
        EXPECT_EQ(dab.GetTexture("_ExtraTex"), hasExtra ? nullptr : extra);
        const engine::Material* carrier = c.patternOnStroke ? context.StrokeMaterialInstance.get() : &dab;
        EXPECT_EQ(carrier->GetTexture("_PatternTex"), pattern);
        EXPECT_EQ(carrier->GetTextureScale("_PatternTex"), engine::Vector2(1.5f, 1.5f));
        if (c.patternOnStroke) {
            EXPECT_EQ(dab.GetTexture("_PatternTex"), nullptr);
        }
        if (context.StrokeMaterialInstance) {
            EXPECT_FLOAT_EQ(context.StrokeMaterialInstance->GetFloat("_Opacity"), 0.4f);
        }
    }
}

}  // namespace
