/*
 * Runs the stack of painting layers that share one canvas: it sizes the canvas, frames it with the
 * cameras, passes touches on to the layers and keeps the undo records of stickers. Initialize has
 * to come first, because it sets the place flag, the canvas rectangle and the base zoom size that
 * the other methods read; CleanUp takes the listeners off and ends the layers. Touches go from the
 * input manager through the On... methods to each layer's handler, while signals bring tool
 * changes, refresh, undo and sticker events. A pinch goes either to a busy sticker layer alone, or
 * to the main camera and then to the other layers.
 */
#include "painting/surfaces/SurfaceManager.h"

#include <algorithm>
#include <cmath>

#include "content/inventory/StickerItem.h"
#include "content/tables/ToolsData.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringPage.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/UndoSticker.h"
#include "places/framework/LocationManager.h"

namespace {
// Added to half the canvas height for the capture camera, so its view reaches 70 world units past
// the top and bottom edges.
constexpr float kCaptureMargin = 70.0f;
// Seconds. The zoom and pan tweens after a pinch share it, so both come to rest together.
constexpr float kSettleTime = 0.5f;
// The zoom divides by the distance between the fingers at the start of the pinch; a start closer
// than this leaves the camera alone.
constexpr float kLeastPinchSpan = 1.0f;  // pixels

// Far outside any canvas: the answer for a screen point that cannot be converted.
const engine::Vector3 kNowhere(-1.0e9f, -1.0e9f, 0.0f);
}  // namespace

// The steps are numbered as in the header.
void SurfaceManager::Initialize() {
    LocationManager* places = Manager::LocationManager();
    // 1-2: the colouring-place flag; this is the active stack.
    _skb = places != nullptr && places->CurrentLocationName() == "Coloring";
    if (places != nullptr) places->ActiveSurfaceManager = this;
    // 3.
    ColoringAssets* assets = Assets.Get();
    engine::Log::Info("Asset: " + (assets != nullptr ? assets->gameObject()->name() : std::string("none")));
    // 4.
    if (ColoringSurface* coloring = Coloring.Get()) coloring->Initialize(this);
    if (StickerSurface* stickers = Stickers.Get()) stickers->Initialize(this);
    // Outside the colouring place the line and effect layers are never initialised, set up or
    // terminated. Each later use of them therefore has to test _skb as well as the pointer.
    if (_skb) {
        if (ColoringPageLinesSurface* lines = Lines.Get()) lines->Initialize(this);
        if (EffectSurface* effects = Effects.Get()) effects->Initialize(this);
    }
    // 5.
    _rectTransform = engine::RectTransform::Of(transform());
    // Base aspect times base height gives the base width back: 1024 / 768 x 768 = 1024. The layers
    // are set up only after this, so they find the canvas at its final size.
    if (_rectTransform != nullptr)
        _rectTransform->SetSizeDelta(engine::Vector2(GetBaseAspectRatio() * SurfaceBaseHeight, SurfaceBaseHeight));
    else
        engine::Log::Error("SurfaceManager: \"" + gameObject()->name() + "\" has no canvas rectangle");
    // 6-7.
    engine::Camera* main = MainCamera.Get();
    // With the align step skipped, the camera keeps the position and size it has in the scene, and
    // that size becomes zoom 1 below.
    if (main != nullptr && !SkipMainCameraAlign) {
        AlignCameraToSurface(main, false);
        const float base = GetBaseAspectRatio();
        const float aspect = main->aspect();
        // The orthographic size covers height only, so a canvas wider than the screen would be cut
        // at the sides. For a 2000 x 1000 canvas and a screen aspect of 1.5, size 500 shows a
        // width of 1500; 500 x 2 / 1.5 = 666.7 shows all 2000.
        if (aspect > 0.0f && base > aspect) main->SetOrthographicSize(main->orthographicSize() * base / aspect);
        main->SetOrthographicSize(main->orthographicSize() * StartingCameraViewScale);
    }
    // Zoom 1 is defined as this size, so it must be read after the fit and the starting scale.
    // Changing the camera size elsewhere changes the zoom factor that GetZoomFactor reports.
    _baseZoomSize = main != nullptr ? main->orthographicSize() : 0.0f;
    // 8.
    AlignCameraToSurface(CaptureCamera.Get(), true);
    // 9.
    if (ColoringSurface* coloring = Coloring.Get()) coloring->SurfaceSetup();
    // A second round over the layers, in the order of the first. Initialize hands them the manager
    // before the canvas is sized; work that depends on canvas size or cameras belongs in
    // SurfaceSetup.
    if (StickerSurface* stickers = Stickers.Get()) stickers->SurfaceSetup();
    if (_skb) {
        if (ColoringPageLinesSurface* lines = Lines.Get()) lines->SurfaceSetup();
        if (EffectSurface* effects = Effects.Get()) effects->SurfaceSetup();
    }
    // 10.
    AddInputListeners();
    // The flag keeps a second Initialize from registering each handler twice, which would, for
    // instance, undo two steps for one signal. A listener added here needs its counterpart in
    // RemoveSignalListeners.
    if (!_signalListening) {
        Signal::AddListener<SignalType::SelectColoringTool, &SurfaceManager::HandleToolChanged>(this);
        Signal::AddListener<SignalType::RefreshColoringPage, &SurfaceManager::HandleRefreshColoringPage>(this);
        Signal::AddListener<SignalType::Undo, &SurfaceManager::HandleUndo>(this);
        Signal::AddListener<SignalType::Redo, &SurfaceManager::HandleRedo>(this);
        Signal::AddListener<SignalType::PlacedSticker, &SurfaceManager::HandlePlacedSticker>(this);
        Signal::AddListener<SignalType::TransformStickerEnd, &SurfaceManager::HandleTransformStickerEnd>(this);
        Signal::AddListener<SignalType::DrawSticker, &SurfaceManager::HandleFinalizeSticker>(this);
        _signalListening = true;
    }
    // Set last: until then Update returns at once and leaves multi-touch alone.
    _ready = true;
}

