// The content keys of the tier look: the emissive pet material and the tier particle templates.

#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "pets/builder/PetTemplates.h"

namespace {

// Puts one material and two particle templates into the catalogue, each as a lambda that builds
// it. The template lambdas pass the parent on to Instantiate, so the new effect hangs under the
// caller's transform.
bool AddTierAssets() {
    engine::ContentCatalog::AddStandardAsset<engine::Material>("PetSurfaceShader_Emissive", [] {
        auto material = engine::Material::Create(engine::Shader::Find("Pets/Surface"), "PetSurfaceShader_Emissive");
        material->SetFloat("_EmissionPower", 0.2f);
        return material;
    });
    engine::ContentCatalog::AddStandardTemplate("FX_Pet_Tier_2", [](engine::Transform* parent) {
        return PetTemplates::TierTwoEffect()->Instantiate(parent);
    });
    engine::ContentCatalog::AddStandardTemplate("FX_Pet_Tier_3", [](engine::Transform* parent) {
        return PetTemplates::TierThreeEffect()->Instantiate(parent);
    });
    return true;
}

// Initialising this constant is what runs the registration, during static initialisation; the
// returned true only gives it a value.
const bool kTierAssets = AddTierAssets();

}  // namespace
