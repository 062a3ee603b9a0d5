/*
 * Paints brush strokes on a canvas texture and keeps them as a list of records, so that undo, redo
 * and loading can replay them. Points go from the input handler into _strokeBuilder, which hands
 * out path points that become dabs, drawn as meshes by the brush camera. Brushes with a stroke
 * material gather their dabs in a separate stroke texture that is laid over the canvas when the
 * stroke ends; the others paint straight on the canvas. _current points to the live or the replay
 * brush context, so the same stroke code serves both. _currStrokeIndex is the last stroke on the
 * picture (-1 for none), and _historyStamp tells waiting snapshot routines that the history has
 * moved on.
 */
#include "painting/surfaces/ColoringSurface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/inventory/InvType.h"
#include "content/inventory/PatternItem.h"
#include "content/inventory/StampItem.h"
#include "content/tables/BrushesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/console/StateFields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/UndoStroke.h"
#include "places/framework/LocationManager.h"

namespace {
// Both textures need a depth buffer, because ClearTargetDepth resets the depth of whichever one
// the camera draws to.
constexpr int kDepthBits = 24;
// A replay that has not finished after this many steps is cut short.
constexpr int kMaxReplaySteps = 100000;
}  // namespace

// Set-up ------------------------------------------------------------------------------------

void ColoringSurface::Initialize(SurfaceManager* manager) {
    BaseSurface::Initialize(manager);
    // Both contexts must exist and _current must be set before SetBrush, which writes through
    // _current without a null check.
    _liveBrushContext = std::make_unique<BrushContext>(PatternScaleAdjustment);
    _undoBrushContext = std::make_unique<BrushContext>(PatternScaleAdjustment);
    _current = _liveBrushContext.get();
    _strokeBuilder = StrokeBuilder();
    _strokeDataList.clear();
    _currStrokeIndex = -1;
    _snapshots.ClearAll();
    // A snapshot routine still waiting for the end of its frame carries the old stamp and will
    // drop its picture.
    ++_historyStamp;
    SetBrush(DefaultBrush);
    AddSignalListeners();
}

void ColoringSurface::Terminate() {
    if (_paintRenderTexture) _paintRenderTexture->Release();
    if (_strokeRenderTexture) _strokeRenderTexture->Release();
    _snapshots.ClearAll();
    // Raising the stamp also stops a pending SnapshotAtFrameEnd from storing the texture that was
    // just released.
    ++_historyStamp;
    RemoveSignalListeners();
}

void ColoringSurface::SurfaceSetup() {
    ResetSize();
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) {
        handler->SetStrokeHandler(this);
        SetSurfaceInputHandler(handler);
    }
    SurfaceManager* manager = Manager();
    engine::Camera* camera = BrushCamera.Get();
    // The camera must be aligned first: the clip distances and the view-projection matrix below
    // are both taken from its final position.
    if (manager != nullptr) manager->AlignCameraToSurface(camera, false);
    if (camera != nullptr) {
        // The canvas plane lies halfway between the clip planes: dabs are drawn at depth 0.5.
        const float distance = std::max(0.01f, std::fabs(camera->transform()->position().z - transform()->position().z));
        // At a distance of 10 the planes lie at 5 and 15. The floor of 0.01 keeps the near plane
        // above zero and in front of the far plane when camera and surface share the same z.
        camera->SetNearClipPlane(distance * 0.5f);
        camera->SetFarClipPlane(distance * 1.5f);
        // Dabs pile up in the target over many frames, so a clear before each render would wipe
        // the stroke so far. That is why the textures are cleared by hand through
        // ClearRenderTexture.
        camera->SetClearFlags(engine::CameraClearFlags::Nothing);
    }
    CreateRenderTextures();
    ClearRenderTexture(_paintRenderTexture, ClearColor);
    const float w = manager != nullptr ? manager->SurfaceBaseWidth : 0.0f;
    const float h = manager != nullptr ? manager->SurfaceBaseHeight : 0.0f;
    // Holds the size and its reciprocals: a 4 by 3 surface gives (4, 3, 0.25, 0.333). A size of
    // zero yields a zero reciprocal instead of a division by zero.
    engine::Shader::SetGlobalVector("_SurfaceSizeParams",
                                    engine::Vector4(w, h, w > 0.0f ? 1.0f / w : 0.0f, h > 0.0f ? 1.0f / h : 0.0f));
    if (camera != nullptr) {
        // Globals hold no matrices: the rows go as "_SurfaceVPMatrix[0]" .. "[3]".
        const engine::Matrix4x4 vp = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (int row = 0; row < 4; ++row)
            engine::Shader::SetGlobalVector("_SurfaceVPMatrix[" + std::to_string(row) + "]",
                                            engine::Vector4(vp(row, 0), vp(row, 1), vp(row, 2), vp(row, 3)));
    }
    engine::Shader::SetGlobalTexture("_SurfaceMask", SurfaceMask);
    // A negative lookup result becomes layer 0, so the dabs are still drawn on a valid layer.
    _brushMeshLayer = std::max(0, engine::LayerMask::NameToLayer("BrushLayer"));
    if (camera != nullptr) camera->SetEnabled(true);
}