void SurfaceManager::CleanUp() {
    // Saves still under way are finished while the layers exist; after Terminate there may be
    // nothing left for them to read.
    FinishRunningSaves();
    // Cleared before multi-touch is switched off, since Update would otherwise switch it on again
    // as soon as no finger is down.
    _ready = false;
    if (InputManager* input = Manager::InputManager()) input->SetMultiTouchActive(false);
    RemoveInputListeners();
    RemoveSignalListeners();
    if (ColoringSurface* coloring = Coloring.Get()) coloring->Terminate();
    if (StickerSurface* stickers = Stickers.Get()) stickers->Terminate();
    if (_skb) {
        if (ColoringPageLinesSurface* lines = Lines.Get()) lines->Terminate();
        if (EffectSurface* effects = Effects.Get()) effects->Terminate();
    }
}

// Signals still arrive after this, so undo, redo and tool changes keep working while touches no
// longer reach the layers.
void SurfaceManager::DeactivateInputs() { RemoveInputListeners(); }

// Covers an object destroyed without CleanUp. After CleanUp the listening flags are down and both
// calls return at once.
void SurfaceManager::OnDestroy() {
    RemoveInputListeners();
    RemoveSignalListeners();
}

void SurfaceManager::AddInputListeners() {
    InputManager* input = Manager::InputManager();
    // Without an input manager the flag stays down, so a later call can still register.
    if (input == nullptr || _inputListening) return;
    input->AddDownListener(InputPosition(this, &SurfaceManager::OnDown, "OnDown"));
    input->AddUpListener(InputPosition(this, &SurfaceManager::OnUp, "OnUp"));
    input->AddUpdateListener(InputPosition(this, &SurfaceManager::OnUpdate, "OnUpdate"));
    input->AddDragListener(this);
    input->AddPinchListener(this);
    _inputListening = true;
}

void SurfaceManager::RemoveInputListeners() {
    InputManager* input = Manager::InputManager();
    if (input == nullptr || !_inputListening) return;
    // Each removal is built from the same object, method and name as in AddInputListeners, so the
    // two lists have to be changed together.
    input->RemoveDownListener(InputPosition(this, &SurfaceManager::OnDown, "OnDown"));
    input->RemoveUpListener(InputPosition(this, &SurfaceManager::OnUp, "OnUp"));
    input->RemoveUpdateListener(InputPosition(this, &SurfaceManager::OnUpdate, "OnUpdate"));
    input->RemoveDragListener(this);
    input->RemovePinchListener(this);
    _inputListening = false;
}

