// The scene "PetFeed" in code: the camera, the floor and the walls (the drag surface on layers 8
// and 14), the treat machine with its container and eight buttons on layer 13, the flavour
// machine with its screens, tank, nozzle and three buttons, the pedestal under the nozzle, the
// three zones, the pet's container, the landing marker and the effect templates; and the state
// printers of the place and of its treats.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "care/feed/FeedLocation.h"
#include "care/feed/FlavorDispenser.h"
#include "care/feed/FlavorScreen.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatActionButton.h"
#include "care/feed/TreatDispenser.h"
#include "care/feed/TreatDropPredictor.h"
#include "care/feed/TreatTrigger.h"
#include "core/util/SceneLayers.h"
#include "core/motion/Shake.h"
#include "core/motion/UVScroller.h"
#include "engine/physics/LayerMask.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/framework/LocationSceneTable.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kFloorLayer = 8;
constexpr int kWallLayer = 14;
// Holds the chomp and interest zones and the landing marker, which are there to detect or to show
// something and not to be dragged across like the floor and wall layers above.
constexpr int kIgnoreRaycastLayer = 2;

// With a null parent the object stands at the root of the scene, so the local position is also its
// world position. With a parent it moves along when the parent does.
GameObject* Make(const std::string& name, Transform* parent, const Vector3& localPosition) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

// The size is built into the mesh and the transform's scale stays at 1, so children added later
// are not stretched. Each call makes a material of its own, so recolouring one part leaves the
// others alone.
engine::MeshRenderer* AddBox(GameObject* object, const Vector3& size, const Color& color, const char* shader = "Unlit/Color") {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(size));
    auto material = engine::Material::Create(engine::Shader::Find(shader), object->name());
    material->SetColor("_Color", color);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A trigger reports what enters it without blocking it; the default makes a solid box. The size is
// in local units, so it matches a mesh made by AddBox with the same size.
engine::BoxCollider* AddCollider(GameObject* object, const Vector3& size, bool trigger = false) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// A solid block: drawn when it has a colour (alpha above 0), on the given layer.
GameObject* Block(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size, int layer,
                  const Color& color = Color(0, 0, 0, 0)) {
    GameObject* object = Make(name, parent, at);
    object->SetLayer(layer);
    // The default colour has alpha 0 and gives a collider that is not drawn. The front glass, the
    // drag wall and the front wall are made that way.
    if (color.a > 0.0f) AddBox(object, size, color);
    AddCollider(object, size);
    return object;
}

// Has a mesh but no collider, so treats pass through it and touches do not hit it. Anything that
// has to hold a treat must be a Block instead.
GameObject* Visual(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size, const Color& color,
                   const char* shader = "Unlit/Color") {
    GameObject* object = Make(name, parent, at);
    AddBox(object, size, color, shader);
    return object;
}

// A round button face (or a rounded window) drawn in code.
std::shared_ptr<engine::Sprite> Disc(const std::string& name, const Color& fill, const Color& rim, int size, float pixelsPerUnit,
                                     bool round = true) {
    auto texture = engine::Texture2D::Create(size, size, name);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half moves the sample to the middle of the pixel. At size 64 the radius is 32
            // and the first pixel lies at -31.5, the last at 31.5, so the shape is symmetric.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // The square form takes the larger of the two axis distances, which reaches 31.5 at
            // most for size 64, so no pixel becomes transparent and only the rim sets the edge
            // apart.
            const float d = round ? std::sqrt(dx * dx + dy * dy) : std::fmax(std::fabs(dx), std::fabs(dy));
            // Beyond the radius the pixel is clear, and beyond 82 percent of it the rim colour
            // applies. For size 64 the rim starts at about 26.2 pixels and is nearly 6 pixels
            // wide.
            Color c = d > r ? Color(0, 0, 0, 0) : (d > r * 0.82f ? rim : fill);
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    // The pivot is the centre, so an object's position is the middle of its sprite. The drawn
    // width is size divided by pixelsPerUnit.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)),
                                  engine::Vector2(0.5f, 0.5f), pixelsPerUnit, name);
}

