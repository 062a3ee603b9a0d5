/*
 * Holds a renderer's material slots and keeps the list of enabled renderers. Slots start out
 * shared; materials() swaps each for a private copy and marks it, and setting a slot's material
 * clears the mark. OnEnable and OnDisable maintain the list, and its readers skip entries whose
 * renderer is gone.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct EnabledRenderers : Service {
    std::vector<Ref<Renderer>> list;
};

}  // namespace

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // Every slot counts as shared again, so the next materials() call copies the new ones.
    _ownCopies.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _ownCopies.push_back(false);
    } else {
        _materials[0] = std::move(material);
        _ownCopies[0] = false;
    }
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    _ownCopies.resize(_materials.size(), false);
    for (size_t i = 0; i < _materials.size(); ++i) {
        if (_ownCopies[i] || !_materials[i]) continue;
        auto copy = Material::Copy(*_materials[i]);
        // The slot still holds the original here, so its name can be read: "Skin" gives "Skin
        // (Instance)".
        copy->SetName(_materials[i]->name() + " (Instance)");
        _materials[i] = std::move(copy);
        _ownCopies[i] = true;
    }
    return _materials;
}

std::shared_ptr<Material> Renderer::material() {
    // Copies every shared slot, not just the first.
    const auto& list = materials();
    return list.empty() ? nullptr : list.front();
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::Zero()); }

std::vector<Renderer*> Renderer::allEnabled() {
    std::vector<Renderer*> out;
    for (const auto& ref : Services::Get<EnabledRenderers>().list)
        if (Renderer* r = ref.Get()) out.push_back(r);
    return out;
}

bool Renderer::AnyEnabledSeenBy(const Camera& camera) {
    for (const auto& ref : Services::Get<EnabledRenderers>().list)
        if (const Renderer* r = ref.Get(); r && camera.IsLayerRendered(r->gameObject()->layer())) return true;
    return false;
}

// An override must call this, or allEnabled() and AnyEnabledSeenBy() miss the renderer. Enabling
// again after a disable puts it at the end of the order.
void Renderer::OnEnable() {
    auto& list = Services::Get<EnabledRenderers>().list;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Renderer>& r) { return !r; }), list.end());
    list.push_back(Ref<Renderer>(this));
}

void Renderer::OnDisable() {
    auto& list = Services::Get<EnabledRenderers>().list;
    Ref<Renderer> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Renderer>& r) { return !r || r == self; }), list.end());
}

}  // namespace engine