void SurfaceManager::RemoveSignalListeners() {
    if (!_signalListening) return;
    Signal::RemoveListener<SignalType::SelectColoringTool, &SurfaceManager::HandleToolChanged>(this);
    Signal::RemoveListener<SignalType::RefreshColoringPage, &SurfaceManager::HandleRefreshColoringPage>(this);
    Signal::RemoveListener<SignalType::Undo, &SurfaceManager::HandleUndo>(this);
    Signal::RemoveListener<SignalType::Redo, &SurfaceManager::HandleRedo>(this);
    Signal::RemoveListener<SignalType::PlacedSticker, &SurfaceManager::HandlePlacedSticker>(this);
    Signal::RemoveListener<SignalType::TransformStickerEnd, &SurfaceManager::HandleTransformStickerEnd>(this);
    Signal::RemoveListener<SignalType::DrawSticker, &SurfaceManager::HandleFinalizeSticker>(this);
    _signalListening = false;
}

// Centres the camera on the canvas's world corners and sizes it to half their height.
void SurfaceManager::AlignCameraToSurface(engine::Camera* camera, bool orthographicSizeadjustment) const {
    // The fallback lets the camera be aligned before Initialize has stored the rectangle.
    engine::RectTransform* rect = _rectTransform != nullptr ? _rectTransform : engine::RectTransform::Of(transform());
    if (camera == nullptr || rect == nullptr) return;
    const auto corners = rect->GetWorldCorners();
    engine::Vector3 centre;
    for (const engine::Vector3& corner : corners) centre = centre + corner;
    centre = centre / 4.0f;
    engine::Transform* t = camera->transform();
    // Only x and y move; the camera keeps its depth and so its distance from the canvas.
    t->SetPosition(engine::Vector3(centre.x, centre.y, t->position().z));
    // Corners 0 and 1 are the two ends of the left edge, so their difference in y is the height in
    // world units, with any scale included. Corners at -384 and 384 give size 384, or 454 with the
    // capture margin.
    const float half = std::fabs(corners[1].y - corners[0].y) / 2.0f;
    camera->SetOrthographicSize(half + (orthographicSizeadjustment ? kCaptureMargin : 0.0f));
}

float SurfaceManager::GetBaseAspectRatio() const {
    // A height of zero would divide by zero; the canvas then counts as square.
    if (std::fabs(SurfaceBaseHeight) < 1e-6f) return 1.0f;
    return SurfaceBaseWidth / SurfaceBaseHeight;
}

// Goes from screen to a world point on the plane of the canvas, then into the canvas's own space,
// so zoom and pan are already taken out of the result. Failure gives the far point, which callers
// can reject with IsPointInsideSurface.
engine::Vector3 SurfaceManager::ConvertScreenPointToSurfacePoint(const engine::Vector3& screenPoint) const {
    engine::Camera* camera = MainCamera.Get();
    if (camera == nullptr || _rectTransform == nullptr) return kNowhere;
    engine::Vector3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            _rectTransform, engine::Vector2(screenPoint.x, screenPoint.y), camera, world))
        return kNowhere;
    return _rectTransform->InverseTransformPoint(world);
}

bool SurfaceManager::IsPointInsideSurface(const engine::Vector3& surfacePoint) const {
    if (_rectTransform == nullptr) return false;
    const engine::Rect r = _rectTransform->rect();
    // Left and bottom edges belong to the canvas, right and top do not: for a width of 1024
    // centred on zero, -512 is inside and 512 is outside. An index worked out from an inside point
    // therefore stays below the width.
    return surfacePoint.x >= r.XMin() && surfacePoint.x < r.XMax() && surfacePoint.y >= r.YMin() &&
           surfacePoint.y < r.YMax();
}

// Forwarding, in the order colouring, stickers, effects (colouring place only).
template <typename F>
void SurfaceManager::ForEachHandler(F&& call) {
    // Every layer with a handler gets the event, whichever tool is chosen, and none can stop it
    // from reaching the next. A handler has to check for itself whether its layer takes input.
    if (ColoringSurface* coloring = Coloring.Get())
        if (ISurfaceInputHandler* handler = coloring->SurfaceInputHandler()) call(*handler);
    if (StickerSurface* stickers = Stickers.Get())
        if (ISurfaceInputHandler* handler = stickers->SurfaceInputHandler()) call(*handler);
    if (!_skb) return;
    if (EffectSurface* effects = Effects.Get())
        if (ISurfaceInputHandler* handler = effects->SurfaceInputHandler()) call(*handler);
}

