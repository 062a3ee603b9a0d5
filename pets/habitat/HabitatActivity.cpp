/*
 * Reports a finished habitat activity to analytics and the play session, and passes meter awards
 * on to HabitatHooks. Recording and awarding are separate calls: Record sends the points as given
 * and does not move the meter.
 */
#include "pets/habitat/HabitatActivity.h"

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "core/managers/Manager.h"
#include "engine/render/Camera.h"
#include "pets/builder/PetBuilder.h"
#include "pets/habitat/HabitatHooks.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

void HabitatActivity::Record(const std::string& activity, const PetController* pet, int points) {
    if (AnalyticsManager* analytics = Manager::AnalyticsManager()) {
        AnalyticsParameters parameters{{AnalyticsStrings::ACTIVITY_NAME, std::any(activity)}};
        if (pet != nullptr) {
            // The pet's own name is the fallback; the builder's entry for the same id replaces it
            // unless that name is empty.
            std::string name = pet->Data().Name;
            if (const PetBuilder* builder = Manager::PetBuilder()) {
                const PetData data = builder->GetPetData(pet->Id);
                if (!data.Name.empty()) name = data.Name;
            }
            parameters.Set(AnalyticsStrings::PET_NAME, name);
        }
        parameters.Set(AnalyticsStrings::POINTS_AWARDED, points);
        parameters.Set(AnalyticsStrings::HABITAT, std::string("Home"));
        analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY, parameters, AnalyticsFlags::ALL);
    }
    // Outside the analytics branch, so the activity counts for the session even when there is no
    // analytics manager.
    if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
}

void HabitatActivity::AddProgress(ProgressType type, const engine::Vector3& worldPosition) {
    // The middle of the screen stands in when there is no location manager, current place or
    // camera to project the position.
    engine::Vector2 point(0.5f, 0.5f);
    if (LocationManager* places = Manager::LocationManager())
        if (LocationController* place = places->CurrentLocation())
            if (engine::Camera* camera = place->Cam()) {
                const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
                point = engine::Vector2(viewport.x, viewport.y);
            }
    HabitatHooks::AddProgress(type, point, false);
}

int HabitatActivity::Points(ProgressType type) { return HabitatHooks::ProgressPoints(type); }
