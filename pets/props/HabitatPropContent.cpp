/*
 * Builds the props of three habitat tiles out of coloured squares, box colliders and components
 * set up in code. A constant initialized at startup registers one builder for each tile name with
 * HabitatScene, and a builder receives the transform its props go under. The builders share a few
 * helpers for touchable objects, coloured squares and water boxes. The coconut, the mud feet and
 * the ant skeleton come from functions that make them on first use and then hand out the same
 * instance.
 */
#include "pets/props/HabitatPropContent.h"

#include <memory>
#include <string>

#include "core/shadows/ShadowComponent.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/effects/PetWetArea.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatScene.h"
#include "pets/props/SceneClickableAnim.h"
#include "pets/props/SceneFloatable.h"
#include "pets/props/SceneTapToDrop.h"
#include "pets/props/SceneToggleable.h"
#include "pets/props/SpineUtil.h"
#include "pets/scroll/SceneObject.h"

namespace {

// One of the two layers in SceneFloatable::WaterMask, so a float's water ray can hit a box on it.
constexpr int kWaterLayer = 24;

std::shared_ptr<engine::Texture2D> Plain(const std::string& name, const engine::Color& colour) {
    auto texture = engine::Texture2D::Create(1, 1, name);
    texture->SetPixel32(0, 0, engine::Color32(static_cast<uint8_t>(colour.r * 255), static_cast<uint8_t>(colour.g * 255),
                                              static_cast<uint8_t>(colour.b * 255), 255));
    return texture;
}

// Adds a tinted square as a child. All faces share one white sprite, one unit wide with its pivot
// in the middle, so "at" is the square's centre and "size" its width and height in the parent's
// units.
engine::SpriteRenderer* Face(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                             const engine::Vector3& size, const engine::Color& colour) {
    static const auto white = engine::Sprite::Create(Plain("PropWhite", engine::Color::White()), engine::Rect(0, 0, 1, 1),
                                                     engine::Vector2(0.5f, 0.5f), 1.0f, "PropSquare");
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(white);
    sprite->SetColor(colour);
    return sprite;
}

// A touchable object: its touch box on "SceneObject" and its scene object.
SceneObject* Prop(engine::Transform* parent, const std::string& name, const engine::Vector3& at, const engine::Vector3& box) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    const int layer = engine::LayerMask::NameToLayer("SceneObject");
    // A negative index means the layer name was not found; the object then keeps the layer it was
    // created with.
    if (layer >= 0) go->SetLayer(layer);
    go->transform()->SetLocalPosition(at);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(box);
    collider->SetIsTrigger(true);
    auto* object = go->AddComponent<SceneObject>();
    // The Id is just the object's name, so all coconuts carry the same one.
    object->Id = name;
    // One box serves as both colliders, so resizing it changes the touch area and the navigation
    // area together.
    object->ObjCollider = collider;
    object->NavCollider = collider;
    return object;
}

engine::GameObject* Water(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                          const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(kWaterLayer);
    go->transform()->SetLocalPosition(at);
    // Its surface lies just below the floor, where a float rests.
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The centre lies half the height plus 0.02 down: for a height of 1 it is at -0.52, which puts
    // the top face at -0.02.
    box->SetCenter(engine::Vector3(0, -size.y * 0.5f - 0.02f, 0));
    box->SetSize(size);
    return go;
}

// The nut sits one level below a holder, which is the shape SceneTapToDrop needs: it finds the
// SceneObject among the copy's children and moves its parent out of the tree when it falls.
std::shared_ptr<engine::ObjectTemplate> CoconutTemplate() {
    static const auto coconut = engine::ObjectTemplate::Create("Coconut", [](engine::Transform* parent) {
        engine::GameObject* holder = engine::GameObject::Create("CoconutHolder", parent);
        SceneObject* nut = Prop(holder->transform(), "Coconut", engine::Vector3(), engine::Vector3(0.5f, 0.5f, 0.5f));
        Face(nut->gameObject(), "CoconutFace", engine::Vector3(), engine::Vector3(0.5f, 0.5f, 1.0f),
             engine::Color(0.45f, 0.3f, 0.15f, 1.0f));
        // The drop code switches colliders through the movable component, off while the nut hangs
        // and on as it falls.
        nut->gameObject()->AddComponent<SceneMovable>()->Size = InterceptSize::Small;
        return holder;
    });
    return coconut;
}