// Multi-touch gating: a second finger starts a pinch only within the threshold of a press.
void SurfaceManager::Update() {
    if (!_ready) return;
    InputManager* input = Manager::InputManager();
    // OnUpdate may have switched multi-touch off during a long press; once all fingers are up it
    // is switched on again for the next one.
    if (input != nullptr && !input->MultiActive() && input->PointerCount() == 0) input->SetMultiTouchActive(true);
}

void SurfaceManager::OnDown(const engine::Vector3& position) {
    // The first finger of a press opens the pinch window anew, even if Update has not run since
    // the last press ended.
    if (InputManager* input = Manager::InputManager(); input != nullptr && input->TouchCount() == 1)
        input->SetMultiTouchActive(true);
    _pointerDownTime = engine::Time::time();
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnDown(position); });
}
void SurfaceManager::OnUp(const engine::Vector3& position) {
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnUp(position); });
}
void SurfaceManager::OnUpdate(const engine::Vector3& position) {
    // Once the press is older than the threshold, a second finger can no longer turn a stroke into
    // a pinch. Multi-touch then stays off until the fingers are lifted or a new single press
    // begins.
    if (InputManager* input = Manager::InputManager();
        input != nullptr && input->MultiActive() && engine::Time::time() - _pointerDownTime > _pinchStartTimeThreshold)
        input->SetMultiTouchActive(false);
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnUpdate(position); });
}
void SurfaceManager::OnDragStart(const engine::Vector3& position) {
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnDragStart(position); });
}
void SurfaceManager::OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) {
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnDragUpdate(position, delta); });
}
void SurfaceManager::OnDragEnd(const engine::Vector3& position) {
    ForEachHandler([&](ISurfaceInputHandler& h) { h.OnDragEnd(position); });
}

// Which surface takes input for a tool: the wand the effects (colouring place only), the sticker
// tool the stickers, any other the colouring surface.
void SurfaceManager::HandleToolChanged(ToolType tool) {
    ColoringSurface* coloring = Coloring.Get();
    StickerSurface* stickers = Stickers.Get();
    // Outside the colouring place this is null, so the wand there switches the other two layers
    // off and no layer on. In each branch the old layers are deactivated before the new one is
    // activated, so two never take input at once.
    EffectSurface* effects = _skb ? Effects.Get() : nullptr;
    if (tool == ToolType::Wand) {
        if (coloring) coloring->Deactivate();
        if (stickers) stickers->Deactivate();
        if (effects) effects->Activate();
    } else if (tool == ToolType::Sticker) {
        if (coloring) coloring->Deactivate();
        if (effects) effects->Deactivate();
        if (stickers) stickers->Activate();
    } else {
        if (stickers) stickers->Deactivate();
        if (effects) effects->Deactivate();
        if (coloring) coloring->Activate();
    }
}

// Showing and hiding.
void SurfaceManager::EnableColoringSurface(bool exclusive) {
    // When not exclusive, the other layers stay as they are and may go on taking input beside this
    // one.
    if (exclusive) {
        DisableStickerSurface();
        DisableEffectSurface();
    }
    if (ColoringSurface* coloring = Coloring.Get()) {
        // The object is switched on before the layer is activated, as DisableColoringSurface may
        // have hidden it.
        coloring->gameObject()->SetActive(true);
        coloring->Activate();
    }
}

void SurfaceManager::EnableStickerSurface(bool exclusive) {
    if (exclusive) {
        DisableColoringSurface();
        DisableEffectSurface();
    }
    // The stickers are shown and hidden through a canvas object of their own, not through the
    // object of the layer.
    if (engine::GameObject* canvas = StickerCanvas.Get()) canvas->SetActive(true);
    if (StickerSurface* stickers = Stickers.Get()) stickers->Activate();
}

void SurfaceManager::DisableColoringSurface() {
    ColoringSurface* coloring = Coloring.Get();
    if (coloring == nullptr) return;
    if (coloring->gameObject()->activeSelf()) coloring->gameObject()->SetActive(false);
    // Called even if the object was already hidden, so that input ends in either case.
    coloring->Deactivate();
}

void SurfaceManager::DisableStickerSurface() {
    StickerSurface* stickers = Stickers.Get();
    // A sticker layer that is already inactive is left alone, canvas included: stickers stay
    // visible when only their input has been switched off.
    if (stickers == nullptr || !stickers->IsActive() || !stickers->isActiveAndEnabled()) return;
    if (engine::GameObject* canvas = StickerCanvas.Get()) canvas->SetActive(false);
    stickers->Deactivate();
}

