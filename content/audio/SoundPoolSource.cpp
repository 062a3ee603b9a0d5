/*
 * Builds the model source on a child object of the manager and stores it in the manager's public
 * fields, so it has to run before the initialisation that clones it.
 */
#include "content/audio/SoundPoolSource.h"

#include "content/audio/SoundManager.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void SoundPoolSource::SetUp(SoundManager* sound) {
    engine::GameObject* object = engine::GameObject::Create("TemplateSource", sound->transform());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(1.0f);
    source->SetSpatialBlend(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Custom);
    source->SetMinDistance(0.0f);
    source->SetMaxDistance(500.0f);
    source->SetLogPlays(false);
    sound->TemplateSource = source;
    // Full volume at 0 eases down to silence at 1.
    sound->RollOffCurveOverride = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
}
