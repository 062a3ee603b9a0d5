#pragma once
// The base body of a part-based pet: part objects (PetPart) and accessories (PetAccessory) are
// attached at its bone sockets, and its material instances carry the skin. It builds nothing
// when created: nothing fills its socket-name table or calls InitBoneMap, so until someone does,
// socket lookups find nothing and it holds only the accessories given to it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/MultiMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "pets/live/PetMaterialType.h"
#include "pets/live/PetSocket.h"
#include "pets/parts/PetDefinition.h"
#include "pets/parts/PetPartType.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
class Transform;
}  // namespace engine
class PetAccessory;
class PetPart;
enum class AccessoryType : int32_t;

class PetBase : public engine::Component {
public:
    PetDefinition PetDef;
    engine::Ref<engine::Transform> SkeletonRoot;
    engine::Ref<engine::Transform> MeshParent;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> SkinnedMeshRenderers;
    std::shared_ptr<engine::Material> HeadMatDefinition, FaceMatDefinition, BodyMatDefinition, EyesMatDefinition;
    std::shared_ptr<engine::Material> HeadMatInstance, FaceMatInstance, BodyMatInstance, EyesMatInstance;
    // Bone name to socket; empty unless someone fills it.
    std::map<std::string, PetSocket> _socketNameMap;

    engine::Transform* GetSocketTransform(PetSocket socket) const;
    engine::Transform* FindBone(const std::string& name) const;
    // Builds the bone and socket maps from _socketNameMap, as the live pet does.
    void InitBoneMap();

    void AddPart(PetPart* part);
    void AddAccessory(PetAccessory* accessory);
    void RemoveAccessory(PetAccessory* accessory);
    void RemoveAccessory(const std::string& accessoryId);
    void RemoveAccessoriesOfType(AccessoryType type);
    void GetAccessories(std::vector<PetAccessory*>& out) const;
    void GetAccessoryIds(std::vector<std::string>& out) const;
    void GetAccessoryPartsForId(const std::string& accessoryId, std::vector<PetAccessory*>& out) const;

    void SetSkinTexture(std::shared_ptr<engine::Texture> texture);
    std::shared_ptr<engine::Texture> SkinTexture() const { return _skinTexture; }

    // HEAD, FACE and BODY act on their instances; other types give none and do nothing.
    std::shared_ptr<engine::Material> GetMaterial(PetMaterialType type) const;
    void SetMaterialBaseTexture(PetMaterialType type, std::shared_ptr<engine::Texture> texture);
    void SetMaterialBaseColor(PetMaterialType type, const engine::Color& color);
    void SetMaterialOverlayFade(PetMaterialType type, float fade);
    void SetMaterialOverlayTexture(PetMaterialType type, std::shared_ptr<engine::Texture> texture);

    // The renderers recorded under a part type.
    std::vector<engine::Ref<engine::Renderer>> PartRenderers(PetPartType type);

private:
    void AddSocketPart(PetPart& part, engine::Renderer* renderer);
    void AddSkinnedPart(PetPart& part, engine::SkinnedMeshRenderer* renderer);
    void ReassignMaterials(engine::Renderer* renderer) const;
    void ShowParts(const PetAccessory& accessory, bool shown);

    std::map<std::string, engine::Ref<engine::Transform>> _boneMap;
    std::map<PetSocket, engine::Ref<engine::Transform>> _socketTransformMap;
    MultiMap<PetPartType, engine::Ref<engine::Renderer>> _partMeshMap;
    std::shared_ptr<engine::Texture> _skinTexture;
    std::vector<engine::Ref<PetAccessory>> _accessories;
};
