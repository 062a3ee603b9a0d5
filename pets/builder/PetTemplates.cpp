/*
 * Builds the pets' object templates in code and registers them with the content catalogue during
 * static initialisation. Rows ties a pet id to its asset key and body family; when the catalogue
 * needs a template, Build puts together the skeleton, box-shaped skins, colliders, brain and
 * controller for that row. Actions, the animator's state machine and the effect templates are
 * created once and shared, while bones, renderers and components belong to one pet. SetUpBuilder
 * separately gives a PetBuilder the defaults it works from.
 */
#include "pets/builder/PetTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/animation/AnimationCurve.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/IdleAction.h"
#include "pets/brain/InvestigateAction.h"
#include "pets/brain/ReactAction.h"
#include "pets/brain/WanderAction.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetStateMachine.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneObject.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

using Family = PetTemplates::Family;

// The position is relative to the parent bone. Returning the new transform lets a call serve as
// the parent of the next one.
Transform* Bone(const char* name, Transform* parent, const Vector3& at) {
    GameObject* bone = GameObject::Create(name, parent);
    bone->transform()->SetLocalPosition(at);
    return bone->transform();
}

// Fills the given number of slots with separate materials. PetBuilder later replaces some of them,
// so the count has to cover the slot indexes that Build sets on the controller.
engine::SkinnedMeshRenderer* Skin(const char* name, Transform* parent, const Vector3& size, const Vector3& at,
                                  int slots) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(engine::Mesh::Box(size));
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < slots; ++i)
        materials.push_back(engine::Material::Create(engine::Shader::Find("Pets/Surface"), std::string(name) + "_Slot"));
    skin->SetSharedMaterials(std::move(materials));
    return skin;
}

// One emitter with its renderer on the shader, under the parent (null: a root object).
GameObject* Emitter(const char* name, Transform* parent, const char* shader, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = 1.0f;
    ps->main().startSpeed = 0.2f;
    ps->main().startSize = 0.15f;
    auto* renderer = go->GetComponent<engine::ParticleSystemRenderer>();  // the system brings its renderer
    if (renderer == nullptr) renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find(shader), std::string(name) + "_Material"));
    renderer->SetSortingOrder(sortingOrder);
    return go;
}

// A main effect: a tinted glow with an emissive sparkle inside it.
GameObject* MainEffect(const char* name, Transform* parent) {
    GameObject* glow = Emitter(name, parent, "Particles/Alpha Blended", 0);
    // Order 1 draws the sparkle after the glow at order 0, so the glow does not cover it.
    Emitter("Sparkle", glow->transform(), "Particles/Emissive", 1);
    return glow;
}

// The bones that later steps need by pointer: root carries the legs, and Build hands spine, chest
// and head to the controller.
struct Skeleton {
    Transform* root = nullptr;
    Transform* spine = nullptr;
    Transform* chest = nullptr;
    Transform* head = nullptr;
};

// Offsets add up along the chain. The head sits at height 0.6 + 0.05 + 0.05 + 0.3 = 1.0, so moving
// the root or spine moves the head and front legs with it.
Skeleton BuildSkeleton(Family family, Transform* pet) {
    Skeleton s;
    Transform* skeleton = Bone("Skeleton", pet, Vector3(0, 0, 0));
    s.root = Bone("Root_M", skeleton, Vector3(0, 0.6f, 0));
    s.spine = Bone("Spine1_M", s.root, Vector3(0, 0.05f, 0.1f));
    s.chest = Bone("Chest_M", s.spine, Vector3(0, 0.05f, 0.2f));
    s.head = Bone("Head_M", s.chest, Vector3(0, 0.3f, 0.2f));
    Bone("Jaw_M", s.head, Vector3(0, -0.1f, 0.15f));
    // The inner Bone call runs first and makes the knee, which then becomes the parent of the toes
    // or ankle. Back toes end at 0.6 - 0.3 - 0.25 = 0.05 and front ankles at 0.7 - 0.4 - 0.2 =
    // 0.1. The Sea family gets no leg bones.
    if (family == Family::FourLegged) {
        Bone("backToes_L", Bone("backKnee_L", s.root, Vector3(-0.15f, -0.3f, -0.1f)), Vector3(0, -0.25f, 0.05f));
        Bone("backToes_R", Bone("backKnee_R", s.root, Vector3(0.15f, -0.3f, -0.1f)), Vector3(0, -0.25f, 0.05f));
        Bone("frontAnkle_L", Bone("frontKnee_L", s.chest, Vector3(-0.15f, -0.4f, 0)), Vector3(0, -0.2f, 0));
        Bone("frontAnkle_R", Bone("frontKnee_R", s.chest, Vector3(0.15f, -0.4f, 0)), Vector3(0, -0.2f, 0));
    } else if (family == Family::TwoLegged) {
        Bone("Knee_L", s.root, Vector3(-0.12f, -0.3f, 0));
        Bone("Knee_R", s.root, Vector3(0.12f, -0.3f, 0));
    }
    return s;
}

