/*
 * Turns wand strokes into effect objects on a grid laid over the surface, at most one tracked
 * object to a cell. The input handler gets this surface as its stroke handler; UpdateStroke takes
 * the builder's new curve points and walks them into dabs, and a dab that enters another cell goes
 * on to PlaceEffect. That method replaces what the cell held and notes both sides in the stroke's
 * undo record, which FinalizeStroke hands to the undo manager. AddEffects takes the same path
 * without a record. SurfaceSetup sizes the grid, so it has to run before anything is placed.
 */
#include "painting/surfaces/EffectSurface.h"

#include <cmath>
#include <string>

#include "content/inventory/InvType.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BaseSpawnEffect.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/UndoEffect.h"
#include "places/framework/LocationManager.h"

EffectSurface::EffectSurface() = default;

// The listener is bound to this pointer, so it must not outlive the object. The flag in
// RemoveSignalListeners makes a second removal, after Terminate, do nothing.
EffectSurface::~EffectSurface() { RemoveSignalListeners(); }

EffectSurface* EffectSurface::Active() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return manager != nullptr ? manager->Effects.Get() : nullptr;
}

// Set-up ------------------------------------------------------------------------------------

void EffectSurface::Initialize(SurfaceManager* manager) {
    BaseSurface::Initialize(manager);
    // A repeated Initialize must not register the listener twice, or one choice of effect would be
    // handled twice.
    if (_listening) return;
    _listening = true;
    Signal::AddListener<SignalType::SelectEffect, &EffectSurface::HandleEffectChange>(this);
}

void EffectSurface::Terminate() { RemoveSignalListeners(); }

void EffectSurface::RemoveSignalListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::SelectEffect, &EffectSurface::HandleEffectChange>(this);
}

void EffectSurface::SurfaceSetup() {
    BaseSurface::SurfaceSetup();
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) {
        handler->SetStrokeHandler(this);
        SetSurfaceInputHandler(handler);
    }
    const SurfaceManager* manager = Manager();
    const float width = manager != nullptr ? manager->SurfaceBaseWidth : 0.0f;
    const float height = manager != nullptr ? manager->SurfaceBaseHeight : 0.0f;
    // Surface points are measured from the middle of the surface; adding half its size moves the
    // origin to the corner where cell 0 lies.
    _gridOffset = engine::Vector3(width / 2.0f, height / 2.0f, 0.0f);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(GridCellSize > 0.0f)) {
        engine::Log::Warning("EffectSurface - GridCellSize " + std::to_string(GridCellSize) +
                             " builds no grid; wand strokes place nothing.");
        _cellSize = 0.0f;
        _gridSizeX = 0;
        _gridSizeY = 0;
        return;
    }
    _cellSize = GridCellSize;
    // Only whole cells count: a width of 1050 with cells of 100 gives 10 columns, and the last 50
    // units lie outside the grid, where nothing is placed.
    _gridSizeX = static_cast<int>(std::floor(width / _cellSize));
    _gridSizeY = static_cast<int>(std::floor(height / _cellSize));
}

void EffectSurface::Activate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(true);
    BaseSurface::Activate();
}

void EffectSurface::Deactivate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(false);
    BaseSurface::Deactivate();
}

bool EffectSurface::InputActive() const {
    const ::ColoringInputHandler* handler = ColoringInputHandler.Get();
    return handler != nullptr && handler->InputActive();
}

// Keeps its own copy. Instances already placed hold their own pointer to the earlier effect, so a
// new choice changes only later dabs.
void EffectSurface::HandleEffectChange(const EffectItem& effect) { _currentEffect = std::make_shared<const EffectItem>(effect); }

// Grid --------------------------------------------------------------------------------------

int EffectSurface::GetGridIndex(const engine::Vector3& surfacePoint) const {
    // This also guards the divisions below, as a rejected GridCellSize leaves the cell size at 0.
    if (_gridSizeX <= 0 || _gridSizeY <= 0) return -1;
    const float fx = std::floor((surfacePoint.x + _gridOffset.x) / _cellSize);
    const float fy = std::floor((surfacePoint.y + _gridOffset.y) / _cellSize);
    // Compared as floats first, so a far-off or non-finite point never overflows an int.
    if (!(fx >= 0.0f && fx < static_cast<float>(_gridSizeX) && fy >= 0.0f && fy < static_cast<float>(_gridSizeY)))
        return -1;
    // Cells are numbered row by row. On a 1000 by 800 surface with cells of 100, the point (-450,
    // -250) gives column 0 and row 1, so index 0 + 1 * 10 = 10.
    return static_cast<int>(fx) + static_cast<int>(fy) * _gridSizeX;
}

int EffectSurface::CalcDrawOrder(const engine::Vector3& surfacePoint) const {
    // The order falls as the index rises, so rows with a smaller y get the higher numbers: with 80
    // cells, cell 0 gets 80 and cell 79 gets 1.
    return _gridSizeX * _gridSizeY - GetGridIndex(surfacePoint);
}

// Stroke ------------------------------------------------------------------------------------