// Wet feet of mud: the mud rises on the body and paw prints follow the pet.
std::shared_ptr<engine::ObjectTemplate> MudFeetTemplate() {
    static const auto feet = engine::ObjectTemplate::Create("MudFeet", [](engine::Transform* parent) {
        // Made once and shared, however often the template is instantiated.
        static const auto mud = Plain("MudTex", engine::Color(0.42f, 0.3f, 0.18f, 1.0f));
        engine::GameObject* root = engine::GameObject::Create("MudFeet", parent);
        auto* fx = root->AddComponent<PetWetFeetFX>();
        fx->FXType = PetWetFeetFXType::Mud;
        // Whatever the field's name suggests, it carries the plain mud colour here.
        fx->RainbowTex = mud;
        engine::GameObject* prints = engine::GameObject::Create("MudPrints", root->transform());
        auto* emitter = prints->AddComponent<engine::ParticleSystem>();
        emitter->main().playOnAwake = false;
        // With no speed and in world space, a print stays where it was made while the pet walks
        // on. At 2 prints a second, each living 3 seconds, about 6 show at a time.
        emitter->main().startSpeed = 0.0f;
        emitter->main().startLifetime = 3.0f;
        emitter->main().startSize = 0.3f;
        emitter->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
        emitter->main().startColor = engine::Color(0.42f, 0.3f, 0.18f, 0.8f);
        emitter->emission().rateOverTime = 2.0f;
        emitter->shape().enabled = false;
        auto* renderer = prints->GetComponent<engine::ParticleSystemRenderer>();
        // Adds a renderer only when the particle system did not bring one along.
        if (renderer == nullptr) renderer = prints->AddComponent<engine::ParticleSystemRenderer>();
        renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Particles/Alpha Blended"), "MudPrints"));
        auto* footprint = prints->AddComponent<PetFootprintFX>();
        footprint->FX = emitter;
        fx->FootprintFXs.emplace_back(footprint);
        return root;
    });
    return feet;
}

// The animation names must match the TapAnim and IdleAnim that BuildSavanna sets.
std::shared_ptr<engine::SkeletonData> AntMoundSkeleton() {
    static const auto data = [] {
        auto skeleton = std::make_shared<engine::SkeletonData>("AntMound");
        skeleton->AddAnimation("idle", 2.0f);
        skeleton->AddAnimation("tap", 1.0f);
        skeleton->defaultAnimation = "idle";
        return skeleton;
    }();
    return data;
}

// The && chain stops at the first registration that returns false, and the tiles after it would
// then get no props.
const bool kTilesAdded =
    HabitatScene::AddTileBuilder("Habitat_Beach", [](Habitat&, engine::Transform* props) { HabitatPropContent::BuildBeach(props); }) &&
    HabitatScene::AddTileBuilder("Habitat_Safari", [](Habitat&, engine::Transform* props) { HabitatPropContent::BuildSavanna(props); }) &&
    HabitatScene::AddTileBuilder("Habitat_House", [](Habitat&, engine::Transform* props) { HabitatPropContent::BuildHouse(props); });

}  // namespace