// The sprite may be null: the flavour screens and all the buttons here start with empty icon
// renderers.
engine::SpriteRenderer* AddSprite(GameObject* object, std::shared_ptr<engine::Sprite> sprite, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Builds a complete round button: a collider as wide as the face, two face sprites, an icon in
// front and a shake effect. The caller adds the listener, since the button itself does not know
// which machine it serves.
TreatActionButton* Button(const std::string& name, Transform* parent, const Vector3& at, const Color& fill, float size,
                          std::shared_ptr<engine::Sprite> icon) {
    GameObject* object = Make(name, parent, at);
    object->SetLayer(FeedLocation::kButtonLayer);
    AddCollider(object, Vector3(size, size, 0.1f));
    auto* button = object->AddComponent<TreatActionButton>();
    // Makes the 64-pixel disc exactly size units wide, equal to the collider: for size 0.42 it is
    // about 152 pixels per unit, and 64 / 152.4 is 0.42.
    const float ppu = 64.0f / size;
    button->Normal = Disc(name + "_Normal", fill, Color(0.25f, 0.2f, 0.35f, 1), 64, ppu);
    // The pressed face is the same disc at three quarters of the fill's brightness; the rim colour
    // does not change.
    button->Pressed = Disc(name + "_Pressed", Color(fill.r * 0.75f, fill.g * 0.75f, fill.b * 0.75f, 1), Color(0.25f, 0.2f, 0.35f, 1), 64, ppu);
    button->Button = AddSprite(object, button->Normal, 10);
    // The icon sits slightly towards the camera, which stands on the negative z side, and has
    // sorting order 11 over the face's 10.
    GameObject* iconObject = Make("Icon", object->transform(), Vector3(0.06f, 0.0f, -0.01f));
    iconObject->transform()->SetLocalScale(Vector3(size * 1.2f, size * 1.2f, 1.0f));
    button->Icon = AddSprite(iconObject, std::move(icon), 11);
    auto* shake = object->AddComponent<Shake>();
    // SetupRound switches buttons on as the rounds grow, and that alone should not shake them; the
    // shake is kept for an explicit call.
    shake->ShakeOnEnabled = false;
    shake->ShakeTime = 0.4f;
    shake->ShakeIntensity = 0.06f;
    button->ShakeFX = shake;
    return button;
}

// Builds one effect on an object of its own. The rate is in particles per second, so a rate of
// zero, as the spray effects use, emits nothing over time until the rate is raised or particles
// are emitted by a call.
engine::ParticleSystem* Particles(const std::string& name, Transform* parent, const Vector3& at, const Color& color, float rate,
                                  float lifetime, float speed, float size, bool loop) {
    GameObject* object = Make(name, parent, at);
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = lifetime;
    ps->main().startSpeed = speed;
    ps->main().startSize = size;
    ps->main().startColor = color;
    ps->main().loop = loop;
    // An effect that does not loop emits for half a second, so the crumbs at rate 25 come to about
    // 12 particles and the sparkles at rate 40 to about 20.
    ps->main().duration = loop ? 5.0f : 0.5f;
    ps->main().gravityModifier = 0.3f;
    ps->emission().rateOverTime = rate;
    // A particle system may bring its renderer along, so one is added only when none is found; a
    // second renderer on the object is avoided.
    auto* renderer = object->GetComponent<engine::ParticleSystemRenderer>();
    if (renderer == nullptr) renderer = object->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Particles/Alpha Blended"), name + "_Material"));
    // Drawn after the buttons, which use orders 10 and 11, and after the flavour screens at 5 to
    // 7.
    renderer->SetSortingOrder(20);
    return ps;
}

// Builds a flavour page with a background and two icons side by side, all without sprites at
// first. Two such pages exist, the current one and the next.
FlavorScreen* Screen(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* object = Make(name, parent, at);
    auto* screen = object->AddComponent<FlavorScreen>();
    GameObject* background = Make("Background", object->transform(), Vector3(0, 0, 0.01f));
    background->transform()->SetLocalScale(Vector3(1.1f, 0.72f, 1.0f));
    screen->Background = AddSprite(background, nullptr, 5);
    GameObject* icon = Make("Icon", object->transform(), Vector3(-0.3f, 0, 0));
    screen->Icon = AddSprite(icon, nullptr, 6);
    GameObject* icon2 = Make("Icon2", object->transform(), Vector3(0.35f, 0, 0));
    screen->Icon2 = AddSprite(icon2, nullptr, 6);
    // All three renderers show only inside the sprite mask that BuildFlavorMachine puts around the
    // pages, so a page that moves sideways is cut off at the edge of the window.
    for (engine::SpriteRenderer* r : {screen->Background.Get(), screen->Icon.Get(), screen->Icon2.Get()})
        r->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    return screen;
}

// Builds the machine on the left and links it with the place in both directions. Everything under
// root moves along when InitForScreenSize shifts the machine; treat spawn, at the end, has no
// parent and does not.
void BuildTreatMachine(FeedLocation& place) {
    GameObject* machine = Make("TreatDispenser", nullptr, Vector3(-3.6f, 0.0f, 0.0f));
    auto* dispenser = machine->AddComponent<TreatDispenser>();
    dispenser->Location = &place;
    place.Treats = dispenser;
    Transform* root = machine->transform();
    Visual("Body", root, Vector3(0.0f, -1.3f, 0.3f), Vector3(2.2f, 3.4f, 1.0f), Color(0.93f, 0.36f, 0.42f, 1));
    Visual("Panel", root, Vector3(0.0f, -0.5f, -0.2f), Vector3(1.9f, 1.3f, 0.02f), Color(0.98f, 0.86f, 0.6f, 1));
    Visual("Chute", root, Vector3(-0.25f, -1.6f, -0.22f), Vector3(0.8f, 0.5f, 0.04f), Color(0.3f, 0.15f, 0.2f, 1));
    // The container is a closed box of solid walls and a floor in which loose treats can lie. The
    // lid is only drawn, so it does not stop a treat coming from above.
    GameObject* container = Make("Container", root, Vector3(0.0f, 1.35f, 0.0f));
    dispenser->Container = container->transform();
    Transform* box = container->transform();
    Block("GlassLeft", box, Vector3(-0.95f, 0.0f, 0.0f), Vector3(0.1f, 1.8f, 1.0f), 0, Color(0.75f, 0.9f, 0.98f, 1));
    Block("GlassRight", box, Vector3(0.95f, 0.0f, 0.0f), Vector3(0.1f, 1.8f, 1.0f), 0, Color(0.75f, 0.9f, 0.98f, 1));
    Block("GlassBack", box, Vector3(0.0f, 0.0f, 0.5f), Vector3(1.9f, 1.8f, 0.1f), 0, Color(0.86f, 0.95f, 1.0f, 1));
    // No colour is passed, so the front pane holds the treats in without being drawn in front of
    // them.
    Block("GlassFront", box, Vector3(0.0f, 0.0f, -0.5f), Vector3(1.9f, 1.8f, 0.1f), 0);
    Visual("Lid", box, Vector3(0.0f, 1.0f, 0.0f), Vector3(2.2f, 0.2f, 1.1f), Color(0.93f, 0.36f, 0.42f, 1));
    // Its top is at -0.85 + 0.05 = -0.8 in the container's space, well below the spawn targets at
    // 0.7.
    GameObject* floor = Block("Floor", box, Vector3(0.0f, -0.85f, 0.0f), Vector3(1.8f, 0.1f, 0.9f), 0, Color(0.55f, 0.2f, 0.3f, 1));
    dispenser->Floor = floor->transform();
    for (int i = 0; i < 3; ++i) {
        // The three targets stand at x -0.5, 0 and 0.5, inside the side panes whose inner faces
        // are at -0.9 and 0.9.
        GameObject* target = Make("SpawnTarget_" + std::to_string(i), box, Vector3(-0.5f + 0.5f * i, 0.7f, 0.0f));
        dispenser->SpawnTargets.emplace_back(target->transform());
    }
    const Color fills[] = {{1.0f, 0.95f, 0.8f, 1}, {0.8f, 0.93f, 1.0f, 1}};
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows, filled from left to right. Button 5 has column 1 and row 1
        // and stands at (-0.24, -0.77). Columns are 0.48 apart and buttons 0.42 wide, which leaves
        // a gap of 0.06 between them.
        const Vector3 at(-0.72f + 0.48f * (i % 4), -0.22f - 0.55f * (i / 4), -0.3f);
        TreatActionButton* button = Button("TreatButton_" + std::to_string(i), root, at, fills[i / 4], 0.42f, nullptr);
        // The listener holds a reference it can test, so a press after the place is gone is
        // ignored.
        engine::Ref<FeedLocation> self(&place);
        button->Action.AddListener([self](TreatActionButton* pressed) {
            if (self) self->SpawnSelection(pressed);
        });
        // The order of this list decides which buttons a round shows: with a count of four,
        // exactly the upper row is visible.
        place.TreatButtons.emplace_back(button);
    }
    // As built, the spawn point is level with the chute: -3.6 - 0.25 = -3.85. It stands at the
    // root of the scene and inside the left wall, whose inner face is at x -4.2.
    GameObject* spawn = Make("TreatSpawn", nullptr, Vector3(-3.85f, -1.6f, -0.8f));
    place.TreatSpawn = spawn->transform();
}

