/*
 * Loads a page's line art and region map, shows the lines as scene objects and confines a stroke
 * to one region. PageRoutine clears the old page, then LinesRoutine and RegionsRoutine each choose
 * a mesh or an image loader. Catalogue loaders finish their work in the delivery callback, where
 * request counters decide whether the result still counts. ApplyColoringRegions samples the map
 * under the stroke's start and draws it with the marking material, whose functions compare region
 * colours with that sample. SurfaceSetup has to run first, as it makes the sample texture and the
 * material instance.
 */
#include "painting/surfaces/ColoringPageLinesSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"

namespace {

// Region colours closer than this in every channel count as the sampled region.
constexpr int kRegionTolerance = 4;

// Channels are ints, not bytes, so that Differs can subtract them and get a negative result
// instead of a wrapped one.
struct Rgba8 {
    int r, g, b, a;
};

// Rounds instead of truncating, so a channel stored as n / 255 comes back as n despite float
// error. Values outside 0 to 1 are clamped first; 0.5 gives 127.5 and so 128.
int ToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One channel is enough to differ, alpha included. The comparison is strict: 100 against 104 is
// still the same region, 105 is another.
bool Differs(const Rgba8& x, const Rgba8& y) {
    return std::abs(x.r - y.r) > kRegionTolerance || std::abs(x.g - y.g) > kRegionTolerance ||
           std::abs(x.b - y.b) > kRegionTolerance || std::abs(x.a - y.a) > kRegionTolerance;
}

// Nearest texel, without blending, for data of four bytes a texel. The clamp keeps the far edge
// inside: u = 1 on a map 4 wide gives 4 and is read as column 3. A texture without pixels reads as
// transparent black.
Rgba8 TexelAt(const engine::Texture& texture, const engine::Vector2& uv) {
    const std::vector<uint8_t>& data = texture.pixelData();
    const int w = texture.width(), h = texture.height();
    if (data.empty() || w <= 0 || h <= 0) return {0, 0, 0, 0};
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(w))), 0, w - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(h))), 0, h - 1);
    const uint8_t* p = data.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The marking pass: the region colour is the main texture's texel under the pixel (texture
// maps) or the vertex colour (mesh maps); a pixel of another colour than the sample is marked.
engine::Color MarkPixel(const engine::PixelInput& in) {
    static const int selectId = engine::Shader::PropertyToID("_RegionSelectTex");
    const std::shared_ptr<engine::Texture> select = in.material ? in.material->GetTexture(selectId) : nullptr;
    // The selection texture is a single texel, so its centre is the whole sample. MarkSpan has to
    // apply the same rule as this function; a change to one needs the same change in the other.
    const Rgba8 sample = select ? TexelAt(*select, engine::Vector2(0.5f, 0.5f)) : Rgba8{0, 0, 0, 0};
    const Rgba8 region = in.source ? TexelAt(*in.source, in.uv)
                                   : Rgba8{ToByte(in.color.r), ToByte(in.color.g), ToByte(in.color.b), ToByte(in.color.a)};
    return engine::Color(0.0f, 0.0f, 0.0f, Differs(region, sample) ? 1.0f : 0.0f);
}

// Adds pixel i to the kept runs.
void Keep(std::vector<engine::MaskKept>& kept, int i) {
    // Pixels must come in ascending order, since only the last run is checked for an extension.
    // Pixels 3, 4, 7 become the runs {3, 2} and {7, 1}.
    if (!kept.empty() && kept.back().first + kept.back().count == i)
        ++kept.back().count;
    else
        kept.push_back({i, 1});
}

