#pragma once
// The app test kit of the places layer: the content kit's engine and managers, then the places
// layer's managers of "Main" as the start-up builds them (the place manager with its default
// audio listener). A place, screen or widget test starts here: see tests/README.md.

#include "engine/audio/AudioListener.h"
#include "places/devices/PermissionsManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/onboarding/OnboardingManager.h"
#include "places/onboarding/feeding/OnBoardingManager.h"
#include "tests/content/ContentTestKit.h"

class PlacesTestKit : public ContentTestKit {
protected:
    void AddManagers() override {
        ContentTestKit::AddManagers();
        Manager::Wire<PermissionsManager>();
        Manager::Wire<DialogManager>();
        Manager::Wire<LocationManager>();
        Manager::Wire<OnboardingManager>();
        Manager::Wire<OnBoardingManager>();
        Add<PermissionsManager>("PermissionsManager");
        Add<DialogManager>("DialogManager");
        // Heard from while no place is loaded; the place manager switches it off while a place is.
        Add<LocationManager>("LocationManager", [](LocationManager* places) {
            places->SetDefaultAudioListener(
                engine::GameObject::Create("DefaultAudioListener")->AddComponent<engine::AudioListener>());
        });
        Add<OnboardingManager>("OnboardingManager");
        Add<OnBoardingManager>("OnBoardingManager");
    }
};
