// The catalogue templates of the feeding place's inventory: the treats ("Treat_" + name, a plain
// tinted model carrying PetTreat, a box collider and a rigid body, on the treat layer 16, named
// after its key) and the flavour effects ("FlavorFX_" +
// name, an empty effect object named after its key).

#include <memory>
#include <string>

#include "care/feed/PetTreat.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

// Registers a builder for each treat and flavour effect with the content catalogue. Two constants
// at the end run the registration during static initialisation, so no function here has to be
// called from outside. Each registration stores a closure under its key, and nothing is built
// until that closure is invoked with a parent.
struct TreatLook {
    const char* Name;
    engine::Color Tint;
};

engine::GameObject* BuildTreat(const std::string& key, const engine::Color& tint, engine::Transform* parent) {
    engine::GameObject* treat = engine::GameObject::Create(key, parent);
    treat->AddComponent<PetTreat>();
    treat->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(engine::Vector3(0.6f, 0.3f, 0.3f)));
    // A new material is made on every call, so the tint set below belongs to this treat and does
    // not recolour others.
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"), key);
    material->SetColor("_Color", tint);
    treat->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // Same size as the box mesh above; change both together, or touches and collisions no longer
    // match what is seen.
    treat->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.6f, 0.3f, 0.3f));
    treat->AddComponent<engine::Rigidbody>();
    treat->SetLayer(16);
    return treat;
}

bool AddTreats() {
    const TreatLook treats[] = {{"Bone", {0.96f, 0.93f, 0.85f, 1}},  {"Fish", {0.45f, 0.7f, 0.9f, 1}},
                                {"Cookie", {0.8f, 0.6f, 0.35f, 1}},  {"Carrot", {0.98f, 0.55f, 0.15f, 1}},
                                {"Donut", {0.95f, 0.55f, 0.75f, 1}}, {"Cupcake", {0.95f, 0.8f, 0.85f, 1}},
                                {"Pretzel", {0.7f, 0.45f, 0.2f, 1}}, {"Apple", {0.85f, 0.15f, 0.2f, 1}}};
    for (const TreatLook& look : treats) {
        const std::string key = std::string("Treat_") + look.Name;
        const engine::Color tint = look.Tint;
        // Key and tint are captured by value because the closure outlives this loop pass and the
        // local table.
        engine::ContentCatalog::AddStandardTemplate(key, [key, tint](engine::Transform* parent) { return BuildTreat(key, tint, parent); });
    }
    return true;
}

bool AddFlavorEffects() {
    for (const std::string flavor : {"Strawberry", "Blueberry", "Lemon", "Mint", "Grape", "Orange"}) {
        const std::string key = "FlavorFX_" + flavor;
        engine::ContentCatalog::AddStandardTemplate(key, [key](engine::Transform* parent) { return engine::GameObject::Create(key, parent); });
    }
    return true;
}

// The constants exist for their initialisers, which is why both functions return a bool. The keys
// are registered only if this object file is linked in.
const bool kTreats = AddTreats();
const bool kFlavors = AddFlavorEffects();

}  // namespace
