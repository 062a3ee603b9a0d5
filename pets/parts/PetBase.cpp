/*
 * Attaches parts and accessories to a skeleton and keeps a record of what was attached.
 * InitBoneMap has to run before parts are added, with _socketNameMap already filled, because
 * sockets and bones are looked up in the maps it builds. Added parts record their renderers by
 * part type, and accessories use that record to hide what they cover, so a part should be in place
 * before the accessory that hides it. Skin and overlays are written to the material instances, so
 * one change reaches the renderers that were switched to them.
 */
#include "pets/parts/PetBase.h"

#include <algorithm>

#include "content/tables/AccessoriesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pets/live/PetBoneMaps.h"
#include "pets/parts/PetAccessory.h"
#include "pets/parts/PetPart.h"

// Null means the socket is not mapped, and callers differ on it: AddSocketPart leaves the renderer
// out, while AddAccessory falls back to MeshParent.
engine::Transform* PetBase::GetSocketTransform(PetSocket socket) const {
    auto it = _socketTransformMap.find(socket);
    return it == _socketTransformMap.end() ? nullptr : it->second.Get();
}

engine::Transform* PetBase::FindBone(const std::string& name) const {
    auto it = _boneMap.find(name);
    return it == _boneMap.end() ? nullptr : it->second.Get();
}

void PetBase::InitBoneMap() {
    // Without a SkeletonRoot the search starts at this object's own transform.
    PetBoneMaps::Build(SkeletonRoot ? SkeletonRoot.Get() : transform(), _socketNameMap, _boneMap, _socketTransformMap);
}

// --- parts ----------------------------------------------------------------------------------------

void PetBase::AddPart(PetPart* part) {
    if (part == nullptr) return;
    // A part may carry both kinds of mesh: the plain ones hang from a single socket, the skinned
    // ones are bound to this body's bones.
    for (const auto& renderer : part->MeshRenderers)
        if (renderer) AddSocketPart(*part, renderer.Get());
    for (const auto& renderer : part->SkinnedMeshRenderers)
        if (renderer) AddSkinnedPart(*part, renderer.Get());
}

void PetBase::AddSocketPart(PetPart& part, engine::Renderer* renderer) {
    engine::Transform* socket = GetSocketTransform(part.TargetSocket);
    // The renderer stays where it was and is not recorded, so hiding its part type later does not
    // affect it.
    if (socket == nullptr) return;
    renderer->transform()->SetParent(socket, false);
    renderer->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    ReassignMaterials(renderer);
    _partMeshMap.Add(part.PartType, engine::Ref<engine::Renderer>(renderer));
}

