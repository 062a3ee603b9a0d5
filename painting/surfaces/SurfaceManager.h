#pragma once
// The root of one painting stack: the colouring, sticker, page lines and effect surfaces, the
// main and capture cameras, the undo history and the id of the colouring save. Initialize sizes
// the canvas (this component's own rectangle, centred on its object), aligns the cameras, sets
// the surfaces up and makes this the place manager's active stack; then every touch of the place
// goes to the surfaces' input handlers, in the order colouring, stickers, effects, and the tool
// signal decides which of them takes input. The lines and effect surfaces take part only when
// the place was "Coloring" at Initialize. CleanUp undoes the listening and terminates the
// surfaces; the place manager keeps pointing here, and its handle reads as none once this goes.
//
// Surface points are in canvas units in the canvas rectangle's local space (origin at its
// centre); screen points are pixels.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "content/tables/ColoringPagesData.h"
#include "painting/art/ColoringType.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/ISurfaceInputHandler.h"
#include "painting/surfaces/UndoManager.h"

class ColoringPage;
class ColoringSurface;
class Sticker;
class StickerSurface;
class UndoSticker;
class ColoringPageLinesSurface;
class EffectSurface;
enum class ToolType : int;

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

class SurfaceManager : public engine::Component, public ISurfaceInputHandler {
public:
    using ResultCallback = std::function<void(bool)>;

    // Scene data.
    engine::Ref<ColoringSurface> Coloring;
    engine::Ref<StickerSurface> Stickers;
    engine::Ref<ColoringPageLinesSurface> Lines;  // colouring place only
    engine::Ref<EffectSurface> Effects;           // colouring place only
    engine::Ref<engine::GameObject> StickerCanvas;  // shown and hidden with the sticker layer
    engine::Ref<ColoringAssets> Assets;             // the place's colouring inventory, on this object
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> CaptureCamera;
    bool SkipMainCameraAlign = false;
    float SurfaceBaseWidth = 800.0f;
    float SurfaceBaseHeight = 600.0f;
    float StartingCameraViewScale = 1.0f;
    float MinZoomFactor = 1.0f;
    bool PinchAllowed = false;

    ::UndoManager& UndoManager() { return *_undoManager; }
    const ::UndoManager& UndoManager() const { return *_undoManager; }
    bool UndoAvailable() const { return _undoManager->UndoAvailable(); }
    bool RedoAvailable() const { return _undoManager->RedoAvailable(); }
    engine::RectTransform* SurfaceRectTransform() const { return _rectTransform; }

    // Builds the stack:
    //  1. the colouring-place flag: the current place is "Coloring";
    //  2. this becomes the place manager's active stack;
    //  3. logs "Asset: " and the inventory object's name;
    //  4. Initialize on the colouring and sticker surfaces (colouring place: lines, effects);
    //  5. the canvas becomes (aspect x SurfaceBaseHeight, SurfaceBaseHeight);
    //  6. unless SkipMainCameraAlign, the main camera is aligned, widened when the canvas is wider
    //     than the camera, and scaled by StartingCameraViewScale;
    //  7. the base zoom size is the main camera's orthographic size;
    //  8. the capture camera is aligned with the margin;
    //  9. SurfaceSetup on the surfaces, in the order of step 4;
    // 10. the input listeners (when there is an input manager) and the signal listeners; ready.
    void Initialize();
    void CleanUp();
    void DeactivateInputs();

    void EnableColoringSurface(bool exclusive);
    void EnableStickerSurface(bool exclusive);
    void DisableColoringSurface();
    void DisableStickerSurface();
    void DisableEffectSurface();
    void DisableSurfaces();

    // Centres the camera on the canvas and fits its orthographic size to half the canvas height,
    // plus 70 with orthographicSizeadjustment.
    void AlignCameraToSurface(engine::Camera* camera, bool orthographicSizeadjustment) const;
    // Width over height; 1 for a height about 0.
    float GetBaseAspectRatio() const;
    engine::Vector3 ConvertScreenPointToSurfacePoint(const engine::Vector3& screenPoint) const;
    // Minimum edges inside, maximum edges outside.
    bool IsPointInsideSurface(const engine::Vector3& surfacePoint) const;

    // Colouring place only: the lines surface shows the page (its Vector flag for lines and regions).
    void SetColoringLines(const ColoringPageData& page, ColoringType originType);
    // The same for a catalogue page: its Asset, RegionsAsset, Vector flag and OriginType.
    void SetColoringLines(const ColoringPage& page);
    void SetColoringSavePageId(const std::string& pageId, bool needsLoad);
    const std::string& ColoringSavePageId() const { return _coloringSavePageId; }
    // Saves the drawing under the save id (refused without one) after deselecting the active
    // sticker; once the save reports, the art history records it whatever the outcome, and then
    // the outcome is reported. Over the next frames, as a routine of this component.
    void Serialize(const ResultCallback& callback);
    // Loads the save when a load was requested: false without a save id or when the save cannot
    // be read (no surface changed); true at once when no load was requested.
    void Deserialize(const ResultCallback& callback = {});
    // Saves under way, each with what finishes it at once. Add gives a token; Set replaces the
    // finisher of a save still under way; FinishRunningSaves runs every finisher (CleanUp does
    // first, so a save still running when the stack goes is written whole).
    int AddRunningSave(std::function<void()> finishNow);
    void SetRunningSave(int token, std::function<void()> finishNow);
    void RemoveRunningSave(int token);
    void FinishRunningSaves();
    int RunningSaveCount() const { return static_cast<int>(_runningSaves.size()); }
    // Deletes the save and its thumbnail and forgets it in the art history.
    static void DeleteColoringSave(const std::string& coloringSavePageId);

