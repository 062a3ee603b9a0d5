#pragma once
// The painting layer of a stack: the stroke handler of its ColoringInputHandler. A stroke's input
// points become curve points each frame (StrokeBuilder) and dabs along them (the dab walk with the
// brush context); each dab is one brush mesh queued for the orthographic BrushCamera, which is
// aligned to the canvas and renders into the screen-sized paint texture that
// ColoringSurfaceImage shows. Brushes with a stroke material draw their dabs into the stroke
// texture instead, shown live through StrokeImage and composited into the picture when the
// stroke ends. After every finished stroke the glitter layer (when set) is updated.
//
// Brush camera target: the paint texture, except during a stroke-material stroke (the stroke
// texture). A stroke is idle -> in progress (StartStroke) -> ending (EndingStroke) -> finished
// and saved once its last points are painted, or cancelled (nothing saved). Replays of saved
// strokes run through the second brush context and render at once.
//
// History: the picture shows strokes 0 .. CurrentStrokeIndex of the list; later ones are the redo
// tail, dropped by the next saved stroke. Each saved stroke pushes an UndoStroke on the stack's
// undo manager. Undo rebuilds the picture from the nearest of at most three snapshots (copies of
// the paint texture, one taken after about every SnapshotDabThreshold dabs) or from blank; redo
// replays on top and never reads a snapshot.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/inventory/BrushItem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/IStrokeHandler.h"
#include "painting/surfaces/Snapshots.h"
#include "painting/surfaces/StrokeBuilder.h"
#include "painting/surfaces/StrokeData.h"

class ColoringInputHandler;
class GlitterMask;
class PatternItem;
class StampItem;
class SwatchData;

namespace engine {
class Camera;
class Image;
class Material;
class Mesh;
class RawImage;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

class ColoringSurface : public BaseSurface, public IStrokeHandler {
public:
    // Scene data.
    engine::Ref<::ColoringInputHandler> ColoringInputHandler;
    engine::Ref<engine::Image> PaperImage;
    BrushItem DefaultBrush;
    engine::Color ClearColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    std::shared_ptr<engine::Texture> SurfaceMask;
    float PatternScaleAdjustment = 1.0f;
    engine::Ref<engine::Camera> BrushCamera;
    engine::Ref<engine::RawImage> ColoringSurfaceImage;
    engine::Ref<engine::RawImage> StrokeImage;
    engine::Color StrokeClearColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    std::shared_ptr<engine::Mesh> StrokeMesh;
    std::shared_ptr<engine::Material> DefaultBlitMaterial;
    engine::Ref<::GlitterMask> GlitterMask;
    bool WorldSpaceFix = false;
    // A live stroke that brings the dabs since the last snapshot past this takes a snapshot at
    // the end of its frame; so does a replay with snapshots.
    int64_t SnapshotDabThreshold = 20000;

    void Initialize(SurfaceManager* manager) override;
    void Terminate() override;
    void SurfaceSetup() override;
    void Activate() override;
    void Deactivate() override;

    bool StrokeStarted() const override { return _strokeBuilder.StrokeActive(); }
    void StartStroke(const engine::Vector3& surfacePoint) override;
    void AddToStroke(const engine::Vector3& surfacePoint) override;
    void EndingStroke(const engine::Vector3& surfacePoint) override;
    void CancelStroke() override;
    void FinalizeStroke() override { FinalizeStrokeInternal(true); }

    // Brush choice; what they change reaches the materials at once or at the next stroke start.
    void SetBrush(const BrushItem& brush);
    void HandleBrushChange(std::string brushId);
    // The device's replacement for the brush, or "" for none.
    std::string FindBackupBrush(const std::string& brushId) const;
    void HandleColorChange(const SwatchData& swatch);
    void SetBrushColor(const engine::Color& color);
    void SetBrushSize(float size);
    void SetBrushSpacing(float spacing);
    void SetBrushTip(std::shared_ptr<engine::Texture2D> tip);
    void SetBrushTapering(float taperLength, EaseType taperEaseType);
    void HandleSetPattern(const PatternItem& pattern);
    void HandleSetStamp(const StampItem& stamp);

    // Draws now through the brush camera; nothing for a missing mesh, material or shader, or a
    // shader the device cannot run.
    void DrawMesh(const std::shared_ptr<engine::Mesh>& mesh, const engine::Matrix4x4& matrix,
                  const std::shared_ptr<engine::Material>& material);
    // StrokeMesh over the whole canvas with the material (its "_MainTex" = texture when given).
    void DrawFullscreenQuad(const std::shared_ptr<engine::Texture>& texture, const std::shared_ptr<engine::Material>& material);
    // Copies the texture over the whole picture.
    void DrawFullscreenTextureToSurface(const engine::Texture* texture);
    // The render texture size for the screen: the canvas's aspect fitted inside it, doubled for
    // highRes.
    void CalculateRenderTextureSize(int& width, int& height, bool highRes) const;
    // Clears the picture and the stroke history; the glitter layer keeps its mask.
    void RefreshColoringPage();