// Builds the machine on the right: a masked window with two flavour pages, a tank and a nozzle
// that can be recoloured, three spray effects, three buttons, and the pedestal with its zone. The
// parts are handed to the FlavorDispenser as references, so it does not have to search for them by
// name.
void BuildFlavorMachine(FeedLocation& place) {
    GameObject* machine = Make("FlavorDispenser", nullptr, Vector3(3.6f, 0.0f, 0.0f));
    auto* flavor = machine->AddComponent<FlavorDispenser>();
    flavor->Location = &place;
    place.Flavor = flavor;
    Transform* root = machine->transform();
    Visual("Body", root, Vector3(0.0f, 0.1f, 0.3f), Vector3(2.2f, 3.2f, 1.0f), Color(0.38f, 0.62f, 0.93f, 1));
    Visual("ScreenFrame", root, Vector3(0.0f, 1.0f, -0.21f), Vector3(1.6f, 1.05f, 0.02f), Color(0.15f, 0.15f, 0.25f, 1));
    GameObject* screens = Make("Screens", root, Vector3(0.0f, 1.0f, -0.3f));
    auto* mask = screens->AddComponent<engine::SpriteMask>();
    // The window is the square form of Disc, 64 pixels at 64 / 1.45 pixels per unit, so it is 1.45
    // units wide. With the scale of 0.64 set next it is about 0.93 high.
    mask->SetSprite(Disc("FlavorWindow", Color(1, 1, 1, 1), Color(1, 1, 1, 1), 64, 64.0f / 1.45f, false));
    screens->transform()->SetLocalScale(Vector3(1.0f, 0.64f, 1.0f));
    GameObject* content = Make("Content", screens->transform(), Vector3(0, 0, 0));
    // Undoes the flattening of the parent, since 0.64 * (1 / 0.64) = 1. Without it the pages and
    // icons in the window would be squashed to 64 percent of their height.
    content->transform()->SetLocalScale(Vector3(1.0f, 1.0f / 0.64f, 1.0f));
    flavor->CurrentFlavor = Screen("FlavorScreenA", content->transform(), Vector3(0, 0, 0));
    // The second page waits two units to the right, beyond the window's edge at 0.725, and is
    // switched off until it is needed.
    flavor->NextFlavor = Screen("FlavorScreenB", content->transform(), Vector3(2, 0, 0));
    flavor->NextFlavor->gameObject()->SetActive(false);
    GameObject* grid = Make("Grid", content->transform(), Vector3(0, 0, -0.02f));
    grid->transform()->SetLocalScale(Vector3(1.45f, 0.93f, 1.0f));
    // Order 7 draws the grid over the page background at 5 and the icons at 6, and its low alpha
    // keeps them readable beneath it.
    flavor->Grid = AddSprite(grid, Disc("FlavorGrid", Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.6f), 64, 64.0f, false), 7);
    flavor->Grid->SetColor(Color(1, 1, 1, 0.25f));
    GameObject* tank = Visual("TankFlavor", root, Vector3(0.0f, 0.0f, -0.25f), Vector3(1.3f, 0.7f, 0.3f), Color(0.2f, 0.2f, 0.2f, 1),
                              "Particles/Emissive");
    // Fetches the renderer AddBox put on the object; the tank and nozzle parts are kept this way
    // so that their look can change with the flavour.
    flavor->TankFlavor = tank->GetComponent<engine::MeshRenderer>();
    GameObject* tankAccent = Visual("TankFlavorAccent", root, Vector3(0.0f, 0.25f, -0.42f), Vector3(1.2f, 0.15f, 0.05f),
                                    Color(1, 1, 1, 1));
    flavor->TankFlavorAccent = tankAccent->GetComponent<engine::MeshRenderer>();
    flavor->TopSwirl = tankAccent->AddComponent<UVScroller>();
    Visual("Arm", root, Vector3(-0.6f, -0.75f, -1.05f), Vector3(0.3f, 0.3f, 2.0f), Color(0.3f, 0.45f, 0.75f, 1));
    // As built, the nozzle is at world x 3.6 - 0.6 = 3.0 and z -2.0, the same as the pedestal, so
    // the spray comes down on its middle.
    GameObject* nozzle = Visual("NozzleFlavor", root, Vector3(-0.6f, -1.05f, -2.0f), Vector3(0.36f, 0.4f, 0.36f),
                                Color(0.2f, 0.2f, 0.2f, 1), "Particles/Emissive");
    flavor->NozzleFlavor = nozzle->GetComponent<engine::MeshRenderer>();
    GameObject* nozzleAccent = Visual("NozzleFlavorAccent", root, Vector3(-0.6f, -1.3f, -2.0f), Vector3(0.24f, 0.1f, 0.24f),
                                      Color(1, 1, 1, 1));
    flavor->NozzleFlavorAccent = nozzleAccent->GetComponent<engine::MeshRenderer>();
    flavor->NozzleSwirl = nozzleAccent->AddComponent<UVScroller>();
    // The three spray layers share one point just below the nozzle and differ in speed, size and
    // lifetime. They loop with a rate of zero, so building them releases no particles.
    flavor->BasesParticles.emplace_back(Particles("SprayBase", root, Vector3(-0.6f, -1.35f, -2.0f), Color(1, 1, 1, 1), 0.0f, 0.6f, 0.6f, 0.12f, true));
    flavor->AccentParticles.emplace_back(Particles("SprayAccent", root, Vector3(-0.6f, -1.35f, -2.0f), Color(1, 1, 1, 1), 0.0f, 0.5f, 0.8f, 0.08f, true));
    flavor->ShadeParticles.emplace_back(Particles("SprayShade", root, Vector3(-0.6f, -1.35f, -2.0f), Color(1, 1, 1, 1), 0.0f, 0.5f, 0.4f, 0.1f, true));
    // The splat lies just above the pedestal: the pedestal's top is at -2.85 + 0.15 = -2.7 and the
    // splat's underside at -2.675. It has no collider, so it does not lift a treat that stands
    // there.
    GameObject* splat = Make("Splat", root, Vector3(-0.6f, -2.66f, -2.0f));
    AddBox(splat, Vector3(0.9f, 0.03f, 0.9f), Color(0.95f, 0.5f, 0.7f, 1));
    flavor->Splat = splat;
    // The template gets a function that builds a copy, since there is no prefab to clone; each
    // copy has its own mesh and material.
    flavor->SplatTemplate = engine::ObjectTemplate::Create("Splat", [](Transform* parent) {
        GameObject* copy = GameObject::Create("SplatCopy", parent);
        AddBox(copy, Vector3(0.9f, 0.03f, 0.9f), Color(0.98f, 0.55f, 0.75f, 1));
        return copy;
    });
    engine::Ref<FeedLocation> self(&place);
    // The buttons differ only in name, place, colour and the method they call, so a table of
    // member pointers drives a single loop.
    const struct {
        const char* name;
        Vector3 at;
        Color fill;
        void (FeedLocation::*handler)(TreatActionButton*);
    } buttons[] = {{"FlavorPrev", Vector3(-0.7f, -0.45f, -0.3f), Color(1.0f, 0.9f, 0.5f, 1), &FeedLocation::PrevFlavor},
                   {"FlavorNext", Vector3(0.7f, -0.45f, -0.3f), Color(1.0f, 0.9f, 0.5f, 1), &FeedLocation::NextFlavor},
                   {"FlavorSpray", Vector3(0.0f, -0.55f, -0.3f), Color(0.6f, 1.0f, 0.65f, 1), &FeedLocation::ApplyFlavor}};
    for (const auto& b : buttons) {
        TreatActionButton* button = Button(b.name, root, b.at, b.fill, 0.5f, nullptr);
        // The method pointer is copied because the listener outlives this function, while b refers
        // to a table that ends with it.
        auto handler = b.handler;
        button->Action.AddListener([self, handler](TreatActionButton* pressed) {
            if (self) (self.Get()->*handler)(pressed);
        });
    }
    GameObject* pedestal = Block("FlavorStationPedestal", nullptr, Vector3(3.0f, -2.85f, -2.0f), Vector3(1.2f, 0.3f, 1.2f), 0,
                                 Color(0.6f, 0.5f, 0.85f, 1));
    place.FlavorStationPedestal = pedestal->transform();
    GameObject* area = Make("FlavorTargetArea", nullptr, Vector3(3.0f, -2.0f, -2.0f));
    auto* zone = area->AddComponent<TreatTrigger>();
    zone->Location = &place;
    zone->Type = TreatTrigger::TriggerType::FLAVOR;
    // The zone reaches from y -2.8 to -1.2 and so begins slightly below the pedestal's top at
    // -2.7. A treat standing on the pedestal is therefore already inside it.
    zone->Collider = AddCollider(area, Vector3(1.4f, 1.6f, 1.6f), true);
    place.FlavorTargetArea = zone;
}