// The same a row at a time: the sample is read once, and a texture map's texels straight from its
// row when the run stays on one.
void MarkSpan(const engine::MaskSpanInput& in, std::vector<engine::MaskKept>& kept) {
    static const int selectId = engine::Shader::PropertyToID("_RegionSelectTex");
    const std::shared_ptr<engine::Texture> select = in.material ? in.material->GetTexture(selectId) : nullptr;
    const Rgba8 sample = select ? TexelAt(*select, engine::Vector2(0.5f, 0.5f)) : Rgba8{0, 0, 0, 0};
    // The sample's four raw bytes, for a quick equality test before the comparison by channel. It
    // stays 0 without a selection texture, which matches the transparent black used as the sample
    // then.
    uint32_t sampleWord = 0;
    if (select && !select->pixelData().empty()) std::memcpy(&sampleWord, select->pixelData().data(), 4);
    const std::vector<uint8_t>* data = in.source ? &in.source->pixelData() : nullptr;
    const int w = in.source ? in.source->width() : 0, h = in.source ? in.source->height() : 0;
    // With no vertical step the whole span lies on one texel row, so the row pointer is worked out
    // once. Slanted spans and sources without pixels go to the general loop at the end.
    if (data != nullptr && !data->empty() && w > 0 && h > 0 && in.uvStep.y == 0.0f) {
        const int ty = std::clamp(static_cast<int>(std::floor(in.uv.y * static_cast<float>(h))), 0, h - 1);
        const uint8_t* row = data->data() + static_cast<size_t>(ty) * static_cast<size_t>(w) * 4;
        // Positions in texels: u0 is where the first pixel falls and du how far each further pixel
        // moves. With du = 0.5 two neighbouring pixels share a texel.
        const float fw = static_cast<float>(w), u0 = in.uv.x * fw, du = in.uvStep.x * fw;
        // The cast truncates towards zero where TexelAt floors, but the results agree: a negative
        // position is clamped to 0 either way.
        auto texelOf = [&](int i) { return std::clamp(static_cast<int>(u0 + du * static_cast<float>(i)), 0, w - 1); };
        auto wordAt = [row](int tx) {
            uint32_t word;
            std::memcpy(&word, row + static_cast<size_t>(tx) * 4, 4);
            return word;
        };
        // The run search relies on texel indices that do not fall from pixel to pixel. A mirrored
        // map (du below 0) or a constant texel (du = 0, which would also divide by zero) takes the
        // loop by single pixels further down.
        if (du > 0.0f) {
            // Maps are flat: one answer for each run of equal texels, and the pixels it covers.
            const int lastTexel = texelOf(in.count - 1);
            // Each round handles the pixels from i on whose texels hold the same four bytes, then
            // jumps behind them. The search for equal texels stops at the texel of the span's last
            // pixel, so nothing beyond the span is examined.
            for (int i = 0; i < in.count;) {
                const int tx = texelOf(i);
                const uint32_t word = wordAt(tx);
                int end = tx;
                while (end < lastTexel && wordAt(end + 1) == word) ++end;
                // The first pixel at or past the left edge of texel end + 1. With u0 = 0.25, du =
                // 0.5 and end = 1 this is ceil(1.75 / 0.5) = 4: pixel 3 lies at 1.75, pixel 4 at
                // 2.25. A run reaching the last texel takes the rest of the span.
                int next = end >= lastTexel ? in.count
                                            : static_cast<int>(std::ceil((static_cast<float>(end + 1) - u0) / du));
                // At least one pixel is consumed, so the loop cannot stall. The division may be
                // off by a pixel through rounding; the two loops that follow move the border until
                // it agrees with texelOf, the mapping the loop by single pixels uses.
                next = std::clamp(next, i + 1, in.count);
                while (next < in.count && texelOf(next) <= end) ++next;
                while (next - 1 > i && texelOf(next - 1) > end) --next;
                const uint8_t* p = row + static_cast<size_t>(tx) * 4;
                // Equal bytes settle the matter at once; unequal ones may still be within the
                // tolerance and need the comparison by channel.
                if (word != sampleWord && Differs(Rgba8{p[0], p[1], p[2], p[3]}, sample)) {
                    // Two neighbouring areas of different colours can both differ from the sample;
                    // they are merged into one run, as Keep does for single pixels.
                    if (!kept.empty() && kept.back().first + kept.back().count == i)
                        kept.back().count += next - i;
                    else
                        kept.push_back({i, next - i});
                }
                i = next;
            }
            return;
        }
        for (int i = 0; i < in.count; ++i) {
            const int tx = texelOf(i);
            const uint8_t* p = row + static_cast<size_t>(tx) * 4;
            if (wordAt(tx) != sampleWord && Differs(Rgba8{p[0], p[1], p[2], p[3]}, sample)) Keep(kept, i);
        }
        return;
    }
    const engine::Color& step = in.colorStep;
    if (!in.source && step.r == 0.0f && step.g == 0.0f && step.b == 0.0f && step.a == 0.0f) {
        // A flat area of a mesh map: one answer for the whole run.
        const Rgba8 region{ToByte(in.color.r), ToByte(in.color.g), ToByte(in.color.b), ToByte(in.color.a)};
        // The count test keeps an empty span from adding a run of length 0.
        if (in.count > 0 && Differs(region, sample)) kept.push_back({0, in.count});
        return;
    }
    // Covers slanted texture spans, vertex colours that change along the span, and sources without
    // pixels. Each position is computed from the start and not summed up step by step, so float
    // error does not grow along a long span.
    for (int i = 0; i < in.count; ++i) {
        const float k = static_cast<float>(i);
        const engine::Vector2 uv(in.uv.x + in.uvStep.x * k, in.uv.y + in.uvStep.y * k);
        const Rgba8 region = in.source ? TexelAt(*in.source, uv)
                                       : Rgba8{ToByte(in.color.r + in.colorStep.r * k), ToByte(in.color.g + in.colorStep.g * k),
                                               ToByte(in.color.b + in.colorStep.b * k), ToByte(in.color.a + in.colorStep.a * k)};
        if (Differs(region, sample)) Keep(kept, i);
    }
}