void ColoringSurface::CreateRenderTextures() {
    int width = 0, height = 0;
    CalculateRenderTextureSize(width, height, false);
    _paintRenderTexture = engine::RenderTexture::Create(width, height, kDepthBits, "ColoringSurface");
    _strokeRenderTexture = engine::RenderTexture::Create(width, height, kDepthBits, "ColoringStroke");
    engine::Shader::SetGlobalVector(BrushShaders::kTargetSize,
                                    engine::Vector4(static_cast<float>(width), static_cast<float>(height),
                                                    width > 0 ? 1.0f / static_cast<float>(width) : 0.0f,
                                                    height > 0 ? 1.0f / static_cast<float>(height) : 0.0f));
    if (engine::RawImage* image = ColoringSurfaceImage.Get()) {
        image->SetTexture(_paintRenderTexture);
        image->SetEnabled(true);
    }
    // The canvas is the resting target. StartStroke moves the camera to the stroke texture only
    // for brushes with a stroke material, and finishing, cancelling or dropping the stroke moves
    // it back.
    SetCameraTarget(_paintRenderTexture);
    if (engine::RawImage* image = StrokeImage.Get()) {
        image->SetTexture(_strokeRenderTexture);
        // The overlay stays hidden until a stroke that uses it starts; otherwise an old or empty
        // stroke texture would lie over the canvas.
        image->SetEnabled(false);
    }
    ClearRenderTexture(_strokeRenderTexture, StrokeClearColor);
}

// Fits the largest area with the surface's aspect ratio into the screen by shrinking one side. On
// a 1920 by 1080 screen with an aspect of 4:3, the screen is the wider one (1.78 against 1.33), so
// the width drops to 1440 and the height stays 1080; highRes then gives 2880 by 2160.
void ColoringSurface::CalculateRenderTextureSize(int& width, int& height, bool highRes) const {
    const SurfaceManager* manager = Manager();
    const float a = manager != nullptr ? manager->GetBaseAspectRatio() : 4.0f / 3.0f;
    width = engine::Screen::Width();
    height = engine::Screen::Height();
    // With a screen height of 0 the ratio falls back to the wanted one, which avoids the division
    // and leads to a width of 0.
    const float screen = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : a;
    if (screen < a)
        height = static_cast<int>(static_cast<float>(width) / a);
    else
        width = static_cast<int>(a * static_cast<float>(height));
    if (highRes) {
        width *= 2;
        height *= 2;
    }
}

void ColoringSurface::ClearRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture, const engine::Color& color) {
    if (!texture) return;
    // The active target is global state, so it is put back for whatever code was drawing before.
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(texture);
    engine::Graphics::ClearRenderTarget(true, true, color);
    engine::RenderTexture::SetActive(previous);
}

// Resets only the depth and leaves the colours alone, so it can run on the canvas without harming
// finished strokes. It works on the camera's present target, which is why StartStroke calls it
// after choosing the target.
void ColoringSurface::ClearTargetDepth() {
    const engine::Camera* camera = BrushCamera.Get();
    if (camera == nullptr || !camera->targetTexture()) return;
    camera->targetTexture()->ClearDepth(1.0f);
}

void ColoringSurface::SetCameraTarget(const std::shared_ptr<engine::RenderTexture>& texture) {
    if (engine::Camera* camera = BrushCamera.Get()) camera->SetTargetTexture(texture);
}

bool ColoringSurface::DrawingToStroke() const {
    const engine::Camera* camera = BrushCamera.Get();
    return camera != nullptr && _strokeRenderTexture && camera->targetTexture() == _strokeRenderTexture;
}

// Draws the queued meshes into the camera's target at once instead of with the next frame. Call it
// before changing the target, or queued dabs end up in the wrong texture.
void ColoringSurface::RenderBrushCamera() {
    engine::Camera* camera = BrushCamera.Get();
    if (camera != nullptr && camera->targetTexture()) camera->Render();
}

void ColoringSurface::Activate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(true);
    BaseSurface::Activate();
}

void ColoringSurface::Deactivate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(false);
    BaseSurface::Deactivate();
}

