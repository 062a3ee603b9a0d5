/*
 * Keeps the ordered layer names in a service and turns a name into its index. SetLayers keeps
 * "Default" in the list, and the lookup relies on that for its fallback.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace engine {
namespace {

struct SortingLayers : Service {
    std::vector<std::string> names{"Default"};
};

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers = names;
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}, while a list that already has
    // "Default" keeps its order.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    Services::Get<SortingLayers>().names = std::move(layers);
}

const std::vector<std::string>& SortingLayer::layers() { return Services::Get<SortingLayers>().names; }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const auto& names = layers();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

}  // namespace engine
