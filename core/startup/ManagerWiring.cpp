// Wires every property of the Manager locator to the director's lookup by exact class; the
// start-up is the one layer that sees every manager.

#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "content/tables/DataManager.h"
#include "core/input/InputManager.h"
#include "core/input/KeystrokeManager.h"
#include "core/managers/Manager.h"
#include "core/startup/StartManager.h"
#include "painting/art/ArtOrganizer.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/builder/PetBuilder.h"
#include "places/devices/PermissionsManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/onboarding/OnboardingManager.h"
#include "places/onboarding/feeding/OnBoardingManager.h"

namespace {

// The constant exists for its initialiser: the lambda runs once while this source file's
// namespace-scope objects are initialised, so no function has to be called to do the wiring. A
// manager class that should be reachable through the locator needs its own line here and its
// header above.
const bool kWired = [] {
    // The leading :: names the global class, which keeps it apart from the Manager member of the
    // same name, such as Manager::DialogManager().
    Manager::Wire<::StartManager>();
    Manager::Wire<::DialogManager>();
    Manager::Wire<::AssetManager>();
    Manager::Wire<::ArtOrganizer>();
    Manager::Wire<::LocationManager>();
    Manager::Wire<::PermissionsManager>();
    Manager::Wire<::SoundManager>();
    Manager::Wire<::MusicManager>();
    Manager::Wire<::InputManager>();
    Manager::Wire<::KeystrokeManager>();
    Manager::Wire<::PetBuilder>();
    Manager::Wire<::DataManager>();
    // OnBoardingManager and the OnboardingManager wired last are two classes whose names differ in
    // the case of one letter; each has its own header and needs its own line.
    Manager::Wire<::OnBoardingManager>();
    Manager::Wire<::SaveManager>();
    Manager::Wire<::UnlockManager>();
    Manager::Wire<::LocalizationManager>();
    Manager::Wire<::PetBubbleManager>();
    Manager::Wire<::AnalyticsManager>();
    Manager::Wire<::SessionManager>();
    Manager::Wire<::MiniGameManager>();
    Manager::Wire<::SeasonalContentManager>();
    Manager::Wire<::OnboardingManager>();
    return true;
}();

}  // namespace