void SurfaceManager::DisableEffectSurface() {
    if (!_skb) return;
    if (EffectSurface* effects = Effects.Get()) effects->Deactivate();
}

void SurfaceManager::DisableSurfaces() {
    DisableStickerSurface();
    DisableColoringSurface();
    DisableEffectSurface();
}

void SurfaceManager::SetColoringLines(const ColoringPageData& page, ColoringType originType) {
    if (!_skb) return;
    if (ColoringPageLinesSurface* lines = Lines.Get())
        lines->SetColoringPage(page.PageAsset, page.Vector, page.RegionsAsset, page.Vector, originType);
}

void SurfaceManager::SetColoringLines(const ColoringPage& page) {
    if (!_skb) return;
    if (ColoringPageLinesSurface* lines = Lines.Get())
        lines->SetColoringPage(page.Asset, page.Vector, page.RegionsAsset, page.Vector, page.OriginType);
}

// Saving and loading.
void SurfaceManager::SetColoringSavePageId(const std::string& pageId, bool needsLoad) {
    // Only stores the two values; Serialize and Deserialize read them later, so this has to be
    // called before either.
    _coloringSavePageId = pageId;
    _needsDeserialization = needsLoad;
}

void SurfaceManager::Serialize(const ResultCallback& callback) {
    if (_coloringSavePageId.empty()) {
        engine::Log::Error("SurfaceManager.Serialize - ColoringSaveId is not set!  Not Saving!");
        if (callback) callback(false);
        return;
    }
    // Any selected sticker is let go first, so the page is saved with none selected.
    if (StickerSurface* stickers = Stickers.Get()) stickers->DeselectSticker();
    // The callback gets its own copy of the id and does not capture the manager. The page id may
    // change, or the manager go away, before the save ends.
    const std::string id = _coloringSavePageId;
    ColoringSerialization::Serialize(*this, id, [id, callback](bool success, const std::string& savePath,
                                                               const std::string& thumbPath) {
        if (ArtOrganizer* art = Manager::ArtOrganizer()) art->AddToArtWorkSaveHistory(id, savePath, thumbPath);
        if (callback) callback(success);
    });
}

void SurfaceManager::Deserialize(const ResultCallback& callback) {
    // Nothing to load counts as success. This is tested before the id, so a new page without an id
    // also reports true.
    if (!_needsDeserialization) {
        if (callback) callback(true);
        return;
    }
    if (_coloringSavePageId.empty()) {
        if (callback) callback(false);
        return;
    }
    ColoringSerialization::Deserialize(*this, _coloringSavePageId, [callback](bool success) {
        if (callback) callback(success);
    });
}

int SurfaceManager::AddRunningSave(std::function<void()> finishNow) {
    // Tokens count up and are not handed out again, so a late call with an old token cannot touch
    // a newer save.
    const int token = ++_nextSaveToken;
    _runningSaves[token] = std::move(finishNow);
    return token;
}

void SurfaceManager::SetRunningSave(int token, std::function<void()> finishNow) {
    auto found = _runningSaves.find(token);
    // An unknown token is ignored: a save that has ended or been finished early is not entered
    // again.
    if (found != _runningSaves.end()) found->second = std::move(finishNow);
}

void SurfaceManager::RemoveRunningSave(int token) { _runningSaves.erase(token); }

void SurfaceManager::FinishRunningSaves() {
    std::map<int, std::function<void()>> saves;
    // The list is emptied before any function runs. A finishing save may call RemoveRunningSave,
    // which would otherwise erase the entry the loop stands on. The map is ordered by token, so
    // the oldest save finishes first.
    saves.swap(_runningSaves);
    for (auto& save : saves)
        if (save.second) save.second();
}

void SurfaceManager::DeleteColoringSave(const std::string& coloringSavePageId) {
    ColoringSerialization::DeleteColoringSaveFiles(coloringSavePageId);
    if (ArtOrganizer* art = Manager::ArtOrganizer())
        art->RemoveFromArtWorkSaveHistory(coloringSavePageId, ColoringType::Coloring, true);
}

// Refresh, undo and redo.
void SurfaceManager::HandleRefreshColoringPage() {
    // The undo records describe the page that is about to be reset, so they go first, together
    // with the guid that PendingPlacement would look for among them.
    _undoManager->Clear();
    _tempStickerGuid.clear();
    if (ColoringSurface* coloring = Coloring.Get()) coloring->RefreshColoringPage();
    if (StickerSurface* stickers = Stickers.Get()) stickers->RefreshColoringPage();
    if (_skb)
        if (EffectSurface* effects = Effects.Get()) effects->RefreshColoringPage();
}