// The value hardly matters; the initialiser is there for its side effect. It registers the shader
// during static initialisation, under the name by which Build looks it up.
const bool kMarkShader = [] {
    engine::ShaderPass pass;
    pass.pixel = MarkPixel;
    pass.maskSpan = MarkSpan;
    pass.maskOnly = true;
    pass.depthWrite = true;
    return engine::Shader::Register(
        {ColoringPageLinesSurface::kMarkShaderName,
         {engine::Shader::MakeProperty("_MainTex", engine::ShaderPropertyType::Texture),
          engine::Shader::MakeProperty("_RegionSelectTex", engine::ShaderPropertyType::Texture)},
         {pass}});
}();

// A negative result means that the layer is not defined; both users test for it before they set a
// layer or shift by it.
int RegionLayer() { return engine::LayerMask::NameToLayer(ColoringPageLinesSurface::kRegionLayerName); }

// Makes a new material on each call, so that changing the colour or texture of one object leaves
// the others as they are.
std::shared_ptr<engine::Material> FlatMaterial(const engine::Color& color) {
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"));
    material->SetColor(color);
    return material;
}

// A mesh object with its own material; on the region layer when `region`.
engine::GameObject* MeshObject(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, float z, bool region) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, z));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    if (region && RegionLayer() >= 0) object->SetLayer(RegionLayer());
    return object;
}

std::shared_ptr<engine::ObjectTemplate> MeshTemplate(const char* name, engine::Color color, float z, bool region,
                                                     std::shared_ptr<engine::Mesh> mesh = nullptr) {
    // The material is made inside the lambda, so each instance gets its own. The mesh is usually
    // null here and is put in on delivery. The name is captured as a bare pointer and must outlive
    // the template, as the string literals passed by Build do.
    return engine::ObjectTemplate::Create(name, [name, color, z, region, mesh](engine::Transform* parent) {
        return MeshObject(name, parent, mesh, FlatMaterial(color), z, region);
    });
}

}  // namespace

