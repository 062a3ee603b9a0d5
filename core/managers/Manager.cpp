/*
 * Resolves the service locator's properties: each runs the lookup wired for its class, which calls
 * back into Registered and so reaches the director. The manager classes can stay incomplete here,
 * because Find just calls a stored function that returns a pointer. The cast that needs the
 * complete class sits in Wire, in the code that calls it.
 */
#include "core/managers/Manager.h"

#include "core/managers/ManagerDirector.h"

// The director compares exact types, so a base class does not find a manager derived from it:
// asking for ManagerBase itself gives nullptr.
ManagerBase* Manager::Registered(std::type_index managerClass) {
    // There is no director before one has awoken or after it was destroyed, so callers must expect
    // nullptr then.
    ManagerDirector* director = ManagerDirector::Inst();
    return director != nullptr ? director->GetManager(managerClass) : nullptr;
}

::StartManager* Manager::StartManager() { return Find<::StartManager>(); }
::DialogManager* Manager::DialogManager() { return Find<::DialogManager>(); }
::AssetManager* Manager::AssetManager() { return Find<::AssetManager>(); }
::ArtOrganizer* Manager::ArtOrganizer() { return Find<::ArtOrganizer>(); }
::LocationManager* Manager::LocationManager() { return Find<::LocationManager>(); }
::PermissionsManager* Manager::PermissionsManager() { return Find<::PermissionsManager>(); }
::SoundManager* Manager::SoundManager() { return Find<::SoundManager>(); }
::MusicManager* Manager::MusicManager() { return Find<::MusicManager>(); }
::InputManager* Manager::InputManager() { return Find<::InputManager>(); }
::KeystrokeManager* Manager::KeystrokeManager() { return Find<::KeystrokeManager>(); }
::PetBuilder* Manager::PetBuilder() { return Find<::PetBuilder>(); }
::DataManager* Manager::DataManager() { return Find<::DataManager>(); }
::OnBoardingManager* Manager::OnBoardingManager() { return Find<::OnBoardingManager>(); }
::SaveManager* Manager::SaveManager() { return Find<::SaveManager>(); }
::UnlockManager* Manager::UnlockManager() { return Find<::UnlockManager>(); }
::LocalizationManager* Manager::LocalizationManager() { return Find<::LocalizationManager>(); }
::PetBubbleManager* Manager::PetBubbleManager() { return Find<::PetBubbleManager>(); }
::AnalyticsManager* Manager::AnalyticsManager() { return Find<::AnalyticsManager>(); }
::SessionManager* Manager::SessionManager() { return Find<::SessionManager>(); }
::MiniGameManager* Manager::MiniGameManager() { return Find<::MiniGameManager>(); }
::SeasonalContentManager* Manager::SeasonalContentManager() { return Find<::SeasonalContentManager>(); }
::OnboardingManager* Manager::OnboardingManager() { return Find<::OnboardingManager>(); }