void ColoringSurface::AddSignalListeners() {
    // The flag makes repeated calls harmless: without it a second call would register each handler
    // twice and one signal would be handled twice.
    if (_listening) return;
    _listening = true;
    Signal::AddListener<SignalType::SelectBrush, &ColoringSurface::HandleBrushChange>(this);
    Signal::AddListener<SignalType::SelectColor, &ColoringSurface::HandleColorChange>(this);
    Signal::AddListener<SignalType::SelectStampColor, &ColoringSurface::HandleColorChange>(this);
    Signal::AddListener<SignalType::SelectStamp, &ColoringSurface::HandleSetStamp>(this);
}

// The pairs of signal and handler must match those in AddSignalListeners exactly; a pair added
// there and forgotten here would go on calling this object after Terminate.
void ColoringSurface::RemoveSignalListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::SelectBrush, &ColoringSurface::HandleBrushChange>(this);
    Signal::RemoveListener<SignalType::SelectColor, &ColoringSurface::HandleColorChange>(this);
    Signal::RemoveListener<SignalType::SelectStampColor, &ColoringSurface::HandleColorChange>(this);
    Signal::RemoveListener<SignalType::SelectStamp, &ColoringSurface::HandleSetStamp>(this);
}

// Brushes -----------------------------------------------------------------------------------

void ColoringSurface::SetBrush(const BrushItem& brush) {
    BrushContext& context = *_current;
    context.Brush.ApplyItem(brush);
    // Each context works on its own copy, so colours and textures set for one brush do not leak
    // into the inventory's material or into the other context.
    context.BrushMaterialInstance = brush.BrushMaterial ? engine::Material::Copy(*brush.BrushMaterial) : nullptr;
    if (brush.StrokeMaterial) {
        context.StrokeMaterialInstance = engine::Material::Copy(*brush.StrokeMaterial);
        if (engine::RawImage* image = StrokeImage.Get()) image->SetMaterial(context.StrokeMaterialInstance);
    } else {
        context.StrokeMaterialInstance = nullptr;
        // A brush without a stroke material paints straight on the canvas. StartStroke leaves the
        // target alone for such a brush, so it has to be right from here on.
        SetCameraTarget(_paintRenderTexture);
    }
    context.ApplyBrush(context.Brush);
    // The colour belongs to the context, not to the brush item, so it is applied again to the
    // fresh material copies. This is how a chosen colour survives a change of brush or pattern.
    context.ApplyBrushColor(context.Color);
}

// The assets of the active surface manager come first, and this surface's own manager is asked
// only when those are not available. A brush missing from the first set is not searched for in the
// second.
std::shared_ptr<BrushItem> ColoringSurface::FindBrush(const std::string& id) const {
    ColoringAssets* assets = nullptr;
    if (LocationManager* places = Manager::LocationManager())
        if (SurfaceManager* active = places->ActiveSurfaceManager.Get()) assets = active->Assets.Get();
    if (assets == nullptr)
        if (const SurfaceManager* own = Manager()) assets = own->Assets.Get();
    return assets != nullptr ? assets->GetItem<BrushItem>(InvType::Brush, id) : nullptr;
}

// Returns the first table row that matches both the running graphics API and the brush id, or an
// empty string, which callers read as "keep the brush asked for".
std::string ColoringSurface::FindBackupBrush(const std::string& brushId) const {
    const DataManager* data = Manager::DataManager();
    const BrushesData* table = data != nullptr ? data->GetData<BrushesData>() : nullptr;
    if (table == nullptr) return "";
    const std::string& api = engine::SystemInfo::GraphicsDeviceType();
    for (const ReplacementBrushData& row : table->ReplacementBrushes)
        if (row.GraphicsDeviceType == api && row.BrushId == brushId) return row.ReplacementBrushId;
    return "";
}

void ColoringSurface::HandleBrushChange(std::string brushId) {
    if (std::string backup = FindBackupBrush(brushId); !backup.empty()) brushId = backup;
    const std::shared_ptr<BrushItem> brush = FindBrush(brushId);
    if (!brush) {
        engine::Log::Warning("The selected brush: " + brushId + " cannot be found.");
        // The current brush and the stroke record both stay as they were, so they still agree with
        // each other.
        return;
    }
    SetBrush(*brush);
    // The record gets the id after any replacement, so a replay asks for the brush that really
    // painted the stroke.
    _current->PlaceholderStrokeData.SetTool(brushId);
    _current->PlaceholderStrokeData.StrokeSize = _current->Brush.Size;
}

