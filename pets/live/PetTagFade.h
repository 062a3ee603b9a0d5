#pragma once
// Fades a shelf pet's name tag as it rises above the middle of the screen: opaque up to the
// middle, transparent at 60 % of the way from the middle to the top, judged through the current
// place's camera. Inactive leaves the tag as it is; without a current place or camera it waits.

#include "core/util/EnumUtils.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextMesh.h"

class PetTagFade : public engine::Component {
public:
    enum class Fade { Active = 0, Inactive = 1 };

    // Template data.
    engine::Ref<engine::TextMesh> PetNameTag;
    Fade fadeState = Fade::Active;

    // The alpha for a tag at screen height y: 1 - (y - centre) / ((top - centre) x 0.6), held to
    // 0..1.
    static float AlphaAt(float y, float centreY, float topY);

    const engine::Vector3& ScreenCenterPosition() const { return screenCenterPosition; }
    const engine::Vector3& ScreenCenterTopPosition() const { return screenCenterTopPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 screenCenterPosition;
    engine::Vector3 screenCenterTopPosition;
};
ENUM_NAMES(PetTagFade::Fade, Active, Inactive)
