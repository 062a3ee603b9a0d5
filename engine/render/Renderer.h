#pragma once
// Renderer: the base of everything the cameras draw in the world (MeshRenderer,
// SkinnedMeshRenderer, SpriteRenderer, SpriteMask, TextMesh's renderer and the particle
// renderers). It holds material slots, an optional property block, its place among 2D
// renderers (sorting layer and order) and its world bounds; its object's layer picks the
// cameras that draw it.
//
// sharedMaterials are the materials as given (shared with others). materials() gives the
// renderer's own copies: the first call copies every shared slot once, named as the original
// plus " (Instance)", and puts the copies in the slots; later calls return the same copies.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null.
    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    // Copies the renderer's block into `out` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }

    // Default "Default".
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& layer) { _sortingLayerName = layer; }
    // Higher draws later (on top) within the sorting layer. Default 0.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // World-space bounds of what it draws (empty at its position when it draws nothing).
    virtual Bounds bounds() const;
    // The material's class name for listings ("MeshRenderer"...).
    virtual std::string TypeLabel() const { return "Renderer"; }

    // The enabled renderers of the running engine, in the order they were enabled.
    static std::vector<Renderer*> allEnabled();
    // Whether an enabled renderer's object is on a layer the camera renders.
    static bool AnyEnabledSeenBy(const Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _ownCopies;
    MaterialPropertyBlock _block;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
