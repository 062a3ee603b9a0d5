#pragma once
// The wand's layer in the colouring place: the stroke handler of its own ColoringInputHandler,
// switched on by the wand tool. The surface is cut into square cells of GridCellSize (columns
// floor(W / c), rows floor(H / c) of the stack's base size; a strip narrower than a cell along
// the right and top edges lies outside); a stroke's dabs place the chosen effect once in every
// cell they enter, replacing what the cell held, and each stroke with a placement is one undo
// step. Draw order of a cell: cells - index, so effects lower on the page, and further left in a
// row, are drawn in front. A follow effect trails under the finger and lives on for the
// effect's kill delay after the lift. Placed effects are not saved with the drawing.
//
// Stroke: idle -> in progress (StartStroke) -> ending (EndingStroke; the tail's dabs still
// arrive in the next frames) -> finalized (the undo record handed over when it holds a
// placement), or cancelled (placements stay, no undo record).
//
// Objects are held by weak handles: an effect or follow object destroyed elsewhere is skipped.

#include <map>
#include <memory>
#include <vector>

#include "content/inventory/EffectItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "painting/art/EffectSaveData.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/EffectInstance.h"
#include "painting/surfaces/IStrokeHandler.h"
#include "painting/surfaces/StrokeBuilder.h"

class ColoringInputHandler;
class ColoringSaveData;
class UndoEffect;

class EffectSurface : public BaseSurface, public IStrokeHandler {
public:
    // Scene data.
    engine::Ref<::ColoringInputHandler> ColoringInputHandler;
    engine::Ref<engine::GameObject> FollowEffectContainer;
    engine::Ref<engine::GameObject> SpawnEffectsContainer;  // local positions are surface points
    BrushContext CurrentBrushContext;                        // its Brush spaces the dabs
    ::StrokeBuilder StrokeBuilder;
    float GridCellSize = 50.0f;

    EffectSurface();
    ~EffectSurface() override;

    // The effect surface of the place manager's active stack, or none.
    static EffectSurface* Active();

    void Initialize(SurfaceManager* manager) override;
    void Terminate() override;
    // Also builds the grid from the manager's SurfaceBaseWidth and SurfaceBaseHeight; a cell size
    // of 0 or less builds none (a warning), so strokes place nothing.
    void SurfaceSetup() override;
    void Activate() override;
    void Deactivate() override;

    bool StrokeStarted() const override { return StrokeBuilder.StrokeActive(); }
    void StartStroke(const engine::Vector3& surfacePoint) override;
    void AddToStroke(const engine::Vector3& surfacePoint) override;
    void EndingStroke(const engine::Vector3& surfacePoint) override;
    void CancelStroke() override;
    void FinalizeStroke() override;

    // The SelectEffect handler.
    void HandleEffectChange(const EffectItem& effect);
    // One dab of the walk: counted; with a current effect, placed unless it falls in the cell of
    // the last placing dab (a dab outside the grid places nothing and forgets that cell).
    void HandleDab(const engine::Vector2& position);
    // Places the effect at the surface point (none clears the cell); nothing outside the grid.
    // The running stroke's undo record notes the placement.
    void AddSpawnEffect(const std::shared_ptr<const EffectItem>& effect, const engine::Vector3& surfacePoint);
    // A wand history step: each record's effect (by id from the stack's inventory) placed at its
    // position, its cell cleared for an empty id or one the inventory does not have.
    void AddEffects(const std::vector<EffectSaveData>& effects);
    // Removes every placed effect; the follow effects stay.
    void RefreshColoringPage();

    // The cell of a surface point, or -1 outside the grid.
    int GetGridIndex(const engine::Vector3& surfacePoint) const;
    // Cells minus the cell index of the point.
    int CalcDrawOrder(const engine::Vector3& surfacePoint) const;
    int GridSizeX() const { return _gridSizeX; }
    int GridSizeY() const { return _gridSizeY; }

    // Each waits one frame; wand effects are not part of a saved drawing.
    engine::Routine Serialize(ColoringSaveData& record);
    engine::Routine Deserialize(const ColoringSaveData& record);

    // The input handler takes touches.
    bool InputActive() const;
    const std::shared_ptr<const EffectItem>& CurrentEffect() const { return _currentEffect; }
    const std::map<int, EffectInstance>& SpawnEffectGrid() const { return _spawnEffectGrid; }
    engine::GameObject* FollowEffectObject() const { return _followEffectGameObject.Get(); }
    int PrevGridDabIndex() const { return _prevGridDabIndex; }
    // Wand history steps applied (AddEffects calls).
    int EffectStepsApplied() const { return _effectSteps; }

protected:
    void Update() override { UpdateStroke(); }

private:
    void UpdateStroke();
    void PlaceEffect(const std::shared_ptr<const EffectItem>& effect, const engine::Vector3& surfacePoint,
                     UndoEffect* record);
    void StartFollowEffect(const engine::Vector3& surfacePoint);
    void MoveFollowEffect(const engine::Vector3& surfacePoint);
    void EndFollowEffect();
    engine::Routine KillFollowEffect(engine::Ref<engine::GameObject> follow, float delay);
    void RemoveSignalListeners();

    std::shared_ptr<const EffectItem> _currentEffect;
    engine::Ref<engine::GameObject> _followEffectGameObject;
    float _cellSize = 0.0f;  // GridCellSize when the grid was built
    int _gridSizeX = 0;
    int _gridSizeY = 0;
    engine::Vector3 _gridOffset;
    std::map<int, EffectInstance> _spawnEffectGrid;
    int _prevGridDabIndex = -1;
    std::unique_ptr<UndoEffect> _undoEffectItem;
    bool _listening = false;
    int _effectSteps = 0;
};
