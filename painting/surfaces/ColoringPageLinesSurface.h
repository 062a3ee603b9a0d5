#pragma once
// The page's line art over the paint, and region fill, in the colouring place. Line art is a
// vector mesh from the content catalogue (catalogue pages, shown with one template, or two with
// IsGlow, dark first) or an image file in the data folder (user pages, under "UserCreatedPages"
// or, for tracing pages, "TracingPages"). A page's region map, a texture or a mesh with one flat
// colour per area, becomes the region object, kept inactive.
//
// Region fill never floods: at a stroke's start the selection camera renders the region object
// (active for that render only) into the 1 x 1 selection texture at the start point; the marking
// material then reads "_RegionSelectTex" and, drawn with the region map into the brush target,
// writes depth 0 on every pixel whose region colour differs from the sample by more than 4 / 255
// in any channel, so the dabs (tested LessEqual at 0.5) land only inside. Nothing is read back.
//
// Loads: SetColoringPage stops the running load routines, removes the page and starts the lines
// and the regions routine. A catalogue request already made still delivers after its routine is
// stopped; a page set later drops the deliveries of every earlier request, a deserialization only
// those of the requests it makes itself, so the page set just before a deserialization of an
// empty record still arrives. The surface owns the objects it creates; meshes and textures stay
// the catalogue's.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/art/ColoringType.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/ColoringLinesData.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class ObjectTemplate;
class RectTransform;
class RenderTexture;
class Texture2D;
class Transform;
}  // namespace engine

class ColoringPageLinesSurface : public BaseSurface {
public:
    // The marking shader, registered beside this surface.
    static constexpr const char* kMarkShaderName = "Painting/RegionMark";
    // The layer of the region object, the only one the selection camera sees.
    static constexpr const char* kRegionLayerName = "PageRegions";

    // Scene data.
    engine::Ref<engine::Transform> LinesParent;
    std::shared_ptr<engine::ObjectTemplate> LinesImagePlaceholderPrefab;  // a UI image
    engine::Ref<engine::Camera> RegionSelectionCamera;
    std::shared_ptr<engine::Material> RegionStencilingMaterial;
    std::shared_ptr<engine::ObjectTemplate> RegionsImagePlaceholderPrefab;  // mesh object; "_MainTex" takes the map
    std::shared_ptr<engine::ObjectTemplate> LinesVectorPlaceholderPrefab;
    std::shared_ptr<engine::ObjectTemplate> GlowLinesDarkVectorPlaceholderPrefab;
    std::shared_ptr<engine::ObjectTemplate> GlowLinesVectorPlaceholderPrefab;
    std::shared_ptr<engine::ObjectTemplate> RegionsVectorPlaceholderPrefab;
    bool IsGlow = false;

    // The surface on a stack's layer with its scene data: the templates, the marking material and
    // the selection camera under the layer. Image line art is made inside imageView (the paint's
    // canvas) at imageSize when given, else under the layer at its size.
    static ColoringPageLinesSurface* Build(engine::RectTransform* layer, engine::RectTransform* imageView = nullptr,
                                           const engine::Vector2& imageSize = engine::Vector2());

    void Initialize(SurfaceManager* manager) override;
    // Releases the selection texture.
    void Terminate() override;
    // The base set-up; the marking material's instance; the selection texture (no depth, point
    // filtering, clamped), the selection camera's target.
    void SurfaceSetup() override;

    void SetColoringPage(const std::string& coloringPageAsset, bool vectorLines, const std::string& coloringRegionAsset,
                         bool vectorRegions, ColoringType originType);
    // Region fill for the stroke starting at the surface point; nothing without region object or
    // selection camera (the stroke then paints unconfined).
    void ApplyColoringRegions(const engine::Vector3& strokeStartPoint);
    // Applies a saved drawing's lines record (null: none, read as empty names and false flags).
    // User-made records load as Tracing or CYOP pages by their type, others as Coloring.
    engine::Routine Deserialize(const ColoringLinesData* linesData);

    const ColoringLinesData& LinesData() const { return _linesData; }
    std::vector<engine::GameObject*> CurrentLinesObjects() const;
    engine::GameObject* CurrentRegionsObject() const { return _currentRegionsObject.Get(); }
    const std::shared_ptr<engine::Texture2D>& RegionsTexture() const { return _regionsTexture; }
    const std::shared_ptr<engine::Mesh>& RegionsMesh() const { return _regionsMesh; }
    const std::shared_ptr<engine::RenderTexture>& SelectionTexture() const { return _regionSelectionRenderTexture; }
    const std::shared_ptr<engine::Material>& MaterialInstance() const { return _regionStencilingMaterialInstance; }
    // Load routines still running.
    int RunningLoads() const;
    // A region map requested for the shown page has not been delivered yet (strokes started now
    // would paint unconfined).
    bool AwaitingRegions() const { return _awaitedRegionsRequest != 0; }

private:
    engine::Routine PageRoutine(std::string lines, bool vectorLines, std::string regions, bool vectorRegions,
                                ColoringType type);
    engine::Routine LinesRoutine(std::string name, bool vector, ColoringType type);
    engine::Routine RegionsRoutine(std::string name, bool vector);
    engine::Routine LoadVectorLines(std::string name);
    engine::Routine LoadImageLines(std::string name, ColoringType type);
    engine::Routine LoadRegionsImage(std::string name);
    engine::Routine LoadRegionsMesh(std::string name);
    void StopLoads();
    void Track(const engine::RoutineHandle& handle);
    void RemovePage();
    engine::Transform* Parent() const;
    engine::GameObject* Create(const std::shared_ptr<engine::ObjectTemplate>& prefab) const;
    void SetRegionsObject(engine::GameObject* object);

    ColoringLinesData _linesData;
    std::vector<engine::Ref<engine::GameObject>> _currentLinesObjects;
    engine::Ref<engine::GameObject> _currentRegionsObject;
    std::shared_ptr<engine::Material> _regionStencilingMaterialInstance;
    std::shared_ptr<engine::Texture2D> _regionsTexture;
    std::shared_ptr<engine::Mesh> _regionsMesh;
    std::shared_ptr<engine::RenderTexture> _regionSelectionRenderTexture;
    std::vector<engine::RoutineHandle> _loadCoroutines;
    // The latest lines and regions requests; a delivery of an older one is dropped.
    unsigned _linesRequest = 0;
    unsigned _regionsRequest = 0;
    // The regions request whose delivery is still to come, 0 for none.
    unsigned _awaitedRegionsRequest = 0;
};
