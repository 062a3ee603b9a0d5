/*
 * Fills the part's two renderer lists from its object's children at Awake, clearing them first so
 * that a repeated call leaves no duplicates.
 */
#include "pets/parts/PetPart.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

void PetPart::Awake() {
    MeshRenderers.clear();
    SkinnedMeshRenderers.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) MeshRenderers.emplace_back(r);
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        SkinnedMeshRenderers.emplace_back(r);
}
