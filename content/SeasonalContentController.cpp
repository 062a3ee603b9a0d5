/*
 * Asks for a season check on waking, and skips it unless the seasonal content manager exists and
 * is initialised.
 */
#include "content/SeasonalContentController.h"

#include "content/SeasonalContentManager.h"
#include "core/Manager.h"

void SeasonalContentController::Awake() { ForceCheck(); }

void SeasonalContentController::ForceCheck() {
    SeasonalContentManager* seasons = Manager::SeasonalContentManager();
    if (seasons != nullptr && seasons->Initialized()) CheckSeason();
}

void SeasonalContentController::CheckSeason() {}