// The action assets, with their default tunings.
template <class A>
std::shared_ptr<const CharacterAction> ActionAsset() {
    // One static per action class, so pets share the asset. It is const because a change made for
    // one pet would reach the others.
    static const std::shared_ptr<const CharacterAction> asset = std::make_shared<const A>();
    return asset;
}

// The response is a straight line from atZero at input 0 to atOne at input 1. With 0.2 and 0.9, an
// input of 0.5 gives 0.55.
Consideration Consider(ConsiderationInputType input, float atZero, float atOne) {
    Consideration c;
    c.InputType = input;
    c.ResponseCurve = engine::AnimationCurve::Linear(0.0f, atZero, 1.0f, atOne);
    return c;
}

CharacterTrait Trait(TraitType type, float from, float to, float refillTime) {
    CharacterTrait trait;
    trait.Name = EnumUtils::ToString(type);
    trait.Type = type;
    trait.StartValueRange = engine::Vector2(from, to);
    trait.RefillTime = refillTime;
    return trait;
}

// The pets' mind: wandering wins about four passes in five (its repeat reduction lets a rest
// through), a pending investigation or reaction (its trait at 1) beats both.
void SetUpBrain(CharacterBrain& brain) {
    using In = ConsiderationInputType;
    brain.ChangeWaitRange = engine::Vector2(0.2f, 0.6f);
    brain.WaitRange = engine::Vector2(3.0f, 6.0f);
    // CURIOUS and REACTIVE start at exactly 0, and the curves below map 0 to 0, so they speak for
    // investigating and reacting only once something raises the trait.
    brain.Traits = {
        Trait(TraitType::ACTIVE, 0.4f, 0.8f, 0.0f),    Trait(TraitType::SLEEPY, 0.5f, 1.0f, 30.0f),
        Trait(TraitType::RESTLESS, 0.5f, 1.0f, 20.0f), Trait(TraitType::CURIOUS, 0.0f, 0.0f, 0.0f),
        Trait(TraitType::PLAYFUL, 0.2f, 0.6f, 30.0f),  Trait(TraitType::REACTIVE, 0.0f, 0.0f, 0.0f),
    };
    ActionDecider idle;
    idle.Name = "Idle";
    idle.ActionDefinition = ActionAsset<IdleAction>();
    idle.Weight = 0.6f;
    // Both curves stay at 0.2 or more between inputs 0 and 1, so a wide-awake pet or a repeated
    // rest lowers the appeal of idling without wiping it out.
    idle.Considerations = {Consider(In::TRAIT_SLEEPY, 0.2f, 0.9f), Consider(In::REPEAT_REDUCTION, 0.2f, 1.0f)};
    ActionDecider wander;
    wander.Name = "Wander";
    wander.ActionDefinition = ActionAsset<WanderAction>();
    wander.Considerations = {Consider(In::TRAIT_RESTLESS, 0.5f, 0.9f), Consider(In::REPEAT_REDUCTION, 0.2f, 1.0f)};
    ActionDecider investigate;
    investigate.Name = "Investigate";
    investigate.ActionDefinition = ActionAsset<InvestigateAction>();
    investigate.Weight = 3.0f;
    investigate.RequiresTargets = true;
    // The distance curve falls from 1 to 0.5, so a high distance input halves the response but
    // does not rule the target out.
    investigate.Considerations = {Consider(In::TRAIT_CURIOUS, 0.0f, 1.0f), Consider(In::INVESTIGATE_DIST, 1.0f, 0.5f)};
    ActionDecider react;
    react.Name = "React";
    react.ActionDefinition = ActionAsset<ReactAction>();
    // Heavier than investigate's 3, which puts a reaction ahead when both traits are at 1.
    react.Weight = 4.0f;
    react.RequiresTargets = true;
    react.Considerations = {Consider(In::TRAIT_REACTIVE, 0.0f, 1.0f)};
    // Emptied first, so setting up the same brain again would not double the deciders.
    brain.ActionDeciders.clear();
    brain.ActionDeciders.push_back(std::move(idle));
    brain.ActionDeciders.push_back(std::move(wander));
    brain.ActionDeciders.push_back(std::move(investigate));
    brain.ActionDeciders.push_back(std::move(react));
}