void SurfaceManager::HandleUndo() {
    engine::Log::Info("Undo");
    _undoManager->Undo();
}

void SurfaceManager::HandleRedo() {
    engine::Log::Info("Redo");
    _undoManager->Redo();
}

// Sticker undo.
UndoSticker* SurfaceManager::PendingPlacement() const {
    if (_tempStickerGuid.empty()) return nullptr;
    // Searches from the newest record down and stops when UndoItemFromTop returns null. Removal
    // records are passed over, so the result is the latest placement of this sticker. It still
    // belongs to the undo manager and must not be kept past a change to the stack.
    for (size_t depth = 0; UndoItem* item = _undoManager->UndoItemFromTop(depth); ++depth)
        if (auto* record = dynamic_cast<UndoSticker*>(item);
            record != nullptr && !record->IsRemove() && record->StickerGuid() == _tempStickerGuid)
            return record;
    return nullptr;
}

void SurfaceManager::HandlePlacedSticker(Sticker* sticker) {
    if (sticker == nullptr) return;
    // Marks this sticker as the one still being adjusted; its moves then update the record added
    // here instead of adding more. Placing another sticker takes the mark over.
    _tempStickerGuid = sticker->StickerGuid;
    _undoManager->AddUndoItem(std::make_unique<UndoSticker>(*sticker, false));
}

// Only the pending record of this very sticker is used: another sticker's record says nothing of
// where this one stood.
void SurfaceManager::HandleTransformStickerEnd(Sticker* sticker) {
    if (sticker == nullptr) return;
    UndoSticker* pending = sticker->StickerGuid == _tempStickerGuid ? PendingPlacement() : nullptr;
    if (IsStickerOffCanvas(*sticker)) {
        engine::Log::Info((sticker->StickerItem ? sticker->StickerItem->StickerId : std::string()) +
                          " sticker off canvas, removing...");
        if (pending != nullptr) {
            // The pending record holds the last place on the canvas, because it is updated only by
            // moves that end there. The sticker is put back before the removal is recorded, so
            // undoing the removal shows it there and not outside the canvas.
            if (engine::RectTransform* rect = sticker->StickerRect.Get()) {
                const engine::Vector3 p = pending->GetPosition();
                rect->SetAnchoredPosition(engine::Vector2(p.x, p.y));
            }
            _undoManager->AddUndoItem(std::make_unique<UndoSticker>(*sticker, true));
        }
        if (StickerSurface* stickers = Stickers.Get()) {
            // Deselected before it is removed, so the layer is not left with a selection that no
            // longer exists.
            stickers->DeselectSticker(sticker);
            stickers->RemoveSticker(sticker);
        }
        return;
    }
    // Rewrites the existing record, so placing a sticker and moving it several times is undone in
    // one step.
    if (pending != nullptr) pending->UpdateStickerInfo(*sticker);
}

void SurfaceManager::HandleFinalizeSticker(Sticker* sticker) {
    if (sticker == nullptr) return;
    if (!_tempStickerGuid.empty()) {
        // CancelLastUndo drops the newest record, so it may be used only if that is the pending
        // placement; otherwise it would throw away some later action. The record added below then
        // stands in for the cancelled one, and one sticker leaves one step.
        if (UndoSticker* pending = PendingPlacement(); pending != nullptr && pending == _undoManager->PeekLastUndo())
            _undoManager->CancelLastUndo();
        _tempStickerGuid.clear();
    }
    _undoManager->AddUndoItem(std::make_unique<UndoSticker>(*sticker, false));
}

bool SurfaceManager::IsStickerOffCanvas(const Sticker& sticker) const {
    const StickerSurface::StickerTransform t = StickerSurface::GetStickerTransform(sticker);
    // Size minus half the size leaves half, so the test box is the inner half of the sticker,
    // centred on its position and without its rotation. With a canvas 1000 wide, a sticker 200
    // wide is tested with a box of 100: at x = 540 it starts at 490 and still overlaps, at x = 560
    // it starts at 510 and is off.
    const float w = t.Size.x - t.Size.x / 2.0f;
    const float h = t.Size.y - t.Size.y / 2.0f;
    const engine::Rect test(t.Position.x - w / 2.0f, t.Position.y - h / 2.0f, w, h);
    const engine::Rect canvas(-SurfaceBaseWidth / 2.0f, -SurfaceBaseHeight / 2.0f, SurfaceBaseWidth, SurfaceBaseHeight);
    return !test.Overlaps(canvas);
}

