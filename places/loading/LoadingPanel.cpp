/*
 * Fills the loading label once at start; without a localization manager the label shows just the
 * three dots.
 */
#include "places/loading/LoadingPanel.h"

#include <string>

#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "engine/ui/Text.h"

void LoadingPanel::Start() {
    if (!LoadingText) return;
    const LocalizationManager* texts = Manager::LocalizationManager();
    LoadingText->SetText((texts != nullptr ? texts->GetTranslation("Landing_Loading") : std::string()) + "...");
}