// The catalogue runs the lambda later, possibly many times, so it holds its own copies of the id
// and family. The parent is passed in when an object is made.
bool RegisterAll() {
    for (const PetTemplates::Row& row : PetTemplates::Rows()) {
        const std::string id = row.Id;
        const Family family = row.Skeleton;
        engine::ContentCatalog::AddStandardTemplate(
            row.Asset, [id, family](Transform* parent) { return PetTemplates::Build(id, family, parent); });
    }
    return true;
}

// Initialising this constant does the registration. It can rely on Rows whatever the order of
// other globals, because the list there is a function-local static, built on first call.
const bool kRegistered = RegisterAll();

// One state machine for every pet, built once.
std::shared_ptr<const engine::AnimatorController> PetStateMachineController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = PetStateMachine::Build();
    return controller;
}

}  // namespace

// The asset string is the key under which the template is registered, and PetBuilder loads by the
// Asset of its PetsData row, so the two must agree. The key need not follow the id: siamese uses
// Pet_SiameseCat. A new pet needs a row here as well as one in the table.
const std::vector<PetTemplates::Row>& PetTemplates::Rows() {
    static const std::vector<Row> rows = [] {
        const Family F = Family::FourLegged, T = Family::TwoLegged, S = Family::Sea;
        return std::vector<Row>{
            {"terrier", "Pet_Terrier", F},       {"poodle", "Pet_Poodle", F},
            {"dalmatian", "Pet_Dalmatian", F},   {"beagle", "Pet_Beagle", F},
            {"husky", "Pet_Husky", F},           {"corgi", "Pet_Corgi", F},
            {"pug", "Pet_Pug", F},               {"kitten", "Pet_Kitten", F},
            {"siamese", "Pet_SiameseCat", F},    {"persian", "Pet_PersianCat", F},
            {"bunny", "Pet_Bunny", F},           {"hamster", "Pet_Hamster", F},
            {"pony", "Pet_Pony", F},             {"parrot", "Pet_Parrot", T},
            {"glitterkitty", "Pet_GlitterKitty", F},
            {"lion", "Pet_Lion", F},             {"tiger", "Pet_Tiger", F},
            {"elephant", "Pet_Elephant", F},     {"giraffe", "Pet_Giraffe", F},
            {"zebra", "Pet_Zebra", F},           {"hippo", "Pet_Hippo", F},
            {"cheetah", "Pet_Cheetah", F},       {"meerkat", "Pet_Meerkat", T},
            {"monkey", "Pet_Monkey", T},         {"bison", "Pet_Bison", F},
            {"boar", "Pet_Boar", F},             {"rhino", "Pet_Rhino", F},
            {"welko", "Pet_Welko", F},           {"unicorn", "Pet_Unicorn", F},
            {"dragon", "Pet_Dragon", F},         {"pegasus", "Pet_Pegasus", F},
            {"griffin", "Pet_Griffin", F},       {"phoenix", "Pet_Phoenix", T},
            {"yeti", "Pet_Yeti", T},             {"fairyfox", "Pet_FairyFox", F},
            {"moonbunny", "Pet_MoonBunny", F},   {"jackalope", "Pet_Jackalope", F},
            {"cloudpup", "Pet_CloudPup", F},     {"crystalunicorn", "Pet_CrystalUnicorn", F},
            {"dolphin", "Pet_Dolphin", S},       {"seal", "Pet_Seal", S},
            {"otter", "Pet_Otter", S},           {"penguin", "Pet_Penguin", T},
            {"walrus", "Pet_Walrus", S},         {"narwhal", "Pet_Narwhal", S},
            {"turtle", "Pet_Turtle", S},         {"seahorse", "Pet_Seahorse", S},
            {"orca", "Pet_Orca", S},             {"pufferfish", "Pet_Pufferfish", S},
            {"octopus", "Pet_Octopus", S},       {"manatee", "Pet_Manatee", S},
        };
    }();
    return rows;
}

