/*
 * Start records the screen's centre and top centre once; Update then projects the object's
 * position to screen height and turns it into the tag's alpha by those two points.
 */
#include "pets/live/PetTagFade.h"

#include <algorithm>

#include "core/managers/Manager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

float PetTagFade::AlphaAt(float y, float centreY, float topY) {
    // With the centre at 500 and the top at 1000 the span is 300, so y = 650 gives 0.5 and y = 800
    // or more gives 0.
    const float span = (topY - centreY) * 0.6f;
    // A top that is not above the centre leaves nothing to divide by, so the tag stays opaque.
    if (span <= 0.0f) return 1.0f;
    return std::clamp(1.0f - (y - centreY) / span, 0.0f, 1.0f);
}

void PetTagFade::Start() {
    const int halfWidth = engine::Screen::Width() / 2;
    const int halfHeight = engine::Screen::Height() / 2;
    screenCenterPosition = engine::Vector3(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f);
    screenCenterTopPosition = screenCenterPosition + engine::Vector3(0.0f, static_cast<float>(halfHeight), 0.0f);
}

void PetTagFade::Update() {
    if (fadeState == Fade::Inactive || !PetNameTag) return;
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    engine::Camera* camera = place != nullptr ? place->Cam() : nullptr;
    if (camera == nullptr) return;
    const float y = camera->WorldToScreenPoint(transform()->position()).y;
    // The current colour is read first so that only its alpha changes.
    engine::Color color = PetNameTag->color();
    color.a = AlphaAt(y, screenCenterPosition.y, screenCenterTopPosition.y);
    PetNameTag->SetColor(color);
}