// Zoom and pan.
void SurfaceManager::SetZoomFactor(float zoomFactor) {
    engine::Camera* main = MainCamera.Get();
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (main == nullptr || !(zoomFactor > 0.0f)) return;
    // Size and zoom are inverse: from a base size of 400, factor 2 gives size 200 and shows half
    // the width and height.
    main->SetOrthographicSize(_baseZoomSize / zoomFactor);
}

float SurfaceManager::GetZoomFactor() const {
    const engine::Camera* main = MainCamera.Get();
    if (main == nullptr || main->orthographicSize() <= 0.0f) return 1.0f;
    return _baseZoomSize / main->orthographicSize();
}

void SurfaceManager::SetPanPosition(const engine::Vector3& position) {
    // Sets the whole camera position, depth included, so callers have to pass the present z along.
    if (engine::Camera* main = MainCamera.Get()) main->transform()->SetPosition(position);
}

engine::Vector3 SurfaceManager::GetPanPosition() const {
    const engine::Camera* main = MainCamera.Get();
    return main != nullptr ? main->transform()->position() : engine::Vector3();
}

bool SurfaceManager::StickersBusy() const {
    const StickerSurface* stickers = Stickers.Get();
    // Any state but Rest means a sticker is being handled, and the pinch is then meant for it.
    // True also implies that the layer exists, which is why the pinch methods use Stickers without
    // a test of their own.
    return stickers != nullptr && stickers->SurfaceState() != StickerSurface::State::Rest;
}

// The pinch to the colouring and effect layers (the sticker layer has its own rule).
template <typename F>
void SurfaceManager::ForwardPinch(F&& call) {
    if (ColoringSurface* coloring = Coloring.Get())
        if (ISurfaceInputHandler* handler = coloring->SurfaceInputHandler()) call(*handler);
    if (!_skb) return;
    if (EffectSurface* effects = Effects.Get())
        if (ISurfaceInputHandler* handler = effects->SurfaceInputHandler()) call(*handler);
}

void SurfaceManager::OnPinchStart(const engine::Vector3& first, const engine::Vector3& second) {
    if (!CanPinch()) return;
    // The starting fingers are kept for the whole pinch. Each update is worked out from them and
    // not from the previous frame, so rounding errors do not add up.
    _pinch1 = first;
    _pinch2 = second;
    if (StickersBusy()) {
        if (ISurfaceInputHandler* handler = Stickers->SurfaceInputHandler()) handler->OnPinchStart(first, second);
        return;
    }
    if (engine::Camera* main = MainCamera.Get()) {
        const engine::Vector3 mid = (first + second) / 2.0f;
        // Taken now, because the same screen point maps to another world point once the camera has
        // moved or zoomed. The same goes for the units per pixel: a view of 2 x 400 units on 800
        // pixels gives 1.
        _pinchStartMidWorld = main->ScreenToWorldPoint(mid);
        const int pixels = main->pixelHeight();
        _pinchWorldPerPixel = pixels > 0 ? 2.0f * main->orthographicSize() / static_cast<float>(pixels) : 0.0f;
    }
    _startCameraPanPosition = GetPanPosition();
    _startPinchZoomFactor = GetZoomFactor();
    ForwardPinch([&](ISurfaceInputHandler& handler) { handler.OnPinchStart(first, second); });
}

