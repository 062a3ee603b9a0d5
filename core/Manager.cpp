/*
 * Gives code a static way to reach the managers, with one accessor for each manager class. The
 * accessors share one helper, which asks the current ManagerDirector for the class on each call.
 * Nothing is cached here, so a result reflects the director at that moment and is null while there
 * is none. A new manager needs its header included here and an accessor of its own.
 */
#include "core/Manager.h"

#include "collection/UnlockManager.h"
#include "content/AnalyticsManager.h"
#include "content/AssetManager.h"
#include "content/DataManager.h"
#include "content/LocalizationManager.h"
#include "content/MiniGameManager.h"
#include "content/MusicManager.h"
#include "content/SaveManager.h"
#include "content/SeasonalContentManager.h"
#include "content/SessionManager.h"
#include "content/SoundManager.h"
#include "core/InputManager.h"
#include "core/KeystrokeManager.h"
#include "core/ManagerDirector.h"
#include "core/StartManager.h"
#include "painting/ArtOrganizer.h"
#include "pets/PetBubbleManager.h"
#include "pets/PetBuilder.h"
#include "places/DialogManager.h"
#include "places/LocationManager.h"
#include "places/OnBoardingManager.h"
#include "places/OnboardingManager.h"
#include "places/PermissionsManager.h"

namespace {
// The accessors bear the same names as the classes they return. Inside a member of Manager the
// plain name means the accessor, so the template argument needs the leading "::" to reach the
// class. OnBoardingManager and OnboardingManager are two different classes that differ in one
// capital letter; mixing them up still compiles where the result is not tied to a type.
template <class T>
T* Find() {
    // Callers must check for null, since without a director there is nothing to ask.
    ManagerDirector* director = ManagerDirector::Inst();
    return director != nullptr ? director->GetManager<T>() : nullptr;
}
}  // namespace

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
