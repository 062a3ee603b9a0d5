/*
 * Handles taps on a scene object and gives access to the scene through the linked object.
 */
#include "pets/scroll/SceneClickable.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "pets/scroll/SceneObject.h"

ScrollScene* SceneClickable::Scene() const { return SceneObject ? SceneObject->Scene.Get() : nullptr; }

void SceneClickable::BaseInitialize(::SceneObject* sceneObject) {
    // The link is set before Initialize, so an override can already call Scene() there.
    SceneObject = sceneObject;
    Initialize();
}

void SceneClickable::OnTap(const engine::Vector3&, const engine::Vector3&) {
    engine::Log::Info("Clicked on Object.");
    if (SoundManager* sounds = Manager::SoundManager()) {
        if (sound != SoundId::Unkknown) sounds->PlaySound(sound);
        sounds->PlaySound(SoundId::General_Object_Pick_Up);
    }
    if (Action) Action();
}
