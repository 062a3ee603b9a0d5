/*
 * Gathers the emitters and trail lines under its object, turns them on together, and later winds
 * them down through a timed routine that ends in the object's destruction. Init has to run before
 * Enable, since nothing else fills the lists.
 */
#include "pets/effects/PetRaceTrailEffect.h"

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

void PetRaceTrailEffect::Init() {
    _mainParticles = GetComponent<engine::ParticleSystem>();
    // Both lists are cleared before they are filled, so a repeated Init does not enter a component
    // twice.
    _childParticles.clear();
    for (engine::ParticleSystem* emitter : GetComponentsInChildren<engine::ParticleSystem>(true)) _childParticles.emplace_back(emitter);
    _trailRenderers.clear();
    for (engine::TrailRenderer* trail : GetComponentsInChildren<engine::TrailRenderer>(true)) _trailRenderers.emplace_back(trail);
}

void PetRaceTrailEffect::Enable() {
    if (_mainParticles) _mainParticles->Play(false);
    for (const auto& emitter : _childParticles)
        if (emitter) emitter->Play(false);
    for (const auto& trail : _trailRenderers)
        if (trail) trail->SetEmitting(true);
}

void PetRaceTrailEffect::Disable() {
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(EndTrail());
        return;
    }
    // An inactive effect cannot run its routine: it goes at once.
    engine::Object::Destroy(gameObject());
}

engine::Routine PetRaceTrailEffect::EndTrail() {
    co_await engine::WaitSeconds(0.4f);
    if (_mainParticles) _mainParticles->Stop(false);
    for (const auto& emitter : _childParticles)
        if (emitter) emitter->Stop(false);
    for (const auto& trail : _trailRenderers)
        if (trail) trail->SetEmitting(false);
    // The object stays alive during this wait, because destroying it right after the stop would
    // take the trail already drawn away with it.
    co_await engine::WaitSeconds(5.0f);
    engine::Object::Destroy(gameObject());
}