// Makes a trigger volume that tells the place about treats through its Location and Type. Both are
// set here, so a caller may drop the result when the place needs no pointer to the zone.
TreatTrigger* Zone(FeedLocation& place, const std::string& name, const Vector3& at, const Vector3& size, TreatTrigger::TriggerType type) {
    GameObject* object = Make(name, nullptr, at);
    object->SetLayer(kIgnoreRaycastLayer);
    auto* zone = object->AddComponent<TreatTrigger>();
    zone->Location = &place;
    zone->Type = type;
    zone->Collider = AddCollider(object, size, true);
    return zone;
}

// Builds the whole scene and fills in the place's references. Its positions are for the narrow
// layout; FeedLocation moves the machines apart afterwards to fit the screen.
void BuildFeed(FeedLocation& place) {
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(Vector3(0.0f, -0.5f, -12.0f));
        camera->SetFieldOfView(40.0f);
        camera->SetDepth(1.0f);  // over the core scene's splash camera
    }
    GameObject* lightObject = GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    Visual("BackWall", nullptr, Vector3(0.0f, 2.0f, 3.0f), Vector3(30.0f, 14.0f, 0.2f), Color(0.99f, 0.8f, 0.66f, 1));
    // The floor's top is at -3.25 + 0.25 = -3.0, the height at which the pet's container is placed
    // below, so changing one means changing the other.
    Block("Floor", nullptr, Vector3(0.0f, -3.25f, 0.0f), Vector3(30.0f, 0.5f, 12.0f), kFloorLayer, Color(0.85f, 0.62f, 0.5f, 1));
    // An undrawn surface on the wall layer. Together with the floor it gives a drag something to
    // hit wherever the finger is above the ground.
    Block("DragWall", nullptr, Vector3(0.0f, 5.0f, -1.0f), Vector3(30.0f, 20.0f, 0.2f), kWallLayer);
    // Closes the space on the camera's side so that treats do not roll out towards the viewer. It
    // is not drawn and is not on the drag layers.
    Block("FrontWall", nullptr, Vector3(0.0f, 5.0f, -3.4f), Vector3(30.0f, 20.0f, 0.2f), 0);
    // The side walls stand inside the narrowest (4:3) view, so a kicked or tossed treat always
    // comes to rest where the child can reach it.
    Block("LeftWall", nullptr, Vector3(-4.3f, 5.0f, -1.0f), Vector3(0.2f, 20.0f, 6.0f), 0);
    Block("RightWall", nullptr, Vector3(4.3f, 5.0f, -1.0f), Vector3(0.2f, 20.0f, 6.0f), 0);
    // Made active here; InitForScreenSize then decides by the aspect whether it stays.
    GameObject* guard = Block("iPhoneXFloorGuard", nullptr, Vector3(-6.5f, -3.0f, -1.0f), Vector3(2.4f, 0.6f, 6.0f), 0,
                              Color(0.85f, 0.62f, 0.5f, 1));
    place.iPhoneXFloorGuard = guard;

    BuildTreatMachine(place);
    BuildFlavorMachine(place);

    GameObject* pets = Make("PetContainer", nullptr, Vector3(0.0f, -3.0f, 0.0f));
    // This scale multiplies the scale in a pet's feed mapping: a mapping scale of 0.5 gives a pet
    // at 0.8 of its natural size.
    pets->transform()->SetLocalScale(Vector3(1.6f, 1.6f, 1.6f));
    place.PetContainer = pets->transform();
    // The pets' bubbles take touches on "SceneObject".
    for (const auto& [layer, name] : SceneLayers::Table())
        if (name == "SceneObject") place.RequestTreatBubbleLayer = 1 << layer;
    // The small zone in front of the mouth. The interest zone created next surrounds it on every
    // side, so a treat carried to the mouth passes through the interest zone first.
    place.ChompTrigger = Zone(place, "ChompTrigger", Vector3(0.75f, -1.1f, -1.9f), Vector3(1.6f, 1.4f, 1.6f), TreatTrigger::TriggerType::CHOMP);
    Zone(place, "InterestTrigger", Vector3(0.5f, -1.0f, -2.0f), Vector3(4.0f, 4.0f, 2.4f), TreatTrigger::TriggerType::INTEREST);
    // The point lies straight ahead of the camera, at the same x and y and four units in front of
    // it, between the camera and the pet.
    place.LookTarget = Make("LookTarget", nullptr, Vector3(0.0f, -0.5f, -8.0f))->transform();

    GameObject* predictor = Make("Predictor", nullptr, Vector3(0.0f, 0.0f, 0.0f));
    predictor->SetLayer(kIgnoreRaycastLayer);
    predictor->AddComponent<TreatDropPredictor>();
    AddBox(predictor, Vector3(0.25f, 0.02f, 0.25f), Color(1.0f, 1.0f, 1.0f, 1));
    auto* marker = predictor->AddComponent<engine::SphereCollider>();
    // The marker only shows where a treat will land, so its collider is a trigger and its body is
    // kinematic without gravity: it pushes nothing, does not fall and goes where code puts it.
    marker->SetRadius(0.12f);
    marker->SetIsTrigger(true);
    auto* markerBody = predictor->AddComponent<engine::Rigidbody>();
    markerBody->SetIsKinematic(true);
    markerBody->SetUseGravity(false);
    // Switched off last, once all its parts are in place, so the marker stays unseen until it is
    // activated.
    predictor->SetActive(false);
    place.Predictor = predictor;

    // The effects appear within the chomp zone, 0.3 nearer to the camera than its centre, so they
    // show in front of the bite.
    GameObject* effects = Make("Effects", nullptr, Vector3(0.75f, -1.0f, -2.2f));
    place.EffectsParent = effects->transform();
    // The template holds a function that builds the effect under the parent it is given, so the
    // crumbs need no prefab.
    place.ChewFX = engine::ObjectTemplate::Create("ChewFX", [](Transform* parent) {
        GameObject* made = GameObject::Create("ChewFX", parent);
        engine::ParticleSystem* crumbs = Particles("Crumbs", made->transform(), Vector3(0, 0, 0), Color(0.8f, 0.6f, 0.35f, 1), 25.0f,
                                                   0.6f, 1.5f, 0.08f, false);
        (void)crumbs;
        return made;
    });
    place.TreatEatenFX = engine::ObjectTemplate::Create("TreatEatenFX", [](Transform* parent) {
        GameObject* made = GameObject::Create("TreatEatenFX", parent);
        Particles("Sparkles", made->transform(), Vector3(0, 0, 0), Color(1.0f, 0.95f, 0.5f, 1), 40.0f, 0.5f, 2.0f, 0.1f, false);
        return made;
    });
    // White leaves the treat icon in the request bubble with its own colours.
    place.RequestTreatIconColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // The rounds grow from the upper row of four buttons to six and then all eight.
    // RoundButtonCount stays on the last entry, so the final number should not exceed the buttons
    // built above.
    place.ButtonsPerRound = {4, 6, 8};
}