    // Signal handlers.
    void HandleToolChanged(ToolType tool);
    void HandleRefreshColoringPage();
    void HandleUndo();
    void HandleRedo();
    // Sticker undo: a placement is recorded at once and stays pending until the sticker is
    // drawn; a sticker lifted off the canvas is removed, with a removal record while pending.
    void HandlePlacedSticker(Sticker* sticker);
    void HandleTransformStickerEnd(Sticker* sticker);
    void HandleFinalizeSticker(Sticker* sticker);
    // Whether the sticker's middle half (its rect shrunk by half of each side, centred on its
    // position) misses the canvas; touching edges do not count as meeting.
    bool IsStickerOffCanvas(const Sticker& sticker) const;

    // Zoom and pan: the zoom factor is the base zoom size over the main camera's orthographic
    // size, the pan its position. Neither does anything without a main camera.
    void SetZoomFactor(float zoomFactor);
    float GetZoomFactor() const;
    void SetPanPosition(const engine::Vector3& position);
    engine::Vector3 GetPanPosition() const;
    void DisablePinch() { _pinchDisabled = true; }
    void EnablePinch() { _pinchDisabled = false; }
    void AllowPinch(bool allowed) { PinchAllowed = allowed; }
    bool CanPinch() const { return PinchAllowed && !_pinchDisabled; }

    // Input, from the input manager; handed on to the surfaces' handlers.
    void OnDown(const engine::Vector3& position) override;
    void OnUp(const engine::Vector3& position) override;
    void OnUpdate(const engine::Vector3& position) override;
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    // Two fingers zoom and pan the main camera, or go to the sticker layer alone while it is
    // not at Rest; on release the view settles inside its limits in 0.5 s. Ignored unless
    // CanPinch. Fingers starting less than a pixel apart change no zoom.
    void OnPinchStart(const engine::Vector3& first, const engine::Vector3& second) override;
    void OnPinchUpdate(const engine::Vector3& first, const engine::Vector3& second) override;
    void OnPinchEnd(const engine::Vector3& first, const engine::Vector3& second) override;

    bool Ready() const { return _ready; }
    bool InColoringPlace() const { return _skb; }
    float BaseZoomSize() const { return _baseZoomSize; }

protected:
    // Multi-touch comes back on once no pointer is down.
    void Update() override;
    void OnDestroy() override;

private:
    // The surfaces' input handlers in forwarding order (colouring, stickers, effects).
    template <typename F>
    void ForEachHandler(F&& call);
    void AddInputListeners();
    void RemoveInputListeners();
    void RemoveSignalListeners();
    // The pending placement record, while it is still in the undo stack.
    UndoSticker* PendingPlacement() const;
    bool StickersBusy() const;
    template <typename F>
    void ForwardPinch(F&& call);

    std::unique_ptr<::UndoManager> _undoManager = std::make_unique<::UndoManager>();
    engine::RectTransform* _rectTransform = nullptr;
    bool _skb = false;
    std::string _coloringSavePageId;
    std::map<int, std::function<void()>> _runningSaves;
    int _nextSaveToken = 0;
    bool _needsDeserialization = false;
    bool _ready = false;
    float _baseZoomSize = 0.0f;
    bool _inputListening = false;
    bool _signalListening = false;

    std::string _tempStickerGuid;  // the sticker of the pending placement record; empty for none
    float _maxZoomFactor = 3.0f;
    float _panLimitX = 0.35f;
    float _panLimitY = 0.4f;
    float _pinchStartTimeThreshold = 0.25f;
    float _pointerDownTime = 0.0f;
    bool _pinchDisabled = false;
    engine::Vector3 _pinch1;
    engine::Vector3 _pinch2;
    // The main camera's screen-to-world mapping at the pinch start (orthographic, so affine):
    // the world point of the starting midpoint and world units per pixel.
    engine::Vector3 _pinchStartMidWorld;
    float _pinchWorldPerPixel = 0.0f;
    engine::Vector3 _startCameraPanPosition;
    float _startPinchZoomFactor = 1.0f;
    float _tweenStartZoomFactor = 1.0f;
    float _tweenEndZoomFactor = 1.0f;
    engine::Vector3 _tweenStartPanPos;
    engine::Vector3 _tweenEndPanPos;
};
