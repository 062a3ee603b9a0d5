// Makes the habitat's box on the Whimsy tile the colouring station (painting lies above the
// habitat): its lids, its box art and a rainbow of five slices over the box.

#include <memory>
#include <string>

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "painting/coloring/ColoringStation.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatScene.h"
#include "pets/scroll/SceneClickable.h"

namespace {

using engine::Color;
using engine::Vector3;

// Each call makes a new sprite over one white texture, which is created on the first call and kept
// by the static pointer. White lets the renderer's colour decide the tint. Four pixels at four
// pixels per unit give a square one unit wide, so a renderer's local scale reads directly as its
// width and height.
std::shared_ptr<engine::Sprite> StationSquare() {
    static std::shared_ptr<engine::Texture2D> white = [] {
        auto texture = engine::Texture2D::Create(4, 4, "ColoringStationSquare");
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color(1, 1, 1, 1));
        texture->Apply();
        return texture;
    }();
    return engine::Sprite::Create(white, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f), 4.0f, "ColoringStationSquare");
}

// Position and size are local to the parent, so moving or scaling the box carries its pieces
// along. A higher order draws in front of a lower one.
engine::SpriteRenderer* StationSprite(engine::Transform* parent, const std::string& name, const Vector3& at,
                                      const Vector3& size, const Color& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(StationSquare());
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return sprite;
}

// Props that are null or have no "ColoringStation" child are left untouched. "Lid" and "Art" are
// optional too: without one of them, the matching station field is simply not set here.
void MakeStation(engine::Transform* props) {
    engine::Transform* box = props != nullptr ? props->Find("ColoringStation") : nullptr;
    if (box == nullptr) return;
    auto* station = box->gameObject()->AddComponent<ColoringStation>();
    // The actions below are stored in components and may run later, so they hold a Ref and test it
    // before use; a raw pointer could not tell that the station is gone.
    engine::Ref<ColoringStation> self(station);
    // The box may already carry a clickable of its own, which then has to open the station as
    // well. The lookup can also return the station just added, hence the comparison; its action is
    // set separately below.
    if (auto* clickable = box->gameObject()->GetComponent<SceneClickable>(); clickable != nullptr && clickable != station)
        clickable->Action = [self] {
            if (self) self->HandleSelect();
        };
    station->Action = [self] {
        if (self) self->HandleSelect();
    };
    if (engine::Transform* lid = box->Find("Lid")) station->_closedLid = lid->gameObject();
    engine::SpriteRenderer* open = StationSprite(box, "OpenLid", Vector3(-0.9f, 1.2f, -0.01f), Vector3(0.3f, 1.2f, 1.0f),
                                                 Color(0.8f, 0.3f, 0.3f, 1.0f), 1);
    open->gameObject()->SetActive(false);
    station->_openLid = open->gameObject();
    if (engine::Transform* art = box->Find("Art")) {
        auto* sprite = art->gameObject()->GetComponent<engine::SpriteRenderer>();
        // Only the picture is removed. The renderer stays and becomes the station's _pageSprite,
        // and its object is switched on so that a sprite set there later can be seen.
        if (sprite != nullptr) sprite->SetSprite(nullptr);
        art->gameObject()->SetActive(true);
        station->_pageSprite = sprite;
    }
    const Color rainbow[] = {Color(0.95f, 0.25f, 0.3f, 1.0f), Color(1.0f, 0.6f, 0.15f, 1.0f), Color(1.0f, 0.9f, 0.2f, 1.0f),
                             Color(0.3f, 0.8f, 0.35f, 1.0f), Color(0.3f, 0.5f, 0.95f, 1.0f)};
    station->Colors.assign(std::begin(rainbow), std::end(rainbow));
    // Slices rise by 0.12 and narrow by 0.2: slice 0 sits at height 1.0 and is 1.8 wide, slice 4
    // at 1.48 and 1.0 wide. Being 0.1 tall, they leave gaps of 0.02. The count must not exceed the
    // entries in rainbow.
    for (int i = 0; i < 5; ++i)
        station->RainbowSlices.emplace_back(StationSprite(box, "RainbowSlice" + std::to_string(i),
                                                          Vector3(0.0f, 1.0f + 0.12f * static_cast<float>(i), -0.03f),
                                                          Vector3(1.8f - 0.2f * static_cast<float>(i), 0.1f, 1.0f),
                                                          rainbow[i], 3));
    station->RainbowRefreshRate = 0.3f;
}

// The constant exists for its initialiser, which registers the builder for the "Habitat_Whimsy"
// tile as a side effect.
const bool kStationWired =
    HabitatScene::AddTileBuilder("Habitat_Whimsy", [](Habitat&, engine::Transform* props) { MakeStation(props); });

}  // namespace
