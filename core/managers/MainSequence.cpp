#include "core/managers/MainSequence.h"

#include "core/input/InputManager.h"

// A manager is initialised in a later group than every manager it uses while it initialises: the
// data tables load through the content catalogue; the save file comes before the services that
// read settings from it; the seasonal calendar reads the data tables and the save file; screens
// load their templates from the catalogue; pets, the meter and the colouring pages read the data
// tables and the save file.
const std::vector<MainSequence::Group>& MainSequence::InitializationGroups() {
    static const std::vector<Group> groups = {
        {"Core", {"StartManager", "InputManager", "KeystrokeManager", "AssetManager"}},
        {"Data", {"DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "MiniGameManager"}},
        {"Services",
         {"LocalizationManager", "SeasonalContentManager", "SoundManager", "MusicManager", "PermissionsManager"}},
        {"Screens", {"DialogManager", "LocationManager"}},
        {"Features",
         {"PetBuilder", "PetBubbleManager", "UnlockManager", "ArtOrganizer", "OnboardingManager", "OnBoardingManager"}},
    };
    return groups;
}

const std::vector<MainSequence::Group>& MainSequence::ActivationGroups() {
    static const std::vector<Group> groups = {
        {"Core", {"StartManager", "AssetManager"}},
        {"Audio", {"SoundManager", "MusicManager"}},
        {"Screens", {"DialogManager", "LocationManager"}},
    };
    return groups;
}

void MainSequence::SetUpInput(InputManager* input) {
    input->UpdateWhenStationary = true;
    input->TapTimeDelta = 0.3f;
    input->TapDistanceTolerance = 30.0f;
    input->DoubleTapTimeDelta = 0.3f;
    input->DragDeltaThreshold = 20.0f;
    input->SwipeTimeDelta = 0.4f;
    input->SwipeDistDelta = 150.0f;
    input->PinchDeltaThreshold = 2.0f;
    input->RotationDeltaThreshold = 1.0f;
    input->Active = true;
}