ColoringPageLinesSurface* ColoringPageLinesSurface::Build(engine::RectTransform* layer, engine::RectTransform* imageView,
                                                          const engine::Vector2& imageSize) {
    auto* lines = layer->gameObject()->AddComponent<ColoringPageLinesSurface>();
    lines->LinesParent = layer;
    // The templates below capture this size by value, so a later resize of the layer does not
    // reach objects made from them.
    const engine::Vector2 size = layer->sizeDelta();
    // Lines lie just in front of the paint, the glow's dark copy behind its lines.
    lines->LinesVectorPlaceholderPrefab = MeshTemplate("LinesVector", engine::Color::White(), -0.2f, false);
    lines->GlowLinesDarkVectorPlaceholderPrefab =
        MeshTemplate("GlowLinesDark", engine::Color(0.15f, 0.1f, 0.3f, 1.0f), -0.1f, false);
    lines->GlowLinesVectorPlaceholderPrefab = MeshTemplate("GlowLines", engine::Color::White(), -0.2f, false);
    lines->RegionsVectorPlaceholderPrefab = MeshTemplate("RegionsVector", engine::Color::White(), 0.0f, true);
    // The material starts without a map; LoadRegionsImage sets it on the object once the texture
    // has arrived. The quad has the layer's size, so a point on the layer falls on the matching
    // point of the map.
    lines->RegionsImagePlaceholderPrefab = engine::ObjectTemplate::Create("RegionsImage", [size](engine::Transform* parent) {
        auto material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
        return MeshObject("RegionsImage", parent, engine::Mesh::Quad(size.x, size.y), material, 0.0f, true);
    });
    // Image line art goes on top of the paint in the paint's own canvas, at the paint's size; a
    // UI image anywhere else would not be drawn.
    const engine::Ref<engine::RectTransform> view(imageView);
    lines->LinesImagePlaceholderPrefab = engine::ObjectTemplate::Create(
        "LinesImage", [size, view, imageSize](engine::Transform* parent) {
            // The canvas is looked up when the template is instantiated, not when it is built. If
            // it was not given or is gone by then, the image goes under the ordinary parent at the
            // layer's size.
            engine::RectTransform* into = view.Get();
            engine::RectTransform* rect = engine::RectTransform::Create("LinesImage", into != nullptr ? into : parent);
            rect->SetSizeDelta(into != nullptr ? imageSize : size);
            auto* image = rect->gameObject()->AddComponent<engine::Image>();
            // Keeps the line art from catching the touches meant for what lies beneath it.
            image->SetRaycastTarget(false);
            return rect->gameObject();
        });
    lines->RegionStencilingMaterial = engine::Material::Create(engine::Shader::Find(kMarkShaderName), "RegionMark");

    // One pixel, one canvas unit wide, centred on the point it is moved to.
    engine::GameObject* cameraObject = engine::GameObject::Create("RegionSelectionCamera", layer);
    cameraObject->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 0.5 gives one unit; the square target
    // makes the width the same.
    camera->SetOrthographicSize(0.5f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // A start point beside the region map samples this transparent black. An opaque region has
    // alpha 255 against 0, so it then counts as different and is marked.
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The mask has one bit per layer: layer 8 gives 1 << 8 = 256. Without the layer the mask is 0
    // and the camera sees nothing, which also avoids a shift by a negative number.
    camera->SetCullingMask(RegionLayer() >= 0 ? 1 << RegionLayer() : 0);
    // Switched off so that it takes no part in normal frames; ApplyColoringRegions calls Render
    // itself.
    camera->SetEnabled(false);
    lines->RegionSelectionCamera = camera;
    return lines;
}

void ColoringPageLinesSurface::Initialize(SurfaceManager* manager) { BaseSurface::Initialize(manager); }

void ColoringPageLinesSurface::SurfaceSetup() {
    BaseSurface::SurfaceSetup();
    // A copy, because each stroke sets textures on it; the material in the scene data stays as it
    // was configured.
    if (RegionStencilingMaterial) _regionStencilingMaterialInstance = engine::Material::Copy(*RegionStencilingMaterial);
    _regionSelectionRenderTexture = engine::RenderTexture::Create(1, 1, 0, "RegionSelection");
    _regionSelectionRenderTexture->SetFilterMode(engine::FilterMode::Point);
    _regionSelectionRenderTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    if (engine::Camera* camera = RegionSelectionCamera.Get()) camera->SetTargetTexture(_regionSelectionRenderTexture);
}

void ColoringPageLinesSurface::Terminate() {
    if (_regionSelectionRenderTexture) _regionSelectionRenderTexture->Release();
}

// Leaves out references whose object is gone, so callers need no null test. The stored list itself
// is not shortened.
std::vector<engine::GameObject*> ColoringPageLinesSurface::CurrentLinesObjects() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : _currentLinesObjects)
        if (engine::GameObject* object = ref.Get()) objects.push_back(object);
    return objects;
}