// Tree taps reach SceneTapToDrop through the tree's Action; the puddle works through its wet area
// and has no touch box.
void HabitatPropContent::BuildBeach(engine::Transform* tile) {
    // The coconut tree: taps shake it; the third drops a coconut from each of its two points.
    SceneObject* tree = Prop(tile, "CoconutTree", engine::Vector3(-3.0f, 0.0f, 4.0f), engine::Vector3(1.6f, 4.0f, 1.0f));
    // The trunk is 3 high and centred at 1.5, so it stands on the floor and ends at 3. The leaves,
    // 0.8 high around 3.3, start at 2.9 and overlap its top.
    Face(tree->gameObject(), "CoconutTreeTrunk", engine::Vector3(0, 1.5f, 0), engine::Vector3(0.5f, 3.0f, 1.0f),
         engine::Color(0.55f, 0.4f, 0.25f, 1.0f));
    Face(tree->gameObject(), "CoconutTreeLeaves", engine::Vector3(0, 3.3f, 0), engine::Vector3(2.4f, 0.8f, 1.0f),
         engine::Color(0.3f, 0.65f, 0.3f, 1.0f));
    auto* drop = tree->gameObject()->AddComponent<SceneTapToDrop>();
    for (const float x : {-0.5f, 0.5f}) {
        engine::GameObject* point = engine::GameObject::Create("CoconutPoint", tree->transform());
        // The points lie at the height of the leaves, half a unit to either side of the trunk, and
        // 0.2 off its plane so that nuts and leaves do not share a depth.
        point->transform()->SetLocalPosition(engine::Vector3(x, 3.0f, -0.2f));
        drop->DropPoints.emplace_back(point->transform());
    }
    // With a single template the random choice in each refill gives a coconut.
    drop->Droppables = {CoconutTemplate()};
    drop->TapsToDrop = 3;
    drop->RefillTime = 10.0f;
    // Two points times 2 allows 4 coconuts to stay. The third drop brings the count to 6, and the
    // oldest two are removed.
    drop->MaxAtOnce = 2;
    drop->TapSound = SoundId::Unkknown;
    // The Action may be called after the component is gone, so it keeps a Ref and tests it rather
    // than a raw pointer.
    engine::Ref<SceneTapToDrop> dropRef(drop);
    drop->Action = [dropRef] {
        if (dropRef) dropRef->Select();
    };

    // A puddle pets splash in.
    engine::GameObject* puddle = engine::GameObject::Create("Puddle", tile);
    puddle->transform()->SetLocalPosition(engine::Vector3(2.0f, 0.0f, 2.0f));
    // The square is turned 90 degrees about x to lie flat, and raised 0.01 so that it does not
    // flicker against the floor.
    Face(puddle, "PuddleWater", engine::Vector3(0, 0.01f, 0), engine::Vector3(2.0f, 1.2f, 1.0f),
         engine::Color(0.45f, 0.7f, 0.95f, 0.8f))
        ->transform()
        ->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
    auto* puddleArea = puddle->AddComponent<PetWetArea>();
    // The corners of the 2.0 by 1.2 square are about 1.17 from its centre, so this radius just
    // takes in the whole drawn puddle.
    puddleArea->Radius = 1.2f;
    puddleArea->HideShadowOnEnter = false;
    puddleArea->_petReactTrigger = PetReactTrigger::OceanSplash;

    // The sea's edge and the inner tube floating on it.
    Water(tile, "BeachWater", engine::Vector3(5.0f, 0.0f, 5.0f), engine::Vector3(4.0f, 1.0f, 3.0f));
    // Placed at the same point as the water object, so the tube starts over the middle of the box.
    SceneObject* tube = Prop(tile, "InnerTube", engine::Vector3(5.0f, 0.0f, 5.0f), engine::Vector3(1.2f, 0.5f, 1.2f));
    Face(tube->gameObject(), "InnerTubeRing", engine::Vector3(0, 0.25f, 0), engine::Vector3(1.2f, 0.5f, 1.0f),
         engine::Color(0.95f, 0.35f, 0.4f, 1.0f));
    // SceneFloatable is itself a SceneMovable, so dragging needs no further component.
    tube->gameObject()->AddComponent<SceneFloatable>()->Size = InterceptSize::Small;
}

