// The catalogue templates of the five wand effects, made in code: "FX_Wand_" + name + "_Spawn"
// (placed once per cell) and "_Follow" (trailing the finger). Sparkles, bubbles and confetti are
// particles; stars pick one of three variants and one of two twinkles by their cell; hearts are a
// skeleton that pops in ("start") and then bobs ("loop"). Every follow effect is particles.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "painting/surfaces/ParticleSpawnEffect.h"
#include "painting/surfaces/RandomizedEffect.h"
#include "painting/surfaces/SpineEffect.h"
#include "pets/props/SpineUtil.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Size, Speed and Lifetime are upper ends: AddParticles gives each a range reaching up to them.
// The constants further down fill the fields by position, so a new or moved field shifts their
// numbers.
struct ParticleLook {
    Color Low;
    Color High;
    float Size;
    float Rate;      // a second; 0 for a single burst
    int Burst;       // particles of the burst at the start
    float Speed;
    float Lifetime;
    float Gravity;
};

// Turns a look into a configured system on the object. With kSparkles, sizes run from 6 to 10,
// speeds from 6 to 12 and lifetimes from 0.84 to 1.2, since the lower ends are 0.6, 0.5 and 0.7 of
// the given values.
engine::ParticleSystem* AddParticles(GameObject* object, const ParticleLook& look) {
    auto* system = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::MainModule& main = system->main();
    main.startColor = engine::MinMaxGradient(look.Low, look.High);
    main.startSize = engine::MinMaxCurve(look.Size * 0.6f, look.Size);
    main.startSpeed = engine::MinMaxCurve(look.Speed * 0.5f, look.Speed);
    main.startLifetime = engine::MinMaxCurve(look.Lifetime * 0.7f, look.Lifetime);
    main.gravityModifier = look.Gravity;
    // kTrail, at 30 a second living at most 0.6 seconds, keeps about 18 particles alive, well
    // under this cap; a much higher Rate or Lifetime would reach it.
    main.maxParticles = 60;
    system->emission().rateOverTime = look.Rate;
    // The burst fires at time 0. A look with Burst 0, such as kTrail, gets none and shows
    // particles only as its rate brings them.
    if (look.Burst > 0) system->emission().bursts.emplace_back(0.0f, static_cast<float>(look.Burst));
    system->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    system->shape().radius = look.Size;
    // The renderer is looked up, not added, and a missing one is passed over. The material is made
    // per call and named after the object that carries the particles.
    if (auto* renderer = object->GetComponent<engine::ParticleSystemRenderer>())
        renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Particles/Alpha Blended"), object->name()));
    return system;
}

// A particle effect that takes its cell's order (its renderers lifted four rows).
GameObject* BuildParticleSpawn(const std::string& name, const ParticleLook& look, Transform* parent) {
    // The effect component sits on the root and the particles on a child, while BuildFollow puts
    // them on the root itself.
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<ParticleSpawnEffect>();
    AddParticles(GameObject::Create("Particles", root->transform()), look);
    return root;
}

GameObject* BuildFollow(const std::string& name, const ParticleLook& look, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    AddParticles(root, look);
    return root;
}

std::shared_ptr<engine::ObjectTemplate> ParticleTemplate(const std::string& name, const ParticleLook& look) {
    // The name and look are captured by value: BuildStars passes looks that are its own locals,
    // and the template may be built after it has returned.
    return engine::ObjectTemplate::Create(name, [name, look](Transform* parent) { return BuildParticleSpawn(name, look, parent); });
}

const ParticleLook kSparkles{{1.0f, 0.95f, 0.6f, 1}, {1.0f, 1.0f, 1.0f, 1}, 10.0f, 6.0f, 8, 12.0f, 1.2f, 0.0f};
// Gravity is negative here and positive for the confetti, so the two are pulled in opposite
// directions.
const ParticleLook kBubbles{{0.6f, 0.85f, 1.0f, 0.8f}, {0.85f, 0.95f, 1.0f, 0.9f}, 16.0f, 2.0f, 3, 10.0f, 2.0f, -0.5f};
// Rate 0 leaves the burst of 14 as the only source of confetti.
const ParticleLook kConfetti{{0.95f, 0.3f, 0.4f, 1}, {0.3f, 0.6f, 1.0f, 1}, 8.0f, 0.0f, 14, 40.0f, 1.5f, 2.0f};
// Shared by the follow effects; AddWandEffects replaces Low with the effect's tint and leaves High
// white.
const ParticleLook kTrail{{1.0f, 0.9f, 0.5f, 1}, {1.0f, 1.0f, 1.0f, 1}, 8.0f, 30.0f, 0, 6.0f, 0.6f, 0.0f};