// Page, lines and regions routines are counted along with the loaders they start, so one page can
// account for several.
int ColoringPageLinesSurface::RunningLoads() const {
    return static_cast<int>(std::count_if(_loadCoroutines.begin(), _loadCoroutines.end(),
                                          [](const engine::RoutineHandle& h) { return h.IsRunning(); }));
}

engine::Transform* ColoringPageLinesSurface::Parent() const {
    engine::Transform* parent = LinesParent.Get();
    return parent != nullptr ? parent : transform();
}

engine::GameObject* ColoringPageLinesSurface::Create(const std::shared_ptr<engine::ObjectTemplate>& prefab) const {
    return prefab ? prefab->Instantiate(Parent()) : nullptr;
}

// Nested routines are tracked one by one, so this reaches the inner loaders as well as the page
// routine that waits for them.
void ColoringPageLinesSurface::StopLoads() {
    for (const engine::RoutineHandle& handle : _loadCoroutines) StopRoutine(handle);
    _loadCoroutines.clear();
}

void ColoringPageLinesSurface::Track(const engine::RoutineHandle& handle) {
    // Finished handles are dropped whenever a new one is added, which keeps the list short.
    std::erase_if(_loadCoroutines, [](const engine::RoutineHandle& h) { return h.IsDone(); });
    _loadCoroutines.push_back(handle);
}

void ColoringPageLinesSurface::SetColoringPage(const std::string& coloringPageAsset, bool vectorLines,
                                               const std::string& coloringRegionAsset, bool vectorRegions,
                                               ColoringType originType) {
    // Has to come before the new page routine is started and tracked, or it would stop that one
    // too.
    StopLoads();
    // Deliveries of earlier pages are not this page's.
    ++_linesRequest;
    // Example: a delivery still under way carries 3. The counter goes to 4 here and the new page's
    // loader takes 5, so the late delivery no longer matches and is dropped.
    ++_regionsRequest;
    // The new page may have no region map at all; without this reset AwaitingRegions would go on
    // reporting the old page's request.
    _awaitedRegionsRequest = 0;
    Track(StartRoutine(PageRoutine(coloringPageAsset, vectorLines, coloringRegionAsset, vectorRegions, originType)));
}

void ColoringPageLinesSurface::RemovePage() {
    for (const auto& ref : _currentLinesObjects)
        if (engine::GameObject* object = ref.Get()) engine::Object::Destroy(object);
    _currentLinesObjects.clear();
    SetRegionsObject(nullptr);
    // Clearing the names matters for loading too: LinesRoutine and RegionsRoutine skip a name that
    // is already recorded, so without this the same page could not be loaded again.
    _linesData = ColoringLinesData();
    _linesData.LinesType = ColoringType::Coloring;
    _regionsTexture.reset();
    _regionsMesh.reset();
}

void ColoringPageLinesSurface::SetRegionsObject(engine::GameObject* object) {
    // The comparison with the new object allows the current one to be set again without destroying
    // it.
    if (engine::GameObject* old = _currentRegionsObject.Get(); old != nullptr && old != object) engine::Object::Destroy(old);
    _currentRegionsObject = object;
    if (object != nullptr) object->SetActive(false);
}

// The strings are taken by value because the coroutine outlives the call; references could dangle
// after the first suspension.
engine::Routine ColoringPageLinesSurface::PageRoutine(std::string lines, bool vectorLines, std::string regions,
                                                      bool vectorRegions, ColoringType type) {
    RemovePage();
    // Both parts are started before either is awaited, so a slow line art load does not hold back
    // the request for the region map. The page routine ends when both have ended.
    const engine::RoutineHandle linesRoutine = StartRoutine(LinesRoutine(lines, vectorLines, type));
    Track(linesRoutine);
    const engine::RoutineHandle regionsRoutine = StartRoutine(RegionsRoutine(regions, vectorRegions));
    Track(regionsRoutine);
    co_await linesRoutine;
    co_await regionsRoutine;
}