// The constant exists for its initializer: it adds the scene to the table when the program starts,
// together with the function that builds it. Nothing reads the value.
const bool kRegistered = LocationSceneTable::Add<FeedLocation>({.Scene = "PetFeed",
                                                                .DisableNavigation = true,
                                                                .NavigationStyle = NavigationButtonType::Cancel,
                                                                .Background = Color(0.99f, 0.7f, 0.55f, 1.0f)},
                                                               [](FeedLocation& place) { BuildFeed(place); });

// Two decimals per axis keep the printed state steady and easy to compare, for example
// "0.00,-9.81,0.00". The text is cut to fit the buffer if the numbers are very large.
std::string Triple(const Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", v.x, v.y, v.z);
    return text;
}

// An empty id would leave a field without a value in the printout, so it is written as "none".
std::string OrNone(const std::string& id) { return id.empty() ? "none" : id; }

// Adds one row for each FeedLocation on the object and nothing when there is none, so it can be
// run on any object. emplace_back returns the new row and the chained calls fill it.
void PrintFeed(GameObject& object, std::vector<engine::StateFields>& out) {
    for (FeedLocation* feed : object.GetComponents<FeedLocation>())
        out.emplace_back()
            .Whole("PetTreat", feed->Count(InvType::PetTreat))
            .Whole("PetTreatFlavor", feed->Count(InvType::PetTreatFlavor))
            .Whole("round", feed->Round())
            .Whole("buttons", feed->RoundButtons())
            .Word("treat", OrNone(feed->TreatRequest()))
            .Word("flavor", OrNone(feed->FlavorRequest()))
            .Whole("count", feed->TreatCount())
            .Flag("chomping", feed->Chomping())
            .Flag("dragging", feed->Dragging())
            .Word("gravity", Triple(engine::Physics::gravity()));
}

// Prints a row per treat in the same way. Type and flavour use the same ids as the requests in
// PrintFeed, so the two printouts can be compared to see which treat would satisfy the pet.
void PrintTreat(GameObject& object, std::vector<engine::StateFields>& out) {
    for (PetTreat* treat : object.GetComponents<PetTreat>())
        out.emplace_back()
            .Word("type", OrNone(treat->TypeId))
            .Word("flavor", OrNone(treat->FlavorId))
            .Flag("edible", treat->IsEatable())
            .Flag("dispensed", treat->Dispensed)
            .Word("pos", Triple(treat->transform()->position()));
}

// Registered at program start like the scene above; the constant's value is not used.
const bool kState = engine::StateTable::Add({"FeedLocation", PrintFeed});
const bool kTreatState = engine::StateTable::Add({"PetTreat", PrintTreat});

}  // namespace