GameObject* PetTemplates::Build(const std::string& id, Family family, Transform* parent) {
    GameObject* root = GameObject::Create(id, parent);
    root->SetActive(false);  // woken below, with every field set
    Transform* t = root->transform();
    // The animated model: its clips bob and sway it under the root, which the agent moves.
    GameObject* modelObject = GameObject::Create("Model", t);
    Transform* model = modelObject->transform();
    modelObject->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(PetStateMachineController());
    const Skeleton bones = BuildSkeleton(family, model);

    auto* body = Skin("Body", model, Vector3(0.6f, 0.6f, 1.0f), Vector3(0, 0.6f, 0), 1);
    // Two slots, because the controller is told below that the pet's material belongs in slot 1.
    // PetBuilder replaces that slot with the skin material and leaves slot 0 as made here.
    auto* eyeLeft = Skin("Eyelid_L", model, Vector3(0.1f, 0.05f, 0.05f), Vector3(-0.1f, 1.05f, 0.45f), 2);
    auto* eyeRight = Skin("Eyelid_R", model, Vector3(0.1f, 0.05f, 0.05f), Vector3(0.1f, 1.05f, 0.45f), 2);

    GameObject* wash = GameObject::Create("WashCollider", t);
    auto* capsule = wash->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter(Vector3(0, 0.6f, 0));
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.2f);
    capsule->SetDirection(2);

    GameObject* shadow = GameObject::Create("Shadow", t);
    shadow->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(1.0f, 0.8f));
    shadow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(engine::Shader::Find("Unlit/Color"), "PetShadow"));
    // Raised by 0.01 so that it does not flicker against a floor at height 0; the quarter turn
    // below lays the upright quad flat.
    shadow->transform()->SetLocalPosition(Vector3(0, 0.01f, 0));
    shadow->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(1.5f);
    agent->SetRadius(0.4f);
    agent->SetHeight(1.0f);
    auto* animation = root->AddComponent<PetAnimatorController>();
    auto* brain = root->AddComponent<CharacterBrain>();
    SetUpBrain(*brain);
    auto* drag = root->AddComponent<PetDrag>();
    auto* object = root->AddComponent<SceneObject>();
    object->Id = id;
    object->Movable = drag;
    // The touch collider: a trigger box on the root, on the layer the scroll scene's ray sees.
    const int touchLayer = engine::LayerMask::NameToLayer("SceneObject");
    // An unknown layer name gives a negative number, in which case the object keeps the layer it
    // has.
    if (touchLayer >= 0) root->SetLayer(touchLayer);
    auto* touch = root->AddComponent<engine::BoxCollider>();
    // A trigger can be hit by a touch ray without pushing other bodies. Centre 0.6 and height 1.2
    // make the box reach from the pet's feet at 0 up to 1.2.
    touch->SetIsTrigger(true);
    touch->SetCenter(Vector3(0, 0.6f, 0));
    touch->SetSize(Vector3(0.9f, 1.2f, 0.9f));
    object->ObjCollider = touch;
    auto* click = root->AddComponent<SceneClickable>();

    auto* pet = root->AddComponent<PetController>();
    // PetBuilder uses this id to find the cache entry, the catalogue row and the skin file, so it
    // has to equal the row's id. A different value would keep CountDown from finding the
    // template's count.
    pet->Id = id;
    pet->AnimationController = animation;
    pet->NavMeshAgent = agent;
    pet->Brain = brain;
    pet->Object = object;
    pet->BodySkin = body;
    pet->LeftEyeSkin = eyeLeft;
    pet->RightEyeSkin = eyeRight;
    pet->LeftEyeMaterialIndex = 1;
    pet->RightEyeMaterialIndex = 1;
    pet->Shadow = shadow;
    pet->WashCollider = capsule;
    pet->SkeletonRoot = model->Find("Skeleton");
    pet->headBone = bones.head;
    pet->bodyFrontBone = bones.chest;
    pet->backBone = bones.spine;
    // These are templates, not live effects. Building a pet creates no particles; an effect object
    // comes into being when a template is instantiated.
    pet->tierTwoEffect = TierTwoEffect();
    pet->tierThreeEffect = TierThreeEffect();
    pet->tierThreeGlowHeadEffect = GlowHeadEffect();
    pet->tierThreeGlowJointEffect = GlowJointEffect();
    // Captures a Ref, so a click that arrives once the pet is gone does nothing.
    click->Action = [petRef = engine::Ref<PetController>(pet)] {
        if (petRef) petRef->SelectHabitatPet();
    };
    // Comes last, so that components woken by it find the controller's links, the collider and the
    // click action already in place.
    root->SetActive(true);
    return root;
}

