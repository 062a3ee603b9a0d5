#pragma once
// One pass of a shader declared by the app (Shader::Register): a pixel function, how its result
// blends into the target and how it meets the target's depth plane. Colours are straight alpha,
// computed in floats and stored rounded to 8 bits.
//
// Blends (s the pixel function's colour, d the target's):
//   Replace         out = s
//   SourceOver      out.a = s.a + d.a (1 - s.a), out.rgb = (s.rgb s.a + d.rgb d.a (1 - s.a)) / out.a
//   DestinationOut  out.a = d.a (1 - s.a), out.rgb = d.rgb
//   MaxAlpha        the one of larger alpha, s on a tie
//   Additive        out.rgb = d.rgb + s.rgb s.a, out.a = d.a + s.a (each kept within 1)
// A depth test compares the pixel's depth with the stored one (Less: drawn when nearer); a
// target without a depth plane passes every test. With depthWrite, a drawn pixel stores its depth.
// A mask pass (maskOnly, with a pixel function) leaves the colour alone: a pixel whose function
// gives alpha above 0 runs the depth test and, with depthWrite, stores depth 0 (the nearest, so
// that later draws tested Less or LessEqual miss it); any other pixel is dropped. A mask pass with
// a span function (maskSpan) decides a whole row's run of pixels in one call instead.
// A colour pass may give its colours a run at a time instead of `pixel` (spanSetup): made once
// per draw, with the material's values and textures read there, its shader then fills a run's
// colours from the pixels' attributes in a loop of its own. It must give exactly what `pixel`
// would for the same input; it sees no destination colour. Beside it, a pass may name the parts of
// a run where its colour is one constant (constantSetup); the rasteriser blends those without
// running the shader. With rectangleQuads, a queue's two triangles in a row that form an
// axis-aligned rectangle with one depth and colour and uv running along the axes are drawn as one
// rectangle (the pixels whose centres lie inside it), each pixel's uv found from its centre
// directly rather than stepped from a corner, so the last bits of uv may differ; only for draws
// whose constant parts are set up (constantSetup gives some) or whose colour is a tinted source
// (tintSetup gives one): such a rectangle is shaded from the tinted source directly, its texel
// columns found once for all its rows, the span shader and constant parts not called for it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Texture;

enum class PassBlend { Replace, SourceOver, DestinationOut, MaxAlpha, Additive };
enum class DepthTest { Always, Less, LessEqual, Equal, GreaterEqual, Greater };

struct PixelInput {
    const Material* material = nullptr;
    // A blit's source, else the material's main texture (may be null).
    const Texture* source = nullptr;
    Vector2 uv;
    Color color = Color::White();
    // The pixel's column and row in the target (row 0 at the bottom).
    int x = 0;
    int y = 0;
    Color destination;
};

// One row's run of pixels for a mask pass's span function: its attributes at the first pixel
// and their step from one pixel to the next.
struct MaskSpanInput {
    const Material* material = nullptr;
    const Texture* source = nullptr;
    int x0 = 0;
    int y = 0;
    int count = 0;
    Vector2 uv;
    Vector2 uvStep;
    Color color = Color::White();
    Color colorStep = Color(0, 0, 0, 0);
};

// One row's run of pixels for a span shader: count pixels from x0 on row y, each one's uv and
// vertex colour as the rasteriser stepped them.
struct PixelSpanInput {
    int x0 = 0;
    int y = 0;
    int count = 0;
    const Vector2* uv = nullptr;
    const Color* color = nullptr;  // null for a pass whose span shader reads no vertex colour
};

// One row's run for a span shader's constant parts: count pixels from x0 on row y, the first
// pixel's uv and what the rasteriser adds to it for each next pixel (one addition a pixel, so a
// part found from these must allow for the rounding of the additions).
struct SpanRunInput {
    int x0 = 0;
    int y = 0;
    int count = 0;
    Vector2 uv;
    Vector2 uvStep;
};

// Pixels first .. first + count - 1 (offsets from the run's x0) whose colour is `color`.
struct ConstantPart {
    int first = 0;
    int count = 0;
    Color color;
};

// A colour that is the pass's source read as TextureSampler reads it (bilinear), unpacked (each
// byte / 255), times `tint`, then times `scale`, lane by lane: (tint * texel) * scale.
struct TintedSource {
    Color tint = Color::White();
    Color scale = Color::White();
};

struct MaskKept {
    int first = 0;
    int count = 0;
};

struct ShaderPass {
    using PixelFunction = std::function<Color(const PixelInput& in)>;
    // Appends the pixels of the run to keep as runs (first, count) of offsets from x0, in order.
    using MaskSpanFunction = std::function<void(const MaskSpanInput& in, std::vector<MaskKept>& kept)>;
    // Writes the colour of each pixel of the run into out[0 .. in.count).
    using SpanShader = std::function<void(const PixelSpanInput& in, Color* out)>;
    // The span shader of one draw with this material and source (empty: `pixel` is used).
    using SpanSetup = std::function<SpanShader(const Material& material, const Texture* source)>;
    // Appends the parts of the run where the span shader gives one colour, in order, apart; the
    // shader's colour for each of their pixels must be exactly the part's.
    using ConstantParts = std::function<void(const SpanRunInput& in, std::vector<ConstantPart>& parts)>;
    // The constant parts of one draw with this material and source (empty: none).
    using ConstantSetup = std::function<ConstantParts(const Material& material, const Texture* source)>;
    // The tinted source that is the colour of one draw with this material and source at every
    // pixel (the source bilinear and valid), or nothing when it is not such a colour.
    using TintSetup = std::function<std::optional<TintedSource>(const Material& material, const Texture* source)>;

    // Empty gives the vertex colour times the material's colour.
    PixelFunction pixel;
    PassBlend blend = PassBlend::Replace;
    DepthTest depthTest = DepthTest::Always;
    bool depthWrite = false;
    bool maskOnly = false;
    MaskSpanFunction maskSpan;
    SpanSetup spanSetup;
    ConstantSetup constantSetup;  // read only beside spanSetup
    TintSetup tintSetup;          // read only with rectangleQuads
    // False when the span shader never reads the vertex colour (it is then not stepped for it).
    bool spanReadsColor = true;
    bool rectangleQuads = false;
    // The pass's colour at a pixel is its source's texel there wherever the source lies pixel for
    // pixel over the target: a Replace blit of a source of the target's size then copies its rows.
    bool copiesSource = false;
};

}  // namespace engine
