/*
 * Fills the UnlockManager with the meter's amounts and with the templates for its award effects.
 * The two sprays share one builder and differ in count, speed and colour, while the attractor is a
 * bare object.
 */
#include "collection/unlocks/ProgressEffects.h"

#include "collection/unlocks/UnlockManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"

namespace {

// A one-shot spray that destroys itself once its last particle has died.
engine::GameObject* BuildSpray(engine::Transform* parent, const char* name, float count, float speed,
                               const engine::Color& color) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main().duration = 0.5f;
    particles->main().loop = false;
    particles->main().startLifetime = 0.8f;
    particles->main().startSpeed = speed;
    particles->main().startSize = 0.15f;
    particles->main().startColor = color;
    // Relies on loop being false, since a looping system would not stop and so would not be
    // destroyed.
    particles->main().stopAction = engine::ParticleSystemStopAction::Destroy;
    // No steady flow: all particles come from the single burst at time 0.
    particles->emission().rateOverTime = 0.0f;
    particles->emission().bursts.emplace_back(0.0f, count);
    return object;
}

}  // namespace

void ProgressEffects::SetUp(UnlockManager& unlocks) {
    // Five Small awards a reward at first; with three pets owned the amounts shrink with each.
    unlocks.PointCap = 100;
    // Value and default start out equal; the default is the base the modifiers work from.
    unlocks.DefaultSmallValue = unlocks.SmallValue = 20;
    unlocks.DefaultMedValue = unlocks.MedValue = 34;
    unlocks.DefaultLargeValue = unlocks.LargeValue = 50;
    // Each percentage is taken off the default, not off the amount already lowered: for the small
    // award's 20 the steps give 15, 12 and 10.
    unlocks.ProgressModifiers = {{25.0f}, {40.0f}, {50.0f}};
    unlocks.ProgressParticles = engine::ObjectTemplate::Create("ProgressParticles", [](engine::Transform* parent) {
        return BuildSpray(parent, "ProgressParticles", 20.0f, 3.0f, engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    });
    unlocks.ProgressAttractor = engine::ObjectTemplate::Create("ProgressAttractor", [](engine::Transform* parent) {
        return engine::GameObject::Create("ProgressAttractor", parent);
    });
    unlocks.ProgressBurst = engine::ObjectTemplate::Create("ProgressBurst", [](engine::Transform* parent) {
        return BuildSpray(parent, "ProgressBurst", 40.0f, 6.0f, engine::Color(0.75f, 0.35f, 0.95f, 1.0f));
    });
}