void ColoringSurface::HandleSetPattern(const PatternItem& pattern) {
    engine::Log::Info("Setting Pattern to: \n" + pattern.ToString());
    const std::shared_ptr<BrushItem> brush = FindBrush(pattern.BrushId);
    if (!brush) {
        engine::Log::Warning("For the selected pattern: " + pattern.Id + ", no brush can be found with id: " + pattern.BrushId + ".");
        return;
    }
    // Must come before the pattern fields are set, because applying the item fills the context's
    // brush anew and would overwrite them.
    SetBrush(*brush);
    BrushItem& live = _current->Brush;
    live.Pattern = pattern.TemplateImage;
    live.ExtraImage = pattern.GradientImage;
    live.PatternScale = pattern.PatternScale;
    _current->PlaceholderStrokeData.PatternId = pattern.Id;
    _current->PlaceholderStrokeData.StrokeSize = live.Size;
}

void ColoringSurface::HandleSetStamp(const StampItem& stamp) {
    engine::Log::Info("Coloring Surface - Setting Stamp to: " + stamp.Name);
    // A stamp item without a sprite leaves the brush with no tip.
    _current->Brush.Tip = stamp.Stamp ? stamp.Stamp->texture() : nullptr;
    _current->PlaceholderStrokeData.StampId = stamp.Id;
}

void ColoringSurface::HandleColorChange(const SwatchData& swatch) {
    engine::Color color;
    // Swatches hold the bare digits, so "FF8000" is read as "#FF8000".
    if (!engine::Color::TryParseHex("#" + swatch.Color, color)) {
        // The brush keeps its colour rather than whatever a failed read would give.
        engine::Log::Warning("Coloring Surface - The colour of swatch " + swatch.Id + " cannot be read: \"" + swatch.Color + "\"");
        return;
    }
    SetBrushColor(color);
}

void ColoringSurface::SetBrushColor(const engine::Color& color) {
    _current->ApplyBrushColor(color);
    // The placeholder is the template SaveStroke copies. A setting changed on the brush alone
    // would paint correctly now but be lost on undo or reload.
    _current->PlaceholderStrokeData.StrokeColor = color;
}

void ColoringSurface::SetBrushSize(float size) {
    engine::Log::Info("[TEST] Setting Brush Size to: " + engine::StateFields::NumberText(size));
    _current->Brush.Size = size;
    _current->PlaceholderStrokeData.StrokeSize = size;
}

void ColoringSurface::SetBrushSpacing(float spacing) { _current->Brush.Spacing = spacing; }

void ColoringSurface::SetBrushTip(std::shared_ptr<engine::Texture2D> tip) {
    _current->Brush.Tip = std::move(tip);
    _current->ApplyBrush(_current->Brush);
}

void ColoringSurface::SetBrushTapering(float taperLength, EaseType taperEaseType) {
    _current->Brush.TaperLength = taperLength;
    _current->Brush.TaperEaseType = taperEaseType;
}

// Strokes -----------------------------------------------------------------------------------

void ColoringSurface::StartStroke(const engine::Vector3& surfacePoint) {
    engine::Log::Info("Point: " + surfacePoint.ToString());
    if (_strokeBuilder.StrokeActive()) {
        // The previous stroke is still ending: draw what it has left and keep it.
        UpdateStroke();
        // UpdateStroke may already have finalized the stroke, so the state is checked again; a
        // second finalize would save the same stroke twice.
        if (_strokeBuilder.StrokeActive()) FinalizeStrokeInternal(true);
    }
    _strokeBuilder.StartStroke(surfacePoint);
    if (_current->StrokeMaterialInstance) {
        // The stroke texture still holds the previous stroke, which would otherwise be laid over
        // the canvas a second time.
        ClearRenderTexture(_strokeRenderTexture, StrokeClearColor);
        SetCameraTarget(_strokeRenderTexture);
        if (engine::RawImage* image = StrokeImage.Get()) image->SetEnabled(true);
    }
    _current->StartStroke();
    ClearTargetDepth();
    // The page region under the start point keeps the stroke inside it.
    if (SurfaceManager* manager = Manager())
        if (ColoringPageLinesSurface* lines = manager->Lines.Get()) lines->ApplyColoringRegions(surfacePoint);
}

void ColoringSurface::AddToStroke(const engine::Vector3& surfacePoint) { _strokeBuilder.AddToStroke(surfacePoint); }

// The stroke stays active after the lift: later UpdateStroke calls paint what remains and finalize
// it once the builder says so.
void ColoringSurface::EndingStroke(const engine::Vector3& surfacePoint) {
    _strokeBuilder.EndingStroke(surfacePoint);
    _current->EndStroke(engine::Vector2(surfacePoint.x, surfacePoint.y));
}

