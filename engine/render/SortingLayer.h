#pragma once
// Sorting layers: the ordered names that 2D renderers are sorted by before their order in the
// layer (app data). The first layer draws first. "Default" always exists; by default it is the
// only one. An unknown name sorts as "Default".

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Sets the running engine's layers, first drawn first; "Default" is put first when missing.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    // The layer's place in the order ("Default"'s for an unknown name).
    static int GetLayerValueFromName(const std::string& name);
};

}  // namespace engine
