// The turntable's probe place "TurntableProbe" (parent "Lobby"): the salon's turning platform
// "Platform" (RotateSpeed 20) with a stool standing at its centre and three light spots around it,
// initialised at once, under a camera looking along +z. The button "ProbeDisplayView" switches
// both properties off and turns it to the display angle; "ProbeAutoRotate" switches
// auto-rotation back on. `state "Platform"` prints its turn.

#include <string>

#include "care/salon/PlatformBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "runner/probes/ProbeShapes.h"

namespace {

class TurntableProbe : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}
};

StandardButton* Button(const std::string& name, engine::Transform* parent, float x) {
    StandardButton* button = StandardButtonTemplate::Build(name, parent, StandardColor::Blue, ButtonIcon::Custom,
                                                           engine::Vector2(160.0f, 160.0f));
    engine::RectTransform* rect = engine::RectTransform::Of(button->transform());
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.0f));
    rect->SetAnchoredPosition(engine::Vector2(x, 120.0f));
    return button;
}

void BuildProbe(TurntableProbe& place) {
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.0f, -6.0f));
        camera->transform()->SetEulerAngles(engine::Vector3(12.0f, 0.0f, 0.0f));
    }
    engine::GameObject* root = engine::GameObject::Create("Platform");
    ProbeShapes::AddBox(root, engine::Vector3(3.0f, 0.2f, 3.0f), engine::Color(0.7f, 0.5f, 0.6f, 1.0f));
    auto* platform = root->AddComponent<PlatformBehaviour>();
    platform->RotateSpeed = 20.0f;
    engine::GameObject* stool = engine::GameObject::Create("Stool");
    // The stool stays put while the platform turns, so the spots fade as they come round.
    stool->transform()->SetPosition(engine::Vector3(0.0f, 0.3f, 0.0f));
    ProbeShapes::AddBox(stool, engine::Vector3(0.6f, 0.4f, 0.6f), engine::Color(0.9f, 0.85f, 0.6f, 1.0f));
    platform->Stool = stool;
    const engine::Vector3 spots[] = {{0.0f, 0.2f, -1.3f}, {1.1f, 0.2f, 0.7f}, {-1.1f, 0.2f, 0.7f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot" + std::to_string(i));
        spot->transform()->SetParent(root->transform(), false);
        spot->transform()->SetLocalPosition(spots[i]);
        auto* sprite = spot->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(engine::Color(1.0f, 0.9f, 0.5f, 1.0f));
        platform->Spots.emplace_back(sprite);
    }
    platform->Initialize();

    engine::Canvas* canvas = engine::Canvas::Create("TurntableCanvas");
    engine::Ref<PlatformBehaviour> turntable(platform);
    Button("ProbeDisplayView", canvas->transform(), -120.0f)->OnClick.AddListener([turntable](engine::PointerEventData&) {
        if (!turntable) return;
        turntable->SetEnableDrag(false);
        turntable->SetEnableAutoRotate(false);
        turntable->SetupDisplayView();
    });
    Button("ProbeAutoRotate", canvas->transform(), 120.0f)->OnClick.AddListener([turntable](engine::PointerEventData&) {
        if (turntable) turntable->SetEnableAutoRotate(true);
    });
}

const bool kRegistered = LocationSceneTable::Add<TurntableProbe>(
    {.Scene = "TurntableProbe", .DisableNavigation = true, .Background = engine::Color(0.85f, 0.8f, 0.9f, 1.0f)},
    [](TurntableProbe& place) { BuildProbe(place); });

}  // namespace
