#pragma once
// RenderTarget: the software rasteriser over one RGBA8 pixel buffer (a texture's: row 0 at the
// bottom, positions in pixels with the origin at the bottom left). Everything it draws is
// clipped to its clip rectangle and blended source-over with straight (not premultiplied)
// alpha: out.a = s.a + d.a (1 - s.a), out.rgb = (s.rgb s.a + d.rgb d.a (1 - s.a)) / out.a.
// A pixel belongs to a shape when its centre lies inside it (left and bottom edges in, right
// and top edges out), so shapes that share an edge never overlap or leave a gap.
//
// Integer arithmetic throughout: the same scene gives the same bytes on every run.

#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

class RenderTarget {
public:
    // A half-open block of pixels: x0 <= x < x1, y0 <= y < y1.
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        Clip Intersect(const Clip& other) const;
        // The pixels whose centres lie inside the rectangle.
        static Clip Covering(const Rect& area);
    };

    // A textured (or plain) quad: its corners at (s, t) = (0, 0), (1, 0), (1, 1), (0, 1) in
    // pixels; any four points of a plane seen by a camera (the mapping is projective).
    struct Quad {
        Vector2 p00, p10, p11, p01;
        // Null draws the colour alone.
        const Texture* texture = nullptr;
        // Normalised texture coordinates at s, t = 0 and 1 (x, y at 0; x + width, y + height at 1).
        Rect uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);
        // Texels that sampling may read (a sprite's rectangle); empty: the whole texture.
        Rect texels;
        // Multiplies the texture's colour, straight alpha.
        Color color = Color::White();
        // Optional: pixels whose (s, t) it refuses are left alone (radial fills).
        const std::function<bool(float s, float t)>* mask = nullptr;
        // Optional stencil (one byte a pixel of the target): draw only where it is set
        // (Inside), only where it is not (Outside), or set it where the texture's alpha is above
        // `alphaCutoff` and draw nothing (Write).
        enum class Stencil { None, Inside, Outside, Write };
        uint8_t* stencil = nullptr;
        Stencil stencilMode = Stencil::None;
        float alphaCutoff = 0.0f;
        // Optional depth test (one float a pixel of the target, never written): the quad's depth
        // at a pixel centre (x, y) is depthX x + depthY y + depthAt, and pixels where it lies
        // behind the buffer's are left alone.
        const float* depth = nullptr;
        double depthX = 0.0, depthY = 0.0, depthAt = 0.0;
    };

    // `pixels` holds width * height * 4 bytes and outlives the target.
    RenderTarget(uint8_t* pixels, int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    const Clip& clip() const { return _clip; }
    // Kept inside the buffer.
    void SetClip(const Clip& clip);
    void ResetClip();

    // Replaces every pixel of the clip rectangle (no blending).
    void Fill(const Color32& color);
    void DrawQuad(const Quad& quad);
    // `color` through an 8-bit coverage bitmap (rows top first, `pitch` bytes apart) whose
    // top-left pixel lands at (x, yTop).
    void DrawCoverage(const uint8_t* coverage, int w, int h, int pitch, int x, int yTop, const Color& color);
    // Copies (no blending) the source scaled over the clip rectangle with bilinear filtering,
    // or, given a shader, whatever it computes for each pixel's normalised source position.
    using Shader = std::function<Color(const Texture& source, const Vector2& uv)>;
    void Blit(const Texture& source, const Shader* shader = nullptr);

    Color32 GetPixel(int x, int y) const;
    // The buffer, four bytes a pixel, rows bottom first (for the mesh rasteriser).
    uint8_t* pixelBytes() { return reinterpret_cast<uint8_t*>(_pixels); }
    // Pixels written since the target was made (benchmarks).
    uint64_t pixelsWritten() const { return _written; }
    // For drawing done straight into pixelBytes().
    void AddPixelsWritten(uint64_t count) { _written += count; }

    // Bilinear sample of a texture at a position in texels (clamped to the texel block
    // x0..x1, y0..y1, half-open), packed r, g, b, a from the low byte.
    static uint32_t SampleBilinear(const Texture& texture, float u, float v, int x0, int y0, int x1, int y1);

private:
    void DrawAxisAligned(const Quad& quad, float xa, float xb, float ya, float yb);
    void DrawProjective(const Quad& quad);

    uint32_t* _pixels;
    int _width;
    int _height;
    Clip _clip;
    uint64_t _written = 0;
};

}  // namespace engine
