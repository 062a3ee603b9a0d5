/*
 * Keeps the table of layer names as a service of the running engine and translates between names,
 * layer numbers and bit masks through it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

// The layer names of the running engine.
struct LayerNames : Service {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Services::Get<LayerNames>().names;
    // Names need not be unique: the lowest layer with the name wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Services::Get<LayerNames>().names[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) {
        Log::Error("[Physics] A layer must be 0..31, got " + std::to_string(layer) + " for the name '" + name + "'.");
        return;
    }
    Services::Get<LayerNames>().names[static_cast<size_t>(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[Physics] No layer is named '" + std::string(name) + "'.");
            continue;
        }
        // With the default names, "Water" and "UI" are layers 4 and 5 and give 16 + 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