// The mud needs no touch box, since it acts through its wet area. The mound is a touchable prop
// with its skeleton on a child object.
void HabitatPropContent::BuildSavanna(engine::Transform* tile) {
    // The mud area: a pet put down in it gets muddy feet.
    engine::GameObject* mud = engine::GameObject::Create("MudArea", tile);
    mud->transform()->SetLocalPosition(engine::Vector3(2.0f, 0.0f, 2.5f));
    Face(mud, "MudPatch", engine::Vector3(0, 0.01f, 0), engine::Vector3(3.0f, 2.0f, 1.0f), engine::Color(0.42f, 0.3f, 0.18f, 1.0f))
        ->transform()
        ->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
    auto* area = mud->AddComponent<PetWetArea>();
    // Half the patch's width of 3.0. Across its depth of 2.0 the radius reaches 0.5 past the drawn
    // edge on either side.
    area->Radius = 1.5f;
    area->SplashFXColor = engine::Color(0.42f, 0.3f, 0.18f, 1.0f);
    area->_petReactTrigger = PetReactTrigger::Mud;
    area->WetFeetFX = MudFeetTemplate();

    // The ant mound: a tap stirs the ants, and pets nearby look.
    SceneObject* mound = Prop(tile, "AntMound", engine::Vector3(-3.0f, 0.0f, 4.0f), engine::Vector3(1.4f, 1.0f, 1.0f));
    Face(mound->gameObject(), "AntMoundHill", engine::Vector3(0, 0.4f, 0), engine::Vector3(1.4f, 0.8f, 1.0f),
         engine::Color(0.7f, 0.5f, 0.3f, 1.0f));
    engine::GameObject* skeletonObject = engine::GameObject::Create("AntMoundAnts", mound->transform());
    // Kept inactive while it is put together, so that its components wake only once the skeleton
    // data and the link to the animation are in place.
    skeletonObject->SetActive(false);
    auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(AntMoundSkeleton());
    auto* spine = skeletonObject->AddComponent<SpineUtil>();
    spine->Animation = skeleton;
    skeletonObject->SetActive(true);
    auto* anim = mound->gameObject()->AddComponent<SceneClickableAnim>();
    anim->SpineAnim = spine;
    // Both names must exist in AntMoundSkeleton.
    anim->TapAnim = "tap";
    anim->IdleAnim = "idle";
    anim->Cooldown = 1.5f;
    // This trigger has a row in SceneClickableAnim's activity table, so an accepted tap also logs
    // the ant mound activity.
    anim->_petReactTrigger = PetReactTrigger::AntHill;
}

void HabitatPropContent::BuildHouse(engine::Transform* tile) {
    // The lamp switch: each tap switches the lamp's light on or off.
    SceneObject* lamp = Prop(tile, "LampSwitch", engine::Vector3(4.0f, 1.0f, 6.0f), engine::Vector3(0.6f, 2.0f, 0.6f));
    // The prop sits at height 1 in the tile, so the stand, 2 high and centred on it, runs from 0
    // to 2. The light, centred at 2.2, runs from 1.9 to 2.5.
    Face(lamp->gameObject(), "LampStand", engine::Vector3(0, 0, 0), engine::Vector3(0.2f, 2.0f, 1.0f),
         engine::Color(0.3f, 0.3f, 0.35f, 1.0f));
    engine::GameObject* light =
        Face(lamp->gameObject(), "LampLight", engine::Vector3(0, 1.2f, 0), engine::Vector3(0.9f, 0.6f, 1.0f),
             engine::Color(1.0f, 0.95f, 0.6f, 0.9f))
            ->gameObject();
    auto* toggle = lamp->gameObject()->AddComponent<SceneToggleable>();
    // Only the light is listed; the stand is not part of the switch.
    toggle->Objects = {light};
    toggle->Toggle = true;
    toggle->RefreshTime = 0.3f;
}