void PetBase::AddSkinnedPart(PetPart& part, engine::SkinnedMeshRenderer* renderer) {
    if (MeshParent) {
        renderer->transform()->SetParent(MeshParent.Get(), false);
        renderer->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // A skinned mesh refers to its bones by their place in this list, so entries are replaced
    // where they stand and not removed or reordered. Names link the part's bones to this body's;
    // an entry without a match is logged and becomes null, and the rest are still bound.
    std::vector<engine::Ref<engine::Transform>> bones = renderer->bones();
    for (auto& bone : bones) {
        const std::string name = bone ? bone->name() : std::string();
        engine::Transform* match = FindBone(name);
        if (match == nullptr) engine::Log::Error("Couldn't find matching base bone for skinned PetPart! Bone: " + name);
        bone = match;
    }
    renderer->SetBones(std::move(bones));
    ReassignMaterials(renderer);
    _partMeshMap.Add(part.PartType, engine::Ref<engine::Renderer>(renderer));
}

void PetBase::ReassignMaterials(engine::Renderer* renderer) const {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    const std::pair<const std::shared_ptr<engine::Material>*, const std::shared_ptr<engine::Material>*> pairs[] = {
        {&HeadMatDefinition, &HeadMatInstance},
        {&FaceMatDefinition, &FaceMatInstance},
        {&BodyMatDefinition, &BodyMatInstance},
        {&EyesMatDefinition, &EyesMatInstance},
    };
    // Works on a local copy of the list, which takes effect when it is set back at the end. A slot
    // that matches no definition keeps its own material.
    for (auto& material : materials) {
        if (!material) continue;
        for (const auto& [definition, instance] : pairs) {
            // Compared by name, not by pointer, so a part may bring its own material object as
            // long as the name agrees.
            if (*definition && material->name() == (*definition)->name()) {
                // The slot takes the instance as it is now, so the instances must be set before
                // parts are added; replacing one later does not reach renderers already handled.
                material = *instance;
                break;
            }
        }
    }
    renderer->SetSharedMaterials(std::move(materials));
}

// Returns a copy, so the caller can go through it while parts are being added.
std::vector<engine::Ref<engine::Renderer>> PetBase::PartRenderers(PetPartType type) { return _partMeshMap[type]; }

// --- accessories ---------------------------------------------------------------------------------

void PetBase::ShowParts(const PetAccessory& accessory, bool shown) {
    // Renderers are disabled, not detached, so they stay on record and can be enabled again when
    // the accessory comes off.
    for (PetPartType type : accessory.PartsToHide)
        for (const auto& renderer : _partMeshMap[type])
            if (renderer) renderer->SetEnabled(shown);
}

void PetBase::AddAccessory(PetAccessory* accessory) {
    if (accessory == nullptr) return;
    // Recorded before a place is found for it, so an accessory that finds none can still be
    // queried and removed.
    _accessories.emplace_back(accessory);
    engine::Transform* target = GetSocketTransform(accessory->TargetSocket);
    // When MeshParent is unset as well, the accessory keeps its present parent and position.
    if (target == nullptr) target = MeshParent.Get();
    if (target != nullptr) {
        accessory->transform()->SetParent(target, false);
        accessory->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    ShowParts(*accessory, false);
    if (accessory->TextureOverlay) {
        if (auto material = GetMaterial(accessory->TextureOverlayType)) {
            material->SetTexture("_OverlayTex", accessory->TextureOverlay);
            // Starts the new overlay at fade 0, so a value left by an earlier one does not carry
            // over; SetMaterialOverlayFade changes it afterwards.
            material->SetFloat("_OverlayFade", 0.0f);
        }
    }
}

void PetBase::RemoveAccessory(PetAccessory* accessory) {
    if (accessory == nullptr) return;
    // Undoes AddAccessory: the parts are shown, the overlay is cleared and the entry is dropped.
    // The object is destroyed last because the earlier steps still read from the accessory.
    ShowParts(*accessory, true);
    if (accessory->TextureOverlay) {
        if (auto material = GetMaterial(accessory->TextureOverlayType)) {
            material->SetTexture("_OverlayTex", nullptr);
            material->SetFloat("_OverlayFade", 0.0f);
        }
    }
    _accessories.erase(std::remove(_accessories.begin(), _accessories.end(), engine::Ref<PetAccessory>(accessory)),
                       _accessories.end());
    engine::Object::Destroy(accessory->gameObject());
}

void PetBase::RemoveAccessory(const std::string& accessoryId) {
    // RemoveAccessory erases from _accessories, which would invalidate a loop running over that
    // list, so the loop runs over a copy. Several accessory objects may share an id, and each
    // match is removed.
    const std::vector<engine::Ref<PetAccessory>> copy = _accessories;
    for (const auto& accessory : copy)
        if (accessory && accessory->AccessoryId() == accessoryId) RemoveAccessory(accessory.Get());
}

void PetBase::RemoveAccessoriesOfType(AccessoryType type) {
    // Copied for the same reason as in removal by id.
    const std::vector<engine::Ref<PetAccessory>> copy = _accessories;
    for (const auto& accessory : copy)
        if (accessory && accessory->AccessoryType() == type) RemoveAccessory(accessory.Get());
}

// Adds to the end of out without clearing it, as the two queries below also do, so a caller that
// reuses a list must empty it first.
void PetBase::GetAccessories(std::vector<PetAccessory*>& out) const {
    for (const auto& accessory : _accessories)
        if (accessory) out.push_back(accessory.Get());
}

void PetBase::GetAccessoryIds(std::vector<std::string>& out) const {
    // Several objects may share an id, but each id is added once, in the order first met: a, b, a
    // gives a, b. Searching this list instead of out keeps entries the caller already had from
    // suppressing an id.
    std::vector<std::string> seen;
    for (const auto& accessory : _accessories) {
        if (!accessory) continue;
        const std::string& id = accessory->AccessoryId();
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        out.push_back(id);
    }
}

void PetBase::GetAccessoryPartsForId(const std::string& accessoryId, std::vector<PetAccessory*>& out) const {
    for (const auto& accessory : _accessories)
        if (accessory && accessory->AccessoryId() == accessoryId) out.push_back(accessory.Get());
}

// --- skin and materials ---------------------------------------------------------------------------

void PetBase::SetSkinTexture(std::shared_ptr<engine::Texture> texture) {
    _skinTexture = texture;
    // Only head and body take the skin; the face and eyes instances are left alone. The list
    // copies pointers, so the shared materials themselves are changed.
    for (const auto& material : {HeadMatInstance, BodyMatInstance}) {
        if (!material) continue;
        if (texture) {
            material->SetTexture("_MainTex", texture);
            // White replaces the base colour that an earlier call without a texture may have set
            // here.
            material->SetColor("_Color", engine::Color::White());
        } else {
            material->SetColor("_Color", PetDef.GetBaseColor());
        }
    }
}

std::shared_ptr<engine::Material> PetBase::GetMaterial(PetMaterialType type) const {
    switch (type) {
        case PetMaterialType::HEAD: return HeadMatInstance;
        case PetMaterialType::FACE: return FaceMatInstance;
        case PetMaterialType::BODY: return BodyMatInstance;
        default: return nullptr;
    }
}

void PetBase::SetMaterialBaseTexture(PetMaterialType type, std::shared_ptr<engine::Texture> texture) {
    // As in the setters below, a type whose instance is unset is skipped silently.
    if (auto material = GetMaterial(type)) material->SetTexture("_MainTex", std::move(texture));
}

void PetBase::SetMaterialBaseColor(PetMaterialType type, const engine::Color& color) {
    if (auto material = GetMaterial(type)) material->SetColor("_Color", color);
}

void PetBase::SetMaterialOverlayFade(PetMaterialType type, float fade) {
    if (auto material = GetMaterial(type)) material->SetFloat("_OverlayFade", fade);
}

void PetBase::SetMaterialOverlayTexture(PetMaterialType type, std::shared_ptr<engine::Texture> texture) {
    if (auto material = GetMaterial(type)) material->SetTexture("_OverlayTex", std::move(texture));
}