// Stars: three variants and two twinkles, the twinkle placed within 20 units of the cell's point.
GameObject* BuildStars(Transform* parent) {
    GameObject* root = GameObject::Create("FX_Wand_Stars_Spawn", parent);
    auto* effect = root->AddComponent<RandomizedEffect>();
    // Speed and Gravity 0 keep each star where it appears. One shows at once and the rate adds
    // another each second, so with lifetimes of 1.4 to 2 seconds successive stars overlap.
    const ParticleLook big{{1.0f, 0.85f, 0.2f, 1}, {1.0f, 0.95f, 0.5f, 1}, 22.0f, 1.0f, 1, 0.0f, 2.0f, 0.0f};
    const ParticleLook pink{{1.0f, 0.5f, 0.8f, 1}, {1.0f, 0.7f, 0.9f, 1}, 18.0f, 1.0f, 1, 0.0f, 2.0f, 0.0f};
    const ParticleLook blue{{0.4f, 0.7f, 1.0f, 1}, {0.7f, 0.9f, 1.0f, 1}, 16.0f, 1.0f, 1, 0.0f, 2.0f, 0.0f};
    const ParticleLook twinkle{{1.0f, 1.0f, 1.0f, 1}, {1.0f, 1.0f, 0.8f, 1}, 6.0f, 3.0f, 2, 2.0f, 0.8f, 0.0f};
    const ParticleLook glint{{1.0f, 0.9f, 0.6f, 1}, {1.0f, 1.0f, 1.0f, 1}, 4.0f, 5.0f, 0, 3.0f, 0.5f, 0.0f};
    effect->EffectPrefabs = {ParticleTemplate("FX_Wand_Star_Gold", big), ParticleTemplate("FX_Wand_Star_Pink", pink),
                             ParticleTemplate("FX_Wand_Star_Blue", blue)};
    effect->SubEffectPrefabs = {ParticleTemplate("FX_Wand_Star_Twinkle", twinkle), ParticleTemplate("FX_Wand_Star_Glint", glint)};
    effect->SubEffectOffsetRange = engine::Vector2(20.0f, 20.0f);
    return root;
}

// Hearts: a skeleton that pops in once and then bobs, at a speed between 0.8 and 1.2.
GameObject* BuildHearts(Transform* parent) {
    // Built on the first call and shared, read-only, by the hearts made afterwards.
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        auto skeleton = std::make_shared<engine::SkeletonData>("WandHeart");
        // These two names must match StartAnim and LoopAnim below, which refer to them as plain
        // strings.
        skeleton->AddAnimation("start", 0.4f);
        skeleton->AddAnimation("loop", 1.2f);
        return skeleton;
    }();
    GameObject* root = GameObject::Create("FX_Wand_Hearts_Spawn", parent);
    // SpineUtil reads its skeleton when it awakes: the object stays inactive until it is set.
    root->SetActive(false);
    GameObject* heart = GameObject::Create("Heart", root->transform());
    heart->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(24.0f, 24.0f));
    auto* look = heart->AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"), "WandHeart");
    material->SetColor("_Color", Color(0.95f, 0.3f, 0.5f, 1.0f));
    look->SetSharedMaterial(material);
    auto* skeleton = heart->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    auto* spine = root->AddComponent<SpineUtil>();
    spine->Animation = skeleton;
    auto* effect = root->AddComponent<SpineEffect>();
    effect->SpineUtil = spine;
    effect->StartAnim = "start";
    effect->LoopAnim = "loop";
    effect->SpeedRange = engine::Vector2(0.8f, 1.2f);
    // Comes last, once the skeleton data and the fields of both components are set; activating
    // earlier would let them awake on unset fields.
    root->SetActive(true);
    return root;
}

bool AddWandEffects() {
    using engine::ContentCatalog;
    ContentCatalog::AddStandardTemplate("FX_Wand_Sparkles_Spawn",
                                        [](Transform* p) { return BuildParticleSpawn("FX_Wand_Sparkles_Spawn", kSparkles, p); });
    ContentCatalog::AddStandardTemplate("FX_Wand_Bubbles_Spawn",
                                        [](Transform* p) { return BuildParticleSpawn("FX_Wand_Bubbles_Spawn", kBubbles, p); });
    ContentCatalog::AddStandardTemplate("FX_Wand_Confetti_Spawn",
                                        [](Transform* p) { return BuildParticleSpawn("FX_Wand_Confetti_Spawn", kConfetti, p); });
    ContentCatalog::AddStandardTemplate("FX_Wand_Stars_Spawn", &BuildStars);
    ContentCatalog::AddStandardTemplate("FX_Wand_Hearts_Spawn", &BuildHearts);
    struct Follow {
        const char* Name;
        Color Tint;
    };
    for (const Follow follow : {Follow{"Sparkles", {1.0f, 0.95f, 0.6f, 1}}, Follow{"Bubbles", {0.7f, 0.9f, 1.0f, 0.9f}},
                                Follow{"Hearts", {1.0f, 0.5f, 0.7f, 1}}, Follow{"Stars", {1.0f, 0.9f, 0.3f, 1}},
                                Follow{"Confetti", {0.6f, 0.5f, 1.0f, 1}}}) {
        const std::string key = std::string("FX_Wand_") + follow.Name + "_Follow";
        ParticleLook look = kTrail;
        look.Low = follow.Tint;
        // key and look are captured by value, since both end with this turn of the loop.
        ContentCatalog::AddStandardTemplate(key, [key, look](Transform* p) { return BuildFollow(key, look, p); });
    }
    return true;
}

// Registers the templates as a side effect of initialising a global. It must stay below kTrail,
// which AddWandEffects copies while it runs: globals of one file are initialised in their order of
// definition.
const bool kWandEffects = AddWandEffects();

}  // namespace