// Abandons the live stroke without a record or an undo item. How it is removed depends on where
// its dabs went.
void ColoringSurface::CancelStroke() {
    if (!_strokeBuilder.StrokeActive()) return;
    // Flushes queued dabs into the target they belong to, so that none turn up after the picture
    // has been restored.
    RenderBrushCamera();
    // Finalized before RestoreToStroke, so that DropLiveStroke finds no active stroke there.
    _strokeBuilder.FinalizeStroke();
    _current->FinalizeStroke();
    if (!_current->StrokeMaterialInstance) {
        // The dabs are already mixed into the canvas, so the picture is rebuilt from the history.
        // Force is needed because the index does not change and the call would otherwise return
        // early.
        RestoreToStroke(_currStrokeIndex, true);
    } else {
        // Here the dabs exist only in the stroke texture. Hiding the overlay is enough, as the
        // canvas was not touched and the next stroke clears that texture.
        if (engine::RawImage* image = StrokeImage.Get()) image->SetEnabled(false);
        SetCameraTarget(_paintRenderTexture);
    }
}

void ColoringSurface::RefreshColoringPage() {
    engine::Log::Info("Clearing Coloring Canvas.");
    ClearRenderTexture(_paintRenderTexture, ClearColor);
    _strokeDataList.clear();
    _currStrokeIndex = -1;
    _snapshots.ClearAll();
    ++_historyStamp;
}

// Advances the live stroke by one step: either it finalizes and saves the stroke, or it paints the
// points that have become available since the last call.
void ColoringSurface::UpdateStroke() {
    if (!_strokeBuilder.StrokeActive()) return;
    if (_strokeBuilder.StrokeNeedsFinalizing()) {
        FinalizeStrokeInternal(true);
        return;
    }
    BrushContext& context = *_current;
    context.StrokeSegmentPoints.clear();
    _strokeBuilder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
    if (!context.StrokeSegmentPoints.empty()) PaintStrokeSegment(context.StrokeSegmentPoints, context);
}

// CalculateDabs turns the path points into single dabs and calls back for each one with its scale,
// position and rotation.
void ColoringSurface::PaintStrokeSegment(std::span<const engine::Vector2> points, BrushContext& context) {
    if (WorldSpaceFix)
        ColoringUtils::CalculateDabs(points, context, [this](float s, const engine::Vector2& p, float r, BrushContext& c) {
            PaintDabsWorldSpace(s, p, r, c);
        });
    else
        ColoringUtils::CalculateDabs(points, context,
                                     [this](float s, const engine::Vector2& p, float r, BrushContext& c) { PaintDabs(s, p, r, c); });
}

void ColoringSurface::PaintDabs(float scale, const engine::Vector2& position, float rotation, BrushContext& context) {
    // The scale varies along the stroke: a size of 0.5 with a scale of 0.8 draws a dab of 0.4.
    const float size = context.Brush.Size * scale;
    const engine::Matrix4x4 matrix = engine::Matrix4x4::TRS(engine::Vector3(position.x, position.y, 0.0f),
                                                            engine::Quaternion::Euler(0.0f, 0.0f, rotation),
                                                            engine::Vector3(size, size, size));
    if (context.Brush.BrushMesh && context.BrushMaterialInstance)
        engine::Graphics::DrawMesh(context.Brush.BrushMesh, matrix, context.BrushMaterialInstance, _brushMeshLayer,
                                   BrushCamera.Get());
    // Counted even when there is no mesh or material to draw. The count decides when the next
    // snapshot is due.
    ++context.DabCount;
}

void ColoringSurface::PaintDabsWorldSpace(float scale, const engine::Vector2& position, float rotation, BrushContext& context) {
    const float size = context.Brush.Size * scale;
    const SurfaceManager* manager = Manager();
    const engine::Matrix4x4 local = engine::Matrix4x4::TRS(engine::Vector3(position.x, position.y, 0.0f),
                                                           engine::Quaternion::Euler(0.0f, 0.0f, rotation),
                                                           engine::Vector3(size, size, size));
    // The dab is placed in the manager's space first and then carried into the world, so it
    // follows the surface when that is moved, turned or scaled.
    const engine::Matrix4x4 matrix = manager != nullptr ? manager->transform()->localToWorldMatrix() * local : local;
    if (context.Brush.BrushMesh && context.BrushMaterialInstance)
        engine::Graphics::DrawMesh(context.Brush.BrushMesh, matrix, context.BrushMaterialInstance, _brushMeshLayer,
                                   BrushCamera.Get());
    ++context.DabCount;
}

