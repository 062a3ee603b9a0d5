#pragma once
// PassRasterizer: draws shader passes (ShaderPass) into one RGBA8 pixel buffer with an optional
// depth plane (rows bottom first, positions in pixels with the origin at the bottom left).
// Triangles follow RenderTarget's rule: a pixel belongs to one when its centre lies inside it
// (left and bottom edges in, right and top edges out), so triangles sharing an edge never
// overlap or leave a gap. Depth, uv and colour are interpolated linearly over the target.
// A blit covers every pixel of the clip at depth 0. A pass with a span shader (spanSetup) is set
// up at its first draw with a material and source and kept for this rasterizer's later draws
// with the same three, so a material's values are changed between draws of one rasterizer only
// for passes without one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ShaderPass.h"

namespace engine {

class Material;
class Texture;

class PassRasterizer {
public:
    struct Vertex {
        float x = 0, y = 0;
        float z = 0;  // depth, 0 nearest .. 1 farthest
        Vector2 uv;
        Color color = Color::White();
    };

    // `pixels` holds width * height * 4 bytes, `depth` width * height values or is null.
    PassRasterizer(uint8_t* pixels, float* depth, int width, int height);
    // Kept inside the buffer (x0 <= x < x1, y0 <= y < y1).
    void SetClip(int x0, int y0, int x1, int y1);
    // Every stored depth value is `value` until a draw here writes depth (nothing without a
    // depth plane): rows then need not be read to know what their depth tests give.
    void SetDepthUniform(float value);

    // `source` is what the pass reads as its source (PixelInput::source).
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material, const ShaderPass& pass,
                      const Texture* source);
    void Blit(const Material& material, const ShaderPass& pass, const Texture* source);

    // One triangle of a queue: its vertices and what DrawTriangle is given beside them.
    struct Queued {
        Vertex a, b, c;
        const Material* material = nullptr;
        const ShaderPass* pass = nullptr;
        const Texture* source = nullptr;
    };
    // The triangles in order, giving the bytes, depth values and count written that DrawTriangle
    // gives for each in turn. Between triangles that write depth (and mask passes, drawn as they
    // come), a pixel that a later triangle fills with a colour of its own (whatever lay beneath:
    // an opaque SourceOver or a Replace, its depth test passing) is shaded by that one only.
    void DrawQueue(const std::vector<Queued>& triangles);

    // A triangle set up for its rows (counter-clockwise, its attribute planes from vertex a).
    struct Triangle {
        float edges[3][4];  // x0, y0, dx, dy
        bool inclusive[3];
        float uvzA[4], rgbaA[4], uvzX[4], rgbaX[4], uvzY[4], rgbaY[4];
        float ax, ay;
        int y0, y1, xLo, xHi;  // the rows and columns to look at, inside the clip
    };

    static Color Blend(PassBlend blend, const Color& source, const Color& destination);
    static bool DepthPasses(DepthTest test, float depth, float stored);
    uint64_t pixelsWritten() const { return _written; }

private:
    // False when the triangle has no area.
    bool SetUp(const Vertex& a, const Vertex& b, const Vertex& c, Triangle& t) const;
    // Triangles first .. end - 1 of a queue, none writing depth.
    void DrawRun(const std::vector<Queued>& triangles, size_t first, size_t end);
    // Whether depth z passes the test at every value of the uniform plane (SetDepthUniform).
    bool PassesUniform(DepthTest test, float z) const;
    // The pass's span shader for this material and source, set up once for a run of draws with
    // them; null when the pass has none.
    const ShaderPass::SpanShader* SpanShaderFor(const Material& material, const ShaderPass& pass, const Texture* source);
    // The constant parts beside the span shader SpanShaderFor last set up for this pass, made at
    // their first use; null when it has none.
    const ShaderPass::ConstantParts* ConstantPartsFor(const ShaderPass& pass);
    // What the pass's tinted source is for this material and source, set up once for a run of
    // draws with them; null when it has none.
    struct TintedDraw;
    const TintedDraw* TintedFor(const Material& material, const ShaderPass& pass, const Texture* source);
    // Starts a new set-up when the pass, material or source differs from the last one's.
    void Prepare(const Material& material, const ShaderPass& pass, const Texture* source);

    struct Prepared {
        bool ready = false;
        const ShaderPass* pass = nullptr;
        const Material* material = nullptr;
        const Texture* source = nullptr;
        bool shaderReady = false;
        ShaderPass::SpanShader shader;
        bool partsReady = false;
        ShaderPass::ConstantParts parts;
        bool tintReady = false;
        std::shared_ptr<const TintedDraw> tinted;
    };

    uint8_t* _pixels;
    float* _depth;
    int _width;
    int _height;
    int _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0;
    uint64_t _written = 0;
    bool _depthKnown = false;
    float _knownDepth = 1.0f;
    Prepared _prepared;
};

}  // namespace engine