engine::Routine ColoringPageLinesSurface::LinesRoutine(std::string name, bool vector, ColoringType type) {
    if (name.empty() || name == _linesData.ColoringLinesAsset) co_return;
    // Recorded before the load begins, so a second call with the same name returns above while the
    // first is still loading.
    _linesData.ColoringLinesAsset = name;
    _linesData.IsVector = vector;
    const engine::RoutineHandle load = StartRoutine(vector ? LoadVectorLines(name) : LoadImageLines(name, type));
    Track(load);
    co_await load;
}

engine::Routine ColoringPageLinesSurface::RegionsRoutine(std::string name, bool vector) {
    if (name.empty() || name == _linesData.ColoringRegionsAsset) co_return;
    _linesData.ColoringRegionsAsset = name;
    _linesData.RegionsIsVector = vector;
    const engine::RoutineHandle load = StartRoutine(vector ? LoadRegionsMesh(name) : LoadRegionsImage(name));
    Track(load);
    co_await load;
}

// The delivery does the work, so that a request whose routine was stopped still shows its page.
engine::Routine ColoringPageLinesSurface::LoadVectorLines(std::string name) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning("LoadVectorLines - no asset manager; " + name + " not shown");
        co_return;
    }
    // Shared with the callback, which can run after this routine has been stopped and its locals
    // are gone. For the same reason the callback holds a Ref to the surface and not a bare this.
    auto done = std::make_shared<bool>(false);
    const unsigned request = ++_linesRequest;
    engine::Ref<ColoringPageLinesSurface> self(this);
    assets->LoadAsset<engine::Mesh>(name, [self, done, request, name](AsyncResult, std::shared_ptr<engine::Mesh> mesh) {
        *done = true;
        ColoringPageLinesSurface* surface = self.Get();
        // Passes only the delivery of the latest request: with the counter at 5, one carrying 3
        // ends here.
        if (surface == nullptr || request != surface->_linesRequest) return;
        if (!mesh || mesh->vertexCount() == 0) return;
        std::vector<engine::GameObject*> created;
        // The dark copy is created first and so comes first in the list of lines objects. A
        // missing template yields null, which is skipped when the list is filled.
        if (surface->IsGlow) {
            created.push_back(surface->Create(surface->GlowLinesDarkVectorPlaceholderPrefab));
            created.push_back(surface->Create(surface->GlowLinesVectorPlaceholderPrefab));
        } else {
            created.push_back(surface->Create(surface->LinesVectorPlaceholderPrefab));
        }
        for (engine::GameObject* object : created)
            if (object != nullptr) surface->_currentLinesObjects.emplace_back(object);
        for (engine::GameObject* object : surface->CurrentLinesObjects())
            if (auto* filter = object->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
        // LinesRoutine has already written the name, but a deserialization may have cleared the
        // record while the request was under way. Writing it again keeps the record in step with
        // what is shown.
        surface->_linesData.ColoringLinesAsset = name;
        surface->_linesData.IsVector = true;
        surface->_linesData.IsUserCreated = false;
        surface->_linesData.LinesType = ColoringType::Coloring;
    });
    // The callback sets the flag before any of its early returns, so a failed or outdated delivery
    // also ends this wait. A delivery made inside LoadAsset itself is covered too, since the flag
    // is then already set.
    auto arrived = [done] { return *done; };
    co_await engine::WaitUntil(arrived);
}