// Ends the current stroke, lays it on the canvas if it was painted apart, and records it on
// request. Replays pass false, since their strokes are already in the list.
void ColoringSurface::FinalizeStrokeInternal(bool saveStroke) {
    _strokeBuilder.FinalizeStroke();
    _current->FinalizeStroke();
    // The stroke's last dabs land in the texture they were meant for before the target changes.
    RenderBrushCamera();
    if (_current->StrokeMaterialInstance) {
        if (engine::RawImage* image = StrokeImage.Get()) image->SetEnabled(false);
        SetCameraTarget(_paintRenderTexture);
        // The target must already be the canvas: the quad reads the stroke texture, and drawing it
        // there would read and write the same texture.
        DrawFullscreenQuad(_strokeRenderTexture, _current->StrokeMaterialInstance);
    }
    // Comes after the overlay has been merged, so a snapshot taken for this stroke contains it.
    // The builder must still hold its input points after FinalizeStroke, because SaveStroke reads
    // them.
    if (saveStroke) SaveStroke();
    UpdateGlitter();
}

void ColoringSurface::UpdateGlitter() {
    ::GlitterMask* glitter = GlitterMask.Get();
    if (glitter == nullptr) return;
    if (_current->Brush.GlitterMask)
        glitter->AddGlitter(_strokeRenderTexture);
    else if (!_current->StrokeMaterialInstance)
        glitter->UpdateTransparency(_paintRenderTexture);
    else
        glitter->RemoveGlitter(_strokeRenderTexture);
}

void ColoringSurface::SaveStroke() {
    StrokeData record = _liveBrushContext->PlaceholderStrokeData;
    record.StrokePoints.clear();
    _strokeBuilder.GetStrokeInputPoints(record.StrokePoints);
    // A new stroke drops the undone ones after the current index, and their snapshots.
    const size_t keep = static_cast<size_t>(_currStrokeIndex + 1);
    if (_strokeDataList.size() > keep) {
        _strokeDataList.resize(keep);
        _snapshots.ClearSnapshotsLaterThan(_currStrokeIndex);
    }
    _strokeDataList.push_back(std::move(record));
    _currStrokeIndex = static_cast<int>(_strokeDataList.size()) - 1;
    ++_historyStamp;
    // Taken before the signal, as a listener might change the history. The undo item and the
    // snapshot then still refer to this stroke, and a changed stamp gives the snapshot away as
    // outdated.
    const int index = _currStrokeIndex;
    const uint64_t stamp = _historyStamp;
    Signal::Send<SignalType::ColoringStrokeSaved>();
    if (SurfaceManager* manager = Manager()) manager->UndoManager().AddUndoItem(std::make_unique<UndoStroke>(index));
    // The count runs on over several strokes, so snapshots are spaced by painting effort. With a
    // threshold of 1000, strokes of 600 and 500 dabs lead to one snapshot, after the second.
    if (_liveBrushContext->DabCount > SnapshotDabThreshold) {
        StartRoutine(SnapshotAtFrameEnd(index, stamp));
        _liveBrushContext->DabCount = 0;
    }
}

// Both arguments are taken by value because they must outlive the wait. If a stroke is saved at
// stamp 7 and undone within the same frame, the stamp is 8 on waking and nothing is stored.
engine::Routine ColoringSurface::SnapshotAtFrameEnd(int strokeIndex, uint64_t historyStamp) {
    co_await engine::EndOfFrame();
    // An undo, redo, refresh or another stroke since would store a different picture.
    if (historyStamp != _historyStamp) {
        engine::Log::Info("Coloring Surface - snapshot of stroke " + std::to_string(strokeIndex) +
                          " dropped: the history changed before the end of the frame");
        co_return;
    }
    _snapshots.SaveSnapshot(_paintRenderTexture, strokeIndex);
}

// Drawing -----------------------------------------------------------------------------------

void ColoringSurface::DrawMesh(const std::shared_ptr<engine::Mesh>& mesh, const engine::Matrix4x4& matrix,
                               const std::shared_ptr<engine::Material>& material) {
    if (!mesh || !material || material->shader() == nullptr || !material->shader()->isSupported()) return;
    engine::Graphics::DrawMesh(mesh, matrix, material, _brushMeshLayer, BrushCamera.Get());
    RenderBrushCamera();
}

void ColoringSurface::DrawFullscreenQuad(const std::shared_ptr<engine::Texture>& texture,
                                         const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    // Without a texture the material keeps the one it already has.
    if (texture) material->SetTexture("_MainTex", texture);
    const SurfaceManager* manager = Manager();
    const float w = manager != nullptr ? manager->SurfaceBaseWidth : 0.0f;
    const float h = manager != nullptr ? manager->SurfaceBaseHeight : 0.0f;
    // Stretches StrokeMesh to the surface's base size. With no manager both sides are 0 and the
    // quad covers nothing.
    const engine::Matrix4x4 local =
        engine::Matrix4x4::TRS(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion(), engine::Vector3(w, h, 1.0f));
    const engine::Matrix4x4 matrix = manager != nullptr ? manager->transform()->localToWorldMatrix() * local : local;
    DrawMesh(StrokeMesh, matrix, material);
}

