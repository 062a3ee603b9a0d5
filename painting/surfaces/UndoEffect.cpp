/*
 * Records a wand stroke as two lists of effect records and replays one of them through the effect
 * surface of whichever stack is active at that moment.
 */
#include "painting/surfaces/UndoEffect.h"

#include "core/managers/Manager.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {
EffectSurface* ActiveEffects() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return manager != nullptr ? manager->Effects.Get() : nullptr;
}
}  // namespace

void UndoEffect::AddEffectSpawn(const EffectSaveData* newEffect, const EffectSaveData* replacedEffect,
                                const engine::Vector3& surfacePoint) {
    // A null record becomes an empty one at the point, so both lists grow by one per call.
    _newEffects.push_back(newEffect != nullptr ? *newEffect : EffectSaveData(surfacePoint));
    // Front insertion reverses the order: A, then B over it in an empty cell, gives A, empty, so
    // the oldest state is handed over last.
    _replacedEffects.insert(_replacedEffects.begin(),
                            replacedEffect != nullptr ? *replacedEffect : EffectSaveData(surfacePoint));
}

void UndoEffect::Undo() {
    if (EffectSurface* effects = ActiveEffects()) effects->AddEffects(_replacedEffects);
}

void UndoEffect::Redo() {
    if (EffectSurface* effects = ActiveEffects()) effects->AddEffects(_newEffects);
}
