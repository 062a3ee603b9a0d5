// State printer of the salon's turntable.

#include <cmath>
#include <string>

#include "care/salon/PlatformBehaviour.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Appends one record for each turntable on the object, so an object without one adds nothing.
void PrintPlatforms(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (PlatformBehaviour* platform : object.GetComponents<PlatformBehaviour>()) {
        std::string spots;
        for (const auto& spot : platform->Spots) {
            char buffer[32];
            // A spot that is gone prints as 0.00 instead of being skipped, so the position in the
            // list still matches the index in Spots; alphas 1 and 0.2 with a gone spot between
            // them read "1.00,0.00,0.20".
            std::snprintf(buffer, sizeof(buffer), "%.2f", spot ? static_cast<double>(spot->color().a) : 0.0);
            spots += (spots.empty() ? "" : ",") + std::string(buffer);
        }
        out.emplace_back()
            .Number("y", platform->transform()->eulerAngles().y)
            .Flag("auto", platform->EnableAutoRotate())
            .Flag("drag", platform->EnableDrag())
            .Number("interp", platform->Interpolator())
            .Number("target", platform->TargetAngle().y)
            .Word("spots", spots.empty() ? std::string("none") : spots);
    }
}

// Registers the printer during static initialization, under the component's name.
const bool kPlatformState = engine::StateTable::Add({"PlatformBehaviour", PrintPlatforms});

}  // namespace