void EffectSurface::StartStroke(const engine::Vector3& surfacePoint) {
    if (StrokeBuilder.StrokeActive()) {
        // The previous stroke is still ending: place what it has left and keep it.
        UpdateStroke();
        // The old stroke must be finalized before the new record is made below, or its undo record
        // would be overwritten and lost.
        if (StrokeBuilder.StrokeActive()) FinalizeStroke();
    }
    StrokeBuilder.StartStroke(surfacePoint);
    CurrentBrushContext.StartStroke();
    // -1 stands for no previous cell, so the first dab inside the grid places an effect.
    _prevGridDabIndex = -1;
    StartFollowEffect(surfacePoint);
    _undoEffectItem = std::make_unique<UndoEffect>();
}

void EffectSurface::AddToStroke(const engine::Vector3& surfacePoint) {
    StrokeBuilder.AddToStroke(surfacePoint);
    MoveFollowEffect(surfacePoint);
}

void EffectSurface::EndingStroke(const engine::Vector3& surfacePoint) {
    StrokeBuilder.EndingStroke(surfacePoint);
    CurrentBrushContext.EndStroke(engine::Vector2(surfacePoint.x, surfacePoint.y));
    // Forgetting the cell lets the first dab of the ending part place again, even in the cell
    // filled last; it then replaces what is there.
    _prevGridDabIndex = -1;
    EndFollowEffect();
}

void EffectSurface::CancelStroke() {
    if (!StrokeBuilder.StrokeActive()) return;
    StrokeBuilder.FinalizeStroke();
    CurrentBrushContext.FinalizeStroke();
}

void EffectSurface::FinalizeStroke() {
    StrokeBuilder.FinalizeStroke();
    CurrentBrushContext.FinalizeStroke();
    // Moving the record out leaves the member null, so finalizing again adds no second undo step.
    // A stroke that changed no cell adds none either.
    std::unique_ptr<UndoEffect> record = std::move(_undoEffectItem);
    if (record && record->HasEffectSpawns())
        if (SurfaceManager* manager = Manager()) manager->UndoManager().AddUndoItem(std::move(record));
}

void EffectSurface::UpdateStroke() {
    if (!StrokeBuilder.StrokeActive()) return;
    // Tested before points are taken, so the call that finalizes the stroke places no dabs.
    if (StrokeBuilder.StrokeNeedsFinalizing()) {
        FinalizeStroke();
        return;
    }
    BrushContext& context = CurrentBrushContext;
    context.StrokeSegmentPoints.clear();
    StrokeBuilder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
    if (context.StrokeSegmentPoints.empty()) return;
    // Only the dab's position matters here; scale and rotation are ignored. The walk carries its
    // leftover distance in the context, so dab spacing runs on from one call to the next.
    ColoringUtils::CalculateDabs(context.StrokeSegmentPoints, context,
                                 [this](float, const engine::Vector2& position, float, BrushContext&) { HandleDab(position); });
}

void EffectSurface::HandleDab(const engine::Vector2& position) {
    ++CurrentBrushContext.DabCount;
    if (!_currentEffect) return;
    const engine::Vector3 point(position.x, position.y, 0.0f);
    const int cell = GetGridIndex(point);
    // Dabs usually lie closer together than cells: with cells of 100, dabs at 10, 30, 50, 70 and
    // 90 from a cell's edge place one object, and the one at 110 starts the next cell. Only the
    // latest cell is remembered, so a stroke that returns to an earlier cell replaces its effect.
    // A dab outside the grid stores -1, so coming back in places again.
    if (cell != -1 && cell == _prevGridDabIndex) return;
    AddSpawnEffect(_currentEffect, point);
    _prevGridDabIndex = cell;
}

// Placing -----------------------------------------------------------------------------------

void EffectSurface::AddSpawnEffect(const std::shared_ptr<const EffectItem>& effect, const engine::Vector3& surfacePoint) {
    // The record is null once the stroke is finalized, and a placement is then simply not
    // recorded.
    PlaceEffect(effect, surfacePoint, _undoEffectItem.get());
}

