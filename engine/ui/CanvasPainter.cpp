/*
 * Draws UI canvases by walking each root canvas's object tree and turning its graphics into quads
 * or text on a render target. A pass registered at start-up leads to three entry points, which
 * pick the canvases and the mapping from world to pixels. All three meet in PaintCanvas, whose
 * recursive walk carries the canvas-group alpha down to PaintGraphic. PaintGraphic settles colour
 * and material, then hands over to the image, raw image or text code. Masks travel as pointers to
 * locals, so a quad has to be drawn before the function that owns its mask returns.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The constant exists for its initialiser, which registers the pass during static initialisation,
// so nobody has to call a set-up function. The callbacks are told apart by position: camera
// canvases, overlays, an empty slot, world canvases.
const bool kPass = FrameRenderer::AddPass({"UI", [](Camera& camera, RenderTarget& target) {
                                               CanvasPainter::PaintCameraCanvases(camera, target);
                                           },
                                           [](RenderTarget& screen) { CanvasPainter::PaintOverlays(screen); },
                                           nullptr,
                                           [](Camera& camera, RenderTarget& target) {
                                               CanvasPainter::PaintWorldCanvases(camera, target);
                                           }});

struct Box {
    float x0, y0, x1, y1;  // local rectangle
};

// The screen corners of a local rectangle, as a quad (s along x, t along y).
void Place(RenderTarget::Quad& quad, const Matrix4x4& m, const Box& b, const CanvasPainter::ToScreen& toScreen) {
    // Each corner is projected on its own, so a rotated or tilted element becomes a skewed quad
    // rather than an upright box. Callers may pass any sub-rectangle, as the sliced image does for
    // its pieces.
    quad.p00 = toScreen(m.MultiplyPoint3x4(Vector3(b.x0, b.y0, 0)));
    quad.p10 = toScreen(m.MultiplyPoint3x4(Vector3(b.x1, b.y0, 0)));
    quad.p11 = toScreen(m.MultiplyPoint3x4(Vector3(b.x1, b.y1, 0)));
    quad.p01 = toScreen(m.MultiplyPoint3x4(Vector3(b.x0, b.y1, 0)));
}

// The scaler is looked up on the root canvas, so one on a nested canvas has no say. Without a
// canvas, or with a missing or disabled scaler, the value is 100, the same as the scaler's own
// default.
float ReferencePixelsPerUnit(const Graphic& g) {
    Canvas* canvas = g.canvas();
    if (canvas) canvas = canvas->rootCanvas();
    if (canvas)
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->referencePixelsPerUnit();
    return 100.0f;
}

// Angle in degrees of (dx, dy), 0 along +x, counter-clockwise.
float AngleOf(float dx, float dy) { return std::atan2(dy, dx) * Mathf::Rad2Deg; }

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -450 gives -90 here and the next line lifts it to 270.
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// The pixels a radial fill shows, in the quad's (s, t).
std::function<bool(float, float)> RadialMask(Image::FillMethod method, int origin, bool clockwise, float amount) {
    // These defaults serve the full-circle fill: the pivot in the middle and a sweep of 360
    // degrees. The origin is clamped because it indexes tables of four rows.
    float cx = 0.5f, cy = 0.5f, start = 0.0f, range = 360.0f;
    origin = std::clamp(origin, 0, 3);
    if (method == Image::FillMethod::Radial90) {
        // Each row holds the pivot's s and t and the angle where a clockwise fill begins. Row 0
        // pivots on the bottom left corner and sweeps from 90 (straight up) down to 0 (along the
        // bottom edge), which covers the whole quad.
        static const float corners[4][3] = {{0, 0, 90}, {0, 1, 0}, {1, 1, -90}, {1, 0, 180}};
        cx = corners[origin][0], cy = corners[origin][1], start = corners[origin][2], range = 90.0f;
    } else if (method == Image::FillMethod::Radial180) {
        // The pivot is the middle of an edge. Row 0 takes the bottom edge and sweeps from 180
        // (left) over the top to 0 (right).
        static const float edges[4][3] = {{0.5f, 0, 180}, {0, 0.5f, 90}, {0.5f, 1, 0}, {1, 0.5f, -90}};
        cx = edges[origin][0], cy = edges[origin][1], start = edges[origin][2], range = 180.0f;
    } else {
        // The full circle starts at the bottom, right, top or left, for origins 0 to 3.
        static const float starts[4] = {-90, 0, 90, 180};
        start = starts[origin];
    }
    // `start` is where a clockwise fill begins; a counter-clockwise one begins at the other end.
    const float limit = amount * range;
    // For row 0 of the corners, 90 becomes 0, and the sweep then rises from the bottom edge.
    if (!clockwise) start -= range;
    // Everything is captured by value, so the mask stays valid after this call. Angles are taken
    // in (s, t), not in pixels, so on a wide quad the 45 degree line is still the quad's diagonal.
    return [=](float s, float t) {
        const float angle = AngleOf(s - cx, t - cy);
        // With the bottom left corner, clockwise and amount 0.5, the limit is 45. The point (0.5,
        // 1) lies at about 63 degrees, has swept 27 and is shown; (1, 0.5) also lies at 27
        // degrees, has swept 63 and is not.
        const float swept = clockwise ? Wrap360(start - angle) : Wrap360(angle - start);
        return swept < limit;
    };
}

using Mask = std::function<bool(float, float)>;

// A graphic's material, honoured in part: its "_Color" tints, and a "_FadeAmount" below 1 shows
// the graphic only where a fixed smooth noise over the quad lies below it.
struct MaterialLook {
    Color tint = Color::White();
    bool hidden = false;
    Mask dissolve;  // empty: no dissolve
};

uint32_t CellHash(uint32_t x, uint32_t y) {
    // Unsigned arithmetic wraps on overflow by definition, so the same cell gives the same hash in
    // every frame and the dissolve pattern does not flicker.
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

// The hash of a lattice point as a value in [0, 1).
float LatticeValue(uint32_t x, uint32_t y) { return static_cast<float>(CellHash(x, y) >> 8) * (1.0f / 16777216.0f); }

// Value noise over a cells-wide lattice, read bilinearly between its points, so its level lines
// are smooth curves and not the edges of square cells.
float LatticeNoise(float s, float t, float cellsX, float cellsY) {
    // The clamp keeps the coordinates from going negative, which the casts to unsigned below could
    // not represent. At s = 1 the cell index equals cellsX and its neighbour lies one further;
    // that is fine, because lattice values are computed and not read from an array.
    const float x = std::clamp(s, 0.0f, 1.0f) * cellsX, y = std::clamp(t, 0.0f, 1.0f) * cellsY;
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<uint32_t>(fx), iy = static_cast<uint32_t>(fy);
    const float u = x - fx, v = y - fy;
    // Two blends along x, on the cell's lower and upper row, are then blended along y.
    // Neighbouring cells share their lattice points, so the noise has no jump at a cell border.
    const float bottom = LatticeValue(ix, iy) + (LatticeValue(ix + 1, iy) - LatticeValue(ix, iy)) * u;
    const float top = LatticeValue(ix, iy + 1) + (LatticeValue(ix + 1, iy + 1) - LatticeValue(ix, iy + 1)) * u;
    return bottom + (top - bottom) * v;
}

// The dissolve's fixed noise over a quad's (s, t), in [0, 1): a coarse layer for the shapes and
// a finer one for their edges.
float DissolveNoise(float s, float t) {
    // The weights add up to 1, which keeps the sum in the range of a single layer, so a fade
    // between 0 and 1 can be compared with it directly. The second lattice is three times as fine
    // on both axes.
    return 0.7f * LatticeNoise(s, t, 24.0f, 18.0f) + 0.3f * LatticeNoise(s, t, 72.0f, 54.0f);
}

// No material gives the neutral look: white tint, nothing hidden, no dissolve. The tint is read
// before the fade, so a material that has only a colour still tints.
MaterialLook LookOf(const Graphic& graphic) {
    MaterialLook look;
    const Material* material = graphic.material().get();
    if (!material) return look;
    if (material->HasProperty(Material::kColor())) look.tint = material->color();
    static const int kFade = Shader::PropertyToID("_FadeAmount");
    if (!material->HasProperty(kFade)) return look;
    const float fade = material->GetFloat(kFade);
    // At 0.3 a pixel shows where the noise is below 0.3, and more of the graphic appears as the
    // value rises. From 1 upwards the mask stays empty, which spares a noise lookup per pixel.
    if (fade <= 0.0f) {
        look.hidden = true;
    } else if (fade < 1.0f) {
        look.dissolve = [fade](float s, float t) { return DissolveNoise(s, t) < fade; };
    }
    return look;
}

// Takes one of three routes: a plain coloured quad without a usable sprite, up to nine quads for a
// bordered sliced sprite, or a single quad whose box, texture area and mask are adjusted first.
// `dissolve` may be null, and otherwise must stay alive until this returns.
void PaintImage(const Image& image, const Color& color, const Rect& rect, const Matrix4x4& m, RenderTarget& target,
                const CanvasPainter::ToScreen& toScreen, const Mask* dissolve) {
    RenderTarget::Quad quad;
    quad.color = color;
    quad.mask = dissolve;
    Box box{rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax()};
    const Sprite* sprite = image.sprite().get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    // A texture of zero width goes this way too, since the texture coordinates below are divided
    // by the width. Aspect and fill settings have no effect on the plain quad.
    if (!sprite || !texture || texture->width() == 0) {
        Place(quad, m, box, toScreen);
        target.DrawQuad(quad);
        return;
    }
    const Rect& sr = sprite->rect();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    quad.texture = texture;
    quad.texels = sr;
    const Image::Type type = image.type();
    const Vector4 border = sprite->border();
    // A sliced image whose sprite has no border falls through to the single quad below.
    const bool sliced = type == Image::Type::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);

    if (sliced) {
        // Border widths in local units, shrunk evenly on an axis the rectangle cannot hold.
        const float ppu = sprite->pixelsPerUnit() / ReferencePixelsPerUnit(image);
        float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
        const float w = box.x1 - box.x0, h = box.y1 - box.y0;
        // With w = 30 and l = r = 20, f is 0.75 and both borders become 15, leaving no middle. The
        // second test prevents a division by zero when the width is negative and there are no
        // borders.
        if (l + r > w && l + r > 0) {
            const float f = w / (l + r);
            l *= f, r *= f;
        }
        if (b + t > h && b + t > 0) {
            const float f = h / (b + t);
            b *= f, t *= f;
        }
        // Four cuts on each axis bound three columns and three rows. The texture cuts keep the
        // full border widths even when the local ones were shrunk, so a tight corner is squeezed
        // and not cropped.
        const float xs[4] = {box.x0, box.x0 + l, box.x1 - r, box.x1};
        const float ys[4] = {box.y0, box.y0 + b, box.y1 - t, box.y1};
        const float us[4] = {sr.x, sr.x + border.x, sr.XMax() - border.z, sr.XMax()};
        const float vs[4] = {sr.y, sr.y + border.y, sr.YMax() - border.w, sr.YMax()};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Drops pieces without area, such as the column of a zero border or a middle that
                // shrinking has used up.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j] || us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) continue;
                Place(quad, m, Box{xs[i], ys[j], xs[i + 1], ys[j + 1]}, toScreen);
                quad.uv = Rect(us[i] / tw, vs[j] / th, (us[i + 1] - us[i]) / tw, (vs[j + 1] - vs[j]) / th);
                target.DrawQuad(quad);
            }
        return;
    }

    Rect uv(sr.x / tw, sr.y / th, sr.width / tw, sr.height / th);
    if ((type == Image::Type::Simple || type == Image::Type::Filled) && image.preserveAspect() && sr.height > 0) {
        const float spriteRatio = sr.width / sr.height;
        const float w = box.x1 - box.x0, h = box.y1 - box.y0;
        const Vector2 pivot = image.rectTransform() ? image.rectTransform()->pivot() : Vector2(0.5f, 0.5f);
        // The box shrinks on one axis to the sprite's ratio, and the pivot shares out the space
        // left over. A square sprite in a 200 x 100 box gets width 100; with pivot 0.5 its left
        // edge moves in by 50. This precedes the fill, so a fill amount is a share of the fitted
        // box.
        if (h > 0 && spriteRatio > w / h) {
            const float nh = w / spriteRatio;
            box.y0 += (h - nh) * pivot.y;
            box.y1 = box.y0 + nh;
        } else {
            const float nw = h * spriteRatio;
            box.x0 += (w - nw) * pivot.x;
            box.x1 = box.x0 + nw;
        }
    }
    // Declared outside the branch because the quad keeps only a pointer to it, which DrawQuad at
    // the end still needs.
    Mask mask;
    if (type == Image::Type::Filled) {
        const float a = image.fillAmount();
        if (a <= 0.0f) return;
        const Image::FillMethod method = image.fillMethod();
        if (method == Image::FillMethod::Horizontal) {
            const float w = box.x1 - box.x0;
            // Origin 1 keeps the right edge in place; other values fill from the left. Box and
            // texture area are cut by the same share, so the picture is revealed and not squashed:
            // amount 0.25 from the right on a box from 0 to 200 leaves 150 to 200 with the last
            // quarter of the sprite.
            if (image.fillOrigin() == 1) {
                box.x0 = box.x1 - w * a;
                uv = Rect(uv.XMax() - uv.width * a, uv.y, uv.width * a, uv.height);
            } else {
                box.x1 = box.x0 + w * a;
                uv.width *= a;
            }
        } else if (method == Image::FillMethod::Vertical) {
            const float h = box.y1 - box.y0;
            // The same cut along y, where origin 1 keeps the top edge in place.
            if (image.fillOrigin() == 1) {
                box.y0 = box.y1 - h * a;
                uv = Rect(uv.x, uv.YMax() - uv.height * a, uv.width, uv.height * a);
            } else {
                box.y1 = box.y0 + h * a;
                uv.height *= a;
            }
        } else if (a < 1.0f) {
            mask = RadialMask(method, image.fillOrigin(), image.fillClockwise(), a);
            // A quad has room for one mask, so the two are joined and a pixel must pass both. The
            // radial part moves into the new function, while the dissolve is still only pointed
            // to.
            if (dissolve) mask = [radial = std::move(mask), dissolve](float s, float t) { return radial(s, t) && (*dissolve)(s, t); };
            quad.mask = &mask;
        }
    }
    quad.uv = uv;
    Place(quad, m, box, toScreen);
    target.DrawQuad(quad);
}

void PaintText(const Text& text, const Color& color, const Rect& rect, const Matrix4x4& m, RenderTarget& target,
               const CanvasPainter::ToScreen& toScreen) {
    // Best fit works out its own size, so a font size of 0 matters only without it.
    if (text.text().empty() || (!text.resizeTextForBestFit() && text.fontSize() <= 0)) return;
    std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    // Pixels per local unit, from where the element's up vector lands.
    const Vector2 origin = toScreen(m.MultiplyPoint3x4(Vector3(0, 0, 0)));
    const Vector2 up = toScreen(m.MultiplyPoint3x4(Vector3(0, 1, 0)));
    // If one unit up lands 1.5 pixels away, a font size of 14 is drawn at 21 pixels.
    const float scale = (up - origin).Magnitude();
    const Vector2 c[4] = {toScreen(m.MultiplyPoint3x4(Vector3(rect.XMin(), rect.YMin(), 0))),
                          toScreen(m.MultiplyPoint3x4(Vector3(rect.XMax(), rect.YMin(), 0))),
                          toScreen(m.MultiplyPoint3x4(Vector3(rect.XMax(), rect.YMax(), 0))),
                          toScreen(m.MultiplyPoint3x4(Vector3(rect.XMin(), rect.YMax(), 0)))};
    // Text is laid out in the upright bounds of the four projected corners, so a rotated element
    // yields a larger box but no slanted text.
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Best fit is found in the box's pixels, so what is drawn is what fits.
    const int size =
        text.resizeTextForBestFit() ? text.FitIn(*font, x1 - x0, y1 - y0, scale).size : text.fontSize();
    const int pixelSize = static_cast<int>(std::lround(size * scale));
    if (pixelSize < 1) return;
    // The pixel size is capped at 1024, however large the projection makes the element.
    TextGenerator::Settings settings = TextGenerator::Anchored(text.alignment(), std::min(pixelSize, 1024));
    TextGenerator::Draw(target, *font, text.text(), Rect::MinMaxRect(x0, y0, x1, y1), settings, color);
}

// Alpha of the canvas groups on this object combined with the one from above.
float GroupAlpha(const GameObject& go, float parentAlpha) {
    // Several enabled groups on one object multiply, and one that ignores its parents is enough to
    // drop the alpha from above. With 0.5 from above and a group at 0.4 the result is 0.2, or 0.4
    // if the group ignores parents.
    float own = 1.0f;
    bool ignoreParents = false;
    bool any = false;
    for (const auto& c : go.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        any = true;
        own *= group->alpha();
        if (group->ignoreParentGroups()) ignoreParents = true;
    }
    if (!any) return parentAlpha;
    return ignoreParents ? own : parentAlpha * own;
}

// An inactive object ends the walk for its whole subtree. A nested canvas gets no special
// handling: it is painted as part of its root's tree, with the same projection.
void Visit(Transform* t, float parentAlpha, RenderTarget& target, const CanvasPainter::ToScreen& toScreen) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const float alpha = GroupAlpha(*go, parentAlpha);
    if (alpha <= 0.0f) return;
    for (const auto& c : go->components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
            CanvasPainter::PaintGraphic(*graphic, alpha, target, toScreen);
    for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), alpha, target, toScreen);
}

// The world canvas's root rectangle lies wholly between the camera's clip planes.
bool InFront(const Camera& camera, const Canvas& canvas) {
    // Testing the corners is enough, because the rectangle is flat and lies between two parallel
    // planes whenever its corners do.
    const RectTransform* rt = canvas.rectTransform();
    if (!rt) return false;
    const Rect r = rt->rect();
    const Matrix4x4 m = rt->localToWorldMatrix();
    for (const Vector3& corner : {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMax(), r.YMin(), 0),
                                  Vector3(r.XMax(), r.YMax(), 0), Vector3(r.XMin(), r.YMax(), 0)}) {
        const float z = camera.WorldToScreenPoint(m.MultiplyPoint3x4(corner)).z;
        // Written as a negated range test so that a depth that is not a number also counts as
        // outside.
        if (!(z >= camera.nearClipPlane() && z <= camera.farClipPlane())) return false;
    }
    return true;
}

// Painting needs the reverse of the order Canvas gives, because what is drawn later covers what is
// there.
std::vector<Canvas*> BottomFirst() {
    std::vector<Canvas*> roots = Canvas::RootCanvasesTopmostFirst();
    std::reverse(roots.begin(), roots.end());
    return roots;
}

}  // namespace

// Works through the cheap reasons to draw nothing before it touches geometry, then chooses by the
// graphic's actual type. A Graphic that is none of the three types draws nothing.
void CanvasPainter::PaintGraphic(const Graphic& graphic, float groupAlpha, RenderTarget& target, const ToScreen& toScreen) {
    RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    const MaterialLook look = LookOf(graphic);
    if (look.hidden) return;
    const Color& own = graphic.color();
    // Alphas multiply as well: own 0.8, tint 0.5 and group 0.5 give 0.2.
    Color color(own.r * look.tint.r, own.g * look.tint.g, own.b * look.tint.b, own.a * look.tint.a);
    color.a *= groupAlpha;
    if (color.a <= 0.0f) return;
    const Rect rect = rt->rect();
    const Matrix4x4 m = rt->localToWorldMatrix();
    // Points into the local `look`, which outlives the draw calls below. Null tells them that
    // there is no dissolve.
    const Mask* dissolve = look.dissolve ? &look.dissolve : nullptr;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, color, rect, m, target, toScreen, dissolve);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        RenderTarget::Quad quad;
        quad.color = color;
        quad.mask = dissolve;
        quad.texture = raw->texture().get();
        // A texture without pixels is treated like no texture, giving the same plain quad as an
        // image without a sprite.
        if (quad.texture && quad.texture->pixelData().empty()) quad.texture = nullptr;
        quad.uv = raw->uvRect();
        Place(quad, m, Box{rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax()}, toScreen);
        target.DrawQuad(quad);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        PaintText(*text, color, rect, m, target, toScreen);
    }
}

void CanvasPainter::PaintCanvas(Canvas& canvas, RenderTarget& target, const ToScreen& toScreen) {
    // The walk starts at the canvas's own object, so groups placed on it count, while groups on
    // objects above it do not.
    Visit(canvas.transform(), 1.0f, target, toScreen);
}

void CanvasPainter::PaintOverlays(RenderTarget& screen) {
    // Overlay canvases have world positions that already are screen pixels, so only z is dropped.
    const ToScreen flat = [](const Vector3& p) { return Vector2(p.x, p.y); };
    // Having no event camera is what separates these from the canvases PaintCameraCanvases draws,
    // so no canvas is painted by both.
    for (Canvas* canvas : BottomFirst())
        if (!canvas->eventCamera() && canvas->renderMode() != RenderMode::WorldSpace) PaintCanvas(*canvas, screen, flat);
}

void CanvasPainter::PaintCameraCanvases(Camera& camera, RenderTarget& target) {
    const ToScreen project = [&camera](const Vector3& p) {
        Vector3 s = camera.WorldToScreenPoint(p);
        return Vector2(s.x, s.y);
    };
    // Only the layer of the canvas's object is checked; the layers of its children are not
    // consulted.
    for (Canvas* canvas : BottomFirst())
        if (canvas->renderMode() == RenderMode::ScreenSpaceCamera && canvas->eventCamera() == &camera &&
            camera.IsLayerRendered(canvas->gameObject()->layer()))
            PaintCanvas(*canvas, target, project);
}

void CanvasPainter::PaintWorldCanvases(Camera& camera, RenderTarget& target) {
    const ToScreen project = [&camera](const Vector3& p) {
        Vector3 s = camera.WorldToScreenPoint(p);
        return Vector2(s.x, s.y);
    };
    // The event camera plays no part here, so several cameras can each draw the same canvas. The
    // corner projection comes last in the test and runs only for canvases that pass the cheaper
    // checks.
    for (Canvas* canvas : BottomFirst())
        if (canvas->renderMode() == RenderMode::WorldSpace && camera.IsLayerRendered(canvas->gameObject()->layer()) &&
            InFront(camera, *canvas))
            PaintCanvas(*canvas, target, project);
}

}  // namespace engine