// The template is created on the first call and then shared by later ones. Its lambda builds a new
// glow and sparkle for the parent it is given.
std::shared_ptr<engine::ObjectTemplate> PetTemplates::TierTwoEffect() {
    static const auto effect = engine::ObjectTemplate::Create(
        "FX_Pet_Tier_2", [](Transform* parent) { return MainEffect("FX_Pet_Tier_2", parent); });
    return effect;
}

std::shared_ptr<engine::ObjectTemplate> PetTemplates::TierThreeEffect() {
    static const auto effect = engine::ObjectTemplate::Create(
        "FX_Pet_Tier_3", [](Transform* parent) { return MainEffect("FX_Pet_Tier_3", parent); });
    return effect;
}

// Order 2 puts this glow above the main effect, whose parts use 0 and 1.
std::shared_ptr<engine::ObjectTemplate> PetTemplates::GlowHeadEffect() {
    static const auto effect = engine::ObjectTemplate::Create(
        "FX_Pet_Glow_Head", [](Transform* parent) { return Emitter("FX_Pet_Glow_Head", parent, "Particles/Additive", 2); });
    return effect;
}

std::shared_ptr<engine::ObjectTemplate> PetTemplates::GlowJointEffect() {
    static const auto effect = engine::ObjectTemplate::Create(
        "FX_Pet_Glow_Joint", [](Transform* parent) { return Emitter("FX_Pet_Glow_Joint", parent, "Particles/Additive", 2); });
    return effect;
}

// Has to run before the builder makes pets that rely on these defaults. PetMaterial serves as a
// pattern that ApplyNewSkin copies for a pet, so changing it later does not reach pets already
// built. If the default skin stays null, DefaultSkin creates a white one when it is first needed.
void PetTemplates::SetUpBuilder(PetBuilder& builder) {
    builder._defaultPetId = kDefaultPetId;
    builder.PetMaterial = engine::Material::Create(engine::Shader::Find("Pets/Surface"), "PetMaterial");
    builder.DefaultPetTexture = engine::Resources::Load<engine::Texture2D>(kDefaultSkinPath);
}