    // The saved strokes (up to the current index) into `strokes`, then one frame.
    engine::Routine Serialize(std::vector<StrokeData>& strokes);
    // The strokes up to the current one (what Serialize hands over), at once.
    void CopyStrokes(std::vector<StrokeData>& strokes) const;
    // The history becomes `strokes`, replayed on a cleared picture, then one frame.
    engine::Routine Deserialize(const std::vector<StrokeData>& strokes);
    // Shows the picture as it stood after the stroke at `strokeIndex` (-1: cleared; an index
    // past the list counts as its last). Forward (a redo) the strokes are replayed on top;
    // otherwise, or when forced, the picture is rebuilt from the nearest snapshot at or below
    // the index, or from blank. A live stroke still in progress is dropped first, unsaved, and
    // the picture rebuilt.
    void RestoreToStroke(int strokeIndex, bool force);
    // Replays strokes[start..end] at once through the replay brush, then chooses the live brush
    // again (its pattern and stamp ids kept). Nothing at all for a range outside the list. With
    // recreateSnapshots, a snapshot is taken after each stroke that brings the dabs past the
    // threshold.
    void RedrawStrokes(const std::vector<StrokeData>& strokes, int start, int end, bool recreateSnapshots);
    // One record, synchronously: its brush, colour (size when tracing), pattern and stamp (when
    // in the inventory), then the stroke's points painted in two renders of the brush camera
    // and finished unsaved.
    void RedrawStroke(const StrokeData& strokeData, bool tracing);
    const Snapshots& SnapshotStore() const { return _snapshots; }

    BrushContext* CurrentBrushContext() const { return _current; }
    BrushContext* LiveBrushContext() const { return _liveBrushContext.get(); }
    const StrokeBuilder& Builder() const { return _strokeBuilder; }
    // Every finished stroke in order; strokes past the current index are undone.
    const std::vector<StrokeData>& Strokes() const { return _strokeDataList; }
    int CurrentStrokeIndex() const { return _currStrokeIndex; }
    const std::shared_ptr<engine::RenderTexture>& PaintTexture() const { return _paintRenderTexture; }
    const std::shared_ptr<engine::RenderTexture>& StrokeTexture() const { return _strokeRenderTexture; }
    // True while the brush camera draws into the stroke texture.
    bool DrawingToStroke() const;

protected:
    void Update() override { UpdateStroke(); }

private:
    void UpdateStroke();
    void PaintStrokeSegment(std::span<const engine::Vector2> points, BrushContext& context);
    void PaintDabs(float scale, const engine::Vector2& position, float rotation, BrushContext& context);
    void PaintDabsWorldSpace(float scale, const engine::Vector2& position, float rotation, BrushContext& context);
    void FinalizeStrokeInternal(bool saveStroke);
    void SaveStroke();
    void UpdateGlitter();
    void CreateRenderTextures();
    void ClearRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture, const engine::Color& color);
    void ClearTargetDepth();
    void SetCameraTarget(const std::shared_ptr<engine::RenderTexture>& texture);
    void RenderBrushCamera();
    // Waits for the end of the frame, so the frame's dabs are in, then keeps the picture as the
    // stroke's snapshot, unless the history changed meanwhile.
    engine::Routine SnapshotAtFrameEnd(int strokeIndex, uint64_t historyStamp);
    // Ends a live stroke without saving it; false when there is none.
    bool DropLiveStroke();
    void PaintAvailablePoints();
    std::shared_ptr<BrushItem> FindBrush(const std::string& id) const;
    void AddSignalListeners();
    void RemoveSignalListeners();

    std::unique_ptr<BrushContext> _liveBrushContext = std::make_unique<BrushContext>();
    std::unique_ptr<BrushContext> _undoBrushContext = std::make_unique<BrushContext>();
    BrushContext* _current = _liveBrushContext.get();
    StrokeBuilder _strokeBuilder;
    std::vector<StrokeData> _strokeDataList;
    int _currStrokeIndex = -1;
    Snapshots _snapshots;
    // Goes up whenever the stroke list or the current index changes.
    uint64_t _historyStamp = 0;
    std::shared_ptr<engine::RenderTexture> _paintRenderTexture;
    std::shared_ptr<engine::RenderTexture> _strokeRenderTexture;
    int _brushMeshLayer = 0;
    bool _listening = false;
};