void SurfaceManager::OnPinchUpdate(const engine::Vector3& first, const engine::Vector3& second) {
    if (!CanPinch()) return;
    if (StickersBusy()) {
        if (ISurfaceInputHandler* handler = Stickers->SurfaceInputHandler()) handler->OnPinchUpdate(first, second);
        return;
    }
    const engine::Vector3 startSpan = _pinch2 - _pinch1;
    const float startDistance = engine::Vector2(startSpan.x, startSpan.y).Magnitude();
    if (startDistance >= kLeastPinchSpan && MainCamera.Get() != nullptr) {
        const engine::Vector3 span = second - first;
        // Fingers that start 100 pixels apart at zoom 1 and are now 150 apart give 1.5. The limits
        // are not applied here; OnPinchEnd brings the view back within them.
        const float z = _startPinchZoomFactor * engine::Vector2(span.x, span.y).Magnitude() / startDistance;
        if (z > 0.0f) {
            SetZoomFactor(z);
            const float r = z / _startPinchZoomFactor;
            const engine::Vector3 startMid = (_pinch1 + _pinch2) / 2.0f;
            const engine::Vector3 mid = (first + second) / 2.0f;
            // M(C) - P0, with M affine: M(S) + (C - S) x units per pixel - P0.
            const engine::Vector3 mc = _pinchStartMidWorld + (mid - startMid) * _pinchWorldPerPixel;
            // Keeps the world point that was under the middle of the fingers under their middle
            // now. With the camera at 0, that point at 100, the middle unmoved and r = 2, the
            // target is 100 - 100 / 2 = 50: the point is then 50 units from the centre at double
            // scale, so on the same pixel.
            const engine::Vector3 target = _pinchStartMidWorld - (mc - _startCameraPanPosition) / r;
            SetPanPosition(engine::Vector3(target.x, target.y, _startCameraPanPosition.z));
        }
    }
    ForwardPinch([&](ISurfaceInputHandler& handler) { handler.OnPinchUpdate(first, second); });
}

void SurfaceManager::OnPinchEnd(const engine::Vector3& first, const engine::Vector3& second) {
    if (!CanPinch()) return;
    if (StickersBusy()) {
        if (ISurfaceInputHandler* handler = Stickers->SurfaceInputHandler()) handler->OnPinchEnd(first, second);
        return;
    }
    const float z = GetZoomFactor();
    _tweenStartZoomFactor = z;
    _tweenStartPanPos = GetPanPosition();
    const float span = _maxZoomFactor - MinZoomFactor;
    // Sets how much of the pan range is open: nothing at the least zoom, all of it at the
    // greatest. The easing opens it early, with about 0.87 already at the midpoint. Equal limits
    // would divide by zero and give 1 instead.
    float t = Easing::EaseOutCirc(0.0f, 1.0f, span > 0.0f ? (z - MinZoomFactor) / span : 1.0f);
    // The tweens outlive this call, so each step asks the reference for the manager and does
    // nothing if it is gone.
    engine::Ref<SurfaceManager> self(this);
    auto tweenZoom = [self] {
        LumoTween::StepFunction(
            [self](float v) {
                // The start and end values are read from the fields at each step, so they have to
                // be set before the tween is started.
                if (SurfaceManager* m = self.Get())
                    m->SetZoomFactor(m->_tweenStartZoomFactor + (m->_tweenEndZoomFactor - m->_tweenStartZoomFactor) * v);
            },
            kSettleTime, EaseType::EaseOutQuint);
    };
    auto tweenPan = [self] {
        LumoTween::StepFunction(
            [self](float v) {
                if (SurfaceManager* m = self.Get())
                    m->SetPanPosition(m->_tweenStartPanPos + (m->_tweenEndPanPos - m->_tweenStartPanPos) * v);
            },
            kSettleTime, EaseType::EaseOutQuint);
    };
    if (z < MinZoomFactor) {
        engine::Log::Info("Pinch End: " + std::to_string(z) + " , " + std::to_string(MinZoomFactor));
        _tweenEndZoomFactor = MinZoomFactor;
        // Too far out, the camera also returns to x = y = 0, which agrees with the pan range being
        // closed at the least zoom.
        _tweenEndPanPos = engine::Vector3(0.0f, 0.0f, _tweenStartPanPos.z);
        tweenZoom();
        tweenPan();
    } else {
        if (z > _maxZoomFactor) {
            _tweenEndZoomFactor = _maxZoomFactor;
            // The zoom will settle at the maximum, so the pan limits are those of the maximum and
            // not of the overshot value.
            t = 1.0f;
            tweenZoom();
        }
        // With t = 0.5, a base width of 1000 and a pan limit of 0.3, the camera may stand up to
        // 150 units to either side of zero.
        const float lx = t * SurfaceBaseWidth * _panLimitX;
        const float ly = t * SurfaceBaseHeight * _panLimitY;
        engine::Vector3 target = _tweenStartPanPos;
        target.x = std::clamp(target.x, -lx, lx);
        target.y = std::clamp(target.y, -ly, ly);
        // The clamp leaves a camera within the limits unchanged, and then no pan tween is started.
        if (target.x != _tweenStartPanPos.x || target.y != _tweenStartPanPos.y) {
            _tweenEndPanPos = target;
            tweenPan();
        }
    }
    ForwardPinch([&](ISurfaceInputHandler& handler) { handler.OnPinchEnd(first, second); });
}