engine::Routine ColoringPageLinesSurface::LoadImageLines(std::string name, ColoringType type) {
    const std::string folder = type == ColoringType::Tracing ? "TracingPages" : "UserCreatedPages";
    // A stored name such as "/old/UserCreatedPages/a.png" is cut down to "UserCreatedPages/a.png"
    // and looked up under the present data path.
    const size_t at = name.find(folder);
    if (at == std::string::npos) co_return;
    // A full path stored on another device or install keeps only its part from the folder on.
    const std::string relative = name.substr(at);
    // Beginning with the right folder is not enough: "UserCreatedPages/../../a.png" still leads
    // out of it. The test therefore comes after the cut and before the file is read.
    if (!engine::Files::StaysInside(relative)) {
        engine::Log::Warning("LoadImageLines - refused line art outside the data folder: " + name);
        co_return;
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (auto bytes = engine::Files::ReadAllBytes(engine::Files::Combine(engine::Application::PersistentDataPath(), relative))) {
        auto texture = engine::Texture2D::Create(2, 2, relative);
        if (texture->LoadImage(*bytes)) sprite = ColoringAssets::MakeSprite(texture);
    }
    // A file that cannot be read or decoded leaves the sprite null; no object is made then, but
    // the record below is still written.
    if (sprite) {
        if (engine::GameObject* object = Create(LinesImagePlaceholderPrefab)) _currentLinesObjects.emplace_back(object);
        for (engine::GameObject* object : CurrentLinesObjects())
            if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(sprite);
    }
    // Replaces the name given by LinesRoutine with the relative path, so that a record saved from
    // here does not depend on where the data folder lies.
    _linesData.ColoringLinesAsset = relative;
    _linesData.IsVector = false;
    _linesData.IsUserCreated = true;
    _linesData.LinesType = type;
}

engine::Routine ColoringPageLinesSurface::LoadRegionsImage(std::string name) {
    engine::Log::Warning("LoadRegionsImage - clearing regionsTexture");
    // From here until the delivery there is no texture to mark with, so a stroke is not confined
    // by the previous map.
    _regionsTexture.reset();
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning("LoadRegionsImage - loaded regionsTexture, False.");
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    const unsigned request = ++_regionsRequest;
    _awaitedRegionsRequest = request;
    engine::Ref<ColoringPageLinesSurface> self(this);
    assets->LoadAsset<engine::Texture2D>(name, [self, done, request, name](AsyncResult,
                                                                          std::shared_ptr<engine::Texture2D> texture) {
        *done = true;
        ColoringPageLinesSurface* surface = self.Get();
        // Done before the tests that return, so a failed load also ends the waiting. Comparing the
        // numbers keeps an old delivery from ending a newer wait: 3 arriving while 5 is awaited
        // changes nothing.
        if (surface != nullptr && request == surface->_awaitedRegionsRequest) surface->_awaitedRegionsRequest = 0;
        if (surface == nullptr || request != surface->_regionsRequest) return;
        surface->_regionsTexture = texture;
        engine::Log::Warning(std::string("LoadRegionsImage - loaded regionsTexture, ") + (texture ? "True" : "False") + ".");
        if (!texture) return;
        // A region map is read texel by texel: a blend across two areas is neither.
        texture->SetFilterMode(engine::FilterMode::Point);
        if (surface->RegionsImagePlaceholderPrefab)
            if (engine::GameObject* object = surface->Create(surface->RegionsImagePlaceholderPrefab)) {
                if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
                    if (auto material = renderer->material()) material->SetMainTexture(texture);
                // Takes the place of the previous region object and hides the new one until a
                // stroke samples it.
                surface->SetRegionsObject(object);
            }
        // A mesh left over from before would be drawn as a second map by ApplyColoringRegions.
        surface->_regionsMesh.reset();
        surface->_linesData.ColoringRegionsAsset = name;
        surface->_linesData.RegionsIsVector = false;
    });
    auto arrived = [done] { return *done; };
    co_await engine::WaitUntil(arrived);
}

engine::Routine ColoringPageLinesSurface::LoadRegionsMesh(std::string name) {
    _regionsMesh.reset();
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) co_return;
    auto done = std::make_shared<bool>(false);
    const unsigned request = ++_regionsRequest;
    _awaitedRegionsRequest = request;
    engine::Ref<ColoringPageLinesSurface> self(this);
    assets->LoadAsset<engine::Mesh>(name, [self, done, request, name](AsyncResult, std::shared_ptr<engine::Mesh> mesh) {
        *done = true;
        ColoringPageLinesSurface* surface = self.Get();
        if (surface != nullptr && request == surface->_awaitedRegionsRequest) surface->_awaitedRegionsRequest = 0;
        if (surface == nullptr || request != surface->_regionsRequest) return;
        // An empty mesh is treated like a failed load: no region object is made and the record is
        // left as it is.
        if (!mesh || mesh->vertexCount() == 0) return;
        engine::GameObject* object = surface->Create(surface->RegionsVectorPlaceholderPrefab);
        if (object == nullptr) return;
        auto* filter = object->GetComponent<engine::MeshFilter>();
        if (filter != nullptr) filter->SetSharedMesh(mesh);
        surface->SetRegionsObject(object);
        // The mesh used for marking is the one the region object shows, so the sample and the
        // marked pixels come from the same colours.
        surface->_regionsMesh = filter != nullptr ? filter->sharedMesh() : nullptr;
        surface->_linesData.ColoringRegionsAsset = name;
        surface->_linesData.RegionsIsVector = true;
    });
    auto arrived = [done] { return *done; };
    co_await engine::WaitUntil(arrived);
}