void ColoringSurface::DrawFullscreenTextureToSurface(const engine::Texture* texture) {
    if (!_paintRenderTexture) return;
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    if (DefaultBlitMaterial)
        engine::Graphics::Blit(texture, _paintRenderTexture, *DefaultBlitMaterial, 0);
    else
        engine::Graphics::Blit(texture, _paintRenderTexture);
    engine::RenderTexture::SetActive(previous);
}

// History -----------------------------------------------------------------------------------

void ColoringSurface::RestoreToStroke(int strokeIndex, bool force) {
    const int count = static_cast<int>(_strokeDataList.size());
    // Past the list the picture and the index would part ways.
    strokeIndex = std::clamp(strokeIndex, -1, count - 1);
    // Unsaved dabs of a live stroke are on the picture: only a rebuild removes them.
    const bool dropped = DropLiveStroke();
    if (strokeIndex == _currStrokeIndex && !force && !dropped) return;
    // A forced rebuild of the same index yields the same picture, so a snapshot still waiting for
    // it stays valid and the stamp is left alone.
    if (strokeIndex != _currStrokeIndex) ++_historyStamp;
    if (_currStrokeIndex < strokeIndex && !dropped) {
        // Redo: on top of the picture, never from a snapshot.
        RedrawStrokes(_strokeDataList, _currStrokeIndex + 1, strokeIndex, true);
    } else if (const Snapshot* snapshot = _snapshots.GetNearestSnapshot(strokeIndex)) {
        const int from = snapshot->StrokeIndex;
        ClearRenderTexture(_paintRenderTexture, ClearColor);
        DrawFullscreenTextureToSurface(snapshot->Texture.get());
        // From index 5 back to 3 with a snapshot of stroke 1, strokes 2 and 3 are painted again.
        // If the snapshot is of stroke 3 itself, the start lies past the end and nothing is
        // repainted.
        RedrawStrokes(_strokeDataList, from + 1, strokeIndex, false);
    } else {
        ClearRenderTexture(_paintRenderTexture, ClearColor);
        RedrawStrokes(_strokeDataList, 0, strokeIndex, true);
    }
    // Set last, because RedrawStrokes compares its end with the old index to tell a redo from a
    // repaint.
    _currStrokeIndex = strokeIndex;
}

// Ends a live stroke without saving it or laying its overlay on the canvas. Returns true if there
// was one, which tells RestoreToStroke that direct dabs may be left on the picture.
bool ColoringSurface::DropLiveStroke() {
    if (!_strokeBuilder.StrokeActive()) return false;
    engine::Log::Info("Coloring Surface - the stroke in progress is dropped for a replay");
    RenderBrushCamera();
    _strokeBuilder.FinalizeStroke();
    _current->FinalizeStroke();
    if (engine::RawImage* image = StrokeImage.Get()) image->SetEnabled(false);
    SetCameraTarget(_paintRenderTexture);
    return true;
}

void ColoringSurface::RedrawStrokes(const std::vector<StrokeData>& strokes, int start, int end, bool recreateSnapshots) {
    const int count = static_cast<int>(strokes.size());
    // An empty range is normal here: going back to -1 gives an end below zero, and a snapshot of
    // the last stroke gives a start equal to the count.
    if (count == 0 || start < 0 || start >= count || end < 0 || end >= count) return;
    // The replay's StartStroke would otherwise finish and save the live stroke into the list.
    DropLiveStroke();
    BrushContext& live = *_liveBrushContext;
    _current = _undoBrushContext.get();
    // A record without a brush id replays with the live brush.
    if (_current->Brush.Id.empty()) {
        SetBrush(live.Brush);
        _current->ApplyBrushColor(live.Color);
    }
    // A redo goes on counting from the live strokes' dabs; a repaint counts afresh.
    _current->DabCount = end > _currStrokeIndex ? live.DabCount : 0;
    for (int i = start; i <= end; ++i) {
        RedrawStroke(strokes[static_cast<size_t>(i)], false);
        // The canvas is complete at this point, since each replayed stroke is rendered at once, so
        // the snapshot needs no wait for the end of the frame.
        if (recreateSnapshots && _current->DabCount > SnapshotDabThreshold) {
            _snapshots.SaveSnapshot(_paintRenderTexture, i);
            _current->DabCount = 0;
        }
    }
    const int64_t dabs = _current->DabCount;
    _current = _liveBrushContext.get();
    // The live brush is chosen again: the replay may have left the camera's target or the
    // stroke image's material on the replay's brush.
    const std::string patternId = live.PlaceholderStrokeData.PatternId;
    const std::string stampId = live.PlaceholderStrokeData.StampId;
    SetBrush(live.Brush);
    live.PlaceholderStrokeData.PatternId = patternId;
    live.PlaceholderStrokeData.StampId = stampId;
    live.ReapplyAll();
    // The dabs painted since the last snapshot carry over, so the next live stroke goes on
    // counting from there.
    live.DabCount = dabs;
}