void EffectSurface::PlaceEffect(const std::shared_ptr<const EffectItem>& effect, const engine::Vector3& surfacePoint,
                                UndoEffect* record) {
    // 1. Outside the grid nothing happens.
    const int cell = GetGridIndex(surfacePoint);
    if (cell < 0) return;
    // 2. What the cell holds is replaced; an object already gone counts as nothing there.
    EffectInstance replaced;
    if (auto it = _spawnEffectGrid.find(cell); it != _spawnEffectGrid.end()) {
        // Copied before the erase below, which destroys the map's entry; the undo record and the
        // destroy step still need it.
        if (it->second.EffectGameObject) replaced = it->second;
        _spawnEffectGrid.erase(it);
    }
    // 3. The new effect, under the container at the point.
    EffectInstance created;
    // With no effect, or one without a spawn object, nothing is created and the call just clears
    // the cell.
    if (effect && effect->SpawnEffect) {
        engine::Transform* parent = SpawnEffectsContainer ? SpawnEffectsContainer->transform() : transform();
        if (engine::GameObject* object = effect->SpawnEffect->Instantiate(parent)) {
            // The position must be set before the record is written and the cell stored, because
            // GetPos reads it back from the object.
            object->transform()->SetLocalPosition(surfacePoint);
            if (auto* spawn = object->GetComponent<BaseSpawnEffect>()) spawn->Init(surfacePoint, CalcDrawOrder(surfacePoint));
            created = EffectInstance(effect, object);
        }
    }
    // 4. The stroke's undo record.
    if (record != nullptr) {
        const EffectSaveData newData(created.Effect ? created.Effect->Id : std::string(), created.GetPos());
        // Read while the replaced object still exists; once it is gone GetPos returns zero and
        // undo would lose the place.
        const EffectSaveData oldData(replaced.Effect ? replaced.Effect->Id : std::string(), replaced.GetPos());
        record->AddEffectSpawn(created.EffectGameObject ? &newData : nullptr, replaced.EffectGameObject ? &oldData : nullptr,
                               surfacePoint);
    }
    // 5, 6. The replaced object goes; the new instance takes the cell.
    if (engine::GameObject* old = replaced.EffectGameObject.Get()) engine::Object::Destroy(old);
    // The move is only a cast until the assignment runs, so GetPos in the index still sees the
    // filled instance.
    if (created.EffectGameObject) _spawnEffectGrid[GetGridIndex(created.GetPos())] = std::move(created);
}

void EffectSurface::AddEffects(const std::vector<EffectSaveData>& effects) {
    engine::Log::Info("EffectSurface - " + std::to_string(effects.size()) + " effect records handed on");
    ++_effectSteps;
    const SurfaceManager* manager = Manager();
    const ColoringAssets* assets = manager != nullptr ? manager->Assets.Get() : nullptr;
    for (const EffectSaveData& data : effects) {
        std::shared_ptr<const EffectItem> item;
        // An empty id is a request to clear the cell at that position, so it passes without a
        // warning. When several records fall in one cell, the last one decides what it holds.
        if (!data.EffectId.empty()) {
            item = assets != nullptr ? assets->GetItem<EffectItem>(InvType::Effect, data.EffectId) : nullptr;
            if (!item) engine::Log::Warning("EffectSurface - effect \"" + data.EffectId + "\" is not in the inventory; its cell is cleared.");
        }
        PlaceEffect(item, data.Pos, nullptr);
    }
}

void EffectSurface::RefreshColoringPage() {
    for (auto& [cell, instance] : _spawnEffectGrid)
        if (engine::GameObject* object = instance.EffectGameObject.Get()) engine::Object::Destroy(object);
    // The map holds weak handles, so clearing it alone would leave the objects in the scene; they
    // are destroyed first.
    _spawnEffectGrid.clear();
}

// Follow effect -----------------------------------------------------------------------------

void EffectSurface::StartFollowEffect(const engine::Vector3& surfacePoint) {
    // One left from a cancelled stroke goes now, as at a stroke end.
    if (_followEffectGameObject) EndFollowEffect();
    if (!_currentEffect || !_currentEffect->FollowEffect) return;
    engine::GameObject* container = FollowEffectContainer.Get();
    if (container == nullptr) return;
    container->SetActive(true);
    // The container is moved to the stroke's start before the object is created under it. From
    // then on MoveFollowEffect moves just the container and the object goes with it.
    container->transform()->SetPosition(surfacePoint);
    _followEffectGameObject = _currentEffect->FollowEffect->Instantiate(container->transform());
}

void EffectSurface::MoveFollowEffect(const engine::Vector3& surfacePoint) {
    if (engine::GameObject* container = FollowEffectContainer.Get()) container->transform()->SetPosition(surfacePoint);
}

void EffectSurface::EndFollowEffect() {
    engine::GameObject* follow = _followEffectGameObject.Get();
    // Emptied at once, so the next stroke starts its own follow object while this one lives out
    // its delay.
    _followEffectGameObject.Reset();
    if (follow == nullptr || !_currentEffect) return;
    engine::Transform* parent = SpawnEffectsContainer ? SpawnEffectsContainer->transform() : transform();
    // Taken out of the container, so the next stroke's moves do not drag it along.
    follow->transform()->SetParent(parent, true);
    const float delay = _currentEffect->FollowEffectKillDelay;
    // The routine runs on this object, so it is started only while the object is active in the
    // scene; otherwise the delay is given to Destroy itself.
    if (gameObject()->activeInHierarchy())
        StartRoutine(KillFollowEffect(follow, delay));
    else
        engine::Object::Destroy(follow, delay);
}

// The handle is taken by value so that it lives in the coroutine across the wait. It is weak, and
// the object may be gone by the time the delay is over.
engine::Routine EffectSurface::KillFollowEffect(engine::Ref<engine::GameObject> follow, float delay) {
    co_await engine::WaitSeconds(delay);
    if (engine::GameObject* object = follow.Get()) engine::Object::Destroy(object);
}

// Saves -------------------------------------------------------------------------------------

engine::Routine EffectSurface::Serialize(ColoringSaveData&) { co_await engine::NextFrame(); }

engine::Routine EffectSurface::Deserialize(const ColoringSaveData&) { co_await engine::NextFrame(); }
