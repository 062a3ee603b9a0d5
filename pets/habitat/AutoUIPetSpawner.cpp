#include "pets/habitat/AutoUIPetSpawner.h"

#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetController.h"

void AutoUIPetSpawner::Awake() {
    PetBuilder* builder = Manager::PetBuilder();
    if (ManagerDirector::Inst() == nullptr || builder == nullptr) return;
    engine::Ref<AutoUIPetSpawner> self(this);
    builder->StartRoutine(builder->InstantiatePet(
        PetId, transform(), engine::Vector3::Zero(),
        [self](PetController* pet) {
            if (pet == nullptr || !self) return;
            self->_pet = pet;
            if (auto* look = pet->GetComponent<HeadLookController>()) look->SetEnabled(false);
            pet->transform()->SetLocalScale(engine::Vector3(self->Scale, self->Scale, self->Scale));
            for (engine::SkinnedMeshRenderer* skin : pet->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
                skin->gameObject()->SetLayer(kUILayer);
            pet->EnablePetCollider(false);
            pet->gameObject()->SetActive(false);
            pet->gameObject()->SetActive(true);
        },
        false, false));
}
