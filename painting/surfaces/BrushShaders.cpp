#include "painting/surfaces/BrushShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::DepthTest;
using engine::PassBlend;
using engine::PixelInput;
using engine::Shader;
using engine::ShaderPass;
using engine::ShaderPropertyType;

Color Unpack(uint32_t packed) {
    constexpr float k = 1.0f / 255.0f;
    return Color(static_cast<float>(packed & 0xFF) * k, static_cast<float>((packed >> 8) & 0xFF) * k,
                 static_cast<float>((packed >> 16) & 0xFF) * k, static_cast<float>(packed >> 24) * k);
}

// The texture at the pixel's coordinates: the texel itself when the texture lies pixel for pixel
// over the target (what bilinear filtering would give there), else a filtered sample.
uint32_t Read(const engine::Texture& texture, const PixelInput& in) {
    const int w = texture.width(), h = texture.height();
    const std::vector<uint8_t>& data = texture.pixelData();
    if (in.x < w && in.y < h && std::fabs(in.uv.x * static_cast<float>(w) - (static_cast<float>(in.x) + 0.5f)) < 1e-3f &&
        std::fabs(in.uv.y * static_cast<float>(h) - (static_cast<float>(in.y) + 0.5f)) < 1e-3f &&
        data.size() >= static_cast<size_t>(w) * static_cast<size_t>(h) * 4u) {
        const uint8_t* p = &data[(static_cast<size_t>(in.y) * static_cast<size_t>(w) + static_cast<size_t>(in.x)) * 4u];
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }
    return texture.Sample(in.uv.x, in.uv.y);
}

int Id(const char* name) { return Shader::PropertyToID(name); }

// The pixel's position over the whole canvas (0..1), from the brush camera's target size.
engine::Vector2 CanvasPosition(const PixelInput& in) {
    static const int kTarget = Id(BrushShaders::kTargetSize);
    const engine::Vector4 size = Shader::GetGlobalVector(Shader::IDToName(kTarget));
    if (size.z <= 0.0f || size.w <= 0.0f) return engine::Vector2();
    return engine::Vector2((static_cast<float>(in.x) + 0.5f) * size.z, (static_cast<float>(in.y) + 0.5f) * size.w);
}

// Times the material's pattern, repeated over the canvas by its scale, when it holds one.
Color WithPattern(const PixelInput& in, Color c) {
    static const int kPattern = Id("_PatternTex");
    const std::shared_ptr<engine::Texture> pattern = in.material->GetTexture(kPattern);
    if (!pattern) return c;
    const engine::Vector2 scale = in.material->GetTextureScale(kPattern);
    const engine::Vector2 at = CanvasPosition(in);
    float u = at.x * scale.x, v = at.y * scale.y;
    u -= std::floor(u);
    v -= std::floor(v);
    const Color p = Unpack(pattern->Sample(u, v));
    return Color(c.r * p.r, c.g * p.g, c.b * p.b, c.a);
}

Color DabPixel(const PixelInput& in) {
    static const int kColor = Id("_Color");
    static const int kAlphaScale = Id("_AlphaScale");
    const Color tint = in.material->GetColor(kColor);
    const Color tip = in.source ? Unpack(in.source->Sample(in.uv.x, in.uv.y)) : Color::White();
    const Color c(tint.r * tip.r, tint.g * tip.g, tint.b * tip.b, tint.a * tip.a * in.material->GetFloat(kAlphaScale));
    return WithPattern(in, c);
}

Color StrokePixel(const PixelInput& in) {
    static const int kOpacity = Id("_Opacity");
    const Color s = in.source ? Unpack(Read(*in.source, in)) : Color(0, 0, 0, 0);
    Color c = WithPattern(in, s);
    c.a *= in.material->GetFloat(kOpacity);
    return c;
}

Color CopyPixel(const PixelInput& in) { return in.source ? Unpack(Read(*in.source, in)) : Color(0, 0, 0, 0); }

// The alpha of "_Mask" at the pixel (the mask texture covers the whole target).
float MaskAlpha(const PixelInput& in) {
    static const int kMask = Id("_Mask");
    const std::shared_ptr<engine::Texture> mask = in.material->GetTexture(kMask);
    return mask ? static_cast<float>(Read(*mask, in) >> 24) / 255.0f : 0.0f;
}

template <int Pass>
Color GlitterPixel(const PixelInput& in) {
    const float m = in.source ? static_cast<float>(Read(*in.source, in) >> 24) / 255.0f : 0.0f;
    const float a = MaskAlpha(in);
    float out = 0.0f;
    if constexpr (Pass == 0) out = m * (1.0f - a);
    else if constexpr (Pass == 1) out = std::max(m, a);
    else out = std::min(m, a);
    return Color(1.0f, 1.0f, 1.0f, out);
}

ShaderPass Pass(ShaderPass::PixelFunction pixel, PassBlend blend, DepthTest test) {
    ShaderPass pass;
    pass.pixel = std::move(pixel);
    pass.blend = blend;
    pass.depthTest = test;
    return pass;
}

std::vector<Shader::Property> DabProperties() {
    return {Shader::MakeProperty("_Color", ShaderPropertyType::Color, engine::Vector4(1, 1, 1, 1)),
            Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture, engine::Vector4(), "white"),
            Shader::MakeProperty("_PatternTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_ExtraTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_AlphaScale", ShaderPropertyType::Float, engine::Vector4(1, 0, 0, 0))};
}

std::vector<Shader::Property> StrokeProperties() {
    return {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_PatternTex", ShaderPropertyType::Texture),
            Shader::MakeProperty("_Opacity", ShaderPropertyType::Float, engine::Vector4(1, 0, 0, 0))};
}

bool RegisterAll() {
    bool ok = true;
    auto add = [&ok](const char* name, std::vector<Shader::Property> properties, std::vector<ShaderPass> passes) {
        ok = Shader::Register({name, std::move(properties), std::move(passes)}) && ok;
    };
    add(BrushShaders::kDab, DabProperties(), {Pass(DabPixel, PassBlend::SourceOver, DepthTest::LessEqual)});
    add(BrushShaders::kDabErase, DabProperties(), {Pass(DabPixel, PassBlend::DestinationOut, DepthTest::LessEqual)});
    add(BrushShaders::kStrokeDab, DabProperties(), {Pass(DabPixel, PassBlend::MaxAlpha, DepthTest::LessEqual)});
    add(BrushShaders::kStroke, StrokeProperties(), {Pass(StrokePixel, PassBlend::SourceOver, DepthTest::Always)});
    add(BrushShaders::kStrokeErase, StrokeProperties(), {Pass(StrokePixel, PassBlend::DestinationOut, DepthTest::Always)});
    add(BrushShaders::kBlit, {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture)},
        {Pass(CopyPixel, PassBlend::Replace, DepthTest::Always)});
    add(BrushShaders::kGlitterMask,
        {Shader::MakeProperty("_MainTex", ShaderPropertyType::Texture), Shader::MakeProperty("_Mask", ShaderPropertyType::Texture)},
        {Pass(GlitterPixel<0>, PassBlend::Replace, DepthTest::Always), Pass(GlitterPixel<1>, PassBlend::Replace, DepthTest::Always),
         Pass(GlitterPixel<2>, PassBlend::Replace, DepthTest::Always)});
    return ok;
}

const bool kRegistered = RegisterAll();

}  // namespace

bool BrushShaders::Registered() { return kRegistered; }
