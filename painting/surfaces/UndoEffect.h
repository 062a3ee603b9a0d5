#pragma once
// One wand stroke in the history: the effects it placed, in spawn order, and what stood in their
// cells before, latest spawn first (an empty id: nothing there). Undo hands the replaced ones to
// the active stack's effect surface, redo the new ones; nothing without an active stack.

#include <vector>

#include "engine/math/Vector3.h"
#include "painting/art/EffectSaveData.h"
#include "painting/surfaces/UndoItem.h"

class UndoEffect : public UndoItem {
public:
    // The spawn at a surface point: the new effect and the one it replaced, each a record or
    // none (an empty record at the point).
    void AddEffectSpawn(const EffectSaveData* newEffect, const EffectSaveData* replacedEffect,
                        const engine::Vector3& surfacePoint);
    bool HasEffectSpawns() const { return !_newEffects.empty(); }
    const std::vector<EffectSaveData>& NewEffects() const { return _newEffects; }
    const std::vector<EffectSaveData>& ReplacedEffects() const { return _replacedEffects; }

    void Undo() override;
    void Redo() override;

private:
    std::vector<EffectSaveData> _newEffects;
    std::vector<EffectSaveData> _replacedEffects;
};