engine::Routine ColoringPageLinesSurface::Deserialize(const ColoringLinesData* linesData) {
    // Copied before the first suspension, so the caller's record need not live as long as the
    // load.
    const ColoringLinesData record = linesData != nullptr ? *linesData : ColoringLinesData{};
    // Unlike SetColoringPage, this leaves the request counters alone. Raising them here would drop
    // the earlier page's delivery that is meant to arrive after an empty record.
    StopLoads();
    // The type also selects the folder in LoadImageLines: CYOP leads to "UserCreatedPages",
    // Tracing to "TracingPages".
    const ColoringType type = !record.IsUserCreated                     ? ColoringType::Coloring
                              : record.LinesType == ColoringType::Tracing ? ColoringType::Tracing
                                                                          : ColoringType::CYOP;
    const engine::RoutineHandle page = StartRoutine(PageRoutine(record.ColoringLinesAsset, record.IsVector,
                                                                record.ColoringRegionsAsset, record.RegionsIsVector, type));
    Track(page);
    co_await page;
}

// The steps are those of region fill: sample under the point, then mark the brush target.
void ColoringPageLinesSurface::ApplyColoringRegions(const engine::Vector3& strokeStartPoint) {
    engine::GameObject* regions = _currentRegionsObject.Get();
    engine::Camera* camera = RegionSelectionCamera.Get();
    if (regions == nullptr || camera == nullptr || !_regionStencilingMaterialInstance) return;
    // An inactive object would not be rendered and the sample would be the clear colour. It is
    // hidden again right after the render, so other cameras do not show the map.
    regions->SetActive(true);
    engine::Transform* t = camera->transform();
    // Moves in x and y only; the camera keeps the depth Build gave it, in front of the region
    // object.
    t->SetLocalPosition(engine::Vector3(strokeStartPoint.x, strokeStartPoint.y, t->localPosition().z));
    camera->Render();
    regions->SetActive(false);
    _regionStencilingMaterialInstance->SetTexture("_RegionSelectTex", _regionSelectionRenderTexture);
    // Both draws go through the colouring surface into its brush target, rendered at once.
    SurfaceManager* manager = Manager();
    ColoringSurface* coloring = manager != nullptr ? manager->Coloring.Get() : nullptr;
    if (coloring == nullptr) return;
    if (_regionsMesh) {
        engine::Transform* rt = regions->transform();
        // The marking functions prefer a texture to vertex colours, so one left from an earlier
        // page's map would be compared in place of the mesh's colours.
        _regionStencilingMaterialInstance->SetMainTexture(nullptr);
        // The object's own position, rotation and scale put the mesh where the selection camera
        // saw it, so the marked areas line up with the sampled point.
        coloring->DrawMesh(_regionsMesh, engine::Matrix4x4::TRS(rt->position(), rt->rotation(), rt->localScale()),
                           _regionStencilingMaterialInstance);
    }
    if (_regionsTexture) coloring->DrawFullscreenQuad(_regionsTexture, _regionStencilingMaterialInstance);
}