// Feeds a record through the same calls live input makes, with a loop in place of the frames, so
// brush, spacing and tapering act as they did when it was drawn.
void ColoringSurface::RedrawStroke(const StrokeData& strokeData, bool tracing) {
    // 1. Nothing without points.
    const std::vector<engine::Vector2>& points = strokeData.StrokePoints;
    if (points.empty()) return;
    // 2. The record's brush, colour, size when tracing, pattern and stamp when in the inventory.
    if (!strokeData.ToolId.empty()) HandleBrushChange(strokeData.ToolId);
    // Set before the pattern: HandleSetPattern calls SetBrush, which applies the context's colour
    // again to the new materials.
    SetBrushColor(strokeData.StrokeColor);
    if (tracing) SetBrushSize(strokeData.StrokeSize);
    ColoringAssets* assets = nullptr;
    if (LocationManager* places = Manager::LocationManager())
        if (SurfaceManager* active = places->ActiveSurfaceManager.Get()) assets = active->Assets.Get();
    if (assets != nullptr && !strokeData.PatternId.empty())
        if (const auto pattern = assets->GetItem<PatternItem>(InvType::Pattern, strokeData.PatternId)) HandleSetPattern(*pattern);
    if (assets != nullptr && !strokeData.StampId.empty())
        if (const auto stamp = assets->GetItem<StampItem>(InvType::Stamp, strokeData.StampId)) HandleSetStamp(*stamp);
    auto at = [](const engine::Vector2& p) { return engine::Vector3(p.x, p.y, 0.0f); };
    // 3, 4. The full start (region stencil included), then the points between first and last.
    // The input goes in as it came live: a repeated first or last point would make the curve
    // loop on itself there, and the replay would no longer be the stroke.
    StartStroke(at(points.front()));
    // With four points, 0 starts the stroke, 1 and 2 are added here and 3 is the lift. A single
    // point is both start and lift.
    for (size_t i = 1; i + 1 < points.size(); ++i) AddToStroke(at(points[i]));
    // 5. As one frame would, rendered at once.
    PaintAvailablePoints();
    RenderBrushCamera();
    // 6, 7. The lift at the last point, then the frames after it until the stroke is done.
    EndingStroke(at(points.back()));
    for (int step = 0; step < kMaxReplaySteps && _strokeBuilder.StrokeActive(); ++step) {
        if (_strokeBuilder.StrokeNeedsFinalizing()) {
            FinalizeStrokeInternal(false);
            break;
        }
        PaintAvailablePoints();
        RenderBrushCamera();
    }
    // Reached with an active stroke only when the step limit ran out. It is closed here so that
    // the next record does not start on top of it.
    if (_strokeBuilder.StrokeActive()) FinalizeStrokeInternal(false);
}

// Paints like UpdateStroke but without its check for the end, so a replay decides itself when to
// finalize and can do so without saving.
void ColoringSurface::PaintAvailablePoints() {
    BrushContext& context = *_current;
    context.StrokeSegmentPoints.clear();
    _strokeBuilder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
    if (!context.StrokeSegmentPoints.empty()) PaintStrokeSegment(context.StrokeSegmentPoints, context);
}

void ColoringSurface::CopyStrokes(std::vector<StrokeData>& strokes) const {
    // Undone strokes are left out: with five records and index 2 only the first three are copied.
    const size_t keep = std::min(_strokeDataList.size(), static_cast<size_t>(_currStrokeIndex + 1));
    strokes.assign(_strokeDataList.begin(), _strokeDataList.begin() + static_cast<std::ptrdiff_t>(keep));
}

// The caller's list is filled before the wait and not touched after it, so the reference need not
// outlive that point.
engine::Routine ColoringSurface::Serialize(std::vector<StrokeData>& strokes) {
    CopyStrokes(strokes);
    co_await engine::NextFrame();
}

engine::Routine ColoringSurface::Deserialize(const std::vector<StrokeData>& strokes) {
    _strokeDataList = strokes;
    // Set before the replay, so that RedrawStrokes sees a repaint and counts dabs from zero. An
    // empty list gives -1.
    _currStrokeIndex = static_cast<int>(_strokeDataList.size()) - 1;
    // The old snapshots show strokes of the replaced list, and a later undo would otherwise
    // restore one of them.
    _snapshots.ClearAll();
    ++_historyStamp;
    ClearRenderTexture(_paintRenderTexture, ClearColor);
    RedrawStrokes(_strokeDataList, 0, _currStrokeIndex, false);
    co_await engine::NextFrame();
}
