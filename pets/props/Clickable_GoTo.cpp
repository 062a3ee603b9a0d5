/*
 * Turns a tap into a change of place, after the navigation block has been ruled out.
 */
#include "pets/props/Clickable_GoTo.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "pets/habitat/HabitatHooks.h"
#include "places/framework/LocationManager.h"

void Clickable_GoTo::OnTap(const engine::Vector3&, const engine::Vector3&) {
    if (HabitatHooks::NavigationBlocked()) return;
    // Runs before the scene check, so a prop with an empty TargetScene still acts.
    if (Action) Action();
    if (TargetScene.empty()) {
        engine::Log::Info("The Target Scene is Empty.");
        return;
    }
    if (sound != SoundId::Unkknown)
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
    if (LocationManager* places = Manager::LocationManager()) places->GoTo(TargetScene);
}
